#include <gtest/gtest.h>

#include <limits>

#include "engine/janelas/UntProgresso.h"
#include "engine/principal/UntTorvane.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace engine {
namespace {

class UntTorvaneTest : public plat::test::UiTest {};

TEST_F(UntTorvaneTest, MostrarAvisoIsAnExclamationBoxWithOnlyOk)
{
    prompter.Answer(plat::ClickButton("OK"));
    MostrarAviso("Selecione a fonte de dados.", "Conectar Banco de Dados");
    const plat::ShownForm& f = prompter.Last();
    EXPECT_EQ(f.caption, "Conectar Banco de Dados");
    EXPECT_EQ(f.Text(), "Selecione a fonte de dados.");
    EXPECT_EQ(f.iconId, plat::IDI_EXCLAMATION);
    EXPECT_EQ(f.ButtonCaptions(), "OK");
}

TEST_F(UntTorvaneTest, ComboItemsCarryIntegersForSelectionByObject)
{
    plat::TComboBox combo(nullptr);
    combo.Items().AddObject("Access", 0);
    combo.Items().AddObject("ODBC", 1);
    combo.Items().AddObject("ODBC com base local", 2);
    combo.Items().AddObject("negativo", -7);
    std::vector<int> mudancas;
    combo.OnChange = [&](plat::TObject* sender) {
        EXPECT_EQ(sender, &combo);
        mudancas.push_back(combo.ItemIndex());
    };

    EXPECT_EQ(ObterObjetoSelecionado(combo), std::numeric_limits<int>::min());
    EXPECT_EQ(ObterObjetoSelecionado(combo), -2147483648LL);

    SelecionarPorObjeto(combo, 2);
    EXPECT_EQ(combo.ItemIndex(), 2);
    EXPECT_EQ(ObterObjetoSelecionado(combo), 2);
    SelecionarPorObjeto(combo, 2);  // unchanged, still told
    SelecionarPorObjeto(combo, -7);
    EXPECT_EQ(ObterObjetoSelecionado(combo), -7);
    // A value no item carries clears the selection and still fires the change.
    SelecionarPorObjeto(combo, 99);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(ObterObjetoSelecionado(combo), std::numeric_limits<int>::min());
    EXPECT_EQ(mudancas, (std::vector<int>{2, 2, 3, -1}));

    combo.OnChange = nullptr;
    SelecionarPorObjeto(combo, 0);  // no handler: nothing to fire
    EXPECT_EQ(combo.ItemIndex(), 0);
}

TEST_F(UntTorvaneTest, ProgressBarStepsByThreeEverySecondAndStartsAgainPastTheEnd)
{
    auto janela = std::make_unique<TFrmProgresso>(nullptr);
    EXPECT_EQ(janela->Name(), "FrmProgresso");
    EXPECT_EQ(janela->Width(), 487);
    EXPECT_EQ(janela->Height(), 64);
    EXPECT_EQ(janela->Left(), (1024 - 487) / 2);
    EXPECT_EQ(janela->Top(), (768 - 64) / 2);
    plat::TProgressBar& barra = *janela->ProgressBar1;
    EXPECT_EQ(barra.BoundsRect(), janela->ClientRect());
    EXPECT_EQ(barra.Min(), 0);
    EXPECT_EQ(barra.Max(), 100);
    EXPECT_EQ(janela->Timer1->Interval(), 1000u);
    EXPECT_TRUE(janela->Timer1->Enabled());

    clock.Advance(999);
    EXPECT_EQ(barra.Position(), 0);
    clock.Advance(1);
    EXPECT_EQ(barra.Position(), 3);
    clock.Advance(32 * 1000);
    EXPECT_EQ(barra.Position(), 99);
    clock.Advance(1000);  // 102 would pass the end
    EXPECT_EQ(barra.Position(), 0);
    clock.Advance(1000);
    EXPECT_EQ(barra.Position(), 3);

    // Stopped and freed: no tick reaches a window that is gone.
    janela->Timer1->SetEnabled(false);
    clock.Advance(5000);
    EXPECT_EQ(barra.Position(), 3);
    janela.reset();
    EXPECT_EQ(clock.ActiveTimers(), 0);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include "engine/janelas/FrmCalculo.h"
#include "engine/principal/ServicosPrincipalSimples.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/ComCtrls.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/engine/BaseTeste.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

// Watches the window at each cancel check, and presses its cancel button at one of them.
class JanelaObservada : public engine::TfrmCalculo {
public:
    using TfrmCalculo::TfrmCalculo;
    bool Cancelado() override
    {
        ++Verificacoes;
        VistaAberta = VistaAberta || Visible();
        if (Verificacoes == ClicarNaVerificacao)
            btnCancelar->Click();
        return TfrmCalculo::Cancelado();
    }
    int Verificacoes = 0;
    int ClicarNaVerificacao = 0;
    bool VistaAberta = false;
};

class FrmCalculoTest : public plat::test::UiTest {
protected:
    FrmCalculoTest() : servicos(&base.Conexao())
    {
        servicos.SetNivelConsistencia(1);
        engine::DefinirFPrincipal(&servicos);
        base.Serie(100, 1, 1990, 1, {100, 120, 80, 150, 60, 90, 110, 300, teste::TotalNulo});
        base.Serie(200, 1, 1990, 1, {110, 118, 95, 160, 62, 99, 112, 130, 100, 90});
        base.Serie(300, 1, 1990, 1, {50, 65, 38, 80, 28, 45, 52, 60, 48, 41});
        janela = new JanelaObservada(nullptr);
        engine::frmCalculo = janela;
    }
    ~FrmCalculoTest() override
    {
        delete engine::frmCalculo;
        engine::frmCalculo = nullptr;
        engine::DefinirFPrincipal(nullptr);
    }

    bool Calcular(int nivel = 1)
    {
        servicos.SetNivelConsistencia(nivel);
        return engine::frmCalculo->CalcularCorrecoes("0100", "1,3", "1,2", "0,5", plat::EncodeDate(1990, 1, 1),
                                                     plat::EncodeDate(1990, 10, 1), 0, true, {"0200", "0300"},
                                                     {"True", "True"}, nullptr, "10", "10");
    }

    teste::BaseTeste base;
    engine::ServicosPrincipalSimples servicos;
    JanelaObservada* janela = nullptr;
};

}  // namespace

TEST_F(FrmCalculoTest, LaysOutTheWindow)
{
    engine::TfrmCalculo& f = *engine::frmCalculo;
    EXPECT_EQ(f.Caption(), "Calculando as correções...");
    EXPECT_EQ(f.ClientWidth(), 357);
    EXPECT_EQ(f.ClientHeight(), 105);
    EXPECT_EQ(f.lblAcao->Caption(), "Iniciando os cálculos das correções...");
    EXPECT_EQ(f.lblAcao->Left(), 47);
    EXPECT_EQ(f.lblAcao->Top(), 25);
    EXPECT_EQ(f.pbCalculo->Left(), 47);
    EXPECT_EQ(f.pbCalculo->Top(), 41);
    EXPECT_EQ(f.pbCalculo->Width(), 279);
    EXPECT_EQ(f.pbCalculo->Max(), 100);
    EXPECT_EQ(f.btnCancelar->Caption(), "&Cancelar");
    EXPECT_EQ(f.btnCancelar->Left(), 148);
    EXPECT_EQ(f.btnCancelar->Top(), 62);
}

TEST_F(FrmCalculoTest, ShowsItsProgressWhileCalculating)
{
    EXPECT_TRUE(Calcular());
    EXPECT_TRUE(janela->VistaAberta);
    EXPECT_FALSE(engine::frmCalculo->Visible());
    EXPECT_EQ(engine::frmCalculo->lblAcao->Caption(), "Finalizando...");
    EXPECT_EQ(engine::frmCalculo->pbCalculo->Position(), 100);
    EXPECT_EQ(base.Consultar("SELECT * FROM Resultado").Quantidade(), 10u);
    EXPECT_TRUE(prompter.Shown().empty());
}

TEST_F(FrmCalculoTest, CancelButtonStopsTheCalculation)
{
    janela->ClicarNaVerificacao = 6;
    EXPECT_FALSE(Calcular());
    EXPECT_FALSE(janela->Visible());
    EXPECT_ANY_THROW(base.Consultar("SELECT * FROM Resultado"));
    // The next calculation starts without the old request.
    EXPECT_TRUE(Calcular());
}

TEST_F(FrmCalculoTest, ToldWhenTheStationHasNoDataAtTheLevel)
{
    EXPECT_FALSE(Calcular(2));
    EXPECT_FALSE(janela->VistaAberta);
    ASSERT_EQ(prompter.Shown().size(), 1u);
    ASSERT_FALSE(prompter.Shown()[0].texts.empty());
    EXPECT_EQ(prompter.Shown()[0].texts.back(), "Não existe correlação para este período de dados.");
}

TEST_F(FrmCalculoTest, CorrelatesCandidatesWithoutShowingItself)
{
    engine::frmCalculo->CalcularCorrelacoes("0100", 0, plat::EncodeDate(1990, 1, 1), plat::EncodeDate(1990, 10, 1),
                                            -20, -45, {"0200", "0300"}, &base.Conexao());
    EXPECT_FALSE(janela->Visible());
    EXPECT_EQ(engine::frmCalculo->Caption(), "Calculando as correlações...");
    EXPECT_EQ(base.Consultar("SELECT * FROM Apoios").Quantidade(), 2u);
}

TEST_F(FrmCalculoTest, WithoutTheMainWindowThereIsNoConnectionToCalculateOn)
{
    engine::DefinirFPrincipal(nullptr);
    EXPECT_THROW(Calcular(), plat::EInvalidOperation);
    EXPECT_FALSE(janela->VistaAberta);
}

// The support list of the set-up window on the small demo: candidates are added
// once each, up to nine, in the analyst's order; the chosen ones are bold in the
// grid; the check marks and the number of tested supports follow each other; the
// best candidates by correlation replace the list, skipping one without a
// correlation; and a window whose correlation leaves no candidate never shows.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/input/VirtualKeys.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"

namespace app::test {
namespace {

using MainApoiosTest = JanelaAnaliseTest;

const char* const Candidatas = "194701,194801,194803,204801,204802";

std::vector<std::string> Itens(const TfrmMain& j)
{
    std::vector<std::string> itens;
    for (int i = 0; i < j.lbEstApoio->Items().Count(); ++i)
        itens.push_back(j.lbEstApoio->Items().Strings(i) + (j.lbEstApoio->Checked(i) ? " [x]" : " [ ]"));
    return itens;
}

std::vector<std::string> Codigos(const plat::TStringList& lista) { return ListaParaVetor(lista); }

TEST_F(MainApoiosTest, SupportsAreAddedOnceUpToTheSpinAndRemovedMovedAndClearedByTheRules)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        Mensagens();
        EXPECT_EQ(j.Caption(), "TORVANE. Estação em análise: 0194802 - Ribeirão das Pedras");
        EXPECT_EQ(j.lblMunicipio->Caption().empty(), false);
        EXPECT_EQ(j.lblLatitude->Caption(), "-19,9058");
        EXPECT_EQ(j.lblDadosIni->Caption(), "01/01/1989");
        // Best correlation first: 0194701, 0194803, 0204801 or 0204802, ...
        j.adoqApoios->First();
        j.btnAdicionarClick(&j);
        j.btnAdicionarClick(&j);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Estação já selecionada."});
        j.adoqApoios->Next();
        j.dbgApoiosDblClick(&j);
        j.adoqApoios->Next();
        j.btnAdicionarClick(&j);
        EXPECT_EQ(Itens(j), (std::vector<std::string>{"0194701     Usina Paraíso [x]", "0194803     Córrego Fundo [x]",
                                                      j.lbEstApoio->Items().Strings(2) + " [ ]"}))
            << "checked while the spin's 2 reaches the new count";
        EXPECT_TRUE(j.CodigoEmNegrito("0194701"));
        EXPECT_TRUE(j.CodigoEmNegrito(j.Apoios->Strings(2)));
        j.adoqApoios->Next();
        EXPECT_FALSE(j.CodigoEmNegrito(j.adoqApoios->FieldByName("EstacaoCodigo")->AsString()));

        // Checking a third makes three tested.
        j.lbEstApoio->UserToggle(2);
        EXPECT_EQ(j.SpinEdit1->Value(), 3);
        // Removing a checked one with three tested leaves two, and the spin takes the focus.
        const std::string removido = j.Apoios->Strings(1);
        j.lbEstApoio->SetItemIndex(1);
        std::uint16_t tecla = plat::VK_DELETE;
        j.lbEstApoioKeyDown(j.lbEstApoio, tecla, 0);
        EXPECT_EQ(j.SpinEdit1->Value(), 2);
        EXPECT_TRUE(j.SpinEdit1->Focused());
        EXPECT_EQ(j.Apoios->Count(), 2);
        EXPECT_EQ(j.Apoios->IndexOf(removido), -1);
        EXPECT_FALSE(j.CodigoEmNegrito(removido));
        EXPECT_TRUE(j.lbEstApoio->Checked(0) && j.lbEstApoio->Checked(1));

        // Moving keeps each item's mark, and the selection follows.
        j.lbEstApoio->SetChecked(1, false);
        const std::vector<std::string> antes = Itens(j);
        j.lbEstApoio->SetItemIndex(0);
        j.btnMoverDownClick(&j);
        EXPECT_EQ(Itens(j), (std::vector<std::string>{antes[1], antes[0]}));
        EXPECT_EQ(j.lbEstApoio->ItemIndex(), 1);
        EXPECT_EQ(Codigos(*j.Apoios), (std::vector<std::string>{antes[1].substr(0, 7), antes[0].substr(0, 7)}));
        j.btnMoverDownClick(&j);
        EXPECT_EQ(j.lbEstApoio->ItemIndex(), 1) << "the last stays last";
        j.btnMoverUpClick(&j);
        EXPECT_EQ(Itens(j), antes);
        j.lbEstApoio->SetItemIndex(-1);
        j.btnMoverUpClick(&j);
        j.btnApagarClick(&j);
        EXPECT_EQ(Mensagens(), (std::vector<std::string>(2, "É necessário selecionar uma estação na lista.")));

        // "Apagar Todas" empties the list and the bold cells; the spin keeps its value.
        j.SpinEdit1->SetValue(5);
        const int spin = j.SpinEdit1->Value();
        j.miApagarTodasClick(&j);
        EXPECT_EQ(j.lbEstApoio->Items().Count(), 0);
        EXPECT_EQ(j.Apoios->Count(), 0);
        EXPECT_EQ(j.SpinEdit1->Value(), spin);
        EXPECT_FALSE(j.CodigoEmNegrito("0194701"));
        EXPECT_EQ(j.adoqApoios->RecNo(), 1);
    });
}

TEST_F(MainApoiosTest, TheSpinAndTheCheckMarksFollowEachOther)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        j.btnAddCorrelClick(&j);
        Mensagens();
        ASSERT_EQ(j.lbEstApoio->Items().Count(), 5);
        j.SpinEdit1->SetFocus();
        j.SpinEdit1->SetValue(4);
        EXPECT_EQ(Itens(j)[3].substr(Itens(j)[3].size() - 3), "[x]");
        EXPECT_EQ(Itens(j)[4].substr(Itens(j)[4].size() - 3), "[ ]");
        j.SpinEdit1->SetValue(1);
        EXPECT_EQ(j.SpinEdit1->Value(), 2);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{MensagemDuasEstacoes()});
        j.SpinEdit1->SetValue(9);
        EXPECT_EQ(j.SpinEdit1->Value(), 5) << "no more tested than chosen";
        // Unchecking with the spin at 2 or more counts the marks.
        j.lbEstApoio->UserToggle(0);
        EXPECT_EQ(j.SpinEdit1->Value(), 4);
    });
}

TEST_F(MainApoiosTest, TheBestCandidatesByCorrelationReplaceTheListSkippingOneWithoutCorrelation)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        j.adoqApoios->Last();
        j.btnAdicionarClick(&j);
        Conexao().Execute("UPDATE Apoios SET R0 = NULL WHERE EstacaoCodigo = '0194803'");
        j.adoqApoios->Close();
        j.adoqApoios->Open();
        j.btnAddCorrelClick(&j);
        EXPECT_EQ(Codigos(*j.Apoios), (std::vector<std::string>{
                                          Sqlite(Banco(), "SELECT EstacaoCodigo FROM Apoios ORDER BY R0 DESC LIMIT 1"),
                                          Sqlite(Banco(), "SELECT EstacaoCodigo FROM Apoios ORDER BY R0 DESC LIMIT 1 OFFSET 1"),
                                          Sqlite(Banco(), "SELECT EstacaoCodigo FROM Apoios ORDER BY R0 DESC LIMIT 1 OFFSET 2"),
                                          Sqlite(Banco(), "SELECT EstacaoCodigo FROM Apoios ORDER BY R0 DESC LIMIT 1 OFFSET 3")}));
        EXPECT_EQ(j.Apoios->IndexOf("0194803"), -1);
        for (int i = 0; i < j.Apoios->Count(); ++i)
            EXPECT_TRUE(j.CodigoEmNegrito(j.Apoios->Strings(i))) << i;
        EXPECT_FALSE(j.CodigoEmNegrito("0194803"));
    });
}

// Which way the arrow of a captionless button points. The platform draws a light
// arrow inside a coloured disc; in each row the arrow is the light run between the
// disc's first and last coloured pixels (pixels that differ from a plain button of
// the same size). An arrow's tip is its narrowest row: answers the width of the
// arrow's last row less that of its first, positive for an arrow up.
int PontaDaSeta(const QImage& botao, const QImage& liso)
{
    std::vector<int> larguras;
    for (int y = 0; y < botao.height(); ++y) {
        int primeiroDisco = -1, ultimoDisco = -1;
        for (int x = 0; x < botao.width(); ++x) {
            const QRgb p = botao.pixel(x, y);
            if (p != liso.pixel(x, y) && qGray(p) < 180) {
                primeiroDisco = primeiroDisco < 0 ? x : primeiroDisco;
                ultimoDisco = x;
            }
        }
        int primeiraSeta = -1, ultimaSeta = -1;
        for (int x = primeiroDisco + 1; x < ultimoDisco; ++x)
            if (qGray(botao.pixel(x, y)) >= 180) {
                primeiraSeta = primeiraSeta < 0 ? x : primeiraSeta;
                ultimaSeta = x;
            }
        if (primeiroDisco >= 0 && primeiraSeta >= 0)
            larguras.push_back(ultimaSeta - primeiraSeta + 1);
    }
    EXPECT_GE(larguras.size(), 4u) << "the button shows an arrow";
    return larguras.empty() ? 0 : larguras.back() - larguras.front();
}

TEST_F(MainApoiosTest, TheMoveButtonsShowTheirArrows)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        EXPECT_EQ(j.btnMoverUp->Caption(), "");
        auto* liso = new plat::TButton(&j);  // the window frees it
        liso->SetParent(j.btnMoverUp->Parent());
        liso->SetBounds(0, 0, j.btnMoverUp->Width(), j.btnMoverUp->Height());
        const QImage semSeta = liso->Widget()->grab().toImage();
        const QImage acima = j.btnMoverUp->Widget()->grab().toImage();
        const QImage abaixo = j.btnMoverDown->Widget()->grab().toImage();
        ASSERT_EQ(acima.size(), semSeta.size());
        ASSERT_EQ(abaixo.size(), semSeta.size());
        EXPECT_GT(PontaDaSeta(acima, semSeta), 0) << "up";
        EXPECT_LT(PontaDaSeta(abaixo, semSeta), 0) << "down";
        EXPECT_NE(acima, abaixo);
    });
}

TEST_F(MainApoiosTest, WithNoCandidateLeftTheWindowNeverShows)
{
    TfrmMain janela(nullptr);
    plat::TStringList candidatas;
    candidatas.SetCommaText("60772000,60773500");
    janela.Executar(194802, candidatas, Mes(1989, 1), Mes(2000, 12));
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Shown()[0].Text(),
              "Nenhuma estação possui dados suficientes para o cálculo da correlação.");
    EXPECT_EQ(janela.Candidatas->Count(), 0);
    EXPECT_FALSE(janela.Visible());
}

}  // namespace
}  // namespace app::test

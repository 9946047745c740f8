// The station under analysis and its candidates on the demo data: the radius
// search with its constant and the layer's record order, and the rules of the
// candidate list (duplicates, the station itself, deletions, the count).
#include <QImage>
#include <algorithm>
#include <vector>

#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/ComCtrls.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

using PrincipalEstacaoTest = JanelaPrincipalTest;

std::string Linhas(const TFPrincipal& janela)
{
    std::string texto;
    for (int i = 0; i < janela.ListBox1->Items().Count(); ++i) {
        texto += janela.ListBox1->Items().Strings(i) + "|";
        EXPECT_EQ(janela.ListBox1->Items().Strings(i).substr(0, janela.Candidatas().Strings(i).size()),
                  janela.Candidatas().Strings(i));
    }
    return texto;
}

std::string Codigos(const TFPrincipal& janela)
{
    std::string texto;
    for (int i = 0; i < janela.Candidatas().Count(); ++i)
        texto += janela.Candidatas().Strings(i) + " ";
    return texto;
}

TEST_F(PrincipalEstacaoTest, TheRadiusSearchListsTheStationsWithinTheRadiusInTheLayersOrder)
{
    TFPrincipal& janela = Abre();
    ClicaNaEstacao("194802");
    ASSERT_EQ(janela.DBLookupComboBox1->Text(), "194802");
    EXPECT_EQ(janela.DBENome->Text(), "Ribeirão das Pedras");
    EXPECT_EQ(janela.DBEdit1->Text(), "01/1989");
    EXPECT_EQ(janela.AnoIni->Value(), 1989);
    EXPECT_EQ(janela.MesFim->ItemIndex(), 11);

    // The planar distances from 194802 in degrees: 194701 0.221, 194803 0.339,
    // 194801 0.639, 204801 0.936, 204802 0.951; 111 km is 0.99880 degree.
    struct Caso {
        int raio;
        const char* codigos;
    };
    const Caso casos[] = {{1, ""}, {30, "194701 "}, {40, "194701 194803 "}, {111, "194701 194801 194803 204801 204802 "}};
    for (const Caso& c : casos) {
        janela.SpinEdit1->SetValue(c.raio);
        std::uint16_t enter = plat::VK_RETURN;
        janela.SpinEdit1KeyDown(janela.SpinEdit1, enter, 0);
        EXPECT_EQ(Codigos(janela), c.codigos) << c.raio;
        EXPECT_EQ(janela.Label2->Caption(), std::to_string(janela.Candidatas().Count())) << c.raio;
    }
    // The layer's record order, whatever the distances.
    const auto camada = janela.Map1->Layers().Item("pluviometricas");
    std::vector<std::string> ordem;
    for (plat::Recordset r = camada->SearchExpression(""); !r.Eof(); r.MoveNext())
        if (janela.Candidatas().IndexOf(r.Fields("CODIGO").ValueAsString()) >= 0)
            ordem.push_back(r.Fields("CODIGO").ValueAsString());
    ASSERT_EQ(ordem.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(janela.Candidatas().Strings(i), ordem[static_cast<std::size_t>(i)]);
    EXPECT_EQ(janela.ListBox1->Items().Strings(0).substr(0, 10), "194701    ");

    // Another station in the box empties the list.
    janela.DBLookupComboBox1->UserSelect(1);
    EXPECT_EQ(janela.DBLookupComboBox1->Text(), "204801");
    EXPECT_EQ(janela.Candidatas().Count(), 0);
    EXPECT_EQ(janela.Label2->Caption(), "");
}

TEST_F(PrincipalEstacaoTest, SelectingWithoutAStationShowsTheErrorAndChangesNothing)
{
    TFPrincipal& janela = Abre();
    prompter.Answer(plat::ClickButton("OK"));
    janela.BSelecionarRaioClick(&janela);
    EXPECT_EQ(prompter.Last().Text(), "Selecionar a estação a ser analizada dentro da sub-bacia selecionada");
    EXPECT_EQ(prompter.Last().caption, "Erro");
    EXPECT_EQ(janela.Candidatas().Count(), 0);
}

TEST_F(PrincipalEstacaoTest, TheTablePageRefusesRepeatsAndTheStationItself)
{
    TFPrincipal& janela = Abre();
    ClicaNaEstacao("194802");
    auto adiciona = [&](const std::string& codigo) {
        janela.EBusca->SetText(codigo);
        std::uint16_t enter = plat::VK_RETURN;
        janela.EBuscaKeyDown(janela.EBusca, enter, 0);
        janela.DBGrid1DblClick(&janela);
    };
    adiciona("194803");
    adiciona("204801");
    EXPECT_EQ(Linhas(janela), "194803    Córrego Fundo|204801    Fazenda São José|");
    prompter.Answer(plat::ClickButton("OK"));
    adiciona("194803");
    prompter.Answer(plat::ClickButton("OK"));
    adiciona("194802");  // the station under analysis is no support of itself
    ASSERT_EQ(prompter.Shown().size(), 3u);
    EXPECT_EQ(prompter.Shown()[1].Text(), "Estação já selecionada.");
    EXPECT_EQ(prompter.Shown()[2].Text(), "Estação já selecionada.");
    EXPECT_EQ(janela.Candidatas().Count(), 2);
    EXPECT_EQ(janela.Label2->Caption(), "2");
    // A code that is not in the table moves nothing.
    prompter.Answer(plat::ClickButton("OK"));
    prompter.Answer(plat::ClickButton("OK"));
    adiciona("999");
    ASSERT_EQ(prompter.Shown().size(), 5u);
    EXPECT_EQ(prompter.Shown()[3].Text(), "Nenhuma estação tem o código 999.");
    EXPECT_EQ(janela.Candidatas().Count(), 2);
}

// The code search answers every code it finds no station for, saying why, and moves nothing.
TEST_F(PrincipalEstacaoTest, ASearchCodeThatFindsNoStationIsAnsweredInPortuguese)
{
    TFPrincipal& janela = Abre();
    plat::TADOQuery& estacoes = *janela.adoqEstacoes;
    estacoes.Last();
    const std::string atual = estacoes.FieldByName("Codigo")->AsString();
    const std::string inteiro = "O código da estação deve ser um número inteiro.";
    // A whole number no station has, negative or longer than any code, is said to be missing.
    const auto nenhuma = [](const std::string& codigo) { return "Nenhuma estação tem o código " + codigo + "."; };
    const struct {
        const char* codigo;
        std::string mensagem;
    } casos[] = {
        {"", inteiro},
        {"19a4802", inteiro},
        {"1948.02", inteiro},
        {"-", inteiro},
        {"5-", inteiro},
        {"-5", nenhuma("-5")},
        {"999", nenhuma("999")},
        {"99999999999", nenhuma("99999999999")},
        {"123456789012345678901234567890", nenhuma("123456789012345678901234567890")},
        {"-194802", nenhuma("-194802")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        janela.EBusca->SetText(caso.codigo);
        prompter.Answer(plat::ClickButton("OK"));
        std::uint16_t enter = plat::VK_RETURN;
        janela.EBuscaKeyDown(janela.EBusca, enter, 0);
        EXPECT_EQ(prompter.Last().Text(), caso.mensagem);
        EXPECT_EQ(prompter.Unanswered(), 0);
        EXPECT_EQ(estacoes.FieldByName("Codigo")->AsString(), atual);
        EXPECT_EQ(janela.EBusca->Text(), caso.codigo);
    }
    // One that is there is found without a word.
    const std::size_t mostradas = prompter.Shown().size();
    janela.EBusca->SetText(" 194802 ");
    std::uint16_t enter = plat::VK_RETURN;
    janela.EBuscaKeyDown(janela.EBusca, enter, 0);
    EXPECT_EQ(estacoes.FieldByName("Codigo")->AsString(), "194802");
    EXPECT_EQ(prompter.Shown().size(), mostradas);
}

// The table page's grid shows the stations with rainfall rows through its record
// window, each row painted with its record; the add button and the double click
// take the record the grid stands on, whether the search or the grid moved it.
TEST_F(PrincipalEstacaoTest, TheTablePageGridShowsTheStationsAndAddsItsCurrentRecord)
{
    TFPrincipal& janela = Abre();
    janela.Show();
    janela.BtTabelaClick(&janela);
    grid::TtsCustomDBGrid& grade = *janela.tsDBGrid1;
    plat::TADOQuery& estacoes = *janela.adoqEstacoes;
    ASSERT_TRUE(grade.DataActive());
    estacoes.First();
    std::vector<std::string> codigos;
    estacoes.DisableControls();
    for (; !estacoes.Eof(); estacoes.Next())
        codigos.push_back(estacoes.FieldByName("Codigo")->AsString());
    estacoes.First();
    estacoes.EnableControls();
    ASSERT_GE(codigos.size(), 3u);

    EXPECT_EQ(grade.Rows(), static_cast<int>(codigos.size()));
    ASSERT_GE(grade.VisibleRowCount(), 3);
    const int linhas = grade.GridData().GetRecordCount();
    EXPECT_EQ(linhas, std::min(grade.VisibleDataRows(), static_cast<int>(codigos.size())));
    for (int r = 1; r <= linhas; ++r)
        EXPECT_EQ(plat::VarToStr(grade.GetCell(1, r)), codigos[static_cast<std::size_t>(r - 1)]) << "row " << r;

    // Every record row is painted with ink in its code and name cells, and rows
    // of different stations differ; a row below the last record stays blank.
    grade.Invalidate();
    grade.Update();
    const QImage imagem = grade.WindowImage().copy();
    const auto celula = [&](int col, int row) {
        const plat::TRect r = grade.CellRect(col, row);
        return imagem.copy(r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2);
    };
    const auto tinta = [](const QImage& parte) {
        int escuros = 0;
        for (int y = 0; y < parte.height(); ++y)
            for (int x = 0; x < parte.width(); ++x)
                escuros += qGray(parte.pixel(x, y)) < 100 ? 1 : 0;
        return escuros;
    };
    for (int r = 1; r <= std::min(linhas, grade.VisibleRowCount()); ++r) {
        EXPECT_GT(tinta(celula(1, r)), 0) << "code of row " << r;
        EXPECT_GT(tinta(celula(2, r)), 0) << "name of row " << r;
    }
    EXPECT_NE(celula(2, 1), celula(2, 2));
    if (linhas < grade.VisibleRowCount()) {
        EXPECT_EQ(tinta(celula(2, linhas + 1)), 0);
    }

    // The search moves the dataset; the grid follows and the button takes it.
    janela.EBusca->SetText(codigos[2]);
    std::uint16_t enter = plat::VK_RETURN;
    janela.EBuscaKeyDown(janela.EBusca, enter, 0);
    EXPECT_EQ(grade.CurrentBookmark(), estacoes.Bookmark());
    EXPECT_EQ(plat::VarToStr(grade.GetCell(1, grade.Row())), codigos[2]);
    janela.SpeedButton2->Click();
    // The grid moves to another row; the dataset follows and the double click takes it.
    grade.SetCurrentDataRow(plat::Variant(grade.GridData().GetRowBookmark(1)));
    EXPECT_EQ(estacoes.FieldByName("Codigo")->AsString(), codigos[0]);
    EXPECT_EQ(plat::VarToStr(grade.GetCell(1, grade.Row())), codigos[0]);
    janela.DBGrid1DblClick(&grade);
    EXPECT_EQ(Codigos(janela), codigos[2] + " " + codigos[0] + " ");
}

TEST_F(PrincipalEstacaoTest, DeletingSelectedLinesKeepsTheOthersInOrder)
{
    TFPrincipal& janela = Abre();
    for (const char* codigo : {"1", "2", "3", "4", "5"})
        janela.AdicionaCandidata(codigo, std::string("Estação ") + codigo);
    for (int i : {0, 2, 4})
        janela.ListBox1->SetSelected(i, true);
    std::uint16_t tecla = plat::VK_DELETE;
    janela.ListBox1KeyDown(janela.ListBox1, tecla, 0);
    EXPECT_EQ(Codigos(janela), "2 4 ");
    EXPECT_EQ(Linhas(janela), "2    Estação 2|4    Estação 4|");
    EXPECT_EQ(janela.Label2->Caption(), "2");
}

TEST(CorrigeNome, DashesAndPlusesBecomeTheLettersTheLayerCouldNotHold)
{
    EXPECT_EQ(TFPrincipal::CorrigeNome("Ribeir+o Pira-"), "RibeirÃo PiraÍ");
    EXPECT_EQ(TFPrincipal::CorrigeNome(""), "");
    EXPECT_EQ(TFPrincipal::CorrigeNome("Foz"), "Foz");
}

}  // namespace
}  // namespace app::test

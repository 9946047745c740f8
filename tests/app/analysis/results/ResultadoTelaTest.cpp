// Pictures of the results window after a demo analysis, checked by their pixels: the
// analysed value's heading in blue and a tested support's in red, a row with a
// second-correction mark in light yellow with its value in bold (more ink than the
// same text in the normal font), the identification of the stations in the colours
// of their roles; then one picture of each page for a person to look at, the files
// listed in the output; and each chart page with its series in their colours where
// the charts stand; and the two month lists offering and showing month and year,
// whole in their boxes, as a person chooses a month by the keyboard; and the daily
// chart's month typed into its box. ctest runs it
// offscreen and once more under Xvfb.
#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <iostream>
#include <string>

#include "app/analysis/shared/CoresEstacoes.h"
#include "engine/base/Funcoes.h"
#include "engine/calculo/TipoCalculo.h"
#include "platform/chart/Chart.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/dataset/Field.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/variant/Variant.h"
#include "tests/app/ContaPixels.h"
#include "tests/app/analysis/shared/Fotos.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"
#include "tests/endtoend/Maos.h"

namespace app::test {
namespace {

using ResultadoTelaTest = ResultadoAnaliseTest;
using testsupport::Conta;

// The cell at data column col of the grid's display row, inside its lines.
QRect Celula(QWidget& tela, grid::TtsCustomDBGrid& g, int col, int linha)
{
    const QRect grade = Area(tela, g);
    const plat::TRect r = g.CellRect(g.DBCol(col)->DisplayCol(), linha);
    return {grade.left() + r.Left + 2, grade.top() + r.Top + 2, r.Right - r.Left - 4, r.Bottom - r.Top - 4};
}

void Marca(TfrmResult& r, const char* a2)
{
    plat::TADOQuery& d = *r.adoqResultado;
    d.First();
    d.Next();
    d.Edit();
    d.FieldByName("Ocorr2")->SetValue(d.FieldByName("Observd")->Value());
    d.FieldByName("A2")->SetAsString(a2);
    d.FieldByName("Gravar")->SetAsBoolean(false);
    d.Post();
    d.First();
}

TEST_F(ResultadoTelaTest, ColoursByRoleBoldValuesAndAPictureOfEachPage)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            QWidget& tela = *r.Widget();
            tela.show();
            grid::TtsCustomDBGrid& g = *r.dbgResultado;
            // The second row: the observed value kept, unmarked, then marked doubtful.
            Marca(r, "");
            const QImage antes = Fotografa(tela);
            Marca(r, "d");
            const QImage depois = Fotografa(tela);
            const QRect linha = Celula(tela, g, TfrmResult::colMes, 2);
            EXPECT_EQ(Conta(antes, linha, 255, 255, 128), 0);
            EXPECT_GT(Conta(depois, linha, 255, 255, 128), 50) << "a marked row in light yellow";
            const QRect valor = Celula(tela, g, TfrmResult::colOcorr2, 2);
            EXPECT_GT(Escuros(depois, valor), Escuros(antes, valor))
                << "the same value in bold: bold " << Escuros(depois, valor) << " normal " << Escuros(antes, valor);

            const QRect grade = Area(tela, g);
            auto titulo = [&](int col) {
                const plat::TRect c = g.CellRect(g.DBCol(col)->DisplayCol(), 0);
                return QRect(grade.left() + c.Left, grade.top() + c.Top, c.Right - c.Left, c.Bottom - c.Top);
            };
            EXPECT_GT(Conta(depois, titulo(TfrmResult::colObservd), 0, 0, 255), 5) << "the analysed value's heading";
            // The supports' columns scrolled into view.
            g.SetTopLeft(g.DBCol(TfrmResult::colPrimeiroApoio)->DisplayCol(), g.TopRow(), false);
            const QImage apoios = Fotografa(tela);
            int vistos = 0;
            int vermelhos = 0;
            for (int i = 0; i < j.Apoios->Count(); ++i) {
                const QRect t = titulo(TfrmResult::colPrimeiroApoio + i);
                if (t.right() > grade.right())
                    continue;
                const bool testado = j.Participantes->Strings(i) == "True";
                EXPECT_EQ(Conta(apoios, t, 255, 0, 0) > 5, testado) << j.Apoios->Strings(i);
                ++vistos;
                vermelhos += testado;
            }
            EXPECT_GE(vistos, 3);
            EXPECT_GE(vermelhos, 1);
            r.pcResultado->SetActivePage(r.tsDadosEstatisticos);
            r.pcResultadoChange(r.pcResultado);
            const QImage estatisticas = Fotografa(tela);
            const QRect estacoes = Area(tela, *r.dbgEstacoes);
            EXPECT_GT(Conta(estatisticas, estacoes, 0, 0, 255), 20) << "the station under analysis";
            EXPECT_GT(Conta(estatisticas, estacoes, 255, 0, 0), 20) << "the tested supports";
            EXPECT_GT(Conta(estatisticas, Area(tela, *r.dbgDadosEst), 0, 0, 255), 20);

            for (int p = 0; p < r.pcResultado->PageCount(); ++p) {
                plat::TTabSheet* pagina = r.pcResultado->Pages(p);
                if (!pagina->TabVisible())
                    continue;
                r.pcResultado->SetActivePage(pagina);
                r.pcResultadoChange(r.pcResultado);
                const QImage foto = Fotografa(tela);
                ASSERT_FALSE(foto.isNull());
                EXPECT_GT(Escuros(foto, Area(tela, *r.pcResultado)), 100) << pagina->Name();
                std::cout << "picture of \"" << pagina->Caption() << "\": " << Salva(foto, "resultado-" + pagina->Name())
                          << "\n";
            }
        });
    });
}

// The bold cells the window sets as it opens, in the grid's real painting: the first
// correction of a month the first pass marked, and a support's consisted month. Each
// cell is photographed as the window paints it, then once more with the grid's own
// font for that cell (the same text in the normal font): the bold one has more ink.
TEST_F(ResultadoTelaTest, TheBoldFirstCorrectionsAndConsistedSupportMonthsArePaintedBold)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            QWidget& tela = *r.Widget();
            tela.show();
            grid::TtsCustomDBGrid& g = *r.dbgResultado;
            ASSERT_GT(r.DatasConsistidas.Count(), 0) << "a support with consisted months";
            struct Caso {
                std::string nome;
                plat::TDateTime data;
                int coluna;
            };
            const std::string marcado = Valor("SELECT Data FROM Resultado WHERE A1 = '*' AND Ocorr1 IS NOT NULL "
                                              "ORDER BY Data LIMIT 1");
            plat::TDateTime mesMarcado;
            ASSERT_TRUE(plat::TryIsoToDate(marcado.substr(0, 10), mesMarcado)) << marcado;
            const Caso casos[] = {
                {"the first correction of a marked month", mesMarcado, TfrmResult::colOcorr1},
                {"a support's consisted month", plat::StrToDate(r.DatasConsistidas.Strings(0)),
                 TfrmResult::colPrimeiroApoio + std::stoi(r.ApoiosConsistidos.Strings(0)) - 1},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.nome);
                ASSERT_TRUE(r.adoqResultado->Locate("Data", plat::Variant(c.data)));
                ASSERT_TRUE(Negrito(r, c.coluna));
                g.SetTopLeft(g.DBCol(c.coluna)->DisplayCol(), g.TopRow(), false);
                const QRect celula = Celula(tela, g, c.coluna, g.Row());
                ASSERT_FALSE(plat::VarToStr(g.Cell(c.coluna, g.CurrentDataRow())).empty()) << "a value to paint";
                const int negrito = Escuros(Fotografa(tela), celula);
                g.SetCellParentFontByKey(c.coluna, plat::Variant(r.adoqResultado->Bookmark()), true);
                g.Invalidate();
                ASSERT_FALSE(Negrito(r, c.coluna));
                const int normal = Escuros(Fotografa(tela), celula);
                EXPECT_GT(negrito, normal + normal / 10) << "bold " << negrito << ", normal " << normal;
                EXPECT_GT(normal, 10) << "the value is painted in the cell";
            }
        });
    });
}

// Clearly of one hue, antialiased edges included.
int DoMatiz(const QImage& img, const QRect& area, plat::TColor cor)
{
    int n = 0;
    const int r = plat::GetRValue(cor), g = plat::GetGValue(cor), b = plat::GetBValue(cor);
    for (int y = std::max(0, area.top()); y <= std::min(img.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(img.width() - 1, area.right()); ++x) {
            const QColor c = img.pixelColor(x, y);
            const auto perto = [](int v, int alvo) { return alvo > 0 ? v > alvo / 2 : v < 60; };
            n += perto(c.red(), r) && perto(c.green(), g) && perto(c.blue(), b);
        }
    return n;
}

TEST_F(ResultadoTelaTest, EachChartPageShowsItsSeriesInTheirColours)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain&) {
        Calcula(*frmMain(), [&](TfrmResult& r) {
            QWidget& tela = *r.Widget();
            tela.show();
            struct Pagina {
                plat::TTabSheet* pagina;
                plat::TCustomChart* grafico;
                plat::TColor cor;
                int minimo;
            };
            const Pagina paginas[] = {
                {r.tsGrafDiario, r.chatDiario, CoresEstacoes[0], 30},
                {r.tsGrafDiario, r.chatDiario, CoresEstacoes[2], 30},
                {r.tsDuploAcul, r.DBChartBrutos, plat::clRed, 60},
                {r.tsDuploAcul, r.DBChartConsistidos, plat::clRed, 60},
                {r.tsHietograma, r.chartHMensais, plat::clBlue, 500},
                {r.tsHietograma, r.chartHAnual, plat::clBlue, 500},
                {r.tsIndicePlu, r.dbcIndicePlu, plat::clRed, 40},
                {r.tsIndicePlu, r.dbcIndicePlu, plat::clGreen, 40},
                {r.tsGrafDadosMensais, r.chartDadosChuva, CoresEstacoes[0], 200},
            };
            for (const Pagina& p : paginas) {
                r.pcResultado->SetActivePage(p.pagina);
                r.pcResultadoChange(r.pcResultado);
                const QImage foto = Fotografa(tela);
                EXPECT_GE(DoMatiz(foto, Area(tela, *p.grafico), p.cor), p.minimo)
                    << p.grafico->Name() << " colour " << std::hex << p.cor;
                std::cout << "picture of \"" << p.pagina->Caption()
                          << "\": " << Salva(foto, "resultado-grafico-" + p.pagina->Name()) << "\n";
            }
        });
    });
}

// Dragged smaller than it opens, as the window manager sizes it, the window stops at
// the size where everything fits: "Fechar" stays below the legend, and each chart
// keeps the room it opened with.
TEST_F(ResultadoTelaTest, MadeSmallTheWindowKeepsFecharBelowTheLegendAndTheChartsWhole)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain&) {
        Calcula(*frmMain(), [&](TfrmResult& r) {
            QWidget& tela = *r.Widget();
            tela.show();
            r.pcResultado->SetActivePage(r.tsDuploAcul);
            r.pcResultadoChange(r.pcResultado);
            QApplication::processEvents();
            const QSize aberta = tela.size();
            const int largura = r.DBChartBrutos->Width();
            const int altura = r.DBChartBrutos->Height();
            tela.resize(aberta.width() / 2, aberta.height() / 2);
            QApplication::processEvents();
            EXPECT_GE(tela.width(), aberta.width());
            EXPECT_GE(tela.height(), aberta.height());
            EXPECT_GE(r.btnFechar->Top(), r.gbLegenda->Top() + r.gbLegenda->Height()) << "Fechar over the legend";
            EXPECT_GE(r.DBChartBrutos->Width(), largura);
            EXPECT_GE(r.DBChartBrutos->Height(), altura);
        });
    });
}

// The text a lookup box shows closed, and the room its box gives that text.
struct CaixaFechada {
    QString texto;
    int precisa = 0;
    int tem = 0;
};

CaixaFechada Fechada(plat::TDBLookupComboBox& caixa)
{
    auto* combo = qobject_cast<QComboBox*>(caixa.Widget());
    CaixaFechada c;
    if (combo == nullptr)
        return c;
    QStyleOptionComboBox opcao;
    opcao.initFrom(combo);
    opcao.editable = false;
    c.texto = QString::fromStdString(caixa.Text());
    c.precisa = combo->fontMetrics().horizontalAdvance(c.texto);
    c.tem = combo->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, combo).width();
    return c;
}

TEST_F(ResultadoTelaTest, BothMonthListsOfferAndShowMonthAndYearWholeInTheirBoxes)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            QWidget& tela = *r.Widget();
            tela.show();
            // Every month of Resultado, as the lists must offer them.
            std::vector<std::string> meses;
            {
                const std::string todos = Valor("SELECT group_concat(m, ',') FROM (SELECT strftime('%m/%Y', Data) AS m "
                                                "FROM Resultado ORDER BY Data)");
                std::size_t inicio = 0;
                for (std::size_t fim; (fim = todos.find(',', inicio)) != std::string::npos; inicio = fim + 1)
                    meses.push_back(todos.substr(inicio, fim - inicio));
                meses.push_back(todos.substr(inicio));
            }
            ASSERT_EQ(meses.size(), 144u);
            r.adoqResultado->Locate("Data", plat::Variant(Mes(1990, 3)));
            struct Caso {
                plat::TTabSheet* pagina;
                plat::TDBLookupComboBox* lista;
                plat::TEdit* mes;
            };
            const Caso casos[] = {{r.tsDadosDiarios, r.dblkcbData, r.edtData},
                                  {r.tsGrafDiario, r.dblkcbDataGraf, r.edtDataGraf}};
            plat::InputSimulator pessoa(&relogio);
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.lista->Name());
                r.pcResultado->SetActivePage(c.pagina);
                r.pcResultadoChange(r.pcResultado);
                QApplication::processEvents();
                auto* combo = qobject_cast<QComboBox*>(c.lista->Widget());
                ASSERT_NE(combo, nullptr);
                ASSERT_EQ(combo->count(), 144);
                for (int i = 0; i < combo->count(); ++i)
                    ASSERT_EQ(combo->itemText(i).toStdString(), meses[static_cast<std::size_t>(i)]) << i;
                // Closed on the month of the current row, then a month later by the arrow key.
                EXPECT_EQ(Fechada(*c.lista).texto.toStdString(), c.mes->Text());
                pessoa.Focus(c.lista);
                pessoa.PressKey(c.lista, plat::VK_DOWN);
                QApplication::processEvents();
                const CaixaFechada fechada = Fechada(*c.lista);
                EXPECT_EQ(fechada.texto.toStdString(), c.mes->Text()) << "the chosen month is the page's month";
                EXPECT_EQ(combo->currentText(), fechada.texto);
                EXPECT_LE(fechada.precisa, fechada.tem) << fechada.texto.toStdString() << " whole in its box";
            }
            // Two months chosen from March: both pages on May.
            EXPECT_EQ(r.edtData->Text(), "05/1990");
            EXPECT_EQ(r.edtDataGraf->Text(), "05/1990");
        });
    });
}

// A month typed into the daily chart's "Mês" box, confirmed by Enter or by Tab out of
// the box, becomes the chart's month: the list beside it, the current result and the
// daily rows the chart draws follow. A text that names no month of the analysis is
// refused in words, and the box shows the chart's month again.
TEST_F(ResultadoTelaTest, TheDailyChartsMonthBoxTakesAMonthTypedAndConfirmed)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            r.Widget()->show();
            r.adoqResultado->Locate("Data", plat::Variant(Mes(1990, 3)));
            endtoend::TMaos maos(relogio);
            maos.Aba(*r.pcResultado, r.tsGrafDiario->PageIndex());
            ASSERT_EQ(r.pcResultado->ActivePage(), r.tsGrafDiario);
            const std::string periodo = Valor("SELECT strftime('%m/%Y', min(Data)) || ' a ' || "
                                              "strftime('%m/%Y', max(Data)) FROM Resultado");
            ASSERT_EQ(periodo, "01/1989 a 12/2000");
            struct Caso {
                const char* digitado;
                std::uint16_t confirma;
                const char* mes;  // the chart's month afterwards
                bool recusado;
            };
            const Caso casos[] = {
                {"07/1991", plat::VK_RETURN, "07/1991", false},
                {"2/1992", plat::VK_TAB, "02/1992", false},
                {"13/1990", plat::VK_RETURN, "02/1992", true},
                {"05/1988", plat::VK_TAB, "02/1992", true},
                {"maio/1990", plat::VK_RETURN, "02/1992", true},
                {"12/2000", plat::VK_RETURN, "12/2000", false},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.digitado);
                const std::size_t mostradas = prompter.Shown().size();
                maos.Clica(*r.edtDataGraf);
                maos.Digita(*r.edtDataGraf, c.digitado);
                maos.Tecla(*r.edtDataGraf, c.confirma);
                EXPECT_EQ(r.edtDataGraf->Text(), c.mes);
                EXPECT_EQ(r.dblkcbDataGraf->Text(), c.mes) << "the list beside the box";
                EXPECT_EQ(engine::FormatarMesAno(r.adoqResultado->FieldByName("Data")->AsDateTime()), c.mes);
                ASSERT_TRUE(r.adoqDadosDiarios->Active());
                EXPECT_EQ(engine::FormatarMesAno(r.adoqDadosDiarios->FieldByName("Data")->AsDateTime()), c.mes)
                    << "the daily rows the chart draws";
                ASSERT_EQ(prompter.Shown().size(), mostradas + (c.recusado ? 1 : 0));
                if (c.recusado)
                    EXPECT_EQ(prompter.Last().Text(), "\"" + std::string(c.digitado) +
                                                          "\" não é um mês da análise: informe o mês e o ano "
                                                          "(mm/aaaa) de " + periodo + ".");
            }
        }, {"OK", "OK", "OK", "Não"});  // the three refusals, then the closing question
    });
}

}  // namespace
}  // namespace app::test

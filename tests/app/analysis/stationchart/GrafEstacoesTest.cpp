// The monthly chart window opened by "Diagrama de Barras" of the set-up window on
// the demo data: its series against the rows SQLite itself reads from Chuvas (gaps
// included), both modes drawn offscreen and checked by their pixels, the table's
// search with its two messages, the marks of the chosen supports, and an inverted
// period refused with the chart kept.
//
// The test's copy of the base gets a month without a total for the station and a
// second row in one month of a candidate, dated mid-month: the walk must leave the
// first as a gap (a line) or without a mark (the diagram), and must not lose the
// months after the second.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/analysis/shared/CoresEstacoes.h"
#include "app/analysis/stationchart/GrafEstacao.h"
#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/analysis/hooks/RegistroRelatorios.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/ContaPixels.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"

namespace app::test {
namespace {

constexpr const char* Candidatas = "204801,194701,194801";
const std::string Valido = " and Importado = 0 and Temporario = 0 and Removido = 0 and ImportadoRepetido = 0";

class GrafEstacoesTest : public JanelaAnaliseTest {
protected:
    GrafEstacoesTest()
    {
        // 194802 loses the total of March 1990; 194701 gets a second row in May 1990.
        Sqlite(Banco(), "UPDATE Chuvas SET Total = NULL WHERE EstacaoCodigo = 194802 AND Data = '1990-03-01'");
        Sqlite(Banco(), "INSERT INTO Chuvas (Importado, Temporario, Removido, ImportadoRepetido, EstacaoCodigo, "
                        "NivelConsistencia, Data, Total) VALUES (0, 0, 0, 0, 194701, 1, '1990-05-15', 999)");
        RegistrarJanelaAnalise();
    }
    ~GrafEstacoesTest() override
    {
        RegistrarGraficoEstacoes(nullptr);
        RegistrarRelatorioGraficoEstacoes(nullptr);
    }

    // "Diagrama de Barras" of the set-up window over the candidates; acao drives the
    // chart window, which is then closed. preparo acts on the set-up window first.
    void AbreGrafico(const std::function<void(TfrmGrafEstacoes&)>& acao,
                     const std::function<void(TfrmMain&)>& preparo = {})
    {
        AbreGraficoNoPeriodo(Mes(1989, 1), Mes(2000, 12), acao, preparo);
    }

    void AbreGraficoNoPeriodo(plat::TDateTime inicio, plat::TDateTime fim,
                              const std::function<void(TfrmGrafEstacoes&)>& acao,
                              const std::function<void(TfrmMain&)>& preparo = {})
    {
        bool aberto = false;
        TfrmMain janela(nullptr);
        Roda(janela, 194802, Candidatas, inicio, fim, [&](TfrmMain& j) {
            if (preparo)
                preparo(j);
            prompter.Answer([&](plat::TForm& f) {
                aberto = true;
                auto& grafico = dynamic_cast<TfrmGrafEstacoes&>(f);
                EXPECT_EQ(frmGrafEstacoes(), &grafico);
                EXPECT_EQ(grafico.Owner(), &j) << "the set-up window owns it";
                acao(grafico);
                grafico.btnFecharClick(&grafico);
            });
            j.btnGrafEstacaoClick(&j);
        });
        EXPECT_TRUE(aberto);
        EXPECT_EQ(frmGrafEstacoes(), nullptr) << "freed when its run ended";
    }

    // The messages shown since the last call, the windows themselves left out.
    std::vector<std::string> Avisos()
    {
        std::vector<std::string> textos;
        for (; lidos_ < prompter.Shown().size(); ++lidos_) {
            const plat::ShownForm& f = prompter.Shown()[lidos_];
            if (f.name != "frmMain" && f.name != "frmGrafEstacoes")
                textos.push_back(f.Text());
        }
        return textos;
    }

    // Each month of the period for station at level, as the line chart must draw
    // it: the total with one decimal, or "-" for a gap.
    std::string MesesEsperados(int estacao, int nivel, const std::string& de, const std::string& ate)
    {
        return Sqlite(Banco(), "WITH RECURSIVE m(d) AS (SELECT '" + de + "' UNION ALL SELECT date(d, '+1 month') "
                               "FROM m WHERE d < '" + ate + "') SELECT group_concat(substr(d, 1, 7) || ' ' || "
                               "coalesce((SELECT printf('%.1f', Total) FROM Chuvas WHERE EstacaoCodigo = " +
                                   std::to_string(estacao) + " AND NivelConsistencia = " + std::to_string(nivel) +
                                   " AND Data = m.d AND Total IS NOT NULL" + Valido + "), '-'), ', ') FROM m");
    }

    // The months that have a total for station at level, as the diagram marks them.
    std::string MarcasEsperadas(int estacao, int nivel, const std::string& de, const std::string& ate)
    {
        return Sqlite(Banco(), "SELECT group_concat(m, ', ') FROM (SELECT DISTINCT substr(Data, 1, 7) AS m FROM Chuvas WHERE "
                               "EstacaoCodigo = " + std::to_string(estacao) + " AND NivelConsistencia = " +
                                   std::to_string(nivel) + " AND Total IS NOT NULL AND Data >= '" + de +
                                   "' AND Data <= '" + ate + "'" + Valido + " ORDER BY m)");
    }

    static std::string Mes7(double x)
    {
        int a = 0, m = 0, d = 0;
        plat::DecodeDate(plat::TDateTime{x}, a, m, d);
        char texto[16];
        std::snprintf(texto, sizeof texto, "%04d-%02d", a, m);
        return texto;
    }

    // The points of a line series as MesesEsperados writes them.
    static std::string Linha(const plat::TChartSeries& s)
    {
        std::string texto;
        for (int i = 0; i < s.Count(); ++i) {
            char valor[32];
            std::snprintf(valor, sizeof valor, "%.1f", s.YValue(i));
            texto += (i > 0 ? ", " : "") + Mes7(s.XValue(i)) + " " + (s.IsNull(i) ? std::string("-") : valor);
        }
        return texto;
    }

    // The months of a diagram series; every bar on row y, labelled with code, in
    // colour. A bar is two points around its run of months, then a null point.
    static std::string Marcas(const plat::TChartSeries& s, double y, const std::string& codigo, plat::TColor cor)
    {
        std::string texto;
        for (int i = 0; i + 1 < s.Count(); i += 3) {
            EXPECT_FALSE(s.IsNull(i));
            EXPECT_FALSE(s.IsNull(i + 1));
            EXPECT_TRUE(i + 2 < s.Count() && s.IsNull(i + 2)) << "a bar ends with a break";
            for (int k = i; k <= i + 1; ++k) {
                EXPECT_EQ(s.YValue(k), y);
                EXPECT_EQ(s.XLabel(k), codigo);
                EXPECT_EQ(s.ValueColor(k), cor);
            }
            // Each month of the bar: the bar reaches into the halves of its
            // first and last months only, never into a neighbour.
            for (double dia = s.XValue(i) + 15; dia < s.XValue(i + 1); dia += 1) {
                const std::string mes = Mes7(dia);
                if (texto.size() < 7 || texto.substr(texto.size() - 7) != mes)
                    texto += (texto.empty() ? "" : ", ") + mes;
            }
        }
        return texto;
    }

    static plat::TLineSeries& Serie(const TfrmGrafEstacoes& g, int n)
    {
        plat::TLineSeries* s = g.Serie(n);
        if (s == nullptr)
            throw std::runtime_error("LineSeries" + std::to_string(n) + " is missing");
        return *s;
    }

private:
    std::size_t lidos_ = 0;
};

// Whether a pixel is of a colour: exactly, within the few steps of an antialiased
// edge, for the diagram's marks; by hue, for the thin lines of the line chart.
using Tom = std::function<bool(QColor)>;

Tom Exata(plat::TColor cor)
{
    const int r = cor & 0xFF, g = (cor >> 8) & 0xFF, b = (cor >> 16) & 0xFF;
    return [=](QColor c) { return std::abs(c.red() - r) <= 8 && std::abs(c.green() - g) <= 8 && std::abs(c.blue() - b) <= 8; };
}
const Tom Azulado = [](QColor c) { return c.blue() - std::max(c.red(), c.green()) > 60; };
const Tom Amarelado = [](QColor c) { return std::min(c.red(), c.green()) - c.blue() > 60; };

// The plot's right edge: along a row above the legend (which is level with the
// plot's middle), the first pixel of the chart's own colour after the white plot.
int BordaDoGrafico(const QImage& img)
{
    const int y = img.height() / 5;
    const QRgb branco = qRgb(255, 255, 255);
    int x = 0;
    while (x < img.width() && img.pixel(x, y) == branco)  // the picture's own margin
        ++x;
    const QRgb fundo = img.pixel(x, y);
    while (x < img.width() && img.pixel(x, y) != branco)
        ++x;
    while (x < img.width() && img.pixel(x, y) != fundo)
        ++x;
    return x - 1;
}

// The box of the pixels of one colour in the plot.
struct Caixa {
    int topo = 1 << 30, base = -1, pixels = 0;
    int CentroY() const { return (topo + base) / 2; }
};

Caixa ProcuraCor(const QImage& img, const Tom& tom)
{
    const int borda = BordaDoGrafico(img);
    Caixa c;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x <= borda; ++x)
            if (tom(img.pixelColor(x, y))) {
                c.topo = std::min(c.topo, y);
                c.base = std::max(c.base, y);
                ++c.pixels;
            }
    return c;
}

// Columns of the plot with a pixel of the colour, grouped into runs: one run a
// mark of the diagram, or a piece of a broken line. Written "from-to ...".
std::string Corridas(const QImage& img, const Tom& tom, int juntar = 10)
{
    const int borda = BordaDoGrafico(img);
    std::vector<std::pair<int, int>> corridas;
    for (int x = 0; x <= borda; ++x) {
        bool tem = false;
        for (int y = 0; y < img.height() && !tem; ++y)
            tem = tom(img.pixelColor(x, y));
        if (!tem)
            continue;
        // A thin line drawn almost level fades between its pixels: a few columns
        // apart are one run, unless the caller joins only touching columns.
        if (!corridas.empty() && corridas.back().second >= x - juntar)
            corridas.back().second = x;
        else
            corridas.emplace_back(x, x);
    }
    std::string texto;
    for (const auto& [de, ate] : corridas)
        texto += std::to_string(de) + "-" + std::to_string(ate) + " ";
    return texto;
}

int Conta(const std::string& corridas) { return static_cast<int>(std::count(corridas.begin(), corridas.end(), ' ')); }

void Salva(const QImage& img, const std::string& nome)
{
    fs::create_directories("screenshots");
    ASSERT_TRUE(img.save(QString::fromStdString("screenshots/" + nome + ".png")));
}

TEST_F(GrafEstacoesTest, DiagramaDeBarrasOpensTheWindowOverEveryCandidateWithTheStationDrawnAlone)
{
    AbreGrafico([&](TfrmGrafEstacoes& g) {
        EXPECT_EQ(g.Caption(), "Análise dos Dados de Chuvas Mensais");
        EXPECT_EQ(g.CodigoEstacao, "0194802");
        ASSERT_EQ(g.Codigos->Count(), 3);
        ASSERT_EQ(g.cklbEstacoes->Items().Count(), 3);
        // The candidates in the set-up window's order (best correlation first).
        const std::string primeiro = Sqlite(Banco(), "SELECT EstacaoCodigo FROM Apoios ORDER BY R0 DESC");
        EXPECT_EQ(g.Codigos->Strings(0), primeiro);
        EXPECT_EQ(g.cklbEstacoes->Items().Strings(0),
                  primeiro + "    " + Sqlite(Banco(), "SELECT Nome FROM Apoios ORDER BY R0 DESC"));
        EXPECT_EQ(g.cbEstacoes->Items().Count(), 4);
        EXPECT_EQ(g.cbEstacoes->Items().Strings(0), "0194802");
        ASSERT_EQ(g.chartEstacoes->SeriesCount(), 4);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(g.chartEstacoes->Series(n)->Name(), "LineSeries" + std::to_string(n));
        EXPECT_EQ(g.Filtro, "EstacaoCodigo = 194802 or EstacaoCodigo = " + std::to_string(std::stoi(primeiro)) +
                                " or EstacaoCodigo = " + std::to_string(std::stoi(g.Codigos->Strings(1))) +
                                " or EstacaoCodigo = " + std::to_string(std::stoi(g.Codigos->Strings(2))) + " ");
        EXPECT_EQ(g.MesIni->ItemIndex(), 0);
        EXPECT_EQ(g.AnoIni->Value(), 1989);
        EXPECT_EQ(g.MesFim->ItemIndex(), 11);
        EXPECT_EQ(g.AnoFim->Value(), 2000);
        EXPECT_EQ(g.AnoLoc->Value(), 1984);
        EXPECT_EQ(g.pcChuvas->ActivePage(), g.tsGrafico);
        // At its designed place from the page control's corner, moved in only as far as
        // keeps it whole on its page.
        EXPECT_EQ(g.btnZoom->Left(), std::min(g.pcChuvas->Width() - 100, g.tsGrafico->Width() - g.btnZoom->Width() - 4));
        EXPECT_EQ(g.btnZoom->Top(), std::min(g.pcChuvas->Height() - 50, g.tsGrafico->Height() - g.btnZoom->Height() - 4));
        EXPECT_LE(g.btnZoom->Top() + g.btnZoom->Height(), g.tsGrafico->Height());

        // The table: the valid raw rows of the four stations in the period, three read-only columns.
        EXPECT_EQ(std::to_string(g.adoqChuvas->RecordCount()),
                  Sqlite(Banco(), "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo IN (194802, 204801, 194701, "
                                  "194801) AND NivelConsistencia = 1 AND Data BETWEEN '1989-01-01' AND '2000-12-01'" +
                                      Valido));
        ASSERT_EQ(g.dbgChuvas->Cols(), 3);
        const char* const titulos[] = {"Código", "Data", "Total"};
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(g.dbgChuvas->DBCol(c)->GetHeading(), titulos[c - 1]);
            EXPECT_TRUE(g.dbgChuvas->DBCol(c)->GetReadOnly());
        }
        EXPECT_EQ(g.dbgChuvas->DBCol(1)->Width(), 63);

        // Nothing checked: the station alone, in blue, on row 1 of an inverted axis up to 2.
        EXPECT_EQ(g.tsGrafico->Caption(), "Diagrama de Barras");
        plat::TLineSeries& estacao = Serie(g, 0);
        EXPECT_TRUE(estacao.Active());
        EXPECT_TRUE(estacao.LinePen().Visible());
        EXPECT_EQ(estacao.LinePen().EndStyle(), plat::esFlat);
        EXPECT_FALSE(estacao.Pointer().Visible());
        EXPECT_EQ(estacao.Title(), "0194802");
        EXPECT_EQ(estacao.SeriesColor(), CoresEstacoes[0]);
        EXPECT_EQ(Marcas(estacao, 1, "0194802", plat::clBlue), MarcasEsperadas(194802, 1, "1989-01-01", "2000-12-01"));
        EXPECT_EQ(Marcas(estacao, 1, "0194802", plat::clBlue).find("1990-03"), std::string::npos)
            << "a month without a total has no mark";
        for (int n = 1; n < 4; ++n)
            EXPECT_FALSE(Serie(g, n).Active());
        const plat::TChartAxis& esquerdo = g.chartEstacoes->LeftAxis();
        EXPECT_FALSE(esquerdo.Automatic());
        EXPECT_TRUE(esquerdo.Inverted());
        EXPECT_FALSE(esquerdo.Labels());
        EXPECT_EQ(esquerdo.Maximum(), 2);
    });
}

TEST_F(GrafEstacoesTest, TheDiagramAndTheLinesOfTheCheckedCandidatesAgainstTheRowsOfChuvas)
{
    AbreGrafico([&](TfrmGrafEstacoes& g) {
        // Only 194701 checked: series 1, yellow, row 2; the axis up to 3.
        const int i194701 = g.Codigos->IndexOf("0194701");
        ASSERT_GE(i194701, 0);
        g.cklbEstacoes->SetChecked(i194701, true);
        g.cklbEstacoesClickCheck(g.cklbEstacoes);
        plat::TLineSeries& apoio = Serie(g, 1);
        EXPECT_TRUE(apoio.Active());
        EXPECT_EQ(apoio.SeriesColor(), plat::clYellow);
        EXPECT_EQ(apoio.Title(), "0194701");
        EXPECT_EQ(Marcas(apoio, 2, "0194701", plat::clYellow), MarcasEsperadas(194701, 1, "1989-01-01", "2000-12-01"))
            << "the mid-month row is passed over and the months after it keep their marks";
        EXPECT_FALSE(Serie(g, 2).Active());
        EXPECT_EQ(g.chartEstacoes->LeftAxis().Maximum(), 3);

        // Every candidate: series n takes colour n, the axis up to the count + 2.
        g.btnMarcarTodasClick(&g);
        for (int n = 1; n <= 3; ++n) {
            plat::TLineSeries& s = Serie(g, n);
            EXPECT_TRUE(s.Active());
            EXPECT_EQ(s.SeriesColor(), CoresEstacoes[static_cast<std::size_t>(n)]);
            EXPECT_EQ(s.Title(), g.Codigos->Strings(n - 1));
            EXPECT_EQ(s.YValue(0), n + 1);
        }
        EXPECT_EQ(g.chartEstacoes->LeftAxis().Maximum(), 5);

        // The line chart: every month of the period, gaps where there is no total.
        g.cbVisualizarDados->SetChecked(true);
        EXPECT_EQ(g.tsGrafico->Caption(), "Gráfico de Chuvas Mensais");
        const plat::TChartAxis& esquerdo = g.chartEstacoes->LeftAxis();
        EXPECT_TRUE(esquerdo.Automatic());
        EXPECT_FALSE(esquerdo.Inverted());
        EXPECT_EQ(esquerdo.AxisValuesFormat(), "##0.0");
        EXPECT_TRUE(esquerdo.Labels());
        plat::TLineSeries& estacao = Serie(g, 0);
        EXPECT_EQ(estacao.Count(), 144);
        EXPECT_TRUE(estacao.LinePen().Visible());
        EXPECT_FALSE(estacao.Pointer().Visible());
        EXPECT_EQ(Linha(estacao), MesesEsperados(194802, 1, "1989-01-01", "2000-12-01"));
        EXPECT_NE(Linha(estacao).find("1990-03 -"), std::string::npos);
        for (int n = 1; n <= 3; ++n) {
            const std::string codigo = g.Codigos->Strings(n - 1);
            EXPECT_EQ(Linha(Serie(g, n)), MesesEsperados(std::stoi(codigo), 1, "1989-01-01", "2000-12-01")) << codigo;
        }

        // Hiding the station leaves the others as they are.
        const std::string antes = Linha(Serie(g, 1));
        g.cbEstacaoPrincipal->SetChecked(false);
        EXPECT_FALSE(estacao.Active());
        EXPECT_EQ(Linha(Serie(g, 1)), antes);
        g.cbEstacaoPrincipal->SetChecked(true);
        EXPECT_TRUE(estacao.Active());

        // Consisted data: only 194801 has level-2 rows, 1989 to 1992.
        g.cbVisualizarDados->SetChecked(false);
        g.cbConsistidos->SetChecked(true);
        EXPECT_NE(g.adoqChuvas->SQL().Text().find("NivelConsistencia = 2"), std::string::npos);
        EXPECT_EQ(estacao.Count(), 0);
        const int n194801 = g.Codigos->IndexOf("0194801") + 1;
        EXPECT_EQ(Marcas(Serie(g, n194801), n194801 + 1, "0194801", CoresEstacoes[static_cast<std::size_t>(n194801)]),
                  MarcasEsperadas(194801, 2, "1989-01-01", "2000-12-01"));
        EXPECT_EQ(Serie(g, n194801).Count(), 3) << "the four years unbroken are one bar";
    });
}

TEST_F(GrafEstacoesTest, BothModesDrawnOffscreenInTheStationsColours)
{
    AbreGrafico([&](TfrmGrafEstacoes& g) {
        // One year, so that each month's mark stands apart.
        g.MesIni->SetItemIndex(0);
        g.AnoIni->SetValue(1990);
        g.MesFim->SetItemIndex(11);
        g.AnoFim->SetValue(1990);
        g.cklbEstacoes->SetChecked(g.Codigos->IndexOf("0194701"), true);
        g.btnAtualizarClick(&g);
        ASSERT_EQ(Serie(g, 1).Title(), "0194701");

        const int w = g.chartEstacoes->Width(), h = g.chartEstacoes->Height();
        ASSERT_GT(w, 400);
        ASSERT_GT(h, 200);
        const QImage diagrama = g.chartEstacoes->RenderImage(w, h);
        Salva(diagrama, "grafestacoes-diagrama");
        const Caixa azul = ProcuraCor(diagrama, Exata(plat::clBlue));
        const Caixa amarelo = ProcuraCor(diagrama, Exata(plat::clYellow));
        ASSERT_GT(azul.pixels, 0);
        ASSERT_GT(amarelo.pixels, 0);
        EXPECT_LT(azul.CentroY(), amarelo.CentroY()) << "the station's row above the first candidate's";
        EXPECT_LT(azul.base - azul.topo, 20) << "one row of marks";
        // A bar over the months with a total: the station's broken at March, which has none.
        const int comTotal = std::stoi(Sqlite(Banco(), "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                                                       "NivelConsistencia = 1 AND Total IS NOT NULL AND Data BETWEEN "
                                                       "'1990-01-01' AND '1990-12-01'" + Valido));
        EXPECT_EQ(comTotal, 11);
        EXPECT_EQ(Conta(Corridas(diagrama, Exata(plat::clBlue))), 2) << Corridas(diagrama, Exata(plat::clBlue));
        EXPECT_EQ(Conta(Corridas(diagrama, Exata(plat::clYellow))), 1) << Corridas(diagrama, Exata(plat::clYellow));

        g.cbVisualizarDados->SetChecked(true);
        // The station alone: its line breaks at March, January-February, then April on.
        const int candidata = g.Codigos->IndexOf("0194701");
        g.cklbEstacoes->SetChecked(candidata, false);
        g.cklbEstacoesClickCheck(g.cklbEstacoes);
        const QImage sozinha = g.chartEstacoes->RenderImage(w, h);
        EXPECT_EQ(Conta(Corridas(sozinha, Azulado)), 2) << Corridas(sozinha, Azulado);
        EXPECT_EQ(ProcuraCor(sozinha, Amarelado).pixels, 0);
        // With the candidate, whole: its mid-month row of 999 mm draws nothing.
        g.cklbEstacoes->SetChecked(candidata, true);
        g.cklbEstacoesClickCheck(g.cklbEstacoes);
        const QImage linhas = g.chartEstacoes->RenderImage(w, h);
        Salva(linhas, "grafestacoes-linhas");
        const Caixa azulLinha = ProcuraCor(linhas, Azulado);
        ASSERT_GT(azulLinha.pixels, 0);
        EXPECT_GT(azulLinha.base - azulLinha.topo, 100) << "the totals go up and down";
        EXPECT_EQ(Conta(Corridas(linhas, Amarelado)), 1) << Corridas(linhas, Amarelado);
        EXPECT_GT(ProcuraCor(linhas, Amarelado).topo, azulLinha.topo) << "no peak of 999 mm";

        // The pop-up menu copies the chart as drawn.
        ASSERT_EQ(g.chartEstacoes->PopupMenu(), g.PopupMenu1);
        EXPECT_EQ(g.Copiarparaareadetransferncia1->Caption(), "&Copiar para a área de transferência");
        QGuiApplication::clipboard()->clear();
        g.Copiarparaareadetransferncia1->Click();
        const QImage copia = QGuiApplication::clipboard()->image();
        ASSERT_FALSE(copia.isNull());
        EXPECT_EQ(copia.size(), QSize(w, h));
        EXPECT_GT(ProcuraCor(copia, Azulado).pixels, 0);
    });
}

// Over the station's whole record a month gets less room than a point's mark, yet
// every month without a total still breaks the station's bar: as many bars on the
// screen as runs of months with a total in Chuvas.
TEST_F(GrafEstacoesTest, EveryMissingMonthIsAGapOverTheWholeRecord)
{
    const std::string de = Sqlite(Banco(), "SELECT min(Data) FROM Chuvas WHERE EstacaoCodigo = 194802" + Valido);
    const std::string ate = Sqlite(Banco(), "SELECT max(Data) FROM Chuvas WHERE EstacaoCodigo = 194802" + Valido);
    const auto mes = [](const std::string& data) { return Mes(std::stoi(data.substr(0, 4)), std::stoi(data.substr(5, 2))); };
    // Runs of months with a total, and the months alone between two of them.
    const std::string marcas = MarcasEsperadas(194802, 1, de.substr(0, 10), ate.substr(0, 10));
    int corridas = 0, anterior = -2, sozinhos = 0, antesDoAnterior = -2;
    for (std::size_t i = 0; i < marcas.size(); i += 9) {
        const int m = std::stoi(marcas.substr(i, 4)) * 12 + std::stoi(marcas.substr(i + 5, 2));
        corridas += m != anterior + 1;
        sozinhos += m == anterior + 2 && anterior == antesDoAnterior + 1;
        antesDoAnterior = anterior;
        anterior = m;
    }
    ASSERT_GE(sozinhos, 1) << "the record must have a single missing month: " << marcas;
    AbreGraficoNoPeriodo(mes(de), mes(ate), [&](TfrmGrafEstacoes& g) {
        const int w = g.chartEstacoes->Width(), h = g.chartEstacoes->Height();
        const int meses = (std::stoi(ate.substr(0, 4)) - std::stoi(de.substr(0, 4))) * 12 + 12;
        ASSERT_LT(w, 9 * meses) << "a month must get less room than a point's mark for the test to mean anything";
        const QImage diagrama = g.chartEstacoes->RenderImage(w, h);
        Salva(diagrama, "grafestacoes-registro-inteiro");
        const std::string vistas = Corridas(diagrama, Exata(plat::clBlue), 1);
        EXPECT_EQ(Conta(vistas), corridas) << vistas;
    });
}

// Where a month gets less room than the bar is thick, the bars' ends must still be
// cut flat: a square end would reach half the thickness past its month on either
// side and close the gap of March 1990. Some thirty years asked for, most of them before
// the record, make a month that narrow; drawn for real, the bars stand apart at
// every missing month.
TEST_F(GrafEstacoesTest, ASingleMissingMonthStaysAGapWhereAMonthIsNarrowerThanTheBar)
{
    const std::string marcas = MarcasEsperadas(194802, 1, "1962-01-01", "1994-12-01");
    int corridas = 0, anterior = -2;
    for (std::size_t i = 0; i < marcas.size(); i += 9) {
        const int m = std::stoi(marcas.substr(i, 4)) * 12 + std::stoi(marcas.substr(i + 5, 2));
        corridas += m != anterior + 1;
        anterior = m;
    }
    ASSERT_NE(marcas.find("1990-02"), std::string::npos);
    ASSERT_EQ(marcas.find("1990-03"), std::string::npos);
    ASSERT_NE(marcas.find("1990-04"), std::string::npos);
    AbreGraficoNoPeriodo(Mes(1962, 1), Mes(1994, 12), [&](TfrmGrafEstacoes& g) {
        const int w = g.chartEstacoes->Width(), h = g.chartEstacoes->Height();
        // The gap, some six weeks, narrower than the bar is thick (4 pixels).
        ASSERT_LT(w * 10, 33 * 12 * 28) << "a month must get less room for the test to mean anything";
        const QImage diagrama = g.chartEstacoes->RenderImage(w, h);
        Salva(diagrama, "grafestacoes-mes-estreito");
        const std::string vistas = Corridas(diagrama, Exata(plat::clBlue), 1);
        EXPECT_EQ(Conta(vistas), corridas) << vistas << " over " << marcas;
    });
}

TEST_F(GrafEstacoesTest, LocalizarFindsTheRowOrSaysWhyNotAndTheGridStays)
{
    AbreGrafico([&](TfrmGrafEstacoes& g) {
        g.pcChuvas->UserSelectTab(g.tsTabela);
        Avisos();
        plat::TADOQuery& chuvas = *g.adoqChuvas;
        const int inicio = chuvas.RecNo();

        // Before the period (the year box's design value 1984), no station chosen.
        g.btnLocalizarClick(&g);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"A data 01/01/1984 está fora do período de análise."});
        EXPECT_EQ(g.cbEstacoes->ItemIndex(), 0) << "the station under analysis is chosen";
        EXPECT_EQ(chuvas.RecNo(), inicio);

        // A month with a row: the grid moves to it.
        g.cbEstacoes->SetItemIndex(g.cbEstacoes->Items().IndexOf("0194701"));
        g.cbMesLoc->SetItemIndex(5);
        g.AnoLoc->SetValue(1995);
        g.btnLocalizarClick(&g);
        EXPECT_TRUE(Avisos().empty());
        EXPECT_EQ(chuvas.FieldByName("EstacaoCodigo")->AsInteger(), 194701);
        EXPECT_EQ(plat::DateToIso(chuvas.FieldByName("Data")->AsDateTime()), "1995-06-01");
        EXPECT_EQ(chuvas.FieldByName("Total")->AsFloat(),
                  std::stod(Sqlite(Banco(), "SELECT Total FROM Chuvas WHERE EstacaoCodigo = 194701 AND NivelConsistencia = 1 "
                                  "AND Data = '1995-06-01'")));
        const int achado = chuvas.RecNo();

        // A month of the period without a row of the station.
        const std::string falta = Sqlite(Banco(), "WITH RECURSIVE m(d) AS (SELECT '1989-01-01' UNION ALL SELECT "
                                                  "date(d, '+1 month') FROM m WHERE d < '2000-12-01') SELECT d FROM m "
                                                  "WHERE NOT EXISTS (SELECT 1 FROM Chuvas WHERE EstacaoCodigo = 194802 "
                                                  "AND NivelConsistencia = 1 AND Data = m.d" + Valido + ")");
        ASSERT_EQ(falta.size(), 10u) << "the demo station misses a month";
        g.cbEstacoes->SetItemIndex(0);
        g.cbMesLoc->SetItemIndex(std::stoi(falta.substr(5, 2)) - 1);
        g.AnoLoc->SetValue(std::stoi(falta.substr(0, 4)));
        g.btnLocalizarClick(&g);
        const std::string data = falta.substr(8, 2) + "/" + falta.substr(5, 2) + "/" + falta.substr(0, 4);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"Não existe dados para a estação 0194802 na data " + data + "."});
        EXPECT_EQ(chuvas.RecNo(), achado) << "the grid stays where it was";

        // After the period's end.
        g.AnoLoc->SetValue(2001);
        g.btnLocalizarClick(&g);
        EXPECT_EQ(Avisos().size(), 1u);
        EXPECT_EQ(chuvas.RecNo(), achado);
    });
}

// The table's menu in the program's words: only the export, which cannot fail;
// its dialog proposes a name and, over a file that exists, asks the program's
// question, so that "Não" keeps the file and "Sim" replaces it.
TEST_F(GrafEstacoesTest, TheTablesMenuSpeaksPortugueseAndAsksBeforeReplacingAFile)
{
    const fs::path arquivo = Pasta() / "mensais.csv";
    std::FILE* antigo = std::fopen(arquivo.string().c_str(), "w");
    ASSERT_NE(antigo, nullptr);
    std::fputs("antes", antigo);
    std::fclose(antigo);
    const auto conteudo = [&] {
        std::FILE* f = std::fopen(arquivo.string().c_str(), "r");
        std::string texto;
        for (int c; f != nullptr && (c = std::fgetc(f)) != EOF;)
            texto += static_cast<char>(c);
        if (f != nullptr)
            std::fclose(f);
        return texto;
    };
    plat::TPopupMenu* mostrado = nullptr;
    plat::SetPopupRecorder([&](plat::TPopupMenu& menu, int, int) { mostrado = &menu; });
    AbreGrafico([&](TfrmGrafEstacoes& g) {
        g.pcChuvas->UserSelectTab(g.tsTabela);
        g.Widget()->show();
        plat::DispatchPendingMessages();
        plat::InputSimulator entrada(&relogio);
        const auto pedeMenu = [&] {
            mostrado = nullptr;
            entrada.Click(g.dbgChuvas, 60, 40, plat::mbRight);
            plat::DispatchPendingMessages();
            ASSERT_NE(mostrado, nullptr);
        };
        pedeMenu();
        ASSERT_EQ(mostrado->Items().Count(), 1) << "no print or preview, which could only fail";
        EXPECT_EQ(mostrado->Items().Items(0)->Caption(), "Exportar grade...");
        for (const char* resposta : {"Não", "Sim"}) {
            prompter.AnswerFile(arquivo.string());
            prompter.Answer(plat::ClickButton(resposta));
            mostrado->Items().Items(0)->Click();
            const plat::FileDialogRequest& pedido = prompter.FileDialogs().back().request;
            EXPECT_EQ(pedido.title, "Exportar grade");
            EXPECT_EQ(pedido.filter, "Arquivo CSV (*.csv)|*.csv|Arquivo XML (*.xml)|*.xml");
            EXPECT_EQ(pedido.fileName, "ChuvasMensais");
            EXPECT_EQ(prompter.Shown().back().Text(), "O arquivo já existe. Deseja substitui-lo?");
            EXPECT_EQ(conteudo() == "antes", std::string(resposta) == "Não") << resposta;
        }
        EXPECT_NE(conteudo().find("Código"), std::string::npos) << conteudo();
    });
    plat::SetPopupRecorder(nullptr);
}

// The table shows the base's monthly totals: Down past its last row, Ins and a key
// typed add no row to Chuvas.
TEST_F(GrafEstacoesTest, TheTableOfTotalsAddsNoRowByDownOrIns)
{
    AbreGrafico([&](TfrmGrafEstacoes& g) {
        g.pcChuvas->UserSelectTab(g.tsTabela);
        g.Widget()->show();
        plat::DispatchPendingMessages();
        plat::TADOQuery& chuvas = *g.adoqChuvas;
        const int registros = chuvas.RecordCount();
        const std::string linhas = Sqlite(Banco(), "SELECT count(*) FROM Chuvas");
        plat::InputSimulator entrada(&relogio);
        entrada.Focus(g.dbgChuvas);
        const auto tecla = [&](std::uint16_t vk, plat::TShiftState shift) {
            entrada.PressKey(plat::GetFocus(), vk, shift);
            plat::DispatchPendingMessages();
        };
        tecla(plat::VK_END, plat::ssCtrl);
        for (const std::uint16_t vk : {plat::VK_DOWN, plat::VK_INSERT})
            tecla(vk, 0);
        entrada.Type(plat::GetFocus(), "7");
        tecla(plat::VK_UP, 0);
        EXPECT_EQ(chuvas.State(), plat::TDataSetState::dsBrowse);
        EXPECT_EQ(chuvas.RecordCount(), registros);
        EXPECT_EQ(Sqlite(Banco(), "SELECT count(*) FROM Chuvas"), linhas);
    });
}

TEST_F(GrafEstacoesTest, AnInvertedPeriodIsRefusedAndTheChartKept)
{
    AbreGrafico([&](TfrmGrafEstacoes& g) {
        Avisos();
        const std::string sql = g.adoqChuvas->SQL().Text();
        const std::string marcas = Marcas(Serie(g, 0), 1, "0194802", plat::clBlue);
        ASSERT_FALSE(marcas.empty());
        g.MesIni->SetItemIndex(5);
        g.AnoIni->SetValue(2000);
        g.MesFim->SetItemIndex(0);
        g.btnAtualizarClick(&g);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"A data inicial deve ser anterior à data final."});
        EXPECT_EQ(plat::DateToIso(g.DataInicial), "1989-01-01");
        EXPECT_EQ(plat::DateToIso(g.DataFinal), "2000-12-01");
        EXPECT_EQ(g.adoqChuvas->SQL().Text(), sql);
        EXPECT_EQ(Marcas(Serie(g, 0), 1, "0194802", plat::clBlue), marcas);
        // "Dados Consistidos" reloads too and is refused the same way.
        g.cbConsistidos->SetChecked(true);
        EXPECT_EQ(Avisos(), std::vector<std::string>{"A data inicial deve ser anterior à data final."});
        EXPECT_EQ(g.adoqChuvas->SQL().Text(), sql);
        // The same month at both ends is a period of one month.
        g.MesFim->SetItemIndex(5);
        g.btnAtualizarClick(&g);
        EXPECT_TRUE(Avisos().empty());
        EXPECT_LE(Serie(g, 0).Count(), 1);
    });
}

TEST_F(GrafEstacoesTest, MarcarEstacoesDeApoioChecksTheSupportsOfTheSetUpWindow)
{
    std::string apoio;
    AbreGrafico(
        [&](TfrmGrafEstacoes& g) {
            g.btnMarcarTodasClick(&g);
            g.BitBtn1Click(&g);
            for (int i = 0; i < g.Codigos->Count(); ++i)
                EXPECT_EQ(g.cklbEstacoes->Checked(i), g.Codigos->Strings(i) == apoio) << g.Codigos->Strings(i);
            EXPECT_TRUE(Serie(g, 1).Active());
            EXPECT_EQ(Serie(g, 1).Title(), apoio);
            EXPECT_FALSE(Serie(g, 2).Active());
            g.btnDesmarcarTodasClick(&g);
            EXPECT_FALSE(Serie(g, 1).Active());
        },
        [&](TfrmMain& j) {
            // One support: the second candidate of the grid.
            j.adoqApoios->First();
            j.adoqApoios->Next();
            apoio = j.adoqApoios->FieldByName("EstacaoCodigo")->AsString();
            j.btnAdicionarClick(&j);
            ASSERT_EQ(j.Apoios->Count(), 1);
        });
}

TEST_F(GrafEstacoesTest, RelatorioHandsTheChartAndTheTabCaptionToTheRegisteredReport)
{
    AbreGrafico([&](TfrmGrafEstacoes& g) {
        // Nothing registered: nothing happens.
        g.btnRelatResultClick(&g);
        std::vector<std::string> pedidos;
        RegistrarRelatorioGraficoEstacoes([&](plat::TCustomChart& grafico, const std::string& titulo) {
            EXPECT_EQ(&grafico, g.chartEstacoes);
            pedidos.push_back(titulo);
        });
        g.btnRelatResultClick(&g);
        g.cbVisualizarDados->SetChecked(true);
        g.btnRelatResultClick(&g);
        EXPECT_EQ(pedidos, (std::vector<std::string>{"Diagrama de Barras", "Gráfico de Chuvas Mensais"}));
    });
}

}  // namespace
}  // namespace app::test

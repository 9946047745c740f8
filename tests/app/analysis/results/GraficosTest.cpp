// The results window's charts after a demo analysis: every series as a table of
// points (gaps included) against what SQLite itself computes from Resultado (the
// monthly means with their divisors, the annual totals, the double-mass sums, the
// index and its table, the index axis rule), over Resultado reshaped between
// openings (corrections kept, a year far above the others, a period that starts
// late in a year, one inside a year, one without a complete year); the daily chart
// with its gaps, its month's end and its five-day steps; the monthly chart bound
// only while its page is shown; thirty years of annual hietogram in three pages;
// the copies to the clipboard; and each chart drawn offscreen, checked at its
// pixels and saved for a person to look at.
#include <QChart>
#include <QClipboard>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>
#include <QGuiApplication>
#include <QImage>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/analysis/shared/CoresEstacoes.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/control/plain/Grid.h"
#include "platform/chart/BarSeries.h"
#include "platform/chart/ChartBuilder.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/UpDown.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/ContaPixels.h"
#include "tests/app/analysis/shared/Analista.h"
#include "tests/app/analysis/shared/Fotos.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

class GraficosTest : public ResultadoAnaliseTest {
protected:
    // The tab of a page clicked.
    void Aba(TfrmResult& r, plat::TTabSheet& pagina) { Analista(r, &relogio).Aba(pagina); }
    // A button clicked.
    void Clica(TfrmResult& r, plat::TButton& botao) { Analista(r, &relogio).Clica(botao); }

    // The pages a control stands on shown by their tabs, the outermost first, as a
    // person brings a chart or a button into view before using it.
    void MostraPaginaDe(TfrmResult& r, plat::TControl& controle)
    {
        std::vector<plat::TTabSheet*> paginas;
        for (plat::TControl* c = controle.Parent(); c != nullptr; c = c->Parent())
            if (auto* pagina = dynamic_cast<plat::TTabSheet*>(c))
                paginas.insert(paginas.begin(), pagina);
        for (plat::TTabSheet* pagina : paginas)
            if (pagina->PageControl()->ActivePage() != pagina)
                Aba(r, *pagina);
    }

    // A check box turned by Space, the box focused on its page.
    void Marca(TfrmResult& r, plat::TWinControl& caixa)
    {
        MostraPaginaDe(r, caixa);
        Analista a(r, &relogio);
        a.Entrada().Focus(&caixa);
        a.Espaco();
    }

    // An item of a check list reached by Home and Down and turned by Space.
    void MarcaItem(TfrmResult& r, plat::TCheckListBox& lista, int item)
    {
        MostraPaginaDe(r, lista);
        Analista a(r, &relogio);
        a.Entrada().Focus(&lista);
        a.Tecla(plat::VK_HOME);
        for (int guarda = 0; guarda < 50 && lista.ItemIndex() < item; ++guarda)
            a.Tecla(plat::VK_DOWN);
        ASSERT_EQ(lista.ItemIndex(), item);
        a.Espaco();
    }

    // An arrow of an up-down clicked: its arrows are Qt's own buttons, so the click
    // goes to the arrow as the window system hands it over.
    void Seta(TfrmResult& r, plat::TUpDown& setas, bool acima)
    {
        Analista(r, &relogio);
        relogio.Advance(1000);
        QToolButton* seta = setas.Widget()->findChild<QToolButton*>(acima ? "plat.upDownUp" : "plat.upDownDown");
        ASSERT_NE(seta, nullptr);
        CliqueQt(*seta, QRectF(seta->rect()).center());
    }
};
using testsupport::Conta;

// One point of a series: x, label, y, or a gap.
struct Ponto {
    double x = 0;
    std::string rotulo;
    double y = 0;
    bool nulo = false;
};

// Points written one a line as "x;label;y", y "-" for a gap.
std::vector<Ponto> Le(const std::string& texto)
{
    std::vector<Ponto> pontos;
    std::istringstream linhas(texto);
    std::string linha;
    while (std::getline(linhas, linha)) {
        const std::size_t a = linha.find(';');
        const std::size_t b = linha.find(';', a + 1);
        Ponto p;
        p.x = std::stod(linha.substr(0, a));
        p.rotulo = linha.substr(a + 1, b - a - 1);
        const std::string y = linha.substr(b + 1);
        p.nulo = y == "-";
        if (!p.nulo)
            p.y = std::stod(y);
        pontos.push_back(p);
    }
    return pontos;
}

std::string Mostra(const std::vector<Ponto>& pontos)
{
    std::string s;
    for (const Ponto& p : pontos) {
        char linha[160];
        std::snprintf(linha, sizeof linha, "%.3f;%s;%s\n", p.x, p.rotulo.c_str(),
                      p.nulo ? "-" : std::to_string(p.y).c_str());
        s += linha;
    }
    return s;
}

std::vector<Ponto> DaSerie(const plat::TChartSeries& serie)
{
    std::vector<Ponto> pontos;
    for (int i = 0; i < serie.Count(); ++i)
        pontos.push_back({serie.XValue(i), serie.XLabel(i), serie.IsNull(i) ? 0 : serie.YValue(i), serie.IsNull(i)});
    return pontos;
}

void Confere(const plat::TChartSeries& serie, const std::vector<Ponto>& esperados, const std::string& caso)
{
    const std::vector<Ponto> vistos = DaSerie(serie);
    const std::string quadro = "seen:\n" + Mostra(vistos) + "expected:\n" + Mostra(esperados);
    ASSERT_EQ(vistos.size(), esperados.size()) << caso << " " << serie.Name() << "\n" << quadro;
    for (std::size_t i = 0; i < vistos.size(); ++i) {
        EXPECT_NEAR(vistos[i].x, esperados[i].x, 1e-6) << caso << " " << serie.Name() << " " << i << "\n" << quadro;
        EXPECT_EQ(vistos[i].rotulo, esperados[i].rotulo) << caso << " " << serie.Name() << " " << i;
        EXPECT_EQ(vistos[i].nulo, esperados[i].nulo) << caso << " " << serie.Name() << " " << i << "\n" << quadro;
        if (!esperados[i].nulo) {
            EXPECT_NEAR(vistos[i].y, esperados[i].y, 1e-6) << caso << " " << serie.Name() << " " << i << "\n" << quadro;
        }
    }
}

// The accepted value of a row of Resultado.
const std::string Aceito = "(CASE WHEN COALESCE(Gravar, 0) <> 0 THEN Ocorr2 ELSE Observd END)";

// What SQLite computes from Resultado for each chart, as tables of points.
using Consulta = std::function<std::string(const std::string&)>;

class Esperado {
public:
    Esperado(Consulta sql, int apoios) : sql_(std::move(sql))
    {
        std::string soma = "0";
        for (int i = 0; i < apoios; ++i)
            soma += " + COALESCE(Apoio" + std::to_string(i) + ", 0)";
        anos_ = "(SELECT CAST(strftime('%Y', Data) AS INTEGER) AS y, TOTAL(" + Aceito + ") AS t, COUNT(*) = COUNT(" +
                Aceito + ") AS c, TOTAL(Observd) AS b, TOTAL(" + soma + ") / " + std::to_string(apoios) +
                ".0 AS s FROM Resultado GROUP BY 1)";
        media_ = "(SELECT AVG(t) FROM " + anos_ + " WHERE c)";
    }

    // Bars labelled with the month's three letters at x 0..11: the month's sum over
    // the values it really had, a gap for a month without one.
    std::vector<Ponto> Mensal() const
    {
        std::string meses = "(SELECT 1 AS m";
        for (int m = 2; m <= 12; ++m)
            meses += " UNION ALL SELECT " + std::to_string(m);
        meses += ")";
        return Le(Tabela("SELECT printf('%.6f', M.m - 1) || ';' || substr('janfevmarabrmaijunjulagosetoutnovdez', 3 * M.m "
                         "- 2, 3) || ';' || CASE WHEN COUNT(" + Aceito + ") > 0 THEN printf('%.9f', TOTAL(" + Aceito +
                         ") / COUNT(" + Aceito + ")) ELSE '-' END AS p FROM " + meses +
                         " M LEFT JOIN Resultado R ON CAST(strftime('%m', R.Data) AS INTEGER) = M.m GROUP BY M.m ORDER "
                         "BY M.m"));
    }
    // A bar per year at x 0..N-1, a gap for an incomplete year.
    std::vector<Ponto> Anual() const
    {
        return Le(Tabela("SELECT printf('%.6f', y - MIN(y) OVER ()) || ';' || y || ';' || CASE WHEN c THEN printf('%.9f', "
                         "t) ELSE '-' END AS p FROM " + anos_ + " ORDER BY y"));
    }
    // Cumulative mean of the supports against the cumulative raw or accepted totals.
    std::vector<Ponto> Duplo(bool consistido) const
    {
        return Le(Tabela(std::string("SELECT printf('%.9f', SUM(s) OVER w) || ';' || y || ';' || printf('%.9f', SUM(") +
                         (consistido ? "t" : "b") + ") OVER w) AS p FROM " + anos_ + " WINDOW w AS (ORDER BY y) ORDER BY y"));
    }
    // A complete year's total over the mean of the complete ones; a gap at 0 for
    // an incomplete year.
    std::vector<Ponto> Indice() const
    {
        return Le(Tabela("SELECT CASE WHEN c THEN y || ';;' || printf('%.9f', t / " + media_ + ") ELSE y || ';' || y || "
                         "';-' END AS p FROM " + anos_ + " WHERE NOT c OR " + media_ + " > 0 ORDER BY y"));
    }
    double IndiceMaximo() const
    {
const std::string v = sql_("SELECT MAX(t) / " + media_ + " FROM " + anos_ + " WHERE c");
        return v.empty() ? 0 : std::stod(v);
    }
    int Ano(const char* qual) const { return std::stoi(sql_(std::string("SELECT ") + qual + "(y) FROM " + anos_)); }

private:
    std::string Tabela(const std::string& linhas) const
    {
        return sql_("SELECT group_concat(p, char(10)) FROM (" + linhas + ")");
    }

    Consulta sql_;
    std::string anos_;
    std::string media_;
};

void ConfereGraficos(const Consulta& sql, TfrmResult& r, int apoios, const std::string& caso)
{
    const Esperado e(sql, apoios);
    Confere(*r.seriesHMensal, e.Mensal(), caso);
    Confere(*r.seriesHAnual, e.Anual(), caso);
    Confere(*r.SeriesBrutos, e.Duplo(false), caso);
    Confere(*r.SeriesConsistidos, e.Duplo(true), caso);
    const std::vector<Ponto> indice = e.Indice();
    Confere(*r.seriesIndicePlu, indice, caso);

    // The table: a row per year, the index with two decimals where there is one.
    const int y1 = e.Ano("MIN");
    const int y2 = e.Ano("MAX");
    ASSERT_EQ(r.sgIndPlu->Rows(), y2 - y1 + 1) << caso;
    for (int k = 0; k <= y2 - y1; ++k) {
        EXPECT_EQ(plat::VarToStr(r.sgIndPlu->Cell(1, k + 1)), std::to_string(y1 + k)) << caso;
        const std::string celula = plat::VarToStr(r.sgIndPlu->Cell(2, k + 1));
        const auto ponto = std::find_if(indice.begin(), indice.end(),
                                        [&](const Ponto& p) { return std::lround(p.x) == y1 + k && !p.nulo; });
        if (ponto == indice.end()) {
            EXPECT_EQ(celula, "") << caso << " " << y1 + k;
        } else {
            EXPECT_EQ(celula, plat::FormatFloat("0.00", ponto->y)) << caso << " " << y1 + k;
            EXPECT_NE(celula.find(','), std::string::npos) << "the decimal comma: " << celula;
        }
    }

    // The index axes: the years one by one; 0 to 2 unless an index passes 2.
    const plat::TChartAxis& baixo = r.dbcIndicePlu->BottomAxis();
    EXPECT_FALSE(baixo.Automatic()) << caso;
    EXPECT_EQ(baixo.Minimum(), y1) << caso;
    EXPECT_EQ(baixo.Maximum(), y2) << caso;
    EXPECT_EQ(baixo.Increment(), 1) << caso;
    const plat::TChartAxis& esquerdo = r.dbcIndicePlu->LeftAxis();
    if (e.IndiceMaximo() > 2) {
        EXPECT_TRUE(esquerdo.Automatic()) << caso;
    } else {
        EXPECT_FALSE(esquerdo.Automatic()) << caso;
        EXPECT_EQ(esquerdo.Minimum(), 0) << caso;
        EXPECT_EQ(esquerdo.Maximum(), 2) << caso;
    }
    Confere(*r.seriesIndicePlu1, {{double(y1), "", 1, false}, {double(y2), "", 1, false}}, caso);
}

// Resultado reshaped before each opening, in this order (each change stays).
struct Forma {
    const char* caso;
    std::vector<std::string> sql;
    // What must be true of the shape, beside the tables of points.
    std::function<void(TfrmResult&)> confere;
};

// The texts the chart draws beside its points, as it draws them.
std::vector<std::string> TextosDasMarcas(const plat::TCustomChart& grafico)
{
    const std::unique_ptr<QChart> chart = plat::BuildChart(grafico);
    std::vector<std::string> textos;
    for (QGraphicsItem* item : chart->childItems())
        if (auto* texto = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            textos.push_back(texto->text().toStdString());
    return textos;
}

TEST_F(GraficosTest, EverySeriesIsWhatSqliteComputesFromResultadoAsItIsReshaped)
{
    const std::vector<Forma> formas = {
        {"as calculated", {}, [](TfrmResult& r) { EXPECT_GT(r.seriesHAnual->Count(), 10); }},
        {"corrections kept, one of them empty",
         {"UPDATE Resultado SET Gravar = 1, Ocorr2 = COALESCE(Observd, 0) + 100 WHERE Data IN ('1990-01-01', "
          "'1996-07-01')",
          "UPDATE Resultado SET Gravar = 1, Ocorr2 = NULL WHERE Data = '1997-02-01'"},
         [](TfrmResult& r) {
             // 1997 became incomplete: an empty bar, no index.
             EXPECT_TRUE(r.seriesHAnual->IsNull(1997 - 1989));
         }},
        {"a year far above the others",
         {"UPDATE Resultado SET Gravar = 0, Observd = 30 * COALESCE(Observd, 1) WHERE Ano = 1995"},
         [](TfrmResult& r) { EXPECT_TRUE(r.dbcIndicePlu->LeftAxis().Automatic()); }},
        {"from October of the first year", {"DELETE FROM Resultado WHERE Data < '1989-10-01'"}, {}},
        {"inside one year",
         {"DELETE FROM Resultado WHERE Data < '1995-03-01' OR Data > '1995-08-01'"},
         [](TfrmResult& r) {
             // Each month of the period is its one value; the others have none.
             ASSERT_EQ(r.seriesHMensal->Count(), 12);
             for (int m = 1; m <= 12; ++m)
                 EXPECT_EQ(r.seriesHMensal->IsNull(m - 1), m < 3 || m > 8) << m;
             EXPECT_EQ(plat::YearOf(r.PrimeiraData), 1995);
             EXPECT_EQ(plat::MonthOf(r.PrimeiraData), 3);
             EXPECT_EQ(plat::MonthOf(r.UltimaData), 8);
             ASSERT_EQ(r.seriesIndicePlu->Count(), 1);
             EXPECT_DOUBLE_EQ(r.seriesIndicePlu->YValue(0), 1.0);
         }},
        {"without one complete year",
         {"UPDATE Resultado SET Gravar = 0, Observd = NULL WHERE Data = '1995-05-01'"},
         [](TfrmResult& r) {
             for (int i = 0; i < r.seriesIndicePlu->Count(); ++i)
                 EXPECT_TRUE(r.seriesIndicePlu->IsNull(i)) << "no index point";
             EXPECT_TRUE(r.seriesHMensal->IsNull(4)) << "May has no value left";
             EXPECT_FALSE(r.dbcIndicePlu->LeftAxis().Automatic());
             EXPECT_EQ(r.dbcIndicePlu->LeftAxis().Maximum(), 2);
         }},
    };
    const Consulta sql = [this](const std::string& texto) { return Valor(texto); };
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {});
        const int apoios = j.Apoios->Count();
        ASSERT_GE(apoios, 2);
        for (const Forma& forma : formas) {
            for (const std::string& sql : forma.sql)
                Valor(sql);
            Reabre(j, [&](TfrmResult& r) {
                ConfereGraficos(sql, r, apoios, forma.caso);
                if (forma.confere)
                    forma.confere(r);
                // A change of marks reaches the charts at the next visit of a chart
                // page after the corrections page, not before.
                const std::vector<Ponto> antes = DaSerie(*r.seriesHAnual);
                Valor("UPDATE Resultado SET Gravar = 1, Ocorr2 = 5000 WHERE Data = (SELECT MAX(Data) FROM Resultado)");
                r.adoqResultado->Requery();
                Aba(r, *r.tsCorrecao);
                EXPECT_FALSE(r.GraficosMontados);
                EXPECT_EQ(Mostra(DaSerie(*r.seriesHAnual)), Mostra(antes));
                Aba(r, *r.tsHietograma);
                EXPECT_TRUE(r.GraficosMontados);
                ConfereGraficos(sql, r, apoios, std::string(forma.caso) + ", then rebuilt");
                Valor("UPDATE Resultado SET Gravar = 0 WHERE Data = (SELECT MAX(Data) FROM Resultado)");
            });
        }
    });
    EXPECT_EQ(aberturas, 7);
}

// The daily chart -----------------------------------------------------------------------

// The station's or a support's daily values of a month in ChuvasTemp, days ini to
// fim, as the chart must draw them: labelled with the day, x from 0, gaps where
// the day has no value.
std::vector<Ponto> DiasEsperados(const Consulta& sql, const std::string& codigo, const std::string& mes, int ini,
                                 int fim)
{
    std::vector<Ponto> pontos;
    for (int d = ini; d <= fim; ++d) {
        char coluna[16];
        std::snprintf(coluna, sizeof coluna, "Chuva%02d", d);
        const std::string v = sql(std::string("SELECT quote(") + coluna + ") FROM ChuvasTemp WHERE EstacaoCodigo = " +
                                      std::to_string(std::stoi(codigo)) + " AND Data = '" + mes + "'");
        char rotulo[4];
        std::snprintf(rotulo, sizeof rotulo, "%02d", d);
        pontos.push_back({double(d - ini), rotulo, v == "NULL" ? 0 : std::stod(v), v == "NULL"});
    }
    return pontos;
}

TEST_F(GraficosTest, TheDailyChartDrawsGapsStopsAtTheMonthsEndAndStepsByFiveDays)
{
    const Consulta sql = [this](const std::string& texto) { return Valor(texto); };
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            // Every station in its colour and titled with its code; every support listed and checked.
            ASSERT_EQ(r.cklbEstacoes->Items().Count(), j.Apoios->Count());
            for (int r0 = 0; r0 <= j.Apoios->Count(); ++r0) {
                const plat::TFastLineSeries& s = *r.SeriesDiarias[static_cast<std::size_t>(r0)];
                EXPECT_EQ(s.SeriesColor(), CoresEstacoes[static_cast<std::size_t>(r0)]);
                EXPECT_EQ(s.Title(), r0 == 0 ? r.CodigoEstacao : j.Apoios->Strings(r0 - 1));
                if (r0 > 0) {
                    EXPECT_TRUE(r.cklbEstacoes->Checked(r0 - 1));
                }
            }

            // February 1990, with the station's 27th and a support's 3rd emptied, and the
            // last support's row of the month gone.
            const std::string apoio = j.Apoios->Strings(0);
            const int ultimo = j.Apoios->Count();
            Valor("DELETE FROM ChuvasTemp WHERE EstacaoCodigo = " + std::to_string(std::stoi(j.Apoios->Strings(ultimo - 1))) +
                  " AND Data = '1990-02-01'");
            Valor("UPDATE ChuvasTemp SET Chuva27 = NULL WHERE EstacaoCodigo = 194802 AND Data = '1990-02-01'");
            Valor("UPDATE ChuvasTemp SET Chuva03 = NULL WHERE EstacaoCodigo = " + std::to_string(std::stoi(apoio)) +
                  " AND Data = '1990-02-01'");
            ASSERT_TRUE(r.adoqResultado->Locate("Data", plat::Variant(plat::EncodeDate(1990, 2, 1))));
            Clica(r, *r.btnGraficoDiario);
            EXPECT_EQ(r.pcResultado->ActivePage(), r.tsGrafDiario);
            EXPECT_EQ(r.edtDataGraf->Text(), "02/1990");
            Confere(*r.SeriesDiarias[0], DiasEsperados(sql, r.CodigoEstacao, "1990-02-01", 1, 5), "days 1 to 5");
            Confere(*r.SeriesDiarias[1], DiasEsperados(sql, apoio, "1990-02-01", 1, 5), "a support, days 1 to 5");
            EXPECT_TRUE(r.SeriesDiarias[1]->IsNull(2)) << "an empty day is a gap, not 0";
            EXPECT_EQ(r.SeriesDiarias[static_cast<std::size_t>(ultimo)]->Count(), 0) << "no row, no line";
            EXPECT_FALSE(r.SeriesDiarias[static_cast<std::size_t>(ultimo)]->Active());

            // 26 to 31 of February: three days, the 27th a gap.
            r.spedDiaIni->SetValue(26);
            r.spedDiaFim->SetValue(31);
            Confere(*r.SeriesDiarias[0], DiasEsperados(sql, r.CodigoEstacao, "1990-02-01", 26, 28), "26 to 31");
            EXPECT_TRUE(r.SeriesDiarias[0]->IsNull(1));
            EXPECT_TRUE(r.SeriesDiarias[0]->Active());

            // The five-day steps.
            struct Passo {
                int ini, fim;
                bool avanca;
                int ini2, fim2;
            };
            const Passo passos[] = {{26, 31, true, 26, 31}, {26, 31, false, 21, 25}, {21, 25, true, 26, 31},
                                    {3, 9, true, 1, 5},     {3, 9, false, 1, 5},     {1, 5, false, 1, 5},
                                    {6, 10, false, 1, 5},   {11, 15, true, 16, 20}};
            for (const Passo& p : passos) {
                r.spedDiaIni->SetValue(p.ini);
                r.spedDiaFim->SetValue(p.fim);
                if (p.avanca)
                    Clica(r, *r.btnMaisCinco);
                else
                    Clica(r, *r.btnMenosCinco);
                EXPECT_EQ(r.spedDiaIni->Value(), p.ini2) << p.ini << "-" << p.fim << (p.avanca ? " >>" : " <<");
                EXPECT_EQ(r.spedDiaFim->Value(), p.fim2) << p.ini << "-" << p.fim << (p.avanca ? " >>" : " <<");
                EXPECT_EQ(r.SeriesDiarias[0]->Count(), std::min(p.fim2, 28) - p.ini2 + 1) << "redrawn";
            }

            // An unchecked support's line is hidden; so is the station's when its box is cleared.
            MarcaItem(r, *r.cklbEstacoes, 0);
            EXPECT_FALSE(r.SeriesDiarias[1]->Active());
            EXPECT_TRUE(r.SeriesDiarias[2]->Active());
            Clica(r, *r.btnDMarcarGrafD);
            for (int i = 1; i <= j.Apoios->Count(); ++i)
                EXPECT_FALSE(r.SeriesDiarias[static_cast<std::size_t>(i)]->Active());
            Clica(r, *r.btnTodasGrafD);
            EXPECT_TRUE(r.SeriesDiarias[1]->Active());
            Marca(r, *r.cbEstacaoPrincipal);
            EXPECT_FALSE(r.SeriesDiarias[0]->Active());
            Marca(r, *r.cbEstacaoPrincipal);
            EXPECT_TRUE(r.SeriesDiarias[0]->Active());

            // The month moves through Resultado: up to March, 31 days.
            r.spedDiaIni->SetValue(26);
            r.spedDiaFim->SetValue(31);
            Seta(r, *r.UpDownData, true);
            EXPECT_EQ(r.edtDataGraf->Text(), "03/1990");
            Confere(*r.SeriesDiarias[0], DiasEsperados(sql, r.CodigoEstacao, "1990-03-01", 26, 31), "March");
            Seta(r, *r.UpDownData, false);
            EXPECT_EQ(r.SeriesDiarias[0]->Count(), 3) << "February again";
            // The daily page and the chart page show the same month.
            Aba(r, *r.tsDadosDiarios);
            EXPECT_EQ(r.edtData->Text(), "02/1990");
        });
    });
}

// The monthly chart ---------------------------------------------------------------------

TEST_F(GraficosTest, TheMonthlyChartFollowsResultadoOnlyWhileItsPageIsShown)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            ASSERT_EQ(r.clbListaEstacao->Items().Count(), j.Apoios->Count() + 2);
            EXPECT_EQ(r.clbListaEstacao->Items().Strings(0), r.CodigoEstacao + " - " + j.NomeEstacao + " - Dados Brutos");
            EXPECT_EQ(r.clbListaEstacao->Items().Strings(1),
                      r.CodigoEstacao + " - " + j.NomeEstacao + " - Dados Consistidos");
            const std::string nome = Valor("SELECT Nome FROM TempIdentificacao WHERE Codigo = " +
                                           std::to_string(std::stoi(j.Apoios->Strings(0))));
            EXPECT_EQ(r.clbListaEstacao->Items().Strings(2), j.Apoios->Strings(0) + " - " + nome);
            for (int i = 0; i < r.clbListaEstacao->Items().Count(); ++i) {
                EXPECT_EQ(r.clbListaEstacao->Checked(i), i == 1);
                EXPECT_EQ(r.SerieMensal(i)->Active(), i == 1);
            }
            EXPECT_EQ(r.SerieMensal(0)->Title(), "Bruto");
            EXPECT_EQ(r.SerieMensal(1)->Title(), "Consistido");
            EXPECT_EQ(r.SerieMensal(2)->Title(), j.Apoios->Strings(0));
            EXPECT_EQ(r.SerieMensal(1)->Count(), 0) << "unbound until its page is shown";

            Aba(r, *r.tsGrafDadosMensais);
            const int linhas = std::stoi(Valor("SELECT COUNT(*) FROM Resultado"));
            const plat::TLineSeries& consistido = *r.SerieMensal(1);
            ASSERT_EQ(consistido.Count(), linhas);
            // Ocorr2 against Data, in date order, a gap where Ocorr2 is empty.
            const std::vector<Ponto> esperados = Le(Valor(
                "SELECT group_concat(p, char(10)) FROM (SELECT '0;;' || CASE WHEN Ocorr2 IS NULL THEN '-' ELSE "
                "printf('%.9f', Ocorr2) END AS p FROM Resultado ORDER BY Data)"));
            ASSERT_EQ(esperados.size(), static_cast<std::size_t>(linhas));
            for (int i = 0; i < linhas; ++i) {
                EXPECT_EQ(consistido.IsNull(i), esperados[static_cast<std::size_t>(i)].nulo) << i;
                if (!consistido.IsNull(i)) {
                    EXPECT_NEAR(consistido.YValue(i), esperados[static_cast<std::size_t>(i)].y, 1e-6) << i;
                }
            }
            r.adoqResultado->First();
            EXPECT_DOUBLE_EQ(consistido.XValue(0), r.adoqResultado->FieldByName("Data")->AsDateTime().Value);

            Clica(r, *r.btnMarcarGrafDados);
            for (int i = 0; i < r.clbListaEstacao->Items().Count(); ++i)
                EXPECT_TRUE(r.SerieMensal(i)->Active()) << i;
            EXPECT_EQ(r.SerieMensal(2)->Count(), linhas);
            Clica(r, *r.btnDesmarcarGrafDados);
            EXPECT_FALSE(r.SerieMensal(1)->Active());
            MarcaItem(r, *r.clbListaEstacao, 1);
            EXPECT_TRUE(r.SerieMensal(1)->Active());

            // Editing Resultado while the page is shown redraws; elsewhere it does not.
            r.adoqResultado->First();
            r.adoqResultado->Edit();
            r.adoqResultado->FieldByName("Ocorr2")->SetAsFloat(4321);
            r.adoqResultado->Post();
            EXPECT_DOUBLE_EQ(consistido.YValue(0), 4321);
            Aba(r, *r.tsDadosEstatisticos);
            r.adoqResultado->First();
            r.adoqResultado->Edit();
            r.adoqResultado->FieldByName("Ocorr2")->SetAsFloat(1234);
            r.adoqResultado->Post();
            EXPECT_DOUBLE_EQ(consistido.YValue(0), 4321) << "unbound: the points stay";
        });
    });
}

// Paging and the clipboard --------------------------------------------------------------

TEST_F(GraficosTest, ThirtyYearsOfAnnualHietogramPageInThreeWithTheButtonsFollowing)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            EXPECT_EQ(r.chartHAnual->NumPages(), 1);
            EXPECT_FALSE(r.btnPageProx->Visible()) << "twelve years fit one page";
            EXPECT_FALSE(r.lblAnos->Visible());
        });
        TrintaAnos();
        Reabre(j, [&](TfrmResult& r) {
            EXPECT_EQ(r.seriesHAnual->Count(), 30);
            EXPECT_EQ(r.chartHAnual->NumPages(), 3);
            EXPECT_EQ(r.chartHAnual->Page(), 1);
            EXPECT_TRUE(r.lblAnos->Visible());
            EXPECT_TRUE(r.btnPageAnt->Visible());
            EXPECT_TRUE(r.btnPageProx->Visible());
            EXPECT_FALSE(r.btnPageAnt->Enabled());
            EXPECT_TRUE(r.btnPageProx->Enabled());
            MostraPaginaDe(r, *r.btnPageProx);
            struct Estado {
                bool proximo;
                int pagina;
                bool ant, prox;
            };
            for (const Estado& e : {Estado{true, 2, true, true}, Estado{true, 3, true, false},
                                    Estado{false, 2, true, true}, Estado{false, 1, false, true}}) {
                if (e.proximo)
                    Clica(r, *r.btnPageProx);
                else
                    Clica(r, *r.btnPageAnt);
                EXPECT_EQ(r.chartHAnual->Page(), e.pagina);
                EXPECT_EQ(r.btnPageAnt->Enabled(), e.ant) << e.pagina;
                EXPECT_EQ(r.btnPageProx->Enabled(), e.prox) << e.pagina;
            }
            Clica(r, *r.btnPageProx);
            Clica(r, *r.btnPageProx);
            // The last page keeps a full page's width: six years in twelve places.
            EXPECT_EQ(r.chartHAnual->FirstPointIndex(), 24);
            EXPECT_EQ(r.chartHAnual->LastPointIndex(r.seriesHAnual->Count()), 30);
            EXPECT_FALSE(r.chartHAnual->ScaleLastPage());

            // Thirty years stay readable: at most twelve year labels under the index
            // chart and twelve years beside each double-mass curve.
            const std::unique_ptr<QChart> indice = plat::BuildChart(*r.dbcIndicePlu);
            const auto* anos = qobject_cast<QValueAxis*>(indice->axes(Qt::Horizontal).value(0));
            ASSERT_NE(anos, nullptr);
            ASSERT_GT(anos->tickInterval(), 0);
            EXPECT_LE((anos->max() - anos->min()) / anos->tickInterval() + 1, 12.5) << "year labels";
            Marca(r, *r.cbVerAnos);
            for (plat::TCustomChart* g : {static_cast<plat::TCustomChart*>(r.DBChartBrutos),
                                          static_cast<plat::TCustomChart*>(r.DBChartConsistidos)})
                EXPECT_LE(TextosDasMarcas(*g).size(), 12u) << g->Name();
            Marca(r, *r.cbVerAnos);
        });
    });
}

TEST_F(GraficosTest, TheMonthlyHietogramsBarsShowTheirValuesWithOneDecimalEach)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            const std::vector<std::string> textos = TextosDasMarcas(*r.chartHMensais);
            ASSERT_EQ(textos.size(), 12u);
            for (const std::string& t : textos) {
                const std::size_t virgula = t.find(',');
                EXPECT_TRUE(virgula != std::string::npos && virgula + 2 == t.size()) << t;
            }
        });
    });
}

TEST_F(GraficosTest, EachCopyItemPutsItsChartOnTheClipboardAsABitmap)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            struct Copia {
                plat::TMenuItem* item;
                plat::TCustomChart* grafico;
            };
            const Copia copias[] = {{r.Copiarparaareadetransferncia1, r.chatDiario},
                                    {r.MenuItem1, r.DBChartBrutos},
                                    {r.MenuItem2, r.DBChartConsistidos},
                                    {r.MenuItem3, r.chartHMensais},
                                    {r.MenuItem4, r.chartHAnual},
                                    {r.MenuItem5, r.dbcIndicePlu}};
            for (const Copia& c : copias) {
                EXPECT_EQ(c.item->Caption(), "&Copiar para a área de transferência");
                EXPECT_EQ(c.grafico->PopupMenu()->Items().Items(0), c.item) << c.grafico->Name();
                QGuiApplication::clipboard()->clear();
                MostraPaginaDe(r, *c.grafico);
                ASSERT_TRUE(Analista(r, &relogio).Menu(*c.grafico, c.item->Caption())) << c.grafico->Name();
                const QImage copiada = QGuiApplication::clipboard()->image();
                ASSERT_FALSE(copiada.isNull()) << c.grafico->Name();
                EXPECT_EQ(copiada.size(), QSize(c.grafico->Width(), c.grafico->Height())) << c.grafico->Name();
            }
            QGuiApplication::clipboard()->clear();
            MostraPaginaDe(r, *r.btnAreaTransf);
            Clica(r, *r.btnAreaTransf);
            EXPECT_EQ(QGuiApplication::clipboard()->image().size(),
                      QSize(r.chartDadosChuva->Width(), r.chartDadosChuva->Height()));
            EXPECT_EQ(r.btnAreaTransf->Caption(), "&Copiar para a área de transferência");
        });
    });
}

// Pictures ------------------------------------------------------------------------------

TEST_F(GraficosTest, EachChartDrawsItsSeriesInTheirColours)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            ASSERT_TRUE(r.adoqResultado->Locate("Data", plat::Variant(plat::EncodeDate(1990, 1, 1))));
            Clica(r, *r.btnGraficoDiario);
            Aba(r, *r.tsGrafDadosMensais);
            Clica(r, *r.btnMarcarGrafDados);
            struct Cor {
                plat::TCustomChart* grafico;
                plat::TColor cor;
                int minimo;
            };
            const Cor cores[] = {
                {r.chartHMensais, plat::clBlue, 500},        {r.chartHAnual, plat::clBlue, 500},
                {r.DBChartBrutos, plat::clRed, 40},          {r.DBChartConsistidos, plat::clRed, 40},
                {r.dbcIndicePlu, plat::clRed, 40},           {r.dbcIndicePlu, plat::clGreen, 40},
                {r.chatDiario, CoresEstacoes[0], 20},        {r.chatDiario, CoresEstacoes[1], 20},
                {r.chatDiario, CoresEstacoes[2], 20},        {r.chartDadosChuva, CoresEstacoes[0], 40},
                {r.chartDadosChuva, CoresEstacoes[1], 40},   {r.chartDadosChuva, CoresEstacoes[2], 40},
            };
            for (const Cor& c : cores) {
                const QImage img = c.grafico->RenderImage(c.grafico->Width(), c.grafico->Height());
                const int r0 = plat::GetRValue(c.cor), g0 = plat::GetGValue(c.cor), b0 = plat::GetBValue(c.cor);
                EXPECT_GE(Conta(img, img.rect(), r0, g0, b0), c.minimo)
                    << c.grafico->Name() << " colour " << std::hex << c.cor;
                Salva(img, "grafico-" + c.grafico->Name());
            }
            // "Visualizar os anos" writes the years beside the double-mass points.
            const QImage semAnos = r.DBChartBrutos->RenderImage(r.DBChartBrutos->Width(), r.DBChartBrutos->Height());
            Marca(r, *r.cbVerAnos);
            EXPECT_TRUE(r.SeriesBrutos->Marks().Visible());
            EXPECT_TRUE(r.SeriesConsistidos->Marks().Visible());
            const QImage comAnos = r.DBChartBrutos->RenderImage(r.DBChartBrutos->Width(), r.DBChartBrutos->Height());
            EXPECT_GT(Escuros(comAnos, comAnos.rect()), Escuros(semAnos, semAnos.rect()) + 50) << "the years' ink";
            Marca(r, *r.cbVerAnos);
            EXPECT_FALSE(r.SeriesBrutos->Marks().Visible());
            // A bar is blue where its value stands: the middle of the tallest month's bar.
            const QImage mensal = r.chartHMensais->RenderImage(r.chartHMensais->Width(), r.chartHMensais->Height());
            int blues = 0;
            for (int x = 0; x < mensal.width(); ++x)
                blues += mensal.pixel(x, mensal.height() * 2 / 3) == qRgb(0, 0, 255);
            EXPECT_GT(blues, 100) << "the bars cross the lower third";
        });
    });
}

}  // namespace
}  // namespace app::test

// Gap filling on the first and last month of the period: a month that no station has,
// standing on either end, is filled like one in the middle, in the monthly passes
// from the start month of the first year on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calculo/Calculo.h"
#include "tests/engine/BaseTeste.h"

using teste::BaseTeste;
using teste::MonitorTeste;
using teste::Numero;
using teste::SemLinha;
using teste::Texto;

namespace {

// A station and two supports that follow it, from January 1989; the months listed
// have no row in any of the three.
void GravarSeries(BaseTeste& base, int meses, const std::vector<int>& semDados)
{
    std::vector<double> estacao, apoio1, apoio2;
    for (int m = 0; m < meses; ++m) {
        const bool falta = std::find(semDados.begin(), semDados.end(), m) != semDados.end();
        const double x = 60.0 + (m * 37) % 90;
        estacao.push_back(falta ? SemLinha : x);
        apoio1.push_back(falta ? SemLinha : x + 4 + m % 3);
        apoio2.push_back(falta ? SemLinha : x / 2 + m % 2);
    }
    base.Serie(100, 1, 1989, 1, estacao);
    base.Serie(200, 1, 1989, 1, apoio1);
    base.Serie(300, 1, 1989, 1, apoio2);
}

engine::ParametrosCorrecoes Parametros(int tipo, plat::TDateTime inicio, plat::TDateTime fim)
{
    engine::ParametrosCorrecoes p;
    p.Codigo = "0100";
    p.Apoios = {"0200", "0300"};
    p.Participantes = {"True", "True"};
    p.DataInicial = inicio;
    p.DataFinal = fim;
    p.Tipo = tipo;
    return p;
}

// The filled month: a row of its own whose Ocorr1 is the mean of the same calendar
// month's Ocorr1 in the other years, marked in both corrections.
void EsperarPreenchido(BaseTeste& base, const std::string& data, const std::string& outrasDoMes)
{
    const auto r = base.Consultar("SELECT * FROM Resultado WHERE Data = #" + data + "#");
    ASSERT_EQ(r.Quantidade(), 1u) << data;
    const auto media = base.Consultar("SELECT Avg(Ocorr1) as M FROM Resultado WHERE " + outrasDoMes);
    ASSERT_TRUE(Numero(media, 0, "M").has_value()) << data;
    EXPECT_NEAR(*Numero(r, 0, "Ocorr1"), *Numero(media, 0, "M"), 0.05) << data;
    EXPECT_EQ(Numero(r, 0, "Ocorr2"), Numero(r, 0, "Ocorr1")) << data;
    EXPECT_EQ(Texto(r, 0, "A1"), "*") << data;
    EXPECT_EQ(Texto(r, 0, "A2"), "*") << data;
}

}  // namespace

TEST(PreencherFalhasLimites, FillsTheFirstAndTheLastMonthOfThePeriod)
{
    BaseTeste base;
    GravarSeries(base, 36, {0, 35});
    MonitorTeste monitor;
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(
        Parametros(0, plat::EncodeDate(1989, 1, 1), plat::EncodeDate(1991, 12, 1))));
    EXPECT_EQ(base.Consultar("SELECT * FROM Resultado").Quantidade(), 36u);
    EsperarPreenchido(base, "1/1/1989", "Mes = 1 and Ano > 1989");
    EsperarPreenchido(base, "12/1/1991", "Mes = 12 and Ano < 1991");
}

// Passes month by month from March 1989 to February 1993: the March pass starts in
// 1989 and the February pass ends in 1993.
TEST(PreencherFalhasLimites, MonthByMonthPassesStartInTheFirstYearFromTheStartMonthOn)
{
    BaseTeste base;
    GravarSeries(base, 50, {2, 49});  // March 1989 and February 1993
    MonitorTeste monitor;
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(
        Parametros(1, plat::EncodeDate(1989, 3, 1), plat::EncodeDate(1993, 2, 1))));
    EsperarPreenchido(base, "3/1/1989", "Mes = 3 and Ano > 1989");
    EsperarPreenchido(base, "2/1/1993", "Mes = 2 and Ano < 1993");
    EXPECT_EQ(base.Consultar("SELECT * FROM Resultado WHERE Data < #3/1/1989# or Data > #2/1/1993#").Quantidade(), 0u);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/calculo/Calculo.h"
#include "tests/engine/CalculoTeste.h"

namespace teste {

using PreencherFalhas = CalculoTeste;
using CalcularCorrecoes = CalculoTeste;

namespace {

// A station and two supports that follow it closely, month after month from 1989.
struct Series {
    std::vector<double> Estacao, Apoio1, Apoio2;
};

Series Correlacionadas(int meses)
{
    Series s;
    for (int m = 0; m < meses; ++m) {
        const double x = std::round(100.0 + 60.0 * std::sin(m * 0.9) + 3.0 * (m % 5));
        s.Estacao.push_back(x);
        s.Apoio1.push_back(std::round(1.1 * x + ((m * 7) % 5) - 2));
        s.Apoio2.push_back(std::round(0.5 * x + ((m * 3) % 3) - 1));
    }
    return s;
}

engine::ParametrosCorrecoes Parametros(int tipo, int anos)
{
    return ParametrosPara({"0200", "0300"}, {"True", "True"}, plat::EncodeDate(1989, 1, 1),
                          plat::EncodeDate(1989 + anos - 1, 12, 1), tipo);
}

// Writes the three series, the station at its level; answers them.
Series GravarCorrelacionadas(BaseTeste& base, int meses, int nivelEstacao = 1)
{
    Series s = Correlacionadas(meses);
    base.Serie(100, nivelEstacao, 1989, 1, s.Estacao);
    base.Serie(200, 1, 1989, 1, s.Apoio1);
    base.Serie(300, 1, 1989, 1, s.Apoio2);
    return s;
}

double Maximo(const std::vector<double>& valores)
{
    return *std::max_element(valores.begin(), valores.end());
}

std::size_t Indice(int ano, int mes)
{
    return static_cast<std::size_t>((ano - 1989) * 12 + mes - 1);
}

}  // namespace

TEST_F(PreencherFalhas, FillsMonthsWithTheMeanOfTheSameCalendarMonth)
{
    Series s = Correlacionadas(36);
    for (auto* serie : {&s.Estacao, &s.Apoio1, &s.Apoio2})
        (*serie)[Indice(1991, 3)] = SemLinha;  // no station has March 1991
    s.Estacao[Indice(1991, 5)] = TotalNulo;     // a row without a total, and nothing to estimate it from
    s.Apoio1[Indice(1991, 5)] = SemLinha;
    s.Apoio2[Indice(1991, 5)] = SemLinha;
    base.Serie(100, 1, 1989, 1, s.Estacao);
    base.Serie(200, 1, 1989, 1, s.Apoio1);
    base.Serie(300, 1, 1989, 1, s.Apoio2);
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(Parametros(0, 3)));

    const auto r = base.Consultar("SELECT * FROM Resultado ORDER BY Data");
    ASSERT_EQ(r.Quantidade(), 36u);
    const std::size_t marco = Indice(1991, 3);
    const double mediaMarco = (s.Estacao[Indice(1989, 3)] + s.Estacao[Indice(1990, 3)]) / 2;
    EXPECT_EQ(Texto(r, marco, "Data"), "1991-03-01");
    EXPECT_EQ(Numero(r, marco, "Observd"), std::nullopt);
    EXPECT_NEAR(*Numero(r, marco, "Ocorr1"), mediaMarco, 0.05);
    EXPECT_NEAR(*Numero(r, marco, "Ocorr2"), mediaMarco, 0.05);
    EXPECT_EQ(Texto(r, marco, "A1"), "*");
    EXPECT_EQ(Texto(r, marco, "A2"), "*");
    EXPECT_EQ(Numero(r, marco, "registroID"), std::nullopt);
    EXPECT_EQ(Numero(r, marco, "NivelConsistencia"), 1.0);
    EXPECT_EQ(Numero(r, marco, "BruCons"), std::nullopt);
    EXPECT_EQ(Numero(r, marco, "Apoio0"), std::nullopt);
    EXPECT_EQ(Numero(r, marco, "Gravar"), 0.0);

    const std::size_t maio = Indice(1991, 5);
    const double mediaMaio = (s.Estacao[Indice(1989, 5)] + s.Estacao[Indice(1990, 5)]) / 2;
    EXPECT_NEAR(*Numero(r, maio, "Ocorr1"), mediaMaio, 0.05);
    EXPECT_NEAR(*Numero(r, maio, "Ocorr2"), mediaMaio, 0.05);
    EXPECT_EQ(Texto(r, maio, "A1"), "*");
    EXPECT_TRUE(Numero(r, maio, "registroID").has_value());

    // Every other month kept its total untouched.
    for (std::size_t i = 0; i < 36; ++i)
        if (i != marco && i != maio) {
            EXPECT_EQ(Numero(r, i, "Ocorr2"), s.Estacao[i]) << i;
            EXPECT_EQ(Texto(r, i, "A1"), "(null)") << i;
        }
}

TEST_F(CalcularCorrecoes, MonthByMonthMakesTwelvePassesAndSummaries)
{
    const Series s = GravarCorrelacionadas(base, 12 * 12);
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(Parametros(1, 12)));
    const double maximo = Maximo(s.Estacao);
    EXPECT_EQ(calculo.MaxX(), maximo);

    EXPECT_EQ(monitor.Textos.front(), "Calculando as correções de janeiro.");
    EXPECT_EQ(monitor.Textos[11], "Calculando as correções de dezembro.");
    EXPECT_EQ(monitor.Posicoes[11], 96);
    EXPECT_EQ(monitor.Posicoes.back(), 100);

    EXPECT_EQ(base.Consultar("SELECT * FROM Resultado").Quantidade(), 144u);
    const auto porCodigo = base.Consultar(
        "SELECT EstacaoCodigo, Count(Mes) as N, Min(Mes) as Primeiro, Max(Mes) as Ultimo FROM Correl "
        "GROUP BY EstacaoCodigo ORDER BY EstacaoCodigo");
    ASSERT_EQ(porCodigo.Quantidade(), 5u);
    const char* codigos[] = {"0100", "0200", "0300", "1a Correção", "2a Correção"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Texto(porCodigo, i, "EstacaoCodigo"), codigos[i]);
        EXPECT_EQ(Numero(porCodigo, i, "N"), i < 3 ? 13.0 : 12.0);
        EXPECT_EQ(Numero(porCodigo, i, "Primeiro"), i < 3 ? 0.0 : 1.0);
    }

    // The summary of March covers March only.
    double maximoMarco = 0;
    for (int ano = 1989; ano < 2001; ++ano)
        maximoMarco = std::max(maximoMarco, s.Estacao[Indice(ano, 3)]);
    const auto marco = base.Consultar("SELECT Maximo FROM Correl WHERE EstacaoCodigo = '1a Correção' and Mes = 3");
    EXPECT_EQ(Numero(marco, 0, "Maximo"), maximoMarco);

    // Month 0: the station over all months; the supports with the mean and deviation of r.
    const auto estacao = base.Consultar("SELECT * FROM Correl WHERE EstacaoCodigo = '0100' and Mes = 0");
    EXPECT_EQ(Numero(estacao, 0, "Maximo"), maximo);
    EXPECT_EQ(Numero(estacao, 0, "NDC"), 1440.0);
    EXPECT_EQ(Numero(estacao, 0, "R0"), std::nullopt);
    const auto medias = base.Consultar(
        "SELECT AVG(R0) as M, StDev(R2) as D FROM Correl WHERE EstacaoCodigo = '0200' and Mes > 0");
    const auto apoio = base.Consultar("SELECT * FROM Correl WHERE EstacaoCodigo = '0200' and Mes = 0");
    EXPECT_NEAR(*Numero(apoio, 0, "R0"), *Numero(medias, 0, "M"), 0.006);
    EXPECT_NEAR(*Numero(apoio, 0, "F2"), *Numero(medias, 0, "D"), 0.006);
    EXPECT_EQ(Numero(apoio, 0, "F4"), std::nullopt);
}

TEST_F(CalcularCorrecoes, MaxXFallsBackToTheAnalysedLevel)
{
    const Series s = GravarCorrelacionadas(base, 12 * 11, 2);
    base.Linha(100, 1, 1990, 1, 7.0);  // a lone raw row rules when there is one
    {
        MonitorTeste monitor;
        engine::Calculo calculo(base.Conexao(), 2, monitor);
        ASSERT_TRUE(calculo.CalcularCorrecoes(Parametros(1, 11)));
        EXPECT_EQ(calculo.MaxX(), 7.0);
    }
    base.Executar("DELETE FROM Chuvas WHERE EstacaoCodigo = 100 and NivelConsistencia = 1");
    engine::Calculo calculo(base.Conexao(), 2, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(Parametros(1, 11)));
    EXPECT_EQ(calculo.MaxX(), Maximo(s.Estacao));
}

TEST_F(CalcularCorrecoes, AnnualProcessingUsesDecemberTotalsAndFillsMissingYears)
{
    const Series s = Correlacionadas(12);
    for (int ano = 1989; ano < 2001; ++ano) {
        const std::size_t i = static_cast<std::size_t>(ano - 1989);
        base.Linha(100, 1, ano, 11, 1.0);
        base.Linha(200, 1, ano, 11, 500.0);
        if (ano != 1995) {
            base.Linha(100, 1, ano, 12, 2.0);
            base.Linha(200, 1, ano, 12, 3.0);
            base.Linha(300, 1, ano, 12, 4.0);
            base.Executar("UPDATE Chuvas SET TotalAnual = " + std::to_string(int(s.Estacao[i] * 10)) +
                          " WHERE EstacaoCodigo = 100 and Data = #12/1/" + std::to_string(ano) + "#");
            base.Executar("UPDATE Chuvas SET TotalAnual = " + std::to_string(int(s.Apoio1[i] * 10)) +
                          " WHERE EstacaoCodigo = 200 and Data = #12/1/" + std::to_string(ano) + "#");
            base.Executar("UPDATE Chuvas SET TotalAnual = " + std::to_string(int(s.Apoio2[i] * 10)) +
                          " WHERE EstacaoCodigo = 300 and Data = #12/1/" + std::to_string(ano) + "#");
        } else {
            base.Linha(100, 1, ano, 12, 2.0);  // its annual total stays Null
        }
    }
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(Parametros(2, 12)));
    const auto r = base.Consultar("SELECT * FROM Resultado ORDER BY Data");
    ASSERT_EQ(r.Quantidade(), 12u);
    double soma = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(Numero(r, i, "Mes"), 12.0);
        if (i == 6)
            continue;
        EXPECT_EQ(Numero(r, i, "Observd"), int(s.Estacao[i] * 10));
        soma += *Numero(r, i, "Ocorr1");
    }
    EXPECT_EQ(Texto(r, 6, "A1"), "*");
    EXPECT_NEAR(*Numero(r, 6, "Ocorr1"), soma / 11, 0.05);
    EXPECT_NEAR(*Numero(r, 6, "Ocorr2"), soma / 11, 0.05);
}

TEST_F(CalcularCorrecoes, MonthByMonthWritesMissingRainyDaysAsNull)
{
    GravarCorrelacionadas(base, 12 * 10);
    base.Executar("UPDATE Chuvas SET NumDiasDeChuva = Null WHERE EstacaoCodigo = 300");
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(Parametros(1, 10)));
    const auto c = base.Consultar("SELECT Mes, NDC, Maximo FROM Correl WHERE EstacaoCodigo = '0300' ORDER BY Mes");
    ASSERT_EQ(c.Quantidade(), 13u);  // month 0 and the twelve passes
    for (std::size_t i = 0; i < c.Quantidade(); ++i) {
        EXPECT_EQ(Numero(c, i, "NDC"), std::nullopt) << i;
        EXPECT_TRUE(Numero(c, i, "Maximo").has_value()) << i;
    }
}

}  // namespace teste

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/calculo/Calculo.h"
#include "tests/engine/CalculoTeste.h"

namespace teste {

using CalcularCorrecoes = CalculoTeste;

namespace {

engine::ParametrosCorrecoes Parametros(const std::vector<std::string>& apoios, const std::vector<std::string>& testadas,
                                       int anoInicial, int mesInicial, int anoFinal, int mesFinal, int tipo = 0)
{
    return ParametrosPara(apoios, testadas, plat::EncodeDate(anoInicial, mesInicial, 1),
                          plat::EncodeDate(anoFinal, mesFinal, 1), tipo);
}

// Ten months: seven consistent ones, an outlier of the station (August), a station row
// without a total (September) and a month without a station row (October).
void ExemploDezMeses(BaseTeste& base, int nivel = 1)
{
    base.Serie(100, nivel, 1990, 1, {100, 120, 80, 150, 60, 90, 110, 300, TotalNulo});
    base.Serie(200, 1, 1990, 1, {110, 118, 95, 160, 62, 99, 112, 130, 100, 90});
    base.Serie(300, 1, 1990, 1, {50, 65, 38, 80, 28, 45, 52, 60, 48, 41});
}

engine::ParametrosCorrecoes ParametrosExemplo()
{
    return Parametros({"0200", "0300"}, {"True", "True"}, 1990, 1, 1990, 10);
}

// Runs the example to its end and answers the Resultado it left.
engine::Registros CalculoConcluido(BaseTeste& base)
{
    ExemploDezMeses(base);
    MonitorTeste monitor;
    EXPECT_TRUE(Calcular(base, monitor, ParametrosExemplo()));
    return base.Consultar("SELECT * FROM Resultado ORDER BY Data");
}

// Resultado is still the one a completed calculation left.
void EsperarResultado(BaseTeste& base, const engine::Registros& antes, const std::string& caso)
{
    const auto depois = base.Consultar("SELECT * FROM Resultado ORDER BY Data");
    ASSERT_EQ(depois.Colunas(), antes.Colunas()) << caso;
    ASSERT_EQ(depois.Quantidade(), antes.Quantidade()) << caso;
    for (std::size_t i = 0; i < antes.Quantidade(); ++i)
        EXPECT_TRUE(depois.Linha(i) == antes.Linha(i)) << caso << " row " << i;
}

}  // namespace

TEST_F(CalcularCorrecoes, CorrectsTheHandComputedExample)
{
    ExemploDezMeses(base);
    ASSERT_TRUE(Calcular(base, monitor, ParametrosExemplo()));
    EXPECT_TRUE(monitor.Erros.empty());
    EXPECT_TRUE(monitor.Mensagens.empty());

    const auto r = base.Consultar("SELECT * FROM Resultado ORDER BY Data");
    ASSERT_EQ(r.Quantidade(), 10u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(Numero(r, i, "Observd"), Numero(r, i, "Ocorr1"));
        EXPECT_EQ(Numero(r, i, "Observd"), Numero(r, i, "Ocorr2"));
        EXPECT_EQ(Texto(r, i, "A1"), "(null)") << i;
        EXPECT_EQ(Texto(r, i, "A2"), "(null)") << i;
    }
    // August: bracketed in the first correction, replaced in the second.
    EXPECT_EQ(Numero(r, 7, "Observd"), 300.0);
    EXPECT_EQ(Numero(r, 7, "Ocorr1"), 300.0);
    EXPECT_EQ(Texto(r, 7, "A1"), "(null)");
    EXPECT_EQ(Numero(r, 7, "Ocorr2"), 146.8);
    EXPECT_EQ(Texto(r, 7, "A2"), "*");
    // September: a row without a total is estimated from both supports.
    EXPECT_EQ(Numero(r, 8, "Observd"), std::nullopt);
    EXPECT_EQ(Numero(r, 8, "Ocorr1"), 114.9);
    EXPECT_EQ(Numero(r, 8, "Ocorr2"), 114.9);
    EXPECT_EQ(Texto(r, 8, "A1"), "*");
    EXPECT_EQ(Texto(r, 8, "A2"), "*");
    // October: no station row at all.
    EXPECT_EQ(Numero(r, 9, "Ocorr1"), 101.0);
    EXPECT_EQ(Numero(r, 9, "Ocorr2"), 101.0);
    EXPECT_EQ(Texto(r, 9, "A1"), "*");
    EXPECT_EQ(Texto(r, 9, "A2"), "*");
    EXPECT_EQ(Numero(r, 9, "registroID"), std::nullopt);
    EXPECT_EQ(Numero(r, 9, "Apoio0"), 90.0);
    EXPECT_EQ(Numero(r, 9, "Apoio1"), 41.0);

    // The estimate for October became a raw station row.
    const auto novas = base.Consultar("SELECT Total, NivelConsistencia FROM Chuva WHERE EstacaoCodigo = 100 and "
                                      "Data = #10/1/1990#");
    ASSERT_EQ(novas.Quantidade(), 1u);
    EXPECT_EQ(Numero(novas, 0, "NivelConsistencia"), 1.0);

    const auto c = base.Consultar("SELECT * FROM Correl ORDER BY EstacaoCodigo");
    ASSERT_EQ(c.Quantidade(), 5u);
    // Station row.
    EXPECT_EQ(Texto(c, 0, "EstacaoCodigo"), "0100");
    EXPECT_EQ(Numero(c, 0, "Maximo"), 300.0);
    EXPECT_EQ(Numero(c, 0, "Media"), 126.3);
    EXPECT_EQ(Numero(c, 0, "NDC"), 90.0);
    EXPECT_EQ(Numero(c, 0, "DesvPadrao"), 75.2);
    EXPECT_EQ(Numero(c, 0, "R0"), std::nullopt);
    // Support rows: statistics of all their totals; r at each step; factors with G1 and G2.
    struct Esperado {
        const char* Codigo;
        double Maximo, Media, Desvio, R0, R1, R2, F1, F3, F2, F4;
    };
    const Esperado apoios[] = {{"0200", 160, 107.6, 25.9, 0.59, 0.60, 0.91, 0.52, 2.50, 0.57, 2.27},
                               {"0300", 80, 50.7, 14.8, 0.53, 0.54, 0.91, 0.98, 5.94, 1.09, 5.38}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Esperado& e = apoios[i];
        const std::size_t l = i + 1;
        EXPECT_EQ(Texto(c, l, "EstacaoCodigo"), e.Codigo);
        EXPECT_EQ(Numero(c, l, "Mes"), 1.0);
        EXPECT_EQ(Numero(c, l, "Maximo"), e.Maximo);
        EXPECT_EQ(Numero(c, l, "Media"), e.Media);
        EXPECT_EQ(Numero(c, l, "NDC"), 100.0);
        EXPECT_EQ(Numero(c, l, "DesvPadrao"), e.Desvio);
        EXPECT_EQ(Numero(c, l, "R0"), e.R0) << e.Codigo;
        EXPECT_EQ(Numero(c, l, "R1"), e.R1) << e.Codigo;
        EXPECT_EQ(Numero(c, l, "R2"), e.R2) << e.Codigo;
        EXPECT_EQ(Numero(c, l, "F1"), e.F1) << e.Codigo;
        EXPECT_EQ(Numero(c, l, "F3"), e.F3) << e.Codigo;
        EXPECT_EQ(Numero(c, l, "F2"), e.F2) << e.Codigo;
        EXPECT_EQ(Numero(c, l, "F4"), e.F4) << e.Codigo;
    }
    // Correction summaries over Resultado.
    EXPECT_EQ(Texto(c, 3, "EstacaoCodigo"), "1a Correção");
    EXPECT_EQ(Numero(c, 3, "Maximo"), 300.0);
    EXPECT_EQ(Numero(c, 3, "Media"), 122.6);
    EXPECT_EQ(Numero(c, 3, "NDC"), std::nullopt);
    EXPECT_EQ(Numero(c, 3, "DesvPadrao"), 66.8);
    EXPECT_EQ(Texto(c, 4, "EstacaoCodigo"), "2a Correção");
    EXPECT_EQ(Numero(c, 4, "Maximo"), 150.0);
    EXPECT_EQ(Numero(c, 4, "Media"), 107.3);
    EXPECT_EQ(Numero(c, 4, "DesvPadrao"), 27.9);
    for (const char* coluna : {"R0", "R1", "R2", "F1", "F3", "F2", "F4"}) {
        EXPECT_EQ(Numero(c, 3, coluna), std::nullopt);
        EXPECT_EQ(Numero(c, 4, coluna), std::nullopt);
    }

    // The views are gone, the working tables stay.
    EXPECT_ANY_THROW(base.Consultar("SELECT * FROM Pareado"));
    EXPECT_ANY_THROW(base.Consultar("SELECT * FROM Correlacao"));
    EXPECT_ANY_THROW(base.Consultar("SELECT * FROM XPareado"));
}

// One support equal to the station for a year, then a month to judge and a month that
// evens the sums, so that the estimate is exactly the support's total; with G of 1 the
// band is so narrow that the month is always judged by the limits.
TEST_F(CalcularCorrecoes, ReplacesByTheLimitsOfTheAnalyst)
{
    struct Caso {
        double Total;  // the station's total in January 1991 (SemLinha, TotalNulo)
        double Estimativa;
        const char* LimPerCent;
        const char* LimValue;
        const char* Marca;
        double Ocorr1;
    };
    const Caso casos[] = {
        {100, 105, "10", "10", " ", 100},  // 5 % of 100
        {100, 115, "10", "10", "*", 115},  // 15 %
        {100, 105, "4", "10", "*", 105},
        {5, 3, "10", "10", " ", 5},        // below the millimetre limit and a smaller estimate
        {5, 6, "10", "10", "*", 6},        // 1 of max(5, 10) = 10 %
        {SemLinha, 80, "10", "10", "*", 80},
        {TotalNulo, 80, "10", "10", "*", 80},
        {0, 3, "0", "0", "*", 3},          // nothing to divide by: any difference counts
        {10, 8, "10", "10", "*", 8},       // a total exactly at the millimetre limit is judged: 2 of 10
        {9, 8, "10", "10", " ", 9},        // one below it, a smaller estimate is kept
    };
    const std::vector<double> ano{120, 95, 210, 60, 150, 80, 180, 45, 130, 170, 90, 250};
    for (const Caso& c : casos) {
        BaseTeste base;
        const bool pareado = !std::isnan(c.Total) && c.Total != TotalNulo;
        std::vector<double> estacao = ano, apoio = ano;
        estacao.push_back(c.Total);
        apoio.push_back(c.Estimativa);
        estacao.push_back(200 + (pareado ? c.Estimativa - c.Total : 0));
        apoio.push_back(200);
        base.Serie(100, 1, 1990, 1, estacao);
        base.Serie(200, 1, 1990, 1, apoio);
        MonitorTeste monitor;
        auto p = Parametros({"0200"}, {"True"}, 1990, 1, 1991, 2);
        p.G1 = p.G2 = "1";
        p.LimPerCent = c.LimPerCent;
        p.LimValue = c.LimValue;
        ASSERT_TRUE(Calcular(base, monitor, p));
        const auto r = base.Consultar("SELECT Ocorr1, A1 FROM Resultado WHERE Data = #1/1/1991#");
        ASSERT_EQ(r.Quantidade(), 1u);
        const std::string caso = std::to_string(c.Total) + " / " + std::to_string(c.Estimativa);
        EXPECT_EQ(Texto(r, 0, "A1"), c.Marca) << caso;
        EXPECT_EQ(Numero(r, 0, "Ocorr1"), c.Ocorr1) << caso;
        const auto chuva = base.Consultar("SELECT Total FROM Chuva WHERE EstacaoCodigo = 100 and Data = #1/1/1991#");
        ASSERT_EQ(chuva.Quantidade(), 1u) << caso;
        EXPECT_EQ(Numero(chuva, 0, "Total"), c.Ocorr1) << caso;
    }
}

TEST_F(CalcularCorrecoes, StationIsNeverItsOwnSupport)
{
    ExemploDezMeses(base);
    ASSERT_TRUE(
        Calcular(base, monitor, Parametros({"0200", "100", "0300"}, {"True", "True", "True"}, 1990, 1, 1990, 10)));
    const auto r = base.Consultar("SELECT * FROM Resultado WHERE Data = #8/1/1990#");
    EXPECT_EQ(r.Colunas().back(), "Apoio1");
    EXPECT_EQ(Numero(r, 0, "Apoio1"), 60.0);
    EXPECT_EQ(Numero(r, 0, "Ocorr2"), 146.8);  // as with the two supports alone
    EXPECT_EQ(base.Consultar("SELECT * FROM Correl WHERE Mes = 1").Quantidade(), 5u);
}

TEST_F(CalcularCorrecoes, ReportsProgressOfASinglePass)
{
    ExemploDezMeses(base);
    ASSERT_TRUE(Calcular(base, monitor, ParametrosExemplo()));
    EXPECT_TRUE(monitor.Mostrado);
    EXPECT_TRUE(monitor.Fechado);
    const std::vector<std::string> textos{"Criando as tabelas para os cálculos.", "Calculando a 1a. Correção.",
                                          "Calculando a 2a. Correção.", "Atualizando os resultados.",
                                          "Finalizando..."};
    EXPECT_EQ(monitor.Textos, textos);
    EXPECT_EQ(monitor.Posicoes, (std::vector<int>{10, 30, 50, 70, 100}));
}

TEST_F(CalcularCorrecoes, KeepingAnEstimateFirstExaminedInTheSecondCorrectionMarksIt)
{
    ExemploDezMeses(base);
    auto p = ParametrosExemplo();
    p.LimPerCent = "100";
    ASSERT_TRUE(Calcular(base, monitor, p));
    const auto r = base.Consultar("SELECT Ocorr2, A1, A2 FROM Resultado WHERE Data = #8/1/1990#");
    EXPECT_EQ(Numero(r, 0, "Ocorr2"), 300.0);
    EXPECT_EQ(Texto(r, 0, "A1"), "(null)");
    EXPECT_EQ(Texto(r, 0, "A2"), " ");
}

TEST_F(CalcularCorrecoes, RoundsTheFactorsToOneDecimal)
{
    ExemploDezMeses(base);
    auto p = ParametrosExemplo();
    p.G1 = "1,25";
    ASSERT_TRUE(Calcular(base, monitor, p));
    const auto c = base.Consultar("SELECT F1, F3 FROM Correl WHERE EstacaoCodigo = '0200'");
    EXPECT_EQ(Numero(c, 0, "F1"), 0.52);  // as with 1.3
    EXPECT_EQ(Numero(c, 0, "F3"), 2.50);
}

TEST_F(CalcularCorrecoes, SupportWithoutCorrelationCarriesNoWeight)
{
    ExemploDezMeses(base);
    // Constant where it pairs with the station; alone in November.
    base.Serie(400, 1, 1990, 1, {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 70});
    ASSERT_TRUE(Calcular(base, monitor, Parametros({"0200", "0300", "0400"}, {"True", "True", "False"}, 1990, 1,
                                                   1990, 11)));
    const auto c = base.Consultar("SELECT R0, R1, F1, F3 FROM Correl WHERE EstacaoCodigo = '0400'");
    ASSERT_EQ(c.Quantidade(), 1u);
    EXPECT_EQ(Numero(c, 0, "R0"), std::nullopt);
    EXPECT_EQ(Numero(c, 0, "F1"), std::nullopt);
    const auto r = base.Consultar("SELECT Ocorr1 FROM Resultado WHERE Data >= #9/1/1990# ORDER BY Data");
    EXPECT_EQ(Numero(r, 0, "Ocorr1"), 114.9);
    EXPECT_EQ(Numero(r, 1, "Ocorr1"), 101.0);
    // Nothing weighs on November: it stays unexamined rather than estimated as 0.
    ASSERT_EQ(r.Quantidade(), 3u);
    const auto novembro = base.Consultar("SELECT Ocorr1, A1, Ocorr2, A2 FROM Resultado WHERE Data = #11/1/1990#");
    EXPECT_EQ(Numero(novembro, 0, "Ocorr1"), std::nullopt);
    EXPECT_EQ(Texto(novembro, 0, "A1"), "(null)");
    EXPECT_EQ(Numero(novembro, 0, "Ocorr2"), std::nullopt);
    EXPECT_EQ(base.Consultar("SELECT * FROM Chuva WHERE EstacaoCodigo = 100 and Data = #11/1/1990#").Quantidade(),
              0u);
}

TEST_F(CalcularCorrecoes, UntestedSupportStandsInForATestedOneWithoutTotal)
{
    const auto calcular = [](double substituta) {
        BaseTeste base;
        base.Serie(100, 1, 1990, 1, {100, 120, 80, 150, 60, 90, 110, 200});
        base.Serie(200, 1, 1990, 1, {110, 133, 87, 166, 65, 99, 121});
        base.Serie(300, 1, 1990, 1, {50, 61, 39, 76, 31, 44, 56, 60});
        base.Serie(400, 1, 1990, 1, {111, 131, 89, 164, 67, 98, 122, substituta});
        MonitorTeste monitor;
        EXPECT_TRUE(Calcular(base, monitor,
                             Parametros({"0200", "0300", "0400"}, {"True", "True", "False"}, 1990, 1, 1990, 8)));
        return base.Consultar("SELECT Ocorr1, A1 FROM Resultado WHERE Data = #8/1/1990#");
    };
    // With the untested support's total in place of the missing one the date is bracketed.
    const auto com = calcular(220);
    EXPECT_EQ(Numero(com, 0, "Ocorr1"), 200.0);
    EXPECT_EQ(Texto(com, 0, "A1"), "(null)");
    // Without it only the other tested support judges, and rejects the total.
    const auto sem = calcular(SemLinha);
    EXPECT_EQ(Numero(sem, 0, "Ocorr1"), 130.9);
    EXPECT_EQ(Texto(sem, 0, "A1"), "*");
}

TEST_F(CalcularCorrecoes, ReadsTheStationAtItsLevelAndSupportsWithConsistedTwins)
{
    base.Serie(100, 2, 1990, 1, {100, 120, 80, 150, 60, 90});
    base.Serie(100, 1, 1990, 1, {101, 121, SemLinha, 151, SemLinha, 91, 70});
    base.Linha(100, 1, 1990, 3, 999.0, 10, false);  // invalid rows are never read
    base.Linha(100, 1, 1990, 4, 155.0);             // two raw rows: the larger one
    base.Serie(200, 1, 1990, 1, {110, 118, 95, 160, 62, 99, 80});
    base.Executar("INSERT INTO Chuvas VALUES (Null, 200, #2/1/1990#, 2, 119, Null, 10, 0, 0, 0, 0)");
    base.Executar("INSERT INTO Chuvas VALUES (Null, 200, #3/1/1990#, 2, 96, Null, 10, 0, 0, 0, 0)");
    base.Serie(300, 1, 1990, 1, {50, 65, 38, 80, 28, 45, 30});
    ASSERT_TRUE(Calcular(base, monitor, Parametros({"0200", "0300"}, {"True", "True"}, 1990, 1, 1990, 7), 2));

    const auto chuva = base.Consultar(
        "SELECT EstacaoCodigo, Data, NivelConsistencia, BruCons FROM Chuva WHERE Data <= #6/1/1990# and "
        "EstacaoCodigo <> 300 ORDER BY EstacaoCodigo, Data");
    ASSERT_EQ(chuva.Quantidade(), 12u);
    const std::optional<double> bruCons[] = {101, 121, std::nullopt, 155, std::nullopt, 91};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Numero(chuva, i, "EstacaoCodigo"), 100.0);
        EXPECT_EQ(Numero(chuva, i, "NivelConsistencia"), 2.0);
        EXPECT_EQ(Numero(chuva, i, "BruCons"), bruCons[i]) << i;
        EXPECT_EQ(Numero(chuva, i + 6, "BruCons"), bruCons[i]) << i;  // on support rows too
    }
    const double niveisApoio[] = {1, 2, 2, 1, 1, 1};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Numero(chuva, i + 6, "NivelConsistencia"), niveisApoio[i]) << i;

    const auto r = base.Consultar("SELECT * FROM Resultado ORDER BY Data");
    ASSERT_EQ(r.Quantidade(), 7u);
    EXPECT_EQ(Numero(r, 0, "NivelConsistencia"), 2.0);
    EXPECT_EQ(Numero(r, 0, "BruCons"), 101.0);
    EXPECT_TRUE(Numero(r, 0, "registroID").has_value());
    EXPECT_EQ(Numero(r, 2, "BruCons"), std::nullopt);
    EXPECT_EQ(Numero(r, 1, "Apoio0"), 119.0);  // the consisted twin
    // July: only supports (and the station's raw row) have data.
    EXPECT_EQ(Numero(r, 6, "Observd"), std::nullopt);
    EXPECT_EQ(Numero(r, 6, "registroID"), std::nullopt);
    EXPECT_EQ(Numero(r, 6, "NivelConsistencia"), std::nullopt);
    EXPECT_EQ(Numero(r, 6, "BruCons"), 70.0);
    EXPECT_EQ(Texto(r, 6, "A1"), "*");
}

TEST_F(CalcularCorrecoes, RefusesWhatCannotBeCalculated)
{
    ExemploDezMeses(base);
    {
        // No data at the analysed level.
        MonitorTeste monitor;
        EXPECT_FALSE(Calcular(base, monitor, ParametrosExemplo(), 2));
        EXPECT_EQ(monitor.Mensagens, std::vector<std::string>{"Não existe correlação para este período de dados."});
        EXPECT_FALSE(monitor.Mostrado);
    }
    {
        // Several supports and none tested.
        MonitorTeste monitor;
        EXPECT_FALSE(Calcular(base, monitor, Parametros({"0200", "0300"}, {"False", "False"}, 1990, 1, 1990, 10)));
        ASSERT_EQ(monitor.Mensagens.size(), 1u);
        EXPECT_NE(monitor.Mensagens[0].find("teste de consistência"), std::string::npos);
    }
    EXPECT_ANY_THROW(base.Consultar("SELECT * FROM Resultado"));
    {
        // A lone support takes part in the test although unchecked.
        MonitorTeste monitor;
        EXPECT_TRUE(Calcular(base, monitor, Parametros({"0200"}, {"False"}, 1990, 1, 1990, 10)));
        const auto r = base.Consultar("SELECT A1 FROM Resultado WHERE Data = #9/1/1990#");
        EXPECT_EQ(Texto(r, 0, "A1"), "*");
    }
}

TEST_F(CalcularCorrecoes, CancelOrFailureLeavesTheLastCompletedCalculation)
{
    const auto antes = CalculoConcluido(base);
    const auto correlAntes = base.Consultar("SELECT * FROM Correl");
    for (int verificacao : {1, 2, 3, 5, 8, 11, 14}) {
        MonitorTeste monitor;
        monitor.CancelarNaVerificacao = verificacao;
        auto p = Parametros({"0200"}, {"True"}, 1990, 1, 1990, 10);
        EXPECT_FALSE(Calcular(base, monitor, p)) << verificacao;
        EXPECT_TRUE(monitor.Fechado);
        EXPECT_EQ(monitor.Textos.back(), "Finalizando...");
        EsperarResultado(base, antes, "check " + std::to_string(verificacao));
        EXPECT_EQ(base.Consultar("SELECT * FROM Correl").Quantidade(), correlAntes.Quantidade());
        EXPECT_ANY_THROW(base.Consultar("SELECT * FROM Pareado"));
    }
    // A failing statement ends the calculation and is passed on; nothing of it stays.
    base.ExecutarSqlite("ALTER TABLE Chuvas RENAME COLUMN TotalAnual TO Anual");
    EXPECT_ANY_THROW(Calcular(base, monitor, Parametros({"0200"}, {"True"}, 1990, 1, 1990, 10, 2)));
    EXPECT_EQ(base.Consultar("SELECT * FROM Resultado").Quantidade(), antes.Quantidade());
}

TEST_F(CalcularCorrecoes, QueryThatCannotBeOpenedIsReportedAndEndsTheCalculation)
{
    ExemploDezMeses(base);
    base.ExecutarSqlite("ALTER TABLE Chuvas RENAME COLUMN Removido TO Apagado");
    EXPECT_FALSE(Calcular(base, monitor, ParametrosExemplo()));
    ASSERT_EQ(monitor.Erros.size(), 1u);
    EXPECT_EQ(monitor.Erros[0].rfind("Erro de sintaxe na SQL:   SELECT E.EstacaoCodigo FROM Chuvas E", 0), 0u)
        << monitor.Erros[0];
}

namespace {

// Takes the correlation view away at one cancel check, as a database that loses an
// object in the middle of a run would.
class MonitorQuePerdeAVisao : public MonitorTeste {
public:
    MonitorQuePerdeAVisao(BaseTeste& base, int verificacao) : base_(base), verificacao_(verificacao) {}
    bool Cancelado() override
    {
        MonitorTeste::Cancelado();
        if (Verificacoes == verificacao_)
            base_.Executar("DROP VIEW Correlacao");
        return false;
    }

private:
    BaseTeste& base_;
    int verificacao_;
};

}  // namespace

TEST_F(CalcularCorrecoes, QueryFailingAfterResultadoWasWrittenLeavesTheLastCalculation)
{
    const auto antes = CalculoConcluido(base);

    // The sixth check comes right after the first correction's views, when Resultado and
    // the station's Correl row of the new run are already written.
    MonitorQuePerdeAVisao monitor(base, 6);
    auto p = Parametros({"0200"}, {"True"}, 1990, 1, 1990, 10);
    EXPECT_FALSE(Calcular(base, monitor, p));
    ASSERT_EQ(monitor.Erros.size(), 1u);
    // The message shows the statement that failed: the first correction's read of the view.
    EXPECT_EQ(monitor.Erros[0].rfind("Erro de sintaxe na SQL:  SELECT C.*, ", 0), 0u) << monitor.Erros[0];
    EXPECT_NE(monitor.Erros[0].find("FROM Correlacao as C\n"), std::string::npos) << monitor.Erros[0];
    EXPECT_TRUE(monitor.Fechado);

    EsperarResultado(base, antes, "view lost");
    EXPECT_EQ(base.Consultar("SELECT * FROM Correl WHERE EstacaoCodigo = '0300'").Quantidade(), 1u);
}

TEST_F(CalcularCorrecoes, CalculatorCancelledAfterItsViewsRunsTheNextCalculationWhole)
{
    // The views of a calculation are made once and kept: a run cancelled once they exist
    // (the sixth check) or between the corrections loses them with its rollback, and the
    // next run of the same calculator must make them again.
    const auto antes = CalculoConcluido(base);
    for (int verificacao : {6, 9}) {
        MonitorTeste monitor;
        engine::Calculo calculo(base.Conexao(), 1, monitor);
        monitor.CancelarNaVerificacao = verificacao;
        EXPECT_FALSE(calculo.CalcularCorrecoes(ParametrosExemplo())) << verificacao;
        monitor.CancelarNaVerificacao = 0;
        EXPECT_TRUE(calculo.CalcularCorrecoes(ParametrosExemplo())) << verificacao;
        EXPECT_TRUE(monitor.Erros.empty()) << verificacao;
        EsperarResultado(base, antes, "after check " + std::to_string(verificacao));
    }
}

TEST_F(CalcularCorrecoes, SecondCorrectionKeepingAReplacedValueLeavesItMarked)
{
    // Two totals only: the first correction estimates every other month, the second
    // examines two of them again and keeps them.
    const double n = TotalNulo;
    base.Serie(100, 1, 1990, 1, {n, n, 189, n, 61, n, n, n});
    base.Serie(200, 1, 1990, 1, {114, 35, 114, 33, 109, 128, 39, 84});
    base.Serie(300, 1, 1990, 1, {79, 96, 78, 18, 35, 74, 38, 83});
    ASSERT_TRUE(Calcular(base, monitor, Parametros({"0200", "0300"}, {"True", "True"}, 1990, 1, 1990, 8)));
    const auto r = base.Consultar("SELECT Ocorr1, A1, Ocorr2, A2 FROM Resultado ORDER BY Data");
    const double esperados[] = {151.3, 125.8, 189, 38.4, 99.8, 153.6, 63.9, 138.9};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Numero(r, i, "Ocorr2"), esperados[i]) << i;
        EXPECT_EQ(Texto(r, i, "A1"), i == 2 ? "(null)" : "*") << i;
        EXPECT_EQ(Texto(r, i, "A2"), i == 2 ? "(null)" : "*") << i;
    }
}

TEST_F(CalcularCorrecoes, MissingRainyDaysAreWrittenAsNull)
{
    ExemploDezMeses(base);
    base.Executar("UPDATE Chuvas SET NumDiasDeChuva = Null WHERE EstacaoCodigo = 100");
    ASSERT_TRUE(Calcular(base, monitor, ParametrosExemplo()));
    const auto c = base.Consultar("SELECT NDC, Maximo FROM Correl WHERE EstacaoCodigo = '0100'");
    ASSERT_EQ(c.Quantidade(), 1u);
    EXPECT_EQ(Numero(c, 0, "NDC"), std::nullopt);
    EXPECT_EQ(Numero(c, 0, "Maximo"), 300.0);
}

TEST_F(CalcularCorrecoes, TwoTestedSupportsWithoutTotalTakeDifferentStandIns)
{
    // August: two of three tested supports have no total; the untested ones stand in, in
    // list order, each at most once.
    const auto calcular = [](double primeira, double segunda) {
        BaseTeste base;
        base.Serie(100, 1, 1990, 1, {100, 120, 80, 150, 60, 90, 110, 200});
        base.Serie(200, 1, 1990, 1, {110, 133, 87, 166, 65, 99, 121});
        base.Serie(300, 1, 1990, 1, {50, 61, 39, 76, 31, 44, 56});
        base.Serie(400, 1, 1990, 1, {80, 96, 64, 120, 48, 72, 88, 112});
        base.Serie(500, 1, 1990, 1, {111, 131, 89, 164, 67, 98, 122, primeira});
        base.Serie(600, 1, 1990, 1, {51, 59, 41, 74, 30, 46, 55, segunda});
        MonitorTeste monitor;
        EXPECT_TRUE(Calcular(base, monitor,
                             Parametros({"0200", "0300", "0400", "0500", "0600"},
                                        {"True", "True", "True", "False", "False"}, 1990, 1, 1990, 8)));
        return base.Consultar("SELECT Ocorr1, A1 FROM Resultado WHERE Data = #8/1/1990#");
    };
    // The second stand-in, for the second tested support, brackets the total.
    const auto ambas = calcular(60, 100);
    EXPECT_EQ(Texto(ambas, 0, "A1"), "(null)");
    EXPECT_EQ(Numero(ambas, 0, "Ocorr1"), 200.0);
    // With only the first stand-in nothing brackets it.
    const auto uma = calcular(60, SemLinha);
    EXPECT_EQ(Texto(uma, 0, "A1"), "*");
    EXPECT_EQ(Numero(uma, 0, "Ocorr1"), 97.4);
    // Without stand-ins the third tested support alone judges.
    const auto nenhuma = calcular(SemLinha, SemLinha);
    EXPECT_EQ(Numero(nenhuma, 0, "Ocorr1"), 149.9);
}

TEST_F(CalcularCorrecoes, CommitThatFailsUndoesTheCalculationAndFreesTheConnection)
{
    ExemploDezMeses(base);
    {
        MonitorTeste monitor;
        ASSERT_TRUE(Calcular(base, monitor, Parametros({"0200"}, {"True"}, 1990, 1, 1990, 10)));
    }
    const auto antes = base.Consultar("SELECT * FROM Resultado");

    // Another program reading the base keeps the calculation from writing it.
    sqlite3* leitor = nullptr;
    ASSERT_EQ(sqlite3_open(base.Arquivo().c_str(), &leitor), SQLITE_OK);
    sqlite3_stmt* leitura = nullptr;
    ASSERT_EQ(sqlite3_exec(leitor, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_prepare_v2(leitor, "SELECT * FROM Chuvas", -1, &leitura, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(leitura), SQLITE_ROW);
    {
        MonitorTeste monitor;
        EXPECT_ANY_THROW(Calcular(base, monitor, ParametrosExemplo()));
        EXPECT_TRUE(monitor.Fechado);
    }
    sqlite3_finalize(leitura);
    sqlite3_exec(leitor, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(leitor);

    EXPECT_EQ(base.Consultar("SELECT * FROM Resultado").Colunas(), antes.Colunas());
    EXPECT_TRUE(Calcular(base, monitor, ParametrosExemplo()));
}

TEST_F(CalcularCorrecoes, LeavesTheDatabaseStatisticsOfTheWorkingTableItKeeps)
{
    ExemploDezMeses(base);
    ASSERT_TRUE(Calcular(base, monitor, Parametros({"0200", "0300"}, {"True", "False"}, 1990, 1, 1990, 10)));
    // Chuva stays for the results window with its statistics; XPareado is dropped and
    // its statistics with it.
    const auto tabelas = base.Consultar("SELECT DISTINCT tbl FROM sqlite_stat1 ORDER BY tbl");
    ASSERT_EQ(tabelas.Quantidade(), 1u);
    EXPECT_EQ(tabelas.Valor(0, "tbl").AsString(), "Chuva");
}

}  // namespace teste

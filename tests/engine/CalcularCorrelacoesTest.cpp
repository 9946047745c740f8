#include <gtest/gtest.h>

#include <cmath>

#include "engine/calculo/Calculo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "tests/engine/BaseTeste.h"

using teste::BaseTeste;
using teste::MonitorTeste;
using teste::Numero;
using teste::SemLinha;
using teste::Texto;

namespace {

engine::ParametrosCorrelacoes Candidatas(const std::vector<std::string>& codigos, int tipo = 0)
{
    engine::ParametrosCorrelacoes p;
    p.Codigo = "0100";
    p.Tipo = tipo;
    p.DataInicial = plat::EncodeDate(1990, 1, 1);
    p.DataFinal = plat::EncodeDate(1990, 7, 1);
    p.Latitude = -20.0;
    p.Longitude = -45.0;
    p.Candidatas = codigos;
    return p;
}

void Correlacionar(BaseTeste& base, MonitorTeste& monitor, const engine::ParametrosCorrelacoes& p)
{
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    calculo.CalcularCorrelacoes(p);
}

}  // namespace

TEST(CalcularCorrelacoes, WritesOneRowPerCandidateWithEnoughPairs)
{
    BaseTeste base;
    base.Serie(100, 1, 1990, 1, {100, 120, 80, 150, 60, 90, 110});
    base.Serie(200, 1, 1989, 12, {70, 110, 118, 95, 160, 62, 99, 112, 50}, {5, 10, 11, 9, 15, 6, 9, 11, 4});
    base.Serie(300, 1, 1990, 1, {50, SemLinha, SemLinha, SemLinha, SemLinha, 45, SemLinha});
    base.Serie(400, 1, 1990, 1, {55, 60, 41, 77, 30, 46, 58});
    base.Serie(500, 1, 1990, 1, {12, 15, 9});
    base.Executar("UPDATE Chuvas SET NumDiasDeChuva = Null WHERE EstacaoCodigo = 500");
    base.Estacao(100, "Principal", -20.0, -45.0, 1);
    base.Estacao(200, "Pau d'Alho", -20.1, -45.1, 7);
    base.Executar("UPDATE Estacao SET SubBaciaCodigo = 41, Altitude = 812.5 WHERE Codigo = 200");
    base.Executar("INSERT INTO Estacao (Codigo, Nome, Latitude) VALUES (400, Null, -19.5)");
    base.Executar("INSERT INTO Entidade VALUES (7, 'D''ÁGUA')");

    MonitorTeste monitor;
    Correlacionar(base, monitor, Candidatas({"0200", "0100", "0300", "0400", "0500"}));
    ASSERT_EQ(monitor.Mensagens.size(), 1u);
    EXPECT_EQ(monitor.Mensagens[0],
              "Estações com dados insuficientes para o cálculo da correlação no período de dados da estação "
              "principal: \n0300.");

    const auto a = base.Consultar("SELECT * FROM Apoios");
    ASSERT_EQ(a.Quantidade(), 3u);
    EXPECT_EQ(Texto(a, 0, "EstacaoCodigo"), "0200");
    EXPECT_EQ(Texto(a, 0, "Nome"), "Pau d'Alho");
    // Statistics of the candidate's totals in the period, paired or not.
    EXPECT_EQ(Numero(a, 0, "Maximo"), 160.0);
    EXPECT_EQ(Numero(a, 0, "Media"), 108.0);
    EXPECT_EQ(Numero(a, 0, "DesvPadrao"), 29.4);
    EXPECT_EQ(Numero(a, 0, "NDC"), 71.0);
    EXPECT_EQ(Numero(a, 0, "R0"), 0.98);
    EXPECT_EQ(Numero(a, 0, "SB"), 41.0);
    EXPECT_EQ(Numero(a, 0, "Altitude"), 812.5);
    EXPECT_EQ(Numero(a, 0, "Latitude"), -20.1);
    EXPECT_EQ(Numero(a, 0, "Longitude"), -45.1);
    EXPECT_EQ(Numero(a, 0, "Distancia"), 15.7);
    EXPECT_EQ(Texto(a, 0, "DataInicio"), "1989-12-01");  // every valid row, outside the period too
    EXPECT_EQ(Texto(a, 0, "DataFim"), "1990-08-01");
    EXPECT_EQ(Texto(a, 0, "Entidade"), "D'ÁGUA");
    EXPECT_EQ(Numero(a, 0, "NumPareados"), 7.0);

    // Without longitude there is no distance; the name is empty; the altitude reads 0.
    EXPECT_EQ(Texto(a, 1, "EstacaoCodigo"), "0400");
    EXPECT_EQ(Texto(a, 1, "Nome"), "");
    EXPECT_EQ(Numero(a, 1, "Distancia"), std::nullopt);
    EXPECT_EQ(Numero(a, 1, "Altitude"), 0.0);
    EXPECT_EQ(Numero(a, 1, "Latitude"), -19.5);
    EXPECT_EQ(Texto(a, 1, "Entidade"), "");

    // Without a station register row, and without rainy days.
    EXPECT_EQ(Texto(a, 2, "EstacaoCodigo"), "0500");
    EXPECT_EQ(Numero(a, 2, "NDC"), std::nullopt);
    EXPECT_EQ(Numero(a, 2, "NumPareados"), 3.0);
    EXPECT_EQ(Numero(a, 2, "Altitude"), std::nullopt);
    EXPECT_EQ(Texto(a, 2, "DataInicio"), "(null)");
}

TEST(CalcularCorrelacoes, NamesAndCodesCarryingSqlAreWrittenAsTextOrRefused)
{
    // Quotes, a semicolon and both comment styles: read from the register, written back as text.
    const std::string hostil = "x'); DELETE FROM Chuvas; -- \"y\" /* z */ ;'";
    BaseTeste base;
    base.Serie(100, 1, 1990, 1, {100, 120, 80, 150, 60, 90, 110});
    base.Serie(200, 1, 1990, 1, {70, 110, 118, 95, 160, 62, 99});
    base.Estacao(200, hostil, -20.1, -45.1, 7);
    base.Executar("INSERT INTO Entidade VALUES (7, " + plat::QuotedStr(hostil) + ")");

    MonitorTeste monitor;
    Correlacionar(base, monitor, Candidatas({"0200"}));
    const auto a = base.Consultar("SELECT * FROM Apoios");
    ASSERT_EQ(a.Quantidade(), 1u);
    EXPECT_EQ(Texto(a, 0, "Nome"), hostil);
    EXPECT_EQ(Texto(a, 0, "Entidade"), hostil);
    EXPECT_EQ(base.Consultar("SELECT * FROM Chuvas").Quantidade(), 14u);

    // A candidate code is a number or nothing is run.
    EXPECT_THROW(Correlacionar(base, monitor, Candidatas({"0200 OR 1=1"})), plat::EConvertError);
    EXPECT_THROW(Correlacionar(base, monitor, Candidatas({"0200); DELETE FROM Chuvas; --"})), plat::EConvertError);
    EXPECT_EQ(base.Consultar("SELECT * FROM Chuvas").Quantidade(), 14u);
}

TEST(CalcularCorrelacoes, NeedsThreeCommonMonths)
{
    BaseTeste base;
    base.Serie(100, 1, 1990, 1, {100, 120, 80, 150});
    base.Serie(200, 1, 1990, 1, {110, 118});
    base.Serie(300, 1, 1990, 1, {110, 118, 90});
    MonitorTeste monitor;
    Correlacionar(base, monitor, Candidatas({"0200", "0300"}));
    EXPECT_EQ(monitor.Mensagens, std::vector<std::string>{
        "Estações com dados insuficientes para o cálculo da correlação no período de dados da estação "
        "principal: \n0200."});
    EXPECT_EQ(base.Consultar("SELECT * FROM Apoios").Quantidade(), 1u);

    MonitorTeste nenhuma;
    Correlacionar(base, nenhuma, Candidatas({"0200"}));
    EXPECT_EQ(nenhuma.Mensagens,
              std::vector<std::string>{"Nenhuma estação possui dados suficientes para o cálculo da correlação."});
    EXPECT_EQ(base.Consultar("SELECT * FROM Apoios").Quantidade(), 0u);
}

TEST(CalcularCorrelacoes, AnnualProcessingPairsDecembersOnly)
{
    BaseTeste base;
    for (int ano = 1990; ano < 1994; ++ano) {
        base.Linha(100, 1, ano, 11, 100.0 + ano % 7);
        base.Linha(200, 1, ano, 11, 90.0 + ano % 5);
    }
    for (int ano = 1990; ano < 1992; ++ano) {
        base.Linha(100, 1, ano, 12, 100.0 + ano % 7);
        base.Linha(200, 1, ano, 12, 90.0 + ano % 5);
    }
    base.Executar("UPDATE Chuvas SET TotalAnual = Total * 12");
    auto p = Candidatas({"0200"}, 2);
    p.DataFinal = plat::EncodeDate(1993, 12, 1);
    MonitorTeste monitor;
    Correlacionar(base, monitor, p);
    EXPECT_EQ(monitor.Mensagens.size(), 1u);
    EXPECT_EQ(base.Consultar("SELECT * FROM Apoios").Quantidade(), 0u);
}

TEST(CalcularCorrelacoes, QueryThatCannotBeOpenedLeavesNoCandidate)
{
    BaseTeste base;
    base.Serie(100, 1, 1990, 1, {100, 120, 80, 150, 60, 90, 110});
    base.Serie(200, 1, 1990, 1, {110, 118, 95, 160, 62, 99, 112});
    base.Estacao(200, "Apoio", -20.1, -45.1);
    // What an analysis of another station left in the working base.
    base.Executar("CREATE TABLE Apoios (EstacaoCodigo String, Nome String)");
    base.Executar("INSERT INTO Apoios VALUES ('0900', 'Antiga')");
    base.ExecutarSqlite("ALTER TABLE Estacao RENAME COLUMN SubBaciaCodigo TO SubBacia");
    MonitorTeste monitor;
    Correlacionar(base, monitor, Candidatas({"0200"}));
    ASSERT_EQ(monitor.Erros.size(), 1u);
    EXPECT_EQ(monitor.Erros[0].rfind("Erro de sintaxe na SQL:   Select T.Codigo", 0), 0u) << monitor.Erros[0];
    EXPECT_EQ(base.Consultar("SELECT * FROM Apoios").Quantidade(), 0u);
}

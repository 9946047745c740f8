// An agency's rainfall table comes as it comes: without the index the demo base has,
// with a month stored twice, with the analysed gauges' rows scattered among those of
// thousands of other stations. The engine reads the source once into a copy of its
// own, so whatever the table's layout the calculation and the candidate correlation
// must leave the same working tables as on the demo's indexed table. Each case writes
// the same rows into two real SQLite files, one with the demo's index on Chuvas and one
// without any, runs every processing type and the correlation on each, and compares.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/calculo/Calculo.h"
#include "engine/base/Funcoes.h"
#include "platform/rtl/Exceptions.h"
#include "tests/engine/BaseTeste.h"

using teste::BaseTeste;
using teste::MonitorTeste;
using teste::Texto;

namespace {

constexpr int kAnos = 3;

// The index of Chuvas a file has.
enum class Indice { Demo, Nenhum };

void Indexar(BaseTeste& base, Indice indice)
{
    base.ExecutarSqlite("DROP INDEX ChuvasEstacaoData");
    if (indice == Indice::Demo)
        base.ExecutarSqlite("CREATE INDEX ChuvasEstacaoData ON Chuvas (EstacaoCodigo, NivelConsistencia, Data)");
}

// One source row with every column the engine reads; flags: Removido, ImportadoRepetido.
struct Linha {
    int Codigo;
    int Nivel;
    int Mes;  // months from January of the first year
    double Total;
    bool Removida = false;
    bool Repetida = false;
};

void Escrever(BaseTeste& base, const std::vector<Linha>& linhas)
{
    int registro = 1;
    for (const Linha& l : linhas) {
        const plat::TDateTime data = plat::EncodeDate(1990 + l.Mes / 12, l.Mes % 12 + 1, 1);
        // The annual total rides on December rows, as the source keeps it.
        const std::string anual = l.Mes % 12 == 11 ? engine::FormatarValorSQL(l.Total * 11.5) : std::string("Null");
        base.Executar("INSERT INTO Chuvas VALUES (" + std::to_string(registro++) + ", " + std::to_string(l.Codigo) +
                      ", " + engine::FormatarDataSQL(data) + ", " + std::to_string(l.Nivel) + ", " +
                      engine::FormatarValorSQL(l.Total) + ", " + anual + ", " + std::to_string(5 + l.Mes % 7) +
                      ", 0, 0, " + (l.Removida ? "1" : "0") + ", " + (l.Repetida ? "1" : "0") + ")");
    }
}

// The station 100, its supports 200 and 300 (tested) and 400, in month order: a seasonal
// signal with each gauge's own scale and wobble, a few outliers and gaps, the station's
// consisted months beside its raw ones and a support with consisted twins.
std::vector<Linha> Rede()
{
    std::vector<Linha> linhas;
    for (int mes = 0; mes < kAnos * 12; ++mes) {
        const double sinal = 100.0 + 60.0 * ((mes * 7) % 12) / 11.0 + (mes % 5) * 3.0;
        if (mes % 11 != 4)
            linhas.push_back({100, 1, mes, mes == 17 ? sinal * 2.6 : sinal * (1.0 + 0.03 * (mes % 3))});
        if (mes % 4 == 1)
            linhas.push_back({100, 2, mes, sinal * 1.04});
        if (mes != 20)
            linhas.push_back({200, 1, mes, sinal * 1.1 + (mes % 4)});
        if (mes % 6 == 2)
            linhas.push_back({200, 2, mes, sinal * 1.12});
        if (mes % 9 != 3)
            linhas.push_back({300, 1, mes, sinal * 0.5 + (mes % 3) * 2.0});
        linhas.push_back({400, 1, mes, sinal * 0.8 + (mes % 7)});
        // A row the source marks as removed never counts.
        if (mes == 9)
            linhas.push_back({300, 1, mes, 999.0, true});
    }
    return linhas;
}

// Rows of `estacoes` other stations after each of the network's months.
std::vector<Linha> Intercaladas(const std::vector<Linha>& rede, int estacoes)
{
    std::vector<Linha> linhas;
    for (std::size_t i = 0; i < rede.size(); ++i) {
        linhas.push_back(rede[i]);
        if (i + 1 == rede.size() || rede[i + 1].Mes != rede[i].Mes)
            for (int e = 0; e < estacoes; ++e)
                linhas.push_back({5000 + e, 1 + e % 2, rede[i].Mes, 10.0 + e});
    }
    return linhas;
}

struct Caso {
    const char* Nome;
    std::function<std::vector<Linha>()> Linhas;
    bool Falha = false;  // the calculation ends with an error, on every layout alike
    long long Enchimento = 0;  // other stations' rows spread around the network's
};

// The network's rows scattered over a wide range of rowids out of their order, among
// `linhas` rows of other stations a thousand rowids apart: a table the engine reads in
// parts, in parallel.
void Encher(BaseTeste& base, long long linhas)
{
    base.ExecutarSqlite("UPDATE Chuvas SET rowid = 10000002 + 4 * ((rowid * 100003) % 1000003);"
                        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                        std::to_string(linhas - 1) +
                        ") INSERT INTO Chuvas (rowid, RegistroID, EstacaoCodigo, Data, NivelConsistencia, Total, "
                        "NumDiasDeChuva, Importado, Temporario, Removido, ImportadoRepetido) "
                        "SELECT 1000 * i + 1, 100000 + i, 6000 + i % 3000, date('1990-01-01', '+' || (i % 36) || "
                        "' months'), 1, i % 200, 5, 0, 0, 0, 0 FROM n");
}

// The working tables a run leaves, as texts, or the error that ended it.
struct Saida {
    std::string Erro;
    std::vector<std::string> Mensagens;
    std::vector<std::vector<std::string>> Tabelas;
};

std::vector<std::string> Conteudo(BaseTeste& base, const std::string& sql)
{
    const engine::Registros r = base.Consultar(sql);
    std::vector<std::string> linhas;
    for (std::size_t i = 0; i < r.Quantidade(); ++i) {
        std::string linha;
        for (const std::string& coluna : r.Colunas())
            linha += coluna + "=" + Texto(r, i, coluna) + " ";
        linhas.push_back(linha);
    }
    return linhas;
}

Saida Calcular(BaseTeste& base, int tipo, int nivel)
{
    engine::ParametrosCorrecoes p;
    p.Codigo = "0100";
    p.Apoios = {"0200", "0300", "0400"};
    p.Participantes = {"True", "True", "False"};
    p.DataInicial = plat::EncodeDate(1990, 1, 1);
    p.DataFinal = plat::EncodeDate(1990 + kAnos - 1, 12, 1);
    p.Tipo = tipo;
    MonitorTeste monitor;
    Saida saida;
    try {
        engine::Calculo calculo(base.Conexao(), nivel, monitor);
        if (!calculo.CalcularCorrecoes(p))
            saida.Erro = "not completed";
    } catch (const plat::Exception& e) {
        saida.Erro = e.Message();
    }
    saida.Mensagens = monitor.Mensagens;
    if (saida.Erro.empty()) {
        saida.Tabelas.push_back(Conteudo(base, "SELECT * FROM Resultado ORDER BY Data"));
        saida.Tabelas.push_back(Conteudo(base, "SELECT * FROM Correl ORDER BY EstacaoCodigo, Mes"));
        saida.Tabelas.push_back(Conteudo(base, "SELECT * FROM Chuva ORDER BY EstacaoCodigo, Data, NivelConsistencia"));
    }
    return saida;
}

Saida Correlacionar(BaseTeste& base, int tipo)
{
    engine::ParametrosCorrelacoes p;
    p.Codigo = "0100";
    p.Tipo = tipo;
    p.DataInicial = plat::EncodeDate(1990, 1, 1);
    p.DataFinal = plat::EncodeDate(1990 + kAnos - 1, 12, 1);
    p.Latitude = -20.0;
    p.Longitude = -45.0;
    p.Candidatas = {"0200", "0300", "0400", "05001"};
    MonitorTeste monitor;
    Saida saida;
    try {
        engine::Calculo calculo(base.Conexao(), 1, monitor);
        calculo.CalcularCorrelacoes(p);
    } catch (const plat::Exception& e) {
        saida.Erro = e.Message();
    }
    saida.Mensagens = monitor.Mensagens;
    if (saida.Erro.empty())
        saida.Tabelas.push_back(Conteudo(base, "SELECT * FROM Apoios ORDER BY EstacaoCodigo"));
    return saida;
}

void EsperarIguais(const Saida& esperada, const Saida& obtida, const std::string& onde)
{
    EXPECT_EQ(obtida.Erro, esperada.Erro) << onde;
    EXPECT_EQ(obtida.Mensagens, esperada.Mensagens) << onde;
    ASSERT_EQ(obtida.Tabelas.size(), esperada.Tabelas.size()) << onde;
    for (std::size_t t = 0; t < esperada.Tabelas.size(); ++t) {
        ASSERT_EQ(obtida.Tabelas[t].size(), esperada.Tabelas[t].size()) << onde << ", table " << t;
        for (std::size_t i = 0; i < esperada.Tabelas[t].size(); ++i)
            EXPECT_EQ(obtida.Tabelas[t][i], esperada.Tabelas[t][i]) << onde << ", table " << t << ", row " << i;
    }
}

}  // namespace

TEST(FonteSemIndice, EveryLayoutOfTheSourceGivesWhatTheIndexedTableGives)
{
    const std::vector<Caso> casos{
        {"the network's rows in month order", [] { return Rede(); }},
        {"other stations' rows interleaved", [] { return Intercaladas(Rede(), 25); }},
        {"the rows written last month first",
         [] {
             std::vector<Linha> linhas = Rede();
             return std::vector<Linha>(linhas.rbegin(), linhas.rend());
         }},
        {"months stored twice as a repeated import",
         [] {
             std::vector<Linha> linhas = Rede();
             for (const int mes : {3, 16, 30}) {
                 linhas.push_back({100, 1, mes, 777.0, false, true});
                 linhas.push_back({200, 1, mes, 555.0, false, true});
             }
             return linhas;
         }},
        {"a month of the station's other level stored twice",
         [] {
             std::vector<Linha> linhas = Rede();
             linhas.push_back({100, 2, 5, 333.0});
             linhas.push_back({100, 2, 13, 1.0});
             return linhas;
         }},
        // Chuva keeps one row per station, date and level: the calculation ends on its key,
        // the same way whatever the source's index.
        {"a month of the analysed level stored twice",
         [] {
             std::vector<Linha> linhas = Rede();
             linhas.push_back({200, 1, 8, 130.0});
             return linhas;
         },
         true},
        {"the network scattered among other stations' rows over twenty million rowids",
         [] { return Rede(); }, false, 20000},
    };
    for (const Caso& caso : casos) {
        const std::vector<Linha> linhas = caso.Linhas();
        std::vector<Saida> referencia;
        for (const Indice indice : {Indice::Demo, Indice::Nenhum}) {
            BaseTeste base;
            Escrever(base, linhas);
            if (caso.Enchimento > 0)
                Encher(base, caso.Enchimento);
            Indexar(base, indice);
            std::vector<Saida> saidas;
            for (const int tipo : {0, 1, 2}) {
                saidas.push_back(Calcular(base, tipo, 1));
                saidas.push_back(Calcular(base, tipo, 2));
            }
            saidas.push_back(Correlacionar(base, 0));
            saidas.push_back(Correlacionar(base, 2));
            if (indice == Indice::Demo) {
                referencia = saidas;
                EXPECT_EQ(referencia[0].Erro.empty(), !caso.Falha) << caso.Nome << ": " << referencia[0].Erro;
                continue;
            }
            for (std::size_t i = 0; i < saidas.size(); ++i)
                EsperarIguais(referencia[i], saidas[i],
                              std::string(caso.Nome) + ", run " + std::to_string(i));
        }
    }
}

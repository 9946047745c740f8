// The rows are written once per file, in one transaction, through the same connection
// the calculation then uses. The other stations' months are written beside the
// analysed gauges' month by month, one INSERT ... SELECT over a table of their codes
// for each month, so that the gauges' rows lie scattered among them as in a table
// filled by successive imports.
#include "bench/engine/BancoSintetico.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

#include "engine/base/Funcoes.h"

namespace bench {

namespace {

// The number of other stations whose months bring the table to about `linhas` rows.
int EstacoesDeEnchimento(long long linhas, int meses, int gauges)
{
    const long long proprias = static_cast<long long>(meses) * gauges * 97 / 100;
    return linhas > proprias ? static_cast<int>((linhas - proprias + meses / 2) / meses) : 0;
}

long long Preencher(plat::TADOConnection& conexao, int anos, int gauges, const OpcoesBanco& opcoes)
{
    // The columns the engine reads, in the order of the agency's table: the flags and the
    // station's code come before the date and the values, so that a test on the code
    // reads as far into each row as it does there. The agency's rows also hold the daily
    // values and their statuses, which the engine never reads.
    conexao.Execute(
        "CREATE TABLE Chuvas (RegistroID Integer, Importado Integer, Temporario Integer, Removido Integer, "
        "ImportadoRepetido Integer, EstacaoCodigo Integer, NivelConsistencia Integer, Data Date, Total Double, "
        "NumDiasDeChuva Integer, TotalAnual Double)");
    if (opcoes.Indice)
        conexao.Execute("CREATE INDEX ChuvasEstacaoData ON Chuvas (EstacaoCodigo, Data)");
    const int meses = anos * 12;
    const int enchimento = EstacoesDeEnchimento(opcoes.Linhas, meses, gauges);
    std::mt19937 gerador(12345);
    std::normal_distribution<double> ruido(0.0, 1.0);
    std::uniform_real_distribution<double> sorteio(0.0, 1.0);
    conexao.BeginTrans();
    if (enchimento > 0) {
        conexao.Execute("CREATE TABLE Enchimento (Codigo Integer)");
        for (int e = 0; e < enchimento; ++e)
            conexao.Execute("INSERT INTO Enchimento VALUES (" + std::to_string(kPrimeiroEnchimento + e) + ")");
    }
    int registro = 1;
    for (int mes = 0; mes < meses; ++mes) {
        const double sazonal = 120.0 + 90.0 * std::sin(2 * M_PI * (mes % 12) / 12.0);
        const double regional = std::max(0.0, sazonal * (1.0 + 0.35 * ruido(gerador)));
        const plat::TDateTime data = plat::EncodeDate(kAnoInicial + mes / 12, mes % 12 + 1, 1);
        if (enchimento > 0) {
            // Identifiers after the gauges' own: they never exceed the months times the gauges.
            conexao.Execute("INSERT INTO Chuvas SELECT " + std::to_string(meses * gauges) + " + " +
                            std::to_string(mes * enchimento) + " + F.Codigo - " +
                            std::to_string(kPrimeiroEnchimento) + ", 0, 0, 0, 0, F.Codigo, 1, " +
                            engine::FormatarDataSQL(data) + ", " + engine::FormatarValorSQL(sazonal) +
                            " + F.Codigo - " + std::to_string(kPrimeiroEnchimento) +
                            ", 10, Null FROM Enchimento F");
        }
        for (int e = 0; e < gauges; ++e) {
            const double sorte = sorteio(gerador);
            if (sorte < 0.03)
                continue;
            double total = std::max(0.0, regional * (0.8 + 0.05 * e) * (1.0 + 0.08 * ruido(gerador)));
            if (sorte > 0.985)
                total *= 2.5;
            conexao.Execute("INSERT INTO Chuvas VALUES (" + std::to_string(registro++) + ", 0, 0, 0, 0, " +
                            std::to_string(kEstacao + e) + ", 1, " + engine::FormatarDataSQL(data) + ", " +
                            engine::FormatarValorSQL(total) + ", " + std::to_string(5 + mes % 12) + ", Null)");
        }
    }
    if (enchimento > 0)
        conexao.Execute("DROP TABLE Enchimento");
    conexao.CommitTrans();
    return static_cast<long long>(registro - 1) + static_cast<long long>(meses) * enchimento;
}

}  // namespace

BancoSintetico::BancoSintetico(const std::string& nome, int anos, int gauges, const OpcoesBanco& opcoes)
    : arquivo_(std::filesystem::temp_directory_path() /
               ("torvane-bench-engine-" + std::to_string(::getpid()) + "-" + nome + ".mdb")),
      conexao_(nullptr)
{
    std::filesystem::remove(arquivo_);
    std::ofstream(arquivo_).close();
    conexao_.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + arquivo_.string());
    conexao_.Open();
    linhas_ = Preencher(conexao_, anos, gauges, opcoes);
}

BancoSintetico::~BancoSintetico()
{
    conexao_.Close();
    std::filesystem::remove(arquivo_);
}

}  // namespace bench

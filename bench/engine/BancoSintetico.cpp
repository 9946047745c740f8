// The rows are written once per file, in one transaction, through the same connection
// the calculation then uses.
#include "bench/engine/BancoSintetico.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

#include "engine/Funcoes.h"

namespace bench {

namespace {

void Preencher(plat::TADOConnection& conexao, int anos, int gauges)
{
    conexao.Execute(
        "CREATE TABLE Chuvas (RegistroID Integer, EstacaoCodigo Integer, Data Date, NivelConsistencia Integer, "
        "Total Double, TotalAnual Double, NumDiasDeChuva Integer, Importado Integer, Temporario Integer, "
        "Removido Integer, ImportadoRepetido Integer)");
    conexao.Execute("CREATE INDEX ChuvasEstacaoData ON Chuvas (EstacaoCodigo, Data)");
    std::mt19937 gerador(12345);
    std::normal_distribution<double> ruido(0.0, 1.0);
    std::uniform_real_distribution<double> sorteio(0.0, 1.0);
    conexao.BeginTrans();
    int registro = 1;
    for (int mes = 0; mes < anos * 12; ++mes) {
        const double sazonal = 120.0 + 90.0 * std::sin(2 * M_PI * (mes % 12) / 12.0);
        const double regional = std::max(0.0, sazonal * (1.0 + 0.35 * ruido(gerador)));
        for (int e = 0; e < gauges; ++e) {
            const double sorte = sorteio(gerador);
            if (sorte < 0.03)
                continue;
            double total = std::max(0.0, regional * (0.8 + 0.05 * e) * (1.0 + 0.08 * ruido(gerador)));
            if (sorte > 0.985)
                total *= 2.5;
            const plat::TDateTime data = plat::EncodeDate(kAnoInicial + mes / 12, mes % 12 + 1, 1);
            conexao.Execute("INSERT INTO Chuvas VALUES (" + std::to_string(registro++) + ", " +
                            std::to_string(kEstacao + e) + ", " + engine::FormatarDataSQL(data) + ", 1, " +
                            engine::FormatarValorSQL(total) + ", Null, " + std::to_string(5 + mes % 12) +
                            ", 0, 0, 0, 0)");
        }
    }
    conexao.CommitTrans();
}

}  // namespace

BancoSintetico::BancoSintetico(const std::string& nome, int anos, int gauges)
    : arquivo_(std::filesystem::temp_directory_path() /
               ("torvane-bench-engine-" + std::to_string(::getpid()) + "-" + nome + ".mdb")),
      conexao_(nullptr)
{
    std::filesystem::remove(arquivo_);
    std::ofstream(arquivo_).close();
    conexao_.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + arquivo_.string());
    conexao_.Open();
    Preencher(conexao_, anos, gauges);
}

BancoSintetico::~BancoSintetico()
{
    conexao_.Close();
    std::filesystem::remove(arquivo_);
}

}  // namespace bench

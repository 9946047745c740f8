// Times a month-by-month calculation (twelve passes) with nine supports on synthetic,
// correlated rainfall of 25 and of 100 years, each on its own SQLite file, and prints
// the median of each and their ratio (the cost should grow linearly with the period).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Calculo.h"
#include "engine/Funcoes.h"
#include "platform/data/ADOConnection.h"

namespace {

constexpr int kEstacao = 1000;
constexpr int kApoios = 9;
constexpr int kAnoInicial = 1900;

class MonitorMudo : public engine::CalculoMonitor {
public:
    void AvancarProgresso(const std::string&, int) override {}
    bool Cancelado() override { return false; }
    void Informar(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
    void MostrarErro(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
};

// A regional signal every station follows with its own scale and noise; a few
// months missing or wrong, as real records have them.
void Preencher(plat::TADOConnection& conexao, int anos)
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
        for (int e = 0; e <= kApoios; ++e) {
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

double Medir(int anos, int repeticoes)
{
    const std::string arquivo =
        (std::filesystem::temp_directory_path() / ("torvane-bench-engine-" + std::to_string(::getpid()) + "-" +
                                                   std::to_string(anos) + ".mdb"))
            .string();
    std::filesystem::remove(arquivo);
    std::ofstream(arquivo).close();
    std::vector<double> tempos;
    {
        plat::TADOConnection conexao(nullptr);
        conexao.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + arquivo);
        conexao.Open();
        Preencher(conexao, anos);

        engine::ParametrosCorrecoes p;
        p.Codigo = "0" + std::to_string(kEstacao);
        for (int e = 1; e <= kApoios; ++e) {
            p.Apoios.push_back("0" + std::to_string(kEstacao + e));
            p.Participantes.push_back(e <= 5 ? "True" : "False");
        }
        p.DataInicial = plat::EncodeDate(kAnoInicial, 1, 1);
        p.DataFinal = plat::EncodeDate(kAnoInicial + anos - 1, 12, 1);
        p.Tipo = engine::tcMensalMediasMensais;

        MonitorMudo monitor;
        for (int i = 0; i < repeticoes; ++i) {
            engine::Calculo calculo(conexao, 1, monitor);
            const auto inicio = std::chrono::steady_clock::now();
            if (!calculo.CalcularCorrecoes(p))
                std::fprintf(stderr, "the calculation did not complete\n");
            tempos.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        }
    }
    std::filesystem::remove(arquivo);
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

}  // namespace

int main()
{
    const double curto = Medir(25, 5);
    std::printf("25 years: %.3f s (median of 5)\n", curto);
    const double longo = Medir(100, 5);
    std::printf("100 years: %.3f s (median of 5)\n", longo);
    std::printf("ratio: %.2f\n", longo / curto);
    return 0;
}

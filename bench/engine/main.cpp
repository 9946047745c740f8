// Times the consistency calculation on synthetic, correlated rainfall, each case on its
// own SQLite file, and prints medians:
// - a station and 5 supports over 46 years, types 0 and 1, each against reading the
//   case's rows once through the same data layer (the calculation reads little data,
//   so it should cost a small multiple of that);
// - a month-by-month calculation (twelve passes) with nine supports over 25 and over
//   100 years, whose ratio ends the output (the cost should grow linearly with the
//   period).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/engine/BancoSintetico.h"
#include "engine/Calculo.h"
#include "engine/Registros.h"
#include "platform/data/ADODataSet.h"

namespace {

using bench::kAnoInicial;
using bench::kEstacao;

class MonitorMudo : public engine::CalculoMonitor {
public:
    void AvancarProgresso(const std::string&, int) override {}
    bool Cancelado() override { return false; }
    void Informar(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
    void MostrarErro(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
};

double Mediana(int repeticoes, const std::function<void()>& passo)
{
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        passo();
        tempos.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

// The station and the supports after it; the first `testadas` take part in the test.
std::string Codigo(int numero)
{
    std::string codigo = "0";
    codigo += std::to_string(numero);
    return codigo;
}

engine::ParametrosCorrecoes Parametros(int anos, int apoios, int testadas, int tipo)
{
    engine::ParametrosCorrecoes p;
    p.Codigo = Codigo(kEstacao);
    for (int e = 1; e <= apoios; ++e) {
        p.Apoios.push_back(Codigo(kEstacao + e));
        p.Participantes.push_back(e <= testadas ? "True" : "False");
    }
    p.DataInicial = plat::EncodeDate(kAnoInicial, 1, 1);
    p.DataFinal = plat::EncodeDate(kAnoInicial + anos - 1, 12, 1);
    p.Tipo = tipo;
    return p;
}

double MedirCalculo(plat::TADOConnection& conexao, const engine::ParametrosCorrecoes& p, int repeticoes)
{
    MonitorMudo monitor;
    return Mediana(repeticoes, [&] {
        engine::Calculo calculo(conexao, 1, monitor);
        if (!calculo.CalcularCorrecoes(p))
            std::fprintf(stderr, "the calculation did not complete\n");
    });
}

// Every row the calculation of p reads from Chuvas, read once into memory.
double MedirLeitura(plat::TADOConnection& conexao, const engine::ParametrosCorrecoes& p, int repeticoes)
{
    std::string codigos = std::to_string(kEstacao);
    for (const std::string& apoio : p.Apoios)
        codigos += ", " + apoio;
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(&conexao);
    consulta.SQL().SetText("SELECT * FROM Chuvas WHERE EstacaoCodigo in (" + codigos + ")");
    std::size_t linhas = 0;
    const double tempo = Mediana(repeticoes, [&] {
        consulta.Open();
        linhas = engine::LerRegistros(consulta).Quantidade();
        consulta.Close();
    });
    if (linhas == 0)
        std::fprintf(stderr, "no rows were read\n");
    return tempo;
}

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
}

void CasoPequeno()
{
    constexpr int kAnos = 46;
    constexpr int kApoios = 5;
    constexpr int kRodadas = 5;
    constexpr int kLeituras = 8;
    const int tipos[] = {engine::tcMensalLongoPeriodo, engine::tcMensalMediasMensais};
    bench::BancoSintetico banco("6x46", kAnos, kApoios + 1);
    // The reading is short and the machine's load changes over a run: each round reads
    // and calculates side by side, so that both see the same load.
    std::vector<double> leituras;
    std::vector<double> calculos[2];
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        leituras.push_back(MedirLeitura(
            banco.Conexao(), Parametros(kAnos, kApoios, 3, engine::tcMensalLongoPeriodo), kLeituras));
        for (int t = 0; t < 2; ++t)
            calculos[t].push_back(MedirCalculo(banco.Conexao(), Parametros(kAnos, kApoios, 3, tipos[t]), 1));
    }
    const double leitura = Mediana(leituras);
    std::printf("6 gauges, 46 years, reading the rows once: %.4f s (median of %d rounds of %d)\n", leitura, kRodadas,
                kLeituras);
    for (int t = 0; t < 2; ++t) {
        const double calculo = Mediana(calculos[t]);
        std::printf("6 gauges, 46 years, type %d: %.4f s (median of %d), %.1f times the reading\n", tipos[t], calculo,
                    kRodadas, calculo / leitura);
    }
}

double CasoLongo(int anos)
{
    constexpr int kApoios = 9;
    bench::BancoSintetico banco(std::to_string(anos), anos, kApoios + 1);
    return MedirCalculo(banco.Conexao(), Parametros(anos, kApoios, 5, engine::tcMensalMediasMensais), 5);
}

}  // namespace

int main()
{
    CasoPequeno();
    const double curto = CasoLongo(25);
    std::printf("9 supports, 25 years, type 1: %.3f s (median of 5)\n", curto);
    const double longo = CasoLongo(100);
    std::printf("9 supports, 100 years, type 1: %.3f s (median of 5)\n", longo);
    std::printf("ratio: %.2f\n", longo / curto);
    return 0;
}

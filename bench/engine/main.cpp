// Times the consistency calculation on synthetic, correlated rainfall, each case on its
// own SQLite file, and prints medians:
// - a station and 5 supports over 46 years, types 0 and 1, each against reading the
//   case's rows once through the same data layer (the calculation reads little data,
//   so it should cost a small multiple of that), and each on a copy of the base whose
//   Chuvas has no index against its time with the index (the calculation reads the
//   source once, so the index should matter little);
// - a month-by-month calculation (twelve passes) with nine supports over 25 and over
//   100 years, whose ratio ends the output (the cost should grow linearly with the
//   period).
#include <cstdio>
#include <string>
#include <vector>

#include "bench/engine/BancoSintetico.h"
#include "bench/engine/Medicao.h"
#include "engine/calculo/Calculo.h"

namespace {

using bench::Mediana;
using bench::MedirCalculo;
using bench::MedirLeitura;
using bench::Parametros;

void CasoPequeno()
{
    constexpr int kAnos = 46;
    constexpr int kApoios = 5;
    constexpr int kRodadas = 5;
    constexpr int kLeituras = 8;
    const int tipos[] = {engine::tcMensalLongoPeriodo, engine::tcMensalMediasMensais};
    bench::BancoSintetico banco("6x46", kAnos, kApoios + 1);
    bench::OpcoesBanco semIndice;
    semIndice.Indice = false;
    bench::BancoSintetico bancoSemIndice("6x46-sem-indice", kAnos, kApoios + 1, semIndice);
    // The reading is short and the machine's load changes over a run: each round reads
    // and calculates side by side, so that all see the same load.
    std::vector<double> leituras;
    std::vector<double> calculos[2];
    std::vector<double> calculosSemIndice[2];
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        leituras.push_back(MedirLeitura(
            banco.Conexao(), Parametros(kAnos, kApoios, 3, engine::tcMensalLongoPeriodo), kLeituras));
        for (int t = 0; t < 2; ++t) {
            calculos[t].push_back(MedirCalculo(banco.Conexao(), Parametros(kAnos, kApoios, 3, tipos[t]), 1));
            calculosSemIndice[t].push_back(
                MedirCalculo(bancoSemIndice.Conexao(), Parametros(kAnos, kApoios, 3, tipos[t]), 1));
        }
    }
    const double leitura = Mediana(leituras);
    std::printf("6 gauges, 46 years, reading the rows once: %.4f s (median of %d rounds of %d)\n", leitura, kRodadas,
                kLeituras);
    for (int t = 0; t < 2; ++t) {
        const double calculo = Mediana(calculos[t]);
        std::printf("6 gauges, 46 years, type %d: %.4f s (median of %d), %.1f times the reading\n", tipos[t], calculo,
                    kRodadas, calculo / leitura);
    }
    for (int t = 0; t < 2; ++t) {
        const double comIndice = Mediana(calculos[t]);
        const double sem = Mediana(calculosSemIndice[t]);
        std::printf("6 gauges, 46 years, type %d, Chuvas without an index: %.4f s (median of %d), %.2f times its "
                    "time with the index (target at most 1.3)\n",
                    tipos[t], sem, kRodadas, sem / comIndice);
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

// Times the consistency calculation of one analysis (a station and 5 supports over 46
// years, type 0) on an agency's whole rainfall table: Chuvas of 50,000 and of
// 2,000,000 rows, both without an index, the other stations' months filling it among
// the analysed gauges' ones. The analysis' own rows are the same in both, so its cost
// should hardly grow with the table: the last line is the 2,000,000-row time over the
// 50,000-row time (target at most 1.5). Beside each, the time of reading the analysis'
// rows once from the table, which no calculation without an index can go below, and
// of the calculation's copy of them by the one statement and by parallel parts.
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/engine/BancoSintetico.h"
#include "bench/engine/Medicao.h"
#include "engine/calculo/Calculo.h"
#include "engine/base/LeituraParalela.h"

namespace {

constexpr int kAnos = 46;
constexpr int kApoios = 5;
constexpr int kRodadas = 5;

}  // namespace

int main()
{
    const long long tamanhos[] = {50000, 2000000};
    std::vector<std::unique_ptr<bench::BancoSintetico>> bancos;
    for (const long long linhas : tamanhos) {
        bench::OpcoesBanco opcoes;
        opcoes.Indice = false;
        opcoes.Linhas = linhas;
        bancos.push_back(
            std::make_unique<bench::BancoSintetico>("escala-" + std::to_string(linhas), kAnos, kApoios + 1, opcoes));
    }
    const engine::ParametrosCorrecoes p = bench::Parametros(kAnos, kApoios, 3, engine::tcMensalLongoPeriodo);
    // Rounds in turn, so that both sizes see the same load of a shared machine.
    std::vector<double> calculos[2];
    std::vector<double> leituras[2];
    std::vector<double> unicas[2];
    std::vector<double> paralelas[2];
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        for (std::size_t b = 0; b < bancos.size(); ++b) {
            calculos[b].push_back(bench::MedirCalculo(bancos[b]->Conexao(), p, 1));
            leituras[b].push_back(bench::MedirLeitura(bancos[b]->Conexao(), p, 1));
            unicas[b].push_back(bench::MedirCopia(bancos[b]->Conexao(), p, false, 1));
            paralelas[b].push_back(bench::MedirCopia(bancos[b]->Conexao(), p, true, 1));
        }
    }
    double medianas[2] = {0.0, 0.0};
    for (std::size_t b = 0; b < bancos.size(); ++b) {
        medianas[b] = bench::Mediana(calculos[b]);
        std::printf("6 gauges, 46 years, type 0, Chuvas of %lld rows without an index: %.4f s (median of %d); "
                    "reading the gauges' rows once: %.4f s; their copy by one statement: %.4f s, "
                    "in %u parallel parts: %.4f s\n",
                    bancos[b]->Linhas(), medianas[b], kRodadas, bench::Mediana(leituras[b]),
                    bench::Mediana(unicas[b]), engine::PartesLeituraParalela(), bench::Mediana(paralelas[b]));
    }
    std::printf("ratio: %.2f\n", medianas[1] / medianas[0]);
    return 0;
}

#pragma once
// What the engine's benchmarks share: a monitor that stays silent, medians of timed
// rounds, and the parameters of a calculation over the synthetic gauges.
#include <functional>
#include <vector>

#include "engine/calculo/CalculoParametros.h"
#include "platform/data/connection/ADOConnection.h"

namespace bench {

// The median of `repeticoes` timings of passo, in seconds.
double Mediana(int repeticoes, const std::function<void()>& passo);
double Mediana(std::vector<double> valores);

// The station kEstacao and `apoios` supports after it over `anos` years from
// kAnoInicial; the first `testadas` supports take part in the test.
engine::ParametrosCorrecoes Parametros(int anos, int apoios, int testadas, int tipo);

// The median time of a whole calculation of p on the connection.
double MedirCalculo(plat::TADOConnection& conexao, const engine::ParametrosCorrecoes& p, int repeticoes);

// The median time of reading, once into memory, every row of Chuvas of the station
// and the supports of p: what any calculation of p must at least read.
double MedirLeitura(plat::TADOConnection& conexao, const engine::ParametrosCorrecoes& p, int repeticoes);

// The median time of the calculation's copy of the analysis' source rows for p, read
// by the one statement or, in parallel, by parts of the table (each rolled back).
double MedirCopia(plat::TADOConnection& conexao, const engine::ParametrosCorrecoes& p, bool paralela,
                  int repeticoes);

}  // namespace bench

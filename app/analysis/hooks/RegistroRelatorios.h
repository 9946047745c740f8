#pragma once
// The reports the analysis windows ask for. The reports are built above the
// analysis windows (they read the set-up window and the charts), so the windows
// cannot call them; the program, and tests, register them here at start-up. With
// nothing registered the windows' report buttons do nothing.
#include <functional>
#include <string>

namespace plat {
class TCustomChart;
}

namespace app {

// Saves the chart once as the report's picture, titled, and previews the report
// until the analyst closes it. A chart that cannot be saved raises, and no
// preview opens.
using TRelatorioGraficoEstacoes = std::function<void(plat::TCustomChart& grafico, const std::string& titulo)>;

void RegistrarRelatorioGraficoEstacoes(TRelatorioGraficoEstacoes relatorio);
const TRelatorioGraficoEstacoes& RelatorioGraficoEstacoes();

}  // namespace app

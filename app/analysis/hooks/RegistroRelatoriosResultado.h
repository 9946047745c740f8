#pragma once
// The reports the results window asks for. The reports are built above the
// analysis windows (they read the windows), so the window reaches them through
// these hooks, which the program, and tests, fill at start-up. With nothing
// registered a request does nothing. Each hook builds its report, previews it
// until the analyst closes the preview, and frees it; what the report raises
// while its pages are made reaches the caller.
#include <functional>
#include <string>

namespace plat {
class TCustomChart;
class TStringList;
}  // namespace plat

namespace app {

enum class TRelatorioResultado { IdentEstacao, DadosEst, SeriesAnalisadas, MemoriaCalculo, Consistido };

struct TRelatoriosResultado {
    // The reports of the window's tables (kind 0 of the preview loop).
    std::function<void(TRelatorioResultado relatorio)> Relatorio;
    // The daily report of the months chosen, each "mm/yyyy".
    std::function<void(const plat::TStringList& meses)> Diario;
    // A chart report (kind 1): the chart saved again, titled, before each preview.
    std::function<void(plat::TCustomChart& grafico, const std::string& titulo)> Grafico;
    // Two charts on one report (kind 2), saved again before each preview.
    std::function<void(plat::TCustomChart& primeiro, plat::TCustomChart& segundo, const std::string& titulo)> Graficos;
    // The index chart (kind 3), saved again before each preview.
    std::function<void(plat::TCustomChart& grafico, const std::string& titulo)> Indice;
};

void RegistrarRelatoriosResultado(TRelatoriosResultado relatorios);
const TRelatoriosResultado& RelatoriosResultado();

}  // namespace app

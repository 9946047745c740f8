#pragma once
// What the main window asks of windows and reports built above it: the set-up
// window of an analysis and the report of the chosen stations. The program
// registers them at start-up, so the shell depends on neither; with nothing
// registered, "&Calcular" stops after its checks and the import, and "Relatório"
// writes only the picture of the map.
#include <functional>
#include <string>

#include "platform/rtl/text/DateTime.h"

namespace plat {
class TStringList;
}

namespace app {

class TFPrincipal;

// Creates the set-up window, hands it the station layer, the station, the candidate
// list itself (not a copy) and the period, runs it and frees it.
using TAbreAnalise = std::function<void(TFPrincipal& principal, const std::string& camadaEstacoes, int codigo,
                                        plat::TStringList& candidatas, plat::TDateTime inicio, plat::TDateTime fim)>;
// Previews the report of the chosen stations until the analyst closes it.
using TRelatorioInicial = std::function<void(TFPrincipal& principal)>;

void RegistrarAbreAnalise(TAbreAnalise abre);
void RegistrarRelatorioInicial(TRelatorioInicial relatorio);
const TAbreAnalise& AbreAnalise();
const TRelatorioInicial& RelatorioInicial();

}  // namespace app

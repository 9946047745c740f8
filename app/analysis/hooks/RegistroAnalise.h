#pragma once
// What the set-up window asks of windows built after it: the results window and
// the monthly chart window. They register here when they exist; with nothing
// registered the set-up window's "&Resultados", the end of a completed
// calculation and "Diagrama de Barras" open nothing.
//
// RegistrarJanelaAnalise puts the set-up window itself into the main window's
// hook, so that "&Calcular" there runs the whole road of an analysis.
#include <functional>
#include <string>

#include "platform/rtl/text/DateTime.h"

namespace plat {
class TComponent;
class TStringList;
}  // namespace plat

namespace app {

class TfrmMain;

// Creates the results window with owner, hands it the station layer and shows it
// modally over the working tables of the last completed calculation.
using TAbreResultados = std::function<void(TfrmMain& main, plat::TComponent* owner)>;
// Shows the monthly chart of the station and the candidates (codes and labels in
// the candidates' order) over the period, modally, and frees it.
using TAbreGraficoEstacoes =
    std::function<void(TfrmMain& main, const std::string& codigo, const plat::TStringList& codigos,
                       const plat::TStringList& nomes, plat::TDateTime inicio, plat::TDateTime fim)>;

void RegistrarResultados(TAbreResultados abre);
void RegistrarGraficoEstacoes(TAbreGraficoEstacoes abre);
const TAbreResultados& AbreResultados();
const TAbreGraficoEstacoes& AbreGraficoEstacoes();

void RegistrarJanelaAnalise();

}  // namespace app

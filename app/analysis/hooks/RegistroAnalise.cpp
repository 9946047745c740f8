// The hooks of the windows the set-up window opens, and the set-up window's own
// registration into the main window: made for one analysis, given the station
// layer, run modally over the station, its candidates and the period, then freed.
#include "app/analysis/hooks/RegistroAnalise.h"

#include <memory>

#include "app/analysis/stationchart/GrafEstacao.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/results/Result.h"
#include "app/shell/mainwindow/Principal.h"
#include "app/shell/mainwindow/Registro.h"

namespace app {

namespace {

TAbreResultados& abreResultados()
{
    static TAbreResultados abre;
    return abre;
}

TAbreGraficoEstacoes& abreGrafico()
{
    static TAbreGraficoEstacoes abre;
    return abre;
}

}  // namespace

void RegistrarResultados(TAbreResultados abre) { abreResultados() = std::move(abre); }
void RegistrarGraficoEstacoes(TAbreGraficoEstacoes abre) { abreGrafico() = std::move(abre); }
const TAbreResultados& AbreResultados() { return abreResultados(); }
const TAbreGraficoEstacoes& AbreGraficoEstacoes() { return abreGrafico(); }

void RegistrarJanelaAnalise()
{
    RegistrarJanelaResultados();
    RegistrarAbreAnalise([](TFPrincipal& principal, const std::string& camadaEstacoes, int codigo,
                            plat::TStringList& candidatas, plat::TDateTime inicio, plat::TDateTime fim) {
        const auto janela = std::make_unique<TfrmMain>(&principal);
        janela->DefinirCamadaEstacoes(camadaEstacoes);
        janela->Executar(codigo, candidatas, inicio, fim);
    });
    RegistrarGraficoEstacoes(AbrirGraficoEstacoes);
}

}  // namespace app

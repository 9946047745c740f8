// The report hooks of the analysis windows, empty until the program fills them.
#include "app/analysis/hooks/RegistroRelatorios.h"

namespace app {

namespace {

TRelatorioGraficoEstacoes& relatorioGraficoEstacoes()
{
    static TRelatorioGraficoEstacoes relatorio;
    return relatorio;
}

}  // namespace

void RegistrarRelatorioGraficoEstacoes(TRelatorioGraficoEstacoes relatorio)
{
    relatorioGraficoEstacoes() = std::move(relatorio);
}

const TRelatorioGraficoEstacoes& RelatorioGraficoEstacoes() { return relatorioGraficoEstacoes(); }

}  // namespace app

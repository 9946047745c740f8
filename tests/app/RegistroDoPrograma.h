#pragma once
// What the program block registers before the program starts (the report of the
// chosen stations, the set-up window of an analysis, the stations' graph and the
// results' reports), registered the same way for the tests that start the whole
// program.
#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/analysis/hooks/RegistroRelatorios.h"
#include "app/analysis/hooks/RegistroRelatoriosResultado.h"
#include "app/shell/mainwindow/Registro.h"
#include "reports/RelatoriosResultado.h"
#include "reports/charts/RpGrafico.h"
#include "reports/tables/RpInicial.h"

namespace testsupport {

inline void RegistraComoOPrograma()
{
    app::RegistrarRelatorioInicial(reports::VisualizarRelatorioInicial);
    app::RegistrarJanelaAnalise();
    app::RegistrarRelatorioGraficoEstacoes(reports::VisualizarGraficoEstacoes);
    app::RegistrarRelatoriosResultado(reports::RelatoriosResultado());
}

}  // namespace testsupport

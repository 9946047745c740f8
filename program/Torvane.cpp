// The program block: the application with its title, the start (Qt's texts in
// Portuguese, the splash window while the main window is made, whose creation
// connects and may ask its questions), then the message loop until the main window
// closes. The report of the chosen stations is registered into the main window
// here, since the shell is built below the reports, and so is the set-up window of
// an analysis, built above it, with the reports its windows ask for.
#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/analysis/hooks/RegistroRelatorios.h"
#include "app/analysis/hooks/RegistroRelatoriosResultado.h"
#include "app/shell/startup/Inicio.h"
#include "app/shell/mainwindow/Registro.h"
#include "platform/rtl/files/FileSizeSignal.h"
#include "platform/ui/core/application/Application.h"
#include "reports/RelatoriosResultado.h"
#include "reports/charts/RpGrafico.h"
#include "reports/tables/RpInicial.h"

int main(int argc, char** argv)
{
    plat::IgnoreFileSizeSignal();
    plat::TApplication::SetCommandLine(argc, argv);
    plat::TApplication& aplicacao = plat::Application();
    aplicacao.SetTitle("TORVANE");
    app::RegistrarRelatorioInicial(reports::VisualizarRelatorioInicial);
    app::RegistrarJanelaAnalise();
    app::RegistrarRelatorioGraficoEstacoes(reports::VisualizarGraficoEstacoes);
    app::RegistrarRelatoriosResultado(reports::RelatoriosResultado());
    int resultado = 0;
    plat::GuardedCall([&] {
        app::IniciaPrograma();
        resultado = aplicacao.Run();
    });
    aplicacao.Shutdown();
    return resultado;
}

// The program block: the application with its title, the splash window while the
// main window is made (its creation connects and may ask its questions), then the
// message loop until the main window closes. The report of the chosen stations is
// registered into the main window here, since the shell is built below the reports,
// and so is the set-up window of an analysis, built above it, with the reports its
// windows ask for.
#include <memory>

#include "app/analysis/RegistroAnalise.h"
#include "app/analysis/RegistroRelatorios.h"
#include "app/shell/Principal.h"
#include "app/shell/Registro.h"
#include "app/shell/Sobre.h"
#include "platform/rtl/FileSizeSignal.h"
#include "platform/ui/core/Application.h"
#include "reports/RpGrafico.h"
#include "reports/RpInicial.h"

int main(int argc, char** argv)
{
    plat::IgnoreFileSizeSignal();
    plat::TApplication::SetCommandLine(argc, argv);
    plat::TApplication& aplicacao = plat::Application();
    aplicacao.SetTitle("TORVANE");
    app::RegistrarRelatorioInicial(reports::VisualizarRelatorioInicial);
    app::RegistrarJanelaAnalise();
    app::RegistrarRelatorioGraficoEstacoes(reports::VisualizarGraficoEstacoes);
    int resultado = 0;
    plat::GuardedCall([&] {
        auto splash = std::make_unique<app::TFSplash>(nullptr);
        splash->Show();
        splash->Widget()->repaint();
        auto* principal = new app::TFPrincipal(&aplicacao);
        aplicacao.SetMainForm(principal);
        splash->Hide();
        splash.reset();
        principal->Show();
        resultado = aplicacao.Run();
    });
    aplicacao.Shutdown();
    return resultado;
}

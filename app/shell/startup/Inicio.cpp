#include "app/shell/startup/Inicio.h"

// The splash is freed before the main window is shown, also when making the main
// window fails, so a failed start leaves no window behind.

#include <memory>

#include "app/shell/mainwindow/Principal.h"
#include "app/shell/startup/Sobre.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Translations.h"

namespace app {

TFPrincipal* IniciaPrograma()
{
    plat::TApplication& aplicacao = plat::Application();
    // Without Qt's translations installed its standard dialogs stay English.
    plat::LoadQtTranslations("pt_BR");
    auto splash = std::make_unique<TFSplash>(nullptr);
    splash->Show();
    splash->Widget()->repaint();
    auto* principal = new TFPrincipal(&aplicacao);
    aplicacao.SetMainForm(principal);
    splash->Hide();
    splash.reset();
    principal->Show();
    return principal;
}

}  // namespace app

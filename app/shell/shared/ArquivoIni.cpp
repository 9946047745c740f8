// Where the settings file lies (ArquivoIni.h): beside the program, whichever folder
// it was started from.
#include "app/shell/shared/ArquivoIni.h"

#include "platform/ui/core/application/Application.h"

namespace app {

std::string ArquivoIni() { return plat::Application().ProgramFolder() + "Torvane.ini"; }

}  // namespace app

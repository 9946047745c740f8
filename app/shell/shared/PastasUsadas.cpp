// Folders kept in "Torvane.ini" beside the program, beside the connection the main
// window keeps there. A failure to write the file costs only the memory of the
// folder: the export or the report has been saved already.
#include "app/shell/shared/PastasUsadas.h"

#include <filesystem>
#include <system_error>

#include "app/shell/shared/ArquivoIni.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/dialogs/Dialogs.h"

namespace app {

namespace {

const char* const SecaoPastas = "Pastas";

}  // namespace

std::string PastaInicial(const std::string& tipo)
{
    const std::string programa = plat::Application().ProgramFolder();
    std::string pasta;
    try {
        pasta = plat::TIniFile(ArquivoIni()).ReadString(SecaoPastas, tipo, "");
    } catch (const plat::Exception&) {
        return programa;
    }
    std::error_code erro;
    if (pasta.empty() || !std::filesystem::is_directory(pasta, erro))
        return programa;
    return plat::IncludeTrailingPathDelimiter(pasta);
}

void LembrarPasta(const std::string& tipo, const std::string& arquivo)
{
    const std::string pasta = plat::ExtractFilePath(arquivo);
    if (pasta.empty())
        return;
    try {
        plat::TIniFile(ArquivoIni()).WriteString(SecaoPastas, tipo, pasta);
    } catch (const plat::Exception&) {
    }
}

bool EscolherArquivo(plat::TOpenDialog& dialogo, const std::string& tipo, const std::string& nome)
{
    dialogo.SetInitialDir(PastaInicial(tipo));
    dialogo.SetFileName(nome);
    if (!dialogo.Execute())
        return false;
    LembrarPasta(tipo, dialogo.FileName());
    return true;
}

}  // namespace app

#pragma once
// The folder each kind of file was last saved in. A save dialog opens where the
// analyst saved that kind of file last time (the program's folder the first time)
// with an empty name to type, so a second export lands beside the first without
// walking the folders again. The folders are kept in the program's ini file, section
// "Pastas", one key per kind, so they outlive the run; a folder that is gone since,
// or an ini file that cannot be written, falls back to the program's folder.
#include <string>

namespace plat {
class TOpenDialog;
}

namespace app {

// The kinds of file the windows save.
inline constexpr const char* PastaExportacaoTexto = "ExportacaoTexto";
inline constexpr const char* PastaExportacaoAccess = "ExportacaoAccess";
inline constexpr const char* PastaRelatorioPdf = "RelatorioPdf";

// The folder (with its trailing "/") a save dialog of tipo starts in.
std::string PastaInicial(const std::string& tipo);
// Remembers the folder of arquivo for tipo.
void LembrarPasta(const std::string& tipo, const std::string& arquivo);

// Sets dialogo to open in the folder of tipo with nome as its file name (empty by
// default), runs it and, when a file was chosen, remembers its folder.
bool EscolherArquivo(plat::TOpenDialog& dialogo, const std::string& tipo, const std::string& nome = {});

}  // namespace app

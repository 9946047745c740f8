#pragma once
// The grid menu as the program offers it: in Portuguese, with the export asking,
// as the program's own saves do, before it replaces a file.
#include <string>

namespace grid {
class TtsBaseGrid;
}

namespace app {

// True when arquivo does not exist, or the analyst agrees to replace it.
bool PodeSubstituir(const std::string& arquivo);

// Offers the grid's menu on grade; its export dialog proposes nomeArquivo.
void OferecerMenuDaGrade(grid::TtsBaseGrid& grade, const std::string& nomeArquivo);

}  // namespace app

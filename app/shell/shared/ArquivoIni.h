#pragma once
// The program's settings, in "Torvane.ini" beside the program: the connection the
// main window opens at start-up and the folders the save dialogs remember, each in
// its own section. Every reader and writer opens the file for one step only, so
// what one writes the next one reads.
#include <string>

namespace app {

// The settings file, with its folder.
std::string ArquivoIni();

}  // namespace app

#pragma once
// The texts Qt itself shows (the file dialog, the standard buttons of the message
// boxes, an edit's context menu) in the program's language, from Qt's own
// translations as the system's package installs them.
#include <string>

namespace plat {

// Loads Qt's translations for language ("pt_BR"): qtbase_<language>.qm from Qt's
// translations folder, or from folder when one is given. Returns whether the file
// was found and loaded; without it Qt's texts stay English. Makes the application.
bool LoadQtTranslations(const std::string& language, const std::string& folder = {});
// Back to Qt's English texts.
void UnloadQtTranslations();

}  // namespace plat

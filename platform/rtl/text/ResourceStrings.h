#pragma once
// Texts known by number, as the platform's string resources: the program
// registers them at start-up and libraries load them by identifier.
#include <string>

namespace plat {

void RegisterResourceString(int id, const std::string& text);
// "" for an identifier nobody registered.
std::string LoadResString(int id);

}  // namespace plat

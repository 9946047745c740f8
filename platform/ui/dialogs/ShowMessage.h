#pragma once
// The platform's simple message: the text with one OK button under the
// application's title, no icon; returns once it is closed.
#include <string>

namespace plat {

void ShowMessage(const std::string& msg);

}  // namespace plat

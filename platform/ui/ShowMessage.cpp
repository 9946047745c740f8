#include "platform/ui/ShowMessage.h"

#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

namespace plat {

void ShowMessage(const std::string& msg) { MessageBox(msg, Application().Title(), MB_OK); }

}  // namespace plat

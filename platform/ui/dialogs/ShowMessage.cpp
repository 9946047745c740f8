#include "platform/ui/dialogs/ShowMessage.h"

#include "platform/ui/core/application/Application.h"
#include "platform/ui/dialogs/MessageBox.h"

namespace plat {

void ShowMessage(const std::string& msg) { MessageBox(msg, Application().Title(), MB_OK); }

}  // namespace plat

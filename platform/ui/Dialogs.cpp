#include "platform/ui/Dialogs.h"

#include "platform/ui/Application.h"
#include "platform/ui/Prompter.h"

namespace plat {

bool TOpenDialog::Execute()
{
    Application();
    const std::optional<std::string> chosen = CurrentPrompter().ChooseFile(FileDialogRequest{filter_, fileName_});
    if (!chosen)
        return false;
    fileName_ = *chosen;
    return true;
}

}  // namespace plat

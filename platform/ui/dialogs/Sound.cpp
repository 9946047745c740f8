#include "platform/ui/dialogs/Sound.h"

#include <QApplication>

#include "platform/ui/core/application/Application.h"

namespace plat {

void MessageBeep()
{
    Application();
    QApplication::beep();
}

}  // namespace plat

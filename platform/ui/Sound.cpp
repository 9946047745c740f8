#include "platform/ui/Sound.h"

#include <QApplication>

#include "platform/ui/Application.h"

namespace plat {

void MessageBeep()
{
    Application();
    QApplication::beep();
}

}  // namespace plat

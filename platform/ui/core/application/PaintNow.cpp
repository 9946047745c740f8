// The wait is bounded: a window manager that never shows the window leaves it
// to the next turn of the loop, as before, instead of holding the work.
#include "platform/ui/core/application/PaintNow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include "platform/ui/core/Controls.h"

namespace plat {

namespace {

constexpr int kWaitMs = 500;

}  // namespace

void PaintNow(TWinControl& control)
{
    if (!control.HasWidget() || !control.Widget()->isVisible())
        return;
    QWidget* window = control.Widget()->window();
    QElapsedTimer waited;
    waited.start();
    while (window->windowHandle() != nullptr && !window->windowHandle()->isExposed() && waited.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace plat

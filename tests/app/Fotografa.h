#pragma once
// A picture of a window as a person sees it: offscreen the window paints itself
// into the picture; on a real X server (Xvfb) the screen is grabbed once the
// window is exposed, so the window manager's placing and frame are what is seen.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace testsupport {

inline QImage Fotografa(QWidget& janela)
{
    for (int i = 0; i < 100 && !(janela.windowHandle() != nullptr && janela.windowHandle()->isExposed()); ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    if (QGuiApplication::platformName() == "xcb")
        return janela.screen()->grabWindow(janela.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return janela.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace testsupport

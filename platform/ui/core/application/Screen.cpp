#include "platform/ui/core/application/Screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/graphics/Cursors.h"
#include "platform/ui/graphics/CursorsQt.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

TScreen::TScreen() : cursor_(crDefault) {}

namespace {

QRect PrimaryScreen(bool available)
{
    Application();
    const QScreen* s = QGuiApplication::primaryScreen();
    if (s == nullptr)
        return QRect(0, 0, 1024, 768);
    return available ? s->availableGeometry() : s->geometry();
}

}  // namespace

int TScreen::Width() const { return fixed_ ? fixed_->width : PrimaryScreen(false).width(); }

int TScreen::Height() const { return fixed_ ? fixed_->height : PrimaryScreen(false).height(); }

TRect TScreen::WorkAreaRect() const { return fixed_ ? fixed_->workArea : FromQRect(PrimaryScreen(true)); }

void TScreen::SetFixedSize(int width, int height) { SetFixedSize(width, height, Rect(0, 0, width, height)); }

void TScreen::SetFixedSize(int width, int height, const TRect& workArea) { fixed_ = Fixed{width, height, workArea}; }

void TScreen::ClearFixedSize() { fixed_.reset(); }

void TScreen::SetCursor(TCursor cursor)
{
    if (cursor == cursor_)
        return;
    Application();
    if (cursor_ != crDefault)
        QApplication::restoreOverrideCursor();
    cursor_ = cursor;
    if (cursor_ != crDefault)
        QApplication::setOverrideCursor(ToQCursor(cursor_));
}

TScreen& Screen()
{
    static TScreen screen;
    return screen;
}

}  // namespace plat

#include "platform/map/MapWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/map/TMap.h"
#include "platform/ui/core/application/Application.h"

namespace plat {

namespace {

int ButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= moLeftButton;
    if (buttons & Qt::RightButton) code |= moRightButton;
    if (buttons & Qt::MiddleButton) code |= moMiddleButton;
    return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= moShiftKey;
    if (modifiers & Qt::ControlModifier) code |= moCtrlKey;
    if (modifiers & Qt::AltModifier) code |= moAltKey;
    return code;
}

int X(const QMouseEvent* e) { return static_cast<int>(e->position().x()); }
int Y(const QMouseEvent* e) { return static_cast<int>(e->position().y()); }

}  // namespace

MapWidget::MapWidget(TMap& map, QWidget* parent) : QWidget(parent), map_(map) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void MapWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, map_.ScreenImage());
}

void MapWidget::mousePressEvent(QMouseEvent* e) {
    GuardedCall([&] { map_.MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), X(e), Y(e)); });
}

void MapWidget::mouseMoveEvent(QMouseEvent* e) {
    GuardedCall([&] { map_.MouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()), X(e), Y(e)); });
}

void MapWidget::mouseReleaseEvent(QMouseEvent* e) {
    GuardedCall([&] { map_.MouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), X(e), Y(e)); });
}

void MapWidget::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) map_.CancelDrag();
    QWidget::keyPressEvent(e);
}

void MapWidget::hideEvent(QHideEvent*) { map_.CancelDrag(); }

}  // namespace plat

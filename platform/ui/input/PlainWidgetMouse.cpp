#include "platform/ui/input/PlainWidgetMouse.h"

// A panel or a form is drawn by Qt from a plain QFrame or QWidget, which takes no
// part in the mouse: without a route of its own, a real click on it reaches none
// of the platform's handlers, although the input simulator (which hands input to
// the router directly) reaches them all. A filter on the widget hands its own
// mouse events to the router; an event a child passed up (Qt gives the parent
// what a child ignores) is left alone, as the platform never sends a child's
// click to its parent. Standard widgets keep their own mouse, but the right button
// on them asks the platform for the control's pop-up menu first, and a press on
// them is told to the press watchers as the router tells a routed one: a panel or
// list that goes at a press elsewhere went at none on a plain button.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Controls.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/KeysQt.h"
#include "platform/ui/input/PressObservers.h"

namespace plat::input {

namespace {

// Marks a widget whose mouse this route hands to the router.
constexpr const char* kRoutedMouse = "plat.routedMouse";

// --- Plain widgets ----------------------------------------------------------

TMouseButton ButtonOf(Qt::MouseButton b)
{
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

class PlainMouseFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            break;
        case QEvent::ContextMenu:
            // The router already asked for the menu on the right release.
            return OwnPoint(*widget, static_cast<QContextMenuEvent*>(event)->pos());
        default:
            return false;
        }
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = e->position().toPoint();
        auto* control = dynamic_cast<TWinControl*>(ControlOfWidget(widget));
        if (control == nullptr)
            return false;
        // While a button pressed on the widget is held, Qt gives it every move and the
        // release, wherever the pointer is (over a child too): they end its click and
        // free the mouse.
        if (!holding_ && !OwnPoint(*widget, at))
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            holding_ = e->buttons() != Qt::NoButton;
        else if (event->type() != QEvent::MouseMove)
            holding_ = true;
        // A frame's client area is the whole widget, and so is a shown form's (the
        // window manager's frame lies outside it).
        const TPoint client = Point(at.x(), at.y());
        const TShiftState shift = ShiftOf(e->modifiers(), e->buttons());
        GuardedCall([&] {
            if (event->type() == QEvent::MouseMove)
                MouseMove(control, client, shift);
            else
                MouseButton(control, ButtonOf(e->button()), event->type() != QEvent::MouseButtonRelease, client, shift,
                            EventTime(*e));
        });
        return true;
    }

private:
    bool holding_ = false;

    // Whether the point is on the widget itself rather than on one of its visible
    // child controls (a child's own event, passed up because it ignored it).
    static bool OwnPoint(const QWidget& widget, QPoint at)
    {
        for (const QWidget* child = widget.childAt(at); child != nullptr; child = child->parentWidget()) {
            if (child == &widget)
                return true;
            if (ControlOfWidget(child) != nullptr)
                return false;
        }
        return true;
    }
};

// --- Standard widgets' pop-up menus -------------------------------------------

bool Routed(const QWidget& widget)
{
    return widget.property("plat.routedInput").toBool() || widget.property(kRoutedMouse).toBool();
}

class ContextMenuFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // Self-drawn and routed widgets had the right button through the router;
        // the keyboard's menu key comes only here, to the focused widget, whose
        // control (or a control around it) answers it.
        if (Routed(*widget)) {
            if (request->reason() != QContextMenuEvent::Keyboard)
                return false;
            TControl* control = ControlOfWidget(widget);
            if (control == nullptr)
                return false;
            const QPoint global = request->globalPos();
            GuardedCall([&] { control->RequestContextMenu(Point(global.x(), global.y())); });
            return true;
        }
        // The request may come to a widget inside a control's (a spin box's edit).
        const QWidget* owner = widget;
        while (owner != nullptr && ControlOfWidget(owner) == nullptr)
            owner = owner->parentWidget();
        if (owner == nullptr || Routed(*owner))
            return false;
        TControl* control = ControlOfWidget(owner);
        const QPoint global = request->globalPos();
        bool handled = false;
        GuardedCall([&] { handled = control->Perform(WM_CONTEXTMENU, 0, MakeLParam(global.x(), global.y())) != 0; });
        return handled;
    }
};

// The control whose standard widget (or a part of it: a spin box's line, a list's
// viewport) the widget is, or none when the widget is routed or no control's.
TWinControl* StandardOwner(const QWidget* widget)
{
    const QWidget* owner = widget;
    while (owner != nullptr && ControlOfWidget(owner) == nullptr)
        owner = owner->parentWidget();
    if (owner == nullptr || Routed(*owner))
        return nullptr;
    return dynamic_cast<TWinControl*>(ControlOfWidget(owner));
}

class StandardPressFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) ||
            !watched->isWidgetType())
            return false;
        // Qt offers a press a child ignored to its parents too, as a copy: only the
        // first widget's is the press.
        auto* widget = static_cast<QWidget*>(watched);
        auto* e = static_cast<QMouseEvent*>(event);
        const bool passedUp = !last_.isNull() && widget->isAncestorOf(last_) && e->timestamp() == lastTime_ &&
                              e->globalPosition() == lastAt_ && e->type() == lastType_;
        last_ = widget;
        lastTime_ = e->timestamp();
        lastAt_ = e->globalPosition();
        lastType_ = e->type();
        if (passedUp)
            return false;
        if (TWinControl* control = StandardOwner(widget))
            GuardedCall([&] { NotifyPress(control, ButtonOf(e->button())); });
        return false;
    }

private:
    QPointer<QWidget> last_;
    quint64 lastTime_ = 0;
    QPointF lastAt_;
    QEvent::Type lastType_ = QEvent::None;
};

}  // namespace

void RouteMouseOf(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->setProperty(kRoutedMouse, true);
    widget->installEventFilter(new PlainMouseFilter(widget));
}

void RouteContextMenus()
{
    static ContextMenuFilter* filter = nullptr;
    if (filter != nullptr || qApp == nullptr)
        return;
    filter = new ContextMenuFilter(qApp);
    qApp->installEventFilter(filter);
}

void TellPressesOfStandardWidgets()
{
    static StandardPressFilter* filter = nullptr;
    if (filter != nullptr || qApp == nullptr)
        return;
    filter = new StandardPressFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace plat::input

#include "platform/ui/input/DragDrop.h"

#include <cstdlib>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/SystemMetrics.h"
#include "platform/ui/input/Input.h"

namespace plat {

namespace {

struct Drag {
    TControl* source = nullptr;
    // What the handlers get as Source.
    TObject* travelling = nullptr;
    bool started = false;
    // Where the pointer was when the drag was asked for, and how far it must go.
    TPoint from;
    int threshold = 0;
    // The control under the pointer that heard of the drag last, and its answer.
    TControl* over = nullptr;
    bool accepted = false;
    TPoint at;
};

Drag& Current()
{
    static Drag drag;
    return drag;
}

// A drag that is being ended, so that a control freed by a handler on the way
// is not told anything more.
Drag*& Ending()
{
    static Drag* ending = nullptr;
    return ending;
}

TControl* ControlAt(TWinControl* parent, TPoint screen)
{
    const TPoint p = parent->ScreenToClient(screen);
    for (int i = parent->ControlCount() - 1; i >= 0; --i) {
        TControl* child = parent->Controls(i);
        if (!child->Visible() || !child->Enabled() || !child->BoundsRect().Contains(p))
            continue;
        if (auto* windowed = dynamic_cast<TWinControl*>(child))
            return ControlAt(windowed, screen);
        return child;
    }
    return parent;
}

// The enabled control deepest under the point in the window that holds near.
TControl* ControlUnder(TControl* near, TPoint screen)
{
    if (near == nullptr)
        return nullptr;
    TControl* top = near;
    while (top->Parent() != nullptr)
        top = top->Parent();
    if (!top->Enabled() || !top->ClientRect().Contains(top->ScreenToClient(screen)))
        return nullptr;
    if (auto* windowed = dynamic_cast<TWinControl*>(top))
        return ControlAt(windowed, screen);
    return top;
}

void AskCursor(TControl* control)
{
    GuardedCall([control] { control->Perform(WM_SETCURSOR, 0, MakeLParam(HTCLIENT, static_cast<int>(WM_MOUSEMOVE))); });
}

}  // namespace

class DragSession {
public:
    static void Begin(TControl* source, bool immediate, int threshold)
    {
        Drag& d = Current();
        if (d.source != nullptr)
            return;
        d = Drag{};
        d.source = source;
        d.from = GetCursorPos();
        d.at = d.from;
        d.threshold = threshold < 0 ? GetSystemMetrics(SM_CXDRAG) : threshold;
        // The drag takes the mouse: whoever held it hears that it lost it.
        if (GetCapture() != nullptr)
            ReleaseCapture();
        if (immediate)
            Start(source);
    }

    static void Start(TControl* near)
    {
        Drag& d = Current();
        TControl* source = d.source;
        d.started = true;
        TObject* object = nullptr;
        GuardedCall([&] { source->DoStartDrag(object); });
        if (d.source != source)
            return;
        d.travelling = object != nullptr ? object : source;
        MoveTo(near, d.at);
    }

    static void MoveTo(TControl* near, TPoint screen)
    {
        Drag& d = Current();
        TControl* const source = d.source;
        d.at = screen;
        TControl* under = ControlUnder(near, screen);
        if (under != d.over) {
            if (d.over != nullptr)
                Over(d.over, d.travelling, screen, dsDragLeave);
            if (d.source != source)
                return;
            d.over = under;
            d.accepted = under != nullptr && Over(under, d.travelling, screen, dsDragEnter);
        } else if (under != nullptr) {
            d.accepted = Over(under, d.travelling, screen, dsDragMove);
        }
        if (d.source != source)
            return;
        const TCursor cursor = d.accepted ? crDrag : crNoDrop;
        // The source keeps the pointer's grab while the pointer is elsewhere.
        if (d.over != d.source)
            ShowCursor(d.source, cursor);
        ShowCursor(d.over, cursor);
    }

    static void Finish(bool drop)
    {
        Drag d = Current();
        if (d.source == nullptr)
            return;
        Current() = Drag{};
        Ending() = &d;
        const struct Done {
            ~Done() { Ending() = nullptr; }
        } done;
        TControl* target = nullptr;
        if (d.started) {
            if (drop && d.over != nullptr && d.accepted) {
                const TPoint p = d.over->ScreenToClient(d.at);
                GuardedCall([&] { d.over->DragDrop(d.travelling, p.X, p.Y); });
                target = d.over;
            } else if (d.over != nullptr) {
                Over(d.over, d.travelling, d.at, dsDragLeave);
            }
            if (d.source != nullptr && d.source != d.over)
                AskCursor(d.source);
            if (d.over != nullptr)
                AskCursor(d.over);
            else
                ShowCursor(nullptr, crDefault);
        }
        if (d.source != nullptr) {
            const TPoint p = d.source->ScreenToClient(d.at);
            GuardedCall([&] { d.source->DoEndDrag(target, p.X, p.Y); });
        }
    }

    static bool Over(TControl* control, TObject* travelling, TPoint screen, TDragState state)
    {
        bool accept = false;
        const TPoint p = control->ScreenToClient(screen);
        GuardedCall([&] { control->DragOver(travelling, p.X, p.Y, state, accept); });
        return accept;
    }
};

TControl* DragControl() { return Current().source; }

void ForgetDragControl(TControl* control)
{
    Drag& d = Current();
    if (d.source == control)
        d = Drag{};
    else if (d.over == control) {
        d.over = nullptr;
        d.accepted = false;
    }
    if (Drag* ending = Ending()) {
        if (ending->source == control)
            ending->source = nullptr;
        if (ending->over == control) {
            ending->over = nullptr;
            ending->accepted = false;
        }
    }
}

void TControl::BeginDrag(bool immediate, int threshold) { DragSession::Begin(this, immediate, threshold); }

bool TControl::Dragging() const { return Current().source == this; }

void TControl::EndDrag(bool drop)
{
    if (Dragging())
        DragSession::Finish(drop);
}

void TControl::DoStartDrag(TObject*& dragObject)
{
    if (OnStartDrag)
        OnStartDrag(this, dragObject);
}

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept)
{
    accept = static_cast<bool>(OnDragOver);
    if (OnDragOver)
        OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y)
{
    if (OnDragDrop)
        OnDragDrop(this, source, x, y);
}

void TControl::DoEndDrag(TObject* target, int x, int y)
{
    if (OnEndDrag)
        OnEndDrag(this, target, x, y);
}

namespace input {

bool DragMouseMove(TWinControl* near, TPoint screen)
{
    Drag& d = Current();
    if (d.source == nullptr)
        return false;
    if (d.started) {
        DragSession::MoveTo(near, screen);
        return true;
    }
    d.at = screen;
    if (std::abs(screen.X - d.from.X) >= d.threshold || std::abs(screen.Y - d.from.Y) >= d.threshold)
        DragSession::Start(near);
    return true;
}

bool DragMouseButton(TWinControl* near, TPoint screen, bool down, unsigned upMessage, WPARAM keys)
{
    Drag& d = Current();
    if (d.source == nullptr)
        return false;
    // A press while dragging has nowhere to go.
    if (down)
        return true;
    if (!d.started) {
        // A drag that never started leaves the release to its control, which
        // still drags while it hears it, and then ends unstarted.
        TControl* source = d.source;
        const TPoint p = source->ScreenToClient(screen);
        GuardedCall([&] { source->Perform(upMessage, keys, MakeLParam(p.X, p.Y)); });
        if (Current().source == source)
            DragSession::Finish(false);
        return true;
    }
    if (!(screen == d.at))
        DragSession::MoveTo(near, screen);
    DragSession::Finish(true);
    return true;
}

bool DragKey(std::uint16_t vk, bool down)
{
    if (Current().source == nullptr || vk != VK_ESCAPE || !down)
        return false;
    DragSession::Finish(false);
    return true;
}

}  // namespace input

}  // namespace plat

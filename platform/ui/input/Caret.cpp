#include "platform/ui/input/Caret.h"

#include "platform/ui/core/Controls.h"

namespace plat {

namespace {

struct CaretState {
    TWinControl* owner = nullptr;
    int width = 0;
    int height = 0;
    TPoint pos;
    int hidden = 1;
};

CaretState& Caret()
{
    static CaretState caret;
    return caret;
}

void Refresh()
{
    if (Caret().owner != nullptr)
        Caret().owner->Invalidate();
}

}  // namespace

bool CreateCaret(TWinControl* owner, int width, int height)
{
    if (owner == nullptr)
        return false;
    DestroyCaret();
    CaretState& c = Caret();
    c.owner = owner;
    c.width = width <= 0 ? 1 : width;
    c.height = height;
    c.pos = TPoint{};
    c.hidden = 1;
    return true;
}

bool DestroyCaret()
{
    CaretState& c = Caret();
    if (c.owner == nullptr)
        return false;
    TWinControl* owner = c.owner;
    c = CaretState{};
    owner->Invalidate();
    return true;
}

bool SetCaretPos(int x, int y)
{
    CaretState& c = Caret();
    if (c.owner == nullptr)
        return false;
    c.pos = Point(x, y);
    Refresh();
    return true;
}

TPoint GetCaretPos() { return Caret().pos; }

bool ShowCaret(TWinControl* owner)
{
    CaretState& c = Caret();
    if (c.owner == nullptr || (owner != nullptr && owner != c.owner) || c.hidden == 0)
        return false;
    --c.hidden;
    Refresh();
    return true;
}

bool HideCaret(TWinControl* owner)
{
    CaretState& c = Caret();
    if (c.owner == nullptr || (owner != nullptr && owner != c.owner))
        return false;
    ++c.hidden;
    Refresh();
    return true;
}

TWinControl* CaretOwner() { return Caret().owner; }

bool CaretVisible() { return Caret().owner != nullptr && Caret().hidden == 0; }

TRect CaretRect()
{
    const CaretState& c = Caret();
    return Bounds(c.pos.X, c.pos.Y, c.width, c.height);
}

}  // namespace plat

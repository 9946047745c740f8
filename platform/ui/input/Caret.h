#pragma once
// The one caret of the user interface: a solid block in its owner's client
// area, shown over the window image (never drawn into it). Hiding counts: each
// HideCaret needs a ShowCaret; a new caret starts hidden.
#include "platform/ui/core/Types.h"

namespace plat {

class TWinControl;

bool CreateCaret(TWinControl* owner, int width, int height);
bool DestroyCaret();
bool SetCaretPos(int x, int y);
TPoint GetCaretPos();
bool ShowCaret(TWinControl* owner);
bool HideCaret(TWinControl* owner);

TWinControl* CaretOwner();
// Whether the caret shows now, and where (in its owner's client area).
bool CaretVisible();
TRect CaretRect();

}  // namespace plat

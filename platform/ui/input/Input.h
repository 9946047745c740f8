#pragma once
// Focus, mouse capture and the pointer shape shown, as the platform keeps them:
// one focused windowed control, one capturing control, one cursor.
#include "platform/ui/graphics/Cursors.h"

namespace plat {

class TControl;
class TWinControl;

TWinControl* GetFocus();
// Moves the focus: WM_KILLFOCUS and CM_EXIT to the old control, CM_ENTER and
// WM_SETFOCUS to the new one.
void SetFocusTo(TWinControl* control);

// While a control captures the mouse, every mouse message goes to it.
TWinControl* GetCapture();
void SetCapture(TWinControl* control);
// Sends WM_CAPTURECHANGED to the control that held the capture.
void ReleaseCapture();
// A window becomes modal: a drag is cancelled, the capturing control hears
// WM_CANCELMODE and loses the capture, and no widget keeps a mouse grab.
void CancelMouseModes();

// The pointer shape shown now (what WM_SETCURSOR handling chose last).
TCursor CurrentCursor();
void ShowCursor(TControl* over, TCursor cursor);

}  // namespace plat

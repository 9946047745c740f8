#pragma once
// Painting a window at once, for a window shown just before work that keeps the
// event loop from turning: the window system shows a new window only after a
// round trip, so the paint waits (a moment at most) until it does.
namespace plat {

class TWinControl;

// Paints control's shown window now, once the window system shows it; takes no
// input meanwhile. A control with no window, or a hidden one, is left alone.
void PaintNow(TWinControl& control);

}  // namespace plat

#pragma once
// Drag and drop between the controls of the program, one drag at a time. A
// control starts it from code (TControl::BeginDrag); from then on the input
// routing hands the pointer's moves and the release to the drag instead of to
// the window under the capture: each move is a drag over the control under the
// pointer, which answers whether it accepts (the pointer shows crDrag or
// crNoDrop), and the release drops on it when it accepted. Esc cancels.
#include <cstdint>

#include "platform/ui/core/Controls.h"

namespace plat {

// The control being dragged (also while its start waits for the threshold), or none.
TControl* DragControl();

// Forgets a control that goes away, as source or as the control under the pointer.
void ForgetDragControl(TControl* control);

namespace input {

// The routing hooks: each answers whether the input belonged to a drag, in
// which case the routing delivers it nowhere else. near is the window the input
// came to; screen the pointer in screen coordinates.
bool DragMouseMove(TWinControl* near, TPoint screen);
// upMessage and keys: the release message a control would get, with its key flags.
bool DragMouseButton(TWinControl* near, TPoint screen, bool down, unsigned upMessage, WPARAM keys);
bool DragKey(std::uint16_t vk, bool down);

}  // namespace input

}  // namespace plat

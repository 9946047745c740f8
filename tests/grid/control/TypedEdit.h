#pragma once
// A person's edit of a plain grid's current cell: the grid takes the focus and
// paints, and the text is typed as keys over the cell.
#include <string>

#include "grid/control/plain/Grid.h"
#include "grid/control/selection/CurrentCell.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"

namespace grid::testing {

// True when the current cell then holds the typed text as its edit.
inline bool TypeIntoCurrentCell(TtsGrid& grid, const std::string& text)
{
    plat::InputSimulator sim;
    sim.Focus(&grid);
    grid.Invalidate();
    grid.Update();
    plat::TWinControl* focus = plat::GetFocus();
    sim.Type(focus != nullptr ? focus : &grid, text);
    plat::DispatchPendingMessages();
    return grid.CurrentCell().GetEditValue() == plat::Variant(text);
}

}  // namespace grid::testing

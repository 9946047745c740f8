#pragma once
// The layout the grid base tests share: a client area of 300 by 120 without
// border or scroll bars, 20 columns 50 wide and 50 rows 20 high, each with a
// one-pixel line, so that columns start every 51 pixels and rows every 21.
#include "grid/support/customgrid/CustomGrid.h"
#include "platform/ui/core/application/Application.h"

namespace grid::test {

inline void LayOutTestGrid(TCustomGrid_ts& grid)
{
    plat::Application();
    grid.SetBorderStyle(plat::bsNone);
    grid.SetScrollBars(ssNone);
    grid.SetBounds(0, 0, 300, 120);
    grid.SetColCount(20);
    grid.SetRowCount(50);
    grid.SetDefaultColWidth(50);
    grid.SetDefaultRowHeight(20);
}

}  // namespace grid::test

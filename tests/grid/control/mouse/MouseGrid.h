#pragma once
// A grid of eight data columns of 20 pixels and rows of 20 behind a row bar of
// 14 and a heading of 15 in a window of 300 x 200 (so rows 1 to 9 show, the
// ninth in part), driven by real mouse input; it logs the change events, the
// mouse status and the mouse events in the order they fire.
#include <memory>
#include <string>

#include "platform/ui/core/Clock.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/EventLogGrid.h"

namespace grid::testing {

class MouseGrid : public EventLogGrid {
public:
    explicit MouseGrid(int rows = 8)
    {
        SetBorderStyle(plat::bsNone);
        SetCols(8);
        SetRows(rows);
        SetDefaultColWidth(20);
        SetDefaultRowHeight(20);
        SetRowBarWidth(14);
        SetHeadingHeight(15);
        SetBounds(0, 0, 300, 200);
        // Presses on selected rows and columns select rather than move.
        SetRowMoving(false);
        SetColMoving(false);
        OnMouseDown = [this](plat::TObject*, plat::TMouseButton b, plat::TShiftState, int, int) {
            Log("MouseDown", b);
        };
        OnMouseUp = [this](plat::TObject*, plat::TMouseButton b, plat::TShiftState, int, int) { Log("MouseUp", b); };
        OnClick = [this](plat::TObject*) { Log("Click"); };
        OnDblClick = [this](plat::TObject*) { Log("DblClick"); };
        OnClickCell = [this](plat::TObject*, int dc, int dr, int uc, int ur, TtsClickPosition, TtsClickPosition) {
            Log("ClickCell", dc, dr, uc, ur);
        };
        OnDblClickCell = [this](plat::TObject*, int c, int r, TtsClickPosition) { Log("DblClickCell", c, r); };
        OnHeadingDown = [this](plat::TObject*, int c) { Log("HeadingDown", c); };
        OnHeadingUp = [this](plat::TObject*, int c) { Log("HeadingUp", c); };
        OnHeadingClick = [this](plat::TObject*, int c) { Log("HeadingClick", c); };
        HandleNeeded();
    }

    // Client points: the middle of a cell, and its first pixel.
    static int ColX(int displayCol) { return displayCol == 0 ? 7 : 14 + 20 * (displayCol - 1) + 10; }
    static int RowY(int displayRow) { return displayRow == 0 ? 7 : 15 + 20 * (displayRow - 1) + 10; }
    static int ColLeft(int displayCol) { return 14 + 20 * (displayCol - 1); }

    void Click(int x, int y, plat::TShiftState shift = 0, plat::TMouseButton b = plat::mbLeft)
    {
        sim.MouseDown(this, x, y, b, shift);
        sim.MouseUp(this, x, y, b, shift);
    }
    void ClickCell(int col, int row, plat::TShiftState shift = 0) { Click(ColX(col), RowY(row), shift); }

    using TtsGrid::AnchorRow;
    using TtsGrid::ExtendCellSelection;
    using TtsGrid::MouseStatus;
    using TtsGrid::SelectRows;

    plat::InputSimulator sim;
};

}  // namespace grid::testing

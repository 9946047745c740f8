#pragma once
// A grid of eight data columns of 20 pixels and rows of 20 behind a row bar of
// 14 and a heading of 15 in a window of 300 x 200 (so rows 1 to 9 show, the
// ninth in part), driven by real mouse input; it logs the change events, the
// mouse status, the mouse events and the button events in the order they fire.
#include <memory>
#include <string>

#include "grid/control/props/Columns.h"
#include "platform/ui/core/application/Clock.h"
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
        OnButtonDown = [this](plat::TObject*, int c, int r) { Log("ButtonDown", c, r); };
        OnButtonUp = [this](plat::TObject*, int c, int r) { Log("ButtonUp", c, r); };
        OnButtonClick = [this](plat::TObject*, int c, int r) { Log("ButtonClick", c, r); };
        OnSpinButtonDown = [this](plat::TObject*, int c, int r, TtsSpinButton s) { Log("SpinDown", c, r, s); };
        OnSpinButtonUp = [this](plat::TObject*, int c, int r, TtsSpinButton s) { Log("SpinUp", c, r, s); };
        OnSpinButtonClick = [this](plat::TObject*, int c, int r, TtsSpinButton s) { Log("SpinClick", c, r, s); };
        OnSpinRepeat = [this](plat::TObject*, int c, int r, int count, TtsSpinButton s) {
            Log("SpinRepeat", c, r, count, s);
        };
        HandleNeeded();
    }

    // Client points: the middle of a cell, and its first pixel.
    static int ColX(int displayCol) { return displayCol == 0 ? 7 : 14 + 20 * (displayCol - 1) + 10; }
    static int RowY(int displayRow) { return displayRow == 0 ? 7 : 15 + 20 * (displayRow - 1) + 10; }
    static int ColLeft(int displayCol) { return 14 + 20 * (displayCol - 1); }

    // A normal cell button in column 2, a vertical spin button in column 3, a
    // small heading button on column 4, and column 5's heading a button as a whole.
    void AddButtons()
    {
        GridCols().Item(2)->SetButtonType(btNormal);
        GridCols().Item(3)->SetButtonType(btVertSpin);
        GridCols().Item(4)->SetHeadingButton(cbButton);
        GridCols().Item(5)->SetHeadingButton(cbCell);
    }
    // On a cell's button (the right 15 pixels), and on the halves of a spin
    // button (9 pixels each from the cell's top).
    static int ButtonX(int displayCol) { return ColLeft(displayCol) + 15; }
    static int UpperHalfY(int displayRow) { return 15 + 20 * (displayRow - 1) + 3; }
    static int LowerHalfY(int displayRow) { return 15 + 20 * (displayRow - 1) + 13; }

    void Click(int x, int y, plat::TShiftState shift = 0, plat::TMouseButton b = plat::mbLeft)
    {
        sim.Click(this, x, y, b, shift);
    }
    void ClickCell(int col, int row, plat::TShiftState shift = 0) { Click(ColX(col), RowY(row), shift); }

    using TtsGrid::AnchorRow;
    using TtsGrid::ExtendCellSelection;
    using TtsGrid::MouseStatus;
    using TtsGrid::SelectRows;

    plat::InputSimulator sim;
};

}  // namespace grid::testing

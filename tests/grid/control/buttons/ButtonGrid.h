#pragma once
// A painted grid of 3 x 3 cells whose first column carries a cell button,
// with the events of the buttons logged in the order they fire.
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "tests/grid/control/PaintGrid.h"

namespace grid::testing {

class ButtonGrid : public PaintGrid {
public:
    explicit ButtonGrid(TtsButtonType type = btCombo)
    {
        GridCols().Item(1)->SetButtonType(type);
        OnButtonDown = [this](plat::TObject*, int c, int r) { Log("Down", c, r); };
        OnButtonUp = [this](plat::TObject*, int c, int r) { Log("Up", c, r); };
        OnButtonClick = [this](plat::TObject*, int c, int r) { Log("Click", c, r); };
        OnSpinButtonDown = [this](plat::TObject*, int c, int r, TtsSpinButton s) { Log("SpinDown", c, r, s); };
        OnSpinButtonUp = [this](plat::TObject*, int c, int r, TtsSpinButton s) { Log("SpinUp", c, r, s); };
        OnSpinButtonClick = [this](plat::TObject*, int c, int r, TtsSpinButton s) { Log("SpinClick", c, r, s); };
        OnSpinRepeat = [this](plat::TObject*, int, int, int count, TtsSpinButton) { repeats.push_back(count); };
    }
    using TtsBaseGrid::SetCurrentCellDisplay;
    using TtsBaseGrid::MouseStatus;

    // The cell rectangle the buttons sit in: without the cell's own lines.
    plat::TRect Cell(int col, int row) const
    {
        plat::TRect r = CellBounds(col, row);
        r.Right = r.Left + GetColWidths(col) - VertLineWidth();
        r.Bottom = r.Top + GetRowHeights(row) - HorzLineWidth();
        return r;
    }

    std::vector<std::string> log;
    std::vector<int> repeats;

private:
    void Log(const std::string& what, int col, int row, int half = -1)
    {
        log.push_back(what + "(" + std::to_string(col) + "," + std::to_string(row) +
                      (half < 0 ? "" : "," + std::to_string(half)) + ")");
    }
};

}  // namespace grid::testing

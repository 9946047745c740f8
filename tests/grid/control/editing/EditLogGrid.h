#pragma once
// The painted grid of 3 x 3 data cells, keeping its data, whose
// edit, count and change events are logged in their order, and whose handlers
// refuse (or fail) when a test says so.
#include <stdexcept>
#include <string>
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/incell/EditGridControl.h"
#include "tests/grid/control/PaintGrid.h"
#include "grid/support/definitions/TSMask.h"
#include "platform/rtl/variant/Variant.h"

namespace grid::testing {

class EditLogGrid : public PaintGrid {
public:
    using TtsBaseGrid::SetCurrentCellDisplay;
    using TtsBaseGrid::SetMouseStatus;
    using TtsBaseGrid::MouseStatus;
    using TtsBaseGrid::MouseDownCell;
    using TtsBaseGrid::UndoingEdit;
    using TtsBaseGrid::DateTimeDropDownShown;
    using TtsBaseGrid::DropDownGrid;
    EditLogGrid()
    {
        // Room for the insert row and one more below the data rows.
        SetBounds(0, 0, 250, 120);
        OnStartCellEdit = [this](plat::TObject*, int c, int r, bool& cancel) {
            Log("StartCell", c, r);
            cancel = refuseStartCell;
        };
        OnStartRowEdit = [this](plat::TObject*, int r, bool& cancel) {
            Log("StartRow", r);
            cancel = refuseStartRow;
        };
        OnCellEdit = [this](plat::TObject*, int c, int r, bool byUser) { Log("CellEdit", c, r, byUser); };
        OnEndCellEdit = [this](plat::TObject*, int c, int r, bool& cancel) {
            Log("EndCell", c, r);
            if (failEndCell)
                throw std::runtime_error("refused");
            cancel = refuseEndCell;
        };
        OnEndRowEdit = [this](plat::TObject*, int r, bool& cancel) {
            Log("EndRow", r);
            cancel = refuseEndRow;
        };
        OnUndoCellEdit = [this](plat::TObject*, int c, int r, bool byUser, bool& cancel) {
            Log("UndoCell", c, r, byUser);
            cancel = refuseUndo;
        };
        OnUndoRowEdit = [this](plat::TObject*, int r, bool byUser, bool& cancel) {
            Log("UndoRow", r, byUser);
            cancel = refuseUndo;
        };
        OnInvalidMaskValue = [this](plat::TObject*, int c, int r, bool& accept) {
            Log("InvalidMaskValue", c, r);
            accept = acceptInvalid;
        };
        OnRowCountChanged = [this](plat::TObject*, int o, int n) { Log("RowCount", o, n); };
        OnInsertRow = [this](plat::TObject*, int r, bool byUser) { Log("InsertRow", r, byUser); };
        OnDeleteRow = [this](plat::TObject*, int r, bool byUser) { Log("DeleteRow", r, byUser); };
        OnColChanged = [this](plat::TObject*, int o, int n) { Log("Col", o, n); };
        OnRowChanged = [this](plat::TObject*, int o, int n) { Log("Row", o, n); };
        OnCellChanged = [this](plat::TObject*, int oc, int nc, int orow, int nr) { Log("Cell", oc, nc, orow, nr); };
    }

    template <typename... Args>
    void Log(const std::string& name, Args... args)
    {
        std::string entry = name + "(";
        bool first = true;
        for (const int a : {static_cast<int>(args)...}) {
            entry += (first ? "" : ",") + std::to_string(a);
            first = false;
        }
        log.push_back(entry + ")");
    }
    std::string Text(int c, int r) { return plat::VarToStr(Cell(c, r)); }
    // The edit state as one word: idle, cell+row, row, cell+row+done.
    std::string State() const
    {
        std::string s = CellEditPending() ? "cell" : "";
        if (RowEditPending())
            s += s.empty() ? "row" : "+row";
        if (CellDoneInRow())
            s += "+done";
        return s.empty() ? "idle" : s;
    }
    TtsGridEditBox& Box() { return EditAdapter().Box(); }

    std::vector<std::string> log;
    bool refuseStartCell = false;
    bool refuseStartRow = false;
    bool refuseEndCell = false;
    bool failEndCell = false;
    bool refuseEndRow = false;
    bool refuseUndo = false;
    bool acceptInvalid = false;

public:
    // A descendant's own click handling, as the data-aware grid has: counted, then the grid's.
    int clickCellCalls = 0;
    bool ClickCell(int downCol, int downRow, int upCol, int upRow, TtsClickPosition downPos,
                   TtsClickPosition upPos) override
    {
        ++clickCellCalls;
        return PaintGrid::ClickCell(downCol, downRow, upCol, upRow, downPos, upPos);
    }
};

// A mask that validates the finished text: digits only, and a lone digit is
// completed with ",0".
class DecimalMask : public TtsMaskDef {
public:
    unsigned Options() const override { return moValidate; }
    unsigned Flags() const override { return 0; }
    bool CheckInput(const std::string&, std::string&, bool, int, int) const override { return true; }
    bool CheckText(const std::string& text, bool, std::string& completion) const override
    {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        if (text.size() == 1)
            completion = ",0";
        return true;
    }
};

class DecimalMasks : public TtsMaskDefsComponent {
public:
    using TtsMaskDefsComponent::TtsMaskDefsComponent;
    TtsMaskDef* FindMask(const plat::Variant& name) const override
    {
        return plat::VarToStr(name) == "Decimal" ? const_cast<DecimalMask*>(&mask) : nullptr;
    }
    DecimalMask mask;
};

}  // namespace grid::testing

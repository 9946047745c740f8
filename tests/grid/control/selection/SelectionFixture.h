#pragma once
// A grid of eight data columns and rows of 20 x 20 pixels behind a row bar of
// 14 and a heading of 15, all shown in a window of 300 x 200, logging the
// change events in the order they fire.
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "platform/ui/core/Application.h"

namespace grid::testing {

using Strings = std::vector<std::string>;

class SelectGrid : public TtsGrid {
public:
    SelectGrid() : TtsGrid(nullptr)
    {
        plat::Application();
        SetName("Grid1");
        SetBorderStyle(plat::bsNone);
        SetCols(8);
        SetRows(8);
        SetDefaultColWidth(20);
        SetDefaultRowHeight(20);
        SetRowBarWidth(14);
        SetHeadingHeight(15);
        SetBounds(0, 0, 300, 200);
        OnColChanged = [this](plat::TObject*, int o, int n) { Log("Col", o, n); };
        OnRowChanged = [this](plat::TObject*, int o, int n) { Log("Row", o, n); };
        OnCellChanged = [this](plat::TObject*, int oc, int nc, int orow, int nr) { Log("Cell", oc, nc, orow, nr); };
        OnSelectChanged = [this](plat::TObject*, TtsSelectType t, bool by) { Log("Select", t, by); };
        OnGridStatusChanged = [this](plat::TObject*, TtsGridStatus o, TtsGridStatus n) { Log("Status", o, n); };
        OnMouseStatusChanged = [this](plat::TObject*, TtsMouseStatus o, TtsMouseStatus n) { Log("Mouse", o, n); };
    }

    template <typename... Args>
    void Log(const std::string& name, Args... args)
    {
        std::string text;
        ((text += (text.empty() ? "" : ",") + std::to_string(static_cast<int>(args))), ...);
        log.push_back(name + "(" + text + ")");
    }
    bool CheckEndEdit(int col, int row, bool byUser) override
    {
        Log("CheckEndEdit", col, row, byUser);
        return editMayEnd;
    }
    // The keyboard's moves are recorded, not made.
    void GotoCol(int displayCol, bool /*hideFocus*/, bool /*selectableOnly*/, bool skipReadOnly) override
    {
        Log("GotoCol", displayCol, skipReadOnly);
    }

    // What a press ends with: the selection kinds reported as the user's, then the status.
    void EndPress()
    {
        FlushSelectChanged(true);
        UpdateGridStatus();
    }

    Strings log;
    bool editMayEnd = true;

    using TtsGrid::AddRowsToSelection;
    using TtsGrid::AddDirtyCells;
    using TtsGrid::CellRangeColHidden;
    using TtsGrid::CellRangeColDeleted;
    using TtsGrid::CellRangeRowHidden;
    using TtsGrid::CompareWithCurrentRow;
    using TtsGrid::ExtendCellSelection;
    using TtsGrid::ExtendRowSelectionKeyTo;
    using TtsGrid::ExtendRowSelectionTo;
    using TtsGrid::FlushSelectChanged;
    using TtsGrid::SelectCurrentRow;
    using TtsGrid::SelectOnlyRow;
    using TtsGrid::SetCurrentCell;
    using TtsGrid::SetCurrentCellDisplay;
    using TtsGrid::SetSelectionMode;
    using TtsGrid::StartCellSelect;
    using TtsGrid::ToggleRowSelection;
    using TtsGrid::UpdateGridStatus;
    using TtsGrid::AddColsToSelection;
    using TtsGrid::PaintRowsSelection;
    using TtsGrid::MouseStatus;
};

// The selected indexes: "2 3 5".
inline std::string Selected(const TtsSelection& selection)
{
    std::string text;
    for (int i = 0; i < selection.GetSize(); ++i)
        if (selection.IsSelected(i))
            text += (text.empty() ? "" : " ") + std::to_string(i);
    return text;
}

inline std::string RangeText(const TGridRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

}  // namespace grid::testing

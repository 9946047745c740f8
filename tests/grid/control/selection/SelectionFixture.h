#pragma once
// A grid of eight data columns and rows of 20 x 20 pixels behind a row bar of
// 14 and a heading of 15, all shown in a window of 300 x 200, logging the
// change events in the order they fire.
#include <string>

#include "tests/grid/control/EventLogGrid.h"

namespace grid::testing {

class SelectGrid : public EventLogGrid {
public:
    SelectGrid()
    {
        SetBorderStyle(plat::bsNone);
        SetCols(8);
        SetRows(8);
        SetDefaultColWidth(20);
        SetDefaultRowHeight(20);
        SetRowBarWidth(14);
        SetHeadingHeight(15);
        SetBounds(0, 0, 300, 200);
    }

    // What a press ends with: the selection kinds reported as the user's, then the status.
    void EndPress()
    {
        FlushSelectChanged(true);
        UpdateGridStatus();
    }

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
    using TtsGrid::RedrawSelection;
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

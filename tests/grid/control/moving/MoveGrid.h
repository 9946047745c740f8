#pragma once
// A grid of nine data columns and twelve data rows whose sizes tell them apart
// (data column c is 20 + c wide, data row r is 14 + r high), all shown in a
// window of 400 x 300 behind a row bar of 14 and a heading of 15, logging the
// change events and the move reports.
#include <vector>

#include "grid/control/props/Columns.h"
#include "grid/control/props/Rows.h"
#include "grid/control/props/VisibleItems.h"
#include "tests/grid/control/EventLogGrid.h"

namespace grid::testing {

// The positions a visible list holds, in order.
inline std::vector<int> Listed(const TtsVisibleItems& items)
{
    std::vector<int> values;
    for (int i = 1; i <= items.ItemCount(); ++i)
        values.push_back(items.Get(i));
    return values;
}

class MoveGrid : public EventLogGrid {
public:
    explicit MoveGrid(int cols = 9, int rows = 12, int width = 400, int height = 300)
    {
        SetBorderStyle(plat::bsNone);
        SetCols(cols);
        SetRows(rows);
        SetDefaultColWidth(20);
        SetDefaultRowHeight(20);
        SetRowBarWidth(14);
        SetHeadingHeight(15);
        SetBounds(0, 0, width, height);
        SetStoreData(true);
        OnColMoved = [this](plat::TObject*, int to, int count, bool byUser) { Log("ColMoved", to, count, byUser); };
        OnRowMoved = [this](plat::TObject*, int to, int count, bool byUser) { Log("RowMoved", to, count, byUser); };
    }

    void DistinctSizes()
    {
        for (int c = 1; c <= Cols(); ++c)
            GridCols().Item(c)->SetWidth(20 + c);
        for (int r = 1; r <= Rows(); ++r)
            SetRowHeightProp(r, 14 + r);
    }
    // The data columns (rows) in display order.
    std::vector<int> ColOrder() const
    {
        std::vector<int> order;
        for (int d = 1; d <= Cols(); ++d)
            order.push_back(DataColnr(d));
        return order;
    }
    std::vector<int> RowOrder() const
    {
        std::vector<int> order;
        for (int d = 1; d <= Rows(); ++d)
            order.push_back(DataRownr(d));
        return order;
    }
    std::vector<int> SelectedCols() { return Selected(ColSelection(), Cols()); }
    std::vector<int> SelectedRows() { return Selected(RowSelection(), RowCount() - 1); }
    static std::vector<int> Selected(const TtsSelection& selection, int last)
    {
        std::vector<int> selected;
        for (int d = 1; d <= last; ++d)
            if (selection.IsSelected(d))
                selected.push_back(d);
        return selected;
    }
    void PaintTwice()
    {
        Invalidate();
        Update();
        Invalidate();
        Update();
    }

    void SetColVisibleOf(int dataCol, bool on) { GridCols().Item(dataCol)->SetVisible(on); }

    // The state of the base's own sizing drag, as a designer's drag leaves it.
    void SetBaseGridState(TGridState state) { gridState_ = state; }

    using TtsGrid::AddDirtyCells;
    using TtsGrid::ExtendCellSelection;
    using TtsGrid::MouseStatus;
    using TtsGrid::SetCurrentCellDisplay;
    using TtsGrid::SetMouseStatus;
};

}  // namespace grid::testing

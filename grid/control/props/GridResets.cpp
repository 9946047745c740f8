// Putting the grid's column, row and cell properties back to their defaults, as
// a stored layout does before it applies what it holds, and as binding a grid
// over records does.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"

namespace grid {

namespace {

bool NoProps(const TtsPropIdSet& props) { return props == TtsPropIdSet(); }

// Under uniform sizing a size is the grid's, not the item's: the items leave it
// alone and the grid sets all of them at once.
TtsPropIdSet WithoutUniformSize(TtsPropIdSet props, TtsPropId size, bool uniform)
{
    if (uniform)
        props.Exclude(size);
    return props;
}

}  // namespace

void TtsBaseGrid::ResetProps(const TtsPropIdSet& props)
{
    ResetColProps(props);
    ResetRowProps(props);
    ResetCellPropsSet(props);
}

void TtsBaseGrid::ResetColProps(const TtsPropIdSet& props)
{
    if (NoProps(props))
        return;
    const LayoutLock lock(*this);
    if (props.Contains(prSelected)) {
        SetSelectionMode({grColSelect}, false);
        ClearColSelection();
    }
    const bool uniform = ResizeCols() == rcAll;
    const TtsPropIdSet colProps = WithoutUniformSize(props, prWidth, uniform);
    for (int dataCol = 1; dataCol <= Cols() && dataCol < GridCols().Count(); ++dataCol)
        if (TtsCol* col = GridCols().Item(dataCol))
            col->ResetProps(colProps);
    if (uniform && props.Contains(prWidth)) {
        HideCellEditor();
        SetAllColWidths(RememberedColWidth(), false);
        ShowCellEditor();
    }
}

// A row keeps an object only while it differs from the defaults; a row without
// one can still have been moved or marked changed, which the grid keeps itself.
void TtsBaseGrid::ResetRowProps(const TtsPropIdSet& props)
{
    if (NoProps(props))
        return;
    const LayoutLock lock(*this);
    if (props.Contains(prSelected)) {
        SetSelectionMode({grRowSelect}, false);
        ClearRowSelection();
    }
    const bool uniform = ResizeRows() == rrAll;
    const TtsPropIdSet rowProps = WithoutUniformSize(props, prHeight, uniform);
    for (int dataRow = 1; dataRow <= Rows() && dataRow < rows_->Count(); ++dataRow) {
        if (TtsRow* row = rows_->Item(dataRow)) {
            row->ResetProps(rowProps);
            rows_->ReleaseIfDefault(dataRow);
        } else if (props.Contains(prDisplayPos) && GetRowDisplayRow(dataRow) != dataRow) {
            // Rows above are back in place by now, so this move shifts only rows below.
            SetRowDisplayRow(dataRow, dataRow);
        }
        if (props.Contains(prRowChanged) && RowChangedBit(dataRow))
            SetRowChanged(dataRow, false);
    }
    if (uniform && props.Contains(prHeight)) {
        HideCellEditor();
        SetAllRowHeights(RememberedRowHeight(), false);
        ShowCellEditor();
    }
}

void TtsBaseGrid::ResetCellPropsSet(const TtsPropIdSet& props)
{
    const LayoutLock lock(*this);
    if (props.Contains(prSelected) && GridStatus() == grCellSelect) {
        SetSelectionMode({grCellSelect}, false);
        FlushSelectChanged(false);
        ShowCellEditor();
    }
    cellProps_->ResetAllProps(props, true);
}

}  // namespace grid

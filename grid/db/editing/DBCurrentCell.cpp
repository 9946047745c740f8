// The current cell of the data-aware grid: its value is the current record's
// field, read by the record's key, so it holds also while the record's row is
// out of the window; writing it from code puts the record into edit and writes
// the field, firing OnCellEdit with the record's bookmark.
#include "grid/db/editing/DBCurrentCell.h"

#include "grid/control/common/Guards.h"
#include "grid/db/core/CustomDBGrid.h"

namespace grid {

TtsDBCurrentCell::TtsDBCurrentCell(TtsCustomDBGrid* grid) : TtsCurrentCell(grid), grid_(grid) {}

void TtsDBCurrentCell::GetRowKey(plat::Variant& key) const
{
    key = grid_->DataBound() ? grid_->GetCurrentDataRow() : plat::Variant(grid_->CurrentDataRow());
}

void TtsDBCurrentCell::LoadValue()
{
    TtsCustomDBGrid& grid = *grid_;
    if (!grid.DataBound()) {
        TtsCurrentCell::LoadValue();
        return;
    }
    const int dataCol = GetDataCol();
    if (!grid.DataActive() || dataCol < 1 || dataCol > grid.Cols() || IsEditValueAt(dataCol, GetDataRow()))
        return;
    plat::Variant key;
    GetRowKey(key);
    plat::Variant value;
    {
        grid.CellLoadLock(false);
        const AtExit unlock([&grid] { grid.CellLoadLock(true); });
        grid.ReadCellValueByMove(dataCol, key, value);
    }
    grid.SetEditorValue(value, false, false);
}

int TtsDBCurrentCell::MeasureText(int (TtsCustomDBGrid::*measure)(int, const plat::Variant&))
{
    if (!grid_->CanShowEditor())
        return 0;
    LoadValue();
    plat::Variant key;
    GetRowKey(key);
    return (grid_->*measure)(GetDataCol(), key);
}

int TtsDBCurrentCell::GetTextWidth()
{
    if (!grid_->DataBound())
        return TtsCurrentCell::GetTextWidth();
    return MeasureText(&TtsCustomDBGrid::GetCellTextHeightByKey);
}

int TtsDBCurrentCell::GetTextHeight()
{
    if (!grid_->DataBound())
        return TtsCurrentCell::GetTextHeight();
    return MeasureText(&TtsCustomDBGrid::GetCellTextLineCountByKey);
}

bool TtsDBCurrentCell::SetValue(const plat::Variant& value, bool asUserEdit, bool repaint)
{
    TtsCustomDBGrid& grid = *grid_;
    if (!grid.DataBound() || !grid.DataActive() || grid.CurrentCellInView())
        return TtsCurrentCell::SetValue(value, asUserEdit, repaint);
    if (!grid.CanShowEditor())
        return false;
    // A value of the wrong kind raises here, before anything is written.
    grid.CheckCellValueType(GetControlType(), value);
    const int dataCol = GetDataCol();
    const bool ok = grid.CommitEdit() && grid.CanModifyRow(dataCol, false);
    if (!ok)
        return false;
    if (asUserEdit)
        grid.StartEditingFromCell(grid.EditorSelectMode());
    ClearEditValue();
    grid.SetEditorSelectMode(2);
    plat::Variant key;
    GetRowKey(key);
    grid.SetCellValue(dataCol, key, value);
    grid.DoCellEdit(dataCol, key, asUserEdit);
    return true;
}

// A record the bar took out of view has no editor over it to select in; the
// selection waits for the editor's next load, so what is typed next replaces the
// text as it does in view.
void TtsDBCurrentCell::SelectAll()
{
    TtsCustomDBGrid& grid = *grid_;
    if (grid.DataBound() && grid.DataActive() && !grid.CurrentCellInView()) {
        grid.SetEditorSelectMode(0);
        return;
    }
    TtsCurrentCell::SelectAll();
}

void TtsDBCurrentCell::InsertRow(int dataCol)
{
    TtsCustomDBGrid& grid = *grid_;
    if (!grid.DataBound()) {
        TtsCurrentCell::InsertRow(dataCol);
        return;
    }
    if (!grid.DataActive() || grid.GridMode() != gmEditInsert || grid.GridStatus() != grNormal ||
        grid.IsInsertRow(grid.Row()))
        return;
    grid.CheckIndex(TtsBaseGrid::ikCol, dataCol, 1, grid.Cols());
    if (!grid.CheckEndEdit(dataCol, -1, true))
        return;
    {
        // The column comes into view first, the top row kept, so that the new
        // record's cell is shown where the current cell goes.
        const TtsBaseGrid::LayoutLock lock(grid);
        const int displayCol = grid.DisplayColOf(dataCol);
        grid.SetTopLeft(grid.LeftColShowing(displayCol), grid.TopRow(), true);
        grid.AppendRecord();
        grid.SetCurrentCell(displayCol, grid.Row(), false, false);
    }
    grid.Update();
}

void TtsDBCurrentCell::Refresh()
{
    TtsCustomDBGrid& grid = *grid_;
    if (!grid.DataBound()) {
        TtsCurrentCell::Refresh();
        return;
    }
    if (grid.Col() < 1 || grid.Col() > grid.ColCount() - 1)
        return;
    grid.PutCellInView(grid.CurrentDataCol(), plat::Variant(grid.CurrentBookmark()), 3, 0);
    grid.Update();
}

}  // namespace grid

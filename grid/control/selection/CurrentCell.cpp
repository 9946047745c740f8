#include "grid/control/selection/CurrentCell.h"

#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/props/PropIds.h"
#include "grid/support/text/TextChars.h"
#include "platform/ui/input/Clipboard.h"

namespace grid {

TtsCurrentCell::TtsCurrentCell(TtsBaseGrid* grid) : grid_(grid) {}

TtsCurrentCell::~TtsCurrentCell() { ClearEditValue(); }

int TtsCurrentCell::GetDataCol() const { return grid_->CanShowEditorBrowse() ? grid_->CurrentDataCol() : -1; }

int TtsCurrentCell::GetDataRow() const { return grid_->CanShowEditorBrowse() ? grid_->CurrentDataRow() : -1; }

TtsControlType TtsCurrentCell::GetControlType() const
{
    if (!grid_->CanShowEditorBrowse())
        return ctNone;
    return grid_->CellControlType(grid_->CurrentDataCol(), grid_->CurrentDataRow());
}

void TtsCurrentCell::SetEditValue(const plat::Variant& value, bool owns)
{
    if (!grid_->CanShowEditorBrowse())
        return;
    plat::TBitmap* picture = owns ? tsVarToBitmap(value) : nullptr;
    // A picture handed in again while it is held must survive dropping the old value.
    if (picture != nullptr && picture == ownedPicture_.get())
        static_cast<void>(ownedPicture_.release());
    ClearEditValue();
    dataCol_ = grid_->CurrentDataCol();
    dataRow_ = grid_->CurrentDataRow();
    ResetPictureOptions();
    value_ = value;
    ownedPicture_.reset(picture);
}

void TtsCurrentCell::ClearEditValue()
{
    dataCol_ = -1;
    dataRow_ = -1;
    ownedPicture_.reset();
    value_ = plat::Variant();
}

void TtsCurrentCell::SetEditPos(int dataCol, int dataRow)
{
    if (IsEmpty())
        return;
    dataCol_ = dataCol;
    dataRow_ = dataRow;
}

bool TtsCurrentCell::IsEditValueAt(int dataCol, int dataRow) const
{
    return !IsEmpty() && dataCol_ == dataCol && dataRow_ == dataRow;
}

void TtsCurrentCell::ResetPictureOptions()
{
    stretchPicture_ = true;
    shrinkPicture_ = true;
    transparentColor_ = plat::clNone;
    centerPicture_ = true;
    keepAspectRatio_ = false;
}

bool TtsCurrentCell::PictureOption(int kind, bool own) const
{
    switch (grid_->CellPictureOption(grid_->CurrentDataCol(), grid_->CurrentDataRow(), kind)) {
    case dopOn: return true;
    case dopOff: return false;
    default: return own;
    }
}

bool TtsCurrentCell::StretchPicture() const { return PictureOption(pkStretchPicture, stretchPicture_); }

bool TtsCurrentCell::ShrinkPicture() const { return PictureOption(pkShrinkPicture, shrinkPicture_); }

bool TtsCurrentCell::CenterPicture() const { return PictureOption(pkCenterPicture, centerPicture_); }

bool TtsCurrentCell::KeepAspectRatio() const { return PictureOption(pkKeepAspectRatio, keepAspectRatio_); }

}  // namespace grid

namespace grid {

// --- the value through the editor -------------------------------------------------

void TtsCurrentCell::LoadValue()
{
    const int col = GetDataCol();
    const int row = GetDataRow();
    if (col < 1 || row < 1 || col > grid_->Cols() || row > grid_->Rows() || IsEditValueAt(col, row))
        return;
    grid_->SetEditorValue(grid_->GetCell(col, row), false, false);
}

plat::Variant TtsCurrentCell::GetValue()
{
    const int col = GetDataCol();
    const int row = GetDataRow();
    if (col < 1 || row < 1)
        return {};
    LoadValue();
    return IsEditValueAt(col, row) ? value_ : grid_->GetCell(col, row);
}

bool TtsCurrentCell::SetValue(const plat::Variant& value, bool asUserEdit, bool repaint)
{
    if (!grid_->CanShowEditor())
        return false;
    const TtsControlType controlType = GetControlType();
    grid_->CheckCellValueType(controlType, value);
    // The edit begins first: its start events may refuse it, and a row edit
    // that begins here takes the row's copy for the undo.
    if (!grid_->CommitEdit() || !grid_->CanModifyRow(GetDataCol(), asUserEdit))
        return false;
    if (asUserEdit)
        grid_->StartEditing(grid_->EditorSelectMode(), false);
    ClearEditValue();
    grid_->SetEditorSelectMode(2);
    grid_->LoadEditorValue(controlType, TtsBaseGrid::ValueAsText(controlType, value), asUserEdit, asUserEdit);
    if (repaint)
        grid_->InvalidateFocus();
    return true;
}

void TtsCurrentCell::InsertRow(int dataCol)
{
    TtsBaseGrid& grid = *grid_;
    if (grid.GridMode() != gmEditInsert || grid.RowSelection().Count() > 0 || grid.ColSelection().Count() > 0 ||
        grid.SelectedCells().Count() > 0 || grid.IsInsertRow(grid.Row()))
        return;
    grid.CheckIndex(TtsBaseGrid::ikCol, dataCol, 1, grid.Cols());
    if (!grid.CheckEndEdit(dataCol, grid.Rows() + 1, true))
        return;
    int left = 0;
    int maxTop = 0;
    grid.MaxTopLeft(left, maxTop);
    const bool atBottom = grid.TopRow() >= maxTop;
    grid.RedrawRowBarCell(grid.Row());
    grid.HideCellEditor(true);
    grid.HideFocus(false);
    grid.ResetEditorSelectMode();
    // Entering the insert row makes it the new data row (its events fire).
    const int row = grid.RowCount() - 1;
    grid.SetCurrentCell(grid.DisplayColOf(dataCol), row, false, false);
    grid.MaxTopLeft(left, maxTop);
    if (atBottom || row > grid.LastVisibleRow())
        grid.SetTopLeftMode(grid.LeftCol(), std::max(maxTop, grid.TopRow()), 0);
    grid.ShowCellEditor();
    grid.DrawRowIndicator(grid.Row());
    grid.ShowFocus(false);
    grid.CurrentCellChanged();
    grid.FlushSelectChanged(false);
    grid.UpdateGridStatus();
    grid.Invalidate();
}

void TtsCurrentCell::Refresh()
{
    const int col = grid_->Col();
    const int row = grid_->Row();
    if (col < 1 || col > grid_->ColCount() - 1 || row < 1 || row > grid_->RowCount() - 1 ||
        !grid_->CanShowEditorBrowse())
        return;
    grid_->RefreshEditor();
    grid_->Update();
}

int TtsCurrentCell::GetTextWidth()
{
    if (GetDataCol() < 1 || GetDataRow() < 1)
        return 0;
    LoadValue();
    return grid_->CellTextPixelHeight(GetDataCol(), GetDataRow()) + 1;
}

int TtsCurrentCell::GetTextHeight()
{
    if (GetDataCol() < 1 || GetDataRow() < 1)
        return 0;
    LoadValue();
    return grid_->CellTextLineCount(GetDataCol(), GetDataRow());
}

// --- the editor's selection --------------------------------------------------------

int TtsCurrentCell::SelStart()
{
    if (GetDataCol() < 1 || GetDataRow() < 1 || grid_->ActiveControl() == nullptr)
        return 0;
    LoadValue();
    return grid_->ActiveControl()->GetSelStart();
}

int TtsCurrentCell::SelLength()
{
    if (GetDataCol() < 1 || GetDataRow() < 1 || grid_->ActiveControl() == nullptr)
        return 0;
    LoadValue();
    return grid_->ActiveControl()->GetSelLength();
}

void TtsCurrentCell::SetSelStart(int chars)
{
    if (GetDataCol() < 1 || GetDataRow() < 1 || grid_->ActiveControl() == nullptr)
        return;
    LoadValue();
    grid_->ActiveControl()->SetSelStart(chars);
}

void TtsCurrentCell::SetSelLength(int chars)
{
    if (GetDataCol() < 1 || GetDataRow() < 1 || grid_->ActiveControl() == nullptr)
        return;
    LoadValue();
    grid_->ActiveControl()->SetSelLength(chars);
}

void TtsCurrentCell::SelectAll()
{
    if (!grid_->HandleAllocated() || GetDataCol() < 1 || GetDataRow() < 1 || grid_->ActiveControl() == nullptr)
        return;
    LoadValue();
    grid_->ActiveControl()->SelectAll();
}

bool TtsCurrentCell::AllSelected()
{
    if (GetControlType() != ctText)
        return true;
    return SelStart() == 0 && SelLength() == tsCharsIn(plat::VarToStr(GetValue()));
}

// --- the clipboard -------------------------------------------------------------------

bool TtsCurrentCell::CopyToClipboard()
{
    if (!grid_->HandleAllocated() || GetControlType() != ctText)
        return false;
    LoadValue();
    grid_->GetEditControl(ctText)->CopyToClipboard();
    return true;
}

bool TtsCurrentCell::ChangeTextBy(const std::function<void(TtsCustomGridControl&)>& change)
{
    if (!grid_->HandleAllocated() || !grid_->CanShowEditor() || GetControlType() != ctText)
        return false;
    LoadValue();
    change(*grid_->GetEditControl(ctText));
    // An editor in the cell shows the change itself.
    if (!grid_->IsEditing())
        grid_->InvalidateFocus();
    return true;
}

bool TtsCurrentCell::CutToClipboard(bool byUser)
{
    return ChangeTextBy([byUser](TtsCustomGridControl& editor) { editor.CutToClipboard(byUser); });
}

bool TtsCurrentCell::PasteText(bool byUser)
{
    return ChangeTextBy([byUser](TtsCustomGridControl& editor) { editor.PasteFromClipboard(byUser); });
}

bool TtsCurrentCell::PasteFromClipboard()
{
    if (!grid_->HandleAllocated() || !grid_->CanShowEditor() || GetControlType() != ctText)
        return false;
    const std::string text = plat::Clipboard().AsText();
    if (text.empty() || !grid_->PasteFitsMaxLength(text) || !grid_->StartEditingByKey(false))
        return false;
    return PasteText(true);
}

bool TtsCurrentCell::ClearSelection()
{
    if (!grid_->HandleAllocated() || !grid_->StartEditingByKey(false))
        return false;
    return CutToClipboard(false);
}

}  // namespace grid

#include "grid/control/props/CurrentCell.h"

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/PropIds.h"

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

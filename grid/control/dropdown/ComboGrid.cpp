// The list's own settings: sizing it in rows or columns sizes a shown list
// again, filling switches the search on, and its style refreshes the owner's
// editor (a list-only cell takes no typing).
#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"

namespace grid {

void TtsComboGrid::SetDropDownRows(int rows)
{
    if (rows == dropDownRows_)
        return;
    dropDownRows_ = rows;
    Resized();
}

void TtsComboGrid::SetDropDownCols(int cols)
{
    if (cols == dropDownCols_)
        return;
    dropDownCols_ = cols;
    Resized();
}

void TtsComboGrid::SetAutoFill(bool on)
{
    autoFill_ = on;
    if (on && autoSearch_ == asNone && !IsLoadingGrid())
        autoSearch_ = asTop;
}

void TtsComboGrid::SetDropDownStyle(TtsDropDownStyle style)
{
    if (style == dropDownStyle_)
        return;
    dropDownStyle_ = style;
    if (TtsBaseGrid* owner = ParentGrid())
        owner->RefreshEditor();
}

void TtsComboGrid::Resized()
{
    TtsBaseGrid* owner = ParentGrid();
    if (owner != nullptr && owner->DropDownGrid() == this && owner->ComboDropDownVisible())
        owner->SetDropDownSize(*this, dropDownCols_, dropDownRows_);
}

}  // namespace grid

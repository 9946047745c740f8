// The plain list's own size rule: a new size in rows or columns sizes the list
// again when its parent grid shows it.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/plain/Grid.h"

namespace grid {

void TtsComboGrid::DropDownSizeChanged(bool /*rows*/)
{
    TtsBaseGrid* owner = ParentGrid();
    if (owner != nullptr && owner->DropDownGrid() == this && owner->ComboDropDownVisible())
        owner->SetDropDownSize(*this, DropDownCols(), DropDownRows());
}

}  // namespace grid

// The plain grid's side of loading a cell: the row and cell events, and the
// check of what the handler left.
#include "grid/control/plain/CustomGridControl.h"
#include "grid/control/plain/Grid.h"

namespace grid {

void TtsCustomGrid::CellLoaded(int dataCol, int dataRow, plat::Variant& value, TtsControlType controlType)
{
    if (dataRow != lastLoadedRow_) {
        lastLoadedRow_ = dataRow;
        DoRowLoaded(plat::Variant(dataRow));
    }
    DoCellLoaded(dataCol, dataRow, value);
    if (IsComboGrid())
        if (auto* parent = dynamic_cast<TtsCustomGrid*>(ParentGrid()))
            parent->DoComboCellLoaded(this, dataCol, dataRow, value);
    if (value.IsEmpty())
        return;
    CheckCellValueType(controlType, value);
    if (controlType == ctText && value.Type() != plat::TVarType::varString)
        value = plat::Variant(value.AsString());
}

}  // namespace grid

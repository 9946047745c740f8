// The grid's errors: every one names the grid it comes from, and the list of a
// combo names the grid whose combo it is.
#include <cstdio>

#include "grid/control/core/BaseGrid.h"
#include "grid/support/common/GridErrors.h"

namespace grid {

namespace {

std::string ErrorText(const TtsBaseGrid& grid, const std::string& message)
{
    if (grid.IsComboGrid() && grid.ParentGrid() != nullptr)
        return grid.ParentGrid()->Name() + ".Combo: " + message;
    return grid.Name() + ": " + message;
}

}  // namespace

void TtsBaseGrid::RaiseGridError(const std::string& message) const
{
    throw EInvalidGridOperation(ErrorText(*this, message));
}

void TtsBaseGrid::RaiseMaskError(const std::string& message) const { throw EtsMaskError(ErrorText(*this, message)); }

bool TtsBaseGrid::CheckIndex(TIndexKind kind, int index, int low, int high) const
{
    if (low <= index && index <= high)
        return true;
    const char* format = kind == ikRow ? "Row index %d out of range" : "Column index %d out of range";
    char text[64];
    std::snprintf(text, sizeof text, format, index);
    RaiseGridError(text);
}

bool TtsBaseGrid::CheckNotInCellLoaded() const
{
    if (inCellLoaded_)
        RaiseGridError("Cannot get Cell property value while in OnCellLoaded event");
    return true;
}

}  // namespace grid

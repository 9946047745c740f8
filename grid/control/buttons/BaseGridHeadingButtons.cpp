// Heading buttons: a small button in a column's heading, or the whole heading
// acting as one, by the column's setting or, following the grid, the grid's.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"

namespace grid {

namespace {

const TtsCol* HeadingColumn(const TtsBaseGrid& grid, int displayCol)
{
    if (displayCol < 1 || displayCol >= grid.ColCount())
        return nullptr;
    const int dataCol = grid.DataColnr(displayCol);
    return dataCol >= 1 ? grid.GridCols().Item(dataCol) : nullptr;
}

}  // namespace

bool TtsBaseGrid::HeadingHasButton(int displayCol) const
{
    const TtsCol* column = HeadingColumn(*this, displayCol);
    if (column == nullptr)
        return false;
    return (HeadingButton() == hbButton && column->HeadingButton() == cbGrid) || column->HeadingButton() == cbButton;
}

bool TtsBaseGrid::HeadingIsButton(int displayCol) const
{
    const TtsCol* column = HeadingColumn(*this, displayCol);
    if (column == nullptr)
        return false;
    return (HeadingButton() == hbCell && column->HeadingButton() == cbGrid) || column->HeadingButton() == cbCell;
}

bool TtsBaseGrid::PointInHeadingButton(int x, int y, int displayCol)
{
    if (!HeadingHasButton(displayCol))
        return false;
    TtsCellDrawRecord record;
    GetCellDrawInfo(displayCol, 0, true, record);
    const plat::TRect& button = record.ButtonRect;
    const int bottom = std::min(button.Bottom, button.Top + 14);
    return button.Left <= x && x < button.Right && y < bottom;
}

bool TtsBaseGrid::HeadingButtonAt(int x, int y, int displayCol)
{
    if (headingPressCol_ >= 0 || displayCol < 1 || displayCol >= ColCount() || CellSelected(displayCol, 0))
        return false;
    if (HeadingHasButton(displayCol) && PointInHeadingButton(x, y, displayCol))
        return true;
    return HeadingIsButton(displayCol) && HeadingOn() && y <= HeadingHeight();
}

}  // namespace grid

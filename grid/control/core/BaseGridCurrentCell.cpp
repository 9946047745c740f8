// The grid's current cell and its row and column selections.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/selection/CurrentCell.h"

namespace grid {

std::unique_ptr<TtsCurrentCell> TtsBaseGrid::CreateCurrentCell() { return std::make_unique<TtsCurrentCell>(this); }

TtsCurrentCell& TtsBaseGrid::CurrentCell()
{
    if (!currentCell_)
        currentCell_ = CreateCurrentCell();
    return *currentCell_;
}

bool TtsBaseGrid::EditOrBrowseActive() const
{
    return (gridMode_ == gmEdit || gridMode_ == gmEditInsert || gridMode_ == gmBrowse) && gridStatus_ == grNormal;
}

bool TtsBaseGrid::CanShowEditorBrowse() const
{
    return !InDesignMode() && EditOrBrowseActive() && Rows() >= 1 && Cols() >= 1;
}

}  // namespace grid

#include "grid/support/customgrid/GridDrawInfo.h"

namespace grid {

void TGridAxisDrawInfo::CalcBoundaries()
{
    GridBoundary = FixedBoundary;
    FullVisBoundary = FixedBoundary;
    LastFullVisibleCell = FirstGridCell;
    int pos = FixedBoundary;
    for (int i = FirstGridCell; i < GridCellCount; ++i) {
        pos += GetExtent(i) + EffectiveLineWidth;
        if (pos > GridExtent + EffectiveLineWidth) {
            GridBoundary = GridExtent;
            return;
        }
        LastFullVisibleCell = i;
        FullVisBoundary = pos;
        GridBoundary = pos;
    }
}

int TGridAxisDrawInfo::CellAt(int pos) const
{
    if (pos < 0)
        return -1;
    int start = 0;
    int first = 0;
    int last = FixedCellCount;
    if (pos >= FixedBoundary) {
        start = FixedBoundary;
        first = FirstGridCell;
        last = GridCellCount;
    }
    for (int i = first; i < last; ++i) {
        start += GetExtent(i) + EffectiveLineWidth;
        if (start > pos)
            return i;
    }
    return -1;
}

int TGridAxisDrawInfo::LargestTopLeftFor(int cell) const
{
    const int room = GridExtent - FixedBoundary + EffectiveLineWidth;
    int result = cell;
    int used = 0;
    for (int i = cell; i >= FixedCellCount; --i) {
        const int size = GetExtent(i);
        if (size <= 0)
            continue;
        used += size + EffectiveLineWidth;
        if (used > room)
            break;
        result = i;
    }
    return result;
}

int TGridAxisDrawInfo::CellStart(int cell) const
{
    int pos = 0;
    int from = 0;
    if (cell >= FixedCellCount) {
        pos = FixedBoundary;
        from = FirstGridCell;
    }
    for (int i = from; i < cell; ++i)
        pos += GetExtent(i) + EffectiveLineWidth;
    return pos;
}

}  // namespace grid

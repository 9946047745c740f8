#pragma once
// What one axis of a grid shows at its current client size: computed on
// demand, never stored.
#include <functional>

namespace grid {

struct TGridAxisDrawInfo {
    int EffectiveLineWidth = 0;
    int FixedBoundary = 0;
    int GridBoundary = 0;
    int GridExtent = 0;
    int LastFullVisibleCell = 0;
    int FullVisBoundary = 0;
    int FixedCellCount = 0;
    int FirstGridCell = 0;
    int GridCellCount = 0;
    // The size of a cell (column width or row height).
    std::function<int(int index)> GetExtent;

    // Fills the boundaries and the last full visible cell from the fields above.
    void CalcBoundaries();
    // The cell under a client position along this axis, -1 when none; a cell's
    // trailing grid line belongs to it.
    int CellAt(int pos) const;
    // The largest first scrollable cell with which cell still shows entirely.
    int LargestTopLeftFor(int cell) const;
    // The start of a visible cell (fixed, or from the first grid cell on).
    int CellStart(int cell) const;
};

struct TGridDrawInfo {
    TGridAxisDrawInfo Horz;
    TGridAxisDrawInfo Vert;
};

}  // namespace grid

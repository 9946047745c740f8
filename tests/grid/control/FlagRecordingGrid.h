#pragma once
// A grid of any class that notes the flag each current-cell move hands its
// SetCurrentCell, and lets the tests move the current cell.
#include <vector>

namespace grid::testing {

template <class Grid>
class FlagRecordingGrid : public Grid {
public:
    using Grid::Grid;
    void SetCurrentCell(int displayCol, int displayRow, bool repaint, bool flag) override
    {
        flags.push_back(flag);
        Grid::SetCurrentCell(displayCol, displayRow, repaint, flag);
    }
    using Grid::MoveCurrentCell;
    std::vector<bool> flags;
};

}  // namespace grid::testing

#pragma once
// A plain grid of 10 x 10 data cells named "Grid1" that counts how its cells are
// shown again and how often a change has its stored values checked; every
// counted call goes on to the grid's own, so the grid behaves as any other.
#include "grid/control/plain/CustomGridControl.h"
#include "platform/ui/input/InputSimulator.h"

namespace grid::testing {

class CountingGrid : public TtsCustomGrid {
public:
    explicit CountingGrid(plat::TComponent* owner = nullptr) : TtsCustomGrid(owner)
    {
        SetName("Grid1");
        SetColCount(11);
        SetRowCount(11);
    }
    int redraws = 0;
    int invalidations = 0;
    int storedKindChecks = 0;

    bool RedrawCell(int col, int row) override
    {
        ++redraws;
        return TtsBaseGrid::RedrawCell(col, row);
    }
    void InvalidateCell(int col, int row) override
    {
        ++invalidations;
        TtsBaseGrid::InvalidateCell(col, row);
    }
    void CheckStoredKinds(int col, int row) override
    {
        ++storedKindChecks;
        TtsBaseGrid::CheckStoredKinds(col, row);
    }
    void ResetCounts() { redraws = invalidations = storedKindChecks = 0; }
    // Shown in a window of 250 x 150 without border, cells of 60 x 20, holding
    // its own values, given the focus and painted, so a test sees what a person
    // sees of it: the editor stands on the current cell (1, 1).
    void ShowInWindow(plat::InputSimulator& sim)
    {
        SetBorderStyle(plat::bsNone);
        SetDefaultColWidth(60);
        SetDefaultRowHeight(20);
        SetStoreData(true);
        SetBounds(0, 0, 250, 150);
        sim.Focus(this);
        Invalidate();
        Update();
    }
};

}  // namespace grid::testing

#pragma once
// A plain grid of 10 x 10 data cells named "Grid1" that counts how its cells are
// shown again and what a property change asks of the grid's later parts.
#include <vector>

#include "grid/control/plain/CustomGridControl.h"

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
    int editorRefreshes = 0;
    int maskApplies = 0;
    int dateTimeResets = 0;
    int storedKindChecks = 0;
    int defaultCombos = 0;
    std::vector<TtsCombo*> removedCombos;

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
    void RefreshEditor() override { ++editorRefreshes; }
    void ApplyEditorMask() override { ++maskApplies; }
    void ResetDateTimeState() override { ++dateTimeResets; }
    void CheckStoredKinds(int, int) override { ++storedKindChecks; }
    void PrepareDefaultCombo() override { ++defaultCombos; }
    void ResetCounts() { redraws = invalidations = editorRefreshes = storedKindChecks = defaultCombos = 0; }
};

}  // namespace grid::testing

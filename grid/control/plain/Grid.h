#pragma once
// The plain grid, which keeps its own cells, and the grid a combo shows in its
// drop-down list.
#include "grid/control/plain/CustomGridControl.h"

namespace grid {

class TtsGrid : public TtsCustomGrid {
public:
    explicit TtsGrid(plat::TComponent* owner) : TtsCustomGrid(owner) {}

    // Every published property with its default rule; the events stay in code.
    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    // The grid's own scroll bars, under their published name (the base
    // control's stay off).
    TScrollStyle ScrollBars() const { return GridScrollBars(); }
    void SetScrollBars(TScrollStyle style) { SetGridScrollBars(style); }
};

// Lives for its whole life as the list of a combo: it takes its design mode,
// scaling, pictures and the name in its errors from its parent grid.
class TtsComboGrid : public TtsCustomGrid {
public:
    explicit TtsComboGrid(plat::TComponent* owner) : TtsCustomGrid(owner) { SetComboGrid(); }
};

}  // namespace grid

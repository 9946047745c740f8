#pragma once
// The plain grid, which keeps its own cells, and the grid a combo shows in its
// drop-down list.
#include <vector>

#include "grid/control/dropdown/DropDownList.h"
#include "grid/control/plain/CustomGridControl.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

class TtsGrid : public TtsCustomGrid {
public:
    explicit TtsGrid(plat::TComponent* owner, TtsGridUse use = TtsGridUse::Shown) : TtsCustomGrid(owner, use) {}

    // Every published property with its default rule; the events stay in code.
    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    // The grid's own scroll bars, under their published name (the base
    // control's stay off).
    TScrollStyle ScrollBars() const { return GridScrollBars(); }
    void SetScrollBars(TScrollStyle style) { SetGridScrollBars(style); }
};

// Every published entry of the plain grid's table, typed on the engine, for the
// tables of the grids that share them.
std::vector<plat::TPropInfo> tsGridPropInfos();
// The entry with every setter run as a step of the grid's form stream, so that
// a stream refused at a later property leaves the grid as it was before it.
plat::TPropInfo tsFormStreamStep(plat::TPropInfo info);
// A grid table's own entries, the inherited control's entries it does not
// override added, each a form stream step.
std::vector<plat::TPropInfo> tsFormStreamSteps(std::vector<plat::TPropInfo> own);
// The settings a drop-down list publishes, typed on the engine so that every
// kind of list shares them: ComboDisplayCol only where it is kept.
std::vector<plat::TPropInfo> tsComboListPropInfos(bool withDisplayCol, bool autoLookupDefault);

// Lives for its whole life as the list of a combo: it takes its design mode,
// scaling, pictures and the name in its errors from its parent grid. Beside
// the grid's properties it keeps the list's settings, which its combo reads
// and writes, and the display column stored forms carry.
class TtsComboGrid : public TtsDropDownList<TtsCustomGrid> {
public:
    explicit TtsComboGrid(plat::TComponent* owner, TtsGridUse use = TtsGridUse::Shown) : TtsDropDownList(owner, use)
    {
    }

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    int ComboDisplayCol() const override { return comboDisplayCol_; }
    void SetComboDisplayCol(int col) override { comboDisplayCol_ = col; }
    // Kept for stored forms; a lookup list is never made here.
    bool AutoLookup() const override { return false; }
    void SetAutoLookup(bool) override {}
    // The scroll bars under their published name.
    TScrollStyle ScrollBars() const { return GridScrollBars(); }
    void SetScrollBars(TScrollStyle style) { SetGridScrollBars(style); }

protected:
    // The list shown by the parent grid is sized again to its columns and rows.
    void DropDownSizeChanged(bool rows) override;

private:
    int comboDisplayCol_ = 1;
};

}  // namespace grid

#pragma once
// The data-aware grid's combo and its list. The list is itself a data-aware
// grid that shows the records of a dataset of its own (or, unbound, keeps
// cells as a plain list does); the combo keeps no settings of its own, every
// one is the list's property. A list of a lookup column binds itself to the
// field's lookup dataset without any set-up (DBGridCombo.cpp).
#include <memory>

#include "grid/control/dropdown/Combo.h"
#include "grid/control/dropdown/DropDownList.h"
#include "grid/db/core/CustomDBGrid.h"

namespace grid {

class TtsDBComboGrid : public TtsDropDownList<TtsCustomDBGrid> {
public:
    // Owner: the drop-down form the list stands on (none: the combo owns it).
    explicit TtsDBComboGrid(plat::TComponent* owner, TtsGridUse use = TtsGridUse::Shown);

    // The data-aware grid's properties, then the list's settings.
    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    std::unique_ptr<TtsBaseGrid> CreateGridOfClass(plat::TComponent* owner, TtsGridUse use) const override;

    // On: the list keeps no cells and leaves its data source, and at design time
    // binds itself to its parent's lookup column; off: it leaves its automatic
    // lookup source.
    bool AutoLookup() const override { return autoLookup_; }
    void SetAutoLookup(bool on) override;
    // The flag alone, as the owner grid sets its lists up.
    void SetAutoLookupFlag(bool on) { autoLookup_ = on; }
    // A list on its automatic lookup that is asked to keep cells stops looking
    // up first: left on, the next loading of its cell would bind it again.
    void SetStoreData(bool on) override;

protected:
    // A new size in columns sizes the list again; one in rows only while it
    // shows at design time.
    void DropDownSizeChanged(bool rows) override;

private:
    bool autoLookup_ = true;
};

// A combo of a data-aware grid: its list is a TtsDBComboGrid, which keeps every
// setting but ComboDisplayCol (a list on data has none).
class TtsDBCombo : public TtsCombo {
public:
    explicit TtsDBCombo(TtsCustomDBGrid* grid);
    TtsDBComboGrid* DBComboGrid() const;
    // The list's cells and settings, and the data source it is bound to, unless
    // that is the other list's own automatic lookup.
    void AssignList(const TtsBaseGrid& list) override;
};

}  // namespace grid

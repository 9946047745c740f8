#pragma once
// The row proxy of a bound grid: one record's row properties as an object with
// published properties, routed as every proxy of a bound grid is (DBProxy.h).
// A row has routes of its own besides: its height, order and changed mark are
// the record window's, and its selection is the record selection.
#include <memory>

#include "grid/control/props/DesignRow.h"
#include "grid/db/props/DBPropElements.h"
#include "grid/db/props/DBProxy.h"

namespace grid {

class TtsCustomDBGrid;

extern template class TtsDBProxy<TtsDesignRow, TtsDBRowElement>;

class TtsDBRow : public TtsDBProxy<TtsDesignRow, TtsDBRowElement> {
public:
    TtsDBRow(TtsCustomDBGrid* grid, const plat::Variant& key);
    ~TtsDBRow() override;

    // The design row's properties and the record's selection, which a stored
    // layout of a bound grid carries for each selected record.
    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    // Assign is the design row's: while the stored items are applied, a proxy
    // assigned from itself reads its own element and writes the noted properties.

    // The record's selection as the stream gave it.
    bool LoadedSelected() const { return loadedSelected_; }

    int GetHeight() const override;
    void SetHeight(int value) override;
    int GetDisplayRow() const override;
    void SetDisplayRow(int value) override;
    bool GetVisible() const override;
    void SetVisible(bool value) override;
    bool GetRowChanged() const override;
    void SetRowChanged(bool value) override;
    bool GetRowSelected() const override;
    void SetRowSelected(bool value) override;
    bool GetSelected() const override;
    void SetSelected(bool value) override;
    int GetDisplayIndex() const override;
    void CreateCombo() override;
    // A bound grid's rows keep no order or height of their own to store.
    bool DisplayRowStored() const override;
    bool HeightStored() const override;

protected:
    plat::Variant ReadByKey(TtsPropId id, int kind) const override;
    void WriteByKey(const plat::Variant& value, TtsPropId id, int kind) override;
    std::unique_ptr<TtsDBRowElement> MakeOwnElement() const override;

private:
    bool loadedSelected_ = false;
};

}  // namespace grid

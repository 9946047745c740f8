#pragma once
// The row and cell properties of a bound grid belong to records, not to window
// rows: the window row that shows a record changes whenever the dataset scrolls.
// These records are keyed by the record's key (its bookmark, or its record id in
// record-id mode) and ordered by the grid's comparison of record keys, so they can
// be found only while the grid's data is active.
#include <memory>

#include "grid/control/props/PropSet.h"
#include "platform/rtl/Variant.h"

namespace grid {

class TtsCustomDBGrid;

// ---- Elements --------------------------------------------------------------

// The row properties of one record; searched with the key [Key].
class TtsDBRowElement : public TtsCustomPropElement {
public:
    TtsDBRowElement(TtsCustomDBGrid* grid, const plat::Variant& key);

    const plat::Variant& Key() const { return key_; }

    int CompareElement(const TtsCustomSet& set, const TtsSetElement& other) const override;
    int CompareKey(const TtsCustomSet& set, TtsKey key) const override;
    std::unique_ptr<TtsSetElement> Clone(const TtsCustomSet& target) const override;
    void Assign(const TtsCustomElement& source) override;

private:
    plat::Variant key_;
};

// The properties of one record's cell in one data column; searched with the key
// [DataCol, Key] and ordered by column first.
class TtsDBCellElement : public TtsCustomPropElement {
public:
    TtsDBCellElement(TtsCustomDBGrid* grid, const plat::Variant& key, int dataCol);

    int DataCol() const { return dataCol_; }
    const plat::Variant& Key() const { return key_; }

    int CompareElement(const TtsCustomSet& set, const TtsSetElement& other) const override;
    int CompareKey(const TtsCustomSet& set, TtsKey key) const override;
    std::unique_ptr<TtsSetElement> Clone(const TtsCustomSet& target) const override;
    void Assign(const TtsCustomElement& source) override;

private:
    int dataCol_ = 0;
    plat::Variant key_;
};

// ---- Sets ------------------------------------------------------------------

// What the two record-keyed sets share: an element all default is removed by its own key.
class TtsDBPropSet : public TtsCustomPropSet {
public:
    explicit TtsDBPropSet(TtsCustomDBGrid* grid);

    bool RemoveIfDefault(TtsCustomPropElement* element) override;
};

class TtsDBRowPropSet : public TtsDBPropSet {
public:
    using TtsDBPropSet::TtsDBPropSet;

    std::unique_ptr<TtsCustomPropElement> CreateElement(TtsKey key) override;
    void RemoveElement(TtsCustomPropElement* element) override;
};

class TtsDBCellPropSet : public TtsDBPropSet {
public:
    using TtsDBPropSet::TtsDBPropSet;

    std::unique_ptr<TtsCustomPropElement> CreateElement(TtsKey key) override;
    void RemoveElement(TtsCustomPropElement* element) override;
};

}  // namespace grid

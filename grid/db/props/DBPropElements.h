#pragma once
// The row and cell properties of a bound grid belong to records, not to window
// rows: the window row that shows a record changes whenever the dataset scrolls.
// These records are keyed by the record's key (its bookmark, or its record id in
// record-id mode) and ordered by the grid's comparison of record keys, so they can
// be found only while the grid's data is active.
#include <memory>

#include "grid/control/props/PropSet.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

class TtsCustomDBGrid;

// ---- Elements --------------------------------------------------------------

// The row properties of one record; searched with the key [Key]. Making or
// freeing one drops the grid's caches of row elements, so that no cache keeps a
// freed element or misses a new one.
class TtsDBRowElement : public TtsCustomPropElement {
public:
    TtsDBRowElement(TtsCustomDBGrid* grid, const plat::Variant& key);
    ~TtsDBRowElement() override;

    const plat::Variant& Key() const { return key_; }

    int CompareElement(const TtsCustomSet& set, const TtsSetElement& other) const override;
    int CompareKey(const TtsCustomSet& set, TtsKey key) const override;
    std::unique_ptr<TtsSetElement> Clone(const TtsCustomSet& target) const override;
    void Assign(const TtsCustomElement& source) override;
    // The own font changed in place: the record's row is repainted; ParentFont stays.
    void FontChanged() override;

private:
    plat::Variant key_;
};

// The properties of one record's cell in one data column; searched with the key
// [DataCol, Key] and ordered by column first.
class TtsDBCellElement : public TtsCustomPropElement {
public:
    TtsDBCellElement(TtsCustomDBGrid* grid, const plat::Variant& key, int dataCol);
    ~TtsDBCellElement() override;

    int DataCol() const { return dataCol_; }
    const plat::Variant& Key() const { return key_; }

    int CompareElement(const TtsCustomSet& set, const TtsSetElement& other) const override;
    int CompareKey(const TtsCustomSet& set, TtsKey key) const override;
    std::unique_ptr<TtsSetElement> Clone(const TtsCustomSet& target) const override;
    void Assign(const TtsCustomElement& source) override;
    // The own font changed in place: the cell is repainted; ParentFont stays.
    void FontChanged() override;
    // Its drop-down list is as wide as the cell's column and a little more.
    void CreateCombo() override;

private:
    TtsCustomDBGrid* DBGrid() const;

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

// Every change clears the window's row states first: the element cached for a
// window row must be looked up again.
class TtsDBRowPropSet : public TtsDBPropSet {
public:
    using TtsDBPropSet::TtsDBPropSet;

    std::unique_ptr<TtsCustomPropElement> CreateElement(TtsKey key) override;
    void RemoveElement(TtsCustomPropElement* element) override;
    // A changed MaskName goes to the current cell's editor, any other change
    // repaints the record's row when repaint is set.
    bool SetPropValue(TtsKey key, TtsCustomPropElement*& element, const plat::Variant& value, TtsPropId id, int kind,
                      bool repaint) override;
    void SetSelected(TtsKey key, TtsCustomPropElement*& element, bool value) override;
};

class TtsDBCellPropSet : public TtsDBPropSet {
public:
    using TtsDBPropSet::TtsDBPropSet;

    std::unique_ptr<TtsCustomPropElement> CreateElement(TtsKey key) override;
    void RemoveElement(TtsCustomPropElement* element) override;
    bool SetPropValue(TtsKey key, TtsCustomPropElement*& element, const plat::Variant& value, TtsPropId id, int kind,
                      bool repaint) override;
    // Repaints a record's cell where the window shows it; a property that changes
    // the cell's layout asks for nothing while the grid paints.
    void RepaintCell(int dataCol, const plat::Variant& key, bool layoutProperty);
};

}  // namespace grid

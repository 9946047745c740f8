#pragma once
// The property records of one grid, ordered by key and owned by the set, and
// the rule by which one property of one key is set: the record is made when a
// property first differs from its default and dropped when all are default again.
#include <memory>

#include "grid/control/props/PropElement.h"
#include "grid/control/props/PropIds.h"
#include "grid/support/sets/TypedSets.h"

namespace grid {

class TtsBaseGrid;

class TtsCustomPropSet : public TtsObjectSet {
public:
    explicit TtsCustomPropSet(TtsBaseGrid* grid) : grid_(grid) {}

    TtsBaseGrid* Grid() const { return grid_; }

    // A new record for key, not yet in the set.
    virtual std::unique_ptr<TtsCustomPropElement> CreateElement(TtsKey key) = 0;
    // Inserts the record; an equal one already held is freed and replaced.
    virtual TtsCustomPropElement* AddElement(std::unique_ptr<TtsCustomPropElement> element);
    virtual void RemoveElement(TtsCustomPropElement* element) = 0;
    // Removes and frees the record when it is all default; true when it did.
    virtual bool RemoveIfDefault(TtsCustomPropElement* element) = 0;
    // Sets one property of key; element is the key's record when the caller knows
    // it, and is cleared when the record is freed. True when the value changed.
    virtual bool SetPropValue(TtsKey key, TtsCustomPropElement*& element, const plat::Variant& value, TtsPropId id,
                              int kind, bool repaint);
    virtual void SetSelected(TtsKey key, TtsCustomPropElement*& element, bool value);

    // Puts the properties of a set back to their defaults in one record, or in all.
    void ResetProps(TtsCustomPropElement*& element, const TtsPropIdSet& props, bool repaint);
    void ResetAllProps(const TtsPropIdSet& props, bool repaint);

protected:
    TtsBaseGrid* grid_;
};

class TtsCellPropSet : public TtsCustomPropSet {
public:
    using TtsCustomPropSet::TtsCustomPropSet;
    ~TtsCellPropSet() override;

    std::unique_ptr<TtsCustomPropElement> CreateElement(TtsKey key) override;
    TtsCustomPropElement* AddElement(std::unique_ptr<TtsCustomPropElement> element) override;
    void RemoveElement(TtsCustomPropElement* element) override;
    bool RemoveIfDefault(TtsCustomPropElement* element) override;
    bool SetPropValue(TtsKey key, TtsCustomPropElement*& element, const plat::Variant& value, TtsPropId id, int kind,
                      bool repaint) override;
    void SetSelected(TtsKey key, TtsCustomPropElement*& element, bool value) override;

    void Clear() override;

private:
    // Shows a changed property of a cell: redrawn at once when only its drawing changes, else invalidated.
    void RepaintCell(int dataCol, int dataRow, bool drawingOnly);
    void AddToIndex(int dataCol, int dataRow);
    void RemoveFromIndex(int dataCol, int dataRow);
};

}  // namespace grid

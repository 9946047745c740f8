#pragma once
// What the row and cell proxies of a bound grid share: where a property goes.
// At run time a proxy holds nothing and every property is the grid's operation
// by the record's key. While a stored layout is read, before the grid has a
// dataset to compare keys with, the proxy keeps what the stream writes in an
// element of its own and notes which properties were written; while the grid
// applies the stored items, the proxy reads its own element and writes to the
// record by key exactly the noted properties, so that the record keeps every
// property the stream did not hold.
#include <memory>
#include <utility>

#include "grid/control/props/PropIds.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

class TtsCustomDBGrid;

// Base: the plain grid's proxy (row or cell); Element: the record-keyed element
// a proxy of that kind keeps while loading.
template <typename Base, typename Element>
class TtsDBProxy : public Base {
public:
    template <typename... Args>
    explicit TtsDBProxy(Args&&... baseArgs) : Base(std::forward<Args>(baseArgs)...)
    {
    }
    ~TtsDBProxy() override;

    const Element* OwnElement() const { return ownElement_.get(); }
    const TtsPropIdSet& AssignedProps() const { return assignedProps_; }

protected:
    TtsCustomDBGrid& DBGrid() const;
    // The grid reads a stored layout of a bound grid.
    bool Loading() const;
    // Neither loading nor applying the stored items: every property is the grid's, by key.
    bool Live() const;
    // The own element, made with the proxy's key on first use.
    Element& Own() const;
    void MarkAssigned(TtsPropId id) const { assignedProps_.Include(id); }
    bool Assigned(TtsPropId id) const { return assignedProps_.Contains(id); }

    // The record's operations by key for one property.
    virtual plat::Variant ReadByKey(TtsPropId id, int kind) const = 0;
    virtual void WriteByKey(const plat::Variant& value, TtsPropId id, int kind) = 0;
    virtual std::unique_ptr<Element> MakeOwnElement() const = 0;

    // The stream reads a font's properties into the object a read gives, so a
    // read of the font while loading makes the own font and counts as a write.
    plat::Variant ReadProp(TtsPropId id, int kind) const override;
    void WriteProp(const plat::Variant& value, TtsPropId id, int kind) override;

private:
    mutable std::unique_ptr<Element> ownElement_;
    mutable TtsPropIdSet assignedProps_;
};

}  // namespace grid

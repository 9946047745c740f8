#pragma once
// Collections of the class library: an ordered list of items of one class that
// the collection owns and creates itself. Component streams write a collection
// property as its items' published properties.
#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/objects/Component.h"

namespace plat {

class TCollection;

class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection& collection) : collection_(&collection) {}
    TCollection& Collection() const { return *collection_; }
    // Position in the collection, -1 while it is not in it.
    int Index() const;

private:
    TCollection* collection_;
};

class TCollection : public TPersistent {
public:
    using ItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection&)>;

    explicit TCollection(ItemFactory factory) : factory_(std::move(factory)) {}

    int Count() const { return static_cast<int>(items_.size()); }
    // EListError outside 0..Count-1.
    TCollectionItem* Items(int index) const;
    // A new item at the end.
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();
    int IndexOf(const TCollectionItem* item) const;

    // Nestable; Changed is told once the outermost update ends.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    // Item by item, each item assigned from the source's (TCollection sources only).
    void Assign(const TPersistent* source) override;

protected:
    virtual std::unique_ptr<TCollectionItem> CreateItem() { return factory_(*this); }
    // Told when the items changed (outside an update).
    virtual void Changed() {}

private:
    void NotifyChanged();

    ItemFactory factory_;
    std::vector<std::unique_ptr<TCollectionItem>> items_;
    int updateCount_ = 0;
};

}  // namespace plat

#include "platform/rtl/objects/Collection.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

int TCollectionItem::Index() const { return collection_->IndexOf(this); }

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(index) + ")");
    return items_[static_cast<std::size_t>(index)].get();
}

TCollectionItem* TCollection::Add()
{
    items_.push_back(CreateItem());
    NotifyChanged();
    return items_.back().get();
}

void TCollection::Delete(int index)
{
    Items(index);
    items_.erase(items_.begin() + index);
    NotifyChanged();
}

void TCollection::Clear()
{
    if (items_.empty())
        return;
    items_.clear();
    NotifyChanged();
}

int TCollection::IndexOf(const TCollectionItem* item) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

void TCollection::EndUpdate()
{
    if (updateCount_ == 0)
        return;
    if (--updateCount_ == 0)
        Changed();
}

void TCollection::NotifyChanged()
{
    if (updateCount_ == 0)
        Changed();
}

void TCollection::Assign(const TPersistent* source)
{
    const auto* other = dynamic_cast<const TCollection*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    if (other == this)
        return;
    BeginUpdate();
    try {
        Clear();
        for (const auto& item : other->items_)
            Add()->Assign(item.get());
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

}  // namespace plat

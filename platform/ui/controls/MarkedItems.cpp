#include "platform/ui/controls/MarkedItems.h"

// Out-of-range indexes raise the class library's list error, as its string lists do.

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

const std::string& TMarkedItems::Strings(int index) const { return At(index).text; }

int TMarkedItems::Add(const std::string& text)
{
    items_.push_back(Item{text, false});
    listener_.ItemsChanged();
    return Count() - 1;
}

void TMarkedItems::Insert(int index, const std::string& text)
{
    if (index < 0 || index > Count())
        throw EListError("Índice da lista fora dos limites (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, Item{text, false});
    listener_.ItemInserted(index);
    listener_.ItemsChanged();
}

void TMarkedItems::Delete(int index)
{
    At(index);
    items_.erase(items_.begin() + index);
    listener_.ItemDeleted(index);
    listener_.ItemsChanged();
}

void TMarkedItems::Clear()
{
    items_.clear();
    listener_.ItemsCleared();
    listener_.ItemsChanged();
}

int TMarkedItems::IndexOf(const std::string& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (AnsiCompareText(items_[static_cast<std::size_t>(i)].text, text) == 0)
            return i;
    return -1;
}

int TMarkedItems::MarkedCount() const
{
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& item) { return item.marked; }));
}

TMarkedItems::Item& TMarkedItems::At(int index)
{
    return const_cast<Item&>(static_cast<const TMarkedItems&>(*this).At(index));
}

const TMarkedItems::Item& TMarkedItems::At(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("Índice da lista fora dos limites (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace plat

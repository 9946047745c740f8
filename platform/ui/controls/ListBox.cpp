#include "platform/ui/controls/ListBox.h"

// The texts and their marks live here; the QListWidget only shows them and
// reports the user's clicks and keys back. Its own selection is rebuilt from the
// marks after every change, so the two never disagree.

#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/core/Application.h"
#include "platform/ui/input/KeyForwarding.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

// Items ----------------------------------------------------------------------

const std::string& TListBoxItems::Strings(int index) const { return At(index).text; }

int TListBoxItems::Add(const std::string& text)
{
    items_.push_back(Item{text, false});
    Changed();
    return Count() - 1;
}

void TListBoxItems::Insert(int index, const std::string& text)
{
    if (index < 0 || index > Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, Item{text, false});
    if (owner_ != nullptr && owner_->itemIndex_ >= index)
        ++owner_->itemIndex_;
    Changed();
}

void TListBoxItems::Delete(int index)
{
    At(index);
    items_.erase(items_.begin() + index);
    if (owner_ != nullptr) {
        if (owner_->itemIndex_ == index)
            owner_->itemIndex_ = -1;
        else if (owner_->itemIndex_ > index)
            --owner_->itemIndex_;
    }
    Changed();
}

void TListBoxItems::Clear()
{
    items_.clear();
    if (owner_ != nullptr)
        owner_->itemIndex_ = -1;
    Changed();
}

int TListBoxItems::IndexOf(const std::string& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (AnsiCompareText(items_[static_cast<std::size_t>(i)].text, text) == 0)
            return i;
    return -1;
}

TListBoxItems::Item& TListBoxItems::At(int index)
{
    return const_cast<Item&>(static_cast<const TListBoxItems&>(*this).At(index));
}

const TListBoxItems::Item& TListBoxItems::At(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)];
}

void TListBoxItems::Changed()
{
    if (owner_ != nullptr)
        owner_->ItemsChanged();
}

// Selection ------------------------------------------------------------------

TListBox::TListBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    items_.owner_ = this;
}

void TListBox::SetItemIndex(int index)
{
    itemIndex_ = index >= 0 && index < items_.Count() ? index : -1;
    if (!multiSelect_)
        for (int i = 0; i < items_.Count(); ++i)
            items_.At(i).selected = i == itemIndex_;
    SyncWidget();
}

void TListBox::SetMultiSelect(bool on)
{
    multiSelect_ = on;
    if (!on)
        SetItemIndex(itemIndex_);
    SyncWidget();
}

void TListBox::SetSelected(int index, bool on)
{
    items_.At(index).selected = on;
    if (!multiSelect_) {
        // One text at most: selecting makes it current, unselecting leaves none.
        SetItemIndex(on ? index : (itemIndex_ == index ? -1 : itemIndex_));
        return;
    }
    SyncWidget();
}

int TListBox::SelCount() const
{
    if (!multiSelect_)
        return -1;  // as on the platform: the count means nothing for a single-select list
    return static_cast<int>(std::count_if(items_.items_.begin(), items_.items_.end(),
                                          [](const TListBoxItems::Item& item) { return item.selected; }));
}

void TListBox::UserClick(int index, TShiftState shift)
{
    items_.At(index);
    if (!multiSelect_ || (shift & (ssCtrl | ssShift)) == 0) {
        for (int i = 0; i < items_.Count(); ++i)
            items_.At(i).selected = i == index;
    } else if (shift & ssShift) {
        const int from = itemIndex_ < 0 ? index : itemIndex_;
        for (int i = std::min(from, index); i <= std::max(from, index); ++i)
            items_.At(i).selected = true;
    } else {
        items_.At(index).selected = !items_.At(index).selected;
    }
    itemIndex_ = index;
    SyncWidget();
    Click();
}

void TListBox::ItemsChanged()
{
    if (itemIndex_ >= items_.Count())
        itemIndex_ = -1;
    SyncWidget();
}

// Widget ---------------------------------------------------------------------


QWidget* TListBox::CreateWidget(QWidget* parentWidget)
{
    // The user's Delete or Enter reaches OnKeyDown, as in the platform's list box.
    auto* list = new KeyForwarding<QListWidget>(parentWidget);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
        if (auto* self = dynamic_cast<TListBox*>(ControlOfWidget(list)))
            GuardedCall([self] { self->WidgetSelectionChanged(); });
    });
    QObject::connect(list, &QListWidget::itemClicked, list, [list](QListWidgetItem*) {
        if (auto* self = dynamic_cast<TListBox*>(ControlOfWidget(list)))
            GuardedCall([self] { self->Click(); });
    });
    return list;
}

void TListBox::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TListBox::WidgetSelectionChanged()
{
    auto* list = qobject_cast<QListWidget*>(WidgetIfAny());
    if (list == nullptr || syncing_)
        return;
    for (int i = 0; i < items_.Count() && i < list->count(); ++i)
        items_.At(i).selected = list->item(i)->isSelected();
    itemIndex_ = list->currentRow() < items_.Count() ? list->currentRow() : -1;
}

void TListBox::SyncWidget()
{
    auto* list = qobject_cast<QListWidget*>(WidgetIfAny());
    if (list == nullptr)
        return;
    const QSignalBlocker block(list);
    syncing_ = true;
    list->setSelectionMode(multiSelect_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list->clear();
    for (int i = 0; i < items_.Count(); ++i) {
        auto* item = new QListWidgetItem(ToQ(items_.Strings(i)), list);
        item->setSelected(Selected(i));
    }
    list->setCurrentRow(itemIndex_, QItemSelectionModel::NoUpdate);
    syncing_ = false;
}

}  // namespace plat

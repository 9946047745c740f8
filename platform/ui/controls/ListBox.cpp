#include "platform/ui/controls/ListBox.h"

// The texts and their marks live here; the QListWidget only shows them and
// reports the user's clicks and keys back. Its own selection is rebuilt from the
// marks after every change, so the two never disagree.

#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/KeyForwarding.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

// Items ----------------------------------------------------------------------

// The current text moves with the texts around it, and goes with its own.
void TListBox::ItemInserted(int index)
{
    if (itemIndex_ >= index)
        ++itemIndex_;
}

void TListBox::ItemDeleted(int index)
{
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
}

void TListBox::ItemsCleared() { itemIndex_ = -1; }

// Selection ------------------------------------------------------------------

TListBox::TListBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
}

void TListBox::SetItemIndex(int index)
{
    itemIndex_ = index >= 0 && index < items_.Count() ? index : -1;
    if (!multiSelect_)
        for (int i = 0; i < items_.Count(); ++i)
            items_.SetMarked(i, i == itemIndex_);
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
    items_.SetMarked(index, on);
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
    return items_.MarkedCount();
}

void TListBox::UserClick(int index, TShiftState shift)
{
    items_.Strings(index);  // refuses an index out of range
    if (!multiSelect_ || (shift & (ssCtrl | ssShift)) == 0) {
        for (int i = 0; i < items_.Count(); ++i)
            items_.SetMarked(i, i == index);
    } else if (shift & ssShift) {
        const int from = itemIndex_ < 0 ? index : itemIndex_;
        for (int i = std::min(from, index); i <= std::max(from, index); ++i)
            items_.SetMarked(i, true);
    } else {
        items_.SetMarked(index, !items_.Marked(index));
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
        items_.SetMarked(i, list->item(i)->isSelected());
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

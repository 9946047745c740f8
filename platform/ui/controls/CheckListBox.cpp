#include "platform/ui/controls/CheckListBox.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/core/Application.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

const std::string& TCheckListItems::Strings(int index) const { return At(index).text; }

int TCheckListItems::Add(const std::string& text)
{
    items_.push_back(Item{text, false});
    Changed();
    return Count() - 1;
}

void TCheckListItems::Insert(int index, const std::string& text)
{
    if (index < 0 || index > Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, Item{text, false});
    Changed();
}

void TCheckListItems::Delete(int index)
{
    At(index);
    items_.erase(items_.begin() + index);
    Changed();
}

void TCheckListItems::Clear()
{
    items_.clear();
    Changed();
}

int TCheckListItems::IndexOf(const std::string& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (AnsiCompareText(items_[static_cast<std::size_t>(i)].text, text) == 0)
            return i;
    return -1;
}

TCheckListItems::Item& TCheckListItems::At(int index)
{
    return const_cast<Item&>(static_cast<const TCheckListItems&>(*this).At(index));
}

const TCheckListItems::Item& TCheckListItems::At(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)];
}

void TCheckListItems::Changed()
{
    if (owner_ != nullptr)
        owner_->ItemsChanged();
}

TCheckListBox::TCheckListBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    items_.owner_ = this;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    items_.At(index).checked = checked;
    SyncWidget();
}

void TCheckListBox::SetItemIndex(int index)
{
    itemIndex_ = index >= 0 && index < items_.Count() ? index : -1;
    SyncWidget();
}

void TCheckListBox::UserToggle(int index)
{
    SetItemIndex(index);
    SetChecked(index, !Checked(index));
    if (OnClickCheck)
        OnClickCheck(this);
}

void TCheckListBox::ItemsChanged()
{
    if (itemIndex_ >= items_.Count())
        itemIndex_ = -1;
    SyncWidget();
}

QWidget* TCheckListBox::CreateWidget(QWidget* parentWidget)
{
    auto* list = new QListWidget(parentWidget);
    QObject::connect(list, &QListWidget::itemChanged, list, [list](QListWidgetItem* item) {
        auto* self = dynamic_cast<TCheckListBox*>(ControlOfWidget(list));
        const int index = list->row(item);
        if (self != nullptr && index >= 0 && index < self->Items().Count() &&
            (item->checkState() == Qt::Checked) != self->Checked(index))
            GuardedCall([self, index] { self->UserToggle(index); });
    });
    return list;
}

void TCheckListBox::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TCheckListBox::SyncWidget()
{
    auto* list = qobject_cast<QListWidget*>(WidgetIfAny());
    if (list == nullptr)
        return;
    const QSignalBlocker block(list);
    list->clear();
    for (int i = 0; i < items_.Count(); ++i) {
        auto* item = new QListWidgetItem(ToQ(items_.Strings(i)), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Checked(i) ? Qt::Checked : Qt::Unchecked);
    }
    list->setCurrentRow(itemIndex_);
}

}  // namespace plat

#include "platform/ui/controls/CheckListBox.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/input/KeyForwarding.h"

namespace plat {

TCheckListBox::TCheckListBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    items_.SetMarked(index, checked);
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

// The current text moves with the texts around it, and goes with its own.
void TCheckListBox::ItemInserted(int index)
{
    if (itemIndex_ >= index)
        ++itemIndex_;
}

void TCheckListBox::ItemDeleted(int index)
{
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
}

void TCheckListBox::ItemsCleared() { itemIndex_ = -1; }

void TCheckListBox::ItemsChanged()
{
    if (itemIndex_ >= items_.Count())
        itemIndex_ = -1;
    SyncWidget();
}

QWidget* TCheckListBox::CreateWidget(QWidget* parentWidget)
{
    // The user's Delete or Enter reaches OnKeyDown, as in the platform's list box.
    auto* list = new KeyForwarding<QListWidget>(parentWidget);
    // The row the user's click or arrow key made current is the list's ItemIndex:
    // what acts on "the selected item" acts on the one the person sees marked.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [list](int row) {
        if (auto* self = dynamic_cast<TCheckListBox*>(ControlOfWidget(list)))
            GuardedCall([self, row] { self->WidgetRowChanged(row); });
    });
    QObject::connect(list, &QListWidget::itemClicked, list, [list](QListWidgetItem*) {
        if (auto* self = dynamic_cast<TCheckListBox*>(ControlOfWidget(list)))
            GuardedCall([self] { self->Click(); });
    });
    QObject::connect(list, &QListWidget::itemChanged, list, [list](QListWidgetItem* item) {
        auto* self = dynamic_cast<TCheckListBox*>(ControlOfWidget(list));
        const int index = list->row(item);
        if (self != nullptr && index >= 0 && index < self->Items().Count() &&
            (item->checkState() == Qt::Checked) != self->Checked(index))
            GuardedCall([self, index] { self->UserToggle(index); });
    });
    return list;
}

void TCheckListBox::WidgetRowChanged(int row)
{
    itemIndex_ = row >= 0 && row < items_.Count() ? row : -1;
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

#pragma once
// The check list box: a list of texts, each with its own check mark. The user
// toggles a mark by clicking it, which fires OnClickCheck; the program sets marks
// through SetChecked and fires nothing, as on the platform. Apart from its marks it
// is a list box: a click on a text or the arrow keys make that text the current one
// (ItemIndex) and fire OnClick, and the keys reach OnKeyDown.
#include <string>
#include <vector>

#include "platform/ui/controls/MarkedItems.h"
#include "platform/ui/core/Controls.h"

namespace plat {

// The texts of a check list box; the mark is the check.
using TCheckListItems = TMarkedItems;

class TCheckListBox : public TWinControl, private TMarkedItems::TListener {
public:
    explicit TCheckListBox(TComponent* owner);

    TCheckListItems& Items() { return items_; }
    const TCheckListItems& Items() const { return items_; }
    bool Checked(int index) const { return items_.Marked(index); }
    void SetChecked(int index, bool checked);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // What the user does: clicks the mark of an item, which toggles it.
    void UserToggle(int index);

    TNotifyEvent OnClickCheck;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;

private:
    void ItemInserted(int index) override;
    void ItemDeleted(int index) override;
    void ItemsCleared() override;
    void ItemsChanged() override;
    void SyncWidget();
    void WidgetRowChanged(int row);

    TCheckListItems items_{*this};
    int itemIndex_ = -1;
};

}  // namespace plat

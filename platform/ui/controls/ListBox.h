#pragma once
// The list box: a column of texts of which one is current and, with MultiSelect,
// any number are selected. Each text carries its selection mark, so inserting or
// deleting a text keeps the other marks with their texts. A click of the user
// fires OnClick; the program's changes fire nothing, as on the platform.
#include <string>
#include <vector>

#include "platform/ui/controls/MarkedItems.h"
#include "platform/ui/core/Controls.h"

namespace plat {

// The texts of a list box; the mark is the selection.
using TListBoxItems = TMarkedItems;

class TListBox : public TWinControl, private TMarkedItems::TListener {
public:
    explicit TListBox(TComponent* owner);

    TListBoxItems& Items() { return items_; }
    const TListBoxItems& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Makes index current; without MultiSelect it is also the one selected text.
    void SetItemIndex(int index);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool on);
    bool Selected(int index) const { return items_.Marked(index); }
    void SetSelected(int index, bool on);
    int SelCount() const;

    // What the user does: clicks a text. Without Ctrl or Shift (or without
    // MultiSelect) the text becomes the one selected; Ctrl toggles it; Shift selects
    // the run from the current text to it. OnClick follows.
    void UserClick(int index, TShiftState shift = 0);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;

private:
    void ItemInserted(int index) override;
    void ItemDeleted(int index) override;
    void ItemsCleared() override;
    void ItemsChanged() override;
    void SyncWidget();
    void WidgetSelectionChanged();

    TListBoxItems items_{*this};
    int itemIndex_ = -1;
    bool multiSelect_ = false;
    bool syncing_ = false;
};

}  // namespace plat

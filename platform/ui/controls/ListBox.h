#pragma once
// The list box: a column of texts of which one is current and, with MultiSelect,
// any number are selected. Each text carries its selection mark, so inserting or
// deleting a text keeps the other marks with their texts. A click of the user
// fires OnClick; the program's changes fire nothing, as on the platform.
#include <string>
#include <vector>

#include "platform/ui/core/Controls.h"

namespace plat {

class TListBox;

class TListBoxItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Strings(int index) const;
    int Add(const std::string& text);
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Clear();
    int IndexOf(const std::string& text) const;  // case-insensitive, -1 when absent

private:
    friend class TListBox;
    struct Item {
        std::string text;
        bool selected = false;
    };
    Item& At(int index);
    const Item& At(int index) const;
    void Changed();

    std::vector<Item> items_;
    TListBox* owner_ = nullptr;
};

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);

    TListBoxItems& Items() { return items_; }
    const TListBoxItems& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Makes index current; without MultiSelect it is also the one selected text.
    void SetItemIndex(int index);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool on);
    bool Selected(int index) const { return items_.At(index).selected; }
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
    friend class TListBoxItems;
    void ItemsChanged();
    void SyncWidget();
    void WidgetSelectionChanged();

    TListBoxItems items_;
    int itemIndex_ = -1;
    bool multiSelect_ = false;
    bool syncing_ = false;
};

}  // namespace plat

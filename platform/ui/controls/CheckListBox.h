#pragma once
// The check list box: a list of texts, each with its own check mark. The user
// toggles a mark by clicking it, which fires OnClickCheck; the program sets marks
// through SetChecked and fires nothing, as on the platform.
#include <string>
#include <vector>

#include "platform/ui/core/Controls.h"

namespace plat {

class TCheckListBox;

// The texts of a check list box; each carries its mark, so inserting or
// deleting a text keeps the other marks with their texts.
class TCheckListItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Strings(int index) const;
    int Add(const std::string& text);
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Clear();
    int IndexOf(const std::string& text) const;  // case-insensitive, -1 when absent

private:
    friend class TCheckListBox;
    struct Item {
        std::string text;
        bool checked = false;
    };
    Item& At(int index);
    const Item& At(int index) const;
    void Changed();

    std::vector<Item> items_;
    TCheckListBox* owner_ = nullptr;
};

class TCheckListBox : public TWinControl {
public:
    explicit TCheckListBox(TComponent* owner);

    TCheckListItems& Items() { return items_; }
    const TCheckListItems& Items() const { return items_; }
    bool Checked(int index) const { return items_.At(index).checked; }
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
    friend class TCheckListItems;
    void ItemsChanged();
    void SyncWidget();

    TCheckListItems items_;
    int itemIndex_ = -1;
};

}  // namespace plat

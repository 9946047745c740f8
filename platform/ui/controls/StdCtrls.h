#pragma once
// Standard controls: label, push button and combo box.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/core/Controls.h"

namespace plat {

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void CaptionChanged() override;
    void FontChanged() override;
    void ColorChanged() override {}

private:
    void AdjustBounds();
    void UpdateWidget();

    TAlignment alignment_ = taLeftJustify;
    bool wordWrap_ = false;
    bool autoSize_ = true;
    bool showAccelChar_ = true;
    bool transparent_ = false;
};

// A glyph a button may show instead of a caption.
enum TButtonArrow { baNone, baUp, baDown };

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    TButtonArrow Arrow() const { return arrow_; }
    // The platform's own up or down arrow, drawn in the style's colours.
    void SetArrow(TButtonArrow arrow);

    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    bool Default() const { return default_; }
    void SetDefault(bool on);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on) { cancel_ = on; }
    // The text shown when the mouse rests on the button (none when empty).
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    // Sets the form's ModalResult to the button's, then fires OnClick.
    void Click() override;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void CaptionChanged() override;

private:
    int modalResult_ = 0;
    bool default_ = false;
    bool cancel_ = false;
    TButtonArrow arrow_ = baNone;
    std::string hint_;
};

// The items of a list control, each with an integer object beside its text.
class TComboItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Strings(int index) const { return At(index).text; }
    std::intptr_t Objects(int index) const { return At(index).object; }
    void SetString(int index, const std::string& text);
    void SetObject(int index, std::intptr_t object);
    int Add(const std::string& text) { return AddObject(text, 0); }
    int AddObject(const std::string& text, std::intptr_t object);
    void Insert(int index, const std::string& text, std::intptr_t object = 0);
    void Delete(int index);
    void Clear();
    int IndexOf(const std::string& text) const;  // case-insensitive, -1 when absent
    int IndexOfObject(std::intptr_t object) const;

    std::function<void()> OnChange;

private:
    struct Item {
        std::string text;
        std::intptr_t object;
    };
    const Item& At(int index) const;
    void Changed();
    std::vector<Item> items_;
};

// The first button on parent (searched through its windowed children) that pred accepts.
TButton* FindButton(const TWinControl& parent, const std::function<bool(const TButton&)>& pred);
// A caption as shown: accelerator marks taken out, "&&" shown as "&".
std::string StripAccelChars(const std::string& caption);

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);

    TComboItems& Items() { return items_; }
    const TComboItems& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Selecting by program fires no OnChange, as on the platform.
    void SetItemIndex(int index);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int n) { dropDownCount_ = n; }

    // What the user does: selects an item and OnChange follows.
    void UserSelect(int index);
    // What the user does in the edit of an editable style: types a text (which
    // selects the item of that very text) and OnChange follows.
    void UserType(const std::string& text);

    TNotifyEvent OnChange;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void CaptionChanged() override;

private:
    void ItemsChanged();
    void SyncWidget();

    TComboItems items_;
    int itemIndex_ = -1;
    TComboBoxStyle style_ = csDropDown;
    int dropDownCount_ = 8;
    bool syncing_ = false;
    bool typing_ = false;
};

}  // namespace plat

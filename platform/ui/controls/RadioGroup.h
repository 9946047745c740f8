#pragma once
// The radio group: a framed group of option buttons, one per text of Items, laid
// out in Columns columns filled top to bottom. At most one is chosen (ItemIndex,
// -1 for none). A choice of the user or of the program fires OnClick, as on the
// platform.
#include <string>
#include <vector>

#include "platform/ui/core/Controls.h"

namespace plat {

class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* owner);

    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    void SetItems(const std::vector<std::string>& items);
    int Add(const std::string& text);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    // What the user does: chooses the button of index.
    void UserChoose(int index) { SetItemIndex(index); }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void CaptionChanged() override;
    void BoundsChanged() override;

private:
    void Rebuild();
    void SyncChecked();

    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

}  // namespace plat

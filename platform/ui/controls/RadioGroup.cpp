#include "platform/ui/controls/RadioGroup.h"

// The buttons are plain QRadioButtons placed by hand inside a QGroupBox, in the
// platform's grid: the rows below the caption share the height evenly, the
// columns the width. Which one is chosen lives here, not in the buttons.

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

namespace {

constexpr const char* kIndexProperty = "plat.radioIndex";
constexpr int kCaptionHeight = 16;
constexpr int kMargin = 8;

}  // namespace

TRadioGroup::TRadioGroup(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 105);
    SetTabStop(true);
}

void TRadioGroup::SetItems(const std::vector<std::string>& items)
{
    items_ = items;
    if (itemIndex_ >= Count())
        itemIndex_ = -1;
    Rebuild();
}

int TRadioGroup::Add(const std::string& text)
{
    items_.push_back(text);
    Rebuild();
    return Count() - 1;
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1 || index >= Count())
        index = -1;
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    SyncChecked();
    Click();
}

void TRadioGroup::SetColumns(int columns)
{
    columns_ = std::max(1, columns);
    Rebuild();
}

QWidget* TRadioGroup::CreateWidget(QWidget* parentWidget) { return new QGroupBox(parentWidget); }

void TRadioGroup::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    Rebuild();
}

void TRadioGroup::CaptionChanged()
{
    if (auto* box = qobject_cast<QGroupBox*>(WidgetIfAny()))
        box->setTitle(ToQ(Caption()));
}

void TRadioGroup::BoundsChanged()
{
    TWinControl::BoundsChanged();
    Rebuild();
}

void TRadioGroup::Rebuild()
{
    auto* box = qobject_cast<QGroupBox*>(WidgetIfAny());
    if (box == nullptr)
        return;
    for (QRadioButton* old : box->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    const int rows = (Count() + columns_ - 1) / columns_;
    if (rows == 0)
        return;
    const int columnWidth = (Width() - 2 * kMargin) / columns_;
    const int rowHeight = std::max(1, (Height() - kCaptionHeight - kMargin) / rows);
    for (int i = 0; i < Count(); ++i) {
        auto* button = new QRadioButton(ToQ(Items(i)), box);
        button->setAutoExclusive(false);
        button->setProperty(kIndexProperty, i);
        button->setGeometry(kMargin + (i / rows) * columnWidth, kCaptionHeight + (i % rows) * rowHeight, columnWidth,
                            std::min(rowHeight, 20));
        QObject::connect(button, &QRadioButton::clicked, button, [box, i] {
            if (auto* self = dynamic_cast<TRadioGroup*>(ControlOfWidget(box)))
                GuardedCall([self, i] {
                    self->UserChoose(i);
                    self->SyncChecked();  // a click on the chosen button leaves it chosen
                });
        });
        button->show();
    }
    SyncChecked();
}

void TRadioGroup::SyncChecked()
{
    auto* box = qobject_cast<QGroupBox*>(WidgetIfAny());
    if (box == nullptr)
        return;
    for (QRadioButton* button : box->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QSignalBlocker block(button);
        button->setChecked(button->property(kIndexProperty).toInt() == itemIndex_);
    }
}

}  // namespace plat

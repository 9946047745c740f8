#include "platform/ui/controls/UpDown.h"

// Two QToolButtons with arrows, one above the other. The position lives here;
// the associated control only receives its text.

#include <QToolButton>
#include <algorithm>
#include <string>

#include "platform/ui/core/application/Application.h"

namespace plat {

namespace {

constexpr const char* kUpName = "plat.upDownUp";
constexpr const char* kDownName = "plat.upDownDown";

}  // namespace

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 17, 25);
    SetTabStop(false);
}

TUpDown::~TUpDown()
{
    if (associate_ != nullptr)
        associate_->RemoveFreeNotification(this);
}

void TUpDown::SetMin(int v)
{
    min_ = v;
    SetPosition(position_);
}

void TUpDown::SetMax(int v)
{
    max_ = v;
    SetPosition(position_);
}

void TUpDown::SetPosition(int v)
{
    position_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    ShowPosition();
}

void TUpDown::SetAssociate(TWinControl* control)
{
    if (associate_ != nullptr)
        associate_->RemoveFreeNotification(this);
    associate_ = control;
    if (associate_ == nullptr)
        return;
    associate_->FreeNotification(this);
    SetBounds(associate_->Left() + associate_->Width(), associate_->Top(), Width(), associate_->Height());
    ShowPosition();
}

void TUpDown::UserClick(TUDBtnType button)
{
    const int low = std::min(min_, max_);
    const int high = std::max(min_, max_);
    int next = position_ + (button == btNext ? increment_ : -increment_);
    if (next > high)
        next = wrap_ ? low : high;
    else if (next < low)
        next = wrap_ ? high : low;
    position_ = next;
    ShowPosition();
    if (OnClick)
        OnClick(this, button);
}

void TUpDown::ShowPosition()
{
    if (associate_ != nullptr)
        associate_->SetText(std::to_string(position_));
}

void TUpDown::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == associate_)
        associate_ = nullptr;
}

QWidget* TUpDown::CreateWidget(QWidget* parentWidget)
{
    auto* frame = new QWidget(parentWidget);
    for (const bool up : {true, false}) {
        auto* arrow = new QToolButton(frame);
        arrow->setObjectName(up ? kUpName : kDownName);
        arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        QObject::connect(arrow, &QToolButton::clicked, arrow, [frame, up] {
            if (auto* self = dynamic_cast<TUpDown*>(ControlOfWidget(frame)))
                GuardedCall([self, up] { self->UserClick(up ? btNext : btPrev); });
        });
    }
    return frame;
}

void TUpDown::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    PlaceButtons();
}

void TUpDown::BoundsChanged()
{
    TWinControl::BoundsChanged();
    PlaceButtons();
}

void TUpDown::PlaceButtons()
{
    QWidget* frame = WidgetIfAny();
    if (frame == nullptr)
        return;
    const int half = Height() / 2;
    if (auto* up = frame->findChild<QToolButton*>(kUpName))
        up->setGeometry(0, 0, Width(), half);
    if (auto* down = frame->findChild<QToolButton*>(kDownName))
        down->setGeometry(0, half, Width(), Height() - half);
}

}  // namespace plat

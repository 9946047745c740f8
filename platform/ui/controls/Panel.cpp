#include "platform/ui/controls/Panel.h"

// A QFrame gives the bevel; the caption is a label that fills the frame behind
// the children, so controls placed on the panel stay on top of it.

#include <QFrame>
#include <QLabel>

#include "platform/ui/core/QtConvert.h"
#include "platform/ui/input/PlainWidgetMouse.h"

namespace plat {

namespace {

constexpr const char* kCaptionName = "plat.panelCaption";

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 41);
    SetTabStop(false);
}

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    bevelOuter_ = bevel;
    SyncWidget();
}

void TPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    SyncWidget();
}

QWidget* TPanel::CreateWidget(QWidget* parentWidget)
{
    auto* frame = new QFrame(parentWidget);
    // A panel paints its own colour, as the platform's does, not its parent's.
    frame->setAutoFillBackground(true);
    auto* caption = new QLabel(frame);
    caption->setObjectName(kCaptionName);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The frame handles no mouse of its own: a click must still reach OnClick.
    input::RouteMouseOf(frame);
    return frame;
}

void TPanel::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TPanel::CaptionChanged() { SyncWidget(); }

void TPanel::FontChanged()
{
    TWinControl::FontChanged();
    SyncWidget();
}

void TPanel::BoundsChanged()
{
    TWinControl::BoundsChanged();
    SyncWidget();
}

void TPanel::SyncWidget()
{
    auto* frame = qobject_cast<QFrame*>(WidgetIfAny());
    if (frame == nullptr)
        return;
    switch (bevelOuter_) {
    case bvNone:
    case bvSpace:
        frame->setFrameStyle(QFrame::NoFrame);
        break;
    case bvLowered:
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case bvRaised:
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    if (auto* caption = frame->findChild<QLabel*>(kCaptionName)) {
        caption->setText(ToQ(Caption()));
        caption->setFont(ToQFont(Font()));
        const Qt::Alignment horizontal = alignment_ == taLeftJustify    ? Qt::AlignLeft
                                         : alignment_ == taRightJustify ? Qt::AlignRight
                                                                        : Qt::AlignHCenter;
        caption->setAlignment(horizontal | Qt::AlignVCenter);
        caption->setGeometry(2, 2, std::max(0, Width() - 4), std::max(0, Height() - 4));
        caption->lower();
    }
}

}  // namespace plat

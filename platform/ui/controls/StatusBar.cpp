#include "platform/ui/controls/StatusBar.h"

#include <QFrame>
#include <QLabel>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner)
{
    SetAlign(alBottom);
    SetBounds(0, 0, 200, 19);
    SetTabStop(false);
}

int TStatusBar::AddPanel(int width)
{
    panels_.push_back(StatusPanel{width, {}});
    SyncWidget();
    return PanelCount() - 1;
}

const TStatusBar::StatusPanel& TStatusBar::Panel(int index) const
{
    if (index < 0 || index >= PanelCount())
        throw EListError("Índice da lista fora dos limites (" + std::to_string(index) + ")");
    return panels_[static_cast<std::size_t>(index)];
}

void TStatusBar::SetPanelText(int index, const std::string& text)
{
    Panel(index);
    panels_[static_cast<std::size_t>(index)].text = text;
    SyncWidget();
}

QWidget* TStatusBar::CreateWidget(QWidget* parentWidget) { return new QWidget(parentWidget); }

void TStatusBar::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TStatusBar::SyncWidget()
{
    QWidget* bar = WidgetIfAny();
    if (bar == nullptr)
        return;
    auto labels = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    while (static_cast<std::size_t>(labels.size()) < panels_.size()) {
        auto* label = new QLabel(bar);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->show();
        labels.push_back(label);
    }
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        labels[static_cast<qsizetype>(i)]->setGeometry(left, 1, panels_[i].width - 2, Height() - 2);
        labels[static_cast<qsizetype>(i)]->setText(ToQ(panels_[i].text));
        left += panels_[i].width;
    }
}

}  // namespace plat

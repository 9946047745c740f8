#include "platform/report/QRBand.h"

#include <algorithm>

#include "platform/data/dataset/DataSet.h"
#include "platform/report/QuickRep.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

TQRBand::TQRBand(TComponent* owner) : TComponent(owner) {}

TQRBand::~TQRBand()
{
    for (TQRPrintable* control : controls_)
        control->parent_ = nullptr;
    SetParent(nullptr);
}

void TQRBand::SetParent(TQuickRep* report)
{
    if (report == parent_)
        return;
    if (parent_ != nullptr)
        parent_->RemoveBand(this);
    parent_ = report;
    if (parent_ != nullptr)
        parent_->AddBand(this);
}

TFont& TQRBand::Font() { return font_.Font(parent_ != nullptr ? &parent_->PrintFont() : nullptr); }

const TFont& TQRBand::PrintFont() const
{
    return font_.Effective(parent_ != nullptr ? &parent_->PrintFont() : nullptr);
}

void TQRBand::AddControl(TQRPrintable* control) { controls_.push_back(control); }

void TQRBand::RemoveControl(TQRPrintable* control) { std::erase(controls_, control); }

double TQRBand::PrintControls(const TQRPrintContext& context, double width, std::vector<TQRPageItem>& items)
{
    double height = height_;
    for (const TQRPrintable* control : controls_) {
        if (control->Visible() && control->Enabled() && control->Stretches())
            height = std::max(height, control->Top() + control->PrintHeight(width));
    }
    if (ColorToRGB(color_) != clWhite && color_ != clNone) {
        TQRPageItem fill;
        fill.kind = TQRPageItem::Kind::Rect;
        fill.rect = QRectF(0, 0, width, height);
        fill.brushColor = ToQColor(color_);
        items.push_back(fill);
    }
    // Frames and pictures first, so that no text is hidden under them; a control
    // below the band's bottom (a band shrunk to nothing) is not printed.
    for (const bool background : {true, false}) {
        for (TQRPrintable* control : controls_) {
            if (control->IsBackground() != background || !control->Visible() || !control->Enabled())
                continue;
            if (control->Top() >= height)
                continue;
            control->Print(context, width, items);
        }
    }
    const QColor frameColor = ToQColor(frame_.Color);
    auto line = [&](double x1, double y1, double x2, double y2) {
        TQRPageItem item;
        item.kind = TQRPageItem::Kind::Line;
        item.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
        item.penColor = frameColor;
        item.penWidth = frame_.Width;
        items.push_back(item);
    };
    if (frame_.DrawTop) line(0, 0, width, 0);
    if (frame_.DrawBottom) line(0, height, width, height);
    if (frame_.DrawLeft) line(0, 0, 0, height);
    if (frame_.DrawRight) line(width, 0, width, height);
    return height;
}

TQRSubDetail::TQRSubDetail(TComponent* owner) : TQRBand(owner) { SetBandType(rbSubDetail); }

void TQRSubDetail::Watch(TComponent* oldOne, TComponent* newOne)
{
    if (oldOne != nullptr && oldOne != master_ && oldOne != dataSet_ && oldOne != header_ && oldOne != footer_)
        oldOne->RemoveFreeNotification(this);
    if (newOne != nullptr)
        newOne->FreeNotification(this);
}

void TQRSubDetail::SetMaster(TComponent* master)
{
    TComponent* old = master_;
    master_ = master;
    Watch(old, master);
}

void TQRSubDetail::SetDataSet(TDataSet* dataSet)
{
    TComponent* old = dataSet_;
    dataSet_ = dataSet;
    Watch(old, dataSet);
}

void TQRSubDetail::SetHeaderBand(TQRBand* band)
{
    TComponent* old = header_;
    header_ = band;
    if (band != nullptr)
        band->SetBandType(rbGroupHeader);
    Watch(old, band);
}

void TQRSubDetail::SetFooterBand(TQRBand* band)
{
    TComponent* old = footer_;
    footer_ = band;
    if (band != nullptr)
        band->SetBandType(rbGroupFooter);
    Watch(old, band);
}

void TQRSubDetail::Notification(TComponent* component, TOperation operation)
{
    TQRBand::Notification(component, operation);
    if (operation != TOperation::opRemove)
        return;
    if (component == master_) master_ = nullptr;
    if (component == dataSet_) dataSet_ = nullptr;
    if (component == header_) header_ = nullptr;
    if (component == footer_) footer_ = nullptr;
}

}  // namespace plat

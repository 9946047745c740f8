#include "platform/report/QRPrintable.h"

#include "platform/report/QRBand.h"

namespace plat {

TQRPrintable::TQRPrintable(TComponent* owner) : TComponent(owner) {}

TQRPrintable::~TQRPrintable() { SetParent(nullptr); }

void TQRPrintable::SetParent(TQRBand* band)
{
    if (band == parent_)
        return;
    if (parent_ != nullptr)
        parent_->RemoveControl(this);
    parent_ = band;
    if (parent_ != nullptr)
        parent_->AddControl(this);
}

void TQRPrintable::SetBounds(int left, int top, int width, int height)
{
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

TFont& TQRPrintable::Font() { return font_.Font(parent_ != nullptr ? &parent_->PrintFont() : nullptr); }

const TFont& TQRPrintable::PrintFont() const
{
    return font_.Effective(parent_ != nullptr ? &parent_->PrintFont() : nullptr);
}

double TQRPrintable::PrintHeight(double /*bandWidth*/) const { return height_; }

double TQRPrintable::AlignedLeft(double w, double bandWidth) const
{
    const double boxLeft = alignToBand_ ? 0.0 : left_;
    const double boxWidth = alignToBand_ ? bandWidth : width_;
    switch (alignment_) {
    case taRightJustify: return boxLeft + boxWidth - w;
    case taCenter: return boxLeft + (boxWidth - w) / 2;
    case taLeftJustify: break;
    }
    return boxLeft;
}

}  // namespace plat

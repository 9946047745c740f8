#include "platform/report/QRPreview.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace plat {

namespace {
// Grey ground around the page.
constexpr int kMargin = 10;
}

TQRPreview::TQRPreview(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 300, 200);
    SetColor(clGray);
}

TQRPreview::~TQRPreview() { SetQRPrinter(nullptr); }

void TQRPreview::SetQRPrinter(TQRPrinter* output)
{
    if (output == output_)
        return;
    if (output_ != nullptr) {
        output_->OnPagesReady = nullptr;
        output_->DetachPreview();
    }
    output_ = output;
    if (output_ != nullptr) {
        output_->AttachPreview();
        output_->OnPagesReady = [this](TObject*) {
            pageNumber_ = std::clamp(pageNumber_, 1, std::max(1, PageCount()));
            ApplyFit();
            if (OnPagesReady)
                OnPagesReady(this);
        };
    }
    ApplyFit();
}

void TQRPreview::SetPageNumber(int page)
{
    pageNumber_ = std::clamp(page, 1, std::max(1, PageCount()));
    ShowPage();
}

void TQRPreview::SetZoom(int percent)
{
    fit_ = Fit::None;
    zoom_ = std::clamp(percent, 1, 1000);
    ShowPage();
}

void TQRPreview::ZoomToFit()
{
    fit_ = Fit::Page;
    ApplyFit();
}

void TQRPreview::ZoomToWidth()
{
    fit_ = Fit::Width;
    ApplyFit();
}

void TQRPreview::SizeChanged()
{
    TWinControl::SizeChanged();
    ApplyFit();
}

void TQRPreview::ApplyFit()
{
    if (fit_ != Fit::None && PageCount() > 0) {
        const QSizeF page = output_->PageSize(pageNumber_);
        // The width fit leaves room for the vertical scroll bar the long page needs.
        const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        double scale = (ClientWidth() - 2 * kMargin - bar) / page.width();
        if (fit_ == Fit::Page)
            scale = std::min((ClientWidth() - 2 * kMargin) / page.width(), (ClientHeight() - 2 * kMargin) / page.height());
        zoom_ = std::max(1, static_cast<int>(std::floor(100 * scale)));
    }
    ShowPage();
}

void TQRPreview::ShowPage()
{
    shown_ = PageCount() > 0 ? output_->PageImage(pageNumber_, zoom_ / 100.0) : QImage();
    if (auto* area = qobject_cast<QScrollArea*>(WidgetIfAny()))
        if (auto* label = qobject_cast<QLabel*>(area->widget())) {
            label->setPixmap(shown_.isNull() ? QPixmap() : QPixmap::fromImage(shown_));
            label->adjustSize();
        }
}

QWidget* TQRPreview::CreateWidget(QWidget* parentWidget)
{
    auto* area = new QScrollArea(parentWidget);
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area->setBackgroundRole(QPalette::Window);
    auto* label = new QLabel;
    label->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    area->setWidget(label);
    return area;
}

void TQRPreview::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    ShowPage();
}

}  // namespace plat

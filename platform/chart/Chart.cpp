#include "platform/chart/Chart.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/chart/ChartBuilder.h"
#include "platform/chart/ChartWidget.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/graphics/Bitmap.h"

namespace plat {

TCustomChart::TCustomChart(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 400, 250);
}

TCustomChart::~TCustomChart()
{
    for (TChartSeries* series : series_)
        series->ChartGone();
}

TChartTitle& TCustomChart::Title()
{
    ScheduleRedraw();
    return title_;
}

TChartLegend& TCustomChart::Legend()
{
    ScheduleRedraw();
    return legend_;
}

TChartAxis& TCustomChart::LeftAxis()
{
    ScheduleRedraw();
    return leftAxis_;
}

TChartAxis& TCustomChart::BottomAxis()
{
    ScheduleRedraw();
    return bottomAxis_;
}

TChartSeries* TCustomChart::Series(int index) const
{
    if (index < 0 || index >= SeriesCount())
        throw EListError("Índice de série fora dos limites (" + std::to_string(index) + ")");
    return series_[static_cast<std::size_t>(index)];
}

void TCustomChart::AddSeries(TChartSeries* series)
{
    if (series == nullptr || series->chart_ == this)
        return;
    if (series->chart_ != nullptr)
        series->chart_->RemoveSeries(series);
    series_.push_back(series);
    series->chart_ = this;
    ScheduleRedraw();
}

void TCustomChart::RemoveSeries(TChartSeries* series)
{
    const auto found = std::find(series_.begin(), series_.end(), series);
    if (found == series_.end())
        return;
    series_.erase(found);
    series->chart_ = nullptr;
    ScheduleRedraw();
}

void TCustomChart::RemoveAllSeries()
{
    while (!series_.empty())
        RemoveSeries(series_.back());
}

void TCustomChart::FreeAllSeries()
{
    while (!series_.empty())
        delete series_.back();  // a series leaves its chart and its owner when freed
}

void TCustomChart::SetAllowZoom(bool on)
{
    allowZoom_ = on;
    if (auto* view = dynamic_cast<ChartWidget*>(WidgetIfAny()))
        view->SetZoomAllowed(on);
}

void TCustomChart::UndoZoom()
{
    if (auto* view = dynamic_cast<ChartWidget*>(WidgetIfAny()))
        view->UndoZoom();
}

void TCustomChart::SetMaxPointsPerPage(int points)
{
    maxPointsPerPage_ = std::max(0, points);
    SetPage(page_);
    ScheduleRedraw();
}

void TCustomChart::SetScaleLastPage(bool on)
{
    scaleLastPage_ = on;
    ScheduleRedraw();
}

int TCustomChart::NumPages() const
{
    if (maxPointsPerPage_ <= 0)
        return 1;
    int most = 0;
    for (const TChartSeries* series : series_)
        if (series->Active())
            most = std::max(most, series->Count());
    return std::max(1, (most + maxPointsPerPage_ - 1) / maxPointsPerPage_);
}

void TCustomChart::SetPage(int page)
{
    page_ = std::clamp(page, 1, NumPages());
    ScheduleRedraw();
}

int TCustomChart::FirstPointIndex() const
{
    return maxPointsPerPage_ > 0 ? (std::min(page_, NumPages()) - 1) * maxPointsPerPage_ : 0;
}

int TCustomChart::LastPointIndex(int count) const
{
    return maxPointsPerPage_ > 0 ? std::min(count, FirstPointIndex() + maxPointsPerPage_) : count;
}

void TCustomChart::CheckSize(int width, int height) const
{
    if (width <= 0 || height <= 0)
        throw EInvalidOperation("O gráfico " + Name() + " não tem tamanho para ser desenhado (" +
                                std::to_string(width) + " x " + std::to_string(height) + ")");
}

QImage TCustomChart::RenderImage(int width, int height) const
{
    CheckSize(width, height);
    return RenderChart(*this, QSize(width, height));
}

void TCustomChart::SaveToBitmapFile(const std::string& fileName) const
{
    TBitmap bitmap;
    bitmap.SetImage(RenderImage(Width(), Height()));
    bitmap.SaveToFile(fileName);
}

void TCustomChart::CopyToClipboardBitmap() const
{
    QGuiApplication::clipboard()->setImage(RenderImage(Width(), Height()));
}

void TCustomChart::ScheduleRedraw()
{
    QWidget* widget = WidgetIfAny();
    if (widget == nullptr || redrawPending_)
        return;
    redrawPending_ = true;
    // Many changes in a row (points added one by one) give one redraw.
    QTimer::singleShot(0, widget, [this] { Redraw(); });
}

void TCustomChart::Redraw()
{
    redrawPending_ = false;
    if (auto* view = dynamic_cast<ChartWidget*>(WidgetIfAny()))
        view->ShowChart(BuildChart(*this));
}

QWidget* TCustomChart::CreateWidget(QWidget* parentWidget)
{
    return new ChartWidget(parentWidget);
}

void TCustomChart::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    if (auto* view = dynamic_cast<ChartWidget*>(widget)) {
        view->SetZoomAllowed(allowZoom_);
        view->ShowChart(BuildChart(*this));
    }
}

void TCustomChart::ColorChanged()
{
    TWinControl::ColorChanged();
    ScheduleRedraw();
}

void TDBChart::RefreshData()
{
    for (int i = 0; i < SeriesCount(); ++i)
        Series(i)->CheckDataSource();
}

}  // namespace plat

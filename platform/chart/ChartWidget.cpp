#include "platform/chart/ChartWidget.h"

namespace plat {

ChartWidget::ChartWidget(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing, false);
}

ChartWidget::~ChartWidget() = default;

void ChartWidget::ShowChart(std::unique_ptr<QChart> chart)
{
    // The view takes the new chart and hands the old one back.
    std::unique_ptr<QChart> old(this->chart());
    setChart(chart.release());
}

void ChartWidget::SetZoomAllowed(bool on)
{
    setRubberBand(on ? QChartView::RectangleRubberBand : QChartView::NoRubberBand);
}

void ChartWidget::UndoZoom()
{
    if (chart() != nullptr)
        chart()->zoomReset();
}

}  // namespace plat

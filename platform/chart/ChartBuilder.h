#pragma once
// Turns the chart control's settings and points into a Qt chart. Used only inside
// platform/chart.
#include <QChart>
#include <QImage>
#include <QSize>
#include <memory>

namespace plat {

class TCustomChart;

std::unique_ptr<QChart> BuildChart(const TCustomChart& chart);
// The chart built and drawn off screen at the given size.
QImage RenderChart(const TCustomChart& chart, QSize size);

}  // namespace plat

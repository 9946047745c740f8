#pragma once
// The chart control's window: a Qt chart view showing the chart last built, with
// rectangle zoom by mouse when allowed. Used only inside platform/chart.
#include <QChartView>
#include <memory>

namespace plat {

class ChartWidget : public QChartView {
public:
    explicit ChartWidget(QWidget* parent);
    ~ChartWidget() override;

    void ShowChart(std::unique_ptr<QChart> chart);
    void SetZoomAllowed(bool on);
    void UndoZoom();
};

}  // namespace plat

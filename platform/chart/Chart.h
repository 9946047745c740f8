#pragma once
// The chart control: titled, with a legend, a left and a bottom axis, and the
// series that name it as their ParentChart, drawn in the order they joined. The
// chart draws with Qt Charts; it keeps its settings itself and builds the Qt chart
// from them whenever it is shown, saved or copied, so it draws the same in a
// window, into a bitmap file or without any window at all.
//
// Paging: with MaxPointsPerPage above 0 the chart shows that many points of each
// series per page (pages from 1); unless ScaleLastPage, the last page keeps the
// width of a full page.
#include <string>
#include <vector>

#include <QImage>

#include "platform/chart/ChartAxis.h"
#include "platform/chart/ChartSeries.h"
#include "platform/chart/ChartTypes.h"
#include "platform/ui/core/Controls.h"

namespace plat {

class TCustomChart : public TWinControl {
public:
    explicit TCustomChart(TComponent* owner);
    ~TCustomChart() override;

    TChartTitle& Title();
    const TChartTitle& Title() const { return title_; }
    TChartLegend& Legend();
    const TChartLegend& Legend() const { return legend_; }
    TChartAxis& LeftAxis();
    const TChartAxis& LeftAxis() const { return leftAxis_; }
    TChartAxis& BottomAxis();
    const TChartAxis& BottomAxis() const { return bottomAxis_; }
    // The chart is always drawn flat; View3D only records the wish.
    bool View3D() const { return view3D_; }
    void SetView3D(bool on) { view3D_ = on; }

    int SeriesCount() const { return static_cast<int>(series_.size()); }
    TChartSeries* Series(int index) const;
    // The same as series->SetParentChart(this) / (nullptr).
    void AddSeries(TChartSeries* series);
    void RemoveSeries(TChartSeries* series);
    // Detaches every series; their owners still hold them.
    void RemoveAllSeries();
    // Frees every series.
    void FreeAllSeries();

    // The mouse may drag a rectangle to zoom into it; UndoZoom shows everything again.
    bool AllowZoom() const { return allowZoom_; }
    void SetAllowZoom(bool on);
    void UndoZoom();

    int MaxPointsPerPage() const { return maxPointsPerPage_; }
    void SetMaxPointsPerPage(int points);
    bool ScaleLastPage() const { return scaleLastPage_; }
    void SetScaleLastPage(bool on);
    int Page() const { return page_; }
    // Kept within 1..NumPages.
    void SetPage(int page);
    int NumPages() const;
    void NextPage() { SetPage(page_ + 1); }
    void PreviousPage() { SetPage(page_ - 1); }
    // Index range [first, last) of the points the current page shows.
    int FirstPointIndex() const;
    int LastPointIndex(int count) const;

    // The chart drawn at the given size.
    QImage RenderImage(int width, int height) const;
    // Writes the chart at its own size as a bitmap file, replacing the file.
    void SaveToBitmapFile(const std::string& fileName) const;
    void CopyToClipboardBitmap() const;

    // Something drawn changed; a shown chart draws itself again soon.
    void ScheduleRedraw();

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void ColorChanged() override;

private:
    friend class TChartSeries;
    void Redraw();
    void CheckSize(int width, int height) const;

    TChartTitle title_;
    TChartLegend legend_;
    TChartAxis leftAxis_;
    TChartAxis bottomAxis_;
    bool view3D_ = true;
    std::vector<TChartSeries*> series_;
    bool allowZoom_ = true;
    int maxPointsPerPage_ = 0;
    bool scaleLastPage_ = true;
    int page_ = 1;
    bool redrawPending_ = false;
};

class TChart : public TCustomChart {
public:
    using TCustomChart::TCustomChart;
};

// A chart whose series take their points from datasets (TChartSeries::DataSource).
class TDBChart : public TCustomChart {
public:
    using TCustomChart::TCustomChart;
    // Reads every bound series from its dataset again.
    void RefreshData();
};

}  // namespace plat

#pragma once
// A series of points of a chart. Points carry x, y, a label, a colour and a null
// flag; a null point is not drawn and breaks a line. A series belongs to its owner
// (the window that made it) and is shown by the chart set as its ParentChart; the
// chart does not own it.
//
// A series may take its points from a dataset: DataSource names the dataset and
// XValues/YValues the fields by name. It then re-reads every record whenever the
// dataset opens, changes or a record is edited (not when it merely scrolls), and
// never moves the dataset's current record. A series with no y field keeps its
// points and follows the dataset no more.
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/ChartTypes.h"
#include "platform/rtl/objects/Component.h"

namespace plat {

class TCustomChart;
class TDataSet;
class SeriesDataLink;

// The x or y values of a series: whether they are dates and which field feeds them.
class TChartValueList {
public:
    bool DateTime() const { return dateTime_; }
    void SetDateTime(bool on) { dateTime_ = on; }
    const std::string& ValueSource() const { return valueSource_; }
    void SetValueSource(const std::string& fieldName) { valueSource_ = fieldName; }

private:
    bool dateTime_ = false;
    std::string valueSource_;
};

struct TChartPoint {
    double X = 0;
    double Y = 0;
    std::string Label;
    TColor Color = clTeeColor;
    bool Null = false;
};

class TChartSeries : public TComponent {
public:
    explicit TChartSeries(TComponent* owner);
    ~TChartSeries() override;

    TCustomChart* ParentChart() const { return chart_; }
    void SetParentChart(TCustomChart* chart);

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);
    // The legend's text: the title, or the name when there is none.
    std::string LegendText() const { return title_.empty() ? Name() : title_; }
    TColor SeriesColor() const { return color_; }
    void SetSeriesColor(TColor color);
    bool Active() const { return active_; }
    void SetActive(bool active);
    bool Visible() const { return active_; }
    void SetVisible(bool visible) { SetActive(visible); }

    TSeriesMarks& Marks();
    const TSeriesMarks& Marks() const { return marks_; }
    // How a mark that shows the value formats it ("#,##0.###" by default: up to
    // three decimals, as many as the value has).
    const std::string& ValueFormat() const { return valueFormat_; }
    void SetValueFormat(const std::string& format) { valueFormat_ = format; }
    TChartValueList& XValues();
    const TChartValueList& XValues() const { return xValues_; }
    TChartValueList& YValues();
    const TChartValueList& YValues() const { return yValues_; }
    // Field that gives each point's label ("" for none).
    const std::string& XLabelsSource() const { return xLabelsSource_; }
    void SetXLabelsSource(const std::string& fieldName);

    // Each answers the new point's index. Add puts the point at x = its index.
    int Add(double y, const std::string& label = "", TColor color = clTeeColor);
    int AddXY(double x, double y, const std::string& label = "", TColor color = clTeeColor);
    int AddNullXY(double x, double y, const std::string& label = "");
    int AddNull(const std::string& label = "");
    void Clear();
    void Delete(int index);

    int Count() const { return static_cast<int>(points_.size()); }
    const TChartPoint& Points(int index) const;
    double XValue(int index) const { return Points(index).X; }
    double YValue(int index) const { return Points(index).Y; }
    const std::string& XLabel(int index) const { return Points(index).Label; }
    bool IsNull(int index) const { return Points(index).Null; }
    // The colour the point is drawn in: its own, else the series'.
    TColor ValueColor(int index) const;

    // The dataset the points come from (nullptr: points are added by code).
    TDataSet* DataSource() const { return dataSet_; }
    void SetDataSource(TDataSet* dataSet);
    // Reads the points from the dataset again now (nothing without a y field).
    void CheckDataSource();

protected:
    // Something the chart draws changed.
    void Changed();
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TCustomChart;
    void ChartGone() { chart_ = nullptr; }
    bool Bound() const { return dataSet_ != nullptr && !yValues_.ValueSource().empty(); }

    TCustomChart* chart_ = nullptr;
    std::string title_;
    TColor color_ = clRed;
    bool active_ = true;
    std::string valueFormat_ = "#,##0.###";
    TSeriesMarks marks_;
    TChartValueList xValues_;
    TChartValueList yValues_;
    std::string xLabelsSource_;
    std::vector<TChartPoint> points_;
    TDataSet* dataSet_ = nullptr;
    std::unique_ptr<SeriesDataLink> link_;
};

}  // namespace plat

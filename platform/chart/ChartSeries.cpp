#include "platform/chart/ChartSeries.h"

#include "platform/chart/Chart.h"
#include "platform/chart/SeriesDataLink.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/Exceptions.h"

namespace plat {

TChartSeries::TChartSeries(TComponent* owner) : TComponent(owner) {}

TChartSeries::~TChartSeries()
{
    link_.reset();
    if (dataSet_ != nullptr)
        RemoveFreeNotification(dataSet_);
    SetParentChart(nullptr);
}

void TChartSeries::SetParentChart(TCustomChart* chart)
{
    if (chart == chart_)
        return;
    if (chart_ != nullptr)
        chart_->RemoveSeries(this);
    if (chart != nullptr)
        chart->AddSeries(this);
}

void TChartSeries::Changed()
{
    if (chart_ != nullptr)
        chart_->ScheduleRedraw();
}

void TChartSeries::SetTitle(const std::string& title)
{
    title_ = title;
    Changed();
}

void TChartSeries::SetSeriesColor(TColor color)
{
    color_ = color;
    Changed();
}

void TChartSeries::SetActive(bool active)
{
    active_ = active;
    Changed();
}

TSeriesMarks& TChartSeries::Marks()
{
    Changed();
    return marks_;
}

TChartValueList& TChartSeries::XValues()
{
    Changed();
    return xValues_;
}

TChartValueList& TChartSeries::YValues()
{
    Changed();
    return yValues_;
}

void TChartSeries::SetXLabelsSource(const std::string& fieldName)
{
    xLabelsSource_ = fieldName;
    Changed();
}

int TChartSeries::Add(double y, const std::string& label, TColor color)
{
    return AddXY(static_cast<double>(points_.size()), y, label, color);
}

int TChartSeries::AddXY(double x, double y, const std::string& label, TColor color)
{
    points_.push_back(TChartPoint{x, y, label, color, false});
    Changed();
    return Count() - 1;
}

int TChartSeries::AddNullXY(double x, double y, const std::string& label)
{
    points_.push_back(TChartPoint{x, y, label, clTeeColor, true});
    Changed();
    return Count() - 1;
}

int TChartSeries::AddNull(const std::string& label)
{
    return AddNullXY(static_cast<double>(points_.size()), 0, label);
}

void TChartSeries::Clear()
{
    points_.clear();
    Changed();
}

void TChartSeries::Delete(int index)
{
    static_cast<void>(Points(index));
    points_.erase(points_.begin() + index);
    Changed();
}

const TChartPoint& TChartSeries::Points(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("Índice de ponto fora dos limites (" + std::to_string(index) + ")");
    return points_[static_cast<std::size_t>(index)];
}

TColor TChartSeries::ValueColor(int index) const
{
    const TColor own = Points(index).Color;
    return own == clTeeColor ? color_ : own;
}

void TChartSeries::SetDataSource(TDataSet* dataSet)
{
    if (dataSet == dataSet_)
        return;
    link_.reset();
    if (dataSet_ != nullptr)
        RemoveFreeNotification(dataSet_);
    dataSet_ = dataSet;
    if (dataSet_ != nullptr) {
        FreeNotification(dataSet_);
        link_ = std::make_unique<SeriesDataLink>(dataSet_, [this] { CheckDataSource(); });
    }
    CheckDataSource();
}

void TChartSeries::CheckDataSource()
{
    if (!Bound())
        return;
    points_.clear();
    if (dataSet_->Active()) {
        const TField* xField = xValues_.ValueSource().empty() ? nullptr : dataSet_->FieldByName(xValues_.ValueSource());
        const TField* yField = dataSet_->FieldByName(yValues_.ValueSource());
        const TField* labelField = xLabelsSource_.empty() ? nullptr : dataSet_->FieldByName(xLabelsSource_);
        const int records = dataSet_->RecordCount();
        points_.reserve(static_cast<std::size_t>(records));
        for (int position = 0; position < records; ++position) {
            TChartPoint point;
            point.X = position;
            if (xField != nullptr) {
                const Variant& x = dataSet_->ValueAt(position, xField->Index());
                if (!x.IsEmptyOrNull())
                    point.X = xValues_.DateTime() ? x.AsDateTime().Value : x.AsDouble();
            }
            const Variant& y = dataSet_->ValueAt(position, yField->Index());
            point.Null = y.IsEmptyOrNull();
            if (!point.Null)
                point.Y = y.AsDouble();
            if (labelField != nullptr)
                point.Label = VarToStr(dataSet_->ValueAt(position, labelField->Index()));
            points_.push_back(std::move(point));
        }
    }
    Changed();
}

void TChartSeries::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == dataSet_) {
        link_.reset();
        dataSet_ = nullptr;
    }
}

}  // namespace plat

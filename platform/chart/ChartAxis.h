#pragma once
// One axis of a chart. While Automatic, the axis spans the visible points; else it
// spans Minimum to Maximum as the program set them (an automatic range never
// overwrites them, so turning Automatic off gives back the range last set).
#include <string>

#include "platform/chart/ChartTypes.h"

namespace plat {

class TChartAxis {
public:
    bool Automatic() const { return automatic_; }
    void SetAutomatic(bool automatic) { automatic_ = automatic; }
    double Minimum() const { return minimum_; }
    void SetMinimum(double value) { minimum_ = value; }
    double Maximum() const { return maximum_; }
    void SetMaximum(double value) { maximum_ = value; }
    // Fixes the range (Automatic off).
    void SetMinMax(double minimum, double maximum);

    // Distance between labels; 0 lets the axis choose.
    double Increment() const { return increment_; }
    void SetIncrement(double increment) { increment_ = increment < 0 ? 0 : increment; }
    // Number format of value labels ("#", "0.0", "##0.0"; "" for the default).
    const std::string& AxisValuesFormat() const { return valuesFormat_; }
    void SetAxisValuesFormat(const std::string& format) { valuesFormat_ = format; }
    // Date format of labels when the points' x values are dates ("mm/yy", "dd/mm/yyyy").
    const std::string& DateTimeFormat() const { return dateTimeFormat_; }
    void SetDateTimeFormat(const std::string& format) { dateTimeFormat_ = format; }
    bool Labels() const { return labels_; }
    void SetLabels(bool on) { labels_ = on; }
    // Degrees counter-clockwise: 90 writes the labels upwards.
    int LabelsAngle() const { return labelsAngle_; }
    void SetLabelsAngle(int degrees) { labelsAngle_ = degrees; }
    TAxisLabelStyle LabelStyle() const { return labelStyle_; }
    void SetLabelStyle(TAxisLabelStyle style) { labelStyle_ = style; }
    // Values grow downwards (left axis) or to the left (bottom axis).
    bool Inverted() const { return inverted_; }
    void SetInverted(bool on) { inverted_ = on; }
    TChartTitle& Title() { return title_; }
    const TChartTitle& Title() const { return title_; }
    bool GridVisible() const { return gridVisible_; }
    void SetGridVisible(bool on) { gridVisible_ = on; }

private:
    bool automatic_ = true;
    double minimum_ = 0;
    double maximum_ = 0;
    double increment_ = 0;
    std::string valuesFormat_;
    std::string dateTimeFormat_;
    bool labels_ = true;
    int labelsAngle_ = 0;
    TAxisLabelStyle labelStyle_ = talAuto;
    bool inverted_ = false;
    TChartTitle title_;
    bool gridVisible_ = true;
};

}  // namespace plat

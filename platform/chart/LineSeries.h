#pragma once
// Series drawn as lines through their points: the line series, which can also mark
// each point with a pointer, and the fast-line series, a plain line.
#include "platform/chart/ChartSeries.h"

namespace plat {

class TCustomLineSeries : public TChartSeries {
public:
    using TChartSeries::TChartSeries;

    TChartPen& LinePen()
    {
        Changed();
        return linePen_;
    }
    const TChartPen& LinePen() const { return linePen_; }

private:
    TChartPen linePen_;
};

class TLineSeries : public TCustomLineSeries {
public:
    using TCustomLineSeries::TCustomLineSeries;

    TSeriesPointer& Pointer()
    {
        Changed();
        return pointer_;
    }
    const TSeriesPointer& Pointer() const { return pointer_; }

private:
    TSeriesPointer pointer_;
};

class TFastLineSeries : public TCustomLineSeries {
public:
    using TCustomLineSeries::TCustomLineSeries;
};

}  // namespace plat

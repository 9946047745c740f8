#pragma once
#include "platform/chart/ChartSeries.h"

namespace plat {

// Vertical bars, one per point, side by side in point order; a null point leaves
// an empty place with its label.
class TBarSeries : public TChartSeries {
public:
    using TChartSeries::TChartSeries;
};

}  // namespace plat

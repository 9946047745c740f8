#include "platform/chart/ChartAxis.h"

namespace plat {

void TChartAxis::SetMinMax(double minimum, double maximum)
{
    automatic_ = false;
    minimum_ = minimum;
    maximum_ = maximum;
}

}  // namespace plat

#pragma once
// Monthly rainfall of the gauges: a regional signal with a seasonal climatology,
// a spatially correlated local field (neighbours agree more than distant gauges),
// station factors and noise; then the blemishes a real record has: missing months,
// a few outliers, consisted (level 2) stretches and rows flagged invalid.
#include <vector>

#include "demo/MonthRow.h"
#include "demo/Profile.h"
#include "demo/Random.h"
#include "demo/StationRegister.h"

namespace demo {

// Rows ordered by station, date and level, with RegistroID numbered from 1.
std::vector<MonthRow> GenerateRainfall(const Random& random, const Profile& profile, const StationRegister& reg);

}  // namespace demo

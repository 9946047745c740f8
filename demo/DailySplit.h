#pragma once
// Spreads a month's total over rainy days the way a rain gauge's daily readings
// fall: a few heavy days, several light ones.
#include "demo/MonthRow.h"
#include "demo/Random.h"

namespace demo {

// Fills the daily values, their statuses, the maximum, its day and the count of
// rainy days of row from row.total (tenths); the days sum to the total exactly.
// meanIntensity is the typical rain of a rainy day of that month, in millimetres.
void SplitIntoDays(MonthRow& row, double meanIntensity, Random& random);

int DaysInMonth(int year, int month);

}  // namespace demo

#include <gtest/gtest.h>

#include <numeric>

#include "demo/DailySplit.h"

namespace demo {
namespace {

TEST(DailySplit, DaysAddUpExactlyForTotalsFromNothingToAFlood)
{
    struct Case {
        int year, month, total;
        double intensity;
    };
    const Case cases[] = {{1999, 1, 0, 10.0},  {2000, 2, 1, 10.0},   {2001, 2, 7, 0.1},     {1996, 2, 29000, 14.0},
                          {1997, 4, 3, 5.0},    {1998, 12, 9999, 0.5}, {1999, 7, 123, 60.0}, {2004, 1, 31, 0.01}};
    Random random(7);
    for (const auto& c : cases) {
        MonthRow row;
        row.year = c.year;
        row.month = c.month;
        row.total = c.total;
        SplitIntoDays(row, c.intensity, random);
        const int days = DaysInMonth(c.year, c.month);
        int sum = 0, rainy = 0;
        for (int d = 0; d < 31; ++d) {
            if (d >= days) {
                EXPECT_EQ(row.chuva[d], Empty);
                EXPECT_EQ(row.chuvaStatus[d], Empty);
                continue;
            }
            EXPECT_GE(row.chuva[d], 0);
            sum += row.chuva[d];
            rainy += row.chuva[d] > 0;
        }
        EXPECT_EQ(sum, c.total) << c.year << "-" << c.month;
        EXPECT_EQ(rainy, row.numDiasDeChuva);
        EXPECT_LE(rainy, days);
        EXPECT_EQ(row.maxima, c.total ? row.chuva[row.diaMaxima - 1] : 0);
        if (c.total == 0) {
            EXPECT_EQ(row.diaMaxima, Empty);
        }
    }
}

TEST(DailySplit, FebruaryFollowsTheLeapYears)
{
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(1996, 2), 29);
    EXPECT_EQ(DaysInMonth(1997, 2), 28);
}

}  // namespace
}  // namespace demo

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/calculo/RegraSubstituicao.h"

using engine::DeveSubstituir;
using engine::DiferencaRelativa;

namespace {

struct Caso {
    std::optional<double> Total;
    double Estimativa;
    double LimPerCent;
    double LimValue;
    bool Substitui;
};

}  // namespace

TEST(RegraSubstituicao, DecidesByPercentOfTheLargerOfTotalAndMillimetreLimit)
{
    const Caso casos[] = {
        {100.0, 105.0, 10, 10, false},  // 5 % of 100
        {100.0, 115.0, 10, 10, true},   // 15 % of 100
        {100.0, 90.0, 10, 10, true},    // exactly 10 % below
        {5.0, 3.0, 10, 10, false},      // below the millimetre limit and a smaller estimate
        {5.0, 6.0, 10, 10, true},       // 1 of max(5, 10) = 10 %
        {5.0, 5.5, 10, 10, false},      // 0.5 of 10 = 5 %
        {std::nullopt, 7.0, 10, 10, true},
        {std::nullopt, 0.0, 10, 10, true},
        {0.0, 0.0, 0, 0, false},        // nothing to compare against and nothing changed
        {0.0, 0.1, 0, 0, true},         // any difference over a zero base counts
        {0.0, 0.1, 100, 0, true},
        {0.0, 3.0, 10, 10, true},       // 3 of max(0, 10) = 30 %
        {50.0, 50.0, 0, 0, true},       // no tolerance at all: the estimate is written
        {10.0, 8.0, 10, 10, true},      // a total exactly at the millimetre limit is judged: 2 of 10
        {9.0, 8.0, 10, 10, false},      // just below it a smaller estimate is kept, 1 of 10 or not
        {5.0, 5.0, 0, 10, true},        // an estimate equal to a total below the limit is judged
        {10.0, 11.0, 10, 10, true},     // on both limits at once
        {100.0, 110.0, 10, 10, true},   // exactly 10 % above
        {100.0, 109.9, 10, 10, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DeveSubstituir(c.Total, c.Estimativa, c.LimPerCent, c.LimValue), c.Substitui)
            << "total " << (c.Total ? *c.Total : -1) << " estimate " << c.Estimativa << " limits " << c.LimPerCent
            << " % " << c.LimValue << " mm";
}

TEST(RegraSubstituicao, RelativeDifferenceNeverDividesByZero)
{
    EXPECT_EQ(DiferencaRelativa(0.0, 0.0, 0.0), 0.0);
    EXPECT_TRUE(std::isinf(DiferencaRelativa(0.0, 2.0, 0.0)));
    EXPECT_DOUBLE_EQ(DiferencaRelativa(5.0, 6.0, 10.0), 0.1);
    EXPECT_DOUBLE_EQ(DiferencaRelativa(200.0, 150.0, 10.0), 0.25);
}

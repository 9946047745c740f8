#include "demo/DailySplit.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace demo {

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

void SplitIntoDays(MonthRow& row, double meanIntensity, Random& random)
{
    const int days = DaysInMonth(row.year, row.month);
    row.chuva.fill(Empty);
    row.chuvaStatus.fill(Empty);
    for (int d = 0; d < days; ++d) {
        row.chuva[d] = 0;
        row.chuvaStatus[d] = StatusReal;
    }
    const int total = row.total;
    const double expected = total / 10.0 / meanIntensity * random.Uniform(0.7, 1.3);
    const int rainy = std::min({days, total, std::max(1, static_cast<int>(std::lround(expected)))});

    std::vector<int> order(days);
    std::iota(order.begin(), order.end(), 0);
    for (int k = 0; k < rainy; ++k)
        std::swap(order[k], order[k + random.Below(days - k)]);

    // Every rainy day gets at least one tenth; the rest goes by skewed weights,
    // rounded by largest remainder so nothing is lost.
    std::vector<double> weight(rainy);
    for (auto& w : weight)
        w = std::pow(-std::log(1.0 - random.Uniform()), 1.4) + 0.05;
    const double weightSum = std::accumulate(weight.begin(), weight.end(), 0.0);
    const int rest = total - rainy;
    std::vector<std::pair<double, int>> remainders;
    int given = 0;
    for (int k = 0; k < rainy; ++k) {
        const double share = rest * weight[k] / weightSum;
        const int whole = static_cast<int>(std::floor(share));
        row.chuva[order[k]] = 1 + whole;
        given += whole;
        remainders.emplace_back(share - whole, order[k]);
    }
    std::sort(remainders.begin(), remainders.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    for (int k = 0; k < rest - given; ++k)
        ++row.chuva[remainders[k].second];

    row.numDiasDeChuva = rainy;
    row.numDiasDeChuvaStatus = StatusReal;
    row.maxima = 0;
    row.diaMaxima = Empty;
    for (int d = 0; d < days; ++d)
        if (row.chuva[d] > row.maxima) {
            row.maxima = row.chuva[d];
            row.diaMaxima = d + 1;
        }
    row.maximaStatus = StatusReal;
}

}  // namespace demo

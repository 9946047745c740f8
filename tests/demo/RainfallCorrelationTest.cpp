// Neighbouring gauges must agree the way real neighbours do, or an analysis of the
// demo database would find no support stations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "DemoFolderFixture.h"
#include "demo/ProgramFolder.h"

namespace demo::testing {
namespace {

struct Gauge {
    double lat;
    double lon;
    std::map<std::string, double> totals;
};

double Pearson(const Gauge& a, const Gauge& b)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const auto& [date, x] : a.totals) {
        const auto other = b.totals.find(date);
        if (other == b.totals.end())
            continue;
        const double y = other->second;
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
    }
    return (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
}

double Km(const Gauge& a, const Gauge& b)
{
    const double meanLat = (a.lat + b.lat) / 2 * std::numbers::pi / 180;
    return std::hypot((a.lon - b.lon) * 111.32 * std::cos(meanLat), (a.lat - b.lat) * 110.57);
}

TEST(DemoRainfall, NeighbouringGaugesCorrelateAndLessSoFarApart)
{
    const Db db(SmallFolder() / DatabaseFile);
    std::map<std::string, Gauge> gauges;
    for (const auto& row : db.Rows("select Codigo, Latitude, Longitude from Estacao where TipoEstacao = 2 and Latitude is not null"))
        gauges[row[0]] = {std::stod(row[1]), std::stod(row[2]), {}};
    for (const auto& row : db.Rows("select EstacaoCodigo, Data, Total from Chuvas where NivelConsistencia = 1 and "
                                   "Importado = 0 and Temporario = 0 and Removido = 0 and ImportadoRepetido = 0"))
        if (gauges.count(row[0]))
            gauges[row[0]].totals[row[1]] = std::stod(row[2]);
    ASSERT_GE(gauges.size(), 6u);

    std::vector<std::pair<double, double>> pairs;  // distance, r
    for (const auto& [code, g] : gauges) {
        const Gauge* nearest = nullptr;
        for (const auto& [otherCode, other] : gauges) {
            if (otherCode == code)
                continue;
            if (!nearest || Km(g, other) < Km(g, *nearest))
                nearest = &other;
            if (code < otherCode)
                pairs.emplace_back(Km(g, other), Pearson(g, other));
        }
        const double r = Pearson(g, *nearest);
        EXPECT_GT(r, 0.7) << "gauge " << code << " and its nearest neighbour";
        EXPECT_LT(r, 0.97) << "gauge " << code << " copies its neighbour";
    }
    std::sort(pairs.begin(), pairs.end());
    const std::size_t third = pairs.size() / 3;
    double nearSum = 0, farSum = 0;
    for (std::size_t k = 0; k < third; ++k) {
        nearSum += pairs[k].second;
        farSum += pairs[pairs.size() - 1 - k].second;
    }
    EXPECT_GT(nearSum / third, farSum / third + 0.03) << "correlation falls with distance";
}

}  // namespace
}  // namespace demo::testing

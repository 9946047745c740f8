#include "demo/RainfallModel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "demo/DailySplit.h"

namespace demo {

namespace {

// Long-term monthly means (mm) of the plateau of western Minas Gerais.
constexpr double Climatology[12] = {275, 205, 190, 80, 38, 14, 10, 16, 55, 125, 210, 290};

// Shares of the log-anomaly variance: regional, spatially correlated, station noise.
constexpr double RegionalShare = 0.45;
constexpr double LocalShare = 0.47;
constexpr double NoiseShare = 0.08;
constexpr double CorrelationLengthKm = 90.0;
constexpr double AnomalySpread = 0.55;  // standard deviation of the log anomaly
constexpr double YearToYear = 0.30;     // persistence of the regional signal

double MeanIntensity(int month)
{
    return 6.0 + 9.0 * Climatology[month - 1] / 290.0;
}

// Lower-triangular factor of the correlation matrix exp(-d / L) of the gauges.
std::vector<std::vector<double>> CorrelationFactor(const std::vector<const Station*>& gauges)
{
    const std::size_t n = gauges.size();
    std::vector<std::vector<double>> k(n, std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            k[i][j] = std::exp(-DistanceKm(gauges[i]->modelPosition, gauges[j]->modelPosition) / CorrelationLengthKm);
    std::vector<std::vector<double>> l(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j <= i; ++j) {
            double sum = k[i][j];
            for (std::size_t m = 0; m < j; ++m)
                sum -= l[i][m] * l[j][m];
            l[i][j] = i == j ? std::sqrt(std::max(sum, 1e-12)) : sum / l[j][j];
        }
    return l;
}

struct Series {
    const Station* station;
    std::vector<double> totals;  // mm per month of the period
    double factor;
};

int Tenths(double mm)
{
    return static_cast<int>(std::lround(mm * 10.0));
}

class Builder {
public:
    Builder(const Random& random, const Profile& profile, const StationRegister& reg)
        : random_(random), profile_(profile), gauges_(reg.Gauges()), months_(profile.yearCount * 12)
    {
    }

    std::vector<MonthRow> Build()
    {
        SimulateTotals();
        Random split = random_.Fork(21);
        std::vector<MonthRow> rows;
        const auto missing = PlantGaps();
        const auto outliers = PlantOutliers(missing);
        for (std::size_t g = 0; g < series_.size(); ++g)
            for (int t = 0; t < months_; ++t) {
                if (missing.count({static_cast<int>(g), t}))
                    continue;
                double mm = series_[g].totals[t];
                if (outliers.count({static_cast<int>(g), t}))
                    mm = OutlierTotal(g, t);
                rows.push_back(MeasuredRow(g, t, mm, split));
            }
        AddConsisted(rows, missing, outliers);
        AddInvalid(rows, missing, split);
        FillAnnualTotals(rows);
        std::sort(rows.begin(), rows.end(), [](const MonthRow& a, const MonthRow& b) {
            return std::tuple(a.estacao, a.year, a.month, a.nivel, !a.Valid()) <
                   std::tuple(b.estacao, b.year, b.month, b.nivel, !b.Valid());
        });
        int id = 0;
        for (auto& row : rows)
            row.registroId = ++id;
        return rows;
    }

private:
    using Cell = std::pair<int, int>;  // gauge index, month index

    void SimulateTotals()
    {
        Random r = random_.Fork(20);
        const auto factor = CorrelationFactor(gauges_);
        const std::size_t n = gauges_.size();
        for (const Station* s : gauges_) {
            const double height = (s->altitude - 620.0) / 3000.0;
            series_.push_back({s, std::vector<double>(months_), std::exp(0.10 * r.Normal()) * (1.0 + height)});
        }
        double regional = 0.0;
        std::vector<double> z(n);
        for (int t = 0; t < months_; ++t) {
            regional = YearToYear * regional + std::sqrt(1.0 - YearToYear * YearToYear) * r.Normal();
            for (auto& v : z)
                v = r.Normal();
            const int month = t % 12 + 1;
            const bool dryMonth = Climatology[month - 1] < 25.0;
            for (std::size_t i = 0; i < n; ++i) {
                double local = 0.0;
                for (std::size_t j = 0; j <= i; ++j)
                    local += factor[i][j] * z[j];
                const double y = AnomalySpread * (std::sqrt(RegionalShare) * regional + std::sqrt(LocalShare) * local +
                                                  std::sqrt(NoiseShare) * r.Normal());
                double mm = Climatology[month - 1] * series_[i].factor * std::exp(y - AnomalySpread * AnomalySpread / 2);
                if (dryMonth && r.Chance(0.12))
                    mm = 0.0;
                series_[i].totals[t] = mm;
            }
        }
    }

    // Four times what the other gauges saw on average that month: far outside any
    // band an analysis draws from the neighbours.
    double OutlierTotal(std::size_t g, int t) const
    {
        double sum = 0.0;
        for (std::size_t k = 0; k < series_.size(); ++k)
            if (k != g)
                sum += series_[k].totals[t];
        return 4.0 * sum / static_cast<double>(series_.size() - 1);
    }

    std::set<Cell> PlantGaps()
    {
        Random r = random_.Fork(22);
        std::set<Cell> missing;
        const int n = static_cast<int>(series_.size());
        for (int k = 0; k < profile_.blockGaps; ++k) {
            const int g = r.Below(n);
            const int length = 3 + r.Below(13);
            const int start = r.Below(months_ - length);
            for (int t = start; t < start + length; ++t)
                missing.insert({g, t});
        }
        for (int g = 0; g < n; ++g)
            for (int t = 0; t < months_; ++t)
                if (r.Chance(0.006))
                    missing.insert({g, t});
        return missing;
    }

    std::set<Cell> PlantOutliers(const std::set<Cell>& missing)
    {
        Random r = random_.Fork(23);
        std::set<Cell> outliers;
        while (static_cast<int>(outliers.size()) < profile_.outliers) {
            const Cell c{r.Below(static_cast<int>(series_.size())), r.Below(months_)};
            const int month = c.second % 12 + 1;
            if (Climatology[month - 1] > 100.0 && !missing.count(c))
                outliers.insert(c);
        }
        return outliers;
    }

    MonthRow BlankRow(std::size_t g, int t, int nivel) const
    {
        MonthRow row;
        row.estacao = series_[g].station->codigo;
        row.nivel = nivel;
        row.year = profile_.firstYear + t / 12;
        row.month = t % 12 + 1;
        row.chuva.fill(Empty);
        row.chuvaStatus.fill(Empty);
        return row;
    }

    MonthRow MeasuredRow(std::size_t g, int t, double mm, Random& split) const
    {
        MonthRow row = BlankRow(g, t, 1);
        row.total = Tenths(mm);
        row.totalStatus = StatusReal;
        SplitIntoDays(row, MeanIntensity(row.month), split);
        return row;
    }

    // Some gauges were already consisted over a stretch of years: their level-2 rows
    // repeat the measured months, put the outliers right and fill the gaps with an
    // estimate that has no daily values, as the write-back of an analysis does.
    void AddConsisted(std::vector<MonthRow>& rows, const std::set<Cell>& missing, const std::set<Cell>& outliers) const
    {
        Random r = random_.Fork(24);
        const int n = static_cast<int>(series_.size());
        std::set<int> chosen;
        for (const auto& [g, t] : outliers)  // every outlier gauge first, so a correction exists
            if (static_cast<int>(chosen.size()) < profile_.consistedStations)
                chosen.insert(g);
        while (static_cast<int>(chosen.size()) < std::min(n, profile_.consistedStations))
            chosen.insert(r.Below(n));
        const int span = std::max(12, months_ / 3) / 12 * 12;
        const std::size_t measured = rows.size();
        for (const int g : chosen) {
            // The stretch takes in a month to put right when the gauge has one.
            int start = r.Below((months_ - span) / 12 + 1) * 12;
            const auto first = [g](const std::set<Cell>& cells) {
                const auto it = std::find_if(cells.begin(), cells.end(), [g](const Cell& c) { return c.first == g; });
                return it == cells.end() ? -1 : it->second;
            };
            const int target = first(outliers) >= 0 ? first(outliers) : first(missing);
            if (target >= 0)
                start = std::clamp(target / 12 * 12 - span / 24 * 12, 0, months_ - span);
            for (int t = start; t < start + span; ++t) {
                const Cell c{g, t};
                const bool corrected = missing.count(c) || outliers.count(c);
                if (!corrected) {
                    for (std::size_t k = 0; k < measured; ++k) {
                        const MonthRow& m = rows[k];
                        if (m.estacao == series_[g].station->codigo && m.year == profile_.firstYear + t / 12 &&
                            m.month == t % 12 + 1) {
                            MonthRow copy = m;
                            copy.nivel = 2;
                            rows.push_back(copy);
                            break;
                        }
                    }
                    continue;
                }
                MonthRow row = BlankRow(g, t, 2);
                row.total = Tenths(series_[g].totals[t]);
                row.totalStatus = StatusInferido;
                const int days = DaysInMonth(row.year, row.month);
                for (int d = 0; d < days; ++d)
                    row.chuvaStatus[d] = StatusInferido;
                rows.push_back(row);
            }
        }
    }

    // Rows set aside by one of the four validity flags: repeated imports,
    // temporary and removed readings. Half of them sit in months that are
    // otherwise missing, where an analysis must still see a gap.
    void AddInvalid(std::vector<MonthRow>& rows, const std::set<Cell>& missing, Random& split) const
    {
        Random r = random_.Fork(25);
        const std::vector<Cell> gaps(missing.begin(), missing.end());
        for (int k = 0; k < profile_.invalidRows; ++k) {
            Cell c;
            if (k % 2 == 1 && !gaps.empty())
                c = gaps[r.Below(static_cast<int>(gaps.size()))];
            else
                c = {r.Below(static_cast<int>(series_.size())), r.Below(months_)};
            MonthRow row = BlankRow(c.first, c.second, 1);
            row.total = Tenths(series_[c.first].totals[c.second] * r.Uniform(0.4, 1.9));
            row.totalStatus = StatusReal;
            SplitIntoDays(row, MeanIntensity(row.month), split);
            switch (k % 4) {
            case 0: row.importadoRepetido = true; break;
            case 1: row.removido = true; break;
            case 2: row.temporario = true; break;
            default: row.importado = true; break;
            }
            rows.push_back(row);
        }
    }

    // The December row of a complete year carries the year's total.
    static void FillAnnualTotals(std::vector<MonthRow>& rows)
    {
        std::map<std::tuple<int, int, int>, std::pair<int, int>> years;  // station, level, year -> months, sum
        for (const auto& row : rows)
            if (row.Valid() && row.total != Empty) {
                auto& [count, sum] = years[{row.estacao, row.nivel, row.year}];
                ++count;
                sum += row.total;
            }
        for (auto& row : rows) {
            if (!row.Valid() || row.month != 12)
                continue;
            const auto& [count, sum] = years[{row.estacao, row.nivel, row.year}];
            if (count == 12) {
                row.totalAnual = sum;
                row.totalAnualStatus = row.totalStatus;
            }
        }
    }

    Random random_;
    const Profile& profile_;
    std::vector<const Station*> gauges_;
    int months_;
    std::vector<Series> series_;
};

}  // namespace

std::vector<MonthRow> GenerateRainfall(const Random& random, const Profile& profile, const StationRegister& reg)
{
    return Builder(random, profile, reg).Build();
}

}  // namespace demo

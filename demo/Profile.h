#pragma once
// How much the generator writes: "full" is the folder the program is shipped with,
// "small" a quick folder for the tests with the same kinds of content.
#include <optional>
#include <string>

namespace demo {

struct Profile {
    std::string name;
    int gaugeCount = 0;         // rain gauges of the cluster, the one without coordinates included
    int firstYear = 0;
    int yearCount = 0;
    int blockGaps = 0;          // runs of missing months
    int outliers = 0;           // months far above what the neighbours saw
    int consistedStations = 0;  // gauges that also have level-2 rows
    int invalidRows = 0;        // rows carrying one of the four validity flags

    int LastYear() const { return firstYear + yearCount - 1; }
};

std::optional<Profile> ProfileByName(const std::string& name);

inline constexpr unsigned long long DefaultSeed = 20261212ULL;

}  // namespace demo

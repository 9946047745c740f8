#pragma once
// The map of the demo folder, in longitude/latitude degrees over central and
// southern Brazil: eight basins tiled from a jittered lattice, each cut into its
// sub-basins along the same lattice edges, so neighbouring polygons share their
// borders exactly and every basin is the union of its sub-basins.
#include <string>
#include <vector>

#include "demo/Random.h"

namespace demo {

struct GeoPoint {
    double lon = 0.0;
    double lat = 0.0;
};

using Ring = std::vector<GeoPoint>;  // closed: the last point repeats the first; clockwise

struct Basin {
    int number = 0;
    std::string name;
    Ring ring;
};

struct SubBasin {
    int number = 0;
    int basin = 0;
    Ring ring;
};

struct River {
    std::string name;
    std::vector<GeoPoint> points;
};

struct Geography {
    std::vector<Basin> basins;        // 1 to 8
    std::vector<SubBasin> subBasins;  // 10 b to 10 b + 9 (basin 8: 80 to 88)
    std::vector<River> rivers;

    // The sub-basin whose polygon holds the point, 0 when none does.
    int SubBasinAt(GeoPoint p) const;
    const SubBasin* FindSubBasin(int number) const;
};

// The sub-basin that holds the cluster of rain gauges, and its neighbour to the east.
inline constexpr int ClusterSubBasin = 42;
inline constexpr int NeighbourSubBasin = 43;

Geography BuildGeography(const Random& random);

bool RingContains(const Ring& ring, GeoPoint p);
double DistanceKm(GeoPoint a, GeoPoint b);

}  // namespace demo

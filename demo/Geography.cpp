#include "demo/Geography.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace demo {

namespace {

// Lattice of 24 x 30 cells over 74..34 W, 33 S..3 N. A basin is 6 x 15 cells
// (two columns of sub-basins, five rows), a sub-basin 3 x 3 cells.
constexpr double West = -74.0;
constexpr double South = -33.0;
constexpr double CellLon = 40.0 / 24.0;
constexpr double CellLat = 36.0 / 30.0;
constexpr int CellsPerSub = 3;
constexpr int SubCols = 2;
constexpr int SubRows = 5;

struct BasinPlace {
    int number;
    const char* name;
    int column;  // 0 (west) to 3
    int row;     // 0 (south), 1 (north)
};

constexpr BasinPlace Places[] = {
    {1, "Rio Amazonas", 0, 1},
    {2, "Rio Tocantins", 1, 1},
    {3, "Atlântico, Trecho Norte/Nordeste", 2, 1},
    {4, "Rio São Francisco", 2, 0},
    {5, "Atlântico, Trecho Leste", 3, 1},
    {6, "Rio Paraná", 1, 0},
    {7, "Rio Uruguai", 0, 0},
    {8, "Atlântico, Trecho Sudeste", 3, 0},
};

class Lattice {
public:
    explicit Lattice(const Random& random) : random_(random) {}

    GeoPoint Vertex(int i, int j) const
    {
        Random r = random_.Fork(Key(i, j, 0));
        return {West + (i + r.Uniform(-0.3, 0.3)) * CellLon, South + (j + r.Uniform(-0.3, 0.3)) * CellLat};
    }

    // The bend in the middle of the edge from (i, j) to its neighbour in the
    // direction dir (0 east, 1 north); the same for both polygons along it.
    GeoPoint EdgeMiddle(int i, int j, int dir) const
    {
        const GeoPoint a = Vertex(i, j);
        const GeoPoint b = dir == 0 ? Vertex(i + 1, j) : Vertex(i, j + 1);
        Random r = random_.Fork(Key(i, j, 1 + dir));
        const double bend = r.Uniform(-0.18, 0.18);
        const double dx = b.lon - a.lon;
        const double dy = b.lat - a.lat;
        return {(a.lon + b.lon) / 2 - dy * bend, (a.lat + b.lat) / 2 + dx * bend};
    }

    // Clockwise ring around the cells [i0, i1) x [j0, j1).
    Ring Rectangle(int i0, int j0, int i1, int j1) const
    {
        Ring ring;
        for (int j = j0; j < j1; ++j) {  // up the west side
            ring.push_back(Vertex(i0, j));
            ring.push_back(EdgeMiddle(i0, j, 1));
        }
        for (int i = i0; i < i1; ++i) {  // east along the north side
            ring.push_back(Vertex(i, j1));
            ring.push_back(EdgeMiddle(i, j1, 0));
        }
        for (int j = j1; j > j0; --j) {  // down the east side
            ring.push_back(Vertex(i1, j));
            ring.push_back(EdgeMiddle(i1, j - 1, 1));
        }
        for (int i = i1; i > i0; --i) {  // west along the south side
            ring.push_back(Vertex(i, j0));
            ring.push_back(EdgeMiddle(i - 1, j0, 0));
        }
        ring.push_back(ring.front());
        return ring;
    }

private:
    static std::uint64_t Key(int i, int j, int kind)
    {
        return (static_cast<std::uint64_t>(i) << 32) ^ (static_cast<std::uint64_t>(j) << 8) ^ kind;
    }

    Random random_;
};

River MakeRiver(Random& random, const char* name, GeoPoint source, double heading, int steps)
{
    River river{name, {source}};
    GeoPoint p = source;
    for (int k = 0; k < steps; ++k) {
        heading += random.Uniform(-0.45, 0.45);
        p.lon += 0.35 * std::cos(heading);
        p.lat += 0.35 * std::sin(heading);
        p.lon = std::clamp(p.lon, West + 0.5, West + 39.5);
        p.lat = std::clamp(p.lat, South + 0.5, South + 35.5);
        river.points.push_back(p);
    }
    return river;
}

}  // namespace

Geography BuildGeography(const Random& random)
{
    const Lattice lattice(random.Fork(1));
    Geography geo;
    for (const auto& place : Places) {
        const int bi = place.column * SubCols * CellsPerSub;
        const int bj = place.row * SubRows * CellsPerSub;
        geo.basins.push_back({place.number, place.name,
                              lattice.Rectangle(bi, bj, bi + SubCols * CellsPerSub, bj + SubRows * CellsPerSub)});
        // Sub-basin k lies in column k % 2 of row k / 2, counted from the north;
        // basin 8 has nine, its last one taking the whole southern row.
        const int count = place.number == 8 ? 9 : 10;
        for (int k = 0; k < count; ++k) {
            const int row = SubRows - 1 - k / 2;
            const bool wide = count == 9 && k == 8;
            const int i0 = bi + (wide ? 0 : k % 2) * CellsPerSub;
            const int i1 = wide ? bi + SubCols * CellsPerSub : i0 + CellsPerSub;
            const int j0 = bj + row * CellsPerSub;
            geo.subBasins.push_back({10 * place.number + k, place.number,
                                     lattice.Rectangle(i0, j0, i1, j0 + CellsPerSub)});
        }
    }
    std::sort(geo.basins.begin(), geo.basins.end(), [](const Basin& a, const Basin& b) { return a.number < b.number; });
    std::sort(geo.subBasins.begin(), geo.subBasins.end(),
              [](const SubBasin& a, const SubBasin& b) { return a.number < b.number; });

    Random r = random.Fork(2);
    constexpr double pi = std::numbers::pi;
    geo.rivers.push_back(MakeRiver(r, "Rio Paranaíba", {-47.0, -18.2}, -pi * 0.85, 30));
    geo.rivers.push_back(MakeRiver(r, "Rio Grande", {-45.0, -21.6}, pi * 0.95, 34));
    geo.rivers.push_back(MakeRiver(r, "Rio das Velhas", {-43.8, -20.2}, pi * 0.45, 22));
    geo.rivers.push_back(MakeRiver(r, "Rio Tocantins", {-48.5, -15.0}, pi * 0.5, 40));
    geo.rivers.push_back(MakeRiver(r, "Rio Uruguai", {-51.0, -28.0}, -pi * 0.9, 26));
    geo.rivers.push_back(MakeRiver(r, "Rio Negro", {-66.0, -2.0}, pi * 0.05, 45));
    return geo;
}

bool RingContains(const Ring& ring, GeoPoint p)
{
    bool inside = false;
    for (std::size_t a = 0, b = ring.size() - 1; a < ring.size(); b = a++) {
        const GeoPoint& u = ring[a];
        const GeoPoint& v = ring[b];
        if ((u.lat > p.lat) != (v.lat > p.lat) &&
            p.lon < (v.lon - u.lon) * (p.lat - u.lat) / (v.lat - u.lat) + u.lon)
            inside = !inside;
    }
    return inside;
}

double DistanceKm(GeoPoint a, GeoPoint b)
{
    const double meanLat = (a.lat + b.lat) / 2 * std::numbers::pi / 180.0;
    const double dx = (a.lon - b.lon) * 111.32 * std::cos(meanLat);
    const double dy = (a.lat - b.lat) * 110.57;
    return std::sqrt(dx * dx + dy * dy);
}

int Geography::SubBasinAt(GeoPoint p) const
{
    for (const auto& sub : subBasins)
        if (RingContains(sub.ring, p))
            return sub.number;
    return 0;
}

const SubBasin* Geography::FindSubBasin(int number) const
{
    for (const auto& sub : subBasins)
        if (sub.number == number)
            return &sub;
    return nullptr;
}

}  // namespace demo

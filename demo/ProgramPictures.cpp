#include "demo/ProgramPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "demo/Random.h"

namespace demo {

namespace {

constexpr Rgb Navy{0, 0, 128};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Water{0, 64, 128};

// Maps the map's degrees into a box of the picture, north up.
class View {
public:
    View(const Geography& geo, double left, double top, double width, double height)
    {
        west_ = east_ = geo.basins.front().ring.front().lon;
        south_ = north_ = geo.basins.front().ring.front().lat;
        for (const auto& basin : geo.basins)
            for (const auto& p : basin.ring) {
                west_ = std::min(west_, p.lon);
                east_ = std::max(east_, p.lon);
                south_ = std::min(south_, p.lat);
                north_ = std::max(north_, p.lat);
            }
        scale_ = std::min(width / (east_ - west_), height / (north_ - south_));
        left_ = left + (width - scale_ * (east_ - west_)) / 2;
        top_ = top + (height - scale_ * (north_ - south_)) / 2;
    }

    double X(GeoPoint p) const { return left_ + (p.lon - west_) * scale_; }
    double Y(GeoPoint p) const { return top_ + (north_ - p.lat) * scale_; }

private:
    double west_, east_, south_, north_, scale_, left_, top_;
};

void DrawMap(Picture& picture, const Geography& geo, const View& view)
{
    for (const auto& sub : geo.subBasins) {
        std::vector<double> xs, ys;
        for (const auto& p : sub.ring) {
            xs.push_back(view.X(p));
            ys.push_back(view.Y(p));
        }
        const int shade = (sub.basin * 37 + sub.number % 10 * 11) % 40;
        picture.FillPolygon(xs, ys, {static_cast<std::uint8_t>(172 + shade), 220, static_cast<std::uint8_t>(172 + shade / 2)}, 0.85);
    }
    for (const auto& basin : geo.basins)
        for (std::size_t k = 1; k < basin.ring.size(); ++k)
            picture.Line(view.X(basin.ring[k - 1]), view.Y(basin.ring[k - 1]), view.X(basin.ring[k]), view.Y(basin.ring[k]),
                         {60, 100, 60});
    for (const auto& river : geo.rivers)
        for (std::size_t k = 1; k < river.points.size(); ++k)
            picture.Line(view.X(river.points[k - 1]), view.Y(river.points[k - 1]), view.X(river.points[k]),
                         view.Y(river.points[k]), Water);
}

void DrawRain(Picture& picture, int count)
{
    Random random(count);
    for (int k = 0; k < count; ++k) {
        const double x = random.Uniform(0, picture.Width());
        const double y = random.Uniform(0, picture.Height());
        picture.Line(x, y, x - 3, y + 9, White, 0.35);
    }
}

}  // namespace

Picture DrawSplash(const Geography& geo)
{
    Picture picture(SplashWidth, SplashHeight);
    picture.VerticalGradient({18, 52, 96}, {120, 176, 200});
    DrawRain(picture, 140);
    DrawMap(picture, geo, View(geo, 300, 40, 200, 300));
    const int titleWidth = Picture::TextWidth("TORVANE", 6);
    picture.FillRect(20, 120, 40 + titleWidth, 180, White, 0.25);
    picture.Text(30, 130, "TORVANE", 6, Navy);
    picture.FillCircle(60, 250, 22, {40, 90, 160});
    picture.FillCircle(110, 270, 16, {40, 90, 160}, 0.8);
    picture.FillCircle(150, 245, 11, {40, 90, 160}, 0.6);
    return picture;
}

Picture DrawAbout(const Geography& geo)
{
    Picture picture(AboutWidth, AboutHeight);
    picture.VerticalGradient({230, 240, 250}, {150, 190, 215});
    DrawMap(picture, geo, View(geo, 110, 10, 120, 160));
    // A rain gauge: a funnel over a cylinder.
    picture.FillRect(40, 70, 80, 150, {200, 200, 210});
    picture.FillRect(40, 70, 46, 150, {160, 160, 175});
    const std::vector<double> funnelX{30, 90, 68, 52};
    const std::vector<double> funnelY{55, 55, 72, 72};
    picture.FillPolygon(funnelX, funnelY, {120, 120, 140});
    picture.Text(12, 160, "TORVANE", 2, Navy);
    return picture;
}

void WritePictures(const std::filesystem::path& folder, const Geography& geo)
{
    DrawSplash(geo).SaveJpeg(folder / SplashFile, 90);
    DrawAbout(geo).SaveJpeg(folder / AboutFile, 90);
}

}  // namespace demo

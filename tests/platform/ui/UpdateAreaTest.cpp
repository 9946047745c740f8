// The part of a control waiting to be painted, against Qt's region that it stands for:
// random additions, subtractions and clips, checked after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/core/UpdateArea.h"
#include "tests/Seeds.h"

namespace plat::test {
namespace {

std::string Describe(const std::vector<QRect>& rects)
{
    std::string out;
    for (const QRect& r : rects)
        out += "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height()) + ")";
    return out;
}

void ExpectSame(const TUpdateArea& area, const QRegion& model, const std::string& step)
{
    const std::vector<QRect> expected(model.begin(), model.end());
    ASSERT_EQ(Describe(area.Rects()), Describe(expected)) << step;
    ASSERT_EQ(area.IsEmpty(), model.isEmpty()) << step;
    ASSERT_EQ(area.Bounds(), model.boundingRect()) << step;
    ASSERT_EQ(area.Region(), model) << step;
}

TEST(UpdateArea, FollowsTheRegionItStandsForThroughRandomChanges)
{
    for (const std::uint32_t seed : testsupport::Seeds({1u, 2u, 3u}, 20)) {
        std::mt19937 random(seed);
        const auto number = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        // Small rectangles on a small client, so that they meet, hold and split one another;
        // a fifth of them the whole client, as a control asks most often.
        const QRect client(0, 0, 40, 30);
        const auto rect = [&] {
            if (number(0, 4) == 0)
                return client;
            return QRect(number(-5, 40), number(-5, 30), number(0, 25), number(0, 20));
        };
        TUpdateArea area;
        QRegion model;
        for (int step = 0; step < 400; ++step) {
            std::string what = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            switch (number(0, 9)) {
            case 0: case 1: case 2: case 3: {
                const QRect r = rect();
                area.Add(r);
                model += r;
                what += " add";
                break;
            }
            case 4: {
                const QRegion r = QRegion(rect()).united(rect());
                area.Add(r);
                model += r;
                what += " add region";
                break;
            }
            case 5: case 6: {
                const QRect r = rect();
                area.Subtract(r);
                model -= r;
                what += " subtract";
                break;
            }
            case 7: {
                const QRect r = number(0, 1) == 0 ? client : rect();
                area.Intersect(r);
                model = model.intersected(r);
                what += " clip";
                break;
            }
            case 8: {
                const QRegion r = QRegion(rect()).subtracted(QRegion(rect()));
                area.Assign(r);
                model = r;
                what += " assign";
                break;
            }
            default:
                if (number(0, 3) == 0) {
                    area.Clear();
                    model = QRegion();
                    what += " clear";
                }
                break;
            }
            ExpectSame(area, model, what);
            // Covered is what lies within one of the region's rectangles: the whole
            // client, asked before a cell is worked out, or any other.
            for (const QRect& probe : {client, rect()})
                ASSERT_EQ(area.Covers(probe), std::any_of(model.begin(), model.end(), [&](const QRect& part) {
                              return part.contains(probe);
                          })) << what << " covers " << Describe({probe});
        }
    }
}

}  // namespace
}  // namespace plat::test

#include <gtest/gtest.h>

#include <vector>

#include "grid/support/definitions/TSImageList.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Canvas.h"

namespace grid {
namespace {

using plat::Bounds;
using plat::TRect;

struct FitCase {
    const char* name;
    int sourceWidth;
    int sourceHeight;
    bool stretch;
    bool shrink;
    bool center;
    bool keep;
    TRect source;
    TRect dest;  // in a 100 by 100 cell at (10, 20)
};

TEST(PictureFit, PlacesThePictureForEachMode)
{
    const std::vector<FitCase> cases = {
        {"keep, stretch, centre", 40, 20, true, false, true, true, Bounds(0, 0, 40, 20), Bounds(10, 45, 100, 50)},
        {"keep, centre", 40, 20, false, false, true, true, Bounds(0, 0, 40, 20), Bounds(40, 60, 40, 20)},
        {"keep, at the corner", 40, 20, false, false, false, true, Bounds(0, 0, 40, 20), Bounds(10, 20, 40, 20)},
        {"keep, stretch, at the corner", 40, 20, true, false, false, true, Bounds(0, 0, 40, 20), Bounds(10, 20, 100, 50)},
        {"keep, tall, stretch, centre", 20, 40, true, false, true, true, Bounds(0, 0, 20, 40), Bounds(35, 20, 50, 100)},
        {"keep, shrink, centre", 200, 50, false, true, true, true, Bounds(0, 0, 200, 50), Bounds(10, 57, 100, 25)},
        {"keep, crop, centre", 200, 50, false, false, true, true, Bounds(50, 0, 100, 50), Bounds(10, 45, 100, 50)},
        {"keep, crop, at the corner", 200, 50, false, false, false, true, Bounds(0, 0, 100, 50), Bounds(10, 20, 100, 50)},
        {"crop, centre", 200, 50, false, false, true, false, Bounds(50, 0, 100, 50), Bounds(10, 45, 100, 50)},
        {"crop, at the corner", 200, 50, false, false, false, false, Bounds(0, 0, 100, 50), Bounds(10, 20, 100, 50)},
        {"shrink and stretch each axis", 200, 50, true, true, false, false, Bounds(0, 0, 200, 50), Bounds(10, 20, 100, 100)},
        {"odd difference rounds to even", 200, 51, false, false, true, false, Bounds(50, 0, 100, 51), Bounds(10, 44, 100, 51)},
        {"exactly the cell", 100, 100, false, false, true, false, Bounds(0, 0, 100, 100), Bounds(10, 20, 100, 100)},
    };
    const TRect cell = Bounds(10, 20, 100, 100);
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TtsPictureFit fit = tsPictureFit(cell, c.sourceWidth, c.sourceHeight, c.stretch, c.shrink, c.center, c.keep);
        EXPECT_EQ(fit.Source, c.source);
        EXPECT_EQ(fit.Dest, c.dest);
    }
}

class DrawPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::Application();
        // Left half red, right half blue, one green pixel at (0, 0).
        picture.SetSize(40, 20);
        picture.Canvas().Brush().SetColor(plat::clRed);
        picture.Canvas().FillRect(plat::Rect(0, 0, 20, 20));
        picture.Canvas().Brush().SetColor(plat::clBlue);
        picture.Canvas().FillRect(plat::Rect(20, 0, 40, 20));
        picture.Canvas().SetPixel(0, 0, plat::clLime);
        target.SetSize(120, 120);
        target.Canvas().Brush().SetColor(plat::clBlack);
        target.Canvas().FillRect(plat::Rect(0, 0, 120, 120));
        target.Canvas().Brush().SetColor(plat::clWhite);
    }
    plat::TColor At(int x, int y) { return target.Canvas().Pixel(x, y); }

    plat::TBitmap picture;
    plat::TBitmap target;
};

TEST_F(DrawPicture, StretchesThePictureIntoTheCellOverTheBrush)
{
    tsDrawPicture(target.Canvas(), Bounds(10, 10, 100, 100), &picture, true, false, true, true, plat::clNone);
    EXPECT_EQ(At(5, 5), plat::clBlack);     // outside the cell
    EXPECT_EQ(At(50, 20), plat::clWhite);   // above the picture: the brush
    EXPECT_EQ(At(12, 36), plat::clLime);    // the corner pixel, scaled up
    EXPECT_EQ(At(30, 50), plat::clRed);
    EXPECT_EQ(At(100, 50), plat::clBlue);
    EXPECT_EQ(At(59, 84), plat::clRed);     // last row and column of the left half
    EXPECT_EQ(At(60, 84), plat::clBlue);
    EXPECT_EQ(At(50, 85), plat::clWhite);   // below it
    EXPECT_EQ(At(109, 109), plat::clWhite);
    EXPECT_EQ(At(110, 110), plat::clBlack);
}

TEST_F(DrawPicture, ShowsTheBrushWhereThePictureHasTheTransparentColour)
{
    tsDrawPicture(target.Canvas(), Bounds(10, 10, 100, 100), &picture, false, false, false, false, plat::clLime);
    EXPECT_EQ(At(10, 10), plat::clWhite);
    EXPECT_EQ(At(11, 10), plat::clRed);
    EXPECT_EQ(At(49, 29), plat::clBlue);
    EXPECT_EQ(At(50, 30), plat::clWhite);
}

TEST_F(DrawPicture, AnEmptyPictureOnlyFillsTheCell)
{
    plat::TBitmap empty;
    tsDrawPicture(target.Canvas(), Bounds(10, 10, 100, 100), &empty, true, true, true, true, plat::clNone);
    tsDrawPicture(target.Canvas(), Bounds(0, 0, 5, 5), nullptr, true, true, true, true, plat::clNone);
    EXPECT_EQ(At(50, 50), plat::clWhite);
    EXPECT_EQ(At(2, 2), plat::clWhite);
    EXPECT_EQ(At(7, 7), plat::clBlack);
    // A cell of no height draws nothing of the picture.
    tsDrawPicture(target.Canvas(), Bounds(0, 115, 120, 0), &picture, true, true, true, true, plat::clNone);
    EXPECT_EQ(At(60, 115), plat::clBlack);
}

}  // namespace
}  // namespace grid

// The record a cell's button is painted from outside the cell's own content
// paint: after an OnPaintCell handler drew the cell, and when the pointer
// changes one button's look. The button area takes the cell's colours, and
// the draw-info handler is asked once per repaint, as for the cell. A heading
// its handler drew keeps its edge and sort button.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "tests/grid/control/buttons/ButtonPaintFixture.h"

namespace grid {
namespace {

using plat::TColor;
using testing::Black;
using testing::White;

const TColor Green = 0x008000;

using ButtonDrawRecordTest = testing::ButtonPaintFixture;

TEST_F(ButtonDrawRecordTest, ACellItsHandlerPaintedShowsItsButtonAreaInTheCellsColour)
{
    const TColor yellow = plat::ColorToRGB(plat::clYellow);
    const TColor face = Face();
    grid.GridCols().Item(1)->SetColor(plat::clYellow);
    grid.OnPaintCell = [this](plat::TObject*, int col, int row, const plat::TRect& rect, TtsPaintCellState,
                              bool& cancel) {
        if (col != 1 || row != 2)
            return;
        grid.Canvas().Brush().SetColor(plat::clGreen);
        grid.Canvas().FillRect(rect);
        cancel = true;
    };
    struct Case {
        TtsInactiveButtonState state;
        TColor margin;  // 14 from the right: beside a flat face
        TColor face;    // 13 from the right
        TColor glyph;   // 10 from the right, the arrow's top row
    };
    const Case cases[] = {
        {ibsBackGround, yellow, face, Black},
        {ibsPicture, yellow, yellow, Black},
        {ibsNone, yellow, yellow, yellow},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        grid.SetInactiveButtonState(k.state);
        Paint();
        EXPECT_EQ(At(20, 5), Green);  // the handler's content
        EXPECT_EQ(At(14, 5), k.margin);
        EXPECT_EQ(At(13, 5), k.face);
        EXPECT_EQ(At(10, 5), k.glyph);
        EXPECT_EQ(At(5, 16), yellow);  // below the face
    }
}

TEST_F(ButtonDrawRecordTest, AHeadingItsHandlerPaintedKeepsItsEdgeAndSortButton)
{
    grid.GridCols().Item(2)->SetSortPicture(spUp);
    grid.GridCols().Item(2)->SetHeadingButton(cbButton);
    plat::TRect painted;
    grid.OnPaintCell = [&](plat::TObject*, int col, int row, const plat::TRect& rect, TtsPaintCellState,
                           bool& cancel) {
        if (col != 2 || row != 0)
            return;
        painted = rect;
        grid.Canvas().Brush().SetColor(plat::clGreen);
        grid.Canvas().FillRect(rect);
        cancel = true;
    };
    Paint();
    ASSERT_FALSE(painted.IsEmpty());
    const auto pixel = [this](int x, int y) { return plat::ColorToRGB(grid.WindowPixel(x, y)); };
    EXPECT_EQ(pixel(painted.Left + 20, painted.Top + 5), Green) << "the handler's content";
    EXPECT_EQ(pixel(painted.Left + 20, painted.Top), White) << "the raised edge at the top";
    EXPECT_EQ(pixel(painted.Left, painted.Top + 5), White) << "and at the left";
    // The sort button at the right: its frame and arrow over the handler's green.
    int drawn = 0;
    for (int y = painted.Top + 1; y < painted.Bottom; ++y)
        for (int x = painted.Right - 15; x < painted.Right; ++x)
            drawn += pixel(x, y) != Green ? 1 : 0;
    EXPECT_GT(drawn, 20);
}

TEST_F(ButtonDrawRecordTest, ALookChangeUnderThePointerAsksTheDrawInfoHandlerOnceForTheCell)
{
    std::map<std::pair<int, int>, int> asked;
    grid.OnGetDrawInfo = [&asked](plat::TObject*, int col, int row, TtsDrawInfo& info) {
        ++asked[{col, row}];
        if (col == 1)
            info.Color = plat::clYellow;
    };
    Paint();
    asked.clear();
    sim.MouseMove(&grid, X(), Y());
    ASSERT_EQ(grid.HotCol(), 1);
    EXPECT_EQ(asked, (std::map<std::pair<int, int>, int>{{{1, 2}, 1}}));
    asked.clear();
    sim.MouseMove(&grid, grid.Cell(2, 2).Left + 5, Y());
    ASSERT_EQ(grid.HotCol(), -1);
    EXPECT_EQ(asked, (std::map<std::pair<int, int>, int>{{{1, 2}, 1}}));
    // The flat look back in the handler's colour.
    EXPECT_EQ(At(14, 5), plat::ColorToRGB(plat::clYellow));
    EXPECT_EQ(At(1, 5), plat::ColorToRGB(plat::clYellow));
}

// The current 3-D text cell without the editor drawn in it: the raised edge
// runs along the top of its button area. The button repainted alone when its
// hot look ends must come out as the whole cell's repaint drew it.
TEST_F(ButtonDrawRecordTest, TheButtonRepaintedAloneLooksAsTheWholeCellsRepaintDrewIt)
{
    grid.GridCols().Item(1)->SetIs3D(true);
    grid.SetCell(1, 2, plat::Variant("Chuva"));
    grid.SetAlwaysShowEditor(false);
    grid.SetCurrentCellDisplay(1, 2);
    Paint();
    const plat::TRect c = grid.Cell(1, 2);
    const auto area = [&] {
        std::vector<TColor> pixels;
        for (int y = c.Top; y < c.Bottom; ++y)
            for (int x = c.Right - 15; x < c.Right; ++x)
                pixels.push_back(plat::ColorToRGB(grid.WindowPixel(x, y)));
        return pixels;
    };
    const std::vector<TColor> whole = area();
    EXPECT_EQ(At(10, 0), White) << "the raised edge";
    sim.MouseMove(&grid, X(), Y());
    ASSERT_EQ(grid.HotCol(), 1);
    sim.MouseMove(&grid, c.Left + 4, Y());
    ASSERT_EQ(grid.HotCol(), -1);
    EXPECT_EQ(At(10, 0), White);
    EXPECT_EQ(area(), whole);
}

}  // namespace
}  // namespace grid

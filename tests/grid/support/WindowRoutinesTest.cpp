#include <gtest/gtest.h>

#include "grid/support/common/TSCommon.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/core/CustomControl.h"
#include "platform/ui/controls/StdCtrls.h"

namespace grid {
namespace {

// A grid (self-drawn, so its window always exists) holding a label and a
// panel whose window is made only on demand, with an editor inside the panel.
class WindowTreeTest : public ::testing::Test {
protected:
    WindowTreeTest() : grid(nullptr), stranger(nullptr)
    {
        plat::Application();
        auto* label = new plat::TLabel(&grid);
        label->SetParent(&grid);
        panel = new plat::TWinControl(&grid);
        panel->SetParent(&grid);
        editor = new plat::TCustomControl(&grid);
        editor->SetParent(panel);
    }

    plat::TCustomControl grid;
    plat::TCustomControl stranger;
    plat::TWinControl* panel = nullptr;
    plat::TCustomControl* editor = nullptr;
};

TEST_F(WindowTreeTest, AWindowBelongsToTheControlOrToAnyWindowedChildBelowIt)
{
    EXPECT_TRUE(tsIsWindowInTree(&grid, &grid));
    EXPECT_FALSE(tsIsWindowInTree(&stranger, &grid));
    EXPECT_FALSE(tsIsWindowInTree(&grid, editor));  // the search goes down, not up
    EXPECT_FALSE(tsIsWindowInTree(nullptr, &grid));
    EXPECT_FALSE(tsIsWindowInTree(&grid, nullptr));
}

TEST_F(WindowTreeTest, ControlsWithoutAWindowHoldNone)
{
    ASSERT_FALSE(panel->HandleAllocated());
    EXPECT_FALSE(tsIsWindowInTree(panel, panel));
    EXPECT_FALSE(tsIsWindowInTree(panel, &grid));
    EXPECT_FALSE(tsIsWindowInTree(editor, &grid));  // below a control without a window
    panel->HandleNeeded();
    ASSERT_TRUE(panel->HandleAllocated());
    EXPECT_TRUE(tsIsWindowInTree(panel, &grid));
    EXPECT_TRUE(tsIsWindowInTree(editor, &grid));
    EXPECT_TRUE(tsIsWindowInTree(editor, panel));
}

TEST(InitCanvas, DrawsOneBlankPixelAtTheOriginOfTheSurfaceNowAttached)
{
    plat::Application();
    plat::TBitmap first(4, 4);
    plat::TBitmap second(4, 4);
    for (plat::TBitmap* b : {&first, &second}) {
        b->Canvas().Brush().SetColor(plat::clRed);
        b->Canvas().FillRect(plat::Rect(0, 0, 4, 4));
    }
    // A canvas moved to another surface, as a control's canvas is moved to the shared one.
    plat::TCanvas& canvas = first.Canvas();
    const plat::HDC own = canvas.Handle();
    canvas.SetHandle(second.Canvas().Handle());
    tsInitCanvas(canvas);
    EXPECT_EQ(second.Canvas().Pixel(0, 0), plat::clWhite);
    EXPECT_EQ(second.Canvas().Pixel(1, 0), plat::clRed);
    EXPECT_EQ(second.Canvas().Pixel(0, 1), plat::clRed);
    canvas.SetHandle(nullptr);
    tsInitCanvas(canvas);  // a canvas on no surface draws nothing and does not fail
    canvas.SetHandle(own);
    EXPECT_EQ(canvas.Pixel(0, 0), plat::clRed);  // the surface it left is untouched
}

}  // namespace
}  // namespace grid

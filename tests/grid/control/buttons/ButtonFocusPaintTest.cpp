// The button area of 3-D cells and of the current cell with its focus frame,
// as the grid paints them into its window with the pointer moved by real
// mouse input: the raised edge along the top of the button area and where it
// gives way to the editor or the frame, the frame drawn again when the hot
// look of the current cell's button ends, and the current cell's frame left
// whole when a neighbour's button changes its look.
#include <gtest/gtest.h>

#include "tests/grid/control/buttons/ButtonPaintFixture.h"

namespace grid {
namespace {

using plat::TColor;
using plat::TRect;
using testing::ButtonGrid;
using testing::White;

const TColor Blue = plat::ColorToRGB(plat::clBlue);

class ButtonFocusPaintTest : public ::testing::Test {
protected:
    ButtonFocusPaintTest() { plat::Application(); }
    ~ButtonFocusPaintTest() override { plat::ReleaseCapture(); }

    static void Paint(ButtonGrid& g)
    {
        g.Invalidate();
        g.Update();
    }
    // x from the right edge (exclusive) of a cell, y from its top.
    static TColor At(const ButtonGrid& g, int col, int row, int fromRight, int down)
    {
        const TRect c = g.Cell(col, row);
        return plat::ColorToRGB(g.WindowPixel(c.Right - fromRight, c.Top + down));
    }
    static int CountOf(const ButtonGrid& g, int col, int row, TColor color)
    {
        const TRect c = g.CellBounds(col, row);
        int n = 0;
        for (int y = c.Top; y < c.Bottom; ++y)
            for (int x = c.Left; x < c.Right; ++x)
                n += plat::ColorToRGB(g.WindowPixel(x, y)) == color ? 1 : 0;
        return n;
    }
    // The current cell shows a double frame in blue, no editor on it.
    static void Frame(ButtonGrid& g, int col, int row)
    {
        g.SetAlwaysShowEditor(false);
        g.SetAlwaysShowFocus(true);
        g.SetFocusBorder(fbDouble);
        g.SetFocusBorderColor(plat::clBlue);
        g.SetCurrentCellDisplay(col, row);
    }
    // The hot look of a cell's button, then the pointer gone to the cell's left part.
    void HoverAndLeave(ButtonGrid& g, int col, int row)
    {
        const TRect c = g.Cell(col, row);
        sim.MouseMove(&g, c.Right - 4, c.Top + 4);
        ASSERT_EQ(g.HotCol(), col);
        sim.MouseMove(&g, c.Left + 4, c.Top + 4);
        ASSERT_EQ(g.HotCol(), -1);
    }

    plat::InputSimulator sim;
};

TEST_F(ButtonFocusPaintTest, TheRaisedEdgeAlongA3DButtonAreaGivesWayToTheEditorAndToADoubleFrame)
{
    const TColor face = plat::ColorToRGB(plat::clBtnFace);
    struct Case {
        const char* name;
        bool current;
        bool editor;
        TtsFocusBorder border;
        TColor top;  // the top row of the button area, 10 from the right
    };
    const Case cases[] = {
        {"another cell", false, false, fbDouble, White},
        {"the editor in the current text cell", true, true, fbDouble, face},
        {"a double frame on the current cell", true, false, fbDouble, Blue},
        {"a single frame: the edge over it", true, false, fbSingle, White},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ButtonGrid g;
        g.GridCols().Item(1)->SetIs3D(true);
        g.SetCell(1, 2, plat::Variant("Chuva"));
        g.HandleNeeded();
        g.SetAlwaysShowEditor(k.editor);
        g.SetAlwaysShowFocus(!k.editor);
        g.SetFocusBorder(k.border);
        g.SetFocusBorderColor(plat::clBlue);
        if (k.current)
            g.SetCurrentCellDisplay(1, 2);
        if (k.editor)
            sim.Focus(&g);
        Paint(g);
        EXPECT_EQ(At(g, 1, 2, 10, 0), k.top);
        EXPECT_EQ(At(g, 1, 2, 10, 1), k.border == fbDouble && k.current && !k.editor ? Blue : face);
    }
}

TEST_F(ButtonFocusPaintTest, TheEndOfTheCurrentCellsHotLookRepaintsTheCellWithItsFrame)
{
    ButtonGrid g;
    g.HandleNeeded();
    Frame(g, 1, 2);
    Paint(g);
    const int framed = CountOf(g, 1, 2, Blue);
    // The frame's two right columns run down beside the button.
    EXPECT_EQ(At(g, 1, 2, 1, 5), Blue);
    EXPECT_EQ(At(g, 1, 2, 2, 5), Blue);
    const TRect c = g.Cell(1, 2);
    sim.MouseMove(&g, c.Right - 4, c.Top + 4);
    ASSERT_EQ(g.HotCol(), 1);
    EXPECT_EQ(At(g, 1, 2, 1, 5), plat::ColorToRGB(plat::clBtnShadow)) << "the raised face covers the frame";
    sim.MouseMove(&g, c.Left + 4, c.Top + 4);
    ASSERT_EQ(g.HotCol(), -1);
    EXPECT_EQ(At(g, 1, 2, 1, 5), Blue);
    EXPECT_EQ(At(g, 1, 2, 2, 5), Blue);
    EXPECT_EQ(CountOf(g, 1, 2, Blue), framed);
}

TEST_F(ButtonFocusPaintTest, ANeighboursButtonLeavesTheFrameOfTheCurrentCellWhereTheLinesAreMissing)
{
    struct Case {
        const char* name;
        TtsGridLines lines;
        int currentCol, currentRow;
        int buttonCol, buttonRow;
    };
    const Case cases[] = {
        {"no vertical lines: the cell at the left", glHorzLines, 2, 2, 1, 2},
        {"no horizontal lines: the cell above", glVertLines, 1, 2, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ButtonGrid g;
        g.HandleNeeded();
        g.SetGridLines(k.lines);
        Frame(g, k.currentCol, k.currentRow);
        Paint(g);
        const int framed = CountOf(g, k.currentCol, k.currentRow, Blue);
        EXPECT_GT(framed, 0);
        HoverAndLeave(g, k.buttonCol, k.buttonRow);
        EXPECT_EQ(CountOf(g, k.currentCol, k.currentRow, Blue), framed);
        EXPECT_EQ(CountOf(g, k.buttonCol, k.buttonRow, Blue), 0) << "no frame drawn around the neighbour";
        EXPECT_EQ(At(g, k.buttonCol, k.buttonRow, 13, 5), plat::ColorToRGB(plat::clBtnFace));
    }
}

}  // namespace
}  // namespace grid

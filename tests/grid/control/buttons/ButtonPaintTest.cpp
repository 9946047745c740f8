// The looks of the cell buttons as the grid paints them into its window, with
// the pointer moved and pressed by real mouse input: the flat face, the raised
// hot face, the sunken pressed face with its glyph moved, the inactive looks,
// and a spin button with one half pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/core/application/Clock.h"
#include "tests/grid/control/buttons/ButtonPaintFixture.h"

namespace grid {
namespace {

using plat::TColor;
using testing::Black;
using testing::ButtonGrid;
using testing::Separator;
using testing::White;

using ButtonPaintTest = testing::ButtonPaintFixture;

TEST_F(ButtonPaintTest, AFlatComboButtonIsInsetFlatUntilHoveredThenRaisedAndSunkenWhenPressed)
{
    Paint();
    // Normal: the face inset by the edge width on every side, no edges, the
    // arrow's top row at 10 to 6 pixels from the right, 5 down.
    EXPECT_EQ(At(14, 5), White);
    EXPECT_EQ(At(13, 5), Face());
    EXPECT_EQ(At(3, 10), Face());
    EXPECT_EQ(At(2, 5), White);
    EXPECT_EQ(At(3, 1), White);
    EXPECT_EQ(At(15, 5), White);  // no separator
    EXPECT_EQ(At(10, 5), Black);
    EXPECT_EQ(At(5, 6), Face());

    // Hot: raised over the whole button, the silver line at its left.
    sim.MouseMove(&grid, X(), Y());
    ASSERT_EQ(grid.HotCol(), 1);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(At(15, 5), Separator) << pass;
        EXPECT_EQ(At(1, 5), Shadow()) << pass;       // the raised edge at the right
        EXPECT_EQ(At(14, 0), White) << pass;         // and at the top
        EXPECT_EQ(At(13, 12), Shadow()) << pass;     // and at the bottom
        EXPECT_EQ(At(10, 5), Black) << pass;
        Paint();  // the hot look survives a repaint
    }

    // Pressed: sunken, the arrow one pixel right and down.
    sim.MouseDown(&grid, X(), Y());
    ASSERT_EQ(grid.PressedCol(), 1);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(At(15, 5), Separator) << pass;
        EXPECT_EQ(At(14, 5), Shadow()) << pass;  // the sunken edge at the left
        EXPECT_EQ(At(10, 0), Shadow()) << pass;  // and at the top
        EXPECT_EQ(At(10, 5), Face()) << pass;
        EXPECT_EQ(At(5, 6), Black) << pass;
        Paint();
    }

    // Released over the button: hot again.
    sim.MouseUp(&grid, X(), Y());
    EXPECT_EQ(grid.HotCol(), 1);
    EXPECT_EQ(At(1, 5), Shadow());
    EXPECT_EQ(At(10, 5), Black);
    // The pointer gone elsewhere: flat again.
    sim.MouseMove(&grid, grid.Cell(2, 2).Left + 5, Y());
    EXPECT_EQ(grid.HotCol(), -1);
    EXPECT_EQ(At(15, 5), White);
    EXPECT_EQ(At(1, 5), White);
    EXPECT_EQ(At(13, 5), Face());
}

TEST_F(ButtonPaintTest, InactiveButtonsShowNothingOrTheirGlyphOnlyAndRaisedButtonsWithoutFlatButtons)
{
    struct Case {
        TtsInactiveButtonState state;
        bool flat;
        TColor face;   // 13 from the right, 5 down
        TColor glyph;  // 10 from the right, 5 down
        TColor right;  // 1 from the right, 5 down
    };
    const TColor face = Face();
    const Case cases[] = {
        {ibsBackGround, true, face, Black, White},
        {ibsPicture, true, White, Black, White},
        {ibsNone, true, White, White, White},
        {ibsBackGround, false, face, Black, Shadow()},
        {ibsNone, false, White, White, White},
    };
    for (const Case& k : cases) {
        grid.SetInactiveButtonState(k.state);
        grid.SetFlatButtons(k.flat);
        Paint();
        EXPECT_EQ(At(13, 5), k.face) << k.state << k.flat;
        EXPECT_EQ(At(10, 5), k.glyph) << k.state << k.flat;
        EXPECT_EQ(At(1, 5), k.right) << k.state << k.flat;
    }
}

TEST_F(ButtonPaintTest, TheHotLookEndsOnTheTimersTickOnceThePointerHasLeftTheGrid)
{
    plat::FakeClock clock(1000);
    Paint();
    ButtonGrid elsewhere;
    elsewhere.SetBounds(300, 0, 50, 50);
    sim.MouseMove(&grid, X(), Y());
    ASSERT_TRUE(grid.HotTrackTimerRunning());
    clock.Advance(100);  // still over the button
    EXPECT_EQ(grid.HotCol(), 1);
    EXPECT_EQ(At(1, 5), Shadow());
    sim.MouseMove(&elsewhere, 5, 5);
    clock.Advance(50);
    EXPECT_EQ(grid.HotCol(), -1);
    EXPECT_FALSE(grid.HotTrackTimerRunning());
    EXPECT_EQ(At(1, 5), White);
    EXPECT_EQ(At(13, 5), Face());
}

TEST_F(ButtonPaintTest, AButtonShowsInACellThatCanTakeTheFocusOrWithAlwaysDetectButton)
{
    // A read-only cell cannot take the focus: its button shows only when
    // buttons are found everywhere.
    grid.GridCols().Item(1)->SetReadOnly(true);
    Paint();
    EXPECT_EQ(At(13, 5), White);
    EXPECT_EQ(At(10, 5), White);
    grid.SetAlwaysDetectButton(true);
    Paint();
    EXPECT_EQ(At(13, 5), Face());
    EXPECT_EQ(At(10, 5), Black);
    // A list box shows them only so.
    grid.GridCols().Item(1)->SetReadOnly(false);
    grid.SetGridMode(gmListBox);
    Paint();
    EXPECT_EQ(At(10, 5), Black);
    grid.SetAlwaysDetectButton(false);
    Paint();
    EXPECT_EQ(At(10, 5), White);
}

TEST_F(ButtonPaintTest, AnInvertedSelectedCellKeepsItsButtonInvertedAfterTheHotLook)
{
    grid.SetRowSelected(2, true);
    Paint();
    const TColor invertedFace = Face() ^ 0xFFFFFF;
    EXPECT_EQ(At(14, 5), Black);  // white inverted
    EXPECT_EQ(At(13, 5), invertedFace);
    EXPECT_EQ(At(10, 5), White);
    sim.MouseMove(&grid, X(), Y());
    EXPECT_EQ(At(1, 5), Shadow());  // the hot look shows as it is
    EXPECT_EQ(At(10, 5), Black);
    sim.MouseMove(&grid, grid.Cell(2, 2).Left + 5, Y());
    EXPECT_EQ(At(14, 5), Black);
    EXPECT_EQ(At(13, 5), invertedFace);
    EXPECT_EQ(At(10, 5), White);
    EXPECT_EQ(At(1, 5), Black);
}

// A press on the button of a read-only cell in a read-only column leaves the
// current column where it is, so the cell is not repainted; only the row's
// selection goes, by inversion. The button must come out as in a plain cell:
// hot when the pointer made it hot before the press, else normal.
TEST_F(ButtonPaintTest, APressThatTakesTheSelectionAwayLeavesTheButtonAsInAPlainCell)
{
    const TColor invertedFace = Face() ^ 0xFFFFFF;
    for (const bool hovered : {true, false}) {
        SCOPED_TRACE(hovered ? "hot before the press" : "pressed without a move");
        ButtonGrid g;
        g.HandleNeeded();
        g.GridCols().Item(1)->SetReadOnly(true);
        g.SetAlwaysDetectButton(true);
        g.SetCurrentCellDisplay(2, 1);
        g.SetRowSelected(2, true);
        g.Invalidate();
        g.Update();
        const plat::TRect c = g.Cell(1, 2);
        const auto at = [&](int fromRight) { return plat::ColorToRGB(g.WindowPixel(c.Right - fromRight, c.Top + 5)); };
        EXPECT_EQ(at(13), invertedFace);
        if (hovered)
            sim.MouseMove(&g, X(), Y());
        sim.MouseDown(&g, X(), Y());
        EXPECT_EQ(g.Col(), 2);
        EXPECT_EQ(g.Row(), 2);
        EXPECT_FALSE(g.GetRowSelected(2));
        EXPECT_EQ(at(30), White);  // the selection is gone
        EXPECT_EQ(at(13), Face());
        EXPECT_EQ(at(10), Black);  // the glyph
        if (hovered) {
            EXPECT_EQ(at(1), Shadow());
        }
        sim.MouseUp(&g, X(), Y());
        EXPECT_EQ(at(13), Face());
        EXPECT_EQ(at(10), Black);
        plat::ReleaseCapture();
    }
}

TEST_F(ButtonPaintTest, ANewButtonSizeFreesTheSharedButtonsAndRepaintsWithTheNewSize)
{
    Paint();
    EXPECT_EQ(At(20, 5), White);
    EXPECT_EQ(At(13, 5), Face());
    grid.SetDefaultButtonWidth(20);
    grid.Update();  // the setter asked for the repaint
    EXPECT_EQ(At(22, 5), Face());
    EXPECT_EQ(At(23, 5), White);
    grid.SetDefaultButtonWidth(6);
    grid.Update();
    EXPECT_EQ(At(9, 10), White);
    EXPECT_EQ(At(8, 10), Face());
}

class SpinPaintTest : public ButtonPaintTest {
protected:
    SpinPaintTest() : ButtonPaintFixture(btVertSpin) {}
};

TEST_F(SpinPaintTest, PressingTheLowerHalfShowsOnlyThatHalfSunken)
{
    Paint();
    // Both halves raised, 9 pixels high each in a 19-pixel cell, with their arrows.
    EXPECT_EQ(At(1, 4), Shadow());
    EXPECT_EQ(At(1, 12), Shadow());
    EXPECT_EQ(At(15, 4), Separator);
    const auto ink = [this](int top) {
        int black = 0;
        for (int y = top; y < top + 9; ++y)
            for (int x = 2; x < 14; ++x)
                black += At(x, y) == Black;
        return black;
    };
    EXPECT_EQ(ink(0), 16);  // a triangle of 1, 3, 5 and 7 pixels
    EXPECT_EQ(ink(9), 16);

    const int y = grid.Cell(1, 2).Top + 12;
    EXPECT_EQ(grid.SpinButtonPart(X(), y, 1, 2), spbDecrement);
    sim.MouseDown(&grid, X(), y);
    EXPECT_EQ(grid.PressedPart(), spbDecrement);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(At(14, 12), Shadow()) << pass;  // the lower half sunken
        EXPECT_EQ(At(14, 4), White) << pass;      // the upper half raised
        EXPECT_EQ(At(1, 4), Shadow()) << pass;
        EXPECT_EQ(ink(9), 16) << pass;
        Paint();
    }
    // Let go, the half stands raised again.
    sim.MouseUp(&grid, X(), y);
    Paint();
    EXPECT_EQ(At(14, 12), White);
    EXPECT_EQ(At(1, 12), Shadow());
}

class HorzSpinPaintTest : public ButtonPaintTest {
protected:
    HorzSpinPaintTest() : ButtonPaintFixture(btHorzSpin) {}
};

TEST_F(HorzSpinPaintTest, PressingTheRightHalfShowsOnlyThatHalfSunkenAndStepsUp)
{
    Paint();
    // The halves 9 wide, the decrement half at the left: both raised.
    EXPECT_EQ(At(18, 5), White);
    EXPECT_EQ(At(9, 5), White);
    const int x = grid.Cell(1, 2).Right - 4;
    EXPECT_EQ(grid.SpinButtonPart(x, Y(), 1, 2), spbIncrement);
    sim.MouseDown(&grid, x, Y());
    EXPECT_EQ(grid.PressedPart(), spbIncrement);
    EXPECT_EQ(grid.log, (std::vector<std::string>{"SpinDown(1,2,1)"}));
    EXPECT_EQ(At(18, 5), White);   // the left half still raised
    EXPECT_EQ(At(9, 5), Shadow());  // the right half sunken
    sim.MouseUp(&grid, x, Y());
    EXPECT_EQ(At(9, 5), White);
    EXPECT_EQ(grid.log, (std::vector<std::string>{"SpinDown(1,2,1)", "SpinClick(1,2,1)", "SpinUp(1,2,1)"}));
}

}  // namespace
}  // namespace grid

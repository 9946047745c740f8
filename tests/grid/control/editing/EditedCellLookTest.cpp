// What a cell shows once its edit is over. The person clicks a cell, types and
// presses Enter, or the program changes how the current cell is drawn while
// its editor stands on it: the cell then paints as it does in a grid that holds
// the same value set by the program, pixel for pixel. The editor stays on the
// current cell, but a text wider than the cell shows from where a fresh load
// of it would show it, not scrolled as the typing left it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/PaintGrid.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::PaintGrid;

class EditedCellLookTest : public plat::test::UiTest {
protected:
    // A click in the middle of a cell, as a person clicks it.
    void ClickCell(PaintGrid& grid, int col, int row)
    {
        grid.Update();
        const plat::TRect r = grid.CellBounds(col, row);
        clock.Advance(1000);
        sim.Click(&grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        plat::DispatchPendingMessages();
    }
    // Keys go where the focus is: the editor once it shows.
    plat::TWinControl* Focused(PaintGrid& grid)
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &grid;
    }
    // The person turns to another window: no grid shows the focus.
    void TurnAway()
    {
        sim.Focus(&elsewhere);
        plat::DispatchPendingMessages();
    }

    plat::InputSimulator sim{&clock};
    plat::TEdit elsewhere{nullptr};
};

// The grids of these cases: one row, so that Enter in the last column finds no
// cell to go to and ends the edit where it stands; the last column narrow.
void Shape(PaintGrid& grid, TtsHorzAlignment alignment)
{
    grid.SetRows(1);
    grid.GridCols().Item(3)->SetWidth(30);
    grid.GridCols().Item(3)->SetHorzAlignment(alignment);
}

TEST_F(EditedCellLookTest, AValueTypedAndEnteredPaintsAsTheSameValueSetByTheProgram)
{
    struct Case {
        const char* what;
        TtsHorzAlignment alignment;
        std::string typed;
    };
    const Case cases[] = {
        {"left-aligned, wider than the cell", htaLeft, "b374wxyz"},
        {"right-aligned, wider than the cell", htaRight, "b374wxyz"},
        {"centred, wider than the cell", htaCenter, "b374wxyz"},
        {"left-aligned, fits", htaLeft, "b3"},
    };
    for (const Case& c : cases) {
        PaintGrid typedIn;
        Shape(typedIn, c.alignment);
        sim.Focus(&typedIn);
        ClickCell(typedIn, 3, 1);
        ASSERT_EQ(typedIn.Col(), 3) << c.what;
        sim.Type(Focused(typedIn), c.typed);
        plat::DispatchPendingMessages();
        sim.PressKey(Focused(typedIn), plat::VK_RETURN);
        plat::DispatchPendingMessages();
        ASSERT_EQ(plat::VarToStr(typedIn.Cell(3, 1)), c.typed) << c.what;
        ASSERT_EQ(typedIn.Col(), 3) << c.what;
        TurnAway();

        PaintGrid set;
        Shape(set, c.alignment);
        set.SetCell(3, 1, plat::Variant(c.typed));
        sim.Focus(&set);
        ClickCell(set, 3, 1);
        TurnAway();

        // The typed row is marked as changed, in the row bar too.
        set.SetRowChanged(1, true);

        EXPECT_EQ(testing::WindowImage(typedIn), testing::WindowImage(set)) << c.what;
        EXPECT_EQ(testing::CellPixels(typedIn, 3, 1), testing::CellPixels(set, 3, 1)) << c.what;
    }
}

// The program changes the alignment of the column the current cell stands in,
// after the grid painted it with its editor loaded: the editor shows the value
// as a grid that had that alignment from the start, on one line or wrapped.
TEST_F(EditedCellLookTest, ANewAlignmentOfTheCurrentCellShowsItsValueAsAFreshLoadWould)
{
    const auto shape = [](PaintGrid& grid, TtsWordWrap wrap, TtsHorzAlignment alignment) {
        grid.SetRows(1);
        grid.SetWordWrap(wrap);
        grid.GridCols().Item(1)->SetWidth(30);
        grid.GridCols().Item(1)->SetHorzAlignment(alignment);
        grid.SetCell(1, 1, plat::Variant("z87wxyz"));
        grid.Update();
    };
    const TtsHorzAlignment alignments[] = {htaLeft, htaRight, htaCenter};
    for (const TtsWordWrap wrap : {wwOff, wwOn})
        for (const TtsHorzAlignment from : alignments)
            for (const TtsHorzAlignment to : alignments) {
                if (from == to)
                    continue;
                const std::string what = "wrap " + std::to_string(wrap) + ", alignment " + std::to_string(from) +
                                         " to " + std::to_string(to);
                PaintGrid changed;
                shape(changed, wrap, from);
                ASSERT_EQ(changed.Col(), 1);
                changed.GridCols().Item(1)->SetHorzAlignment(to);
                PaintGrid fresh;
                shape(fresh, wrap, to);
                EXPECT_EQ(testing::WindowImage(changed), testing::WindowImage(fresh)) << what;
            }
}

// A click on a cell that holds text shows its editor with the caret where the
// click landed, and what the person types goes in there: past the end of a
// left-aligned value, before a right-aligned one, between the characters
// clicked between. Nothing is selected on entry, so nothing is replaced.
TEST_F(EditedCellLookTest, TextTypedAfterAClickGoesInWhereTheClickPutTheCaret)
{
    plat::TCanvas measure;
    struct Case {
        const char* what;
        TtsHorzAlignment alignment;
        int x;  // from the cell's left edge; -1 for its middle
        std::string expected;
    };
    PaintGrid probe;
    measure.Font().Assign(&probe.Font());
    // The text stands 3 pixels right of a left-aligned cell's edge; the click
    // falls a pixel after "y7".
    const int between = 3 + measure.TextWidth("y7") + 1;
    const Case cases[] = {
        {"left-aligned, clicked past the end", htaLeft, -1, "y744n41"},
        {"right-aligned, clicked before the start", htaRight, -1, "n41y744"},
        {"left-aligned, clicked between y7 and 44", htaLeft, between, "y7n4144"},
    };
    for (const Case& c : cases) {
        PaintGrid grid;
        grid.GridCols().Item(2)->SetHorzAlignment(c.alignment);
        grid.SetCell(2, 2, plat::Variant("y744"));
        sim.Focus(&grid);
        grid.Update();
        const plat::TRect r = grid.CellBounds(2, 2);
        // The first click reaches the cell, whose text it selects; the second,
        // in the editor now open on it, edits in place.
        for (int click = 0; click < 2; ++click) {
            clock.Advance(1000);
            sim.Click(&grid, c.x < 0 ? (r.Left + r.Right) / 2 : r.Left + c.x, (r.Top + r.Bottom) / 2);
            plat::DispatchPendingMessages();
            grid.Update();
        }
        ASSERT_EQ(grid.Col(), 2) << c.what;
        ASSERT_EQ(grid.Row(), 2) << c.what;
        sim.Type(Focused(grid), "n41");
        plat::DispatchPendingMessages();
        sim.PressKey(Focused(grid), plat::VK_RETURN);
        plat::DispatchPendingMessages();
        EXPECT_EQ(plat::VarToStr(grid.Cell(2, 2)), c.expected) << c.what;
    }
}

// The same holds when the editor already showed the clicked cell's text: when
// the cell left held the same value, and when the program cut the rows below
// the current one, which took the current cell up to a row whose value it
// then set. The first key must not load the value again over the caret.
TEST_F(EditedCellLookTest, TextTypedAfterAClickGoesInWhereTheClickPutTheCaretWhateverTheEditorShowedBefore)
{
    plat::TCanvas measure;
    PaintGrid probe;
    measure.Font().Assign(&probe.Font());
    const int between = 3 + measure.TextWidth("y7") + 1;
    const char* const cases[] = {"the cell left held the same value",
                                 "the rows cut below the current cell, its new one given the value"};
    for (const char* what : cases) {
        PaintGrid grid;
        sim.Focus(&grid);
        int row = 2;
        if (what == cases[0]) {
            grid.SetCell(2, 1, plat::Variant("y744"));
            grid.SetCell(2, 2, plat::Variant("y744"));
            ClickCell(grid, 2, 1);
        } else {
            ClickCell(grid, 2, 3);
            grid.SetRows(2);
            row = grid.Row();
            grid.SetCell(2, row, plat::Variant("y744"));
        }
        grid.Update();
        const plat::TRect r = grid.CellBounds(2, row);
        for (int click = 0; click < 2; ++click) {
            clock.Advance(1000);
            sim.Click(&grid, r.Left + between, (r.Top + r.Bottom) / 2);
            plat::DispatchPendingMessages();
            grid.Update();
        }
        ASSERT_EQ(grid.Col(), 2) << what;
        ASSERT_EQ(grid.Row(), row) << what;
        sim.Type(Focused(grid), "n41");
        plat::DispatchPendingMessages();
        sim.PressKey(Focused(grid), plat::VK_RETURN);
        plat::DispatchPendingMessages();
        EXPECT_EQ(plat::VarToStr(grid.Cell(2, row)), "y7n4144") << what;
    }
}

}  // namespace
}  // namespace grid

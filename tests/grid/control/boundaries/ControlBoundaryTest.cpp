// The boundaries of the grid control, case by case: the changed mark of the
// current row against the other rows, the stored kinds of the first and the
// last row, the edit box's line moves on its first and last line, the fifth of
// the scrollable height at which a scroll repaints instead of moving pixels,
// and the first scrollable row as the lowest scroll target. Each table puts a
// case on both sides of a limit, so a comparison moved by one fails a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/control/incell/GridEditBox.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "grid/support/store/CellStore.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/ScrollBars.h"
#include "tests/grid/control/GridTestSupport.h"
#include "tests/grid/control/InCellTestSupport.h"

namespace grid {
namespace {

using plat::TRect;
using plat::Variant;

// Two data columns of 60 and the given rows of 20 behind a row bar of 14 and
// a heading of 15, in a window 250 wide and 115 high: five rows show whole.
class SmallGrid : public TtsGrid {
public:
    explicit SmallGrid(int rows) : TtsGrid(nullptr)
    {
        plat::Application();
        testing::LayOutScrollScene(*this, 2, rows);
    }
    // The program's move of the current cell, so that a case starts where it says.
    using TtsGrid::SetCurrentCellDisplay;
};

// ============================================================================
// The changed mark of the current row
// ============================================================================

TEST(ControlBoundaries, ClearingTheChangedMarkOfTheCurrentRowDropsItsPendingEditToo)
{
    struct Case {
        int current;  // data row
        int cleared;  // the row whose mark is cleared
        bool currentChangedAfter;
    };
    // An unfinished edit on the current row counts as a change until that row's
    // mark is cleared; clearing another row's mark leaves it.
    const std::vector<Case> cases = {
        {1, 1, false}, {3, 3, false}, {3, 2, true}, {1, 3, true}, {2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " cleared " + std::to_string(c.cleared));
        SmallGrid grid(3);
        grid.SetCurrentCellDisplay(1, c.current);
        ASSERT_EQ(grid.CurrentDataRow(), c.current);
        grid.SetCurrentRowPending(true);
        EXPECT_TRUE(grid.GetRowChanged(c.current));
        grid.SetRowChanged(c.cleared, false);
        EXPECT_EQ(grid.GetRowChanged(c.current), c.currentChangedAfter);
        EXPECT_FALSE(grid.RowChangedBit(c.current));
        // Once cleared, the pending edit does not come back with the next mark set and cleared.
        if (!c.currentChangedAfter) {
            grid.SetRowChanged(c.current, true);
            grid.SetRowChanged(c.current, false);
            EXPECT_FALSE(grid.GetRowChanged(c.current));
        }
    }
}

TEST(ControlBoundaries, TheChangedMarkReachesTheLastRowAndNoFurther)
{
    SmallGrid grid(3);
    for (int row = 1; row <= 3; ++row)
        grid.SetRowChanged(row, true);
    struct Case {
        int row;
        bool bit;
        const char* raised;  // by GetRowChanged
    };
    const std::vector<Case> cases = {
        {0, false, "grid: Grid1: Row index 0 out of range"},
        {1, true, "nothing"},
        {3, true, "nothing"},
        {4, false, "grid: Grid1: Row index 4 out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(grid.RowChangedBit(c.row), c.bit);
        EXPECT_EQ(testing::Raised([&] { grid.GetRowChanged(c.row); }), c.raised);
        EXPECT_EQ(testing::Raised([&] { grid.SetRowChanged(c.row, true); }), c.raised);
    }
}

// ============================================================================
// Stored kinds over the first and the last row
// ============================================================================

TEST(ControlBoundaries, ACheckOfTheStoredKindsCoversEveryRowUpToTheLast)
{
    // Check boxes hold check states; a row that becomes a text row on top of
    // its columns drops them, the others keep them. The last column too.
    for (const int textRow : {1, 2, 4}) {
        SCOPED_TRACE(textRow);
        SmallGrid grid(4);
        grid.SetDrawOverlap(doDrawColOnTop);
        for (int col = 1; col <= 2; ++col) {
            grid.GridCols().Item(col)->SetControlType(ctCheck);
            for (int row = 1; row <= 4; ++row)
                grid.SetCell(col, row, Variant(1));
        }
        grid.SetRowControlType(textRow, ctText);
        ASSERT_EQ(grid.Cell(2, textRow), Variant(1));  // the column still wins
        grid.SetDrawOverlap(doDrawRowOnTop);
        for (int row = 1; row <= 4; ++row)
            for (int col = 1; col <= 2; ++col)
                EXPECT_EQ(grid.Storage()->GetCellType(col, row), row == textRow ? skEmpty : skInteger)
                    << col << "," << row;
    }
}

TEST(ControlBoundaries, ACellsOwnControlTypeChecksThatCellUpToTheLastRowAndColumn)
{
    struct Case {
        int col;
        int row;
    };
    for (const Case c : {Case{1, 1}, Case{2, 3}, Case{1, 3}, Case{2, 1}}) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        SmallGrid grid(3);
        for (int col = 1; col <= 2; ++col) {
            grid.GridCols().Item(col)->SetControlType(ctCheck);
            for (int row = 1; row <= 3; ++row)
                grid.SetCell(col, row, Variant(1));
        }
        grid.SetCellControlType(c.col, c.row, ctText);
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 2; ++col)
                EXPECT_EQ(grid.Storage()->GetCellType(col, row), col == c.col && row == c.row ? skEmpty : skInteger)
                    << col << "," << row;
    }
}

// ============================================================================
// The edit box's line moves at its first and last line
// ============================================================================

class EditBoxLines : public testing::InCellTest<TtsGridEditBox> {
protected:
    EditBoxLines()
    {
        box->SetLeftOffset(3);
        box->SetBounds(23, 20, 120, 60);  // wrapping: taller than a line
        sim.Focus(box);
        box->SetText("ab\r\nac\r\nad");  // one pixel column after each "a"
    }
};

TEST_F(EditBoxLines, DownAndUpMoveALineInsideAndGiveTheKeyAwayPastTheEnds)
{
    ASSERT_TRUE(box->WrapMode());
    ASSERT_EQ(box->LineCount(), 3);
    struct Case {
        bool down;
        int line;  // the caret's line before
        bool repeat;
        bool used;  // false: the grid gets the key
        int lineAfter;
    };
    const std::vector<Case> cases = {
        {true, 0, false, true, 1},  {true, 1, false, true, 2},  {true, 2, false, false, 2},
        {true, 2, true, true, 2},   {false, 2, false, true, 1}, {false, 1, false, true, 0},
        {false, 0, false, false, 0}, {false, 0, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.down ? "down" : "up") + " from " + std::to_string(c.line) +
                     (c.repeat ? " held" : ""));
        box->PlaceCaret(box->LineStart(c.line) + 1, true);
        box->SetSelStart(box->LineStart(c.line) + 1);
        ASSERT_EQ(box->CaretLine(), c.line);
        ASSERT_EQ(box->SelLength(), 0);
        const bool used = c.down ? box->LineDown(false, c.repeat) : box->LineUp(false, c.repeat);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(box->CaretLine(), c.lineAfter);
        if (c.lineAfter != c.line) {
            EXPECT_EQ(box->Caret(), box->LineStart(c.lineAfter) + 1);  // the same pixel column
        }
    }
}

TEST_F(EditBoxLines, WithTheWholeTextSelectedOrOneLineTheKeysGoToTheGrid)
{
    box->SelectAll();
    EXPECT_FALSE(box->LineDown(false, true));
    EXPECT_FALSE(box->LineUp(false, true));
    EXPECT_TRUE(box->LineDown(true, false));  // extending moves even so
    box->SetText("uma linha");
    box->SetSelStart(1);
    EXPECT_FALSE(box->LineDown(false, true));
    EXPECT_FALSE(box->LineUp(false, true));
}

// ============================================================================
// Moving pixels or repainting: a fifth of the scrollable height
// ============================================================================

TEST(ControlBoundaries, AScrollMovesPixelsWhileAFifthOfTheScrollableHeightStaysAndRepaintsBelowIt)
{
    // The scrollable height is 115 - 15 = 100: a scroll of 80 leaves exactly a
    // fifth, 81 leaves less. From top row 2 to 6 is 80, or 81 with row 2 one
    // pixel higher.
    struct Case {
        const char* what;
        int row2Height;
        int from;
        int to;
        TRect painted;
    };
    const int w = SmallGrid(30).ClientWidth();
    const std::vector<Case> cases = {
        {"down by 80: moved, the band below painted", 20, 2, 6, {0, 35, w, 115}},
        {"down by 81: repainted", 21, 2, 6, {0, 15, w, 115}},
        {"up by 80: moved, the band above painted", 20, 6, 2, {0, 14, w, 95}},
        {"up by 81: repainted", 21, 6, 2, {0, 15, w, 115}},
        {"down by 60: moved", 20, 2, 5, {0, 55, w, 115}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallGrid grid(30);
        grid.SetGridMode(gmBrowse);
        grid.SetRowHeightProp(2, c.row2Height);
        for (int row = 1; row <= 30; ++row)
            grid.SetCell(1, row, Variant("r" + std::to_string(row)));
        grid.SetViewTopRow(c.from);
        grid.Invalidate();
        grid.Update();
        TRect painted;
        grid.OnPaint = [&](plat::TObject*) {
            const TRect clip = grid.Canvas().ClipRect();
            painted = painted.IsEmpty() ? clip
                                        : plat::Rect(std::min(painted.Left, clip.Left), std::min(painted.Top, clip.Top),
                                                     std::max(painted.Right, clip.Right),
                                                     std::max(painted.Bottom, clip.Bottom));
        };
        grid.SetViewTopRow(c.to);
        grid.Update();
        EXPECT_EQ(grid.TopRow(), c.to);
        EXPECT_EQ(painted, c.painted);
        // Whatever was moved, the image is that of a full repaint.
        const QImage scrolled = grid.WindowImage().copy();
        grid.Invalidate();
        grid.Update();
        EXPECT_EQ(scrolled, grid.WindowImage());
    }
}

// ============================================================================
// The lowest scroll target
// ============================================================================

TEST(ControlBoundaries, NoScrollCodeTakesTheTopRowIntoTheFixedRows)
{
    struct Case {
        const char* what;
        int fixedRows;  // below the heading
        int top;
        int code;
        int target;  // VertScrollTarget; 0: not checked
        int topAfter;
    };
    // Without fixed rows the first scrollable row is 1, with two it is 3.
    const std::vector<Case> cases = {
        {"line up from the first row", 0, 1, plat::SB_LINEUP, 1, 1},
        {"line up from the second row", 0, 2, plat::SB_LINEUP, 1, 1},
        {"page up from the third row", 0, 3, plat::SB_PAGEUP, 1, 1},
        {"top", 0, 9, plat::SB_TOP, 1, 1},
        {"line up from the first scrollable row", 2, 3, plat::SB_LINEUP, 2, 3},
        {"line up from the row after it", 2, 4, plat::SB_LINEUP, 3, 3},
        {"page up past the fixed rows", 2, 5, plat::SB_PAGEUP, 0, 3},
        {"top below fixed rows", 2, 9, plat::SB_TOP, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallGrid grid(30);
        grid.SetGridMode(gmBrowse);
        grid.SetFixedRowCount(c.fixedRows);
        grid.SetViewTopRow(c.top);
        ASSERT_EQ(grid.TopRow(), c.top);
        if (c.target > 0) {
            EXPECT_EQ(grid.VertScrollTarget(c.code, 0), c.target);
        }
        grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(c.code, 0));
        EXPECT_EQ(grid.TopRow(), c.topAfter);
        EXPECT_GE(grid.VertScrollTarget(plat::SB_LINEUP, 0), 1);  // never the heading
    }
}

}  // namespace
}  // namespace grid

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/incell/EditGridControl.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/LayoutGrid.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::LayoutEvents;

constexpr plat::TColor Red = 0x0000FF;

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() { plat::Application(); }

    void Paint()
    {
        grid.Update();
        plat::DispatchPendingMessages();
    }
    // A person's click on a data cell, by display column and row.
    void ClickCell(int col, int row)
    {
        const plat::TRect cell = grid.CalcCellRect(col, row);
        sim.Click(&grid, cell.Left + 5, cell.Top + 4);
        Paint();
    }
    void Type(const std::string& text)
    {
        sim.Type(plat::GetFocus(), text);
        Paint();
    }
    // Whether the window shows the cell filled in red.
    bool ShownRed(int col, int row)
    {
        const plat::TRect cell = grid.CalcCellRect(col, row);
        return grid.WindowImage().pixel(cell.Left + 2, cell.Top + 2) == plat::ToQColor(Red).rgb();
    }
    bool EditorOn(int col, int row)
    {
        const plat::TRect cell = grid.CalcCellRect(col, row);
        return grid.EditAdapter().GetVisible() && grid.EditAdapter().GetTop() == cell.Top &&
               grid.EditAdapter().GetLeft() >= cell.Left && grid.EditAdapter().GetLeft() < cell.Right;
    }

    LayoutEvents grid;
    plat::FakeClock clock;
    plat::InputSimulator sim{&clock};
};

TEST_F(LayoutTest, TheFixedAreaFollowsTheCountsWhileTheFixedCountsKeepWhatWasSet)
{
    grid.SetCols(2);
    grid.SetFixedColCount(3);
    struct Step {
        int cols;
        int colCount, baseFixed, effective, areaWidth;
    };
    const Step steps[] = {
        {2, 3, 2, 1, 14 + 64},          // the row bar and the one data column there is
        {5, 6, 4, 3, 14 + 3 * 64},      // more columns: the fixed count set applies
        {-2, 1, 0, 0, 0},               // no data column: not even the row bar is fixed
        {3, 4, 3, 2, 14 + 2 * 64},      // the row bar is fixed again
    };
    for (const Step& s : steps) {
        grid.SetCols(s.cols);
        EXPECT_EQ(grid.Cols(), std::max(s.cols, 0)) << s.cols;
        EXPECT_EQ(grid.ColCount(), s.colCount) << s.cols;
        EXPECT_EQ(grid.FixedCols(), s.baseFixed) << s.cols;
        EXPECT_EQ(grid.EffectiveFixedCols(), s.effective) << s.cols;
        EXPECT_EQ(grid.FixedAreaWidth(), s.areaWidth) << s.cols;
        EXPECT_EQ(grid.FixedColCount(), 3) << s.cols;
    }
    grid.SetFixedColCount(-1);
    EXPECT_EQ(grid.FixedColCount(), 3);

    grid.SetFixedRowCount(2);
    EXPECT_EQ(grid.FixedRows(), 3);
    EXPECT_EQ(grid.EffectiveFixedRows(), 2);
    EXPECT_EQ(grid.FixedAreaHeight(), 15 + 2 * 14);
    grid.SetHeadingHeight(20);
    EXPECT_EQ(grid.FixedAreaHeight(), 20 + 2 * 14);
}

// A cut of the count that takes away a row (column) moved into the fixed area
// brings the next one up into it: the fixed area is then as high (wide) as the
// ones standing there.
TEST_F(LayoutTest, ACutOfTheCountsKeepsTheFixedAreaTheSizeOfWhatStandsThere)
{
    grid.SetRows(6);
    grid.SetFixedRowCount(2);
    grid.SetRowHeightProp(6, 40);
    grid.SetRowHeightProp(2, 9);
    grid.SetRowDisplayRow(6, 1);
    ASSERT_EQ(grid.FixedAreaHeight(), 15 + 40 + 14);
    grid.SetRows(5);
    EXPECT_EQ(grid.FixedAreaHeight(), 15 + 14 + 9);

    grid.SetCols(6);
    grid.SetFixedColCount(2);
    grid.GridCols().Item(6)->SetWidth(100);
    grid.GridCols().Item(2)->SetWidth(30);
    grid.GridCols().Item(6)->SetDisplayCol(1);
    ASSERT_EQ(grid.FixedAreaWidth(), 14 + 100 + 64);
    grid.SetCols(5);
    EXPECT_EQ(grid.FixedAreaWidth(), 14 + 64 + 30);
}

// The insert row comes with gmEditInsert; a person who clicks it and types makes it
// a data row, with a new insert row below; another mode takes it away, unless an
// edit the program refuses to end is pending.
TEST_F(LayoutTest, TheInsertRowComesWithItsModeAndBecomesADataRowWhenTypedIn)
{
    grid.SetBounds(0, 0, 300, 200);
    grid.SetStoreData(true);
    grid.SetGridMode(gmEditInsert);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_TRUE(grid.IsInsertRow(5));
    EXPECT_EQ(grid.EditModeCompat(), 2);
    EXPECT_TRUE(grid.Logged("RowCount").empty());  // the data rows did not change
    Paint();

    ClickCell(1, 5);
    Type("novo");
    sim.PressKey(plat::GetFocus(), plat::VK_UP);
    Paint();
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.Cell(1, 5).AsString(), "novo");
    EXPECT_FALSE(grid.IsNewInsertRow(5));
    EXPECT_TRUE(grid.IsNewInsertRow(6)) << "a new insert row below";
    EXPECT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(grid.Logged("RowCount"), Strings{"RowCount(4,5)"});
    EXPECT_EQ(grid.Logged("InsertRow"), Strings{"InsertRow(5,1)"});

    // Fewer rows keep the insert row last, without what a dropped row had.
    grid.SetRowColor(5, Red);
    grid.SetRows(2);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_TRUE(grid.IsInsertRow(3));
    EXPECT_EQ(grid.GridRows().Item(3), nullptr);

    grid.SetEditModeCompat(7);
    EXPECT_EQ(grid.GridMode(), gmEdit);
    EXPECT_EQ(grid.RowCount(), 3);

    // A value typed in a cell whose end the program refuses keeps the mode.
    bool refuse = true;
    grid.OnEndCellEdit = [&refuse](plat::TObject*, int, int, bool& cancel) { cancel = refuse; };
    Paint();
    ClickCell(1, 1);
    Type("x");
    grid.SetEditModeCompat(0);
    EXPECT_EQ(grid.GridMode(), gmEdit);
    refuse = false;
    grid.SetEditModeCompat(0);
    EXPECT_EQ(grid.GridMode(), gmListBox);
    EXPECT_EQ(grid.EditModeCompat(), 0);
    EXPECT_EQ(grid.Cell(1, 1).AsString(), "x");
}

// Fewer columns take their cells along, but not while a value typed into the
// current cell waits for an end the program refuses.
TEST_F(LayoutTest, FewerColumnsTakeTheirCellsAlongUnlessTheCurrentEditMayNotEnd)
{
    grid.SetBounds(0, 0, 300, 200);
    grid.SetStoreData(true);
    grid.SetCell(4, 1, plat::Variant("dropped"));
    grid.SetCell(2, 3, plat::Variant("kept"));
    grid.SetCellColor(4, 1, Red);
    grid.SetCellColor(2, 3, Red);
    bool refuse = true;
    grid.OnEndCellEdit = [&refuse](plat::TObject*, int, int, bool& cancel) { cancel = refuse; };
    Paint();
    ClickCell(4, 1);
    Type("typed");
    grid.SetCols(2);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.CellProps().Count(), 2);
    Paint();
    EXPECT_TRUE(EditorOn(4, 1)) << "the column and its editor stay";

    refuse = false;
    grid.log.clear();
    grid.SetCols(2);
    EXPECT_EQ(grid.Cols(), 2);
    // The current column went: the current cell is on the last one, in its row.
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.CurrentDataCol(), 2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Logged("ColCount"), Strings{"ColCount(4,2)"});
    grid.SetCols(4);
    EXPECT_EQ(grid.GetCellColor(4, 1), plat::clNone);
    EXPECT_EQ(grid.GetCellColor(2, 3), Red);
    EXPECT_EQ(grid.CellProps().Count(), 1);
    EXPECT_TRUE(grid.Cell(4, 1).IsEmpty());
    EXPECT_EQ(grid.Cell(2, 3).AsString(), "kept");
    Paint();
    EXPECT_TRUE(ShownRed(2, 3));
    EXPECT_FALSE(ShownRed(4, 1));
}

// A new fixed area puts the current cell on the first cell that scrolls; the
// value the current cell held for its editor is let go with the move, so a
// value set later on the cell left is the value that cell holds.
TEST_F(LayoutTest, AFixedCountThatMovesTheCurrentCellLeavesNoHeldValueBehind)
{
    struct Case {
        int fixedCols, fixedRows;
        int col, row;  // where the current cell goes
    };
    const Case cases[] = {{0, 2, 1, 3}, {2, 0, 3, 1}, {1, 1, 2, 2}, {0, 5, 1, 5}};
    for (const Case& c : cases) {
        LayoutEvents fresh;
        fresh.SetStoreData(true);
        fresh.SetCols(4);
        fresh.SetRows(5);
        fresh.SetCell(1, 1, plat::Variant("read"));
        fresh.SetCell(c.col, c.row, plat::Variant("there"));
        ASSERT_EQ(fresh.CurrentCell().GetValue().AsString(), "read");
        fresh.SetFixedColCount(c.fixedCols);
        fresh.SetFixedRowCount(c.fixedRows);
        const std::string what = std::to_string(c.fixedCols) + "/" + std::to_string(c.fixedRows);
        EXPECT_EQ(fresh.Col(), c.col) << what;
        EXPECT_EQ(fresh.Row(), c.row) << what;
        fresh.SetCell(1, 1, plat::Variant("set later"));
        EXPECT_EQ(fresh.Cell(1, 1).AsString(), "set later") << what;
        EXPECT_EQ(fresh.CurrentCell().GetValue().AsString(), "there") << what;
    }
}

// Nested updates hide the editor and paint nothing until the last end, which
// reports the new view once, paints what changed and shows the editor again.
TEST_F(LayoutTest, NestedUpdatesDeferTheirWorkToTheLastEndAndDoItOnce)
{
    grid.SetBounds(0, 0, 300, 200);
    grid.SetRows(40);
    Paint();
    ClickCell(1, 3);
    ASSERT_TRUE(EditorOn(1, 3));
    grid.log.clear();

    grid.SetUpdating(true);
    grid.SetUpdating(true);
    EXPECT_FALSE(grid.LayoutEnabled());
    EXPECT_FALSE(grid.EditAdapter().GetVisible()) << "the editor hides for the update";
    grid.SetCellColor(2, 2, Red);
    grid.Invalidate();
    grid.SetUpdating(false);
    EXPECT_TRUE(grid.Updating());
    Paint();
    EXPECT_FALSE(ShownRed(2, 2)) << "nothing is painted while updating";
    grid.SetViewTopRow(2);
    plat::DispatchPendingMessages();
    EXPECT_TRUE(grid.Logged("TopLeft").empty());
    EXPECT_FALSE(grid.EditAdapter().GetVisible());

    grid.SetUpdating(false);
    EXPECT_FALSE(grid.Updating());
    EXPECT_TRUE(grid.LayoutEnabled());
    EXPECT_TRUE(grid.HasUpdate());
    EXPECT_EQ(grid.Logged("TopLeft"), (Strings{"TopLeft(1,1,1,2,1)"}));
    Paint();
    EXPECT_EQ(grid.TopRow(), 2);
    EXPECT_TRUE(ShownRed(2, 2));
    EXPECT_TRUE(EditorOn(1, 3)) << "the editor is back on the current cell";

    grid.SetUpdating(false);  // no update to end
    EXPECT_EQ(grid.Logged("TopLeft").size(), 1u);
}

// Redraw switched off and on again counts its locks: the window shows nothing new
// until the last unlock, which paints; an unlock without a lock still repaints.
TEST_F(LayoutTest, RedrawIsSwitchedAfterEveryChangeAndAnUnlockWithoutALockStillRepaints)
{
    grid.SetBounds(0, 0, 200, 100);
    grid.Update();
    int paints = 0;
    grid.OnPaint = [&paints](plat::TObject*) { ++paints; };

    grid.EnableRedraw(true);
    EXPECT_TRUE(grid.RedrawEnabled());
    EXPECT_EQ(paints, 1);

    grid.EnableRedraw(false);
    grid.EnableRedraw(false);
    grid.SetCellColor(1, 2, Red);
    grid.EnableRedraw(true);
    EXPECT_FALSE(grid.RedrawEnabled());
    EXPECT_FALSE(grid.CanPaintNow());
    EXPECT_EQ(paints, 1);
    Paint();
    EXPECT_FALSE(ShownRed(1, 2)) << "nothing painted while redraw is off";
    const int before = paints;
    grid.EnableRedraw(true);
    EXPECT_TRUE(grid.CanPaintNow());
    EXPECT_GT(paints, before) << "the last unlock repaints";
    EXPECT_TRUE(ShownRed(1, 2));
}

TEST_F(LayoutTest, LockCountersNestAndIgnoreAnUnlockWithoutALock)
{
    struct Lock {
        const char* name;
        std::function<void(bool lock)> change;
        std::function<bool()> free;
    };
    const Lock locks[] = {
        {"layout", [&](bool lock) { grid.EnableLayout(!lock); }, [&] { return grid.LayoutEnabled(); }},
        {"internal", [&](bool lock) { grid.ChangeInternalLock(lock); }, [&] { return !grid.InternalLocked(); }},
        {"event", [&](bool lock) { grid.ChangeEventLock(!lock); }, [&] { return grid.EventsEnabled(); }},
        {"stream", [&](bool lock) { grid.ChangeStreamLock(!lock); }, [&] { return grid.StreamUnlocked(); }},
    };
    for (const Lock& l : locks) {
        l.change(false);
        EXPECT_TRUE(l.free()) << l.name;
        l.change(true);
        l.change(true);
        l.change(false);
        EXPECT_FALSE(l.free()) << l.name;
        l.change(false);
        EXPECT_TRUE(l.free()) << l.name;
    }
    grid.EnableLayout(false);
    EXPECT_FALSE(grid.CanPaintNow());
    grid.EnableLayout(true);
}

TEST_F(LayoutTest, ScalingScalesSizesAndAHiddenColumnKeepsItsWidthToShowAgain)
{
    struct Case {
        int num, den;
        int rowHeight, colWidth, headingHeight;
    };
    const Case cases[] = {{3, 2, 21, 96, 15}, {1, 1, 14, 64, 15}};
    for (const Case& c : cases) {
        LayoutEvents scaled;
        scaled.SetRowHeightProp(2, 14);
        scaled.GridCols().Item(3)->SetVisible(false);
        scaled.ScaleRows(c.num, c.den, {sfHeight});
        scaled.ScaleCols(c.num, c.den, {sfWidth});
        EXPECT_EQ(scaled.DefaultRowHeight(), c.rowHeight) << c.num;
        EXPECT_EQ(scaled.GetRowHeights(2), c.rowHeight) << c.num;
        EXPECT_EQ(scaled.GetRowHeightProp(3), c.rowHeight) << c.num;
        EXPECT_EQ(scaled.HeadingHeight(), c.headingHeight) << c.num;
        EXPECT_EQ(scaled.GetColWidths(1), c.colWidth) << c.num;
        EXPECT_EQ(scaled.GridCols().Item(2)->Width(), c.colWidth) << c.num;
        EXPECT_EQ(scaled.RememberedColWidth(), c.colWidth) << c.num;

        TtsCol& hidden = *scaled.GridCols().Item(3);
        EXPECT_EQ(scaled.GetColWidths(3), 0) << c.num;
        EXPECT_EQ(hidden.Width(), c.colWidth) << c.num;
        hidden.SetVisible(true);
        EXPECT_EQ(scaled.GetColWidths(3), c.colWidth) << c.num;
    }
}

}  // namespace
}  // namespace grid

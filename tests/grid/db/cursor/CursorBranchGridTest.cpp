// The bound grid's own steps under the cursor-buffering strategy, each beside the
// standard strategy's over the same SQLite table where the two must agree:
// resizing the grid resizes the window of records, a record put into view below
// the rows shown lands on the last of them, the record count the strategy learns
// again keeps its window inside the data, and the strategy's choice lets go of a
// bookmark type it forced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/support/common/GridErrors.h"
#include "platform/data/dataset/DataSet.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

class CursorBranchGrid : public ScrollDatasetScene {
protected:
    static int CurrentId(CursorGrid& g, plat::TDataSet& data)
    {
        const std::string mark = plat::VarToStr(g.GetCurrentDataRow());
        const int field = data.FieldByName("Id")->Index();
        for (int p = 0; p < data.RecordCount(); ++p) {
            data.SetActiveBuffer(p);
            const bool same = data.Bookmark() == mark;
            data.SetActiveBuffer(-1);
            if (same)
                return data.ValueAt(p, field).AsInteger();
        }
        return 0;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Resizing
// ---------------------------------------------------------------------------

// A taller or shorter grid gets a window of its new height: the grid's rows are
// the window's records at once, and the current record stays current.
TEST_F(CursorBranchGrid, ResizingTheGridResizesTheWindowAndKeepsTheCurrentRecord)
{
    MakeRecords(60);
    Bind(grid);
    grid.SetCurrentDataRow(plat::Variant(Mark(4)));
    ASSERT_EQ(CurrentId(grid, table), 4);
    struct Case {
        int Rows;
        int Window;
    };
    for (const Case c : {Case{14, 14}, Case{6, 6}, Case{10, 10}}) {
        grid.SizeForRows(c.Rows);
        plat::DispatchPendingMessages();
        EXPECT_EQ(Data().WindowSize(), c.Window) << c.Rows << " rows";
        EXPECT_EQ(grid.GetRows(), Data().GetRecordCount()) << c.Rows << " rows: the grid's rows are the window's";
        EXPECT_EQ(Data().GetRecordCount(), c.Window) << c.Rows << " rows";
        EXPECT_EQ(CurrentId(grid, table), 4) << c.Rows << " rows";
        EXPECT_EQ(grid.Row(), 4) << c.Rows << " rows";
    }
}

// A shorter grid whose current record was on a row that no longer fits keeps the
// record current and on screen, on its last row, as the standard strategy does.
TEST_F(CursorBranchGrid, ShrinkingBelowTheCurrentRowKeepsTheRecordOnScreen)
{
    MakeRecords(60);
    Bind(grid);
    BindStandard();
    for (CursorGrid* g : {&grid, &standard})
        g->SetCurrentDataRow(plat::Variant(Mark(8)));
    ASSERT_EQ(CurrentId(grid, table), 8);
    for (CursorGrid* g : {&grid, &standard})
        g->SizeForRows(5);
    plat::DispatchPendingMessages();
    EXPECT_EQ(CurrentId(grid, table), 8);
    EXPECT_EQ(Shown(grid, table), Shown(standard, other));
    EXPECT_EQ(Shown(grid, table), Range(4, 8));
    EXPECT_EQ(grid.Row(), standard.Row());
}

// ---------------------------------------------------------------------------
// Putting a record into view
// ---------------------------------------------------------------------------

// A record outside the rows shown comes to the top, or to the last row shown when
// it lay below them or the kind asks for the end: both strategies show the same
// records, except near the end of the data, where the standard strategy's window
// cannot turn back past its last full screen and the cursor strategy's shows the
// record on the last row all the same.
TEST_F(CursorBranchGrid, ARecordPutIntoViewLandsWhereTheStandardStrategyPutsIt)
{
    MakeRecords(60);
    Bind(grid);
    BindStandard();
    ASSERT_TRUE(standard.IsStandardDataset());
    struct Case {
        int Id;
        int Kind;
        int Top;          // the record shown at the top afterwards
        int StandardTop;  // the same through the standard strategy
    };
    const Case cases[] = {
        {40, 0, 31, 31},  // below the view: it ends the rows shown
        {25, 0, 25, 25},  // above the view: it leads them
        {20, 1, 11, 11},  // kind 1 puts it at the end also from above
        {50, 3, 41, 41},
        {45, 0, 41, 41},  // already in view: nothing moves
        {58, 0, 49, 51},  // near the end
    };
    for (const Case& c : cases) {
        grid.PutCellInView(1, plat::Variant(Mark(c.Id)), 2, c.Kind);
        standard.PutCellInView(1, plat::Variant(Mark(c.Id)), 2, c.Kind);
        EXPECT_EQ(Shown(grid, table), Range(c.Top, c.Top + 9)) << "record " << c.Id << ", kind " << c.Kind;
        EXPECT_EQ(Shown(standard, other), Range(c.StandardTop, c.StandardTop + 9))
            << "record " << c.Id << ", kind " << c.Kind;
    }
}

// ---------------------------------------------------------------------------
// Counting again
// ---------------------------------------------------------------------------

// Another connection deletes most records while the window shows the last ones:
// the exact count learnt again keeps the window's first position on a record.
TEST_F(CursorBranchGrid, AnExactCountBelowTheWindowKeepsItsTopOnTheFirstRecord)
{
    MakeRecords(30);
    Bind(grid);
    Data().Last();
    ASSERT_EQ(Data().TopPos(), 21);
    file.Run("DELETE FROM Serie WHERE Id <= 25");
    Data().Cursor()->ForceReread();
    EXPECT_EQ(Data().GetExactRecordCount(true), 5);
    EXPECT_EQ(Data().TopPos(), 1);
    Data().Resync(1, true);
    EXPECT_EQ(Window(), Range(26, 30));
    EXPECT_EQ(Data().TopPos(), 1);
    EXPECT_EQ(Data().BottomPos(), 5);
}

// ---------------------------------------------------------------------------
// The strategy's choice
// ---------------------------------------------------------------------------

// A bookmark type without order forces the standard strategy and a selection by
// set; asking for the cursor strategy again gives the ordered type back, and the
// selection its ranges.
TEST_F(CursorBranchGrid, TheCursorStrategyGivesBackTheOrderedBookmarksItForced)
{
    MakeRecords(20);
    Bind(grid);
    grid.SetBookmarkType(bmtNonOrdered);
    ASSERT_TRUE(grid.IsStandardDataset());
    ASSERT_EQ(grid.GetRecordSelection(), rseBookmarkSet);
    ASSERT_FALSE(grid.RecordSelection().RangeMode());
    grid.SetDatasetType(dstBDE);
    EXPECT_FALSE(grid.IsStandardDataset());
    EXPECT_EQ(grid.BookmarkType(), bmtDefault);
    EXPECT_EQ(grid.GetRecordSelection(), rseBookmarkRange);
    EXPECT_TRUE(grid.RecordSelection().RangeMode()) << "the store keeps ranges again";
    EXPECT_EQ(Window(), Range(1, 10));
}

// The cursor strategy asked for over a table the database no longer reads: the
// engine's error reaches the caller through the status check, and the grid stays
// on the standard strategy with its window and its current record.
TEST_F(CursorBranchGrid, ACursorThatCannotReadLeavesTheGridOnItsStrategy)
{
    MakeRecords(60);
    grid.SetDatasetType(dstStandard);
    Bind(grid);
    ASSERT_TRUE(grid.IsStandardDataset());
    const std::string third = Mark(3);
    grid.SetCurrentDataRow(plat::Variant(third));
    const std::vector<int> shown = Shown(grid, table);
    ASSERT_EQ(shown, Range(1, 10));
    file.Run("ALTER TABLE Serie RENAME TO Guardada");
    try {
        grid.SetDatasetType(dstBDE);
        ADD_FAILURE() << "the cursor strategy opened over a table that is gone";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_NE(std::string(e.what()).find("dbgSerie: "), std::string::npos) << e.what();
    }
    EXPECT_TRUE(grid.IsStandardDataset());
    EXPECT_EQ(grid.DatasetType(), dstStandard);
    EXPECT_EQ(plat::VarToStr(grid.GetCurrentDataRow()), third);
    EXPECT_EQ(grid.GetRows(), 10);
    EXPECT_FALSE(Data().GetActive());
}

}  // namespace grid::testing

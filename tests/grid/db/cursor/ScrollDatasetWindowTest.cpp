// The cursor-buffering strategy's window over a real SQLite file: filling it from
// either end, counting and estimating the total, scrolling past the ends, one jump
// by sequence number against single steps, moving the active row beyond the
// window, and a record another connection deletes while it is in the window.
#include <gtest/gtest.h>

#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {

namespace {

class ScrollDatasetWindow : public ScrollDatasetScene {};

}  // namespace

TEST_F(ScrollDatasetWindow, TheGridOverAnEngineTableTakesTheCursorStrategy)
{
    MakeRecords(30);
    Bind(grid);
    EXPECT_EQ(grid.DatasetType(), dstBDE);
    EXPECT_FALSE(grid.IsStandardDataset());
    EXPECT_TRUE(Data().GetActive());
    EXPECT_EQ(Data().WindowSize(), 10);
    EXPECT_EQ(Window(), Range(1, 10));
    EXPECT_EQ(Data().GetTotalRecordCount(), 30) << "the exact count of ExactRowCount";
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 1) << "the fields read the dataset's record outside a row";
}

TEST_F(ScrollDatasetWindow, EmptyDataReadsNothingAndCountsNothing)
{
    MakeRecords(0);
    Bind(grid, false);
    for (const bool fromEnd : {false, true}) {
        SCOPED_TRACE(fromEnd ? "Last" : "First");
        if (fromEnd)
            Data().Last();
        else
            Data().First();
        EXPECT_EQ(Data().GetRecordCount(), 0);
        EXPECT_EQ(Data().SeenCount(), 0);
        EXPECT_EQ(Data().ExactCount(), 0);
        EXPECT_EQ(Data().GetTotalRecordCount(), 0);
        EXPECT_EQ(Data().ScrollBy(5), 0);
        EXPECT_EQ(Data().GetFirstBookmark(), "");
    }
}

TEST_F(ScrollDatasetWindow, FewerRecordsThanTheWindowAreAllInItFromEitherEnd)
{
    MakeRecords(4);
    Bind(grid, false);
    Data().First();
    EXPECT_EQ(Window(), Range(1, 4));
    EXPECT_TRUE(Data().IsRecordCountExact());
    EXPECT_EQ(Data().GetTotalRecordCount(), 4);
    Data().Last();
    EXPECT_EQ(Window(), Range(1, 4)) << "the rows read from the end move to the top";
    EXPECT_EQ(Data().TopPos(), 1);
    EXPECT_EQ(Data().BottomPos(), 4);
    EXPECT_EQ(Data().ExactCount(), 4);
}

// Before either end is reached the total is what was seen and a window more (or a
// tenth more, when that is larger).
TEST_F(ScrollDatasetWindow, TheEstimateIsTheSeenRecordsAndAWindowOrATenthMore)
{
    MakeRecords(1000);
    Bind(grid, false);
    ASSERT_FALSE(Data().IsRecordCountExact());
    EXPECT_EQ(Data().SeenCount(), 10);
    EXPECT_EQ(Data().GetTotalRecordCount(), 20);
    Data().ScrollBy(15);
    EXPECT_EQ(Window(), Range(16, 25));
    EXPECT_EQ(Data().SeenCount(), 25);
    EXPECT_EQ(Data().GetTotalRecordCount(), 35);
    Data().ScrollBy(275);
    EXPECT_EQ(Window(), Range(291, 300));
    EXPECT_EQ(Data().SeenCount(), 300);
    EXPECT_EQ(Data().GetTotalRecordCount(), 330);
    EXPECT_EQ(Data().TopPos(), 291);
}

TEST_F(ScrollDatasetWindow, ScrollingPastAnEndRebuildsTheWindowAtThatEnd)
{
    MakeRecords(50);
    Bind(grid, false);
    Data().ScrollBy(100);
    EXPECT_EQ(Window(), Range(41, 50)) << "the last window is full";
    EXPECT_TRUE(Data().GetEofFlag());
    EXPECT_EQ(Data().ExactCount(), 50);
    EXPECT_EQ(Data().TopPos(), 41);
    EXPECT_EQ(Data().ScrollBy(1), 0) << "nothing after the end";
    Data().ScrollBy(-7);
    EXPECT_EQ(Window(), Range(34, 43));
    Data().ScrollBy(-100);
    EXPECT_EQ(Window(), Range(1, 10));
    EXPECT_TRUE(Data().GetBofFlag());
    EXPECT_EQ(Data().TopPos(), 1);
}

// An unfiltered cursor with sequence numbers jumps over what the window will not
// keep; a filter set on the dataset makes the same move step record by record.
TEST_F(ScrollDatasetWindow, ALongMoveIsOneJumpUnlessTheDatasetIsFiltered)
{
    MakeRecords(2000);
    for (const bool filtered : {false, true}) {
        SCOPED_TRACE(filtered ? "filtered" : "unfiltered");
        CursorGrid g(10);
        table.Close();
        table.SetFilter("Id > 0");
        table.SetFiltered(filtered);
        Bind(g, false);
        TtsScrollDataset& data = g.ScrollData();
        ASSERT_EQ(data.IsSequenced(), !filtered);
        const int jumps = data.JumpCount();
        const int fetched = data.FetchCount();
        data.ScrollBy(1500);
        EXPECT_EQ(data.JumpCount() - jumps, filtered ? 0 : 1);
        EXPECT_EQ(data.FetchCount() - fetched, 10) << "only the kept records are read";
        EXPECT_EQ(data.TopPos(), 1501);
        const TtsActiveRowGuard guard(data);
        data.SetActiveRecord(1);
        EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 1501);
        g.SetDataSourceProp(nullptr);
    }
}

TEST_F(ScrollDatasetWindow, MovingTheActiveRowBeyondTheWindowScrollsItByTheExcess)
{
    MakeRecords(100);
    Bind(grid, false);
    Data().SetActiveRecord(9);
    int scrolled = 0;
    EXPECT_EQ(Data().MoveBy(3, scrolled), 3);
    EXPECT_EQ(scrolled, 2);
    EXPECT_EQ(Window(), Range(3, 12));
    EXPECT_EQ(Data().GetActiveRecord(), 10);
    EXPECT_EQ(Data().MoveBy(-12, scrolled), -11) << "eleven records lie before record 12";
    EXPECT_EQ(scrolled, -2);
    EXPECT_EQ(Data().GetActiveRecord(), 1);
    EXPECT_EQ(Window(), Range(1, 10)) << "the window reached the start";
}

TEST_F(ScrollDatasetWindow, NeighboursAndEndsAreReadWithoutMovingTheWindowOrTheDataset)
{
    MakeRecords(100);
    Bind(grid, false);
    std::string next;
    ASSERT_TRUE(Data().GetNextBookmark(Mark(50), next));
    EXPECT_EQ(next, Mark(51));
    std::string prior;
    ASSERT_TRUE(Data().GetPriorBookmark(Mark(1), prior));
    EXPECT_EQ(prior, Mark(1)) << "no record before the first: the bookmark itself";
    EXPECT_EQ(Data().GetLastBookmark(), Mark(100));
    EXPECT_EQ(Data().GetFirstBookmark(), Mark(1));
    EXPECT_EQ(Window(), Range(1, 10));
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 1);
    plat::Variant value;
    Data().GetCellValueOfBookmark(1, Mark(77), value);
    EXPECT_EQ(plat::VarToStr(value), "77");
    EXPECT_EQ(Window(), Range(1, 10));
}

// Another connection deletes a record that is in the window: the next re-read
// drops it and the grid's current record stays where it was.
TEST_F(ScrollDatasetWindow, ARecordDeletedElsewhereIsDroppedAtTheNextReread)
{
    MakeRecords(30);
    Bind(grid, false);
    table.Locate("Id", plat::Variant(5));
    const std::string current = grid.CurrentBookmark();
    ASSERT_EQ(current, Mark(5));
    file.Run("DELETE FROM Serie WHERE Id = 3");
    Data().Resync(1, true);
    EXPECT_EQ(Window(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(grid.CurrentBookmark(), current);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 5);
}

TEST_F(ScrollDatasetWindow, ShrinkingTheWindowDropsRowsFromTheEndOrTheStart)
{
    MakeRecords(40);
    Bind(grid, false);
    bool refilled = false;
    ASSERT_TRUE(Data().SetBufferSize(6, refilled));
    EXPECT_EQ(Window(), Range(1, 6));
    Data().ResizeBufferBy(-2);
    EXPECT_EQ(Window(), Range(3, 6)) << "the rows that no longer fit go from the start";
    EXPECT_EQ(Data().TopPos(), 3);
    ASSERT_TRUE(Data().SetBufferSize(8, refilled));
    EXPECT_EQ(Window(), Range(3, 10)) << "a larger window reads on after its last row";
    Data().ResizeBufferBy(-3);
    EXPECT_EQ(Window(), Range(6, 10));
    EXPECT_EQ(Data().TopPos(), 6);
}

TEST_F(ScrollDatasetWindow, FilterAndMasterChangesAreNoticedAsThePartSays)
{
    MakeRecords(20);
    Bind(grid, false);
    table.SetFilter("Id > 5");
    EXPECT_FALSE(Data().FilterChanged()) << "a filter text while not filtered is no change";
    table.SetFiltered(true);
    EXPECT_EQ(Window(), Range(6, 15)) << "the grid reopened its cursor over the filter";
    EXPECT_FALSE(Data().FilterChanged());
}

}  // namespace grid::testing

// The record selection of a grid on the cursor-buffering strategy, on a real
// SQLite file larger than the window: select-all by ranges reaches the records
// outside the window, by a set it walks them all through the strategy's cursor,
// and a range of records selected in set mode walks out of the window to its far
// end, all without moving the window or the dataset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

class CursorBranchSelection : public ScrollDatasetScene {
protected:
    void SetUp() override
    {
        MakeRecords(300);
        Bind(grid);
        ASSERT_FALSE(grid.IsStandardDataset());
        grid.SetRowSelectMode(rsMulti);
    }
    TtsDBSelection& Store() { return grid.RecordSelection(); }
    std::vector<int> SelectedOf(const std::vector<int>& ids)
    {
        std::vector<int> out;
        for (const int id : ids)
            if (Store().IsSelected(plat::Variant(Mark(id))))
                out.push_back(id);
        return out;
    }
    int CurrentId() { return table.FieldByName("Id")->AsInteger(); }
};

}  // namespace

TEST_F(CursorBranchSelection, SelectAllReachesTheRecordsOutsideTheWindowInEitherMode)
{
    for (const TtsRecordSelection mode : {rseBookmarkRange, rseBookmarkSet}) {
        SCOPED_TRACE(mode == rseBookmarkRange ? "ranges" : "set");
        grid.SetRecordSelection(mode);
        int scanned = 0;
        grid.OnScanRecords = [&](plat::TObject*, bool, TtsScanState state, int, bool&) {
            if (state == sstScan)
                ++scanned;
        };
        grid.SelectAllRows(false);
        EXPECT_EQ(SelectedOf({1, 10, 11, 150, 300}), (std::vector<int>{1, 10, 11, 150, 300}));
        EXPECT_TRUE(Store().IsAllSelected());
        EXPECT_EQ(scanned, mode == rseBookmarkSet ? 300 : 0) << "a set walks every record once";
        EXPECT_EQ(Window(), Range(1, 10));
        EXPECT_EQ(CurrentId(), 1);
        grid.SelectAllRows(true);
        EXPECT_FALSE(Store().HasSelection());
    }
}

// In set mode a range whose ends lie outside the window is walked from the window
// outwards by the strategy's cursor.
TEST_F(CursorBranchSelection, ASetRangeBeyondTheWindowIsWalkedToItsEnds)
{
    grid.SetRecordSelection(rseBookmarkSet);
    Data().ScrollBy(100);
    ASSERT_EQ(Window(), Range(101, 110));
    EXPECT_TRUE(grid.SelectRecordRange(tsMakeBkmPos(Mark(95)), tsMakeBkmPos(Mark(130)), false, true));
    EXPECT_EQ(SelectedOf({94, 95, 100, 101, 110, 111, 130, 131}), (std::vector<int>{95, 100, 101, 110, 111, 130}));
    EXPECT_EQ(Store().Bookmarks().Count(), 36);
    EXPECT_EQ(Window(), Range(101, 110));
}

}  // namespace grid::testing

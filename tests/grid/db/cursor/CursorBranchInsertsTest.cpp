// The cursor-buffering strategy's placeholder of a pending insert whose place lies
// outside the window, on a real SQLite file: scrolling onto it from either side,
// by steps or by one jump of sequence numbers, shows it exactly once, between the
// record before it and the record it was opened at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {

namespace {

class CursorBranchInserts : public ScrollDatasetScene {};

}  // namespace

TEST_F(CursorBranchInserts, ScrollingOntoAPlaceholderOutsideTheWindowShowsItOnce)
{
    struct Case {
        const char* Name;
        int Start;  // the window's first record before the insert: 0 for the last window
        int At;     // the record the insert is opened at
        int By;     // the scroll
        std::vector<int> Window;
    };
    const Case cases[] = {
        {"forward by steps", 1, 20, 15, {16, 17, 18, 19, 0, 20, 21, 22, 23, 24}},
        // Going back, the placeholder is one of the rows passed.
        {"backward by steps", 31, 20, -15, {17, 18, 19, 0, 20, 21, 22, 23, 24, 25}},
        {"forward by a jump", 1, 40, 33, {34, 35, 36, 37, 38, 39, 0, 40, 41, 42}},
        {"backward by a jump", 0, 20, -36, {16, 17, 18, 19, 0, 20, 21, 22, 23, 24}},
        {"forward onto its first row", 1, 20, 19, {0, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
        {"backward past it", 31, 20, -25, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    };
    MakeRecords(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CursorGrid g(10);
        table.Close();
        Bind(g);
        TtsScrollDataset& data = g.ScrollData();
        if (c.Start == 0)
            data.Last();
        else
            data.ScrollBy(c.Start - 1);
        std::string pending;
        data.StartInsert(false, Mark(c.At), pending);
        ASSERT_TRUE(data.Inserting());
        data.ScrollBy(c.By);
        std::vector<int> ids;
        for (int r = 1; r <= data.GetRecordCount(); ++r) {
            const TtsActiveRowGuard guard(data);
            data.SetActiveRecord(r);
            ids.push_back(data.GetRowBookmark(r).empty() ? 0 : table.FieldByName("Id")->AsInteger());
        }
        EXPECT_EQ(ids, c.Window);
        EXPECT_LE(std::count(ids.begin(), ids.end(), 0), 1) << "one placeholder at most";
        EXPECT_EQ(data.ExactCount(), 61) << "the new record is counted";
        std::string bookmark;
        bool moved = false;
        data.EndInsert(bookmark, true, moved, 1, false);
        g.SetDataSourceProp(nullptr);
    }
}

}  // namespace grid::testing

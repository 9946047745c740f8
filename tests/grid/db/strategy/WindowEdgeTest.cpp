// The neighbours of the records on the edges of the record window, and the first and
// last bookmark from anywhere: the window answers for its inner rows, the dataset for
// a record beside the window's first or last row, and nothing lies past the ends. The
// lookups move the dataset silently, so the window may follow; the answers may not.
#include "tests/grid/db/DBGridFixture.h"

namespace grid::testing {

TEST_F(DBGridTest, NeighboursAcrossTheEdgesOfTheWindowComeFromTheDataset)
{
    grid.SetDataSourceProp(&source);
    OpenTable();
    for (const int moveBy : {0, 3}) {
        table.MoveBy(moveBy);
        const std::string window = WindowRows();
        const std::string current = table.Bookmark();
        for (std::size_t k = 0; k < marks.size(); ++k) {
            std::string next = "unchanged";
            const bool hasNext = grid.GridData().GetNextBookmark(marks[k], next);
            EXPECT_EQ(hasNext, k + 1 < marks.size()) << "after " << k + 1 << ", window " << window;
            if (hasNext) {
                EXPECT_EQ(Name(next), std::to_string(k + 2)) << "after " << k + 1 << ", window " << window;
            }
            std::string prior = "unchanged";
            const bool hasPrior = grid.GridData().GetPriorBookmark(marks[k], prior);
            EXPECT_EQ(hasPrior, k > 0) << "before " << k + 1 << ", window " << window;
            if (hasPrior) {
                EXPECT_EQ(Name(prior), std::to_string(k)) << "before " << k + 1 << ", window " << window;
            }
            EXPECT_EQ(table.Bookmark(), current) << "the dataset stays on its record";
        }
    }
}

TEST_F(DBGridTest, TheFirstAndLastBookmarkFromAnyRecord)
{
    grid.SetDataSourceProp(&source);
    OpenTable();
    struct Case {
        int recNo;
        bool last;
    };
    for (const Case c : {Case{1, false}, Case{4, false}, Case{6, false}, Case{1, true}, Case{3, true}, Case{6, true}}) {
        table.SetRecNo(c.recNo);
        const std::string found = c.last ? grid.GridData().GetLastBookmark() : grid.GridData().GetFirstBookmark();
        EXPECT_EQ(Name(found), c.last ? "6" : "1") << "from record " << c.recNo;
    }
    table.First();
    table.Delete();  // the new first record stands at the start
    EXPECT_EQ(grid.GridData().GetFirstBookmark(), table.Bookmark());
    EXPECT_EQ(Name(grid.GridData().GetFirstBookmark()), "2");
}

}  // namespace grid::testing

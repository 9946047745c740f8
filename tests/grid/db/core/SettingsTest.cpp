#include <string>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/control/props/Columns.h"
#include "grid/support/common/GridErrors.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/core/Messages.h"

namespace grid::testing {

// A bound grid refuses the row settings a record window cannot follow, at every
// write, and takes them again once unbound.
TEST_F(DBGridTest, RowSettingsABoundGridRefuses)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    grid.SetFixedRowCount(2);
    EXPECT_EQ(grid.FixedRowCount(), 0);
    grid.SetResizeRows(rrSingle);
    EXPECT_EQ(grid.ResizeRows(), rrAll);
    grid.SetResizeRows(rrNone);
    EXPECT_EQ(grid.ResizeRows(), rrNone);
    grid.SetRowMoving(true);
    EXPECT_FALSE(grid.RowMoving());
    grid.SetGridMode(gmEditInsert);
    EXPECT_EQ(grid.GridMode(), gmEdit);
    EXPECT_EQ(grid.InsertRowCount(), 0);
    grid.SetRowChangedIndicator(riOn);
    EXPECT_EQ(grid.RowChangedIndicator(), riAutoReset);
    grid.SetStoreData(true);
    EXPECT_FALSE(grid.StoreData());
    grid.SetCellSelectMode(cmRange);
    EXPECT_EQ(grid.CellSelectMode(), cmNone);
    grid.DeleteRows(1, 2);
    EXPECT_EQ(grid.GetRows(), 3) << "rows of records are not deleted as rows";
    EXPECT_EQ(grid.Rows(), 6);

    grid.SetDataSourceProp(nullptr);
    grid.SetRowMoving(true);
    EXPECT_TRUE(grid.RowMoving());
    grid.SetStoreData(true);
    EXPECT_TRUE(grid.StoreData());
    grid.SetCellSelectMode(cmRange);
    EXPECT_EQ(grid.CellSelectMode(), cmRange);
    grid.SetFixedRowCount(1);
    EXPECT_EQ(grid.FixedRowCount(), 1);
}

// The strategy and the bookmark settings check each other; a strategy the
// dataset does not allow is ignored.
TEST_F(DBGridTest, StrategyAndBookmarkSettings)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    grid.SetDatasetType(dstBDE);
    EXPECT_EQ(grid.DatasetType(), dstStandard) << "no dataset here is one of the cursor engine";
    grid.SetBookmarkType(bmtNonOrdered);
    EXPECT_EQ(grid.GetRecordSelection(), rseBookmarkSet) << "unordered bookmarks keep a set";
    grid.SetBookmarkType(bmtDefault);
    EXPECT_EQ(grid.GetRecordSelection(), rseBookmarkRange);
    grid.SetRecordSelection(rseBookmarkSet);
    EXPECT_EQ(grid.GetRecordSelection(), rseBookmarkSet);

    grid.SetDataSourceProp(nullptr);
    grid.SetBookmarkType(bmtNonOrdered);
    grid.SetDatasetType(dstBDE);
    EXPECT_EQ(grid.DatasetType(), dstBDE);
    EXPECT_EQ(grid.BookmarkType(), bmtDefault) << "the cursor engine orders its bookmarks";
}

// Only another data-aware grid can be copied; its data settings and source come along.
TEST_F(DBGridTest, AssigningAnotherGrid)
{
    plat::TStringList list;
    try {
        grid.Assign(&list);
        ADD_FAILURE() << "a string list is no grid";
    } catch (const EInvalidGridOperation& error) {
        EXPECT_EQ(error.Message().rfind("dbgChuvas: Cannot assign ", 0), 0U) << error.Message();
    }
    OpenTable();
    WindowGrid other(nullptr);
    other.SetDataSourceProp(&source);
    other.SetConfirmDelete(false);
    grid.Assign(&other);
    EXPECT_EQ(grid.DataSource(), &source);
    EXPECT_FALSE(grid.ConfirmDelete());
    EXPECT_TRUE(grid.DataActive());
    EXPECT_EQ(grid.CurrentBookmark(), table.Bookmark());
}

// The top-left event reports a scrolled window, not a current record that moves inside it.
TEST_F(DBGridTest, TheTopLeftEventFollowsTheWindowNotTheCurrentRecord)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    std::vector<std::string> reports;
    grid.OnTopLeftChanged = [&](plat::TObject*, int, const plat::Variant& oldRow, int, const plat::Variant& newRow,
                                bool) { reports.push_back(Name(oldRow.AsString()) + ">" + Name(newRow.AsString())); };
    table.MoveBy(2);
    EXPECT_TRUE(reports.empty()) << "only the current record moved";
    table.MoveBy(2);
    EXPECT_EQ(reports, (std::vector<std::string>{"1>3"}));
    table.First();
    EXPECT_EQ(reports, (std::vector<std::string>{"1>3", "3>1"}));
}

// A scroll by fewer rows than are shown moves the pixels: the paints that follow
// draw only the uncovered row and the current row's new look; a scroll by a
// screenful draws everything.
TEST_F(DBGridTest, AOneRowScrollMovesThePixels)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    table.MoveBy(2);
    grid.Repaint();
    int top = grid.ClientHeight();
    grid.OnPaint = [&](plat::TObject*) { top = std::min(top, grid.Canvas().ClipRect().Top); };
    table.MoveBy(1);
    grid.Update();
    EXPECT_GE(top, grid.FixedAreaHeight() + grid.DefaultRowHeight()) << "the first rows were moved, not redrawn";
    EXPECT_EQ(WindowRows(), "2 3 4");
    table.MoveBy(2);
    grid.Update();
    ASSERT_EQ(WindowRows(), "4 5 6");
    top = grid.ClientHeight();
    table.First();
    grid.Update();
    EXPECT_EQ(top, 0) << "a screenful is drawn afresh";
    EXPECT_EQ(WindowRows(), "1 2 3");
}

// A change of the grid's font lays the columns out again in the new font and tells
// the application, as a change of the fields does.
TEST_F(DBGridTest, AFontChangeLaysTheColumnsOutAgainAndIsReported)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    int reports = 0;
    grid.OnFieldLayoutChange = [&reports](plat::TObject*) { ++reports; };
    const int width = grid.GridCols().Item(1)->Width();
    grid.Font().SetSize(grid.Font().Size() * 2);
    EXPECT_EQ(reports, 1);
    EXPECT_GT(grid.GridCols().Item(1)->Width(), width) << "the default width is measured in the grid's font";
}

// Deleting the selected rows of a bound grid is a matter of its records: the
// selected record goes from the dataset and the window keeps its rows, the next
// record moving up.
TEST_F(DBGridTest, DeletingSelectedRowsLeavesTheRecordWindowWhole)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    grid.SetRowSelectMode(rsMulti);
    grid.SetRowSelected(2, true);
    grid.DeleteSelectedRows();
    EXPECT_EQ(grid.GetRows(), 3);
    EXPECT_EQ(WindowRows(), "1 3 4");
    EXPECT_EQ(table.RecordCount(), 5);
}

namespace {

// A grid whose record selection by mouse the test starts and ends, as the mouse
// handling will.
class MouseRowGrid : public WindowGrid {
public:
    using WindowGrid::WindowGrid;
    void DragRows(bool on) { SetMouseStatus(on ? msRowSelect : msNormal); }
    std::string& MouseRow() { return mouseRowBookmark_; }
};

}  // namespace

// While the mouse selects rows the record it started from stays remembered when
// the current record moves; otherwise a move forgets it.
TEST_F(DBGridTest, ARowSelectionByMouseKeepsItsRecordWhileTheCurrentRecordMoves)
{
    OpenTable();
    MouseRowGrid rows(nullptr);
    rows.SetDataSourceProp(&source);
    rows.MouseRow() = marks[0];
    rows.DragRows(true);
    table.Next();
    ASSERT_EQ(rows.CurrentBookmark(), marks[1]);
    EXPECT_EQ(rows.MouseRow(), marks[0]);
    rows.DragRows(false);
    table.Next();
    ASSERT_EQ(rows.CurrentBookmark(), marks[2]);
    EXPECT_EQ(rows.MouseRow(), "");
}

}  // namespace grid::testing

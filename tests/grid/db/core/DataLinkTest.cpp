#include <QImage>

#include <memory>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/support/common/GridErrors.h"

namespace grid::testing {

// A new grid is unbound with the defaults of the published data properties.
TEST_F(DBGridTest, ANewGridIsUnboundWithItsDefaults)
{
    EXPECT_FALSE(grid.DataBound());
    EXPECT_FALSE(grid.DataActive());
    EXPECT_EQ(grid.DataSource(), nullptr);
    EXPECT_EQ(grid.GetDataSet(), nullptr);
    EXPECT_EQ(grid.DatasetType(), dstBDE);
    EXPECT_FALSE(grid.IsStandardDataset());
    EXPECT_EQ(grid.FieldState(), fsDefault);
    EXPECT_EQ(grid.BookmarkType(), bmtDefault);
    EXPECT_EQ(grid.BookmarkCompareType(), bctDefault);
    EXPECT_EQ(grid.StoredRecordSelection(), rseBookmarkRange);
    EXPECT_TRUE(grid.ExactRowCount());
    EXPECT_TRUE(grid.AutoInsert());
    EXPECT_TRUE(grid.ConfirmDelete());
    EXPECT_FALSE(grid.UseRecordIds());
    EXPECT_EQ(grid.ResizeRows(), rrAll);
    EXPECT_EQ(grid.CompareBookmarks("a", "a"), -2) << "unbound grids compare nothing";
}

// Binding adapts the grid's row settings and chooses the standard strategy; the
// link's activity follows the dataset; unbinding lets everything go.
TEST_F(DBGridTest, BindingOpeningClosingAndUnbinding)
{
    grid.SetGridMode(gmEditInsert);
    grid.SetFixedRowCount(2);
    grid.SetStoreData(true);
    int layoutChanges = 0;
    grid.OnFieldLayoutChange = [&layoutChanges](plat::TObject*) { ++layoutChanges; };

    grid.SetDataSourceProp(&source);
    EXPECT_TRUE(grid.DataBound());
    EXPECT_FALSE(grid.DataActive()) << "the table is closed";
    EXPECT_EQ(grid.DatasetType(), dstStandard);
    EXPECT_TRUE(grid.IsStandardDataset());
    EXPECT_EQ(grid.GridMode(), gmEdit);
    EXPECT_EQ(grid.RowChangedIndicator(), riAutoReset);
    EXPECT_EQ(grid.FixedRowCount(), 0);
    EXPECT_FALSE(grid.RowMoving());
    EXPECT_FALSE(grid.StoreData());
    EXPECT_EQ(layoutChanges, 1);

    grid.steps.clear();
    OpenTable();
    EXPECT_TRUE(grid.DataActive());
    EXPECT_EQ(grid.GetDataSet(), &table);
    EXPECT_EQ(grid.DataLink().BufferCount(), 3) << "the window is as high as the grid";
    EXPECT_EQ(WindowRows(), "1 2 3");
    EXPECT_EQ(Steps(), "row none>1") << "the first record became current once";
    EXPECT_EQ(grid.CurrentBookmark(), marks[0]);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.GetRows(), 3) << "the grid's rows are the window's records";
    EXPECT_EQ(grid.Rows(), 6) << "the published count is the dataset's";
    EXPECT_EQ(layoutChanges, 2);

    table.Close();
    EXPECT_FALSE(grid.DataActive());
    EXPECT_TRUE(grid.DataBound());
    EXPECT_EQ(grid.CurrentBookmark(), "") << "the record state is reset";
    EXPECT_EQ(grid.GridData().GetRecordCount(), 0);

    OpenTable();
    table.MoveBy(4);
    grid.SetDataSourceProp(nullptr);
    EXPECT_FALSE(grid.DataBound());
    EXPECT_FALSE(grid.DataActive());
    EXPECT_EQ(grid.DataLink().DataSource(), nullptr);
    EXPECT_EQ(grid.CompareBookmarks(marks[0], marks[0]), -2);
}

// Moving the grid to another open dataset deactivates it first and then takes
// the new dataset's current record; freeing the data source unbinds the grid.
TEST_F(DBGridTest, AnotherSourceAndAFreedSource)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    plat::TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT * FROM Chuvas WHERE RegistroID > 4 ORDER BY RegistroID");
    query.Open();
    auto other = std::make_unique<plat::TDataSource>(nullptr);
    other->SetDataSet(&query);

    grid.SetDataSourceProp(other.get());
    EXPECT_TRUE(grid.DataActive());
    EXPECT_EQ(grid.GetDataSet(), &query);
    EXPECT_EQ(grid.GridData().GetRecordCount(), 2);
    EXPECT_EQ(grid.CurrentBookmark(), query.Bookmark());

    other.reset();
    EXPECT_FALSE(grid.DataBound());
    EXPECT_EQ(grid.DataSource(), nullptr);
    EXPECT_EQ(grid.GetDataSet(), nullptr);
}

// Binding drops a selection made while unbound, and no row is painted selected
// any more; the insert row of the unbound grid goes when the data opens.
TEST_F(DBGridTest, BindingClearsTheSelectionAndShowsNoneOfIt)
{
    OpenTable();
    WindowGrid bound(nullptr);
    bound.SetRows(4);
    bound.SetGridMode(gmEditInsert);
    bound.SetRowSelectMode(rsMulti);
    bound.SelectRowRange(1, 2, true, false);
    ASSERT_EQ(bound.GridStatus(), grRowSelect);
    // The colour near the right edge of a row's first cell, where no text reaches.
    const auto background = [&bound](int row) {
        bound.Invalidate();
        bound.Update();
        const plat::TRect r = bound.CellRect(1, row);
        return bound.WindowImage().pixel(r.Right - 3, (r.Top + r.Bottom) / 2);
    };
    const QRgb plain = background(3);
    ASSERT_NE(background(1), plain) << "the selected rows are painted so";
    ASSERT_NE(background(2), plain);

    bound.SetDataSourceProp(&source);
    EXPECT_EQ(bound.GridStatus(), grNormal);
    EXPECT_FALSE(bound.RecordSelection().HasSelection());
    EXPECT_EQ(background(1), plain) << "no row is painted selected";
    EXPECT_EQ(background(2), plain);
    EXPECT_EQ(bound.GetRows(), bound.GridData().GetRecordCount()) << "no insert row beside the records";
    EXPECT_FALSE(bound.GridData().GetRowBookmark(bound.GetRows()).empty());

    bound.SetDataSourceProp(nullptr);
    EXPECT_EQ(bound.GridStatus(), grNormal);
}

// The link's scroll notification reaches the grid with the distance its window
// moved: inside the window the current cell goes to its record's row, past the
// window's edge the rows scroll with the window; the cached bookmarks shift with
// the window and the row-changed event reports each new record once.
TEST_F(DBGridTest, ScrollNotificationsMoveTheCurrentRecordAndScrollTheRows)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    struct Case {
        int move;
        int row;
        const char* steps;
        const char* window;
    };
    const Case cases[] = {
        {1, 2, "row 1>2", "1 2 3"},  {1, 3, "row 2>3", "1 2 3"},  {1, 3, "row 3>4", "2 3 4"},
        {2, 3, "row 4>6", "4 5 6"},  {-1, 2, "row 6>5", "4 5 6"}, {-4, 1, "row 5>1", "1 2 3"},
        {-1, 1, "", "1 2 3"} /* already first */,
    };
    for (const Case& c : cases) {
        grid.steps.clear();
        table.MoveBy(c.move);
        EXPECT_EQ(Steps(), c.steps) << "move " << c.move;
        EXPECT_EQ(grid.Row(), c.row) << "move " << c.move;
        EXPECT_EQ(grid.CurrentBookmark(), table.Bookmark()) << "move " << c.move;
        for (int r = 1; r <= 3; ++r) {
            const plat::Variant& cached = grid.StandardData().CachedBookmark(r);
            if (!cached.IsEmpty()) {
                EXPECT_EQ(Name(cached.AsString()), std::string(1, c.window[2 * (r - 1)])) << "cached row " << r;
            }
        }
        EXPECT_EQ(WindowRows(), c.window) << "move " << c.move;
    }
}

// Records that change reach the grid as a changed dataset and a changed field.
TEST_F(DBGridTest, ChangedRecordsAndFieldsReachTheGrid)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    table.MoveBy(1);
    EXPECT_EQ(WindowRows(), "1 2 3");

    grid.steps.clear();
    table.Edit();
    table.FieldByName("Total")->SetAsFloat(21);
    EXPECT_EQ(Steps(), "editor Total");
    EXPECT_TRUE(grid.GetRowChanged(grid.CurrentDataRow())) << "a record changed from outside is a pending row edit";
    grid.steps.clear();
    table.Post();
    EXPECT_EQ(Steps(), "") << "the same record stays current";
    EXPECT_EQ(Name(grid.StandardData().CachedBookmark(1).AsString()), "1") << "the caches are read afresh";
    EXPECT_EQ(grid.CurrentBookmark(), marks[1]);

    grid.steps.clear();
    table.Delete();
    EXPECT_EQ(Steps(), "row 2>3");
    EXPECT_EQ(grid.CurrentBookmark(), marks[2]);
    EXPECT_EQ(grid.Row(), 2) << "the record that moved into the row";
    EXPECT_EQ(WindowRows(), "1 3 4");
}

}  // namespace grid::testing

// The bound grid on the cursor-buffering strategy: its scaled scroll bar over many
// records, its painting against the standard strategy's, the choice of strategy
// for datasets that give no cursor, the placeholder row of a pending insert, and
// the window following a post.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/data/dataset/ADODataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/ScrollBars.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {

namespace {

class ScrollDatasetGrid : public ScrollDatasetScene {
protected:
    // The top window row's record.
    int TopId()
    {
        const std::string top = plat::VarToStr(grid.GetTopDataRow());
        for (int r = 1; r <= Data().GetRecordCount(); ++r)
            if (Data().GetRowBookmark(r) == top)
                return IdOfRow(r);
        return 0;
    }
};

}  // namespace

// 40,000 records are more than the bar's 32767 positions: the bar is scaled, and
// its last position addresses the last full screen of records.
TEST_F(ScrollDatasetGrid, TheScaledBarsLastPositionAddressesTheLastFullScreen)
{
    MakeRecords(40000);
    Bind(grid);
    const int v = grid.VisibleRowCount();
    ASSERT_EQ(v, 10);
    int count = 0;
    int range = 0;
    int first = 0;
    int last = 0;
    bool scaled = false;
    grid.VertScrollRange(count, range, first, last, scaled);
    EXPECT_TRUE(scaled);
    EXPECT_EQ(range, 32767);
    EXPECT_EQ(last, 40000);
    EXPECT_EQ(count, 40000 - v);
    EXPECT_EQ(grid.ScrollPosToRecord(32767), 40000 - v + 1);
    // Round(39990 / 32767 * 16384) + 1
    EXPECT_EQ(grid.ScrollPosToRecord(16384), 19997);

    grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_THUMBPOSITION, 16384));
    EXPECT_EQ(TopId(), 19997) << "a middle position scrolls to its proportional record";
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 1) << "the dataset stays where it was";
    grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_THUMBPOSITION, 32767));
    EXPECT_EQ(TopId(), 40000 - v + 1);
    EXPECT_EQ(Window(), Range(40000 - v + 1, 40000));
    grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_LINEUP, 0));
    EXPECT_EQ(TopId(), 40000 - v);
    grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_PAGEUP, 0));
    EXPECT_EQ(TopId(), 40000 - 2 * v);
    grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_TOP, 0));
    EXPECT_EQ(TopId(), 1);
}

// The same table in the same grid size paints the same through both strategies.
TEST_F(ScrollDatasetGrid, BothStrategiesPaintTheSameWindow)
{
    MakeRecords(200);
    CursorGrid standard(10);
    Bind(grid);
    standard.SetName("dbgPadrao");
    standard.SetDataSourceProp(&source);
    standard.SetDatasetType(dstStandard);
    ASSERT_TRUE(standard.IsStandardDataset());
    ASSERT_FALSE(grid.IsStandardDataset());
    const auto cells = [](CursorGrid& g) { return g.PaintedCells(10); };
    const QImage byCursor = cells(grid);
    const QImage byDataset = cells(standard);
    ASSERT_FALSE(byCursor.isNull());
    EXPECT_EQ(byCursor, byDataset);
    // Some ink: the texts of the records were painted.
    int ink = 0;
    const QRgb background = byCursor.pixel(byCursor.width() - 2, byCursor.height() - 3);
    for (int y = 0; y < byCursor.height(); ++y)
        for (int x = 0; x < byCursor.width(); ++x)
            ink += byCursor.pixel(x, y) != background ? 1 : 0;
    EXPECT_GT(ink, 500);

    table.MoveBy(3);
    EXPECT_EQ(cells(grid), cells(standard)) << "with the current record on the fourth row";
    standard.SetDataSourceProp(nullptr);
}

// A query gives no engine cursor: binding puts the grid on the standard strategy,
// and asking for the cursor type leaves it there with its current record.
TEST_F(ScrollDatasetGrid, ADatasetWithoutACursorKeepsTheGridStandard)
{
    MakeRecords(20);
    file.Run("CREATE TABLE Solta (a INTEGER, b TEXT)");
    file.Run("INSERT INTO Solta VALUES (1, 'x'), (2, 'y'), (3, 'z')");
    connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.FileName());
    connection.Open();
    plat::TADOQuery query(nullptr);
    query.SetConnection(&connection);
    query.SetSQL("SELECT * FROM Solta");
    plat::TDataSource querySource(nullptr);
    querySource.SetDataSet(&query);
    CursorGrid g(5);
    g.SetDataSourceProp(&querySource);
    query.Open();
    query.MoveBy(1);
    const std::string current = g.CurrentBookmark();
    EXPECT_EQ(g.DatasetType(), dstStandard);
    g.SetDatasetType(dstBDE);
    EXPECT_EQ(g.DatasetType(), dstStandard);
    EXPECT_TRUE(g.IsStandardDataset());
    EXPECT_EQ(g.CurrentBookmark(), current);
    EXPECT_EQ(query.FieldByName("a")->AsInteger(), 2);

    // The engine's table over the same keyless table cannot open at all.
    plat::TCursorTable loose(nullptr);
    loose.SetConnection(&connection);
    loose.SetTableName("Solta");
    EXPECT_THROW(loose.Open(), plat::EDatabaseError);
    g.SetDataSourceProp(nullptr);
}

TEST_F(ScrollDatasetGrid, SwitchingStrategiesKeepsTheCurrentRecord)
{
    MakeRecords(100);
    Bind(grid);
    table.MoveBy(4);
    const std::string current = grid.CurrentBookmark();
    ASSERT_EQ(current, Mark(5));
    grid.SetDatasetType(dstStandard);
    EXPECT_TRUE(grid.IsStandardDataset());
    EXPECT_EQ(grid.CurrentBookmark(), current);
    grid.SetDatasetType(dstBDE);
    EXPECT_FALSE(grid.IsStandardDataset());
    EXPECT_EQ(grid.CurrentBookmark(), current);
    EXPECT_EQ(grid.GridData().GetCurrentRow(), 5);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 5);
}

// The dataset's own moves bring the window along as they bring the standard
// strategy's: a record in the window only moves the current row, a neighbour or a
// far record scrolls the window until the record shows at the edge it came in by,
// with the same current row in both grids.
TEST_F(ScrollDatasetGrid, TheWindowFollowsTheDatasetsMovesAsTheStandardWindowDoes)
{
    MakeRecords(100);
    CursorGrid standard(10);
    Bind(grid);
    standard.SetName("dbgPadrao");
    standard.SetDataSourceProp(&source);
    standard.SetDatasetType(dstStandard);
    struct Step {
        const char* Name;
        int By;  // records to move; 1000 the last, -1000 the first
        int Top;
        int CurrentRow;
    };
    const Step steps[] = {
        {"within the window", 9, 1, 10},  {"to the next record", 1, 2, 10},  {"far forward", 50, 52, 10},
        {"back within the window", -3, 52, 7}, {"far back", -20, 38, 1},     {"to the last", 1000, 91, 10},
        {"to the first", -1000, 1, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        if (step.By == 1000)
            table.Last();
        else if (step.By == -1000)
            table.First();
        else
            table.MoveBy(step.By);
        EXPECT_EQ(Window(), Range(step.Top, step.Top + 9));
        EXPECT_EQ(grid.GridData().GetCurrentRow(), step.CurrentRow);
        EXPECT_EQ(standard.GridData().GetCurrentRow(), step.CurrentRow);
        EXPECT_EQ(grid.Row(), step.CurrentRow);
    }
    standard.SetDataSourceProp(nullptr);
}

// Inserting before the record in row 1 puts the placeholder there; cancelling
// drops it and reads the window again.
TEST_F(ScrollDatasetGrid, ThePlaceholderOfAPendingInsert)
{
    MakeRecords(20);
    Bind(grid, false);
    bool moved = false;
    std::string pending = "x";
    Data().StartInsert(false, Mark(1), pending);
    EXPECT_EQ(pending, "");
    EXPECT_TRUE(Data().Inserting());
    EXPECT_EQ(Window(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Data().FindBookmarkRow(""), 1) << "the empty bookmark names the placeholder";
    EXPECT_EQ(Data().GetRowBookmark(1), "");
    std::string bookmark;
    Data().EndInsert(bookmark, true, moved, 1, true);
    EXPECT_FALSE(Data().Inserting());
    EXPECT_EQ(Window(), Range(1, 10));

    // A placeholder outside the window shows once when a fill crosses its place.
    Data().StartInsert(false, Mark(13), pending);
    EXPECT_EQ(Window(), Range(1, 10));
    Data().ScrollBy(5);
    EXPECT_EQ(Window(), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 0, 13, 14}));
    Data().EndInsert(bookmark, true, moved, 1, false);

    // New row above in a full window before the record of row 2: row 1's record goes.
    Data().First();
    Data().StartInsert(true, Mark(2), pending);
    EXPECT_EQ(Window(), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Data().EndInsert(bookmark, true, moved, 1, true);
}

TEST_F(ScrollDatasetGrid, AppendingToEmptyDataHoldsThePlaceholderOnly)
{
    MakeRecords(0);
    Bind(grid, false);
    std::string pending;
    Data().StartAppend("", pending);
    EXPECT_EQ(Data().GetRecordCount(), 1);
    EXPECT_EQ(Data().TopPos(), 1);
    EXPECT_EQ(Data().BottomPos(), 1);
    EXPECT_EQ(Data().FindBookmarkRow(""), 1);
}

// A record posted at the end comes into the window at its place in the cursor's
// order, and its row reads its values. The grid opens and closes the placeholder
// as the dataset appends and posts.
TEST_F(ScrollDatasetGrid, APostedRecordIsRelocatedIntoTheWindow)
{
    MakeRecords(50);
    Bind(grid);
    table.Append();
    EXPECT_EQ(Window().back(), 0) << "the placeholder is the last row";
    table.FieldByName("Id")->SetAsInteger(60);
    table.FieldByName("Nome")->SetAsString("novo");
    table.Post();
    EXPECT_FALSE(Data().Inserting());
    const std::string bookmark = table.Bookmark();
    const int row = Data().BookmarkRow(bookmark);
    ASSERT_GT(row, 0);
    EXPECT_EQ(IdOfRow(row), 60);
    EXPECT_EQ(Window(), (std::vector<int>{42, 43, 44, 45, 46, 47, 48, 49, 50, 60}));
    EXPECT_EQ(Data().ExactCount(), 51);
}

}  // namespace grid::testing

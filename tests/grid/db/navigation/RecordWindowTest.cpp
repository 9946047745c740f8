#include <QCoreApplication>
#include <QImage>
#include <iostream>
#include <string>
#include <vector>

#include "tests/grid/db/RecordWindowSupport.h"
#include "grid/support/common/GridErrors.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/ScrollBars.h"

namespace grid::testing {

namespace {

constexpr int kRecords = 10000;

// A bound grid over a real SQLite file of ten thousand monthly totals, written
// in one transaction; the grid's client holds the heading and six whole rows.
class RecordWindowTest : public ChuvasWindowTest<RecordingGrid> {
protected:
    void SetUp() override
    {
        std::string rows;
        for (int i = 1; i <= kRecords; ++i)
            rows += "INSERT INTO Chuvas VALUES (" + std::to_string(i) + ", 'P" + std::to_string(i % 37) + "', " +
                    std::to_string(i % 500) + ".5);";
        ASSERT_NO_FATAL_FAILURE(ExecOnFile(
            db.FileName(), "CREATE TABLE Chuvas (RegistroID INTEGER PRIMARY KEY, Estacao VARCHAR(10), Total REAL);" + rows));
        ConnectChuvas(db, table, source, grid);
    }

    void Bind()
    {
        table.Open();
        grid.SetDataSourceProp(&source);
    }

    // The RegistroID of the current record of the dataset, of the grid, and of a window row.
    int DatasetId() { return RegistroId(table); }
    int IdOf(const std::string& bookmark)
    {
        const std::string saved = table.Bookmark();
        table.DisableControls();
        table.SetBookmark(bookmark);
        const int id = DatasetId();
        table.SetBookmark(saved);
        table.EnableControls();
        return id;
    }
    int GridId() { return IdOf(grid.CurrentBookmark()); }
    // The bookmark of the record numbered recNo; the dataset stays where it is.
    std::string BookmarkOf(int recNo)
    {
        const std::string saved = table.Bookmark();
        table.DisableControls();
        table.SetRecNo(recNo);
        const std::string bookmark = table.Bookmark();
        table.SetBookmark(saved);
        table.EnableControls();
        return bookmark;
    }
    int RowId(int row) { return IdOf(grid.GridData().GetRowBookmark(row)); }

    void VScroll(int code, int position = 0)
    {
        grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(static_cast<unsigned>(code), static_cast<unsigned>(position)));
    }

    // The bar as the next paint leaves it.
    plat::TScrollInfo BarInfo()
    {
        grid.Repaint();
        plat::TScrollInfo info;
        grid.GetScrollInfo(plat::SB_VERT, info);
        return info;
    }
};

}  // namespace

// Only whole rows count: a client that leaves part of a row holds the whole rows
// below the heading; the last row's grid line may fall outside the client.
TEST_F(RecordWindowTest, TheWindowHoldsTheWholeRowsOfTheClient)
{
    Bind();
    const int pitch = grid.DefaultRowHeight();
    struct Case {
        int rows;
        int extra;
        int expected;
    };
    const Case cases[] = {
        {6, 0, 6}, {6, pitch / 2, 6}, {6, pitch - 2, 6}, {6, pitch - 1, 7}, {6, -1, 6}, {6, -2, 5}, {1, 0, 1}, {0, 3, 1},
    };
    for (const Case& c : cases) {
        grid.SizeForRows(c.rows, c.extra);
        EXPECT_EQ(grid.VisibleDataRows(), c.expected) << c.rows << " rows and " << c.extra << " pixels";
        EXPECT_EQ(grid.DataLink().BufferCount(), c.expected) << "resizing resizes the window";
        EXPECT_EQ(grid.GetRows(), c.expected);
        EXPECT_EQ(grid.Rows(), kRecords) << "the published count is the dataset's";
    }

    // An 80-pixel client under a 12-pixel heading with 10-pixel rows holds 6 records.
    grid.SetDefaultRowHeight(10);
    grid.SetHeadingHeight(12);
    grid.SetClientHeight(80);
    EXPECT_EQ(grid.VisibleDataRows(), 6);
    EXPECT_EQ(grid.GetRows(), 6);
    EXPECT_EQ(grid.CurrentBookmark(), table.Bookmark()) << "a current record from the start";
    table.MoveBy(4);
    EXPECT_EQ(grid.Row(), 5) << "the grid follows the dataset inside the window";
    grid.SetClientHeight(50);
    EXPECT_EQ(grid.GetRows(), 3);
    EXPECT_EQ(GridId(), DatasetId()) << "a smaller window keeps the current record current";
    grid.SetClientHeight(140);
    EXPECT_EQ(grid.GetRows(), 12);
    EXPECT_EQ(GridId(), DatasetId()) << "so does a taller one";
    EXPECT_EQ(RowId(grid.Row()), DatasetId());

    grid.SetDBRows(3);
    EXPECT_EQ(grid.Rows(), kRecords) << "writing Rows of a bound grid changes nothing";
}

// The dataset's moves make its record the grid's current record; the grid's
// moves take the dataset to the grid's record: inside the window by MoveBy,
// outside it by bookmark.
TEST_F(RecordWindowTest, TheGridAndTheDatasetFollowEachOther)
{
    Bind();
    struct Move {
        int by;
        int row;
        int id;
        int top;
    };
    const Move moves[] = {{4, 5, 5, 1}, {1, 6, 6, 1}, {3, 6, 9, 4}, {-2, 4, 7, 4}, {-6, 1, 1, 1}, {5000, 6, 5001, 4996}};
    for (const Move& m : moves) {
        table.MoveBy(m.by);
        EXPECT_EQ(grid.Row(), m.row) << "by " << m.by;
        EXPECT_EQ(GridId(), m.id) << "by " << m.by;
        EXPECT_EQ(RowId(1), m.top) << "by " << m.by;
    }
    table.Last();
    EXPECT_EQ(grid.Row(), 6);
    EXPECT_EQ(GridId(), kRecords);
    table.First();
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(RowId(1), 1);
    grid.GotoLastRecords();
    EXPECT_EQ(GridId(), kRecords);
    EXPECT_EQ(RowId(1), kRecords - 5);
    grid.GotoFirstRecords();
    EXPECT_EQ(GridId(), 1);
    EXPECT_EQ(grid.Row(), 1);

    // The grid moves the dataset: a record in the window, then one far outside it.
    grid.steps.clear();
    grid.SetCurrentDataRow(plat::Variant(grid.GridData().GetRowBookmark(4)));
    EXPECT_EQ(DatasetId(), 4);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(RowId(1), 1) << "moving inside the window does not scroll it";
    const std::string far = BookmarkOf(7777);
    grid.SetCurrentDataRow(plat::Variant(far));
    EXPECT_EQ(DatasetId(), 7777);
    EXPECT_EQ(GridId(), 7777);
    EXPECT_EQ(grid.GetCurrentDataRow().AsString(), far);
    EXPECT_EQ(RowId(grid.Row()), 7777) << "the record is in the window, in the grid's current row";
    ASSERT_EQ(grid.steps.size(), 2U) << "one row change for each move";
    EXPECT_EQ(IdOf(grid.steps[1].second[0]), 4);
    EXPECT_EQ(IdOf(grid.steps[1].second[1]), 7777);

    // The current cell moved by the grid takes the dataset along.
    grid.SetCurrentCell(1, 2, false, false);
    EXPECT_EQ(DatasetId(), RowId(2));
    EXPECT_EQ(GridId(), RowId(2));

    // The top record.
    EXPECT_EQ(IdOf(grid.GetTopDataRow().AsString()), RowId(1));
    const std::string top = BookmarkOf(300);
    grid.SetTopDataRow(plat::Variant(top));
    EXPECT_EQ(RowId(1), 300);
    EXPECT_EQ(GridId(), DatasetId());
}

// A record brought into view from above stands at the top; from below, or with
// kind 1, in the last row shown; a record in view stays where it is.
TEST_F(RecordWindowTest, PuttingARecordInView)
{
    Bind();
    struct Case {
        int recNo;
        int kind;
        int top;
        int row;
    };
    const Case cases[] = {{3, 0, 1, 3}, {500, 0, 495, 6}, {497, 0, 495, 3}, {900, 1, 895, 6}, {10, 0, 10, 1}};
    for (const Case& c : cases) {
        grid.PutCellInView(2, plat::Variant(BookmarkOf(c.recNo)), 2, c.kind);
        EXPECT_EQ(RowId(1), c.top) << c.recNo;
        EXPECT_EQ(grid.GridData().BookmarkRow(BookmarkOf(c.recNo)), c.row) << c.recNo;
        EXPECT_EQ(GridId(), DatasetId()) << c.recNo;
    }
}

// The top record and the current record of grids that are not bound or not active.
TEST_F(RecordWindowTest, RecordPropertiesOfUnboundAndInactiveGrids)
{
    EXPECT_EQ(grid.GetTopDataRow().AsInteger(), 1) << "unbound: the top row";
    EXPECT_EQ(grid.Rows(), 4);
    grid.SetDataSourceProp(&source);
    EXPECT_TRUE(grid.GetTopDataRow().IsEmpty()) << "inactive: Unassigned";
    EXPECT_EQ(grid.GetRows(), 1);
    EXPECT_EQ(grid.Rows(), 0);
    table.Open();
    EXPECT_EQ(grid.GetRows(), 6);
}

// The bar of a sequenced dataset counts records and its thumb stands at the
// current record number; each scroll code moves the dataset, which the grid follows.
TEST_F(RecordWindowTest, ScrollCodesOfASequencedDataset)
{
    Bind();
    plat::TScrollInfo info = BarInfo();
    EXPECT_EQ(info.nMin, 1);
    EXPECT_EQ(info.nMax, kRecords + 6 - 1);
    EXPECT_EQ(info.nPage, 6u);
    EXPECT_EQ(info.nPos, 1);
    struct Case {
        int code;
        int position;
        int id;
    };
    const Case cases[] = {
        {plat::SB_LINEDOWN, 0, 2},          {plat::SB_LINEDOWN, 0, 3},          {plat::SB_LINEUP, 0, 2},
        {plat::SB_PAGEDOWN, 0, 8},          {plat::SB_PAGEUP, 0, 2},            {plat::SB_THUMBPOSITION, 5000, 5000},
        {plat::SB_THUMBTRACK, 7000, 5000},  {plat::SB_THUMBPOSITION, 1, 1},     {plat::SB_BOTTOM, 0, kRecords},
        {plat::SB_LINEDOWN, 0, kRecords},   {plat::SB_THUMBPOSITION, kRecords, kRecords},
        {plat::SB_TOP, 0, 1},               {plat::SB_LINEUP, 0, 1},            {plat::SB_ENDSCROLL, 0, 1},
    };
    for (const Case& c : cases) {
        VScroll(c.code, c.position);
        EXPECT_EQ(DatasetId(), c.id) << "code " << c.code << " at " << c.position;
        EXPECT_EQ(GridId(), c.id) << "code " << c.code;
        EXPECT_EQ(BarInfo().nPos, table.RecNo()) << "code " << c.code;
    }
    grid.SetThumbTracking(true);
    VScroll(plat::SB_THUMBTRACK, 7000);
    EXPECT_EQ(DatasetId(), 7000) << "tracking follows the thumb";
}

// Without record numbers the bar has five steps: the thumb at 1, 3 or 5 by the
// dataset's ends, a drag does nothing until released, and the release moves by
// the step it ends on.
TEST_F(RecordWindowTest, ScrollCodesOfADatasetWithoutRecordNumbers)
{
    plat::TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT * FROM Chuvas ORDER BY RegistroID");
    query.SetSequenced(false);
    query.Open();
    source.SetDataSet(&query);
    grid.SetDataSourceProp(&source);
    EXPECT_FALSE(grid.CanScrollByRecord());
    const auto id = [&query] { return query.FieldByName("RegistroID")->AsInteger(); };
    plat::TScrollInfo info = BarInfo();
    EXPECT_EQ(info.nMax, 5);
    EXPECT_EQ(info.nPage, 0u);
    struct Case {
        int code;
        int position;
        int id;
        int thumb;
    };
    const Case cases[] = {
        {plat::SB_LINEDOWN, 0, 2, 3},         {plat::SB_THUMBTRACK, 5, 2, 3},    {plat::SB_THUMBPOSITION, 3, 2, 3},
        {plat::SB_THUMBPOSITION, 4, 8, 3},    {plat::SB_THUMBPOSITION, 2, 2, 3}, {plat::SB_THUMBPOSITION, 5, kRecords, 5},
        {plat::SB_THUMBPOSITION, 1, 1, 1},    {plat::SB_PAGEDOWN, 0, 7, 3},
    };
    grid.SetThumbTracking(true);
    for (const Case& c : cases) {
        VScroll(c.code, c.position);
        EXPECT_EQ(id(), c.id) << "code " << c.code << " at " << c.position;
        EXPECT_EQ(BarInfo().nPos, c.thumb) << "code " << c.code << " at " << c.position;
        EXPECT_EQ(grid.CurrentBookmark(), query.Bookmark());
    }
}

// A record deleted from outside leaves the grid on the record that moved into
// its window row; the last record's deletion leaves it on the new last one.
TEST_F(RecordWindowTest, DeletingTheCurrentRecordFromOutside)
{
    Bind();
    table.MoveBy(2);
    ASSERT_EQ(grid.Row(), 3);
    table.Delete();
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(GridId(), 4);
    EXPECT_EQ(DatasetId(), 4);
    EXPECT_EQ(RowId(2), 2);
    EXPECT_EQ(grid.Rows(), kRecords - 1);

    table.Last();
    table.Delete();
    EXPECT_EQ(GridId(), kRecords - 1);
    EXPECT_EQ(grid.CurrentBookmark(), table.Bookmark());
    EXPECT_EQ(RowId(grid.Row()), kRecords - 1);
}

// The grid makes current a record that vanished behind its back (deleted, or
// filtered away, while the dataset kept its controls quiet): it takes the record
// now shown in its window row while that row lies above the window's last one,
// and the dataset stands on it; on the last row, also where the window shrank to
// it, the grid takes the record the dataset stands on. The dataset's window keeps
// its record last after a move forward and first after a move back.
TEST_F(RecordWindowTest, AVanishedCurrentRecordIsReplacedFromTheWindow)
{
    struct Case {
        const char* what;
        int gridRow;        // the grid's current row before
        int vanished;       // the RegistroID (and record number) of the record that goes
        std::string filter; // the filter that hides it; none: it is deleted
        int datasetAt;      // where the dataset stands (record number, after the loss) when the grid moves
        int row;            // the grid's current row after
        int id;             // its record's RegistroID
    };
    const std::vector<Case> cases = {
        {"deleted, in the middle of the window", 3, 450, "", 200, 3, 202},
        {"filtered away, in the middle of the window", 3, 300, "RegistroID <> 300", 200, 3, 197},
        {"deleted, in the last row of the window", 6, 400, "", 200, 1, 200},
        {"filtered away, the window shrinks above the row", 5, 5000, "RegistroID > 9998", 1, 1, kRecords - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bind();
        const std::string stale = BookmarkOf(c.vanished);
        table.MoveBy(c.gridRow - 1);
        ASSERT_EQ(grid.Row(), c.gridRow);
        table.DisableControls();
        if (c.filter.empty()) {
            table.SetRecNo(c.vanished);
            ASSERT_EQ(DatasetId(), c.vanished);
            table.Delete();
        } else {
            table.SetFilter(c.filter);
            table.SetFiltered(true);
        }
        table.SetRecNo(c.datasetAt);
        // As a grid that still believed in the record would after its own move.
        grid.StoreCurrentBookmark(stale);
        EXPECT_EQ(grid.Row(), c.row);
        EXPECT_EQ(GridId(), c.id);
        EXPECT_EQ(grid.CurrentBookmark(), table.Bookmark());
        EXPECT_EQ(RowId(grid.Row()), c.id);
        table.EnableControls();
        EXPECT_EQ(GridId(), c.id);
        EXPECT_EQ(DatasetId(), c.id);
        grid.SetDataSourceProp(nullptr);
        table.Close();
        table.SetFiltered(false);
    }
}

// A saved position is restored only when asked; the update it opened ends either way.
TEST_F(RecordWindowTest, ASavedPositionIsRestoredOnlyWhenAsked)
{
    Bind();
    table.MoveBy(3);
    for (const bool restore : {false, true}) {
        const TtsDatasetPosition saved = grid.SaveDatasetPosition();
        grid.GridData().DisableControls();
        table.MoveBy(100);
        grid.RestoreDatasetPosition(saved, restore);
        EXPECT_FALSE(grid.GridData().IsUpdating());
        EXPECT_FALSE(table.ControlsDisabled());
        if (restore)
            EXPECT_EQ(DatasetId(), 4);
        else
            EXPECT_EQ(DatasetId(), 104) << "not restored";
        table.MoveBy(-100);
    }

    // A copy of the current bookmark is the current bookmark.
    const std::string copy = grid.CurrentBookmark();
    std::string stored = copy;
    EXPECT_TRUE(grid.AdoptBookmark(stored, table.Bookmark()));
    EXPECT_EQ(grid.LastNotifiedBookmark(), grid.CurrentBookmark());
}

// The bound grid painted at the top, the middle and the end of the table; the
// pictures are saved beside the test program. Rows that scrolled by window
// scrolling look exactly as a full repaint draws them.
TEST_F(RecordWindowTest, ABoundGridPaintedAtTheTopTheMiddleAndTheEnd)
{
    Bind();
    grid.SetRowBarOn(true);
    grid.Repaint();
    const auto dataArea = [this](const QImage& image) {
        return image.copy(0, grid.FixedAreaHeight(), grid.ClientWidth(), grid.ClientHeight() - grid.FixedAreaHeight());
    };
    const auto heading = [this](const QImage& image) { return image.copy(0, 0, grid.ClientWidth(), grid.FixedAreaHeight()); };
    struct Place {
        const char* name;
        int recNo;
    };
    const Place places[] = {{"top", 1}, {"middle", kRecords / 2}, {"end", kRecords}};
    std::vector<QImage> images;
    for (const Place& p : places) {
        // Step there by lines at the end, so that the last steps move pixels.
        table.SetRecNo(std::max(1, p.recNo - 3));
        grid.Update();
        for (int i = 0; i < 3 && table.RecNo() < p.recNo; ++i) {
            VScroll(plat::SB_LINEDOWN);
            grid.Update();
        }
        EXPECT_EQ(DatasetId(), p.recNo);
        const QImage scrolled = grid.WindowImage().copy();
        grid.Invalidate();
        grid.Update();
        const QImage full = grid.WindowImage().copy();
        EXPECT_EQ(scrolled, full) << p.name << ": the scrolled picture is the full picture";
        EXPECT_TRUE(full.save(QCoreApplication::applicationDirPath() + "/bound-grid-" + p.name + ".png"));
        images.push_back(full);

        // The current record's row bar shows the indicator; another row's does not.
        const int current = grid.Row();
        const int other = current == 1 ? 2 : 1;
        const plat::TRect bar = grid.CellRect(0, current);
        const plat::TRect otherBar = grid.CellRect(0, other);
        EXPECT_NE(full.copy(bar.Left, bar.Top, bar.Width(), bar.Height()),
                  full.copy(otherBar.Left, otherBar.Top, otherBar.Width(), otherBar.Height()))
            << p.name;
    }
    EXPECT_EQ(heading(images[0]), heading(images[2])) << "the headings stay";

    // Each paint loads each record of the window once, in row order.
    grid.loaded.clear();
    grid.Repaint();
    std::vector<int> ids;
    for (const std::string& key : grid.loaded)
        ids.push_back(IdOf(key));
    EXPECT_EQ(ids, (std::vector<int>{kRecords - 5, kRecords - 4, kRecords - 3, kRecords - 2, kRecords - 1, kRecords}));
    EXPECT_NE(dataArea(images[0]), dataArea(images[1]));
    EXPECT_NE(dataArea(images[1]), dataArea(images[2]));
}

}  // namespace grid::testing

// The record window moved line by line and jumped by bookmark on a real SQLite
// file of 100,000 records. A record scrolled into view by one line, by a key or
// by the bar's arrow, is painted with its record-keyed cell colour and font at
// once, not only at the next full repaint. A bookmark of a deleted record given
// as the top or the current record raises the grid's error and moves nothing:
// the current record, the window and the dataset's field reads stay; and a
// restore whose saved top record went puts the record now in its place on top.
// Keys moving the current record take a record selection along, painted at
// once, and the selection stays with its record through a reopen and the
// deletion of another selected record.
#include <QImage>
#include <string>

#include "tests/grid/db/RecordSelectionFixture.h"
#include "tests/grid/db/RecordWindowSupport.h"
#include "grid/db/strategy/GridData.h"
#include "platform/ui/core/ScrollBars.h"

namespace grid::testing {

namespace {

constexpr plat::TColor Yellow = 0x0000FFFF;

class RecordWindowScrollTest : public RecordSelectionScene {
public:
    int DatasetId() { return RegistroId(table); }
    // The cell of data column col in window row row is painted yellow.
    bool Yellowed(const QImage& image, int col, int row) { return CellPainted(grid, image, col, row, qRgb(255, 255, 0)); }
    std::string Message(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const plat::Exception& error) {
            return error.Message();
        }
        return "no error";
    }
};

// Record 7 comes in at the last row. What the scroll painted of its row is what
// a full repaint paints: its yellow and its bold font are there at once.
TEST_F(RecordWindowScrollTest, ALineScrolledInShowsItsCellPropertiesAsPainted)
{
    struct Way {
        const char* name;
        std::function<void(RecordWindowScrollTest&)> scroll;
    };
    const Way ways[] = {
        {"Down at the last row", [](RecordWindowScrollTest& t) { t.Press(plat::VK_DOWN); }},
        {"the bar's arrow",
         [](RecordWindowScrollTest& t) { t.grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_LINEDOWN, 0)); }},
    };
    grid.SetCellColorByKey(2, Key(7), Yellow);
    grid.AssignCellFont(2, Key(7));
    grid.GetCellFontByKey(2, Key(7))->SetStyle(plat::fsBold);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        grid.SetTopDataRow(Key(1));
        grid.SetCurrentDataRow(Key(6));
        Paint();
        ASSERT_EQ(IdOf(grid.GridData().GetRowBookmark(6)), 6);
        ASSERT_FALSE(Yellowed(grid.WindowImage(), 2, 6));
        way.scroll(*this);
        grid.Update();  // only what the scroll left to paint
        const QImage scrolled = grid.WindowImage().copy();
        ASSERT_EQ(IdOf(grid.GridData().GetRowBookmark(6)), 7);
        EXPECT_TRUE(Yellowed(scrolled, 2, 6)) << "the new line has its colour";
        EXPECT_FALSE(Yellowed(scrolled, 2, 5));
        Paint();
        const QImage repainted = grid.WindowImage().copy();
        const plat::TRect r = grid.CellRect(2, 6);
        EXPECT_EQ(scrolled.copy(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top),
                  repainted.copy(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top))
            << "its font as a full repaint paints it";
        EXPECT_GT(CellInk(grid, repainted, 2, 6), 0);
    }
}

TEST_F(RecordWindowScrollTest, ADeletedRecordsBookmarkMovesNothing)
{
    grid.SetGridMode(gmEdit);
    grid.SetAlwaysShowEditor(true);
    const std::string gone = marks[199];
    table.SetBookmark(gone);
    table.Delete();
    grid.SetCurrentDataRow(Key(50));
    Paint();
    const int top = IdOf(plat::VarToStr(grid.GetTopDataRow()));
    ASSERT_EQ(CurrentId(), 50);
    const struct {
        const char* name;
        std::function<void()> step;
    } steps[] = {
        {"TopDataRow", [&] { grid.SetTopDataRow(plat::Variant(gone)); }},
        {"CurrentDataRow", [&] { grid.SetCurrentDataRow(plat::Variant(gone)); }},
        {"PutCellInView", [&] { grid.PutCellInView(1, plat::Variant(gone), 2, 0); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(grid.CellEditorShown());
        EXPECT_EQ(Message(step.step), "dbgChuvas: Registro não encontrado.");
        EXPECT_TRUE(grid.CellEditorShown()) << "the editor stays";
        EXPECT_EQ(CurrentId(), 50);
        EXPECT_EQ(IdOf(plat::VarToStr(grid.GetTopDataRow())), top);
        EXPECT_EQ(DatasetId(), 50) << "the field reads stay on the current record";
        table.SetRecNo(60);
        EXPECT_EQ(DatasetId(), 60) << "and follow the dataset's moves";
        grid.SetCurrentDataRow(Key(50));
        Paint();
    }
}

TEST_F(RecordWindowScrollTest, ARestoreWhoseTopRecordWentPutsTheNextOnTop)
{
    grid.SetTopDataRow(Key(300));
    grid.SetCurrentDataRow(Key(302));
    const TtsDatasetPosition saved = grid.SaveDatasetPosition();
    grid.RestoreDatasetPosition(saved, false);
    table.SetBookmark(marks[299]);
    table.Delete();
    table.SetRecNo(9000);
    const TtsDatasetPosition again = grid.SaveDatasetPosition();
    grid.GridData().RestorePosition(saved);
    grid.RestoreDatasetPosition(again, false);
    EXPECT_EQ(IdOf(grid.GridData().GetRowBookmark(1)), 301) << "the record now in the top record's place";
    EXPECT_EQ(IdOf(table.Bookmark()), 303) << "the current row as it was";
}

// A grid that browses (a list box with rsMulti): Down inside the window, Down
// at its last row (one line scrolled) and PageDown (a screenful) each leave
// the new current record alone selected; what the move painted is what a full
// repaint paints. A reopen keeps the selection, and so does the deletion of
// another selected record.
TEST_F(RecordWindowScrollTest, ASelectionFollowsItsRecordsThroughKeysAReopenAndADeletion)
{
    const auto red = [this](const QImage& image, int row) {
        const plat::TRect r = grid.CellRect(2, row);
        return image.pixel(r.Left + 3, (r.Top + r.Bottom) / 2) == qRgb(255, 0, 0);
    };
    const auto expectPainted = [&] {
        grid.Update();
        const QImage stepped = grid.WindowImage().copy();
        for (int row = 1; row <= grid.GridData().GetRecordCount(); ++row)
            EXPECT_EQ(red(stepped, row), grid.GetRowSelected(row)) << "window row " << row;
        Paint();
        for (int row = 1; row <= grid.GridData().GetRecordCount(); ++row)
            EXPECT_EQ(red(grid.WindowImage(), row), red(stepped, row)) << "repainted row " << row;
    };
    grid.SetGridMode(gmListBox);
    grid.SetSelectionType(sltColor);
    grid.SetSelectionColor(0x000000FF);
    grid.SetTopDataRow(Key(1));
    grid.SetCurrentDataRow(Key(5));
    Paint();
    grid.SetRowSelectedByKey(Key(3), true);
    grid.SetRowSelectedByKey(Key(60000), true);
    ASSERT_EQ(grid.GridStatus(), grRowSelect);
    const struct {
        const char* name;
        std::uint16_t key;
        int current;
        int top;
    } moves[] = {
        {"Down inside the window", plat::VK_DOWN, 6, 1},
        {"Down at the last row", plat::VK_DOWN, 7, 2},
        {"PageDown", plat::VK_NEXT, 13, 8},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        Press(move.key);
        EXPECT_EQ(CurrentId(), move.current);
        EXPECT_EQ(IdOf(plat::VarToStr(grid.GetTopDataRow())), move.top);
        EXPECT_EQ(SelectedOf({3, move.current - 1, move.current, 60000}), std::vector<int>{move.current});
        expectPainted();
    }
    grid.SetRowSelectedByKey(Key(12), true);
    table.Close();
    table.Open();
    grid.SetTopDataRow(Key(8));
    Paint();
    EXPECT_EQ(SelectedOf({11, 12, 13, 14}), (std::vector<int>{12, 13})) << "after the reopen";
    table.SetBookmark(marks[11]);
    table.Delete();
    EXPECT_EQ(SelectedOf({11, 13, 14}), std::vector<int>{13}) << "after record 12 went";
    expectPainted();
}

}  // namespace

}  // namespace grid::testing

// Properties given to a record's cells and rows stay with the record: on a real
// SQLite file of a thousand monthly totals a cell font made bold by key, a cell
// colour and a row colour by key are painted where their record shows, through scrolling to the end and
// back, a refresh, a reopen of the dataset (by bookmark and by record id) and the
// deletion of another record. The pictures of each step are saved beside the test
// for a person to look at and compared by their pixels.
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/grid/db/RecordWindowSupport.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/graphics/Font.h"

namespace grid::testing {

namespace {

constexpr int kRecords = 1000;
constexpr int kBold = 500;
constexpr int kColoured = 497;
constexpr int kRowColoured = 496;
constexpr plat::TColor Yellow = 0x0000FFFF;
constexpr plat::TColor Green = 0x0000FF00;

class RecordPropsFollowTest : public ChuvasWindowTest<WindowGrid> {
protected:
    void SetUp() override
    {
        // Every total is the same, so that a cell's ink tells its font, not its digits.
        std::string rows;
        for (int i = 1; i <= kRecords; ++i)
            rows += "INSERT INTO Chuvas VALUES (" + std::to_string(i) + ", 88.5);";
        ASSERT_NO_FATAL_FAILURE(ExecOnFile(db.FileName(), "CREATE TABLE Chuvas (RegistroID INTEGER PRIMARY KEY, Total REAL);" + rows));
        ConnectChuvas(db, table, source, grid);
        table.Open();
        grid.SetDataSourceProp(&source);
    }

    int DatasetId() { return RegistroId(table); }
    // The bookmark of a record by its RegistroID; the dataset stays where it is.
    std::string BookmarkOf(int id)
    {
        const std::string saved = table.Bookmark();
        table.DisableControls();
        std::string bookmark;
        for (table.First(); !table.Eof(); table.Next())
            if (DatasetId() == id) {
                bookmark = table.Bookmark();
                break;
            }
        table.SetBookmark(saved);
        table.EnableControls();
        return bookmark;
    }
    // The record key of a record: its bookmark, or its id in record-id mode.
    plat::Variant KeyOf(int id) { return grid.UsingRecordIds() ? plat::Variant(id) : plat::Variant(BookmarkOf(id)); }
    void GiveProperties()
    {
        grid.AssignCellFont(2, KeyOf(kBold));
        grid.GetCellFontByKey(2, KeyOf(kBold))->SetStyle(plat::fsBold);
        grid.SetCellColorByKey(2, KeyOf(kColoured), Yellow);
        grid.SetRowColorByKey(KeyOf(kRowColoured), Green);
    }

    // Shows the record the same way each time: from the top, a jump to it, then two lines down.
    QImage Show(int id, const std::string& step)
    {
        table.First();
        grid.Update();
        table.SetRecNo(id - 2);
        grid.Update();
        for (int i = 0; i < 2; ++i) {
            grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_LINEDOWN, 0));
            grid.Update();
        }
        return Picture(step);
    }
    QImage Picture(const std::string& step)
    {
        grid.Invalidate();
        grid.Update();
        const QImage image = grid.WindowImage().copy();
        EXPECT_TRUE(image.save(QCoreApplication::applicationDirPath() + "/record-props-" +
                               QString::fromStdString(step) + ".png"));
        return image;
    }
    // The window row showing a record, 0 when none does.
    int RowOf(int id)
    {
        for (int r = 1; r <= grid.GridData().GetRecordCount(); ++r) {
            const TtsActiveRowGuard guard(grid.GridData());
            grid.GridData().SetActiveRecord(r);
            if (DatasetId() == id)
                return r;
        }
        return 0;
    }
    // Which rows show the bold and the yellow cell and the green row, as "bold b yellow y
    // green g" (0: none, -1: more than one).
    std::string Looks(const QImage& image)
    {
        // Every cell shows the same total: a bold one has clearly more ink than the middle one.
        std::vector<int> inks;
        for (int r = 1; r <= 6; ++r)
            inks.push_back(CellInk(grid, image, 2, r));
        std::vector<int> sorted = inks;
        std::sort(sorted.begin(), sorted.end());
        const int plainInk = sorted[2] + sorted[2] / 10;
        int bold = 0;
        int yellow = 0;
        int green = 0;
        for (int r = 1; r <= 6; ++r) {
            if (inks[static_cast<std::size_t>(r - 1)] > plainInk)
                bold = bold == 0 ? r : -1;
            if (CellPainted(grid, image, 2, r, qRgb(255, 255, 0)))
                yellow = yellow == 0 ? r : -1;
            if (CellPainted(grid, image, 1, r, qRgb(0, 255, 0)) && CellPainted(grid, image, 2, r, qRgb(0, 255, 0)))
                green = green == 0 ? r : -1;
        }
        return "bold " + std::to_string(bold) + " yellow " + std::to_string(yellow) + " green " + std::to_string(green);
    }
    std::string Expected()
    {
        return "bold " + std::to_string(RowOf(kBold)) + " yellow " + std::to_string(RowOf(kColoured)) + " green " +
               std::to_string(RowOf(kRowColoured));
    }
};

}  // namespace

TEST_F(RecordPropsFollowTest, CellAndRowPropertiesByKeyFollowTheirRecords)
{
    GiveProperties();
    const QImage reference = Show(kBold, "1-shown");
    ASSERT_NE(RowOf(kBold), 0);
    ASSERT_NE(RowOf(kColoured), 0);
    ASSERT_NE(RowOf(kRowColoured), 0);
    EXPECT_NE(RowOf(kBold), RowOf(kColoured));
    EXPECT_EQ(Looks(reference), Expected());

    grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_BOTTOM, 0));
    const QImage end = Picture("2-end");
    EXPECT_EQ(DatasetId(), kRecords);
    EXPECT_EQ(Looks(end), "bold 0 yellow 0 green 0") << "neither record is in the window";

    EXPECT_EQ(Show(kBold, "3-back"), reference);
    grid.Refresh(false);
    EXPECT_EQ(Picture("4-refreshed"), reference);

    table.Close();
    table.Open();
    EXPECT_EQ(Show(kBold, "5-reopened"), reference) << "bookmarks are kept across a reopen";

    // Record ids are the primary key: the keys of the other kind go.
    grid.SetOnGetRecordID([this](plat::TObject*, const plat::Variant&, plat::Variant& recordId) {
        recordId = table.FieldByName("RegistroID")->Value();
    });
    grid.SetUseRecordIds(true);
    EXPECT_EQ(grid.RecordCellProps().Count(), 0);
    EXPECT_EQ(grid.RecordRowProps().Count(), 0);
    EXPECT_EQ(Looks(Show(kBold, "6-by-id-empty")), "bold 0 yellow 0 green 0");
    GiveProperties();
    EXPECT_EQ(Show(kBold, "7-by-id"), reference);
    table.Close();
    table.Open();
    EXPECT_EQ(Show(kBold, "8-by-id-reopened"), reference);

    // Another record goes: the window shows the records around it anew, the properties stay.
    table.SetRecNo(kBold - 1);
    ASSERT_EQ(DatasetId(), kBold - 1);
    table.Delete();
    const QImage deleted = Show(kBold, "9-deleted-by-id");
    EXPECT_NE(deleted, reference);
    EXPECT_EQ(Looks(deleted), Expected());

    grid.SetUseRecordIds(false);
    GiveProperties();
    table.SetBookmark(BookmarkOf(kBold + 1));
    ASSERT_EQ(DatasetId(), kBold + 1);
    table.Delete();
    const QImage deletedToo = Show(kBold, "10-deleted-by-bookmark");
    EXPECT_EQ(Looks(deletedToo), Expected());
    EXPECT_EQ(RowOf(kBold + 1), 0);
}

}  // namespace grid::testing

// Cell properties set and read by (data column, record key) on a grid bound to a
// real SQLite table: they follow their record through the window, the grid paints
// them where the record shows, the font a program makes bold stays that cell's,
// and errors name the column or the key.
#include <functional>
#include <string>

#include "DBGridFixture.h"
#include "platform/ui/graphics/Font.h"
#include "tests/grid/control/GridTestSupport.h"

namespace grid::testing {

namespace {

constexpr plat::TColor Yellow = 0x0000FFFF;

class CellPropsByKeyTest : public DBGridTest {
protected:
    void Bind()
    {
        OpenTable();
        grid.SetDataSourceProp(&source);
        Paint();
    }
    void Paint()
    {
        grid.Invalidate();
        grid.Update();
    }
    plat::Variant Key(int registroId) const { return plat::Variant(marks[static_cast<std::size_t>(registroId - 1)]); }
    // Pixels of text ink (dark) in the cell of the Total column on a window row.
    int Ink(int row) const
    {
        const plat::TRect r = grid.CellRect(2, row);
        int n = 0;
        for (int y = r.Top; y < r.Bottom - 1; ++y)
            for (int x = r.Left; x < r.Right - 1; ++x) {
                const plat::TColor c = grid.WindowPixel(x, y);
                n += (c & 0xFF) < 110 && ((c >> 8) & 0xFF) < 110 && ((c >> 16) & 0xFF) < 110 ? 1 : 0;
            }
        return n;
    }
    plat::TColor Centre(int row) const
    {
        const plat::TRect r = grid.CellRect(2, row);
        return grid.WindowPixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
};

}  // namespace

TEST_F(CellPropsByKeyTest, AFontAssignedByKeyIsTheCellsOwnAndIsPaintedWhereItsRecordShows)
{
    Bind();
    const int plainInk = Ink(2);
    grid.AssignCellFont(2, Key(2));
    plat::TFont* font = grid.GetCellFontByKey(2, Key(2));
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font, &grid.Font()) << "a copy of the grid's font";
    EXPECT_EQ(font->Name(), grid.Font().Name());
    EXPECT_FALSE(grid.GetCellParentFontByKey(2, Key(2)));
    font->SetStyle(plat::fsBold);
    grid.AssignCellFont(2, Key(2));
    EXPECT_EQ(grid.GetCellFontByKey(2, Key(2)), font) << "a cell with its own font keeps it";
    EXPECT_TRUE(font->HasStyle(plat::fsBold));
    EXPECT_FALSE(grid.GetCellParentFontByKey(2, Key(2))) << "changing the font in place leaves ParentFont alone";
    EXPECT_EQ(grid.GetCellFontByKey(1, Key(2)), nullptr) << "another column of the record";
    EXPECT_EQ(grid.GetCellFontByKey(2, Key(3)), nullptr) << "another record";

    // The base grid reads by window row: record 2 shows on row 2 until the window moves.
    EXPECT_EQ(grid.GetCellFont(2, 2), font);
    EXPECT_EQ(grid.GetCellFont(2, 1), nullptr);
    Paint();
    EXPECT_GT(Ink(2), plainInk) << "bold ink";
    table.Last();
    Paint();
    EXPECT_EQ(WindowRows(), "4 5 6");
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(grid.GetCellFont(2, row), nullptr) << row;
    table.First();
    Paint();
    EXPECT_EQ(grid.GetCellFont(2, 2), font);
    EXPECT_GT(Ink(2), plainInk) << "bold again where the record is back";

    font->SetStyle(0);
    EXPECT_EQ(grid.GetCellFontByKey(2, Key(2)), font) << "no style still keeps the cell's own font";
    Paint();
    EXPECT_EQ(Ink(2), plainInk);
}

TEST_F(CellPropsByKeyTest, AColourByKeyFollowsItsRecordAndTheDefaultDropsTheElement)
{
    Bind();
    const plat::TColor plain = Centre(3);
    grid.SetCellColorByKey(2, Key(3), Yellow);
    EXPECT_EQ(grid.GetCellColorByKey(2, Key(3)), Yellow);
    EXPECT_EQ(grid.RecordCellProps().Count(), 1);
    Paint();
    EXPECT_EQ(Centre(3), plat::ColorToRGB(Yellow));
    table.SetRecNo(5);
    Paint();
    EXPECT_EQ(WindowRows(), "3 4 5");
    EXPECT_EQ(grid.GetCellColor(2, 1), Yellow);
    EXPECT_EQ(Centre(1), plat::ColorToRGB(Yellow));
    EXPECT_EQ(Centre(3), plain);

    grid.SetCellColorByKey(2, Key(3), plat::clNone);
    EXPECT_EQ(grid.RecordCellProps().Count(), 0) << "all default again";
    EXPECT_EQ(grid.GetCellColorByKey(2, Key(3)), plat::clNone);
}

TEST_F(CellPropsByKeyTest, SettersCheckColumnAndKeyWhileReadersAnswerTheDefault)
{
    Bind();
    EXPECT_EQ(Raised([&] { grid.SetCellColorByKey(3, Key(1), Yellow); }), "grid: dbgChuvas: Column index 3 out of range");
    EXPECT_EQ(Raised([&] { grid.AssignCellFont(0, Key(1)); }), "grid: dbgChuvas: Column index 0 out of range");
    EXPECT_EQ(Raised([&] { grid.SetCellIs3DByKey(1, plat::Variant(2), true); }), "grid: dbgChuvas: Invalid bookmark value")
        << "a number is no bookmark";
    EXPECT_EQ(grid.RecordCellProps().Count(), 0) << "nothing changed";
    EXPECT_EQ(grid.GetCellColorByKey(3, Key(1)), plat::clNone);
    EXPECT_EQ(grid.GetCellParentComboByKey(1, plat::Variant(2)), true);
    EXPECT_EQ(grid.GetCellReadOnlyByKey(-1, Key(1)), roDefault);
}

TEST_F(CellPropsByKeyTest, RepeatedReadsOfOneCellSearchTheSetOnce)
{
    Bind();
    grid.SetCellWordWrapByKey(1, Key(4), wwOn);
    grid.SetCellIs3DByKey(2, Key(4), true);
    const int before = grid.CellLookups();
    EXPECT_EQ(grid.GetCellWordWrapByKey(1, Key(4)), wwOn);
    EXPECT_EQ(grid.GetCellWordWrapByKey(1, Key(4)), wwOn);
    EXPECT_EQ(grid.CellLookups(), before + 1);
    EXPECT_TRUE(grid.GetCellIs3DByKey(2, Key(4)));
    EXPECT_FALSE(grid.GetCellIs3DByKey(1, Key(4)));
    EXPECT_EQ(grid.CellLookups(), before + 3) << "another column or key replaces the entry";
}

TEST_F(CellPropsByKeyTest, UnboundTheKeyIsADataRow)
{
    grid.SetCols(2);
    grid.SetCellColorByKey(2, plat::Variant(3), Yellow);
    EXPECT_EQ(grid.GetCellColor(2, 3), Yellow) << "the base grid's cell";
    EXPECT_EQ(grid.GetCellColorByKey(2, plat::Variant(3)), Yellow);
    grid.AssignCellFont(1, plat::Variant(2));
    EXPECT_NE(grid.GetCellFontByKey(1, plat::Variant(2)), nullptr);
    EXPECT_EQ(grid.RecordCellProps().Count(), 0);
}

}  // namespace grid::testing

// Copying a data-aware grid: its columns, its record-keyed rows and cells and
// its record selection travel with the data source; anything but a data-aware
// grid is refused with the grid's error.
#include <string>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/ui/graphics/Font.h"

using namespace grid;
using namespace grid::testing;

namespace {

constexpr plat::TColor Yellow = 0x0000FFFF;

using DBAssign = DBGridTest;

}  // namespace

TEST_F(DBAssign, CopiesColumnsRecordKeyedPropertiesAndSelection)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    grid.SetFieldState(fsCustomized);
    grid.DBCol(2)->SetColor(Yellow);
    grid.DBCol(1)->SetWidth(91);
    grid.SetRowColorByKey(plat::Variant(marks[2]), Yellow);
    plat::TFont bold;
    bold.SetStyle(plat::fsBold);
    grid.SetCellFontByKey(1, plat::Variant(marks[3]), &bold);
    grid.SetRowSelectedByKey(plat::Variant(marks[1]), true);
    grid.SetRowSelectedByKey(plat::Variant(marks[4]), true);

    WindowGrid copy(nullptr);
    copy.SetName("dbgCopia");
    copy.Assign(&grid);

    EXPECT_EQ(copy.DataSource(), &source);
    EXPECT_TRUE(copy.DataActive());
    EXPECT_EQ(copy.FieldState(), fsCustomized);
    ASSERT_EQ(copy.Cols(), grid.Cols());
    EXPECT_EQ(copy.DBCol(2)->Color(), Yellow);
    EXPECT_EQ(copy.DBCol(1)->Width(), 91);
    EXPECT_EQ(copy.DBCol(1)->FieldName(), "RegistroID");
    EXPECT_EQ(copy.GetRowColorByKey(plat::Variant(marks[2])), Yellow);
    const plat::TFont* font = copy.GetCellFontByKey(1, plat::Variant(marks[3]));
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->HasStyle(plat::fsBold));
    EXPECT_TRUE(copy.GetRowSelectedByKey(plat::Variant(marks[1])));
    EXPECT_TRUE(copy.GetRowSelectedByKey(plat::Variant(marks[4])));
    EXPECT_FALSE(copy.GetRowSelectedByKey(plat::Variant(marks[2])));
    EXPECT_EQ(copy.GridStatus(), grRowSelect);

    // The copy keeps its own sets: a change on the source stays there.
    grid.SetRowColorByKey(plat::Variant(marks[2]), 0x1FFFFFFF);
    EXPECT_EQ(copy.GetRowColorByKey(plat::Variant(marks[2])), Yellow);
}

TEST_F(DBAssign, AnythingButADataAwareGridIsRefused)
{
    TtsGrid plain(nullptr);
    try {
        grid.Assign(&plain);
        FAIL() << "no error";
    } catch (const plat::Exception& error) {
        EXPECT_EQ(error.Message(), "dbgChuvas: Cannot assign TtsGrid to TtsDBGrid");
    }
    try {
        grid.Assign(nullptr);
        FAIL() << "no error";
    } catch (const plat::Exception& error) {
        EXPECT_EQ(error.Message(), "dbgChuvas: Cannot assign nil to TtsDBGrid");
    }
}

TEST_F(DBAssign, ASourceWithoutDataLeavesTheCopyUnbound)
{
    OpenTable();
    WindowGrid unbound(nullptr);
    grid.SetDataSourceProp(&source);
    grid.Assign(&unbound);
    EXPECT_FALSE(grid.DataBound());
}

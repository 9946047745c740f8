// The cell proxy of a bound grid in its three states: while a stored layout is
// read it keeps what is written in its own element and notes it; while the stored
// items are applied (here driven directly, as the layout reader will) it writes
// exactly the noted properties to the record's cell by key; at run time every
// property is the grid's by key.
#include <string>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/props/PropIds.h"
#include "grid/db/props/DBCellProxy.h"

using namespace grid;
using namespace grid::testing;

namespace {

constexpr plat::TColor Yellow = 0x0000FFFF;
constexpr plat::TColor NoColor = 0x1FFFFFFF;
constexpr int TotalCol = 2;

class DBCellProxyTest : public DBGridTest {
protected:
    void Bind()
    {
        OpenTable();
        cells.SetDataSourceProp(&source);
    }
    plat::Variant Key(int record) const { return plat::Variant(marks[static_cast<std::size_t>(record - 1)]); }

    LoadingGrid cells{nullptr};
};

}  // namespace

TEST_F(DBCellProxyTest, AStoredCellWritesOnlyWhatTheStreamWrote)
{
    Bind();
    const plat::Variant key = Key(3);
    cells.SetCellIs3DByKey(TotalCol, key, true);
    cells.SetCellShrinkPictureByKey(TotalCol, key, dopOn);
    cells.SetCellMaskNameByKey(TotalCol, key, "Total");

    TtsDBCell cell(&cells, key, TotalCol);
    cells.SetLoading(true);
    cell.SetColor(Yellow);
    cell.SetReadOnly(roOn);
    cell.SetParentFont(false);
    cell.GetFont()->SetSize(15);  // the stream fills the font the read gives
    cell.SetStretchPicture(dopOff);
    EXPECT_EQ(cell.GetColor(), Yellow) << "read from its own element";
    EXPECT_EQ(cell.GetMaskName(), "") << "the own element's, not the record's";
    EXPECT_TRUE(cell.AssignedProps() ==
                (TtsPropIdSet{prColor, prCellReadOnly, prParentFont, prFont, prPicture}))
        << "the mask read marks nothing";
    EXPECT_EQ(cells.GetCellColorByKey(TotalCol, key), NoColor) << "nothing reaches the grid while loading";
    EXPECT_EQ(cells.GetCellReadOnlyByKey(TotalCol, key), roDefault);
    cells.SetLoading(false);

    cells.ApplyStored(cell);
    EXPECT_EQ(cells.GetCellColorByKey(TotalCol, key), Yellow);
    EXPECT_EQ(cells.GetCellReadOnlyByKey(TotalCol, key), roOn);
    EXPECT_FALSE(cells.GetCellParentFontByKey(TotalCol, key));
    ASSERT_NE(cells.GetCellFontByKey(TotalCol, key), nullptr);
    EXPECT_EQ(cells.GetCellFontByKey(TotalCol, key)->Size(), 15);
    EXPECT_TRUE(cells.GetCellIs3DByKey(TotalCol, key)) << "not in the stream: kept";
    EXPECT_EQ(cells.GetCellMaskNameByKey(TotalCol, key), "Total") << "not in the stream: kept";
    EXPECT_EQ(cells.GetCellStretchPictureByKey(TotalCol, key), dopOff);
    EXPECT_EQ(cells.GetCellShrinkPictureByKey(TotalCol, key), dopDefault)
        << "the picture options share one mark: all four are written";
    EXPECT_EQ(cells.GetCellColorByKey(1, key), NoColor) << "the other column's cell is untouched";
    EXPECT_EQ(cells.GetCellColorByKey(TotalCol, Key(4)), NoColor) << "the other record's cell is untouched";
}

TEST_F(DBCellProxyTest, AStoredCellFollowingItsParentFontWritesNoFont)
{
    Bind();
    const plat::Variant key = Key(2);
    TtsDBCell cell(&cells, key, TotalCol);
    cells.SetLoading(true);
    cell.GetFont()->SetSize(30);
    cell.SetParentFont(true);
    cells.SetLoading(false);
    cells.ApplyStored(cell);
    EXPECT_EQ(cells.GetCellFontByKey(TotalCol, key), nullptr);
    EXPECT_TRUE(cells.GetCellParentFontByKey(TotalCol, key));
    EXPECT_EQ(cells.RecordCellProps().Count(), 0);
}

// A stored combo is copied into the own element while loading (its drop-down
// style with it) and into the record's cell on applying.
TEST_F(DBCellProxyTest, AStoredComboAndItsStyleReachTheCellOnApplying)
{
    Bind();
    const plat::Variant key = Key(5);
    TtsDBCell cell(&cells, key, TotalCol);
    cells.SetLoading(true);
    cell.CreateCombo();
    ASSERT_NE(cell.OwnElement(), nullptr);
    ASSERT_NE(cell.OwnElement()->Combo(), nullptr);
    cell.SetDropDownStyle(ddDropDownList);
    EXPECT_EQ(cell.OwnElement()->Combo()->DropDownStyle(), ddDropDownList) << "the element's combo takes the style";
    EXPECT_EQ(cells.GetCellComboByKey(TotalCol, key), nullptr);
    cells.SetLoading(false);

    cells.ApplyStored(cell);
    ASSERT_NE(cells.GetCellComboByKey(TotalCol, key), nullptr);
    EXPECT_NE(cells.GetCellComboByKey(TotalCol, key), cell.OwnElement()->Combo()) << "the cell keeps its own copy";
    EXPECT_EQ(cells.GetCellDropDownStyleByKey(TotalCol, key), ddDropDownList);
}

TEST_F(DBCellProxyTest, AtRunTimeTheProxyIsTheGridByKey)
{
    Bind();
    const plat::Variant key = Key(4);
    TtsDBCell cell(&cells, key, TotalCol);
    cell.SetColor(Yellow);
    cell.SetHorzAlignment(htaCenter);
    EXPECT_EQ(cells.GetCellColorByKey(TotalCol, key), Yellow);
    EXPECT_EQ(cells.GetCellAlignmentByKey(TotalCol, key), 2) << "the grid's setter ran with its side effects";
    EXPECT_EQ(TtsDBCell(&cells, key, TotalCol).GetColor(), Yellow) << "another proxy of the cell sees the same";
    EXPECT_EQ(cell.OwnElement(), nullptr);
    EXPECT_TRUE(cell.AssignedProps() == TtsPropIdSet());

    cell.CreateCombo();
    EXPECT_NE(cells.GetCellComboByKey(TotalCol, key), nullptr);

    EXPECT_FALSE(TtsDBCell(&cells, Key(1), TotalCol).GetSelected()) << "no element";
    cell.SetSelected(true);
    EXPECT_TRUE(cell.GetSelected());
    EXPECT_FALSE(TtsDBCell(&cells, key, 1).GetSelected()) << "the other column's cell";
    cell.SetSelected(false);
    EXPECT_FALSE(cell.GetSelected());
}

// Unbound, the key is a data row and the plain grid's cell answers.
TEST_F(DBCellProxyTest, UnboundTheProxyIsThePlainGridsCell)
{
    cells.SetCols(2);
    cells.SetRows(3);
    TtsDBCell cell(&cells, plat::Variant(2), TotalCol);
    cell.SetColor(Yellow);
    EXPECT_EQ(cells.GetCellColor(TotalCol, 2), Yellow);
    cell.SetSelected(true);
    EXPECT_TRUE(cell.GetSelected());
    EXPECT_TRUE(cells.FindCellElement(TotalCol, 2, false)->Selected());
}

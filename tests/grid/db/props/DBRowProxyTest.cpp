// The row proxy of a bound grid in its three states: while a stored layout is
// read it keeps what is written in its own element and notes it; while the stored
// items are applied (here driven directly, as the layout reader will) it writes
// exactly the noted properties to the record by key; at run time every property
// is the grid's by key.
#include <string>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/control/props/PropIds.h"
#include "grid/db/props/DBRowProxy.h"

using namespace grid;
using namespace grid::testing;

namespace {

constexpr plat::TColor Yellow = 0x0000FFFF;
constexpr plat::TColor NoColor = 0x1FFFFFFF;

class DBRowProxyTest : public DBGridTest {
protected:
    void Bind()
    {
        OpenTable();
        rows.SetDataSourceProp(&source);
    }
    plat::Variant Key(int record) const { return plat::Variant(marks[static_cast<std::size_t>(record - 1)]); }

    LoadingGrid rows{nullptr};
};

}  // namespace

TEST_F(DBRowProxyTest, AStoredRowWritesOnlyWhatTheStreamWrote)
{
    Bind();
    const plat::Variant key = Key(3);
    rows.SetRowIs3DByKey(key, true);
    rows.SetRowShrinkPictureByKey(key, dopOn);

    TtsDBRow row(&rows, key);
    rows.SetLoading(true);
    row.SetColor(Yellow);
    row.SetParentFont(false);
    row.GetFont()->SetSize(15);  // the stream fills the font the read gives
    row.SetStretchPicture(dopOff);
    EXPECT_EQ(row.GetHeight(), rows.DefaultRowHeight());
    EXPECT_EQ(row.GetColor(), Yellow) << "read from its own element";
    EXPECT_TRUE(row.AssignedProps() ==
                (TtsPropIdSet{prColor, prParentFont, prFont, prPicture}))
        << "the height read marks nothing";
    EXPECT_EQ(rows.GetRowColorByKey(key), NoColor) << "nothing reaches the grid while loading";
    rows.SetLoading(false);

    rows.ApplyStored(row);
    EXPECT_EQ(rows.GetRowColorByKey(key), Yellow);
    EXPECT_FALSE(rows.GetRowParentFontByKey(key));
    ASSERT_NE(rows.GetRowFontByKey(key), nullptr);
    EXPECT_EQ(rows.GetRowFontByKey(key)->Size(), 15);
    EXPECT_TRUE(rows.GetRowIs3DByKey(key)) << "not in the stream: kept";
    EXPECT_EQ(rows.GetRowStretchPictureByKey(key), dopOff);
    EXPECT_EQ(rows.GetRowShrinkPictureByKey(key), dopDefault)
        << "the picture options share one mark: all four are written";
}

TEST_F(DBRowProxyTest, AStoredRowFollowingItsParentFontWritesNoFont)
{
    Bind();
    const plat::Variant key = Key(2);
    TtsDBRow row(&rows, key);
    rows.SetLoading(true);
    row.GetFont()->SetSize(30);
    row.SetParentFont(true);
    rows.SetLoading(false);
    rows.ApplyStored(row);
    EXPECT_EQ(rows.GetRowFontByKey(key), nullptr);
    EXPECT_EQ(rows.RecordRowProps().Count(), 0);
}

TEST_F(DBRowProxyTest, AtRunTimeTheProxyIsTheGridByKey)
{
    Bind();
    const plat::Variant key = Key(4);
    TtsDBRow row(&rows, key);
    row.SetColor(Yellow);
    EXPECT_EQ(rows.GetRowColorByKey(key), Yellow);
    EXPECT_EQ(TtsDBRow(&rows, key).GetColor(), Yellow) << "another proxy of the key sees the same";
    EXPECT_EQ(row.OwnElement(), nullptr);

    row.SetSelected(true);
    EXPECT_TRUE(row.GetSelected());
    row.SetSelected(false);
    EXPECT_EQ(rows.RecordRowProps().Count(), 1) << "only the colour's element is left";

    // Rows of a record window keep no height or display index of their own.
    row.SetHeight(50);
    EXPECT_EQ(row.GetHeight(), rows.DefaultRowHeight());
    EXPECT_EQ(row.GetDisplayIndex(), -1);
    EXPECT_FALSE(row.HeightStored());
    EXPECT_FALSE(row.DisplayRowStored());
}

// The bound grid's published table: a copy and a form stream carry the grid's
// settings and its data settings by it, the data source by name, the row count
// only while unbound, and leave defaults out of the stream.
#include <string>

#include "tests/grid/db/DBGridFixture.h"
#include "tests/grid/db/stream/FormStreamSupport.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/objects/PropInfo.h"
#include "platform/rtl/files/Streams.h"

using namespace grid;
using namespace grid::testing;

namespace {

bool Holds(const std::string& bytes, const std::string& name) { return bytes.find(name) != std::string::npos; }

// Settings away from every default, on the grid's and on the data side.
void SetAwayFromDefaults(TtsCustomDBGrid& grid)
{
    grid.SetHeadingColor(0x00FF00);
    grid.SetRowBarOn(false);
    grid.SetGridLines(glNone);
    grid.SetProvideGridMenu(true);
    grid.SetBookmarkCompareType(bctAsString);
    grid.SetExactRowCount(false);
    grid.SetAutoInsert(false);
    grid.SetConfirmDelete(false);
    grid.SetRecordSelection(rseBookmarkSet);
    grid.SetDatasetType(dstStandard);
    grid.SetFieldState(fsCustomized);
}

void ExpectAwayFromDefaults(const TtsCustomDBGrid& grid, const char* what)
{
    EXPECT_EQ(grid.HeadingColor(), 0x00FF00U) << what;
    EXPECT_FALSE(grid.RowBarOn()) << what;
    EXPECT_EQ(grid.GridLines(), glNone) << what;
    EXPECT_TRUE(grid.ProvideGridMenu()) << what;
    EXPECT_EQ(grid.BookmarkCompareType(), bctAsString) << what;
    EXPECT_FALSE(grid.ExactRowCount()) << what;
    EXPECT_FALSE(grid.AutoInsert()) << what;
    EXPECT_FALSE(grid.ConfirmDelete()) << what;
    EXPECT_EQ(grid.StoredRecordSelection(), rseBookmarkSet) << what;
    EXPECT_EQ(grid.DatasetType(), dstStandard) << what;
    EXPECT_EQ(grid.FieldState(), fsCustomized) << what;
}

using DBPublishedProps = DBGridTest;

}  // namespace

TEST_F(DBPublishedProps, TheTableHoldsTheGridsAndTheDataSettingsOnce)
{
    const plat::TPropTable& table = TtsCustomDBGrid::ClassProps();
    EXPECT_EQ(grid.PublishedProps(), &table);
    for (const char* name : {"DataSource", "DatasetType", "FieldState", "BookmarkType", "BookmarkCompareType",
                             "RecordSelection", "ExactRowCount", "AutoInsert", "ConfirmDelete", "UseRecordIds",
                             "Rows", "Cols", "HeadingColor", "Font"}) {
        int seen = 0;
        for (const plat::TPropInfo* prop : table.Properties())
            seen += prop->Name == name ? 1 : 0;
        EXPECT_EQ(seen, 1) << name;
    }
}

TEST_F(DBPublishedProps, ACopyTakesEverySettingByTheTableAndBindsLast)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    SetAwayFromDefaults(grid);
    WindowGrid copy(nullptr);
    copy.SetName("dbgCopia");
    copy.Assign(&grid);
    ExpectAwayFromDefaults(copy, "copy");
    EXPECT_EQ(copy.DataSource(), &source);
    EXPECT_TRUE(copy.DataActive());

    // A non-ordered bookmark type forces the set mode; the copy keeps the mode asked for.
    grid.SetRecordSelection(rseBookmarkRange);
    grid.SetBookmarkType(bmtNonOrdered);
    WindowGrid second(nullptr);
    second.Assign(&grid);
    EXPECT_EQ(second.BookmarkType(), bmtNonOrdered);
    EXPECT_EQ(second.StoredRecordSelection(), rseBookmarkRange);
    EXPECT_EQ(second.GetRecordSelection(), rseBookmarkSet);
    EXPECT_EQ(second.DatasetType(), dstStandard);
}

TEST_F(DBPublishedProps, AFormStreamCarriesTheSettingsAndFindsTheDataSourceByName)
{
    OpenTable();
    plat::TComponent form(nullptr);
    auto* named = new plat::TDataSource(&form);
    named->SetName("dsChuvas");
    named->SetDataSet(&table);
    WindowGrid saving(nullptr);
    WindowGrid* saved = &saving;
    saved->SetName("dbgChuvas");

    // Defaults stay out of the stream; an unbound grid stores its rows.
    const std::string fresh = SaveForm(*saved);
    for (const char* name : {"DatasetType", "ExactRowCount", "BookmarkType", "RecordSelection", "DataSource"})
        EXPECT_FALSE(Holds(fresh, name)) << name;
    EXPECT_TRUE(Holds(fresh, "Rows"));

    saved->SetDataSourceProp(named);
    SetAwayFromDefaults(*saved);
    const std::string bytes = SaveForm(*saved);
    EXPECT_TRUE(Holds(bytes, "DataSource"));
    EXPECT_TRUE(Holds(bytes, "dsChuvas"));
    EXPECT_FALSE(Holds(bytes, "Rows")) << "the count is the dataset's while bound";
    EXPECT_TRUE(Holds(bytes, "Cols")) << "customised columns are the application's";

    auto* loaded = new WindowGrid(&form);
    loaded->SetName("dbgChuvas");
    LoadForm(*loaded, bytes);
    ExpectAwayFromDefaults(*loaded, "loaded");
    EXPECT_EQ(loaded->DataSource(), named);
    EXPECT_TRUE(loaded->DataActive());
    EXPECT_EQ(loaded->Rows(), 6);
}

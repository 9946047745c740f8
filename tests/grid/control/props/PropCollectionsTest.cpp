#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "grid/control/props/Cell.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/PropCollections.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/CountingGrid.h"
#include "tests/grid/control/GridTestSupport.h"

namespace grid {
namespace {

using plat::TComponentStateFlag;
using testing::CountingGrid;
using testing::Raised;

// The grid in the state a component stream gives it while it writes or reads it.
class StreamState {
public:
    StreamState(TtsBaseGrid& grid, std::initializer_list<TComponentStateFlag> flags) : grid_(grid), flags_(flags)
    {
        for (TComponentStateFlag f : flags_)
            grid_.SetState(f, true);
    }
    ~StreamState()
    {
        for (TComponentStateFlag f : flags_)
            grid_.SetState(f, false);
    }
    StreamState(const StreamState&) = delete;
    StreamState& operator=(const StreamState&) = delete;

private:
    TtsBaseGrid& grid_;
    std::vector<TComponentStateFlag> flags_;
};

std::string Written(TtsBaseGrid& grid, const std::function<std::unique_ptr<plat::TCollection>()>& make)
{
    const StreamState writing(grid, {TComponentStateFlag::Writing});
    const std::unique_ptr<plat::TCollection> collection = make();
    plat::TMemoryStream stream;
    plat::TWriter writer(stream);
    writer.WriteCollection(*collection);
    return {reinterpret_cast<const char*>(stream.Memory()), stream.Bytes().size()};
}

void ReadInto(TtsBaseGrid& grid, plat::TCollection& collection, const std::string& bytes)
{
    const StreamState reading(grid, {TComponentStateFlag::Reading, TComponentStateFlag::Loading});
    plat::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    plat::TReader reader(stream);
    reader.ReadCollection(collection);
}

std::string Cols(TtsBaseGrid& grid)
{
    return Written(grid, [&] { return grid.GetColCollection(true); });
}
std::string Rows(TtsBaseGrid& grid)
{
    return Written(grid, [&] { return grid.GetRowCollection(true); });
}
std::string Cells(TtsBaseGrid& grid)
{
    return Written(grid, [&] { return grid.GetCellCollection(true); });
}

bool Holds(const std::string& bytes, const std::string& name) { return bytes.find(name) != std::string::npos; }

class PropCollectionsTest : public ::testing::Test {
protected:
    PropCollectionsTest() { plat::Application(); }

    TtsCol& Col(TtsBaseGrid& grid, int dataCol) { return *grid.GridCols().Item(dataCol); }

    CountingGrid source;
    CountingGrid target;
};

TEST_F(PropCollectionsTest, ColumnsRowsAndCellsComeBackInAnotherGrid)
{
    plat::TFont bold;
    bold.SetName("Arial");
    bold.SetStyle(plat::fsBold);
    bold.SetColor(plat::clRed);
    TtsCol& total = Col(source, 2);
    total.SetHeading("&Total");
    total.SetWidth(90);
    total.SetHorzAlignment(htaRight);
    total.SetFont(&bold);
    Col(source, 3).SetVisible(false);
    Col(source, 4).SetDisplayCol(1);
    source.SetRowHeightProp(3, 30);
    source.SetRowColor(5, plat::clBlue);
    source.SetCellColor(2, 4, plat::clYellow);
    source.SetCellReadOnly(3, 5, roOn);
    source.SetCellFont(4, 6, &bold);

    const auto cols = target.GetColCollection(false);
    ReadInto(target, *cols, Cols(source));
    const auto rows = target.GetRowCollection(false);
    ReadInto(target, *rows, Rows(source));
    const auto cells = target.GetCellCollection(false);
    ReadInto(target, *cells, Cells(source));

    EXPECT_EQ(cols->Count(), source.Cols());  // a column moved: every column says where it stands
    TtsCol& read = Col(target, 2);
    EXPECT_EQ(read.GetHeading(), "&Total");
    EXPECT_EQ(read.AcceleratorPos(), 1);
    EXPECT_EQ(read.Width(), 90);
    EXPECT_EQ(read.HorzAlignment(), htaRight);
    EXPECT_EQ(read.Alignment(), 1);
    EXPECT_FALSE(read.ParentFont());
    ASSERT_NE(read.Font(), nullptr);
    EXPECT_TRUE(read.Font()->SameAs(bold));
    EXPECT_FALSE(Col(target, 3).Visible());
    EXPECT_EQ(Col(target, 3).Width(), 64);
    EXPECT_EQ(target.DataColnr(1), 4);
    EXPECT_TRUE(Col(target, 5).IsDefault());

    EXPECT_EQ(target.GetRowHeightProp(3), 30);
    EXPECT_EQ(target.GetRowColor(5), plat::clBlue);
    EXPECT_EQ(target.GridRows().Item(4), nullptr);

    EXPECT_EQ(target.GetCellColor(2, 4), plat::clYellow);
    EXPECT_EQ(target.GetCellReadOnly(3, 5), roOn);
    ASSERT_NE(target.GetCellFont(4, 6), nullptr);
    EXPECT_TRUE(target.GetCellFont(4, 6)->SameAs(bold));
    EXPECT_FALSE(target.GetCellParentFont(4, 6));
    EXPECT_EQ(target.CellProps().Count(), 3);
    // The same collections written again from the copy are the same bytes.
    EXPECT_EQ(Cols(target), Cols(source));
    EXPECT_EQ(Rows(target), Rows(source));
    EXPECT_EQ(Cells(target), Cells(source));
}

TEST_F(PropCollectionsTest, DefaultsStayOutOfTheStream)
{
    EXPECT_EQ(source.GetColCollection(true)->Count(), 0);
    EXPECT_EQ(source.GetRowCollection(true)->Count(), 0);
    EXPECT_EQ(source.GetCellCollection(true)->Count(), 0);

    Col(source, 2).SetHeading("Mês");
    source.SetCellColor(2, 2, plat::clRed);
    const std::string cols = Cols(source);
    EXPECT_TRUE(Holds(cols, "Heading"));
    for (const char* name : {"Width", "Visible", "Font", "Color", "FieldName", "SpinIncrement", "DisplayCol"})
        EXPECT_FALSE(Holds(cols, name)) << name;
    const std::string cells = Cells(source);
    EXPECT_TRUE(Holds(cells, "Color"));
    EXPECT_FALSE(Holds(cells, "ReadOnly"));
    EXPECT_FALSE(Holds(cells, "Font"));
}

TEST_F(PropCollectionsTest, AWidthThatIsTheStreamsDefaultSurvivesAGridWithAnother)
{
    source.SetDefaultColWidth(80);
    Col(source, 2).SetWidth(64);
    target.SetDefaultColWidth(80);
    const auto cols = target.GetColCollection(false);
    ReadInto(target, *cols, Cols(source));
    EXPECT_EQ(Col(target, 2).Width(), 64);
}

TEST_F(PropCollectionsTest, AMovedRowWithoutPropertiesIsWrittenAndLeavesNoRowObject)
{
    source.SetRowDisplayRow(3, 1);
    const auto written = source.GetRowCollection(true);
    ASSERT_GE(written->Count(), 1);
    const auto& first = static_cast<const TtsRowItem&>(*written->Items(0));
    EXPECT_EQ(first.DataRow(), 3);
    EXPECT_EQ(first.DisplayRow(), 1);
    EXPECT_EQ(first.Row(), nullptr);

    const auto rows = target.GetRowCollection(false);
    ReadInto(target, *rows, Rows(source));
    for (int displayRow = 1; displayRow <= target.Rows(); ++displayRow)
        EXPECT_EQ(target.DataRownr(displayRow), source.DataRownr(displayRow)) << displayRow;
    for (int dataRow = 1; dataRow <= target.Rows(); ++dataRow)
        EXPECT_EQ(target.GridRows().Item(dataRow), nullptr) << dataRow;
}

TEST_F(PropCollectionsTest, AWrittenRowCarriesItsSelection)
{
    source.SetRowColor(6, plat::clRed);
    source.SetRowSelected(6, true);
    const auto rows = target.GetRowCollection(false);
    ReadInto(target, *rows, Rows(source));
    EXPECT_TRUE(target.GetRowSelected(6));
    EXPECT_FALSE(target.GetRowSelected(5));
}

TEST_F(PropCollectionsTest, ByFieldNameStoredColumnsFindTheirNamesAndTheRestIsDropped)
{
    Col(source, 2).SetFieldName("Total");
    Col(source, 2).SetColor(plat::clRed);
    Col(source, 3).SetFieldName("Gone");
    Col(source, 3).SetHeading("Lost");
    Col(target, 5).SetFieldName("TOTAL");
    Col(target, 5).SetIs3D(true);
    target.SetLoadByDataCol(false);
    target.SetLoadPropSet(TtsPropIdSet::All());

    const auto cols = target.GetColCollection(false);
    ReadInto(target, *cols, Cols(source));

    EXPECT_EQ(Col(target, 5).Color(), plat::clRed);
    EXPECT_FALSE(Col(target, 5).Is3D());  // reset before the stored properties
    for (int dataCol = 1; dataCol <= target.Cols(); ++dataCol)
        EXPECT_NE(Col(target, dataCol).GetHeading(), "Lost");
    ASSERT_NE(cols->ScratchGrid(), nullptr);
    EXPECT_EQ(cols->ScratchCol()->GetHeading(), "Lost");
    ASSERT_EQ(target.LoadColMap().Count(), 3);
    EXPECT_EQ(target.LoadColMap().Get(1), 5);
    EXPECT_EQ(target.LoadColMap().Get(2), 0);
}

TEST_F(PropCollectionsTest, TwoItemsForOneCellApplyBoth)
{
    const auto cells = target.GetCellCollection(false);
    {
        const StreamState reading(target, {TComponentStateFlag::Reading});
        for (plat::TColor color : {plat::clRed, plat::clGreen}) {
            auto* item = static_cast<TtsCellItem*>(cells->Add());
            item->SetDataCol(2);
            item->SetDataRow(3);
            item->Cell()->SetColor(color);
            EXPECT_TRUE(item->OwnsCell());
        }
    }
    EXPECT_EQ(target.GetCellColor(2, 3), plat::clGreen);
    EXPECT_EQ(target.CellProps().Count(), 1);
}

TEST_F(PropCollectionsTest, ItemsNamingNoRowOrColumnOfTheGridRaiseItsError)
{
    source.SetRowColor(9, plat::clRed);
    Col(source, 9).SetColor(plat::clRed);
    target.SetRows(5);
    target.SetCols(5);
    const auto rows = target.GetRowCollection(false);
    EXPECT_EQ(Raised([&] { ReadInto(target, *rows, Rows(source)); }), "grid: Grid1: Row index 9 out of range");
    const auto cols = target.GetColCollection(false);
    EXPECT_EQ(Raised([&] { ReadInto(target, *cols, Cols(source)); }), "grid: Grid1: Column index 9 out of range");
}

}  // namespace
}  // namespace grid

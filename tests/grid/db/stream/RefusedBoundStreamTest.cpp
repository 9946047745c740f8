// A form stream a bound grid refuses leaves it as it was: bound to its data
// source with the dataset's rows, and every property of its written form what
// it was before, whichever property the stream was refused for.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/objects/Filer.h"
#include "tests/grid/control/stream/StreamedComboScene.h"
#include "tests/grid/db/DBGridFixture.h"
#include "tests/grid/db/stream/FormStreamSupport.h"

using namespace grid;
using namespace grid::testing;

namespace {

std::string Written(TtsBaseGrid& grid)
{
    plat::TMemoryStream out;
    plat::TWriter(out).WriteProperties(grid);
    return BytesOf(out);
}

using RefusedBoundStream = DBGridTest;

TEST_F(RefusedBoundStream, ARefusedFormStreamLeavesABoundGridBoundAndAsItWas)
{
    struct Case {
        const char* property;
        std::int64_t value;
    };
    // The first refused before any of the grid's own entries, the others after
    // the counts and sizes the stream sets before them.
    const Case cases[] = {
        {"Height", 1000000},
        {"Rows", (1 << 20) + 1},
        {"DefaultRowHeight", 40000},
        {"FixedRowCount", (1 << 20) + 1},
        {"RowBarWidth", -1},
    };
    OpenTable();
    plat::TComponent form(nullptr);
    auto* named = new plat::TDataSource(&form);
    named->SetName("dsChuvas");
    named->SetDataSet(&table);

    // The stream of an unbound grid laid out otherwise: it holds its rows.
    TtsCustomDBGrid other(nullptr);
    other.SetName("dbgChuvas");
    other.SetCols(7);
    other.SetRows(3);
    other.SetDefaultColWidth(60);
    other.SetDefaultRowHeight(22);
    other.SetFixedRowCount(1);
    other.SetHeadingColor(0x00FF00);
    other.SetExactRowCount(false);
    other.SetRowBarWidth(12);
    other.SetBounds(5, 6, 300, 150);
    const std::string good = SaveForm(other);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        auto* bound = new WindowGrid(&form);
        bound->SetName("dbgChuvas");
        bound->SetDataSourceProp(named);
        bound->SetRowBarWidth(20);
        ASSERT_TRUE(bound->DataActive());
        const int rows = bound->Rows();
        const int cols = bound->Cols();
        const std::string before = Written(*bound);
        try {
            LoadForm(*bound, WithInteger(good, c.property, c.value));
            ADD_FAILURE() << "accepted";
        } catch (const plat::EReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.property), std::string::npos) << e.what();
        }
        EXPECT_EQ(bound->DataSource(), named);
        EXPECT_TRUE(bound->DataActive());
        EXPECT_EQ(bound->Rows(), rows);
        EXPECT_EQ(bound->Cols(), cols);
        EXPECT_EQ(Written(*bound), before);
        delete bound;
    }
}

}  // namespace

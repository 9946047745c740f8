// A size or font a program gives a column, row or cell comes back as it was
// from a saved layout and from a form stream, whatever the grid's own defaults
// are: a width (height) equal to the stream's default 64 (14) on a grid whose
// default is another, equal to the grid's default where the stream's differs,
// or 0, and an own font equal to a new font where the grid's font is another.
// The reading grid is one built as the first, one that already holds another
// layout with other defaults and counts, and, for the form stream, a new grid.
#include <gtest/gtest.h>

#include <string>

#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/ui/graphics/Font.h"
#include "tests/grid/control/stream/StreamedComboScene.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::BytesOf;
using testing::FillStream;
using testing::FormStreamOf;
using testing::ReadFormStream;

class SizeKeptTest : public plat::test::UiTest {};

class SizedGrid : public TtsGrid {
public:
    SizedGrid(int defaultWidth, int defaultHeight) : TtsGrid(nullptr)
    {
        SetName("Grid1");
        SetBorderStyle(plat::bsNone);
        SetCols(3);
        SetRows(4);
        SetDefaultColWidth(defaultWidth);
        SetDefaultRowHeight(defaultHeight);
        SetBounds(0, 0, 300, 200);
    }
};

std::string Layout(TtsBaseGrid& grid)
{
    plat::TMemoryStream stream;
    grid.SaveToStream(stream, true);
    return BytesOf(stream);
}

void LoadLayout(TtsBaseGrid& grid, const std::string& bytes)
{
    plat::TMemoryStream stream;
    FillStream(stream, bytes);
    grid.LoadFromStream(stream, true);
}


constexpr int StreamWidth = 64, StreamHeight = 14;

// What the program gave: column 2's width, row 3's height, and the fonts.
struct Given {
    int width, height;
};

std::string Sizes(SizedGrid& grid)
{
    return "defaults " + std::to_string(grid.DefaultColWidth()) + "/" + std::to_string(grid.DefaultRowHeight()) +
           ", column 2 " + std::to_string(grid.GridCols().Item(2)->Width()) + " (shown " +
           std::to_string(grid.GetColWidths(grid.DisplayColOf(2))) + "), row 3 " +
           std::to_string(grid.GetRowHeightProp(3)) + " (shown " +
           std::to_string(grid.GetRowHeights(grid.DisplayRowOf(3))) + ")";
}

TEST_F(SizeKeptTest, ASizeEqualToEitherDefaultComesBackFromALayoutAndAFormStream)
{
    struct Case {
        int defaultWidth, defaultHeight;
        Given given;
    };
    const Case cases[] = {
        {90, 20, {StreamWidth, StreamHeight}},  // the stream's defaults on a grid with others
        {90, 20, {90, 20}},                     // the grid's own
        {90, 20, {0, 0}},
        {90, 20, {33, 27}},
        {StreamWidth, StreamHeight, {90, 20}},  // a grid on the stream's defaults
        {StreamWidth, StreamHeight, {StreamWidth, StreamHeight}},
        {StreamWidth, StreamHeight, {0, 0}},
        {0, 0, {StreamWidth, StreamHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("grid defaults " + std::to_string(c.defaultWidth) + "/" + std::to_string(c.defaultHeight) +
                     ", sizes given " + std::to_string(c.given.width) + "/" + std::to_string(c.given.height));
        SizedGrid grid(c.defaultWidth, c.defaultHeight);
        grid.GridCols().Item(2)->SetWidth(c.given.width);
        grid.SetRowHeightProp(3, c.given.height);
        const std::string sizes = Sizes(grid);
        ASSERT_EQ(grid.GridCols().Item(2)->Width(), c.given.width);
        ASSERT_EQ(grid.GetRowHeightProp(3), c.given.height);

        const std::string layout = Layout(grid);
        SizedGrid sameBuild(c.defaultWidth, c.defaultHeight);
        LoadLayout(sameBuild, layout);
        EXPECT_EQ(Sizes(sameBuild), sizes) << "layout into a grid built as the first";
        SizedGrid other(41, 33);
        other.SetCols(6);
        other.SetRows(9);
        other.GridCols().Item(2)->SetWidth(12);
        other.SetRowHeightProp(3, 45);
        LoadLayout(other, layout);
        EXPECT_EQ(Sizes(other), sizes) << "layout into a grid holding another";

        const std::string form = FormStreamOf(grid);
        TtsGrid fresh(nullptr);
        ReadFormStream(fresh, form);
        EXPECT_EQ(fresh.GridCols().Item(2)->Width(), c.given.width) << "form stream";
        EXPECT_EQ(fresh.GetRowHeightProp(3), c.given.height) << "form stream";
    }
}

TEST_F(SizeKeptTest, AnOwnFontEqualToANewFontComesBackWhereTheGridsFontIsAnother)
{
    for (const bool layout : {true, false}) {
        SCOPED_TRACE(layout ? "layout" : "form stream");
        SizedGrid grid(90, 20);
        plat::TFont gridFont;
        gridFont.SetHeight(-19);
        gridFont.SetStyle(plat::fsBold);
        grid.Font().Assign(&gridFont);
        const plat::TFont plain;  // a new font: the stream's own defaults
        grid.GridCols().Item(2)->SetFont(&plain);
        grid.SetRowFont(3, &plain);
        grid.SetCellFont(1, 1, &plain);

        SizedGrid back(90, 20);
        if (layout)
            LoadLayout(back, Layout(grid));
        else
            ReadFormStream(back, FormStreamOf(grid));
        struct Item {
            const char* name;
            const plat::TFont& font;
        };
        for (const Item& item : {Item{"column 2", back.CellFont(2, 2)}, Item{"row 3", back.CellFont(1, 3)},
                                 Item{"cell 1,1", back.CellFont(1, 1)}}) {
            EXPECT_EQ(item.font.Height(), plain.Height()) << item.name;
            EXPECT_EQ(item.font.Style(), plain.Style()) << item.name;
        }
        EXPECT_EQ(back.CellFont(3, 2).Height(), gridFont.Height()) << "a cell that follows the grid";
    }
}

}  // namespace
}  // namespace grid

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "grid/support/customgrid/CustomGrid.h"
#include "grid/support/common/GridErrors.h"
#include "tests/grid/support/GridTestLayout.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/ScrollBars.h"

namespace grid {
namespace {

using plat::Rect;
using plat::TRect;

// A base grid that draws nothing of its own and records what the base tells it.
class TestGrid : public TCustomGrid_ts {
public:
    explicit TestGrid(plat::TComponent* owner = nullptr) : TCustomGrid_ts(owner) {}

    struct Drawn {
        int col;
        int row;
        TRect rect;
        TGridDrawState state;
    };
    std::vector<Drawn> drawn;
    std::vector<std::pair<int, int>> countChanges;
    std::vector<std::pair<int, int>> colMoves;
    int topLeftShifts = 0;

    using TCustomGrid_ts::FindSizingZone;
    using TCustomGrid_ts::ShiftColsRows;

    void PaintNow()
    {
        drawn.clear();
        Update();
    }

protected:
    void DrawGridCell(int col, int row, const TRect& rect, TGridDrawState state) override
    {
        drawn.push_back({col, row, rect, state});
    }
    void CountsChangedNotify(int oldCols, int oldRows) override { countChanges.emplace_back(oldCols, oldRows); }
    void ColMovedNotify(int from, int to) override { colMoves.emplace_back(from, to); }
    void TopLeftShifted() override
    {
        ++topLeftShifts;
        TCustomGrid_ts::TopLeftShifted();
    }
};

class CustomGridTest : public ::testing::Test {
protected:
    CustomGridTest()
    {
        test::LayOutTestGrid(grid);
        grid.PaintNow();
    }

    // Each cell takes its size plus the one-pixel line: columns start every 51, rows every 21.
    TestGrid grid;
};

TEST_F(CustomGridTest, ConstructedWithTheDocumentedDefaults)
{
    TestGrid fresh;
    EXPECT_EQ(fresh.ColCount(), 5);
    EXPECT_EQ(fresh.RowCount(), 5);
    EXPECT_EQ(fresh.FixedCols(), 1);
    EXPECT_EQ(fresh.FixedRows(), 1);
    EXPECT_EQ(fresh.DefaultColWidth(), 64);
    EXPECT_EQ(fresh.DefaultRowHeight(), 24);
    EXPECT_EQ(fresh.Width(), 320);
    EXPECT_EQ(fresh.Height(), 120);
    EXPECT_EQ(fresh.GridLineWidth(), 1);
    EXPECT_EQ(fresh.Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}));
    EXPECT_EQ(fresh.ScrollBars(), ssBoth);
    EXPECT_EQ(fresh.Current(), (TGridCoord{1, 1}));
    EXPECT_EQ(fresh.Anchor(), (TGridCoord{1, 1}));
    EXPECT_EQ(fresh.LeftCol(), 1);
    EXPECT_EQ(fresh.TopRow(), 1);
    EXPECT_EQ(fresh.Color(), plat::clWindow);
    EXPECT_TRUE(fresh.TabStop());
}

TEST_F(CustomGridTest, CountsAndFixedCountsKeepTheirRules)
{
    TestGrid g;
    g.SetColCount(0);
    EXPECT_EQ(g.ColCount(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.Col(), 0);

    TestGrid h;
    struct Case {
        int fixed;
        const char* message;
    };
    for (const Case c : {Case{5, SFixedColTooBig}, Case{9, SFixedColTooBig}, Case{-1, SIndexOutOfRange}}) {
        try {
            h.SetFixedCols(c.fixed);
            ADD_FAILURE() << c.fixed << " was accepted";
        } catch (const EInvalidGridOperation& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(h.FixedCols(), 1);
    }
    EXPECT_THROW(h.SetFixedRows(5), EInvalidGridOperation);

    h.SetFixedCols(2);
    EXPECT_EQ(h.Current(), (TGridCoord{2, 1}));
    EXPECT_EQ(h.LeftCol(), 2);
}

TEST_F(CustomGridTest, WidthsAreDefaultsUntilSetAndANewDefaultResetsThem)
{
    EXPECT_FALSE(grid.ColWidthsList().Exists());
    EXPECT_EQ(grid.GetColWidths(7), 50);
    grid.SetColWidths(7, 80);
    EXPECT_TRUE(grid.ColWidthsList().Exists());
    EXPECT_EQ(grid.GetColWidths(7), 80);
    EXPECT_EQ(grid.GetColWidths(6), 50);
    EXPECT_EQ(grid.GetColWidths(25), 50);  // beyond the count: the default
    EXPECT_THROW(grid.SetColWidths(20, 10), EInvalidGridOperation);
    grid.SetDefaultColWidth(40);
    EXPECT_FALSE(grid.ColWidthsList().Exists());
    EXPECT_EQ(grid.GetColWidths(7), 40);
}

TEST_F(CustomGridTest, ReducingTheRowsMovesTheCurrentCellAndKeepsTheWidths)
{
    grid.SetColWidths(3, 70);
    grid.MoveCurrent(4, 40, true, false);
    grid.countChanges.clear();
    grid.SetRowCount(10);
    EXPECT_EQ(grid.Current(), (TGridCoord{4, 9}));
    EXPECT_EQ(grid.Anchor(), (TGridCoord{4, 9}));
    ASSERT_EQ(grid.countChanges.size(), 1u);
    EXPECT_EQ(grid.countChanges[0], (std::pair{20, 50}));
    grid.SetColCount(25);
    EXPECT_EQ(grid.ColWidthsList().Count(), 25);
    EXPECT_EQ(grid.GetColWidths(3), 70);
    EXPECT_EQ(grid.GetColWidths(24), 50);
}

TEST_F(CustomGridTest, CellAtPointGivesTheTrailingLineToItsCell)
{
    struct Case {
        int x, y;
        TGridCoord cell;
    };
    const Case cases[] = {
        {0, 0, {0, 0}},        // corner of the fixed area
        {49, 19, {0, 0}},      // last pixel inside
        {50, 20, {0, 0}},      // on the lines right of and below the cell
        {51, 21, {1, 1}},      // first scrollable cell
        {299, 119, {5, 5}},    // partly visible cells at the far edge
        {10, 2000, {-1, -1}},  // below the last row
        {-1, 5, {-1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.CellAtPoint(c.x, c.y), c.cell) << c.x << "," << c.y;

    TestGrid few;
    few.SetBorderStyle(plat::bsNone);
    few.SetScrollBars(ssNone);
    few.SetBounds(0, 0, 400, 400);
    EXPECT_EQ(few.CellAtPoint(100, 5 * 25 + 3), (TGridCoord{-1, -1}));  // below the last of 5 rows
    EXPECT_EQ(few.CellAtPoint(5 * 65 + 3, 10), (TGridCoord{-1, -1}));   // right of the last column
}

TEST_F(CustomGridTest, CellRangeBoundsCoverOnlyWhatShows)
{
    EXPECT_EQ(grid.CellRect(1, 1), Rect(51, 21, 101, 41));
    EXPECT_EQ(grid.CellRangeBounds(0, 0, 2, 1), Rect(0, 0, 152, 41));
    // A range running past the last fully visible column ends with the next one, cut to the client.
    EXPECT_EQ(grid.CellRangeBounds(4, 1, 15, 1), Rect(204, 21, 300, 41));

    grid.SetViewLeftCol(5);
    EXPECT_EQ(grid.CellRect(3, 1), TRect{});                    // scrolled out of view
    EXPECT_EQ(grid.CellRangeBounds(3, 1, 5, 1), Rect(51, 21, 101, 41));  // starts at the first shown
    EXPECT_EQ(grid.CellRect(0, 1), Rect(0, 21, 50, 41));        // fixed cells stay
    EXPECT_EQ(grid.CellRect(15, 1), TRect{});                   // far beyond the visible ones
}

TEST_F(CustomGridTest, ShiftingByOneColumnScrollsAndInvalidatesOnlyTheUncoveredStrip)
{
    EXPECT_FALSE(grid.HasUpdate());
    grid.ShiftTopLeft(2, 1);
    EXPECT_EQ(grid.LeftCol(), 2);
    EXPECT_EQ(grid.topLeftShifts, 1);
    ASSERT_TRUE(grid.HasUpdate());
    // The area right of the fixed column moved 51 pixels to the left.
    EXPECT_EQ(grid.UpdateBounds(), Rect(300 - 51, 0, 300, 120));
    grid.PaintNow();

    grid.ShiftTopLeft(12, 1);  // more than a screenful
    EXPECT_EQ(grid.UpdateBounds(), Rect(0, 0, 300, 120));
}

TEST_F(CustomGridTest, AShiftMovesPixelsUpToTheScrollableWidthAndRepaintsWholeBeyondIt)
{
    // 51 pixels a column right of the fixed one; the scrollable part is 249 wide.
    struct Case {
        int from, to;
        TRect invalid;
    };
    const Case cases[] = {
        {1, 5, Rect(300 - 204, 0, 300, 120)},  // four columns: the pixels move
        {5, 1, Rect(51, 0, 51 + 204, 120)},    // and back
        {1, 6, Rect(0, 0, 300, 120)},          // five columns are more than the scrollable part
        {6, 1, Rect(0, 0, 300, 120)},
        {1, 40, Rect(0, 0, 300, 120)},         // far away: decided without adding every column
    };
    for (const Case& c : cases) {
        grid.ShiftTopLeft(c.from, 1);
        grid.PaintNow();
        grid.ShiftTopLeft(c.to, 1);
        EXPECT_EQ(grid.UpdateBounds(), c.invalid) << c.from << " to " << c.to;
        grid.PaintNow();
    }
}

TEST_F(CustomGridTest, MovingTheCurrentCellFollowsTheSelectionOptions)
{
    // With range selection the anchor stays unless told to move.
    grid.MoveCurrent(3, 3, true, false);
    grid.MoveCurrent(5, 6, false, false);
    EXPECT_EQ(grid.Anchor(), (TGridCoord{3, 3}));
    EXPECT_EQ(grid.Selection(), (TGridRect{3, 3, 5, 6}));

    grid.SetOptions(grid.Options() - TGridOptions{goRangeSelect});
    grid.MoveCurrent(2, 2, false, false);
    EXPECT_EQ(grid.Anchor(), (TGridCoord{2, 2}));

    grid.SetOptions(grid.Options() + TGridOptions{goRowSelect, goAlwaysShowEditor});
    EXPECT_FALSE(grid.Options().Contains(goAlwaysShowEditor));
    grid.MoveCurrent(7, 4, false, false);
    EXPECT_EQ(grid.Current(), (TGridCoord{1, 4}));
    EXPECT_EQ(grid.Anchor(), (TGridCoord{19, 4}));

    EXPECT_THROW(grid.MoveCurrent(20, 1, true, false), EInvalidGridOperation);
}

TEST_F(CustomGridTest, ShowingACellBringsItIntoView)
{
    grid.MoveCurrent(10, 30, true, true);
    // Five columns of 51 fit in 300 - 51, so column 10 is last fully shown with 6 first.
    EXPECT_EQ(grid.LeftCol(), 7);
    EXPECT_EQ(grid.TopRow(), 27);
    grid.MoveCurrent(3, 2, true, true);
    EXPECT_EQ(grid.LeftCol(), 3);
    EXPECT_EQ(grid.TopRow(), 2);
    const int shifts = grid.topLeftShifts;
    grid.MoveCurrent(4, 3, true, true);  // already shown
    EXPECT_EQ(grid.topLeftShifts, shifts);
}

TEST_F(CustomGridTest, AMovedColumnTakesItsWidthAndTheCurrentCellAlong)
{
    grid.SetColWidths(2, 77);
    grid.SetTabStops(2, false);
    grid.MoveCurrent(2, 1, true, false);
    grid.MoveColumn(2, 5);
    EXPECT_EQ(grid.GetColWidths(5), 77);
    EXPECT_EQ(grid.GetColWidths(2), 50);
    EXPECT_FALSE(grid.GetTabStops(5));
    EXPECT_TRUE(grid.GetTabStops(2));
    EXPECT_EQ(grid.Col(), 5);
    ASSERT_EQ(grid.colMoves.size(), 1u);
    EXPECT_EQ(grid.colMoves[0], (std::pair{2, 5}));

    grid.MoveCurrent(4, 1, true, false);
    grid.MoveColumn(6, 3);  // the columns between move one place on
    EXPECT_EQ(grid.Col(), 5);
}

TEST_F(CustomGridTest, InsertingAndDeletingColumnsShiftsTheirWidths)
{
    grid.SetColWidths(4, 90);
    grid.SetColWidths(6, 60);
    grid.ShiftColsRows(5, -1, false);
    EXPECT_EQ(grid.ColCount(), 19);
    EXPECT_EQ(grid.GetColWidths(4), 90);
    EXPECT_EQ(grid.GetColWidths(5), 60);
    grid.ShiftColsRows(1, 2, false);
    EXPECT_EQ(grid.ColCount(), 21);
    EXPECT_EQ(grid.GetColWidths(6), 90);
    EXPECT_EQ(grid.GetColWidths(1), 50);
    try {
        grid.ShiftColsRows(18, -4, false);
        ADD_FAILURE();
    } catch (const EInvalidGridOperation& e) {
        EXPECT_STREQ(e.what(), STooManyDeleted);
    }
}

TEST_F(CustomGridTest, TheSizingZoneOfAColumnBorderInTheFixedRow)
{
    grid.SetOptions(grid.Options() + TGridOptions{goColSizing});
    TGridDrawInfo info;
    grid.CalcDrawInfo(info);
    // The border after column 1 lies at 51 + 50 = 101.
    struct Case {
        int x, y;
        TGridState state;
    };
    for (const Case c : {Case{101 - 3, 5, gsColSizing}, Case{101 - 5, 5, gsNormal}, Case{101 + 4, 5, gsColSizing},
                         Case{101 + 5, 5, gsNormal}, Case{101, 30, gsNormal}}) {
        int index = -1, position = -1, offset = 0;
        EXPECT_EQ(grid.FindSizingZone(c.x, c.y, info, index, position, offset), c.state) << c.x << "," << c.y;
        if (c.state == gsColSizing) {
            EXPECT_EQ(index, 1);
            EXPECT_EQ(position, 101);
            EXPECT_EQ(offset, 101 - c.x);
        }
    }
    grid.SetOptions(grid.Options() - TGridOptions{goColSizing});
    int index = 0, position = 0, offset = 0;
    EXPECT_EQ(grid.FindSizingZone(100, 5, info, index, position, offset), gsNormal);
}

TEST_F(CustomGridTest, ScrollBarCodesMoveTheTopRow)
{
    const auto vscroll = [this](int code, int pos = 0) {
        plat::SendMessage(&grid, plat::WM_VSCROLL, plat::MakeWParam(code, pos), 0);
        return grid.TopRow();
    };
    // Four rows of 21 fit fully below the fixed row, so the largest top row is 46.
    EXPECT_EQ(vscroll(plat::SB_LINEDOWN), 2);
    EXPECT_EQ(vscroll(plat::SB_PAGEDOWN), 6);
    EXPECT_EQ(vscroll(plat::SB_LINEUP), 5);
    EXPECT_EQ(vscroll(plat::SB_BOTTOM), 46);
    EXPECT_EQ(vscroll(plat::SB_LINEDOWN), 46);
    EXPECT_EQ(vscroll(plat::SB_THUMBPOSITION, 0), 1);
    EXPECT_EQ(vscroll(plat::SB_THUMBPOSITION, 127), 46);
    EXPECT_EQ(vscroll(plat::SB_THUMBTRACK, 0), 46);  // tracking only with thumb tracking on
    grid.SetOptions(grid.Options() + TGridOptions{goThumbTracking});
    EXPECT_EQ(vscroll(plat::SB_THUMBTRACK, 64), 1 + (64 * 45 + 63) / 127);
    EXPECT_EQ(vscroll(plat::SB_TOP), 1);

    grid.SetRowHeights(2, 0);  // a hidden row is skipped a line at a time
    EXPECT_EQ(vscroll(plat::SB_LINEDOWN), 3);
}

TEST_F(CustomGridTest, TheScrollRangeFollowsTheCountsAndHidesWhenAllFits)
{
    grid.SetScrollBars(ssBoth);
    EXPECT_TRUE(plat::ScrollBarVisible(&grid, plat::SB_VERT));
    EXPECT_TRUE(plat::ScrollBarVisible(&grid, plat::SB_HORZ));
    int min = 0, max = 0;
    plat::GetScrollRange(&grid, plat::SB_VERT, min, max);
    EXPECT_EQ(max, 127);
    grid.SetViewTopRow(46);
    EXPECT_EQ(plat::GetScrollPos(&grid, plat::SB_VERT), 127);

    grid.SetRowCount(3);
    grid.SetColCount(2);
    EXPECT_FALSE(plat::ScrollBarVisible(&grid, plat::SB_VERT));
    EXPECT_FALSE(plat::ScrollBarVisible(&grid, plat::SB_HORZ));
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(CustomGridTest, WidthsAndHeightsStreamAsOneValuePerColumnAndRow)
{
    grid.SetColWidths(3, 33);
    grid.SetRowHeights(48, 44);
    plat::TMemoryStream stream;
    {
        plat::TWriter writer(stream);
        writer.WriteProperties(grid);
    }
    TestGrid copy;
    copy.SetColCount(20);
    copy.SetRowCount(50);
    stream.SetPosition(0);
    plat::TReader(stream).ReadProperties(copy);
    EXPECT_EQ(copy.GetColWidths(3), 33);
    EXPECT_EQ(copy.GetColWidths(4), 50);  // written values, the default of the writer included
    EXPECT_EQ(copy.GetRowHeights(48), 44);

    TestGrid smaller;  // five columns and rows: it takes the values it has room for
    stream.SetPosition(0);
    plat::TReader(stream).ReadProperties(smaller);
    EXPECT_EQ(smaller.GetColWidths(3), 33);
    EXPECT_EQ(smaller.GetColWidths(4), 50);
    EXPECT_EQ(smaller.GetRowHeights(4), 20);
}

TEST_F(CustomGridTest, AStoredSizeOutsideZeroTo32767IsAStreamErrorNamingTheProperty)
{
    // A huge width once overflowed the scroll-bar arithmetic; none of a bad list is taken.
    struct Case {
        const char* property;
        std::int32_t value;
        bool accepted;
    };
    const Case cases[] = {
        {"ColWidths", 32767, true},  {"RowHeights", 0, true},         {"ColWidths", 32768, false},
        {"ColWidths", -1, false},    {"RowHeights", 2147483647, false}, {"RowHeights", -2147483647 - 1, false},
    };
    for (const Case& c : cases) {
        plat::TMemoryStream stream;
        {
            plat::TWriter writer(stream);
            writer.WritePropName(c.property);
            const std::vector<std::int32_t> values{30, 30, c.value, 30};
            writer.WriteBinary(values.data(), values.size() * sizeof(std::int32_t));
        }
        const std::uint16_t endOfProperties = 0;
        stream.WriteBuffer(&endOfProperties, sizeof endOfProperties);
        TestGrid copy;
        stream.SetPosition(0);
        const bool rows = std::string(c.property) == "RowHeights";
        try {
            plat::TReader(stream).ReadProperties(copy);
            EXPECT_TRUE(c.accepted) << c.property << " " << c.value;
            EXPECT_EQ(rows ? copy.GetRowHeights(2) : copy.GetColWidths(2), c.value);
        } catch (const plat::EReadError& e) {
            EXPECT_FALSE(c.accepted) << c.property << " " << c.value;
            EXPECT_NE(e.Message().find(c.property), std::string::npos) << e.Message();
            EXPECT_EQ(rows ? copy.GetRowHeights(0) : copy.GetColWidths(0), rows ? 24 : 64);
        }
    }
}

TEST_F(CustomGridTest, PaintingFillsFixedSelectedAndPlainCellsAndDrawsTheLines)
{
    grid.MoveCurrent(2, 2, true, false);
    grid.MoveCurrent(3, 3, false, false);
    grid.Invalidate();
    grid.PaintNow();
    ASSERT_FALSE(grid.drawn.empty());
    const auto stateOf = [this](int col, int row) {
        for (const auto& d : grid.drawn)
            if (d.col == col && d.row == row)
                return d.state;
        ADD_FAILURE() << "cell " << col << "," << row << " not drawn";
        return TGridDrawState{};
    };
    EXPECT_TRUE(stateOf(0, 0).Contains(gdFixed));
    EXPECT_TRUE(stateOf(2, 2).Contains(gdSelected));
    EXPECT_TRUE(stateOf(3, 3).Contains(gdSelected));
    EXPECT_FALSE(stateOf(4, 4).Contains(gdSelected));
    EXPECT_EQ(grid.WindowPixel(51 * 2 + 10, 21 * 2 + 10), plat::ColorToRGB(plat::clHighlight));
    EXPECT_EQ(grid.WindowPixel(51 * 4 + 10, 21 * 4 + 10), plat::ColorToRGB(plat::clWindow));
    EXPECT_EQ(grid.WindowPixel(20, 21 * 3 + 10), plat::ColorToRGB(plat::clBtnFace));
    EXPECT_EQ(grid.WindowPixel(51 * 4 + 50, 21 * 4 + 10), plat::ColorToRGB(plat::clSilver));
}

}  // namespace
}  // namespace grid

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "grid/control/props/Columns.h"
#include "grid/control/incell/GridCheckBox.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/support/customgrid/MemoryCanvas.h"
#include "tests/grid/control/PaintGrid.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/InputSimulator.h"

namespace grid {
namespace {

using testing::PaintGrid;

using plat::TColor;
using plat::TRect;

class PaintTest : public ::testing::Test {
protected:
    PaintTest() { plat::Application(); }

    // The first paint goes straight to the window; painting twice also runs
    // the buffered path every later paint takes.
    void Paint()
    {
        grid.Invalidate();
        grid.Update();
        grid.Invalidate();
        grid.Update();
    }
    TColor Pixel(int x, int y) const { return grid.WindowPixel(x, y); }
    TColor Centre(int col, int row) const
    {
        const TRect r = grid.CellBounds(col, row);
        return Pixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The box of the pixels in r that are not of the background colour.
    TRect Ink(const TRect& r, TColor background) const
    {
        TRect box = plat::Rect(r.Right, r.Bottom, r.Left, r.Top);
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (Pixel(x, y) != background) {
                    box.Left = std::min(box.Left, x);
                    box.Top = std::min(box.Top, y);
                    box.Right = std::max(box.Right, x + 1);
                    box.Bottom = std::max(box.Bottom, y + 1);
                }
        return box;
    }
    // Pixels of text ink that are mostly red (mostly dark).
    int Reddish(const TRect& r) const { return CountIf(r, [](int red, int green, int blue) { return red > 150 && green < 110 && blue < 110; }); }
    int Dark(const TRect& r) const { return CountIf(r, [](int red, int green, int blue) { return red < 110 && green < 110 && blue < 110; }); }
    int CountIf(const TRect& r, const std::function<bool(int, int, int)>& test) const
    {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const TColor c = Pixel(x, y);
                n += test(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) ? 1 : 0;
            }
        return n;
    }
    int Count(const TRect& r, TColor color) const
    {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                n += Pixel(x, y) == color ? 1 : 0;
        return n;
    }
    PaintGrid grid;
};

constexpr TColor White = 0xFFFFFF;

TEST_F(PaintTest, TheWindowShowsTheSameGridDirectlyAndThroughTheSharedCanvas)
{
    grid.Invalidate();
    grid.Update();
    const QImage direct = grid.WindowImage().copy();
    grid.Invalidate();
    grid.Update();
    EXPECT_EQ(grid.WindowImage(), direct);
    EXPECT_GE(TtsBaseGrid::GridMemoryCanvas().Width(), 250);
    EXPECT_EQ(TtsBaseGrid::GridMemoryCanvas().UserCount(), 1);
    // Right of the last column and below the last row the grid's Color shows.
    EXPECT_EQ(Pixel(220, 30), plat::ColorToRGB(grid.Color()));
    EXPECT_EQ(Pixel(100, 90), plat::ColorToRGB(grid.Color()));
}

TEST_F(PaintTest, ACellTakesItsColourFromTheFirstLevelThatSetsOneAndTheDrawInfoHandler)
{
    struct Case {
        const char* name;
        std::function<void(PaintGrid&)> setup;
        TColor cell22;  // the colour of data cell (2, 2)
        TColor cell21;  // and of its neighbour above
    };
    const TColor window = plat::ColorToRGB(plat::clWindow);
    const TColor face = plat::ColorToRGB(plat::clBtnFace);
    const Case cases[] = {
        {"grid", [](PaintGrid& g) { g.SetColor(plat::clYellow); }, 0x00FFFF, 0x00FFFF},
        {"column over grid",
         [](PaintGrid& g) {
             g.SetColor(plat::clYellow);
             g.GridCols().Item(2)->SetColor(plat::clLime);
         },
         0x00FF00, 0x00FF00},
        {"row over column with doDrawRowOnTop",
         [](PaintGrid& g) {
             g.GridCols().Item(2)->SetColor(plat::clLime);
             g.SetRowColor(2, plat::clAqua);
             g.SetDrawOverlap(doDrawRowOnTop);
         },
         0xFFFF00, 0x00FF00},
        {"column over row by default",
         [](PaintGrid& g) {
             g.GridCols().Item(2)->SetColor(plat::clLime);
             g.SetRowColor(2, plat::clAqua);
         },
         0x00FF00, 0x00FF00},
        {"cell over all",
         [](PaintGrid& g) {
             g.GridCols().Item(2)->SetColor(plat::clLime);
             g.SetCellColor(2, 2, plat::clRed);
         },
         0x0000FF, 0x00FF00},
        {"3-D cell on a window-coloured grid", [](PaintGrid& g) { g.SetCellIs3D(2, 2, true); }, face, window},
        {"draw-info handler for one cell",
         [](PaintGrid& g) {
             g.OnGetDrawInfo = [](plat::TObject*, int col, int row, TtsDrawInfo& info) {
                 if (col == 2 && row == 2)
                     info.Color = plat::clFuchsia;
             };
         },
         0xFF00FF, window},
    };
    for (const Case& c : cases) {
        PaintGrid g;
        c.setup(g);
        g.Invalidate();
        g.Update();
        g.Invalidate();
        g.Update();
        const TRect r = g.CellBounds(2, 2);
        EXPECT_EQ(g.WindowPixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), c.cell22) << c.name;
        const TRect above = g.CellBounds(2, 1);
        EXPECT_EQ(g.WindowPixel((above.Left + above.Right) / 2, (above.Top + above.Bottom) / 2), c.cell21) << c.name;
    }
}

TEST_F(PaintTest, ADrawInfoHandlerChangesTheFontOfItsCellOnly)
{
    grid.SetCell(1, 1, plat::Variant("WWW"));
    grid.SetCell(2, 1, plat::Variant("WWW"));
    grid.OnGetDrawInfo = [](plat::TObject*, int col, int row, TtsDrawInfo& info) {
        if (col == 1 && row == 1)
            info.Font->SetColor(plat::clRed);
    };
    Paint();
    EXPECT_GT(Reddish(grid.CellBounds(1, 1)), 10);
    EXPECT_EQ(Dark(grid.CellBounds(1, 1)), 0);
    EXPECT_EQ(Reddish(grid.CellBounds(2, 1)), 0);
    EXPECT_GT(Dark(grid.CellBounds(2, 1)), 10);
    EXPECT_EQ(grid.Font().Color(), plat::clWindowText);
}

TEST_F(PaintTest, SelectedCellsShowTheSelectionColourOrAreInverted)
{
    grid.SetRowSelected(2, true);
    grid.SetSelectionType(sltColor);
    grid.SetSelectionColor(plat::clRed);
    Paint();
    EXPECT_EQ(Centre(1, 2), 0x0000FF);
    EXPECT_EQ(Centre(3, 2), 0x0000FF);
    EXPECT_EQ(Centre(1, 3), White);
    // The row bar of a selected row is inverted whatever the selection type.
    const TColor face = plat::ColorToRGB(plat::clBtnFace);
    EXPECT_EQ(Centre(0, 3), face);
    EXPECT_EQ(Centre(0, 2), face ^ 0xFFFFFF);

    grid.SetSelectionType(sltDefault);
    Paint();
    EXPECT_EQ(Centre(1, 2), 0x000000);  // white inverted
    EXPECT_EQ(Centre(1, 3), White);
}

TEST_F(PaintTest, TheFocusFrameOfTheCurrentCellFollowsFocusBorderAndItsColours)
{
    // Without an editor standing on it the current cell shows its frame.
    grid.SetAlwaysShowEditor(false);
    grid.SetAlwaysShowFocus(true);
    const TRect r = grid.CellBounds(1, 1);  // the current cell
    struct Case {
        const char* name;
        TtsFocusBorder border;
        TColor borderColor;
        int changedOnTopEdge;  // pixels of the top row of the cell that are not white
        TColor at11;           // (left + 1, top + 1)
        TColor at21;           // (left + 2, top + 1)
    };
    const Case cases[] = {
        {"none", fbNone, plat::clBlue, 0, White, White},
        {"dotted", fbDot, plat::clBlue, (r.Right - r.Left) / 2, White, White},
        // The frame leaves the cell's first pixel column out.
        {"single", fbSingle, plat::clBlue, r.Right - r.Left - 1, 0xFF0000, White},
        {"double", fbDouble, plat::clBlue, r.Right - r.Left - 1, 0xFF0000, 0xFF0000},
    };
    for (const Case& c : cases) {
        grid.SetFocusBorder(c.border);
        grid.SetFocusBorderColor(c.borderColor);
        Paint();
        EXPECT_EQ(grid.CellSelected(1, 1), false);
        EXPECT_EQ(r.Right - r.Left - Count(plat::Rect(r.Left, r.Top, r.Right, r.Top + 1), White), c.changedOnTopEdge)
            << c.name;
        EXPECT_EQ(Pixel(r.Left + 1, r.Top + 1), c.at11) << c.name;
        EXPECT_EQ(Pixel(r.Left + 2, r.Top + 1), c.at21) << c.name;
        // Another cell never shows a frame.
        const TRect other = grid.CellBounds(2, 2);
        EXPECT_EQ(Count(other, White), (other.Right - other.Left) * (other.Bottom - other.Top)) << c.name;
    }
    // The focus colours fill the current cell; without AlwaysShowFocus an
    // unfocused grid shows no focus at all.
    grid.SetFocusColor(plat::clAqua);
    grid.SetFocusFontColor(plat::clBlack);
    Paint();
    EXPECT_EQ(Centre(1, 1), 0xFFFF00);
    grid.SetAlwaysShowFocus(false);
    Paint();
    EXPECT_EQ(Centre(1, 1), White);
}

TEST_F(PaintTest, TextStandsWhereItsAlignmentsPutIt)
{
    grid.SetDefaultRowHeight(40);
    grid.SetCell(2, 1, plat::Variant("Ab"));
    struct Case {
        const char* name;
        TtsHorzAlignment horz;
        TtsVertAlignment vert;
        std::function<bool(const TRect& cell, const TRect& ink)> placed;
    };
    const Case cases[] = {
        {"left top", htaLeft, vtaTop,
         [](const TRect& c, const TRect& i) {
             return i.Left >= c.Left + 3 && i.Left <= c.Left + 5 && i.Top - c.Top <= 5;
         }},
        {"right", htaRight, vtaTop, [](const TRect& c, const TRect& i) { return c.Right - i.Right <= 4; }},
        {"centre", htaCenter, vtaTop,
         [](const TRect& c, const TRect& i) { return std::abs((i.Left - c.Left) - (c.Right - i.Right)) <= 4; }},
        {"bottom", htaLeft, vtaBottom, [](const TRect& c, const TRect& i) { return c.Bottom - i.Bottom <= 5; }},
        {"middle", htaLeft, vtaCenter,
         [](const TRect& c, const TRect& i) { return std::abs((i.Top - c.Top) - (c.Bottom - i.Bottom)) <= 4; }},
    };
    const TRect cell = grid.CellBounds(2, 1);
    for (const Case& c : cases) {
        grid.GridCols().Item(2)->SetHorzAlignment(c.horz);
        grid.GridCols().Item(2)->SetVertAlignment(c.vert);
        Paint();
        const TRect ink = Ink(cell, White);
        ASSERT_LT(ink.Left, ink.Right) << c.name;
        EXPECT_TRUE(c.placed(cell, ink)) << c.name << " ink " << ink.Left << "," << ink.Top << "," << ink.Right
                                         << "," << ink.Bottom;
    }
}

TEST_F(PaintTest, CheckBoxCellsShowTheGlyphOfTheirStateAndTheInsertRowShowsGrayed)
{
    grid.GridCols().Item(3)->SetControlType(ctCheck);
    grid.SetCell(3, 1, plat::Variant(1));
    grid.SetCell(3, 2, plat::Variant(0));
    grid.SetGridMode(gmEditInsert);
    Paint();
    const int base = tsCheckStyleBase(stCheck);
    const std::pair<int, int> rows[] = {{1, base + 0}, {2, base + 1}, {3, base + 2}, {4, base + 2}};
    for (const auto& [row, image] : rows) {
        const TRect content = grid.CellBounds(3, row);
        const TRect source = plat::Rect(0, image * tsCheckImageSize, tsCheckImageSize, (image + 1) * tsCheckImageSize);
        const TRect target = TtsBaseGrid::PlaceCheckGlyph(false, content, source, 3);
        int differing = 0;
        for (int y = 0; y < target.Bottom - target.Top; ++y)
            for (int x = 0; x < target.Right - target.Left; ++x)
                differing += Pixel(target.Left + x, target.Top + y) !=
                                     tsCheckBoxStrip().Canvas().Pixel(x, source.Top + y)
                                 ? 1
                                 : 0;
        EXPECT_EQ(differing, 0) << "row " << row;
    }
}

// A check-box column the program turns into a text column shows the current
// cell as a text column would: the grey state the check box loaded for the
// empty cell is no value of the cell, also when the column became read-only
// in between and no editor can show.
TEST_F(PaintTest, ACheckBoxColumnTurnedToTextShowsTheCurrentCellAsText)
{
    struct Case {
        const char* what;
        bool focused, readOnly;
    };
    for (const Case& c : {Case{"read-only", false, true}, Case{"read-only, focused", true, true},
                          Case{"editable, focused", true, false}}) {
        SCOPED_TRACE(c.what);
        PaintGrid turned;
        PaintGrid text;
        // One column: the current cell has no other to go to when its column turns read-only.
        turned.SetCols(1);
        text.SetCols(1);
        plat::InputSimulator sim;
        if (c.focused)
            sim.Focus(&turned);
        turned.GridCols().Item(1)->SetControlType(ctCheck);
        testing::WindowImage(turned);
        turned.GridCols().Item(1)->SetReadOnly(c.readOnly);
        turned.GridCols().Item(1)->SetControlType(ctText);
        sim.Focus(&text);
        plat::DispatchPendingMessages();
        const std::vector<TColor> shown = testing::WindowImage(turned);
        text.GridCols().Item(1)->SetReadOnly(c.readOnly);
        testing::WindowImage(text);
        const TRect cell = turned.CellBounds(1, 1);
        int differing = 0;
        for (int y = cell.Top; y < cell.Bottom; ++y)
            for (int x = cell.Left; x < cell.Right; ++x)
                differing += shown[y * turned.ClientWidth() + x] != text.WindowPixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(PaintTest, HeadingsAndTheRowBarShowTheirTextEdgesAndTheCurrentRowArrow)
{
    grid.GridCols().Item(1)->SetHeading("Name");
    Paint();
    const TColor face = plat::ColorToRGB(plat::clBtnFace);
    const TRect heading = grid.CellBounds(1, 0);
    EXPECT_GT(Count(heading, 0x000000), 10);  // the text
    EXPECT_EQ(Count(grid.CellBounds(2, 0), 0x000000), 0);
    EXPECT_EQ(Pixel(heading.Right - 3, heading.Bottom - 2), face);
    // Its own line, gray under Heading3D, black without it; the raised edge at top.
    EXPECT_EQ(Pixel(heading.Left + 20, 14), 0x808080);
    EXPECT_EQ(Pixel(heading.Left + 20, 0), White);

    // The current row's arrow: 36 black pixels in its row-bar cell, none elsewhere.
    EXPECT_EQ(Count(grid.CellBounds(0, 1), 0x000000), 36);
    EXPECT_EQ(Count(grid.CellBounds(0, 2), 0x000000), 0);
    grid.SetRowChanged(2, true);
    grid.SetRowBarIndicator(false);
    Paint();
    EXPECT_EQ(Count(grid.CellBounds(0, 1), 0x000000), 0);

    grid.SetRowBarIndicator(true);
    grid.SetHeading3D(false);
    Paint();
    EXPECT_EQ(Pixel(heading.Left + 20, 14), 0x000000);
    EXPECT_EQ(Pixel(heading.Left + 20, 0), face);
    EXPECT_EQ(Count(grid.CellBounds(0, 1), 0x000000), 36);
}

// Where every row (column) fits the window, the last one shows and is painted
// as any other although the keys pass it by: read-only under SkipReadOnly. The
// person clicks the last cell: on the read-only last row the row bar shows the
// current row's arrow (a read-only last column keeps the current cell where it
// was), and a colour given to the other axis reaches the last row (column) too.
TEST_F(PaintTest, TheLastRowOrColumnThatTheKeysSkipIsStillPaintedWhereAllFit)
{
    struct Case {
        const char* what;
        bool row;  // the last row read-only, else the last column
    };
    for (const Case& c : {Case{"last row read-only", true}, Case{"last column read-only", false}}) {
        PaintGrid g;
        if (c.row)
            g.SetRowReadOnly(3, true);
        else
            g.GridCols().Item(3)->SetReadOnly(true);
        g.Invalidate();
        g.Update();
        plat::InputSimulator sim;
        const TRect last = g.CellBounds(3, 3);
        sim.Click(&g, (last.Left + last.Right) / 2, (last.Top + last.Bottom) / 2);
        ASSERT_EQ(g.Row(), 3) << c.what;
        g.Invalidate();
        g.Update();
        EXPECT_EQ(g.LastVisibleRow(), 3) << c.what;
        EXPECT_EQ(g.LastVisibleCol(), 3) << c.what;
        int arrow = 0;
        const TRect bar = g.CellBounds(0, 3);
        for (int y = bar.Top; y < bar.Bottom; ++y)
            for (int x = bar.Left; x < bar.Right; ++x)
                arrow += g.WindowPixel(x, y) == 0x000000 ? 1 : 0;
        EXPECT_EQ(arrow, 36) << c.what;

        // Only invalidated, then painted: the cell at the far end takes the colour.
        if (c.row)
            g.GridCols().Item(1)->SetColor(plat::clRed);
        else
            g.SetRowColor(1, plat::clRed);
        g.Update();
        const TRect far = c.row ? g.CellBounds(1, 3) : g.CellBounds(3, 1);
        EXPECT_EQ(g.WindowPixel(far.Left + 2, far.Bottom - 3), plat::ColorToRGB(plat::clRed)) << c.what;
    }
}

TEST_F(PaintTest, GridLinesTakeLineColorAndFixedLineColorAndGoWithGlNone)
{
    grid.SetLineColor(plat::clRed);
    grid.SetFixedLineColor(plat::clBlue);
    grid.SetFixedRowCount(1);
    const TRect r = grid.CellBounds(2, 2);
    const int vx = r.Right;  // the cell's own line at its right
    const int hy = r.Bottom;
    struct Case {
        TtsGridLines lines;
        TColor vertical;
        TColor horizontal;
        TColor underFixedRow;
    };
    const Case cases[] = {
        {glBoth, 0x0000FF, 0x0000FF, 0xFF0000},
        {glVertLines, 0x0000FF, White, White},
        {glHorzLines, White, 0x0000FF, 0xFF0000},
        {glNone, White, White, White},
    };
    for (const Case& c : cases) {
        grid.SetGridLines(c.lines);
        Paint();
        const TRect cell = grid.CellBounds(2, 2);
        EXPECT_EQ(Pixel(cell.Right - (c.lines == glNone || c.lines == glHorzLines ? 1 : 0), cell.Top + 5),
                  c.vertical)
            << c.lines;
        EXPECT_EQ(Pixel(cell.Left + 5, cell.Bottom - (c.lines == glNone || c.lines == glVertLines ? 1 : 0)),
                  c.horizontal)
            << c.lines;
        const TRect fixedCell = grid.CellBounds(2, 1);
        EXPECT_EQ(Pixel(fixedCell.Left + 5, fixedCell.Top + 19), c.underFixedRow) << c.lines;
    }
    (void)vx;
    (void)hy;
}

TEST_F(PaintTest, OnPaintCellIsAskedForEveryShownCellButTheRowBarsAndMayPaintItsContent)
{
    std::set<std::pair<int, int>> asked;
    std::set<std::pair<int, int>> current;
    std::set<std::pair<int, int>> fixed;
    grid.OnPaintCell = [&](plat::TObject*, int col, int row, const TRect& rect, TtsPaintCellState state,
                           bool& cancel) {
        asked.insert({col, row});
        if (state.Contains(psCurrent))
            current.insert({col, row});
        if (state.Contains(psFixed))
            fixed.insert({col, row});
        if (col == 3 && row == 3) {
            grid.Canvas().Brush().SetColor(plat::clGreen);
            grid.Canvas().FillRect(rect);
            cancel = true;
        }
    };
    grid.SetCellColor(3, 3, plat::clRed);
    Paint();
    // The row bar is never the user's to paint: the data cells and the heading only.
    EXPECT_EQ(asked.size(), 12u);
    EXPECT_EQ(asked.count({0, 1}), 0u);
    EXPECT_EQ(asked.count({0, 0}), 0u);
    EXPECT_EQ(current, (std::set<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(fixed.size(), 3u);  // the heading row
    EXPECT_EQ(Centre(3, 3), 0x008000);
    EXPECT_EQ(Centre(2, 3), White);
}

TEST_F(PaintTest, APaintedGridIsSavedForALook)
{
    grid.SetBounds(0, 0, 260, 110);
    grid.GridCols().Item(1)->SetHeading("Station");
    grid.GridCols().Item(2)->SetHeading("Rain");
    grid.GridCols().Item(3)->SetHeading("Valid");
    grid.GridCols().Item(2)->SetHorzAlignment(htaRight);
    grid.GridCols().Item(3)->SetControlType(ctCheck);
    grid.GridCols().Item(2)->SetSortPicture(spUp);
    grid.GridCols().Item(2)->SetHeadingButton(cbButton);
    const char* names[] = {"02345", "02346", "02347"};
    for (int r = 1; r <= 3; ++r) {
        grid.SetCell(1, r, plat::Variant(names[r - 1]));
        grid.SetCell(2, r, plat::Variant(std::to_string(100 + r * 17) + ",5"));
        grid.SetCell(3, r, plat::Variant(r % 2));
    }
    grid.SetRowSelected(3, true);
    grid.SetSelectionType(sltColor);
    grid.SetAlwaysShowFocus(true);
    grid.SetFocusBorder(fbSingle);
    grid.SetFocusBorderColor(plat::clNavy);
    Paint();
    // Beside the test program, in the build folder.
    EXPECT_TRUE(grid.WindowImage().save(QCoreApplication::applicationDirPath() + "/painted-grid.png"));
}

}  // namespace
}  // namespace grid

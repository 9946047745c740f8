// Where a cell's or a heading's button lies and when it may be found there,
// the button objects and their sizes, and the settings that make them again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/core/GridGlyphs.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/buttons/ButtonGrid.h"

namespace grid {
namespace {

using testing::ButtonGrid;

TEST(CellButtonHitTest, AComboButtonTakesTheTopRightCornerOfItsCell)
{
    plat::Application();
    ButtonGrid grid;
    grid.SetColWidths(1, 101);  // a cell 100 pixels wide without its line
    const plat::TRect c = grid.Cell(1, 1);
    ASSERT_EQ(c.Right - c.Left, 100);
    EXPECT_EQ(grid.GetButtonObject(1, btCombo)->OuterWidth(), 15);
    struct Case {
        int x;
        int y;
        bool on;
    };
    const Case cases[] = {
        {c.Right - 15, c.Top, false}, {c.Right - 14, c.Top, true},     {c.Right, c.Top, true},
        {c.Right + 1, c.Top, false},  {c.Right - 5, c.Top + 13, true}, {c.Right - 5, c.Top + 14, false},
        {c.Left + 20, c.Top + 5, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(grid.PointInButtonRect(k.x, k.y, 1, 1), k.on) << k.x - c.Left << "," << k.y - c.Top;

    // A cell narrower than the button: the button starts 3 pixels in.
    grid.SetColWidths(1, 11);
    const plat::TRect n = grid.Cell(1, 1);
    EXPECT_FALSE(grid.PointInButtonRect(n.Left + 3, n.Top + 2, 1, 1));
    EXPECT_TRUE(grid.PointInButtonRect(n.Left + 4, n.Top + 2, 1, 1));
    // No button outside the data cells, nor in a column without one.
    EXPECT_FALSE(grid.PointInButtonRect(n.Left + 4, 2, 1, 0));
    const plat::TRect other = grid.Cell(2, 1);
    EXPECT_FALSE(grid.PointInButtonRect(other.Right - 2, other.Top + 2, 2, 1));
}

TEST(CellButtonHitTest, TheHalvesOfASpinButtonAnswerForTheirSide)
{
    plat::Application();
    ButtonGrid grid(btVertSpin);
    grid.SetDefaultRowHeight(16);
    const plat::TRect c = grid.Cell(1, 1);
    // Both halves 7 pixels high: max(3, 15 div 2).
    struct Case {
        int x;
        int y;
        TtsSpinButton half;
    };
    const Case vertical[] = {
        {c.Right - 2, c.Top, spbIncrement},       {c.Right - 2, c.Top + 6, spbIncrement},
        {c.Right - 2, c.Top + 7, spbDecrement},   {c.Right - 2, c.Top + 13, spbDecrement},
        {c.Right - 2, c.Top + 14, spbNone},       {c.Right - 14, c.Top + 3, spbIncrement},
        {c.Right - 15, c.Top + 3, spbNone},       {c.Left + 5, c.Top + 3, spbNone},
    };
    for (const Case& k : vertical) {
        EXPECT_EQ(grid.SpinButtonPart(k.x, k.y, 1, 1), k.half) << k.x - c.Left << "," << k.y - c.Top;
        EXPECT_EQ(grid.OnSpinButtonPart(k.x, k.y, 1, 1, k.half), k.half != spbNone);
    }
    // Turned on its side: the decrement half at the left, 9 pixels each.
    grid.GridCols().Item(1)->SetButtonType(btHorzSpin);
    const Case horizontal[] = {
        {c.Right - 18, c.Top + 3, spbDecrement}, {c.Right - 10, c.Top + 3, spbDecrement},
        {c.Right - 9, c.Top + 3, spbIncrement},  {c.Right - 1, c.Top + 3, spbIncrement},
        {c.Right - 19, c.Top + 3, spbNone},
    };
    for (const Case& k : horizontal)
        EXPECT_EQ(grid.SpinButtonPart(k.x, k.y, 1, 1), k.half) << k.x - c.Left << "," << k.y - c.Top;
    // Other cells have no halves.
    EXPECT_EQ(grid.SpinButtonPart(grid.Cell(2, 1).Right - 2, c.Top + 3, 2, 1), spbNone);
}

TEST(CellButtonHitTest, TheGridModeReadOnlyCellsAndAlwaysDetectButtonDecideWhetherAButtonIsFound)
{
    plat::Application();
    struct Case {
        TtsGridMode mode;
        bool readOnly;
        bool readOnlyButton;
        bool alwaysDetect;
        bool found;
    };
    const Case cases[] = {
        {gmEdit, false, true, false, true},      {gmEditInsert, false, true, false, true},
        {gmBrowse, false, true, false, false},   {gmBrowse, false, true, true, true},
        {gmListBox, false, true, false, false},  {gmListBox, false, true, true, true},
        {gmEdit, true, true, false, false},      {gmEdit, true, true, true, true},
        {gmEdit, true, false, true, false},  // a read-only cell shows no button without ReadOnlyButton
    };
    for (const Case& k : cases) {
        ButtonGrid grid;
        grid.SetGridMode(k.mode);
        grid.GridCols().Item(1)->SetReadOnly(k.readOnly);
        grid.SetReadOnlyButton(k.readOnlyButton);
        grid.SetAlwaysDetectButton(k.alwaysDetect);
        const plat::TRect c = grid.Cell(1, 2);
        EXPECT_EQ(grid.PointOnCellButton(c.Right - 3, c.Top + 3, 1, 2), k.found)
            << k.mode << " " << k.readOnly << k.readOnlyButton << k.alwaysDetect;
    }
}

TEST(CellButtonHitTest, ADropDownListOpensFromAnywhereInItsCell)
{
    plat::Application();
    ButtonGrid grid;
    const plat::TRect c = grid.Cell(1, 1);
    EXPECT_FALSE(grid.PointOnCellButton(c.Left + 10, c.Top + 5, 1, 1));
    grid.GridCols().Item(1)->SetDropDownStyle(ddDropDownList);
    EXPECT_TRUE(grid.PointOnCellButton(c.Left + 10, c.Top + 5, 1, 1));
    EXPECT_FALSE(grid.PointInButtonRect(c.Left + 10, c.Top + 5, 1, 1));
    // Beyond the client area nothing is a button.
    EXPECT_FALSE(grid.PointOnCellButton(grid.ClientWidth() + 1, c.Top + 5, 1, 1));
}

TEST(CellButtonObjects, EachKindHasItsSizeAndGlyphAndTheSizeSettingsMakeThemAgain)
{
    plat::Application();
    ButtonGrid grid(btNone);
    EXPECT_EQ(grid.GetButtonObject(1, btNone), nullptr);  // no combo button made yet
    struct Case {
        TtsButtonType type;
        int outerWidth;
        int outerHeight;
        const plat::TBitmap* glyph;
    };
    const Case cases[] = {
        {btCombo, 15, 13, &tsGlyphArrowCombo()},          {btNormal, 15, 13, &tsGlyphButDetail()},
        {btVertSpin, 15, 19, nullptr},                    {btHorzSpin, 19, 15, nullptr},
        {btDateTimeDropDown, 15, 13, &tsGlyphArrowCombo()}, {btDateTimePopup, 15, 13, &tsGlyphButDetail()},
    };
    for (const Case& k : cases) {
        const TtsCustomButton* button = grid.GetButtonObject(2, k.type);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->OuterWidth(), k.outerWidth) << k.type;
        EXPECT_EQ(button->OuterHeight(), k.outerHeight) << k.type;
        EXPECT_EQ(button->GetGlyph(), k.glyph) << k.type;
        EXPECT_TRUE(button->UsesDefaultGlyph()) << k.type;
        EXPECT_EQ(button->GetTransparentColor(), plat::clNone);
    }
    EXPECT_EQ(grid.GetButtonObject(2, btDefault), grid.GetButtonObject(2, btCombo));

    // The edge counts on both sides.
    grid.SetButtonEdgeWidth(3);
    EXPECT_EQ(grid.GetButtonObject(2, btCombo)->OuterWidth(), 17);
    // New sizes: the combo and normal buttons are made again; the spin buttons
    // only with the spin sizes.
    grid.SetDefaultButtonWidth(20);
    grid.SetDefaultButtonHeight(12);
    EXPECT_EQ(grid.GetButtonObject(2, btCombo)->OuterWidth(), 26);
    EXPECT_EQ(grid.GetButtonObject(2, btNormal)->OuterHeight(), 18);
    EXPECT_EQ(grid.GetButtonObject(2, btVertSpin)->OuterWidth(), 17);
    grid.SetSpinButtonWidth(7);
    grid.SetSpinButtonHeight(5);
    // Two halves of 5 and the edge of 3 at each side.
    EXPECT_EQ(grid.GetButtonObject(2, btVertSpin)->OuterWidth(), 13);
    EXPECT_EQ(grid.GetButtonObject(2, btVertSpin)->OuterHeight(), 11);
    EXPECT_EQ(grid.GetButtonObject(2, btHorzSpin)->OuterWidth(), 11);
    EXPECT_EQ(grid.GetButtonObject(2, btHorzSpin)->OuterHeight(), 13);
}

TEST(CellButtonObjects, AColumnsOwnNormalButtonIsUsedCopiedWithTheColumnAndKeptThroughSizeChanges)
{
    plat::Application();
    ButtonGrid grid(btNormal);
    plat::TBitmap picture(9, 6);
    picture.Canvas().SetPixel(1, 1, plat::clRed);
    {
        const TtsNormalButton source(&grid, &picture, plat::clWhite, 20, 10);
        grid.GridCols().Item(1)->SetOwnButton(&source);
    }
    TtsCol& first = *grid.GridCols().Item(1);
    const TtsCustomButton* own = grid.GetButtonObject(1, btNormal);
    ASSERT_EQ(own, first.OwnButton());
    EXPECT_NE(own->GetGlyph(), &picture);  // a copy of its own
    EXPECT_EQ(own->GetGlyph()->Canvas().Pixel(1, 1), plat::clRed);
    EXPECT_FALSE(own->UsesDefaultGlyph());
    EXPECT_EQ(own->OuterWidth(), 24);
    EXPECT_FALSE(first.CanRelease());
    // Other columns keep the shared button.
    EXPECT_EQ(grid.GetButtonObject(2, btNormal)->GetGlyph(), &tsGlyphButDetail());

    TtsCol& second = *grid.GridCols().Item(2);
    second.AssignProps(first);
    ASSERT_NE(second.OwnButton(), nullptr);
    EXPECT_NE(second.OwnButton(), first.OwnButton());
    EXPECT_EQ(second.OwnButton()->GetButtonWidth(), 20);
    EXPECT_EQ(second.OwnButton()->GetTransparentColor(), plat::clWhite);
    EXPECT_NE(second.OwnButton()->GetGlyph(), own->GetGlyph());

    grid.SetDefaultButtonWidth(30);
    EXPECT_EQ(grid.GetButtonObject(1, btNormal), own);
    EXPECT_EQ(own->OuterWidth(), 24);
    // Copying a column without one takes the button away.
    first.AssignProps(*grid.GridCols().Item(3));
    EXPECT_EQ(first.OwnButton(), nullptr);
    EXPECT_EQ(grid.GetButtonObject(1, btNormal)->OuterWidth(), 34);
}

TEST(HeadingButtons, TheColumnsSettingOrTheGridsMakesTheHeadingHaveOrBeAButton)
{
    plat::Application();
    struct Case {
        TtsHeadingButton grid;
        TtsColHeadingButton column;
        bool has;
        bool is;
    };
    const Case cases[] = {
        {hbNone, cbGrid, false, false}, {hbButton, cbGrid, true, false}, {hbCell, cbGrid, false, true},
        {hbNone, cbButton, true, false}, {hbCell, cbButton, true, false}, {hbButton, cbCell, false, true},
        {hbButton, cbNone, false, false},
    };
    for (const Case& k : cases) {
        ButtonGrid grid;
        grid.SetHeadingButton(k.grid);
        grid.GridCols().Item(2)->SetHeadingButton(k.column);
        EXPECT_EQ(grid.HeadingHasButton(2), k.has) << k.grid << "/" << k.column;
        EXPECT_EQ(grid.HeadingIsButton(2), k.is) << k.grid << "/" << k.column;
    }
}

TEST(HeadingButtons, ASmallButtonIsHitOnItsRectangleAndAWholeHeadingUpToTheHeadingHeight)
{
    plat::Application();
    ButtonGrid grid;
    grid.SetHeadingButton(hbButton);
    const plat::TRect h = grid.CellBounds(2, 0);
    // The small button: the heading's right 13 pixels or so, below the top line.
    EXPECT_TRUE(grid.HeadingButtonAt(h.Right - 5, h.Top + 5, 2));
    EXPECT_FALSE(grid.HeadingButtonAt(h.Left + 5, h.Top + 5, 2));
    EXPECT_FALSE(grid.HeadingButtonAt(h.Right - 5, h.Top + 5, 0));
    EXPECT_FALSE(grid.HeadingButtonAt(h.Right - 5, h.Top + 5, 4));

    grid.GridCols().Item(2)->SetHeadingButton(cbCell);
    EXPECT_TRUE(grid.HeadingButtonAt(h.Left + 5, h.Top + 5, 2));
    EXPECT_TRUE(grid.HeadingButtonAt(h.Left + 5, grid.HeadingHeight(), 2));
    EXPECT_FALSE(grid.HeadingButtonAt(h.Left + 5, grid.HeadingHeight() + 1, 2));
    // A selected heading is no button.
    grid.SelectColRange(2, 2, true);
    EXPECT_FALSE(grid.HeadingButtonAt(h.Left + 5, h.Top + 5, 2));
}

TEST(ButtonSettings, TheLegacyHeadingAlignmentAndTheHeadingFontReachWhatFollowsThem)
{
    plat::Application();
    ButtonGrid grid;
    grid.SetHeadingAlignment(1);
    EXPECT_EQ(grid.HeadingHorzAlignment(), htaRight);
    grid.SetHeadingAlignment(0);  // left reads as the default
    EXPECT_EQ(grid.HeadingHorzAlignment(), htaDefault);
    grid.SetHeadingHorzAlignment(htaCenter);
    EXPECT_EQ(grid.HeadingAlignment(), 2);

    // A marked column keeps a copy of the heading font: a change reaches it.
    TtsCol& marked = *grid.GridCols().Item(2);
    marked.SetSelected(true);
    marked.EnsureHeadingFont();
    ASSERT_TRUE(grid.HeadingParentFont());
    grid.HeadingFont().SetSize(17);
    EXPECT_EQ(marked.HeadingFont()->Size(), 17);
    EXPECT_FALSE(grid.HeadingParentFont());
}

TEST(ButtonSettings, TheHeadingSettersRedrawTheHeadingRowOnlyWhileItShows)
{
    plat::Application();
    // Each gives its setting a value it does not have yet.
    const std::function<void(ButtonGrid&)> setters[] = {
        [](ButtonGrid& g) { g.SetHeadingHorzAlignment(htaCenter); },
        [](ButtonGrid& g) { g.SetHeadingAlignment(1); },
        [](ButtonGrid& g) { g.SetHeadingVertAlignment(vtaBottom); },
        [](ButtonGrid& g) { g.SetHeadingWordWrap(wwOn); },
        [](ButtonGrid& g) { g.HeadingFont().SetSize(13); },
    };
    for (const bool shown : {true, false}) {
        ButtonGrid grid;
        grid.HandleNeeded();
        grid.SetHeadingOn(shown);
        int i = 0;
        for (const auto& set : setters) {
            SCOPED_TRACE(std::to_string(i) + (shown ? " shown" : " hidden"));
            grid.Update();
            ASSERT_TRUE(grid.UpdateRects().empty());
            set(grid);
            ++i;
            const std::vector<plat::TRect> rects = grid.UpdateRects();
            if (shown) {
                ASSERT_EQ(rects.size(), 1u);
                EXPECT_EQ(rects[0].Top, 0);
                EXPECT_EQ(rects[0].Bottom, grid.HeadingHeight());
            } else {
                EXPECT_TRUE(rects.empty());
            }
        }
    }
}

}  // namespace
}  // namespace grid

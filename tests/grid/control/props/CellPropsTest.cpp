#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Cell.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/incell/EditGridControl.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/PropSet.h"
#include "platform/rtl/CheckBoxState.h"
#include "grid/support/common/GridErrors.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/CountingGrid.h"
#include "tests/grid/control/DigitsMask.h"
#include "tests/grid/control/GridTestSupport.h"
#include "tests/grid/control/PaintGrid.h"
#include "tests/grid/control/dropdown/ComboSceneSupport.h"

namespace grid {
namespace {

using testing::CellPixels;
using testing::CountingGrid;

class CellPropsTest : public ::testing::Test {
protected:
    CellPropsTest() { plat::Application(); }

    bool HasRecord(int col, int row) { return grid.FindCellElement(col, row, false) != nullptr; }

    CountingGrid grid;
};

// One property of the table: how it reads and writes as an integer, a value
// other than its default, and how a change shows.
enum Shows { Redrawn, Invalidated, NotShown };
struct CellProp {
    const char* name;
    std::function<int(TtsBaseGrid&, int, int)> get;
    std::function<void(TtsBaseGrid&, int, int, int)> set;
    int byDefault;
    int other;
    Shows shows;
};

template <typename E>
CellProp EnumCase(const char* name, E (TtsBaseGrid::*get)(int, int), void (TtsBaseGrid::*set)(int, int, E),
                  E byDefault, E other, Shows shows)
{
    return {name, [get](TtsBaseGrid& g, int c, int r) { return static_cast<int>((g.*get)(c, r)); },
            [set](TtsBaseGrid& g, int c, int r, int v) { (g.*set)(c, r, static_cast<E>(v)); }, byDefault, other,
            shows};
}

std::string PixelsDiffer(const std::vector<plat::TColor>& got, const std::vector<plat::TColor>& expected, int width)
{
    int count = 0, first = -1;
    for (std::size_t i = 0; i < got.size() && i < expected.size(); ++i)
        if (got[i] != expected[i]) {
            first = first < 0 ? static_cast<int>(i) : first;
            ++count;
        }
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(first % width) + "," +
           std::to_string(first / width) + ")";
}

TEST_F(CellPropsTest, EveryCellPropertyReadsItsDefaultKeepsAValueAndShowsItsChange)
{
    const std::vector<CellProp> props{
        EnumCase("ControlType", &TtsBaseGrid::GetCellControlType, &TtsBaseGrid::SetCellControlType, ctDefault,
                 ctCheck, Invalidated),
        {"SpinOptions", [](TtsBaseGrid& g, int c, int r) { return int{g.GetCellSpinOptions(c, r).ToBits()}; },
         [](TtsBaseGrid& g, int c, int r, int v) {
             g.SetCellSpinOptions(c, r, TtsSpinOptions::FromBits(static_cast<std::uint8_t>(v)));
         },
         7, 2, Invalidated},
        {"SpinIncrement", [](TtsBaseGrid& g, int c, int r) { return static_cast<int>(g.GetCellSpinIncrement(c, r)); },
         [](TtsBaseGrid& g, int c, int r, int v) { g.SetCellSpinIncrement(c, r, v); }, 1, 5, Invalidated},
        {"AttrInt", &TtsBaseGrid::GetCellAttrInt, &TtsBaseGrid::SetCellAttrInt, 0, 42, Invalidated},
        {"Color", [](TtsBaseGrid& g, int c, int r) { return static_cast<int>(g.GetCellColor(c, r)); },
         [](TtsBaseGrid& g, int c, int r, int v) { g.SetCellColor(c, r, static_cast<plat::TColor>(v)); },
         0x1FFFFFFF, 0x0000FF, Redrawn},
        {"Alignment", &TtsBaseGrid::GetCellAlignment, &TtsBaseGrid::SetCellAlignment, 0, 2, Redrawn},
        {"AlignSet", [](TtsBaseGrid& g, int c, int r) { return int{g.GetCellAlignSet(c, r)}; },
         [](TtsBaseGrid& g, int c, int r, int v) { g.SetCellAlignSet(c, r, v != 0); }, 0, 1, Redrawn},
        EnumCase("HorzAlignment", &TtsBaseGrid::GetCellHorzAlignment, &TtsBaseGrid::SetCellHorzAlignment,
                 htaDefault, htaRight, Invalidated),
        EnumCase("VertAlignment", &TtsBaseGrid::GetCellVertAlignment, &TtsBaseGrid::SetCellVertAlignment,
                 vtaDefault, vtaBottom, Invalidated),
        {"Is3D", [](TtsBaseGrid& g, int c, int r) { return int{g.GetCellIs3D(c, r)}; },
         [](TtsBaseGrid& g, int c, int r, int v) { g.SetCellIs3D(c, r, v != 0); }, 0, 1, Invalidated},
        EnumCase("ReadOnly", &TtsBaseGrid::GetCellReadOnlyRaw, &TtsBaseGrid::SetCellReadOnly, roDefault, roOn,
                 Invalidated),
        EnumCase("WordWrap", &TtsBaseGrid::GetCellWordWrap, &TtsBaseGrid::SetCellWordWrap, wwDefault, wwOff,
                 Redrawn),
        EnumCase("ButtonType", &TtsBaseGrid::GetCellButtonType, &TtsBaseGrid::SetCellButtonType, btDefault,
                 btNormal, Invalidated),
        EnumCase("DropDownStyle", &TtsBaseGrid::GetCellDropDownStyle, &TtsBaseGrid::SetCellDropDownStyle,
                 ddDropDown, ddDropDownList, Invalidated),
        {"MaskName", [](TtsBaseGrid& g, int c, int r) { return static_cast<int>(g.GetCellMaskName(c, r).size()); },
         [](TtsBaseGrid& g, int c, int r, int v) {
             g.SetCellMaskName(c, r, std::string(static_cast<std::size_t>(v), 'm'));
         },
         0, 3, NotShown},
        {"ParentCombo", [](TtsBaseGrid& g, int c, int r) { return int{g.GetCellParentCombo(c, r)}; },
         [](TtsBaseGrid& g, int c, int r, int v) { g.SetCellParentCombo(c, r, v != 0); }, 1, 0, NotShown},
        EnumCase("StretchPicture", &TtsBaseGrid::GetCellStretchPicture, &TtsBaseGrid::SetCellStretchPicture,
                 dopDefault, dopOff, Redrawn),
        EnumCase("ShrinkPicture", &TtsBaseGrid::GetCellShrinkPicture, &TtsBaseGrid::SetCellShrinkPicture,
                 dopDefault, dopOn, Redrawn),
        EnumCase("CenterPicture", &TtsBaseGrid::GetCellCenterPicture, &TtsBaseGrid::SetCellCenterPicture,
                 dopDefault, dopOff, Redrawn),
        EnumCase("KeepAspectRatio", &TtsBaseGrid::GetCellKeepAspectRatio, &TtsBaseGrid::SetCellKeepAspectRatio,
                 dopDefault, dopOn, Redrawn),
    };
    plat::InputSimulator sim;
    // A grid shown, focused and painted, holding a value in the cell changed
    // and its neighbours, as a person sees it.
    const auto show = [&sim](CountingGrid& g) {
        g.ShowInWindow(sim);
        for (int c = 2; c <= 4; ++c)
            for (int r = 3; r <= 5; ++r)
                g.SetCell(c, r, plat::Variant(std::string("Ab")));
        g.Invalidate();
        g.Update();
    };
    for (const CellProp& prop : props) {
        SCOPED_TRACE(prop.name);
        // What the window shows of a grid that had the value before its first paint.
        CountingGrid built;
        prop.set(built, 3, 4, prop.other);
        show(built);
        const std::vector<plat::TColor> withValue = testing::ShownImage(built);

        CountingGrid g;
        show(g);
        const std::vector<plat::TColor> before = testing::ShownImage(g);
        EXPECT_EQ(prop.get(g, 3, 4), prop.byDefault);
        prop.set(g, 3, 4, prop.other);
        EXPECT_EQ(prop.get(g, 3, 4), prop.other);
        EXPECT_TRUE(g.FindCellElement(3, 4, false) != nullptr);
        EXPECT_EQ(prop.get(g, 4, 3), prop.byDefault);  // the transposed cell keeps its default
        // The change shows as the grid that had it from the start, with no
        // repaint asked for from outside; one that shows nothing leaves the pixels.
        const std::vector<plat::TColor> after = testing::ShownImage(g);
        EXPECT_TRUE(after == withValue) << PixelsDiffer(after, withValue, g.ClientWidth());
        if (prop.shows == NotShown)
            EXPECT_TRUE(after == before) << PixelsDiffer(after, before, g.ClientWidth());
        prop.set(g, 3, 4, prop.byDefault);
        EXPECT_TRUE(g.FindCellElement(3, 4, false) == nullptr);
        EXPECT_EQ(g.CellProps().Count(), 0);
        const std::vector<plat::TColor> back = testing::ShownImage(g);
        EXPECT_TRUE(back == before) << PixelsDiffer(back, before, g.ClientWidth());
    }
}

TEST_F(CellPropsTest, ReadsAreCachedAndWritesAreCheckedFirst)
{
    // A second read of a cell without record is answered by the cache.
    grid.SetCellColor(2, 2, 0x00FF00);
    const int searches = grid.CellLookups();
    EXPECT_EQ(grid.GetCellColor(5, 2), plat::clNone);
    EXPECT_EQ(grid.GetCellIs3D(5, 2), false);
    EXPECT_EQ(grid.CellLookups(), searches + 1);

    // Column 0 reads as the default, even once cached, but cannot be written.
    EXPECT_EQ(grid.GetCellColor(0, 2), plat::clNone);
    try {
        grid.SetCellColor(0, 2, 0xFF);
        ADD_FAILURE() << "no error";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_STREQ(e.what(), "Grid1: Column index 0 out of range");
    }
    EXPECT_THROW(grid.SetCellColor(1, 11, 0xFF), EInvalidGridOperation);
    EXPECT_EQ(grid.CellProps().Count(), 1);
    EXPECT_EQ(grid.GetCellColor(0, 2), plat::clNone);
}

TEST_F(CellPropsTest, TheFirstRecordOfAnEmptySetIsMadeAndIndexed)
{
    ASSERT_EQ(grid.CellProps().Count(), 0);
    EXPECT_EQ(grid.GetCellReadOnly(6, 7), roDefault);  // cached as a cell without record
    grid.SetCellReadOnly(6, 7, roOn);
    EXPECT_EQ(grid.CellProps().Count(), 1);
    EXPECT_EQ(grid.GetCellReadOnly(6, 7), roOn);
    EXPECT_EQ(grid.GetCellReadOnlyRaw(6, 7), roOn);
    ASSERT_NE(grid.CellIndexByCol().GetSet(6), nullptr);
    EXPECT_NE(grid.CellIndexByCol().GetSet(6)->Find(7), nullptr);
    ASSERT_NE(grid.CellIndexByRow().GetSet(7), nullptr);
    EXPECT_NE(grid.CellIndexByRow().GetSet(7)->Find(6), nullptr);
}

// A mask given to the current cell takes hold of the editor a person is typing
// in at once, and nothing of the grid is painted again for it; a mask given to
// another cell leaves that editor as it was.
TEST_F(CellPropsTest, AMaskNameAppliesToTheEditorOfTheCurrentCellWithoutRepaint)
{
    testing::DigitsMasks masks(nullptr);
    grid.SetMaskDefs(&masks);
    plat::InputSimulator sim;
    grid.ShowInWindow(sim);
    ASSERT_TRUE(grid.IsCurrentCell(1, 1));
    ASSERT_EQ(grid.ActiveControl(), &grid.EditAdapter());
    TtsGridEditBox& box = grid.EditAdapter().Box();

    grid.SetCellMaskName(2, 1, "Digitos");
    EXPECT_EQ(grid.GetCellMaskName(2, 1), "Digitos");
    sim.Type(&box, "a1");
    EXPECT_EQ(box.Text(), "a1");

    grid.ResetCounts();
    grid.SetCellMaskName(1, 1, "Digitos");
    EXPECT_EQ(box.MaskName(), "Digitos");
    EXPECT_EQ(grid.redraws + grid.invalidations, 0);
    sim.Type(&box, "2b3");
    EXPECT_EQ(box.Text(), "a123");
}

// What a cell's control type, button and list change, as a person sees it on a
// grid in a window: a value the new type cannot show goes and the cell is
// painted as an empty one of that type; a cell given a combo button opens a
// list from its button; a click into a cell given a list-only list of its own
// opens a copy of that list with its entries, and F4 opens none once the list
// and the button are taken away.
TEST_F(CellPropsTest, ControlTypesButtonsAndCombosChangeWhatTheCellShowsAndOpens)
{
    plat::FakeClock clock;
    testing::ComboScene scene(clock);
    TtsBaseGrid& shown = scene.grid;
    shown.SetCellControlType(2, 2, ctCheck);
    shown.SetCellControlType(2, 3, ctCheck);
    shown.SetCell(2, 2, plat::Variant(static_cast<int>(plat::cbChecked)));
    scene.Paint();
    ASSERT_NE(CellPixels(shown, 2, 2), CellPixels(shown, 2, 3));  // a checked box beside an empty one
    for (const TtsControlType type : {ctText, ctText}) {  // the second time changes nothing
        shown.SetCellControlType(2, 2, type);
        shown.SetCellControlType(2, 3, type);
        scene.Paint();
        EXPECT_TRUE(shown.Cell(2, 2).IsEmpty());
        EXPECT_EQ(CellPixels(shown, 2, 2), CellPixels(shown, 2, 3));
    }

    // A combo button on a cell: its press opens the cell's list.
    shown.SetCellButtonType(3, 2, btCombo);
    scene.sim.Click(&shown, shown.CellRect(3, 2).Left + 5, shown.CellRect(3, 2).Top + 5);
    scene.Paint();
    ASSERT_TRUE(shown.IsCurrentCell(3, 2));
    const plat::TRect cell = shown.CellRect(3, 2);
    scene.sim.Click(&shown, cell.Right - 4, cell.Top + cell.Height() / 2);
    plat::DispatchPendingMessages();
    EXPECT_TRUE(shown.ComboDropDownVisible());
    scene.Press(plat::VK_ESCAPE);
    EXPECT_FALSE(shown.ComboDropDownVisible());

    // A list of the cell's own: a copy of the one given, with its entries.
    TtsCombo list(&shown);
    list.SetDropDownStyle(ddDropDownList);
    list.ComboGrid()->SetStoreData(true);
    list.ComboGrid()->SetRows(2);
    list.ComboGrid()->SetCell(1, 1, plat::Variant("north"));
    list.ComboGrid()->SetCell(1, 2, plat::Variant("south"));
    shown.SetCellComboObject(3, 3, &list);
    shown.SetCellButtonType(3, 3, btCombo);
    EXPECT_NE(shown.GetCellComboObject(3, 3), &list);
    EXPECT_EQ(shown.GetCellDropDownStyle(3, 3), ddDropDownList);
    EXPECT_FALSE(shown.GetCellParentCombo(3, 3));
    scene.sim.Click(&shown, shown.CellRect(3, 3).Left + 5, shown.CellRect(3, 3).Top + 5);
    plat::DispatchPendingMessages();
    ASSERT_TRUE(shown.IsCurrentCell(3, 3));
    ASSERT_TRUE(shown.ComboDropDownVisible());
    EXPECT_EQ(scene.List().Rows(), 2);
    EXPECT_EQ(plat::VarToStr(scene.List().Cell(1, 1)), "north");
    EXPECT_EQ(plat::VarToStr(scene.List().Cell(1, 2)), "south");
    scene.Press(plat::VK_ESCAPE);
    shown.SetCellComboObject(3, 3, nullptr);
    shown.SetCellButtonType(3, 3, btDefault);
    EXPECT_EQ(shown.GetCellComboObject(3, 3), nullptr);
    scene.Open();
    EXPECT_FALSE(shown.ComboDropDownVisible());

    // A drop-down grid's cells take no button and no combo.
    TtsComboGrid dropDown(nullptr);
    dropDown.SetCellButtonType(1, 1, btCombo);
    dropDown.SetCellComboObject(1, 1, &list);
    EXPECT_EQ(dropDown.GetCellButtonType(1, 1), btDefault);
    EXPECT_EQ(dropDown.CellProps().Count(), 0);
}

TEST_F(CellPropsTest, ACellKeepsAFontCopyOnlyWhileItHasItsOwnFontOrIsSelected)
{
    plat::TFont bold;
    bold.Assign(&grid.Font());
    bold.SetStyle(plat::fsBold);

    // Leaving the parent font gives the cell a copy of the font it showed.
    grid.SetCellParentFont(2, 3, false);
    ASSERT_NE(grid.GetCellFont(2, 3), nullptr);
    EXPECT_EQ(grid.GetCellFont(2, 3)->Name(), grid.Font().Name());
    EXPECT_FALSE(grid.GetCellParentFont(2, 3));
    grid.SetCellParentFont(2, 3, true);
    EXPECT_EQ(grid.GetCellFont(2, 3), nullptr);
    EXPECT_FALSE(HasRecord(2, 3));

    grid.SetCellFont(4, 4, &bold);
    ASSERT_NE(grid.GetCellFont(4, 4), nullptr);
    EXPECT_TRUE(grid.GetCellFont(4, 4)->HasStyle(plat::fsBold));
    grid.GetCellFont(4, 4)->SetSize(20);  // editing the cell's font keeps it the cell's own
    EXPECT_FALSE(grid.GetCellParentFont(4, 4));

    // A cell selected for property editing shows a copy of the grid's font to edit.
    TtsCell selected(&grid, 5, plat::Variant(5));
    selected.SetSelected(true);
    ASSERT_NE(grid.GetCellFont(5, 5), nullptr);
    EXPECT_TRUE(grid.GetCellParentFont(5, 5));
    selected.SetSelected(false);
    EXPECT_EQ(grid.GetCellFont(5, 5), nullptr);
    EXPECT_FALSE(HasRecord(5, 5));

    // While a grid stream is written a cell that follows its parent has no font;
    // while one is read it gets its own copy to read into.
    grid.SetState(plat::TComponentStateFlag::Writing, true);
    EXPECT_EQ(grid.GetCellFont(6, 6), nullptr);
    grid.SetState(plat::TComponentStateFlag::Writing, false);
    grid.SetState(plat::TComponentStateFlag::Reading, true);
    ASSERT_NE(grid.GetCellFont(6, 6), nullptr);
    grid.SetState(plat::TComponentStateFlag::Reading, false);
    EXPECT_FALSE(grid.GetCellParentFont(6, 6));
}

// A font given to a cell without a record keeps, whatever other cell of its
// row or column, or elsewhere, has a record already: the record the font
// makes is the cell's from then on, and the cell paints in that font.
TEST_F(CellPropsTest, AFontGivenToACellBesideAnotherCellsRecordIsKept)
{
    struct Case {
        const char* other;
        int col, row;
    };
    for (const Case& c : {Case{"none", 0, 0}, Case{"in its row", 4, 1}, Case{"in its column", 1, 3},
                          Case{"elsewhere", 3, 2}}) {
        SCOPED_TRACE(c.other);
        CountingGrid fresh;
        if (c.col > 0)
            fresh.SetCellControlType(c.col, c.row, ctText);
        plat::TFont italic;
        italic.SetSize(14);
        italic.SetStyle(plat::fsItalic);
        fresh.SetCellFont(1, 1, &italic);
        EXPECT_FALSE(fresh.GetCellParentFont(1, 1));
        ASSERT_NE(fresh.GetCellFont(1, 1), nullptr);
        EXPECT_EQ(fresh.GetCellFont(1, 1)->Size(), 14);
        EXPECT_TRUE(fresh.CellFont(1, 1).HasStyle(plat::fsItalic));
    }
}

TEST_F(CellPropsTest, ACellProxyCopiesAnotherCellsPropertiesAndItsFontOnlyWhenOwn)
{
    testing::EmptyDateTimeDef dates(nullptr);
    TtsCell source(&grid, 1, plat::Variant(1));
    source.SetReadOnly(roOn);
    source.SetColor(0x0000FF);
    source.SetDateTimeDef(&dates);
    source.SetSpinIncrement(0.5);
    plat::TFont bold;
    bold.SetStyle(plat::fsBold);
    TtsCell dest(&grid, 2, plat::Variant(2));
    dest.SetFont(&bold);
    dest.SetWordWrap(wwOn);

    dest.Assign(&source);
    EXPECT_EQ(dest.GetReadOnly(), roOn);
    EXPECT_EQ(dest.GetColor(), 0x0000FFu);
    EXPECT_EQ(dest.GetDateTimeDef(), &dates);
    EXPECT_EQ(dest.GetSpinIncrement(), 0.5);
    EXPECT_EQ(dest.GetWordWrap(), wwDefault);
    // The source follows its parent font: so does the copy, without taking a font.
    EXPECT_TRUE(dest.GetParentFont());
    EXPECT_EQ(dest.GetFont(), nullptr);

    source.SetFont(&bold);
    dest.Assign(&source);
    ASSERT_NE(dest.GetFont(), nullptr);
    EXPECT_NE(dest.GetFont(), source.GetFont());
    EXPECT_TRUE(dest.GetFont()->HasStyle(plat::fsBold));
    EXPECT_FALSE(dest.GetParentFont());
    grid.SetCellDateTimeDef(1, 1, nullptr);
    grid.SetCellDateTimeDef(2, 2, nullptr);
}

}  // namespace
}  // namespace grid

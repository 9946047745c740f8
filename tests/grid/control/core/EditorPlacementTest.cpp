#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/incell/EditGridControl.h"
#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/props/PropSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Clipboard.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/DigitsMask.h"
#include "tests/grid/control/GridTestSupport.h"
#include "tests/grid/control/PaintGrid.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using plat::TColor;
using plat::Variant;

using Masks = testing::DigitsMasks;

// The painted grid with the editor's steps within reach of the tests: moving
// the current cell hides the editor and shows it on the new cell.
class EditGrid : public testing::PaintGrid {
public:
    using TtsBaseGrid::HideCellEditor;
    using TtsBaseGrid::IsEditing;
    using TtsBaseGrid::ShowCellEditor;
    using TtsBaseGrid::StartEditing;
    void MoveTo(int col, int row)
    {
        HideCellEditor(true);
        MoveCurrent(col, row, true, false);
        ShowCellEditor();
    }
};

class EditorPlacementTest : public plat::test::UiTest {
protected:
    EditorPlacementTest()
    {
        grid.SetCell(1, 1, Variant("Chuva"));
        grid.SetCellControlType(2, 1, ctCheck);
        grid.SetCell(2, 1, Variant(1));
        grid.SetMaskDefs(&masks);
        grid.GridCols().Item(3)->SetMaskName("Digitos");
        grid.SetCell(3, 1, Variant("12"));
        sim.Focus(&grid);
    }

    void Paint()
    {
        grid.Invalidate();
        grid.Update();
    }
    TtsGridEditBox& Box() { return grid.EditAdapter().Box(); }
    TtsGridCheckBox& Check() { return grid.CheckAdapter().Box(); }

    // How the grid paints cell (col, 1) holding value when no editor stands on
    // it: a grid alike, without editor and without focus frame.
    std::unique_ptr<testing::PaintGrid> Reference(int col, const Variant& value)
    {
        auto other = std::make_unique<testing::PaintGrid>();
        other->SetAlwaysShowEditor(false);
        other->SetFocusBorder(fbNone);
        other->SetCellControlType(2, 1, ctCheck);
        other->SetCell(col, 1, value);
        other->Invalidate();
        other->Update();
        return other;
    }
    // Pixels of the control that differ from the reference cell's at the same place.
    int Differing(const plat::TCustomControl& control, const plat::TCustomControl& reference)
    {
        int differing = 0;
        for (int y = 0; y < control.Height(); ++y)
            for (int x = 0; x < control.Width(); ++x)
                differing += control.WindowPixel(x, y) != reference.WindowPixel(control.Left() + x, control.Top() + y);
        return differing;
    }
    int Ink(const plat::TCustomControl& control, TColor background)
    {
        int ink = 0;
        for (int y = 0; y < control.Height(); ++y)
            for (int x = 0; x < control.Width(); ++x)
                ink += control.WindowPixel(x, y) != background;
        return ink;
    }

    Masks masks{nullptr};
    EditGrid grid;
    plat::InputSimulator sim{&clock};
};

TEST_F(EditorPlacementTest, TypedTextGoesThroughTheEditBoxWhichPaintsLikeTheCell)
{
    Paint();
    // The box stands 3 pixels into the cell, as wide as the column less its
    // line and those 3 pixels, as high as the row less its line.
    ASSERT_EQ(grid.ActiveControl(), &grid.EditAdapter());
    EXPECT_TRUE(Box().Visible());
    EXPECT_TRUE(Box().Focused());
    EXPECT_EQ(Box().BoundsRect(), plat::Rect(14 + 3, 15, 14 + 60 - 1, 15 + 20 - 1));
    EXPECT_EQ(Box().Text(), "Chuva");

    sim.PressKey(&Box(), plat::VK_END);
    sim.Type(&Box(), " é");
    EXPECT_EQ(Box().Text(), "Chuva é");
    EXPECT_EQ(grid.Cell(1, 1), Variant("Chuva é"));  // the pending value
    EXPECT_TRUE(Box().CaretShown());
    EXPECT_EQ(Box().CaretX(), Box().Canvas().TextWidth("Chuva é"));

    Box().Repaint();
    const auto reference = Reference(1, Variant("Chuva é"));
    EXPECT_EQ(Differing(Box(), *reference), 0);
    EXPECT_GT(Ink(Box(), plat::clWhite), 20);
    // The grid's own image of the cell, drawn with the box's look, is the same.
    grid.SetFocus();
    Paint();
    int differing = 0;
    for (int y = 15; y < 34; ++y)
        for (int x = 14; x < 73; ++x)
            differing += grid.WindowPixel(x, y) != reference->WindowPixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(EditorPlacementTest, ACheckCellIsEditedThroughTheCheckBoxWhichPaintsLikeTheCell)
{
    Paint();
    grid.MoveTo(2, 1);
    Paint();
    ASSERT_EQ(grid.ActiveControl(), &grid.CheckAdapter());
    EXPECT_TRUE(Check().Visible());
    EXPECT_FALSE(Box().Visible());
    EXPECT_EQ(Check().State(), plat::cbChecked);

    sim.PressKey(&Check(), plat::VK_SPACE);
    EXPECT_EQ(Check().State(), plat::cbUnchecked);
    EXPECT_EQ(grid.Cell(2, 1), Variant(0));

    // Without the focus the box draws no focus rectangle, as the cell does not.
    plat::TCustomControl elsewhere(nullptr);
    sim.Focus(&elsewhere);
    Check().Repaint();
    const auto reference = Reference(2, Variant(0));
    EXPECT_EQ(Differing(Check(), *reference), 0);
    EXPECT_GT(Ink(Check(), plat::clWhite), 20);
}

TEST_F(EditorPlacementTest, AMaskedCellTakesOnlyWhatItsMaskLetsIn)
{
    std::string refused;
    grid.OnInvalidMaskEdit = [&](plat::TObject*, const std::string& keys, int, int, bool&) { refused += keys; };
    Paint();
    grid.MoveTo(3, 1);
    Paint();
    ASSERT_EQ(grid.ActiveControl(), &grid.EditAdapter());
    EXPECT_EQ(Box().MaskName(), "Digitos");
    EXPECT_EQ(Box().MaskDefs(), &masks);
    sim.PressKey(&Box(), plat::VK_END);
    sim.Type(&Box(), "3a4");
    EXPECT_EQ(Box().Text(), "1234");
    EXPECT_EQ(refused, "a");
    EXPECT_EQ(grid.Cell(3, 1), Variant("1234"));

    Box().Repaint();
    const auto reference = Reference(3, Variant("1234"));
    EXPECT_EQ(Differing(Box(), *reference), 0);
}

TEST_F(EditorPlacementTest, ThePressThatShowedTheEditorPlacesItsCaret)
{
    Paint();
    const int y = Box().Top() + 5;
    grid.PassMouseDownToEditor(Box().Left() + Box().Canvas().TextWidth("Chu") + 1, y, false);
    EXPECT_EQ(Box().Caret(), 3);
    sim.MouseUp(&Box(), 10, 5);
    // A press outside the editor stays the grid's.
    grid.PassMouseDownToEditor(Box().Left() - 5, y, false);
    EXPECT_EQ(Box().Caret(), 3);
    // The double click's press comes without the button: the next press on the
    // same point is no double click, and the bound handler hears none of it.
    int downs = 0;
    grid.EditAdapter().SetOnMouseDown([&](plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) { ++downs; });
    grid.PassMouseDownToEditor(Box().Left() + 2, y, true);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(Box().Caret(), 0);
    EXPECT_TRUE(grid.EditAdapter().GetOnMouseDown());
}

TEST_F(EditorPlacementTest, WithAlwaysShowEditorTheEditorFollowsTheCurrentCell)
{
    Paint();
    struct Step {
        int col;
        int row;
        const TtsCustomGridControl* active;
    };
    const Step steps[] = {{2, 1, &grid.CheckAdapter()}, {1, 2, &grid.EditAdapter()}, {3, 3, &grid.EditAdapter()}};
    for (const Step& s : steps) {
        grid.MoveTo(s.col, s.row);
        Paint();
        SCOPED_TRACE(s.col * 10 + s.row);
        EXPECT_EQ(grid.ActiveControl(), s.active);
        EXPECT_TRUE(grid.ActiveControl()->GetVisible());
        EXPECT_EQ(grid.ActiveControl()->GetLeft(), grid.ColLeft(s.col) + 3);
        EXPECT_EQ(grid.ActiveControl()->GetTop(), grid.RowTop(s.row));
        // The other control left its cell.
        const TtsCustomGridControl* other =
            s.active == &grid.EditAdapter() ? static_cast<const TtsCustomGridControl*>(&grid.CheckAdapter())
                                            : &grid.EditAdapter();
        EXPECT_FALSE(other->GetVisible());
    }
    // A read-only cell gets no editor: the control waits outside the client area.
    grid.SetCellReadOnly(1, 1, roOn);
    grid.MoveTo(1, 1);
    Paint();
    EXPECT_FALSE(grid.ActiveControl()->GetVisible());
    EXPECT_LT(grid.ActiveControl()->GetLeft(), 0);
}

TEST_F(EditorPlacementTest, TheCellsButtonAndColoursConfigureTheControl)
{
    grid.SetEditColor(plat::clYellow);
    struct Case {
        TtsButtonType button;
        TtsDropDownStyle style;
        TtsSpinOptions spin;
        bool editable;
        bool selectable;
    } const cases[] = {
        {btNone, ddDropDown, {}, true, true},
        {btCombo, ddDropDownList, {}, false, false},
        {btCombo, ddDropDown, {}, true, true},
        {btVertSpin, ddDropDown, {spoAutoIncrement}, false, true},
        {btVertSpin, ddDropDown, {spoKeyEdit}, true, true},
    };
    for (const Case& c : cases) {
        grid.SetCellButtonType(1, 2, c.button);
        grid.SetCellDropDownStyle(1, 2, c.style);
        grid.SetCellSpinOptions(1, 2, c.spin);
        grid.MoveTo(1, 2);
        Paint();
        SCOPED_TRACE(static_cast<int>(c.button) * 10 + static_cast<int>(c.style));
        EXPECT_EQ(grid.EditAdapter().GetEditable(), c.editable);
        EXPECT_EQ(grid.EditAdapter().GetSelectable(), c.selectable);
        EXPECT_EQ(grid.EditAdapter().GetColor(), plat::clYellow);
    }
    // The check box keeps the cell's colour.
    grid.MoveTo(2, 1);
    Paint();
    EXPECT_EQ(grid.CheckAdapter().GetColor(), grid.CellColor(2, 1, false));
}

TEST_F(EditorPlacementTest, WithoutAlwaysShowEditorTheEditorWaitsForTheEditToStart)
{
    Paint();
    grid.SetAlwaysShowEditor(false);
    Paint();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_FALSE(Box().Visible());

    bool refuse = true;
    grid.OnShowEditor = [&](plat::TObject*, int, int, bool& cancel) { cancel = refuse; };
    EXPECT_FALSE(grid.StartEditing(0, true));
    EXPECT_FALSE(Box().Visible());

    refuse = false;
    EXPECT_TRUE(grid.StartEditing(0, true));
    Paint();
    EXPECT_TRUE(Box().Visible());
    EXPECT_TRUE(grid.CurrentCell().AllSelected());  // select mode 0: the whole text

    EXPECT_TRUE(grid.StopEditing());
    Paint();
    EXPECT_FALSE(Box().Visible());
    grid.SetAlwaysShowEditor(true);
    Paint();
    EXPECT_TRUE(Box().Visible());
}

TEST_F(EditorPlacementTest, ValuesLoadIntoTheEditorAsTheirControlTypeShowsThem)
{
    Paint();
    grid.SetEditorValue(Variant("antes"), false, false);
    grid.SetEditorValue(Variant::Null(), false, false);
    EXPECT_EQ(Box().Text(), "antes");  // Null leaves the text
    grid.SetEditorValue(Variant(), false, false);
    EXPECT_EQ(Box().Text(), "");  // Empty is the empty text

    grid.MoveTo(2, 1);
    Paint();
    grid.SetCheckBoxValues("Sim|Não|Talvez");
    struct Case {
        Variant value;
        int state;
    } const cases[] = {
        {Variant(1), plat::cbChecked},   {Variant(0), plat::cbUnchecked}, {Variant(true), plat::cbGrayed},
        {Variant(), plat::cbGrayed},     {Variant("Não"), plat::cbUnchecked}, {Variant(2.0), plat::cbGrayed},
        {Variant::Byte(1), plat::cbGrayed},
    };
    for (const Case& c : cases) {
        grid.SetEditorValue(c.value, false, false);
        EXPECT_EQ(Check().State(), c.state) << plat::VarToStr(c.value);
    }

    // A picture: the current cell keeps a copy of its own with the grid's drawing options.
    grid.SetCellControlType(3, 2, ctPicture);
    grid.SetStretchPicture(false);
    grid.SetTransparentColor(plat::clRed);
    grid.MoveTo(3, 2);
    Paint();
    EXPECT_NE(grid.ActiveControl(), &grid.EditAdapter());
    {
        plat::TBitmap picture(8, 5);
        grid.SetEditorValue(Variant::Object(&picture), true, true);
        const auto* kept = dynamic_cast<plat::TBitmap*>(grid.CurrentCell().GetEditValue().AsObject());
        ASSERT_NE(kept, nullptr);
        EXPECT_NE(kept, &picture);
        EXPECT_EQ(kept->Width(), 8);
        EXPECT_FALSE(grid.CurrentCell().StretchPicture());
        EXPECT_EQ(grid.CurrentCell().TransparentColor(), plat::clRed);
    }
    Paint();  // the copy outlived the original
    grid.SetEditorValue(Variant("Flags.br"), false, false);
    EXPECT_EQ(grid.CurrentCell().GetEditValue(), Variant("Flags.br"));
}

// The keys select characters, not bytes, in a text of characters of two bytes; the
// spin button steps the number at the caret and leaves the caret behind it; Ctrl+V
// takes a text the column's limit of characters can hold and nothing of one it
// cannot; Ctrl+C and Ctrl+X take the characters selected.
TEST_F(EditorPlacementTest, TheSelectionCountsCharactersForSpinAndPaste)
{
    grid.SetCell(1, 1, Variant("ação 12"));
    grid.GridCols().Item(1)->SetWidth(150);  // the text on one line beside the button
    grid.SetCellButtonType(1, 1, btVertSpin);
    grid.SetCellSpinOptions(1, 1, {spoAutoIncrement, spoKeyEdit});
    Paint();
    TtsCurrentCell& current = grid.CurrentCell();
    const auto press = [this](std::uint16_t vk, plat::TShiftState shift = 0) {
        Paint();
        sim.PressKey(plat::GetFocus() != nullptr ? plat::GetFocus() : &grid, vk, shift);
        plat::DispatchPendingMessages();
    };
    press(plat::VK_END);
    press(plat::VK_LEFT, plat::ssShift);
    press(plat::VK_LEFT, plat::ssShift);
    EXPECT_EQ(Box().GetSelText(), "12");
    EXPECT_EQ(current.SelStart(), 5);
    EXPECT_EQ(current.SelLength(), 2);

    // The caret inside the number, then a click on the button's upper half: the
    // number spun, the caret behind it.
    press(plat::VK_END);
    press(plat::VK_LEFT);
    ASSERT_EQ(current.SelStart(), 6);
    Paint();
    const plat::TRect cell = grid.CellRect(1, 1);
    sim.Click(&grid, cell.Right - 5, cell.Top + 3);
    plat::DispatchPendingMessages();
    EXPECT_EQ(grid.Cell(1, 1), Variant("ação 13"));
    EXPECT_EQ(current.SelStart(), 7);

    // Seven characters in nine bytes: one more character fits a limit of 8, two do not.
    grid.GridCols().Item(1)->SetMaxLength(8);
    press(plat::VK_HOME);
    plat::Clipboard().SetAsText("é");
    press('V', plat::ssCtrl);
    EXPECT_EQ(grid.Cell(1, 1), Variant("éação 13"));
    plat::Clipboard().SetAsText("éé");
    press('V', plat::ssCtrl);
    EXPECT_EQ(grid.Cell(1, 1), Variant("éação 13"));

    // Copy and cut take the characters selected.
    press(plat::VK_HOME);
    press(plat::VK_RIGHT);
    for (int i = 0; i < 3; ++i)
        press(plat::VK_RIGHT, plat::ssShift);
    press('C', plat::ssCtrl);
    EXPECT_EQ(plat::Clipboard().AsText(), "açã");
    press(plat::VK_HOME);
    press(plat::VK_RIGHT, plat::ssShift);
    press('X', plat::ssCtrl);
    EXPECT_EQ(plat::Clipboard().AsText(), "é");
    EXPECT_EQ(grid.Cell(1, 1), Variant("ação 13"));
}

TEST_F(EditorPlacementTest, AFreedDateTimeDefinitionLeavesEveryPlaceThatNamedIt)
{
    // A definition with no pop-up of its own, named by the grid, a column, a row and a cell.
    auto def = std::make_unique<testing::EmptyDateTimeDef>(nullptr);
    grid.SetDateTimeDef(def.get());
    grid.GridCols().Item(2)->SetDateTimeDef(def.get());
    grid.SetRowDateTimeDef(3, def.get());
    grid.SetCellDateTimeDef(1, 2, def.get());
    EXPECT_EQ(def->LinkUses(&grid.DateTimeLink()), 4);
    const int recordsBefore = grid.CellProps().Count();

    def.reset();
    EXPECT_EQ(grid.DateTimeDef(), nullptr);
    EXPECT_EQ(grid.GridCols().Item(2)->DateTimeDef(), nullptr);
    EXPECT_EQ(grid.GetRowDateTimeDef(3), nullptr);
    EXPECT_EQ(grid.GetCellDateTimeDef(1, 2), nullptr);
    EXPECT_EQ(grid.CellProps().Count(), recordsBefore - 1);  // a record holding only it goes
    // Setting and dropping another definition later touches no freed one.
    testing::EmptyDateTimeDef other(nullptr);
    grid.GridCols().Item(2)->SetDateTimeDef(&other);
    grid.GridCols().Item(2)->SetDateTimeDef(nullptr);
    EXPECT_EQ(other.LinkUses(&grid.DateTimeLink()), 0);
}

}  // namespace
}  // namespace grid

// The date-time drop-down of a cell, both kinds: under the cell as a pop-up
// that the grid sends its keys to, and as a modal tool window in the middle of
// the work area (answered here by the scripted prompter). A value picked and
// accepted goes into the cell as text; a close takes nothing; a freed
// definition leaves no reference behind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/DropDownState.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/dropdown/DateTimeDouble.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::TestDateTimeDef;

class DateTimeGrid : public TtsGrid {
public:
    DateTimeGrid() : TtsGrid(nullptr) {}
    using TtsBaseGrid::CloseDropDown;
    using TtsBaseGrid::CurrentCellValue;
    using TtsBaseGrid::DateTimeDropDownShown;
    using TtsBaseGrid::SetCurrentCell;
    using TtsBaseGrid::DropDownDateTimeDef;
    using TtsBaseGrid::DateTimeForm;
};

// A definition whose instance has nothing to pick with: no pop-up control.
class NoPickerDef : public TestDateTimeDef {
public:
    using TestDateTimeDef::TestDateTimeDef;
    TtsDateTimeDefComponent* CreateInstance(plat::TComponent* owner) const override { return new NoPickerDef(owner); }
    plat::TWinControl* GetPopupControl() override { return nullptr; }
};

// Grid1 on a form: column 2 drops a date picker down, column 3 opens it as a
// tool window; every date-time event is logged.
struct DateTimeScene {
    explicit DateTimeScene(plat::FakeClock& clock) : sim(&clock)
    {
        form.SetBounds(100, 100, 400, 240);
        grid.SetName("Grid1");
        grid.SetParent(&form);
        grid.SetBorderStyle(plat::bsNone);
        grid.SetBounds(0, 0, 380, 150);
        grid.SetCols(3);
        grid.SetRows(5);
        grid.SetDefaultColWidth(100);
        grid.SetDefaultRowHeight(20);
        grid.SetStoreData(true);
        grid.SetCell(2, 1, plat::Variant("15/03/2020"));
        grid.SetCell(3, 1, plat::Variant("15/03/2020"));
        definition.Value().caption = "Escolha a data";
        for (int col : {2, 3}) {
            TtsCol& column = *grid.GridCols().Item(col);
            column.SetButtonType(col == 2 ? btDateTimeDropDown : btDateTimePopup);
            column.SetDateTimeDef(&definition);
        }
        const auto logged = [this](const std::string& name) {
            return [this, name](plat::TObject*, TtsDateTimeDefComponent* def, int col, int row) {
                log.push_back(name + "(" + std::to_string(col) + "," + std::to_string(row) + ")");
                instance = dynamic_cast<TestDateTimeDef*>(def);
            };
        };
        grid.OnDateTimeInit = logged("Init");
        grid.OnDateTimeDropDown = logged("DropDown");
        grid.OnDateTimeRollUp = logged("RollUp");
        form.SetVisible(true);
        sim.Focus(&grid);
        Goto(2);
        log.clear();
    }

    void Goto(int col)
    {
        grid.SetCurrentCell(col, 1, true, false);
        grid.Invalidate();
        grid.Update();
        plat::DispatchPendingMessages();
    }
    plat::TWinControl* Target()
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &grid;
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        sim.PressKey(Target(), vk, shift);
        plat::DispatchPendingMessages();
    }
    std::string Value() { return plat::VarToStr(grid.CurrentCellValue()); }
    bool GridHasFocus() const
    {
        for (const plat::TWinControl* w = plat::GetFocus(); w != nullptr; w = w->Parent())
            if (w == &grid)
                return true;
        return false;
    }
    // The drop-down's form: the pop-up control's parent.
    plat::TForm* Form() { return instance != nullptr ? instance->Picker_().ParentForm() : nullptr; }

    TestDateTimeDef definition{nullptr};
    plat::TForm form{nullptr};
    DateTimeGrid grid;
    plat::InputSimulator sim;
    std::vector<std::string> log;
    TestDateTimeDef* instance = nullptr;
};

class DateTimeDropDownTest : public plat::test::UiTest {};

TEST_F(DateTimeDropDownTest, TheDropDownKindOpensUnderTheCellTakesItsKeysAndGivesTheAcceptedDate)
{
    DateTimeScene scene(clock);
    scene.Press(plat::VK_F4);
    ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
    ASSERT_NE(scene.instance, nullptr);
    EXPECT_NE(scene.instance, &scene.definition) << "the grid shows an instance of its own";
    EXPECT_EQ(scene.instance->Value().caption, "Escolha a data") << "the settings were copied";
    EXPECT_FALSE(scene.instance->Value().standAlone);
    EXPECT_EQ(scene.instance->popups, 1);
    EXPECT_EQ(plat::FormatDateTime("dd/mm/yyyy", scene.instance->Value().value.AsDateTime()), "15/03/2020");
    const plat::TRect cell = scene.grid.CellBounds(2, 1);
    const plat::TPoint corner = scene.grid.ClientToScreen(plat::Point(cell.Left, cell.Bottom));
    plat::TForm& form = *scene.Form();
    EXPECT_EQ(form.Left(), corner.X);
    EXPECT_EQ(form.Top(), corner.Y);
    EXPECT_EQ(form.Width(), 160);
    EXPECT_TRUE(scene.GridHasFocus()) << "the pop-up leaves the focus on the grid";
    scene.Press(plat::VK_DOWN);
    scene.Press(plat::VK_RETURN);
    EXPECT_FALSE(scene.grid.DateTimeDropDownShown());
    EXPECT_EQ(scene.Value(), "16/03/2020");
    EXPECT_TRUE(scene.GridHasFocus());
    EXPECT_EQ(scene.log, (Strings{"Init(2,1)", "DropDown(2,1)", "RollUp(2,1)"}));
    // Cancelled: the picker moved, Esc closed it, the cell keeps its value.
    scene.log.clear();
    scene.Press(plat::VK_F4);
    ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
    scene.Press(plat::VK_DOWN);
    scene.Press(plat::VK_ESCAPE);
    EXPECT_FALSE(scene.grid.DateTimeDropDownShown());
    EXPECT_EQ(scene.Value(), "16/03/2020");
    EXPECT_EQ(scene.log, (Strings{"DropDown(2,1)", "RollUp(2,1)"})) << "loaded once per current cell";
}

// The program turns the drop-down column into one whose picker opens as a tool
// window after a date was picked under a cell: F4 on another row of it opens
// the tool window, and the date picked there goes into that cell.
TEST_F(DateTimeDropDownTest, AColumnTurnedToTheToolWindowKindOpensItAfterADropDownPick)
{
    DateTimeScene scene(clock);
    scene.Press(plat::VK_F4);
    ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
    scene.Press(plat::VK_RETURN);
    ASSERT_EQ(scene.Value(), "15/03/2020");
    scene.grid.GridCols().Item(2)->SetButtonType(btDateTimePopup);
    scene.Press(plat::VK_DOWN);
    ASSERT_EQ(scene.grid.CurrentDataRow(), 2);
    bool shown = false;
    prompter.Answer([&](plat::TForm&) {
        shown = true;
        scene.instance->Picker_().Perform(plat::WM_KEYDOWN, plat::VK_UP, 0);
        scene.instance->Picker_().Perform(plat::WM_KEYDOWN, plat::VK_RETURN, 0);
    });
    scene.Press(plat::VK_F4);
    EXPECT_TRUE(shown) << "the tool window opened";
    EXPECT_FALSE(scene.grid.DateTimeDropDownShown());
    EXPECT_EQ(scene.Value(), plat::FormatDateTime("dd/mm/yyyy", plat::TDateTime(plat::Now().Value - 1)));
}

TEST_F(DateTimeDropDownTest, TheKeysWhileTheDropDownIsShown)
{
    struct Case {
        std::string what;
        std::uint16_t key;
        plat::TShiftState shift;
        bool open;
        int col;
    };
    const std::vector<Case> cases = {
        {"Tab closes and moves on", plat::VK_TAB, 0, false, 3},
        {"F4 closes", plat::VK_F4, 0, false, 2},
        {"Alt+Up closes", plat::VK_UP, plat::ssAlt, false, 2},
        {"a letter is dropped", 'X', 0, true, 2},
        {"Ctrl+Home is dropped", plat::VK_HOME, plat::ssCtrl, true, 2},
    };
    for (const Case& c : cases) {
        DateTimeScene scene(clock);
        scene.Press(plat::VK_F4);
        ASSERT_TRUE(scene.grid.DateTimeDropDownShown()) << c.what;
        scene.Press(c.key, c.shift);
        EXPECT_EQ(scene.grid.DateTimeDropDownShown(), c.open) << c.what;
        EXPECT_EQ(scene.grid.Col(), c.col) << c.what;
        EXPECT_EQ(plat::VarToStr(scene.grid.Cell(2, 1)), "15/03/2020") << c.what;
        scene.grid.CloseDropDown(false);
    }
}

TEST_F(DateTimeDropDownTest, TheGridsFontReachesTheDropDownsForm)
{
    DateTimeScene scene(clock);
    scene.Press(plat::VK_F4);
    ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
    plat::TForm& form = *scene.Form();
    scene.grid.CloseDropDown(false);
    scene.grid.Font().SetName("Courier");
    scene.grid.Font().SetSize(15);
    EXPECT_EQ(form.Font().Name(), "Courier");
    EXPECT_EQ(form.Font().Size(), 15);
}

TEST_F(DateTimeDropDownTest, APressElsewhereClosesTheDropDownWithoutAValue)
{
    DateTimeScene scene(clock);
    plat::TForm other(nullptr);
    other.SetBounds(600, 100, 100, 100);
    other.SetVisible(true);
    scene.Press(plat::VK_F4);
    ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
    scene.sim.MouseDown(&scene.instance->Picker_(), 5, 5);
    scene.sim.MouseUp(&scene.instance->Picker_(), 5, 5);
    EXPECT_TRUE(scene.grid.DateTimeDropDownShown()) << "a press on the picker is the grid's";
    scene.sim.MouseDown(&other, 5, 5);
    scene.sim.MouseUp(&other, 5, 5);
    EXPECT_FALSE(scene.grid.DateTimeDropDownShown());
    EXPECT_EQ(scene.Value(), "15/03/2020");
}

TEST_F(DateTimeDropDownTest, TheToolWindowKindIsAModalWindowCentredOnTheWorkArea)
{
    DateTimeScene scene(clock);
    scene.Goto(3);
    scene.log.clear();
    std::string caption;
    plat::TRect bounds;
    bool standAlone = false;
    prompter.Answer([&](plat::TForm& form) {
        caption = form.Caption();
        bounds = plat::Rect(form.Left(), form.Top(), form.Width(), form.Height());
        standAlone = scene.instance->Value().standAlone;
        scene.instance->Picker_().Perform(plat::WM_KEYDOWN, plat::VK_UP, 0);
        scene.instance->Picker_().Perform(plat::WM_KEYDOWN, plat::VK_RETURN, 0);
    });
    scene.Press(plat::VK_F4);
    EXPECT_EQ(caption, "Escolha a data");
    EXPECT_TRUE(standAlone);
    EXPECT_EQ(bounds.Left, (1024 - bounds.Right) / 2);
    EXPECT_EQ(bounds.Top, (768 - bounds.Bottom) / 2);
    EXPECT_GT(bounds.Right, 160) << "the picker plus the tool window's frame";
    EXPECT_FALSE(scene.grid.DateTimeDropDownShown());
    EXPECT_EQ(scene.Value(), "14/03/2020");
    EXPECT_TRUE(scene.GridHasFocus());
    EXPECT_EQ(scene.log, (Strings{"Init(3,1)", "DropDown(3,1)", "RollUp(3,1)"}));
    // Cancelled with the close box: nothing changes.
    scene.log.clear();
    prompter.Answer([&](plat::TForm& form) {
        scene.instance->Picker_().Perform(plat::WM_KEYDOWN, plat::VK_UP, 0);
        form.CloseBox();
    });
    scene.Press(plat::VK_F4);
    EXPECT_EQ(scene.Value(), "14/03/2020");
    EXPECT_TRUE(scene.GridHasFocus());
    EXPECT_EQ(scene.log, (Strings{"DropDown(3,1)", "RollUp(3,1)"}));
    // Esc in the picker closes it too.
    prompter.Answer([&](plat::TForm&) { scene.instance->Picker_().Perform(plat::WM_KEYDOWN, plat::VK_ESCAPE, 0); });
    scene.Press(plat::VK_F4);
    EXPECT_EQ(scene.Value(), "14/03/2020");
    EXPECT_FALSE(scene.grid.DateTimeDropDownShown());
}

// Between two openings on the same cell, the cell is given a date-time button of
// its own, then another definition of its own: each next opening loads the
// picker afresh, as the new kind (dropped under the cell) and with the new
// definition's settings, instead of the picker the cell showed before.
TEST_F(DateTimeDropDownTest, ACellsNewDateTimeButtonOrDefinitionOpensThePickerAfresh)
{
    TestDateTimeDef other(nullptr);
    other.Value().caption = "Outra data";
    TestDateTimeDef third(nullptr);
    third.Value().caption = "Terceira data";
    DateTimeScene scene(clock);
    scene.Goto(3);
    // A definition of the cell's own waits for a button of the cell's own: the
    // column's tool window opens.
    scene.grid.SetCellDateTimeDef(3, 1, &other);
    std::string caption;
    prompter.Answer([&](plat::TForm& form) {
        caption = form.Caption();
        scene.instance->Picker_().Perform(plat::WM_KEYDOWN, plat::VK_ESCAPE, 0);
    });
    scene.Press(plat::VK_F4);
    ASSERT_EQ(caption, "Escolha a data");
    ASSERT_TRUE(scene.instance->Value().standAlone);

    struct Step {
        const char* name;
        std::function<void()> change;
        const char* caption;
    };
    const Step steps[] = {
        {"a drop-down button of the cell's own", [&] { scene.grid.SetCellButtonType(3, 1, btDateTimeDropDown); },
         "Outra data"},
        {"another definition of the cell's own", [&] { scene.grid.SetCellDateTimeDef(3, 1, &third); },
         "Terceira data"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        scene.log.clear();
        step.change();
        scene.Press(plat::VK_F4);
        ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
        EXPECT_FALSE(scene.instance->Value().standAlone);
        EXPECT_EQ(scene.instance->Value().caption, step.caption);
        scene.Press(plat::VK_ESCAPE);
        EXPECT_FALSE(scene.grid.DateTimeDropDownShown());
        EXPECT_EQ(scene.log, (Strings{"Init(3,1)", "DropDown(3,1)", "RollUp(3,1)"}));
        EXPECT_EQ(scene.Value(), "15/03/2020");
    }
    scene.grid.SetCellDateTimeDef(3, 1, nullptr);
}

TEST_F(DateTimeDropDownTest, TheTextFollowsTheKindAndAMidnightValueGivesTheDateOnly)
{
    struct Case {
        std::string what;
        TtsDateTimeKind kind;
        plat::TDateTime picked;
        std::string text;
    };
    const plat::TDateTime day = plat::EncodeDate(2021, 7, 4);
    const std::vector<Case> cases = {
        {"a date", dtkDate, plat::TDateTime(day.Value + 0.5), "04/07/2021"},
        {"a time", dtkTime, plat::TDateTime(day.Value + 0.75), "18:00:00"},
        {"date and time", dtkDateTime, plat::TDateTime(day.Value + 0.75), "04/07/2021 18:00:00"},
        {"date and time at midnight", dtkDateTime, day, "04/07/2021"},
        // The time's own fields decide, not the day's fraction rounded to seconds.
        {"600 ms after midnight", dtkDateTime, plat::TDateTime(day.Value + 0.6 / 86400.0), "04/07/2021"},
        {"600 ms before the next midnight", dtkDateTime, plat::TDateTime(day.Value + 86399.6 / 86400.0),
         "04/07/2021 23:59:59"},
    };
    for (const Case& c : cases) {
        DateTimeScene scene(clock);
        scene.definition.Value().kind = c.kind;
        scene.grid.OnDateTimeInit = [&c](plat::TObject*, TtsDateTimeDefComponent* def, int, int) {
            def->GetValueObject()->SetValue(plat::Variant(c.picked));
        };
        scene.grid.OnDateTimeDropDown = [&scene](plat::TObject*, TtsDateTimeDefComponent* def, int, int) {
            scene.instance = dynamic_cast<TestDateTimeDef*>(def);
        };
        scene.Press(plat::VK_F4);
        ASSERT_NE(scene.instance, nullptr) << c.what;
        scene.instance->Value().value = plat::Variant(c.picked);
        scene.Press(plat::VK_RETURN);
        EXPECT_EQ(scene.Value(), c.text) << c.what;
    }
}

// The program makes the current cell's column read-only and the grid moves the
// current cell to the next column, whose picker picks a time: the picker that
// opens there takes that column's settings, not those loaded for the cell left.
TEST_F(DateTimeDropDownTest, ThePickerOpensWithTheSettingsOfTheCellTheProgramMovedTheCurrentCellTo)
{
    DateTimeScene scene(clock);
    TestDateTimeDef times(nullptr);
    times.Value().kind = dtkTime;
    TtsCol& third = *scene.grid.GridCols().Item(3);
    third.SetButtonType(btDateTimeDropDown);
    third.SetDateTimeDef(&times);
    scene.Press(plat::VK_F4);
    ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
    scene.Press(plat::VK_ESCAPE);
    scene.grid.GridCols().Item(2)->SetReadOnly(true);
    scene.grid.Update();
    ASSERT_EQ(scene.grid.CurrentDataCol(), 3);
    scene.Press(plat::VK_F4);
    ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
    scene.Press(plat::VK_RETURN);
    EXPECT_EQ(scene.Value(), "00:00:00") << "the midnight of 15/03/2020 as a time";
}

// The person types into the date cell and goes on by Enter to a check box in
// the same row; the program makes the check box's column read-only and the grid
// moves the current cell back to the date cell: a date picked there is the
// cell's text, not a state of the box the current cell left.
TEST_F(DateTimeDropDownTest, ADatePickedAfterTheProgramMovedTheCurrentCellOffACheckBoxIsText)
{
    DateTimeScene scene(clock);
    TtsCol& third = *scene.grid.GridCols().Item(3);
    third.SetButtonType(btDefault);
    third.SetControlType(ctCheck);
    third.SetAllowGrayed(true);
    scene.grid.SetCell(3, 1, plat::Variant());
    scene.Press(plat::VK_F2);
    scene.Press(plat::VK_END);
    scene.sim.Type(scene.Target(), "x");
    scene.Press(plat::VK_RETURN);
    ASSERT_EQ(scene.grid.CurrentDataCol(), 3);
    // The key comes before the window paints again.
    third.SetReadOnly(true);
    ASSERT_EQ(scene.grid.CurrentDataCol(), 2);
    scene.Press(plat::VK_F4);
    ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
    scene.Press(plat::VK_DOWN);
    scene.Press(plat::VK_RETURN);
    // "15/03/2020x" is no date: the picker started today.
    EXPECT_EQ(scene.Value(), plat::FormatDateTime("dd/mm/yyyy", plat::TDateTime(plat::Date().Value + 1)));
    EXPECT_EQ(plat::VarToStr(scene.grid.Cell(2, 1)), scene.Value());
    EXPECT_TRUE(scene.grid.Cell(3, 1).IsEmpty());
}

// Nothing to pick with: nothing shows, and the form has the column's width by
// 15, as it would have under the cell.
TEST_F(DateTimeDropDownTest, WithoutAPopUpControlNothingShowsAndTheFormIsTheColumnBy15)
{
    DateTimeScene scene(clock);
    NoPickerDef bare(nullptr);
    scene.grid.GridCols().Item(2)->SetDateTimeDef(&bare);
    scene.Goto(2);
    scene.Press(plat::VK_F4);
    EXPECT_FALSE(scene.grid.DateTimeDropDownShown());
    plat::TForm& form = scene.grid.DateTimeForm();
    EXPECT_FALSE(form.Visible());
    const plat::TRect cell = scene.grid.CellBounds(2, 1);
    EXPECT_EQ(form.ClientWidth(), cell.Right - cell.Left);
    EXPECT_EQ(form.ClientHeight(), 15);
    scene.grid.GridCols().Item(2)->SetDateTimeDef(&scene.definition);
}

// A press on the cell's button opens the drop-down; the held button dragged
// over it hands it the mouse, as over an open list.
TEST_F(DateTimeDropDownTest, AHeldButtonDraggedOverTheDropDownHandsItThePress)
{
    DateTimeScene scene(clock);
    const plat::TRect cell = scene.grid.CellBounds(2, 1);
    const int y = cell.Top + cell.Height() / 2;
    int x = cell.Right - 2;
    while (x > cell.Left && !scene.grid.PointInButtonRect(x, y, 2, 1))
        --x;
    ASSERT_GT(x, cell.Left);
    scene.sim.MouseDown(&scene.grid, x - 2, y);
    plat::DispatchPendingMessages();
    ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
    ASSERT_EQ(plat::GetCapture(), &scene.grid) << "the grid holds the press";
    plat::TForm& form = *scene.Form();
    const plat::TPoint over = scene.grid.ScreenToClient(plat::Point(form.Left() + 20, form.Top() + 20));
    scene.sim.MouseMove(&scene.grid, over.X, over.Y);
    plat::DispatchPendingMessages();
    EXPECT_EQ(plat::GetCapture(), nullptr) << "the drop-down has the mouse";
    EXPECT_TRUE(scene.grid.DateTimeDropDownShown());
    // Let go over the drop-down: the picker takes the release, the cell keeps its value.
    plat::TWinControl& picker = scene.instance->Picker_();
    const plat::TPoint inPicker = picker.ScreenToClient(plat::Point(form.Left() + 20, form.Top() + 20));
    scene.sim.MouseUp(&picker, inPicker.X, inPicker.Y);
    plat::DispatchPendingMessages();
    EXPECT_EQ(scene.Value(), "15/03/2020");
    scene.grid.CloseDropDown(false);
}

TEST_F(DateTimeDropDownTest, TextThatIsNoDateStartsThePickerAtThePresentMoment)
{
    DateTimeScene scene(clock);
    scene.grid.SetCell(2, 1, plat::Variant("no date"));
    scene.Goto(2);
    const double before = plat::Now().Value;
    scene.Press(plat::VK_F4);
    const double after = plat::Now().Value;
    ASSERT_NE(scene.instance, nullptr);
    const double picked = scene.instance->Value().value.AsDateTime().Value;
    EXPECT_GE(picked, before - 1.0 / 86400);
    EXPECT_LE(picked, after + 1.0 / 86400);
    scene.grid.CloseDropDown(false);
}

TEST_F(DateTimeDropDownTest, ADefinitionFreedFromAColumnAndTwoCellsLeavesTheGridsOwnForTheNextDropDown)
{
    DateTimeScene scene(clock);
    auto freed = std::make_unique<TestDateTimeDef>(nullptr);
    freed->Value().caption = "Some";
    TestDateTimeDef own(nullptr);
    own.Value().caption = "Da grade";
    scene.grid.SetDateTimeDef(&own);
    scene.grid.GridCols().Item(2)->SetDateTimeDef(freed.get());
    for (int row : {2, 3}) {
        scene.grid.SetCellButtonType(1, row, btDateTimeDropDown);
        scene.grid.SetCellDateTimeDef(1, row, freed.get());
    }
    scene.Press(plat::VK_F4);
    ASSERT_NE(scene.instance, nullptr);
    EXPECT_EQ(scene.instance->Value().caption, "Some");
    scene.Press(plat::VK_ESCAPE);
    freed.reset();
    EXPECT_EQ(scene.grid.GridCols().Item(2)->DateTimeDef(), nullptr);
    EXPECT_EQ(scene.grid.GetCellDateTimeDef(1, 2), nullptr);
    EXPECT_EQ(scene.grid.GetCellDateTimeDef(1, 3), nullptr);
    scene.Press(plat::VK_F4);
    ASSERT_TRUE(scene.grid.DateTimeDropDownShown());
    EXPECT_EQ(scene.instance->Value().caption, "Da grade") << "the grid's own definition, copied afresh";
    scene.grid.CloseDropDown(false);
}

TEST_F(DateTimeDropDownTest, AGridFreedWithItsDropDownOpenLeavesNoWatcher)
{
    auto scene = std::make_unique<DateTimeScene>(clock);
    scene->Press(plat::VK_F4);
    ASSERT_TRUE(scene->grid.DateTimeDropDownShown());
    scene.reset();
    plat::TForm stray(nullptr);
    stray.SetBounds(10, 10, 100, 100);
    plat::InputSimulator sim(&clock);
    sim.MouseDown(&stray, 5, 5);
    sim.MouseUp(&stray, 5, 5);
    sim.DeactivateApplication();
    EXPECT_FALSE(tsDropDownHooksInstalled()) << "no press or activation watcher is left";
    EXPECT_EQ(plat::GetCapture(), nullptr) << "no capture is left";
}

}  // namespace
}  // namespace grid

// Clicks by real mouse input: what each modifier selects on a data cell, its
// first pixels, the row bar, a heading and the corner, and the events of a
// click in the order they fire.
#include <gtest/gtest.h>

#include <functional>

#include "tests/grid/control/mouse/MouseGrid.h"
#include "tests/grid/control/selection/SelectionFixture.h"

namespace grid {
namespace {

using testing::MouseGrid;
using testing::RangeText;
using testing::Selected;
using testing::Strings;

constexpr plat::TShiftState Shift = plat::ssShift;
constexpr plat::TShiftState Ctrl = plat::ssCtrl;

TEST(MouseClickTest, TheModifiersOfALeftPressSelectByWhatWasPressed)
{
    struct Case {
        const char* name;
        std::function<void(MouseGrid&)> before;  // the selection the press finds
        int x, y;
        plat::TShiftState shift;
        const char* rows;
        const char* cols;
        const char* range;
        int col, row;  // the current cell afterwards
    };
    const auto none = [](MouseGrid&) {};
    const auto rows46 = [](MouseGrid& g) {
        g.ClickCell(0, 4);
        g.ClickCell(0, 6, Shift);
    };
    const auto cols35 = [](MouseGrid& g) {
        g.ClickCell(3, 0);
        g.ClickCell(5, 0, Shift);
    };
    const auto range = [](MouseGrid& g) { g.Click(MouseGrid::ColLeft(2) + 1, MouseGrid::RowY(2)); };
    const int first3 = MouseGrid::ColLeft(4) + 2;
    // The set-ups of the rows below: the current row (column) taken out of the
    // selection, single row selection, moving on, a handler asked before a
    // press in the selected area, and gmEditInsert with its last row empty
    // or being filled.
    int dragAsks = 0;
    const auto rows46CurrentOff = [rows46](MouseGrid& g) {
        rows46(g);
        g.ClickCell(0, 4, Ctrl);
    };
    const auto cols35CurrentOff = [cols35](MouseGrid& g) {
        cols35(g);
        g.ClickCell(3, 0, Ctrl);
    };
    const auto single3 = [](MouseGrid& g) {
        g.SetRowSelectMode(rsSingle);
        g.Click(3, MouseGrid::RowY(3) - 8);  // apart from the press, so no double click
    };
    const auto rows46Moving = [rows46](MouseGrid& g) {
        rows46(g);
        g.SetRowMoving(true);
    };
    const auto cols35Moving = [cols35](MouseGrid& g) {
        cols35(g);
        g.SetColMoving(true);
    };
    const auto rows46DragAsked = [&dragAsks, rows46](MouseGrid& g) {
        rows46(g);
        g.OnCanStartDrag = [&g, &dragAsks](plat::TObject*) {
            EXPECT_EQ(Selected(g.RowSelection()), "4 5 6");
            ++dragAsks;
        };
    };
    const auto insertRow = [](MouseGrid& g) { g.SetGridMode(gmEditInsert); };
    const auto filling = [](MouseGrid& g) {
        g.SetGridMode(gmEditInsert);
        g.ClickCell(2, 9);
    };
    const Case cases[] = {
        {"first pixels, Ctrl+Shift: the range grows", range, first3, MouseGrid::RowY(5), Ctrl | Shift, "", "",
         "2,2,4,5", 2, 2},
        {"cell, Ctrl+Shift with a range: the range grows", range, MouseGrid::ColX(3), MouseGrid::RowY(4), Ctrl | Shift,
         "", "", "2,2,3,4", 2, 2},
        {"cell, plain in the selected area: OnCanStartDrag first, then a plain press", rows46DragAsked,
         MouseGrid::ColX(3), MouseGrid::RowY(5), 0, "", "", "0,0,0,0", 3, 5},
        {"row bar, Shift while the current row is not selected: none, the row current", rows46CurrentOff, 7,
         MouseGrid::RowY(8), Shift, "", "", "0,0,0,0", 1, 8},
        {"row bar, Ctrl+Shift while the current row is not selected: the rows go", rows46CurrentOff, 7,
         MouseGrid::RowY(5), Ctrl | Shift, "6", "", "0,0,0,0", 1, 5},
        {"row bar, rsSingle, Ctrl on another row: that row alone", single3, 7, MouseGrid::RowY(6), Ctrl, "6", "",
         "0,0,0,0", 1, 6},
        {"row bar, rsSingle, Ctrl on the selected current row toggles it", single3, 7, MouseGrid::RowY(3), Ctrl, "",
         "", "0,0,0,0", 1, 3},
        {"row bar, rsSingle, Shift on another row: that row alone", single3, 7, MouseGrid::RowY(6), Shift, "6", "",
         "0,0,0,0", 1, 6},
        {"row bar, moving on, plain on a selected row: a move dropped in place", rows46Moving, 7, MouseGrid::RowY(5),
         0, "4 5 6", "", "0,0,0,0", 1, 4},
        {"row bar, moving on, plain on an unselected row: that row alone", rows46Moving, 7, MouseGrid::RowY(2), 0,
         "2", "", "0,0,0,0", 1, 2},
        {"heading, moving on, plain on a selected column: a move dropped in place", cols35Moving, MouseGrid::ColX(4),
         7, 0, "", "3 4 5", "0,0,0,0", 3, 1},
        {"heading, Shift while the current column is not selected: none, the column current", cols35CurrentOff,
         MouseGrid::ColX(7), 7, Shift, "", "", "0,0,0,0", 7, 1},
        {"heading, Ctrl+Shift while the current column is not selected: the columns go", cols35CurrentOff,
         MouseGrid::ColX(4), 7, Ctrl | Shift, "", "5", "0,0,0,0", 4, 1},
        {"heading, Shift with none selected: that column alone", none, MouseGrid::ColX(6), 7, Shift, "", "6",
         "0,0,0,0", 6, 1},
        {"heading, Ctrl+Shift with none selected: that column alone", none, MouseGrid::ColX(6), 7, Ctrl | Shift, "",
         "6", "0,0,0,0", 6, 1},
        {"row bar, Ctrl on the empty insert row: nothing", insertRow, 7, MouseGrid::RowY(9), Ctrl, "", "", "0,0,0,0",
         1, 1},
        {"row bar, Ctrl on the new row being filled toggles it", filling, 7, MouseGrid::RowY(9), Ctrl, "9", "",
         "0,0,0,0", 2, 9},
        {"row bar, plain on the new row being filled: that row alone", filling, 7, MouseGrid::RowY(9), 0, "9", "",
         "0,0,0,0", 2, 9},
        {"first pixels of the new row being filled: a new range", filling, first3, MouseGrid::RowY(9), 0, "", "",
         "4,9,4,9", 4, 9},
        // The rows of the common presses.
        {"first pixels, plain: a new range", none, first3, MouseGrid::RowY(5), 0, "", "", "4,5,4,5", 4, 5},
        {"first pixels, Ctrl: a new range", range, first3, MouseGrid::RowY(5), Ctrl, "", "", "4,5,4,5", 4, 5},
        {"first pixels, Shift: the range grows", range, first3, MouseGrid::RowY(5), Shift, "", "", "2,2,4,5", 2, 2},
        {"cell, plain: the rows go, the cell is current", rows46, MouseGrid::ColX(3), MouseGrid::RowY(2), 0, "", "",
         "0,0,0,0", 3, 2},
        {"cell, Shift with a range: the range grows", range, MouseGrid::ColX(3), MouseGrid::RowY(4), Shift, "", "",
         "2,2,3,4", 2, 2},
        {"cell, Shift without a range: a plain press", none, MouseGrid::ColX(3), MouseGrid::RowY(4), Shift, "", "",
         "0,0,0,0", 3, 4},
        {"cell, Ctrl: a plain press", range, MouseGrid::ColX(3), MouseGrid::RowY(4), Ctrl, "", "", "0,0,0,0", 3, 4},
        {"row bar, plain on an unselected row: that row alone", rows46, 7, MouseGrid::RowY(2), 0, "2", "", "0,0,0,0",
         1, 2},
        {"row bar, plain on a selected row: that row alone", rows46, 7, MouseGrid::RowY(5), 0, "5", "", "0,0,0,0", 1,
         5},
        {"row bar, Shift from the selected current row", rows46, 7, MouseGrid::RowY(2), Shift, "2 3 4", "",
         "0,0,0,0", 1, 4},
        {"row bar, Ctrl toggles the row", rows46, 7, MouseGrid::RowY(5), Ctrl, "4 6", "", "0,0,0,0", 1, 5},
        {"row bar, Ctrl+Shift adds from the current row", rows46, 7, MouseGrid::RowY(8), Ctrl | Shift, "4 5 6 7 8",
         "", "0,0,0,0", 1, 8},
        {"row bar, Ctrl with none selected selects the row", none, 7, MouseGrid::RowY(3), Ctrl, "3", "", "0,0,0,0", 1,
         3},
        {"row bar, Shift with none selected: that row alone", none, 7, MouseGrid::RowY(3), Shift, "3", "",
         "0,0,0,0", 1, 3},
        {"heading, plain on an unselected column: that column alone", cols35, MouseGrid::ColX(7), 7, 0, "", "7",
         "0,0,0,0", 7, 1},
        {"heading, Shift from the selected current column", cols35, MouseGrid::ColX(1), 7, Shift, "", "1 2 3",
         "0,0,0,0", 3, 1},
        {"heading, Ctrl toggles the column", cols35, MouseGrid::ColX(4), 7, Ctrl, "", "3 5", "0,0,0,0", 4, 1},
        {"heading, Ctrl+Shift adds from the current column", cols35, MouseGrid::ColX(7), 7, Ctrl | Shift, "",
         "3 4 5 6 7", "0,0,0,0", 7, 1},
        {"heading, Ctrl with none selected: that column alone", none, MouseGrid::ColX(6), 7, Ctrl, "", "6",
         "0,0,0,0", 6, 1},
        {"heading, a press clears the rows", rows46, MouseGrid::ColX(2), 7, 0, "", "2", "0,0,0,0", 2, 4},
        {"corner: all rows", none, 7, 7, 0, "1 2 3 4 5 6 7 8", "", "0,0,0,0", 1, 1},
        {"corner with Ctrl: all rows too", rows46, 7, 7, Ctrl, "1 2 3 4 5 6 7 8", "", "0,0,0,0", 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseGrid g;
        c.before(g);
        g.Click(c.x, c.y, c.shift);
        EXPECT_EQ(Selected(g.RowSelection()), c.rows);
        EXPECT_EQ(Selected(g.ColSelection()), c.cols);
        EXPECT_EQ(RangeText(g.CellRange()), c.range);
        EXPECT_EQ(g.Col(), c.col);
        EXPECT_EQ(g.Row(), c.row);
        EXPECT_EQ(g.MouseStatus(), msNormal);
    }
    EXPECT_EQ(dragAsks, 1);
}

// The button events only, in their order.
Strings ButtonEvents(const Strings& log)
{
    Strings events;
    for (const std::string& entry : log)
        if (entry.rfind("Button", 0) == 0 || entry.rfind("Spin", 0) == 0 || entry.rfind("Heading", 0) == 0)
            events.push_back(entry);
    return events;
}

TEST(MouseClickTest, TheModifiersOfALeftPressOnAButton)
{
    struct Case {
        const char* name;
        bool withRange;  // a cell range 2,2 made before the press
        int x, y;
        plat::TShiftState shift;
        const char* cols;
        const char* range;
        int col, row;  // the current cell afterwards
        Strings events;
    };
    const plat::TShiftState Alt = plat::ssAlt;
    const int button = MouseGrid::ButtonX(2);
    const int spin = MouseGrid::ButtonX(3);
    const int up = MouseGrid::UpperHalfY(4);
    const int down = MouseGrid::LowerHalfY(4);
    const int small = MouseGrid::ColLeft(4) + 15;
    const int whole = MouseGrid::ColLeft(5) + 5;
    const Strings clicked{"ButtonDown(2,4)", "ButtonClick(2,4)", "ButtonUp(2,4)"};
    const Strings upClicked{"SpinDown(3,4,1)", "SpinRepeat(3,4,1,1)", "SpinClick(3,4,1)", "SpinUp(3,4,1)"};
    const Strings downClicked{"SpinDown(3,4,2)", "SpinRepeat(3,4,1,2)", "SpinClick(3,4,2)", "SpinUp(3,4,2)"};
    const Case cases[] = {
        {"cell button, plain: the cell is current, the button clicks", false, button, MouseGrid::RowY(4), 0, "",
         "0,0,0,0", 2, 4, clicked},
        {"cell button, Shift with a range: the range grows", true, button, MouseGrid::RowY(4), Shift, "",
         "2,2,2,4", 2, 2, {}},
        {"cell button, Shift without a range: the button", false, button, MouseGrid::RowY(4), Shift, "",
         "0,0,0,0", 2, 4, clicked},
        {"cell button, Ctrl: the range goes, the button clicks", true, button, MouseGrid::RowY(4), Ctrl, "",
         "0,0,0,0", 2, 4, clicked},
        {"cell button, Ctrl+Shift with a range: as Shift", true, button, MouseGrid::RowY(4), Ctrl | Shift, "",
         "2,2,2,4", 2, 2, {}},
        {"upper spin half, plain: one step up", false, spin, up, 0, "", "0,0,0,0", 3, 4, upClicked},
        {"lower spin half, Ctrl: one step down", true, spin, down, Ctrl, "", "0,0,0,0", 3, 4, downClicked},
        {"lower spin half, Shift without a range: one step down", false, spin, down, Shift, "", "0,0,0,0", 3, 4,
         downClicked},
        {"spin half, Shift with a range: the range grows", true, spin, up, Shift, "", "2,2,3,4", 2, 2, {}},
        {"heading button, plain: the heading is pressed", false, small, 7, 0, "", "0,0,0,0", 1, 1,
         {"HeadingDown(4)", "HeadingUp(4)", "HeadingClick(4)"}},
        {"heading button, Shift: a heading press", false, small, 7, Shift, "4", "0,0,0,0", 4, 1, {}},
        {"heading button, Ctrl: a heading press", false, small, 7, Ctrl, "4", "0,0,0,0", 4, 1, {}},
        {"heading button, Alt: a heading press", false, small, 7, Alt, "4", "0,0,0,0", 4, 1, {}},
        {"whole heading, plain: the heading is pressed", false, whole, 7, 0, "", "0,0,0,0", 1, 1,
         {"HeadingDown(5)", "HeadingUp(5)", "HeadingClick(5)"}},
        {"whole heading, Ctrl+Shift: a heading press", false, whole, 7, Ctrl | Shift, "5", "0,0,0,0", 5, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseGrid g;
        g.AddButtons();
        if (c.withRange)
            g.Click(MouseGrid::ColLeft(2) + 1, MouseGrid::RowY(2));
        g.log.clear();
        g.Click(c.x, c.y, c.shift);
        EXPECT_EQ(Selected(g.ColSelection()), c.cols);
        EXPECT_EQ(RangeText(g.CellRange()), c.range);
        EXPECT_EQ(g.Col(), c.col);
        EXPECT_EQ(g.Row(), c.row);
        EXPECT_EQ(ButtonEvents(g.log), c.events);
        EXPECT_EQ(g.MouseStatus(), msNormal);
        EXPECT_EQ(g.PressedCol(), -1);
    }
}

TEST(MouseClickTest, TheEventsOfAButtonClickInTheirOrder)
{
    struct Case {
        const char* name;
        int x, y;
        int releaseX, releaseY;
        Strings log;
    };
    const int button = MouseGrid::ButtonX(2);
    const int small = MouseGrid::ColLeft(4) + 15;
    const Case cases[] = {
        {"cell button", button, MouseGrid::RowY(3), button, MouseGrid::RowY(3),
         {"CheckEndEdit(2,3,1)", "Col(1,2)", "Row(1,3)", "Cell(1,2,1,3)", "Mouse(0,11)", "ButtonDown(2,3)",
          "MouseDown(0)", "Mouse(11,0)", "ButtonClick(2,3)", "ButtonUp(2,3)", "MouseUp(0)"}},
        {"cell button released beside it: no click", button, MouseGrid::RowY(3), MouseGrid::ColLeft(2) + 2,
         MouseGrid::RowY(3),
         {"CheckEndEdit(2,3,1)", "Col(1,2)", "Row(1,3)", "Cell(1,2,1,3)", "Mouse(0,11)", "ButtonDown(2,3)",
          "MouseDown(0)", "Mouse(11,0)", "ButtonUp(2,3)", "MouseUp(0)"}},
        {"spin half", MouseGrid::ButtonX(3), MouseGrid::LowerHalfY(3), MouseGrid::ButtonX(3),
         MouseGrid::LowerHalfY(3),
         {"CheckEndEdit(3,3,1)", "Col(1,3)", "Row(1,3)", "Cell(1,3,1,3)", "Mouse(0,11)", "SpinDown(3,3,2)",
          "SpinRepeat(3,3,1,2)", "MouseDown(0)", "Mouse(11,0)", "SpinClick(3,3,2)", "SpinUp(3,3,2)",
          "MouseUp(0)"}},
        {"heading button", small, 7, small, 7,
         {"Mouse(0,12)", "HeadingDown(4)", "MouseDown(0)", "HeadingUp(4)", "HeadingClick(4)", "Mouse(12,0)",
          "Click()", "ClickCell(4,0,4,0)", "MouseUp(0)"}},
        {"heading button released off it: no heading click", small, 7, MouseGrid::ColLeft(4) + 2, 7,
         {"Mouse(0,12)", "HeadingDown(4)", "MouseDown(0)", "HeadingUp(4)", "Mouse(12,0)", "Click()",
          "ClickCell(4,0,4,0)", "MouseUp(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseGrid g;
        g.AddButtons();
        g.log.clear();
        g.sim.MouseDown(&g, c.x, c.y);
        if (c.releaseX != c.x || c.releaseY != c.y)
            g.sim.MouseMove(&g, c.releaseX, c.releaseY, plat::ssLeft);
        g.sim.MouseUp(&g, c.releaseX, c.releaseY);
        EXPECT_EQ(g.log, c.log);
    }
}

TEST(MouseClickTest, APressedHeadingButtonShowsPressedOnlyWithThePointerOnIt)
{
    MouseGrid g;
    g.AddButtons();
    const int on = MouseGrid::ColLeft(4) + 15;
    g.sim.MouseDown(&g, on, 7);
    EXPECT_TRUE(g.HeadingShownPressed());
    g.sim.MouseMove(&g, MouseGrid::ColLeft(4) + 2, 7, plat::ssLeft);
    EXPECT_FALSE(g.HeadingShownPressed());
    g.sim.MouseMove(&g, on, 7, plat::ssLeft);
    EXPECT_TRUE(g.HeadingShownPressed());  // back on the small button
    g.sim.MouseMove(&g, on, MouseGrid::RowY(1), plat::ssLeft);
    EXPECT_FALSE(g.HeadingShownPressed());
    g.sim.MouseMove(&g, on, 7, plat::ssLeft);
    g.sim.MouseUp(&g, on, 7);
    EXPECT_EQ(ButtonEvents(g.log), (Strings{"HeadingDown(4)", "HeadingUp(4)", "HeadingClick(4)"}));
}

TEST(MouseClickTest, TheCornerClickedTwiceSelectsNone)
{
    plat::FakeClock clock;
    MouseGrid g;
    g.Click(7, 7);
    clock.Advance(1000);
    g.Click(7, 7);
    EXPECT_EQ(Selected(g.RowSelection()), "");
    EXPECT_EQ(g.GridStatus(), grNormal);
}

TEST(MouseClickTest, TheEventsOfAClickInTheirOrder)
{
    struct Case {
        const char* name;
        int x, y;
        Strings log;
    };
    const Case cases[] = {
        {"data cell", MouseGrid::ColX(3), MouseGrid::RowY(2),
         {"CheckEndEdit(3,2,1)", "Col(1,3)", "Row(1,2)", "Cell(1,3,1,2)", "MouseDown(0)", "Click()",
          "ClickCell(3,2,3,2)", "MouseUp(0)"}},
        {"heading", MouseGrid::ColX(3), 7,
         {"CheckEndEdit(-1,-1,1)", "Mouse(0,2)", "Col(1,3)", "Cell(1,3,1,1)", "Select(1,1)", "Status(0,1)",
          "MouseDown(0)", "Mouse(2,0)", "Click()", "ClickCell(3,0,3,0)", "MouseUp(0)"}},
        {"row bar", 7, MouseGrid::RowY(4),
         {"CheckEndEdit(-1,-1,1)", "Mouse(0,1)", "Row(1,4)", "Cell(1,1,1,4)", "Select(0,1)", "Status(0,2)",
          "MouseDown(0)", "Mouse(1,0)", "Click()", "ClickCell(0,4,0,4)", "MouseUp(0)"}},
        {"corner", 7, 7,
         {"CheckEndEdit(-1,-1,1)", "Mouse(0,4)", "CheckEndEdit(-1,-1,0)", "Select(0,1)", "Status(0,2)", "Mouse(4,0)",
          "MouseDown(0)",
          "Click()", "ClickCell(0,0,0,0)", "MouseUp(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseGrid g;
        g.log.clear();
        g.Click(c.x, c.y);
        EXPECT_EQ(g.log, c.log);
    }
}

TEST(MouseClickTest, AClearedSelectionIsReportedBeforeTheNewOne)
{
    MouseGrid g;
    g.ClickCell(0, 4);
    g.log.clear();
    g.ClickCell(3, 0);
    EXPECT_EQ(g.log, (Strings{"CheckEndEdit(-1,-1,1)", "Mouse(0,2)", "Select(0,1)", "Col(1,3)", "Cell(1,3,4,4)",
                              "Select(1,1)", "Status(2,1)", "MouseDown(0)", "Mouse(2,0)", "Click()",
                              "ClickCell(3,0,3,0)", "MouseUp(0)"}));
}

TEST(MouseClickTest, RowBarClickShiftClickAndCtrlShiftClickByMouse)
{
    MouseGrid g;
    g.ClickCell(0, 3);
    EXPECT_EQ(Selected(g.RowSelection()), "3");
    g.log.clear();
    g.ClickCell(0, 6, Shift);
    EXPECT_EQ(Selected(g.RowSelection()), "3 4 5 6");
    EXPECT_EQ(g.Row(), 3);
    g.ClickCell(0, 2, Shift);
    EXPECT_EQ(Selected(g.RowSelection()), "2 3");
    g.log.clear();
    g.ClickCell(0, 8, Ctrl | Shift);
    EXPECT_EQ(Selected(g.RowSelection()), "2 3 4 5 6 7 8");
    EXPECT_EQ(g.Row(), 8);
    g.ClickCell(0, 4);
    EXPECT_EQ(Selected(g.RowSelection()), "4");
}

TEST(MouseClickTest, CellClickShiftClickAndCtrlClickByMouse)
{
    MouseGrid g;
    g.Click(MouseGrid::ColLeft(2) + 1, MouseGrid::RowY(3));
    EXPECT_EQ(RangeText(g.CellRange()), "2,3,2,3");
    g.log.clear();
    g.ClickCell(4, 1, Shift);
    EXPECT_EQ(RangeText(g.CellRange()), "2,1,4,3");
    EXPECT_EQ(g.Col(), 2);
    g.log.clear();
    g.Click(MouseGrid::ColLeft(6) + 1, MouseGrid::RowY(6), Ctrl);
    EXPECT_EQ(RangeText(g.CellRange()), "6,6,6,6");
    g.ClickCell(1, 1);
    EXPECT_EQ(RangeText(g.CellRange()), "0,0,0,0");
    EXPECT_EQ(g.GridStatus(), grNormal);
}

TEST(MouseClickTest, ARightPressMovesTheCurrentCellOnlyOffTheSelection)
{
    MouseGrid g;
    g.ClickCell(0, 4);
    g.ClickCell(0, 6, Shift);
    g.log.clear();
    g.Click(MouseGrid::ColX(3), MouseGrid::RowY(5), 0, plat::mbRight);
    EXPECT_EQ(Selected(g.RowSelection()), "4 5 6");
    EXPECT_EQ(g.Row(), 4);
    g.Click(MouseGrid::ColX(3), MouseGrid::RowY(2), 0, plat::mbRight);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(Selected(g.RowSelection()), "");
}

TEST(MouseClickTest, ADoubleClickFiresItsEventsAndNoClick)
{
    plat::FakeClock clock;
    MouseGrid g;
    g.ClickCell(2, 2);
    clock.Advance(1000);
    g.log.clear();
    plat::InputSimulator sim(&clock);
    sim.DoubleClick(&g, MouseGrid::ColX(4), MouseGrid::RowY(3));
    const Strings& log = g.log;
    const auto count = [&log](const std::string& entry) { return std::count(log.begin(), log.end(), entry); };
    EXPECT_EQ(count("DblClick()"), 1);
    EXPECT_EQ(count("DblClickCell(4,3)"), 1);
    EXPECT_EQ(count("Click()"), 1);  // the first press's
}

TEST(MouseClickTest, AContextRequestGoesToTheHandlerFirst)
{
    MouseGrid g;
    bool asked = false;
    g.OnContextPopup = [&asked](plat::TObject*, plat::TPoint at, bool& handled) {
        asked = at.X == 40 && at.Y == 50;
        handled = true;
    };
    g.Click(40, 50, 0, plat::mbRight);
    EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace grid

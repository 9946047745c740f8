// A value the program gives the current check-box cell, or a cell the program
// makes current: the cell's box takes the cell's own state at once, whatever
// the box held before. The window paints that state, whether the cell is
// read-only (where the box only paints) or a person's edit of it is open, and
// Space or a click of the person turns it on from there, also before the
// window has painted the box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/props/Columns.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using plat::Variant;
using testing::EditScene;

class CheckCellProgramValueTest : public plat::test::UiTest {};

// The scene with column 2 of check boxes, its first cell checked and
// current, read-only where asked; painted.
void CheckColumn(EditScene& scene, bool readOnly)
{
    scene.grid.SetSkipReadOnly(false);
    scene.grid.GridCols().Item(2)->SetControlType(ctCheck);
    scene.grid.GridCols().Item(2)->SetReadOnly(readOnly);
    scene.grid.SetCell(2, 1, Variant(1));
    scene.grid.SetCell(2, 2, Variant(0));
    scene.grid.SetCurrentCellDisplay(2, 1);
    scene.sim.Focus(&scene.grid);
    scene.Paint();
}

// Space as the window system sends it, each part where the focus is then;
// the window paints first where asked.
void Space(EditScene& scene, bool paintFirst)
{
    if (paintFirst)
        scene.Paint();
    scene.sim.KeyDown(scene.Target(), plat::VK_SPACE);
    scene.sim.Type(scene.Target(), " ");
    scene.sim.KeyUp(scene.Target(), plat::VK_SPACE);
    plat::DispatchPendingMessages();
}

// The pixels of cell (2,1) once the window has painted, inside the focus
// frame, which an edit open on a read-only cell leaves out.
std::vector<plat::TColor> PaintedCell(EditScene& scene)
{
    scene.Paint();
    const plat::TRect rect = scene.grid.CellRect(2, 1);
    std::vector<plat::TColor> pixels;
    for (int y = rect.Top + 2; y < rect.Bottom - 2; ++y)
        for (int x = rect.Left + 2; x < rect.Right - 2; ++x)
            pixels.push_back(scene.grid.WindowPixel(x, y));
    return pixels;
}

// What a grid shows when the cell held the value before the first paint.
std::vector<plat::TColor> ShownWith(plat::FakeClock& clock, bool readOnly, const Variant& value)
{
    EditScene scene(clock, false);
    CheckColumn(scene, readOnly);
    scene.grid.SetCell(2, 1, value);
    scene.grid.Invalidate();
    return PaintedCell(scene);
}

// Read-only from the start, or made so while its box showed on it, also
// after the person turned the box; the value a state or a text that no
// values text names (grey).
TEST_F(CheckCellProgramValueTest, TheBoxOfAReadOnlyCurrentCellPaintsTheValueTheProgramGave)
{
    struct Case {
        const char* what;
        bool madeReadOnly;
        bool turned;
        Variant value;
        int state;
    };
    const std::vector<Case> cases = {
        {"read-only from the start", false, false, Variant(0), 0},
        {"made read-only while current", true, false, Variant(0), 0},
        {"made read-only after a turn", true, true, Variant(1), 1},
        {"made read-only after a turn, a text", true, true, Variant("m35"), 2},
        {"made read-only, a text", true, false, Variant("m35"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<plat::TColor> shown = ShownWith(clock, true, c.value);
        EditScene scene(clock, false);
        CheckColumn(scene, !c.madeReadOnly);
        if (c.turned)
            Space(scene, true);
        if (c.madeReadOnly) {
            scene.grid.GridCols().Item(2)->SetReadOnly(true);
            scene.Paint();
        }
        scene.grid.SetCell(2, 1, c.value);
        EXPECT_EQ(scene.grid.Cell(2, 1), c.value);
        EXPECT_EQ(PaintedCell(scene), shown);
        EXPECT_EQ(scene.grid.CheckAdapter().Box().State(), c.state);
        Space(scene, true);
        EXPECT_EQ(scene.grid.Cell(2, 1), c.value) << "a read-only cell turns by no key";
    }
}

// The person turns the box (checked to unchecked), the program then checks
// the cell again, where the window shows the cell or while the view is
// scrolled away from it: the box shows it checked, and the person's next
// Space or click turns it from there.
TEST_F(CheckCellProgramValueTest, AValueTheProgramGivesWhileTheBoxIsEditedIsTheOneTheBoxShowsAndTurns)
{
    struct Case {
        const char* what;
        std::function<void(EditScene&)> turn;
    };
    const std::vector<Case> cases = {
        {"Space", [](EditScene& s) { Space(s, true); }},
        {"Space before the paint", [](EditScene& s) { Space(s, false); }},
        {"a click", [](EditScene& s) { s.ClickCell(2, 1); }},
    };
    for (const bool scrolledAway : {false, true})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (scrolledAway ? ", set while scrolled away" : ""));
        EditScene scene(clock, false);
        scene.grid.SetBounds(0, 0, 150, 120);
        CheckColumn(scene, false);
        Space(scene, true);
        ASSERT_EQ(scene.grid.Cell(2, 1), Variant(0));
        ASSERT_EQ(scene.grid.State(), "cell+row");
        if (scrolledAway) {
            scene.grid.SetViewLeftCol(3);
            scene.Paint();
        }
        scene.grid.SetCell(2, 1, Variant(1));
        EXPECT_EQ(scene.grid.Cell(2, 1), Variant(1));
        EXPECT_EQ(scene.grid.CheckAdapter().Box().State(), 1);
        scene.grid.SetViewLeftCol(1);
        scene.Paint();
        EXPECT_EQ(scene.grid.CheckAdapter().Box().State(), 1) << "after the paint";
        clock.Advance(1000);  // no double click
        c.turn(scene);
        EXPECT_EQ(scene.grid.Cell(2, 1), Variant(0));
        EXPECT_EQ(scene.grid.CheckAdapter().Box().State(), 0);
    }
}

// The program moves the current cell onto a check-box cell, from a checked
// one, from a text cell, by a fixed area that takes in the current column, or
// by making the current column read-only where read-only cells are skipped;
// Space before the window paints turns the new cell's own state: checked to
// unchecked, unchecked to checked, grey (an empty cell) to unchecked.
TEST_F(CheckCellProgramValueTest, SpaceBeforeThePaintAfterAMoveFromCodeTurnsTheNewCellsState)
{
    struct Case {
        const char* what;
        std::function<void(EditScene&)> move;
    };
    const std::vector<Case> cases = {
        {"from a checked box", [](EditScene& s) { s.grid.SetCurrentCellDisplay(2, 2); }},
        {"from a text cell",
         [](EditScene& s) {
             s.grid.SetCurrentCellDisplay(1, 2);
             s.Paint();
             s.grid.SetCurrentCellDisplay(2, 3);
         }},
        {"by a fixed area",
         [](EditScene& s) {
             s.grid.SetCurrentCellDisplay(1, 3);
             s.Paint();
             s.grid.SetFixedColCount(1);
         }},
        {"by a fixed area, from a cell scrolled out of view",
         [](EditScene& s) {
             s.grid.GridCols().Item(2)->SetDisplayCol(3);
             s.grid.SetBounds(0, 0, 100, 120);
             s.grid.SetCurrentCellDisplay(1, 3);
             s.Paint();
             s.grid.SetViewLeftCol(3);
             s.Paint();
             s.grid.SetFixedColCount(2);
         }},
        {"by a column made read-only",
         [](EditScene& s) {
             s.grid.SetSkipReadOnly(true);
             s.grid.SetCurrentCellDisplay(1, 3);
             s.Paint();
             s.grid.GridCols().Item(1)->SetReadOnly(true);
         }},
    };
    for (const bool alwaysShowEditor : {false, true})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (alwaysShowEditor ? ", editor always shown" : ", editor on demand"));
        EditScene scene(clock, alwaysShowEditor);
        CheckColumn(scene, false);
        c.move(scene);
        const int col = scene.grid.CurrentDataCol(), row = scene.grid.CurrentDataRow();
        ASSERT_EQ(col, 2);
        const Variant before = scene.grid.Cell(col, row);
        const Variant turned(before.IsEmpty() || before.AsInteger() == 1 ? 0 : 1);
        Space(scene, false);
        EXPECT_EQ(scene.grid.Cell(col, row), turned);
        scene.Paint();
        EXPECT_EQ(scene.grid.CheckAdapter().Box().State(), turned.AsInteger());
    }
}

}  // namespace
}  // namespace grid

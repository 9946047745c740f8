// Typing over a value, as a person types into a grid: a cell reached by the
// keys or by a click takes what is typed in place of its old value; F2 and a
// press inside the open editor edit the value in place; Esc gives the old value
// back, and what is typed after it replaces that value again.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/editing/EditLogGrid.h"
#include "tests/grid/control/editing/TypingScene.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

// The logging grid with the values a person sees before touching it, in columns
// aligned as asked, painted and focused; the keyboard reaches the editor.
struct EditScene : testing::TypingScene<EditScene> {
    EditScene(plat::FakeClock& clock, TtsHorzAlignment alignment = htaLeft) : sim(&clock)
    {
        for (int col = 1; col <= 2; ++col)
            grid.GridCols().Item(col)->SetHorzAlignment(alignment);
        grid.SetCell(1, 1, plat::Variant("12,5"));
        grid.SetCell(2, 1, plat::Variant("25,0"));
        grid.SetCell(1, 2, plat::Variant("222,7"));
        sim.Focus(&grid);
        Paint();
    }
    // A click at a cell's middle: 60 x 20 behind a row bar of 14 and a heading of 15.
    void ClickCell(int col, int row)
    {
        Paint();
        sim.Click(&grid, 14 + 60 * (col - 1) + 30, 15 + 20 * (row - 1) + 10);
        plat::DispatchPendingMessages();
    }

    testing::EditLogGrid grid;
    plat::InputSimulator sim;
};

class TypeOverTest : public plat::test::UiTest {};

std::string CellText(EditScene& scene, int col, int row) { return plat::VarToStr(scene.grid.Cell(col, row)); }

struct Road {
    std::string what;
    std::function<void(EditScene&)> reach;
    int col;
    int row;
};

// Every road to a cell, from the first cell: the keys that move, and a click.
std::vector<Road> Roads()
{
    return {
        {"Right", [](EditScene& s) { s.Press(plat::VK_RIGHT); }, 2, 1},
        {"Tab", [](EditScene& s) { s.Press(plat::VK_TAB); }, 2, 1},
        {"Down", [](EditScene& s) { s.Press(plat::VK_DOWN); }, 1, 2},
        {"Down then Up", [](EditScene& s) { s.Press(plat::VK_DOWN); s.Press(plat::VK_UP); }, 1, 1},
        {"Right then Left", [](EditScene& s) { s.Press(plat::VK_RIGHT); s.Press(plat::VK_LEFT); }, 1, 1},
        {"Enter", [](EditScene& s) { s.Press(plat::VK_RETURN); }, 2, 1},
        {"a click", [](EditScene& s) { s.ClickCell(2, 1); }, 2, 1},
        {"a click on another row", [](EditScene& s) { s.ClickCell(1, 2); }, 1, 2},
    };
}

TEST_F(TypeOverTest, ACellReachedByKeysOrAClickTakesTheTypedTextInPlaceOfItsValue)
{
    for (const TtsHorzAlignment alignment : {htaLeft, htaRight}) {
        for (const Road& road : Roads()) {
            const std::string what = road.what + (alignment == htaRight ? ", right-aligned" : ", left-aligned");
            EditScene scene(clock, alignment);
            road.reach(scene);
            ASSERT_EQ(scene.grid.CurrentDataCol(), road.col) << what;
            ASSERT_EQ(scene.grid.CurrentDataRow(), road.row) << what;
            scene.Type("1");
            // Down ends the edit and moves on, as a person goes to the next value.
            scene.Press(plat::VK_DOWN);
            EXPECT_EQ(CellText(scene, road.col, road.row), "1") << what;
        }
    }
}

// After Esc the old value stands and the next typing replaces it, in the
// cell the edit began in and in one reached after it.
TEST_F(TypeOverTest, EscGivesTheOldValueBackAndTheNextTypingReplacesIt)
{
    for (const Road& road : Roads()) {
        EditScene scene(clock);
        road.reach(scene);
        const std::string old = CellText(scene, road.col, road.row);
        scene.Type("7");
        scene.Press(plat::VK_ESCAPE);
        EXPECT_EQ(scene.grid.Box().Text(), old) << road.what;
        scene.Type("3");
        scene.Press(plat::VK_DOWN);
        EXPECT_EQ(CellText(scene, road.col, road.row), "3") << road.what;
    }
}

// Esc after typing into a cell the person came back to gives back what the
// cell held before that typing: where an earlier cell edit of the row already
// ended, the cell alone, the earlier typing kept, and a second Esc the whole
// row as it stood when the row's edit began; where the row's edit had ended
// (Enter in the last cell of a row goes on to the next row), the row as it
// stood when the new edit began.
TEST_F(TypeOverTest, EscGivesBackTheCellAsItsEditFoundItThenTheRow)
{
    struct Case {
        std::string what;
        int start;        // the column typed into first, in row 1
        int escapes;
        bool firstTyping;  // whether cell (1,1) keeps the first typing in the end
    };
    const std::vector<Case> cases = {
        {"Enter stayed in the row", 1, 1, true},
        {"Enter stayed in the row, Esc twice", 1, 2, false},
        {"Enter went on to the next row", 3, 1, true},
        {"Enter went on to the next row, Esc twice", 3, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditScene scene(clock);
        scene.ClickCell(c.start, 1);
        scene.Type("7");
        scene.Press(plat::VK_RETURN);
        const std::string typed = CellText(scene, c.start, 1);
        clock.Advance(1000);  // no double click
        scene.ClickCell(c.start, 1);
        ASSERT_EQ(scene.grid.CurrentDataCol(), c.start);
        ASSERT_EQ(scene.grid.CurrentDataRow(), 1);
        scene.Type("9");
        for (int n = 0; n < c.escapes; ++n)
            scene.Press(plat::VK_ESCAPE);
        EXPECT_EQ(CellText(scene, c.start, 1), c.firstTyping ? typed : "12,5");
    }
}

// The same, with the keys coming faster than the window paints: the click
// and every key after it reach the grid before the paint that shows and
// focuses the cell's editor. The grid takes no Delete of its own, so Delete
// changes nothing; a character starts the edit and goes on to the editor;
// Esc gives back the cell as its edit found it, a second one the whole row.
TEST_F(TypeOverTest, EscBeforeThePaintGivesBackTheCellAsItsEditFoundIt)
{
    struct Case {
        std::string what;
        std::vector<std::uint16_t> keys;  // after the click, before Esc
        int escapes;
        std::string cell;                 // what cell (1,1) holds in the end (the first typing went in after "12,5")
        std::string state;
    };
    const std::vector<Case> cases = {
        {"typing, Esc", {'9'}, 1, "12,57", "row+done"},
        {"typing, Esc twice", {'9'}, 2, "12,5", "idle"},
        {"Delete and typing, Esc", {plat::VK_DELETE, '9', '8'}, 1, "12,57", "row+done"},
        {"Delete, Esc", {plat::VK_DELETE}, 1, "12,5", "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditScene scene(clock);
        scene.ClickCell(1, 1);
        scene.Type("7");
        scene.Press(plat::VK_RETURN);
        ASSERT_EQ(scene.grid.CurrentDataCol(), 2);
        clock.Advance(1000);  // no double click
        scene.ClickCell(1, 1);
        ASSERT_EQ(scene.grid.CurrentDataCol(), 1);
        const auto press = [&scene](std::uint16_t key) {
            scene.sim.KeyDown(scene.Target(), key);
            if (key >= '0' && key <= '9')
                scene.sim.Type(scene.Target(), std::string(1, static_cast<char>(key)));
            scene.sim.KeyUp(scene.Target(), key);
            plat::DispatchPendingMessages();
        };
        for (const std::uint16_t key : c.keys)
            press(key);
        for (int n = 0; n < c.escapes; ++n)
            press(plat::VK_ESCAPE);
        EXPECT_EQ(CellText(scene, 1, 1), c.cell);
        EXPECT_EQ(scene.grid.State(), c.state);
        // The window, painted at last, shows the value given back, and what
        // is typed next takes its place.
        scene.Type("5");
        scene.Press(plat::VK_DOWN);
        EXPECT_EQ(CellText(scene, 1, 1), "5");
    }
}

// The text a cell reached shows selected only while the grid holds the focus:
// once the focus goes elsewhere, the cell shows it without the selection.
TEST_F(TypeOverTest, TheSelectionGoesFromTheCellWhenTheFocusLeavesTheGrid)
{
    for (const Road& road : Roads()) {
        EditScene scene(clock);
        road.reach(scene);
        scene.Paint();
        const QImage focused = scene.grid.WindowImage();
        scene.sim.Focus(nullptr);
        plat::DispatchPendingMessages();
        scene.grid.Update();
        const QImage pending = scene.grid.WindowImage();
        scene.Paint();
        EXPECT_NE(focused, scene.grid.WindowImage()) << road.what << ": the selection showed";
        EXPECT_EQ(pending, scene.grid.WindowImage()) << road.what << ": the selection left painted";
    }
}

// F2 and a press inside the editor already open on the cell edit its value in place.
TEST_F(TypeOverTest, F2OrAPressInsideTheOpenEditorEditsInPlace)
{
    struct Case {
        std::string what;
        std::function<void(EditScene&)> enter;
        std::string typed;
    };
    const std::vector<Case> cases = {
        {"F2", [](EditScene& s) { s.Press(plat::VK_F2); }, "25,03"},
        {"a press right of the text in the open editor",
         [](EditScene& s) {
             s.Paint();
             const TtsGridEditBox& box = s.grid.Box();
             ASSERT_TRUE(box.Visible());
             s.sim.Click(&s.grid.Box(), box.ClientWidth() - 2, box.ClientHeight() / 2);
             plat::DispatchPendingMessages();
         },
         "25,03"},
    };
    for (const Case& c : cases) {
        EditScene scene(clock);
        scene.Press(plat::VK_RIGHT);
        ASSERT_EQ(scene.grid.CurrentDataCol(), 2) << c.what;
        c.enter(scene);
        scene.Type("3");
        scene.Press(plat::VK_DOWN);
        EXPECT_EQ(CellText(scene, 2, 1), c.typed) << c.what;
    }
}

}  // namespace
}  // namespace grid

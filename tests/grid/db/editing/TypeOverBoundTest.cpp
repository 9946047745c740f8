// Typing over a value of a bound grid on a real SQLite file: a cell reached by
// the keys or by a click (also one that takes a row selection away) takes what is
// typed in place of the record's value, and
// after Esc the next typing replaces the value again; the file has what was typed.
#include <functional>
#include <string>
#include <vector>

#include "grid/db/selection/DBSelection.h"
#include "tests/grid/db/BoundEditingFixture.h"

namespace grid::testing {

namespace {

class TypeOverBoundTest : public BoundEditingScene {
public:
    void ClickCell(int dataCol, int dataRow)
    {
        clock.Advance(1000);  // apart from the last click
        Paint();
        const plat::TRect cell = grid.CellRect(grid.DisplayColOf(dataCol), dataRow);
        sim.Click(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
        plat::DispatchPendingMessages();
    }
    void ClickBar(int dataRow)
    {
        clock.Advance(1000);
        Paint();
        const plat::TRect cell = grid.CellRect(0, dataRow);
        sim.Click(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
        plat::DispatchPendingMessages();
    }
    std::string Total(int id) { return FileText("SELECT Total FROM Registro WHERE Id = " + std::to_string(id)); }
};

struct Road {
    std::string what;
    std::function<void(TypeOverBoundTest&)> reach;
    int id;
};

// From the name of the first record (the grid opens on its key); the totals are
// right-aligned numbers.
std::vector<Road> Roads()
{
    return {
        {"Tab", [](TypeOverBoundTest& t) { t.Press(plat::VK_TAB); }, 1},
        {"Right", [](TypeOverBoundTest& t) { t.Press(plat::VK_RIGHT); }, 1},
        {"Right then Down", [](TypeOverBoundTest& t) { t.Press(plat::VK_RIGHT); t.Press(plat::VK_DOWN); }, 2},
        {"Right, Down, Up", [](TypeOverBoundTest& t) {
             t.Press(plat::VK_RIGHT);
             t.Press(plat::VK_DOWN);
             t.Press(plat::VK_UP);
         }, 1},
        {"a click", [](TypeOverBoundTest& t) { t.ClickCell(3, 3); }, 3},
        // The click takes the selection away as it moves the current cell.
        {"a click after a record selected on the row bar", [](TypeOverBoundTest& t) {
             t.ClickBar(2);
             t.ClickCell(3, 3);
         }, 3},
        {"a click on the record selected on the row bar", [](TypeOverBoundTest& t) {
             t.ClickBar(3);
             t.ClickCell(3, 3);
         }, 3},
    };
}

TEST_F(TypeOverBoundTest, ACellReachedByKeysOrAClickTakesTheTypedTextInPlaceOfItsValue)
{
    for (const Road& road : Roads()) {
        while (grid.CurrentDataCol() > 2)
            Press(plat::VK_LEFT);
        while (grid.CurrentDataCol() < 2)
            Press(plat::VK_TAB);
        while (grid.CurrentDataRow() > 1)
            Press(plat::VK_UP);
        ASSERT_EQ(grid.CurrentDataCol(), 2) << road.what;
        road.reach(*this);
        ASSERT_EQ(grid.CurrentDataCol(), 3) << road.what;
        Type("5,5");
        Press(plat::VK_DOWN);
        EXPECT_EQ(Total(road.id), "5.5") << road.what;
        EXPECT_TRUE(prompter.Shown().empty()) << road.what << ": " << LastMessage();
    }
}

// From the key of the first record, a record selected on the row bar and Ctrl+Del
// answered by Cancel: the record and the selection stay, and a click in a cell
// of another record takes the selection away and shows that cell's value
// selected for typing over.
TEST_F(TypeOverBoundTest, AClickThatTakesARowSelectionAwayTypesOverTheValue)
{
    grid.SetConfirmDelete(true);
    ClickBar(2);
    prompter.Answer(plat::PressEscape());
    Press(plat::VK_DELETE, plat::ssCtrl);
    ASSERT_EQ(LastMessage(), "Delete record?");
    ASSERT_TRUE(grid.GetRowSelectedByKey(plat::Variant(marks[1])));
    ClickCell(3, 3);
    EXPECT_FALSE(grid.RecordSelection().HasSelection());
    ASSERT_EQ(grid.CurrentDataCol(), 3);
    Type("5,5");
    Press(plat::VK_DOWN);
    EXPECT_EQ(Total(3), "5.5");
    EXPECT_EQ(Total(2), "20.0");
    EXPECT_EQ(prompter.Shown().size(), 1u) << LastMessage();
}

TEST_F(TypeOverBoundTest, AfterEscTheNextTypingReplacesTheValue)
{
    Press(plat::VK_TAB);
    Press(plat::VK_TAB);
    Press(plat::VK_DOWN);
    ASSERT_EQ(grid.CurrentDataCol(), 3);
    Type("7");
    Press(plat::VK_ESCAPE);
    Type("3");
    Press(plat::VK_DOWN);
    EXPECT_EQ(Total(2), "3.0");
    EXPECT_TRUE(prompter.Shown().empty()) << LastMessage();
}

}  // namespace

}  // namespace grid::testing

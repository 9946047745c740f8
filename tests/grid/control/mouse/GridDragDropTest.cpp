// Drag and drop from the grid by real mouse input: a press in the selected
// area whose OnCanStartDrag handler starts a drag is the drag's, and a drag of
// the in-cell editor reaches the grid's own drag events in its coordinates.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/core/CustomControl.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/grid/control/mouse/MouseGrid.h"
#include "tests/grid/control/selection/SelectionFixture.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::MouseGrid;
using testing::RangeText;
using testing::Strings;

std::string Name(plat::TObject* o, plat::TObject* grid)
{
    return o == nullptr ? "none" : o == grid ? "grid" : "other";
}

std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// The grid of MouseGrid on a form beside a control that takes drops; the grid
// holds the cell range 2,2 to 3,4 with the current cell at 2,2.
class GridDragTest : public plat::test::UiTest {
protected:
    GridDragTest()
    {
        form.SetBounds(0, 0, 500, 250);
        grid.SetParent(&form);
        bin = new plat::TCustomControl(&form);
        bin->SetParent(&form);
        bin->SetBounds(320, 0, 100, 100);
        bin->OnDragOver = [this](plat::TObject*, plat::TObject* source, int x, int y, plat::TDragState, bool&) {
            grid.log.push_back("OverBin(" + Name(source, &grid) + "," + At(x, y) + ")");
        };
        bin->OnDragDrop = [this](plat::TObject*, plat::TObject* source, int x, int y) {
            grid.log.push_back("DropBin(" + Name(source, &grid) + "," + At(x, y) + ")");
        };
        grid.OnStartDrag = [this](plat::TObject*, plat::TObject*&) { grid.log.push_back("StartDrag"); };
        grid.OnEndDrag = [this](plat::TObject*, plat::TObject* target, int x, int y) {
            grid.log.push_back(std::string("EndDrag(") + (target == bin ? "bin" : Name(target, &grid)) + "," +
                               At(x, y) + ")");
        };
        grid.Click(MouseGrid::ColLeft(2) + 1, MouseGrid::RowY(2));
        grid.Click(MouseGrid::ColX(3), MouseGrid::RowY(4), plat::ssShift);
        grid.log.clear();
    }

    plat::TForm form{nullptr};
    MouseGrid grid;
    plat::TCustomControl* bin;
};

TEST_F(GridDragTest, APressThatStartsADragChangesNothingAndTheDropLandsOnTheOtherControl)
{
    grid.OnCanStartDrag = [this](plat::TObject*) {
        grid.log.push_back("CanStartDrag");
        grid.BeginDrag(true);
    };
    const bool editing = grid.Editing();
    plat::TWinControl* const focused = plat::GetFocus();
    grid.sim.MouseDown(&grid, MouseGrid::ColX(3), MouseGrid::RowY(3));
    EXPECT_TRUE(grid.Dragging());
    // No cell change, no selection change, no OnMouseDown.
    EXPECT_EQ(grid.log, (Strings{"CanStartDrag", "StartDrag"}));
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(RangeText(grid.CellRange()), "2,2,3,4");
    EXPECT_EQ(grid.MouseStatus(), msNormal);
    EXPECT_EQ(grid.Editing(), editing);
    EXPECT_EQ(plat::GetFocus(), focused);

    grid.log.clear();
    grid.sim.MouseMove(bin, 10, 20);
    grid.sim.MouseUp(bin, 10, 20);
    EXPECT_EQ(grid.log, (Strings{"OverBin(grid,10,20)", "DropBin(grid,10,20)", "EndDrag(bin,330,20)"}));
    EXPECT_FALSE(grid.Dragging());
    EXPECT_EQ(RangeText(grid.CellRange()), "2,2,3,4");

    // The press of a handler that starts nothing goes on as a plain press.
    grid.OnCanStartDrag = [this](plat::TObject*) { grid.log.push_back("CanStartDrag"); };
    grid.log.clear();
    clock.Advance(1000);
    grid.ClickCell(3, 3);
    EXPECT_EQ(grid.log.front(), "CanStartDrag");
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(RangeText(grid.CellRange()), "0,0,0,0");
}

// A drag that waits for the pointer to move is still under way at a release
// on the spot: the grid leaves that release to its base, which fires only
// OnMouseUp, and the drag ends with no target.
TEST_F(GridDragTest, AReleaseWhileStillDraggingIsNoClick)
{
    grid.OnCanStartDrag = [this](plat::TObject*) { grid.BeginDrag(false); };
    grid.Click(MouseGrid::ColX(3), MouseGrid::RowY(3));
    EXPECT_EQ(grid.log, (Strings{"MouseUp(0)", "EndDrag(none," + At(MouseGrid::ColX(3), MouseGrid::RowY(3)) + ")"}));
    EXPECT_FALSE(grid.Dragging());
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(RangeText(grid.CellRange()), "2,2,3,4");
    EXPECT_EQ(grid.MouseStatus(), msNormal);

    // Esc ends a started drag without a drop, and the grid takes presses again.
    grid.log.clear();
    clock.Advance(1000);
    grid.sim.MouseDown(&grid, MouseGrid::ColX(3), MouseGrid::RowY(3));
    grid.sim.MouseMove(bin, 10, 20);
    grid.sim.KeyDown(&grid, plat::VK_ESCAPE);
    EXPECT_EQ(grid.log,
              (Strings{"StartDrag", "OverBin(grid,10,20)", "OverBin(grid,10,20)", "EndDrag(none,330,20)"}));
    grid.sim.KeyUp(&grid, plat::VK_ESCAPE);
    grid.sim.MouseUp(bin, 10, 20);
    grid.OnCanStartDrag = nullptr;
    grid.ClickCell(5, 6);
    EXPECT_EQ(grid.Col(), 5);
    EXPECT_EQ(grid.Row(), 6);
}

class EditorDragTest : public plat::test::UiTest {};

// The box stands 3 pixels into cell 1,1 at (14, 15) of the grid: its (5, 4) is
// the grid's (22, 19).
TEST_F(EditorDragTest, ADragOfTheEditorReachesTheGridsEventsInGridCoordinates)
{
    struct Case {
        const char* name;
        bool gridHandler;
        Strings log;
    };
    const Case cases[] = {
        {"the grid's handler accepts",
         true,
         {"StartDrag", "Over(enter,22,19)", "Over(move,23,21)", "Drop(23,21)", "EndDrag(editor,23,21)"}},
        // Without a handler of the grid the editor refuses the drop.
        {"no handler of the grid", false, {"StartDrag", "EndDrag(none,23,21)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::EditScene scene(clock);
        auto& grid = scene.grid;
        auto* box = &grid.Box();
        Strings log;
        grid.OnStartDrag = [&](plat::TObject* sender, plat::TObject*&) {
            EXPECT_EQ(sender, &grid);
            log.push_back("StartDrag");
        };
        if (c.gridHandler)
            grid.OnDragOver = [&](plat::TObject* sender, plat::TObject* source, int x, int y, plat::TDragState state,
                                  bool& accept) {
                EXPECT_EQ(sender, &grid);
                EXPECT_EQ(source, box);
                EXPECT_TRUE(accept);  // the editor asks with a handler of its own
                log.push_back(std::string("Over(") + (state == plat::dsDragEnter ? "enter" : "move") + "," +
                              At(x, y) + ")");
            };
        grid.OnDragDrop = [&](plat::TObject*, plat::TObject*, int x, int y) { log.push_back("Drop(" + At(x, y) + ")"); };
        grid.OnEndDrag = [&](plat::TObject* sender, plat::TObject* target, int x, int y) {
            EXPECT_EQ(sender, &grid);
            log.push_back(std::string("EndDrag(") + (target == box ? "editor" : Name(target, &grid)) + "," + At(x, y) +
                          ")");
        };
        scene.sim.MouseMove(box, 5, 4);
        box->BeginDrag(true);
        scene.sim.MouseMove(box, 6, 6);
        scene.sim.MouseUp(box, 6, 6);
        EXPECT_EQ(log, c.log);
        EXPECT_FALSE(box->Dragging());
    }
}

}  // namespace
}  // namespace grid

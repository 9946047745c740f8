// The operations of the editing flow that a descendant overrides (the
// data-aware grid does) are reached through the descendant: an override that
// only hid the grid's operation would not be called by the grid. Each one
// here is marked override, so a changed signature fails to build.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/grid/control/editing/EditLogGrid.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"

namespace grid {
namespace {

class OverridingGrid : public testing::EditLogGrid {
public:
    std::set<std::string> reached;

protected:
    bool CanModifyRow(int dataCol, bool markCellPending) override
    {
        reached.insert("CanModifyRow");
        return EditLogGrid::CanModifyRow(dataCol, markCellPending);
    }
    bool CheckEndEdit(int dataCol, int dataRow, bool byUser) override
    {
        reached.insert("CheckEndEdit");
        return EditLogGrid::CheckEndEdit(dataCol, dataRow, byUser);
    }
    bool CanStartCellEdit() override
    {
        reached.insert("CanStartCellEdit");
        return EditLogGrid::CanStartCellEdit();
    }
    bool CanStartRowEdit() override
    {
        reached.insert("CanStartRowEdit");
        return EditLogGrid::CanStartRowEdit();
    }
    void StoreEditedValue(int dataCol, int dataRow, bool byUser) override
    {
        reached.insert("StoreEditedValue");
        EditLogGrid::StoreEditedValue(dataCol, dataRow, byUser);
    }
    bool CanEndCellEdit() override
    {
        reached.insert("CanEndCellEdit");
        return EditLogGrid::CanEndCellEdit();
    }
    bool CanEndRowEdit() override
    {
        reached.insert("CanEndRowEdit");
        return EditLogGrid::CanEndRowEdit();
    }
    bool UndoCellEdit(bool byUser) override
    {
        reached.insert("UndoCellEdit");
        return EditLogGrid::UndoCellEdit(byUser);
    }
    bool UndoRowEdit(bool byUser, bool needed) override
    {
        reached.insert("UndoRowEdit");
        return EditLogGrid::UndoRowEdit(byUser, needed);
    }
    bool CanUndoRowEdit(bool cellOnly) override
    {
        reached.insert("CanUndoRowEdit");
        return EditLogGrid::CanUndoRowEdit(cellOnly);
    }
    void KeyDownGrid(std::uint16_t& key, plat::TShiftState shift) override
    {
        reached.insert("KeyDownGrid");
        EditLogGrid::KeyDownGrid(key, shift);
    }

public:
    // The plain grid never calls these three; the data-aware grid does.
    bool CommitEditSlot() override { return EditLogGrid::CommitEditSlot(); }
    void AddInsertRow() override { EditLogGrid::AddInsertRow(); }
    void PostInsertRow() override { EditLogGrid::PostInsertRow(); }
};

class EditOverridesTest : public plat::test::UiTest {};

TEST_F(EditOverridesTest, TheGridReachesTheEditOperationsThroughADescendant)
{
    OverridingGrid grid;
    grid.SetCell(1, 1, plat::Variant("a"));
    grid.SetCell(2, 1, plat::Variant("b"));
    plat::InputSimulator sim(&clock);
    sim.Focus(&grid);
    const auto paint = [&grid] {
        grid.Invalidate();
        grid.Update();
    };
    const auto target = [&grid]() -> plat::TWinControl* {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &grid;
    };
    paint();
    // Typed and ended, then typed in the next cell and undone: the cell, then the row.
    sim.Type(target(), "x");
    plat::DispatchPendingMessages();
    paint();
    sim.PressKey(target(), plat::VK_RETURN);
    plat::DispatchPendingMessages();
    paint();
    sim.Type(target(), "y");
    plat::DispatchPendingMessages();
    paint();
    for (int i = 0; i < 2; ++i) {
        sim.PressKey(target(), plat::VK_ESCAPE);
        plat::DispatchPendingMessages();
        paint();
    }
    // Typed again over the value Esc gave back selected, and the row left: it ends.
    sim.Type(target(), "z");
    plat::DispatchPendingMessages();
    paint();
    sim.PressKey(target(), plat::VK_DOWN);
    plat::DispatchPendingMessages();

    const std::set<std::string> expected = {"CanModifyRow",  "CheckEndEdit",   "CanStartCellEdit", "CanStartRowEdit",
                                            "StoreEditedValue", "CanEndCellEdit", "CanEndRowEdit", "UndoCellEdit",
                                            "UndoRowEdit",   "CanUndoRowEdit", "KeyDownGrid"};
    EXPECT_EQ(grid.reached, expected);
    EXPECT_EQ(grid.Text(1, 1), "a");
    EXPECT_EQ(grid.Text(2, 1), "z");
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.log.front(), "StartCell(1,1)");
}

}  // namespace
}  // namespace grid

#pragma once
// The cursor strategy's grid over Serie with Ids 10, 20, ... 200, room between them
// for the records another user adds through the file's own connection; five rows in
// view, in edit mode with the editor always shown, the keyboard on the grid.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/GridKeyboard.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {

class SpacedSerieScene : public ScrollDatasetScene {
protected:
    void SetUp() override
    {
        MakeRecords(20);
        file.Run("UPDATE Serie SET Id = Id * 10 + 1000");
        file.Run("UPDATE Serie SET Id = Id - 1000");
        grid.SizeForRows(5);
        Bind(grid);
        ASSERT_FALSE(grid.IsStandardDataset());
        grid.SetGridMode(gmEdit);
        grid.SetAlwaysShowEditor(true);
        keys.Focus();
    }
    std::string FileText(const std::string& sql) { return grid::testing::FileText(file.FileName(), sql); }
    // Text typed over the Nome of the first record, left unposted.
    void TypeFirstName(const std::string& text)
    {
        keys.Press(plat::VK_TAB);
        keys.Type(text);
    }
    // A record appended after the last (Ctrl+End twice, Down) and text typed into its
    // Nome, reached by Shift+Tab, left unposted.
    void AppendAndTypeName(const std::string& text)
    {
        keys.Press(plat::VK_END, plat::ssCtrl);
        keys.Press(plat::VK_END, plat::ssCtrl);
        keys.Press(plat::VK_DOWN);
        keys.Press(plat::VK_TAB, plat::ssShift);
        keys.Type(text);
    }
    // A person's click on the Nome cell of display row r, apart from any click before.
    void ClickName(int row)
    {
        grid.Invalidate();
        grid.Update();
        const plat::TRect cell = grid.CellRect(grid.DisplayColOf(2), row);
        clock.Advance(2000);
        plat::InputSimulator mouse(&clock);
        mouse.Click(&grid, cell.Left + 4, (cell.Top + cell.Bottom) / 2);
        plat::DispatchPendingMessages();
    }
    GridKeyboard keys{grid, clock};
};

}  // namespace grid::testing

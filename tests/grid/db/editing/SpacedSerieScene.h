#pragma once
// The cursor strategy's grid over Serie with Ids 10, 20, ... 200, room between them
// for the records another user adds through the file's own connection; five rows in
// view, in edit mode with the editor always shown, the keyboard on the grid.
#include <gtest/gtest.h>

#include <string>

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
    GridKeyboard keys{grid, clock};
};

}  // namespace grid::testing

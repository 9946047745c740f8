// The engine's statuses as the cursor-buffering strategy meets them over an engine
// table whose records are read through the cursor's keyset: a read the database
// refuses (the table gone from under the file's other connection) raises the
// engine's message through the status check and the dataset stays on its record.
#include "grid/support/common/GridErrors.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {

namespace {

class CursorEngineGrid : public ScrollDatasetScene {};

}  // namespace

TEST_F(CursorEngineGrid, AStatusOtherThanSuccessRaisesThroughTheStatusCheck)
{
    MakeRecords(60);
    Bind(grid, false);
    ASSERT_EQ(Window(), Range(1, 10));
    file.Run("ALTER TABLE Serie RENAME TO Guardada");
    for (const int distance : {25, 3}) {
        try {
            Data().ScrollBy(distance);
            ADD_FAILURE() << "a scroll by " << distance << " read nothing and raised nothing";
        } catch (const EInvalidGridOperation& e) {
            EXPECT_NE(std::string(e.what()).find("dbgSerie: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("a tabela não existe"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 1);
    EXPECT_EQ(table.RecNo(), 1);
}

}  // namespace grid::testing

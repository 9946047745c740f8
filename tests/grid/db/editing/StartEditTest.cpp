// Whether an edit of the current record and its cell may begin: the bound grid
// asks its start-edit events by record key, once per open edit, not at all
// without active data, and refuses a field the dataset will not change; the
// unbound grid asks as the plain grid does, by row number.
#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/fields/DBField.h"
#include "platform/rtl/variant/Variant.h"

namespace grid::testing {

namespace {

// The analyst's handlers of the start-edit events note what they are asked and
// refuse when told to.
class StartEditGrid : public WindowGrid {
public:
    explicit StartEditGrid(plat::TComponent* owner) : WindowGrid(owner)
    {
        OnStartCellEdit = [this](plat::TObject*, int dataCol, const plat::Variant& key, bool& cancel) {
            asked.push_back("cell " + std::to_string(dataCol) + " " + plat::VarToStr(key));
            cancel = refuse;
        };
        OnStartRowEdit = [this](plat::TObject*, const plat::Variant& key, bool& cancel) {
            asked.push_back("row " + plat::VarToStr(key));
            cancel = refuse;
        };
    }
    std::vector<std::string> asked;
    bool refuse = false;
};

class StartEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.Run({"CREATE TABLE Chuvas (RegistroID Integer, Total Double, Primary Key (RegistroID))",
                "INSERT INTO Chuvas VALUES (1, 10)", "INSERT INTO Chuvas VALUES (2, 20)"});
        table.SetConnection(&db.Connection());
        table.SetTableName("Chuvas");
        table.SetSort("RegistroID");
        source.SetDataSet(&table);
        grid.SetName("dbgChuvas");
    }

    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    StartEditGrid grid{nullptr};
};

TEST_F(StartEditTest, TheBoundGridAsksByRecordOncePerEdit)
{
    grid.SetDataSourceProp(&source);
    EXPECT_TRUE(grid.CanStartRowEdit()) << "no active data: nothing to refuse";
    EXPECT_TRUE(grid.CanStartCellEdit());
    EXPECT_TRUE(grid.asked.empty());

    const std::vector<std::string> marks = OpenAndMark(table);
    ASSERT_TRUE(grid.DataActive());
    const int col = grid.CurrentDataCol();
    grid.refuse = true;
    EXPECT_FALSE(grid.CanStartRowEdit());
    EXPECT_FALSE(grid.CanStartCellEdit());
    const std::vector<std::string> both = {"row " + marks[0], "cell " + std::to_string(col) + " " + marks[0]};
    EXPECT_EQ(grid.asked, both);

    grid.refuse = false;
    grid.asked.clear();
    ASSERT_TRUE(grid.CommitEditSlot());
    EXPECT_EQ(grid.asked, (std::vector<std::string>{"cell " + std::to_string(col) + " " + marks[0], "row " + marks[0]}));
    grid.asked.clear();
    EXPECT_TRUE(grid.CanStartCellEdit()) << "the open edit is not asked about again";
    EXPECT_TRUE(grid.CanStartRowEdit());
    EXPECT_TRUE(grid.asked.empty());
}

TEST_F(StartEditTest, AFieldTheDatasetWillNotChangeIsNotEdited)
{
    grid.SetDataSourceProp(&source);
    OpenAndMark(table);
    const TtsDBCol* col = grid.DBCol(grid.CurrentDataCol());
    ASSERT_NE(col, nullptr);
    ASSERT_NE(col->FieldWrapper(), nullptr);
    col->FieldWrapper()->Field().SetReadOnly(true);
    EXPECT_FALSE(grid.CanStartCellEdit());
    EXPECT_TRUE(grid.asked.empty()) << "refused before the analyst is asked";
    EXPECT_TRUE(grid.CanStartRowEdit()) << "the record itself may still be edited";
}

TEST_F(StartEditTest, TheUnboundGridAsksByRowNumber)
{
    grid.SetCols(2);
    grid.SetRows(2);
    EXPECT_TRUE(grid.CanStartCellEdit());
    EXPECT_TRUE(grid.CanStartRowEdit());
    EXPECT_EQ(grid.asked, (std::vector<std::string>{"cell 1 1", "row 1"}));
}

}  // namespace

}  // namespace grid::testing

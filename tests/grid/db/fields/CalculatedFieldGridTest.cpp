// A calculated field in the bound grid, on a real SQLite file under both record
// strategies: Serie's records with the calculated Dobro (Valor twice). The field's
// wrapper never lets it be modified, so a cell edit never starts on it, the
// editor cannot change its text and typing into it changes nothing, the file
// least of all. Under the standard strategy its cells show what the dataset
// computes; the cursor-buffering strategy reads the cursor's records, which hold no
// calculated values: its raw read answers none and the cell keeps what it was
// given, for the application to fill in OnCellLoaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/incell/GridControlAdapter.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/fields/DBField.h"
#include "grid/db/fields/FieldList.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "tests/grid/db/GridKeyboard.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

struct Strategy {
    const char* name;
    bool standard;
};

class CalculatedFieldGridTest : public ScrollDatasetScene, public ::testing::WithParamInterface<Strategy> {
protected:
    void SetUp() override
    {
        MakeRecords(5);  // record i: Nome "Ni", Valor i * 1.5
        table.AddCalculatedField({"Dobro", plat::TFieldType::ftFloat, 0});
        table.OnCalcFields = [](plat::TDataSet* dataSet) {
            dataSet->FieldByName("Dobro")->SetAsFloat(2 * dataSet->FieldByName("Valor")->AsFloat());
        };
        if (GetParam().standard)
            grid.SetDatasetType(dstStandard);
        Bind(grid);
        ASSERT_EQ(grid.IsStandardDataset(), GetParam().standard);
        ASSERT_EQ(grid.Cols(), 4);
        ASSERT_EQ(grid.DBCol(Calculated)->FieldName(), "Dobro");
        ASSERT_EQ(grid.DBCol(Valor)->FieldName(), "Valor");
        grid.OnStartCellEdit = [this](plat::TObject*, int col, const plat::Variant&, bool&) { startCellAsked.push_back(col); };
    }

    TtsDBField& Wrapper(int dataCol) { return *grid.DBCol(dataCol)->FieldWrapper(); }

    std::string FileValor() { return FileText(file.FileName(), "SELECT Valor FROM Serie WHERE Id = 1"); }

    static constexpr int Valor = 3;
    static constexpr int Calculated = 4;
    std::vector<int> startCellAsked;
    GridKeyboard keyboard{grid, clock};
    plat::ScriptedPrompter prompter;  // an error shown ends its box at once
};

// ---------------------------------------------------------------------------
// Modifying
// ---------------------------------------------------------------------------

// A write through the wrapper of the calculated field is refused as any refused
// edit is: nothing happens, no error, the record not put into edit.
TEST_P(CalculatedFieldGridTest, TheWrapperRefusesEveryWriteWithoutAnError)
{
    EXPECT_TRUE(Wrapper(Valor).CanModify());
    EXPECT_FALSE(Wrapper(Calculated).CanModify());
    TtsDBField& calculated = Wrapper(Calculated);
    EXPECT_NO_THROW(calculated.SetAsFloat(8));
    EXPECT_NO_THROW(calculated.SetEditText("8"));
    EXPECT_NO_THROW(calculated.SetAsVariant(plat::Variant(8)));
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_DOUBLE_EQ(table.FieldByName("Dobro")->AsFloat(), 3.0);
    EXPECT_TRUE(startCellAsked.empty());
}

struct TypingCase {
    const char* name;
    int dataCol;
    bool editable;  // the editor takes the text, the cell edit starts and the file changes
};

// Typing into each column of record 1 and leaving the row by Down.
TEST_P(CalculatedFieldGridTest, TypingIntoTheCalculatedCellChangesNothing)
{
    const TypingCase cases[] = {{"calculated", Calculated, false}, {"data", Valor, true}};
    grid.SetGridMode(gmEdit);
    grid.SetAlwaysShowEditor(true);
    keyboard.Focus();
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        startCellAsked.clear();
        grid.SetCurrentCell(c.dataCol, 1, false, false);
        ASSERT_EQ(grid.CurrentDataCol(), c.dataCol);
        ASSERT_EQ(table.FieldByName("Id")->AsInteger(), 1);
        EXPECT_EQ(grid.CanStartCellEdit(), c.editable);
        TtsCustomGridControl& editor = *grid.GetEditControl(ctText);
        grid.UpdateEditorControl(editor);
        EXPECT_EQ(editor.GetEditable(), c.editable);
        keyboard.Type("7");
        EXPECT_EQ(table.State() != plat::TDataSetState::dsBrowse, c.editable);
        EXPECT_EQ(!startCellAsked.empty(), c.editable);
        keyboard.Press(plat::VK_DOWN);
        EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
        EXPECT_EQ(FileValor() != "1.5", c.editable) << FileValor();
        EXPECT_TRUE(prompter.Shown().empty()) << "no error shows";
    }
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    int dataCol;
    const char* given;     // the value the cell comes with
    const char* standard;  // what it holds afterwards under each strategy
    const char* cursor;
};

TEST_P(CalculatedFieldGridTest, ACalculatedCellKeepsWhatItWasGivenOnlyUnderTheCursorStrategy)
{
    const ReadCase cases[] = {{"calculated", Calculated, "dado", "6", "dado"}, {"data", Valor, "dado", "3", "3"}};
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TtsActiveRowGuard guard(grid.GridData());
        grid.GridData().SetActiveRecord(2);
        plat::Variant value(c.given);
        grid.ReadFieldValue(*grid.DBCol(c.dataCol), 2, value, ctText, true);
        EXPECT_EQ(plat::VarToStr(value), GetParam().standard ? c.standard : c.cursor);
    }
    // The painted cell: the computed value, or none for OnCellLoaded to give.
    EXPECT_EQ(plat::VarToStr(grid.GetCell(Calculated, 4)), GetParam().standard ? "12" : "");
    EXPECT_EQ(plat::VarToStr(grid.GetCell(Valor, 4)), "6");
}

// The raw read answers no value for the calculated field on every row, the record
// under edit included, while the dataset itself has one.
TEST_P(CalculatedFieldGridTest, TheRawReadHasNoCalculatedValueUnderTheCursorStrategy)
{
    TtsDBField& calculated = Wrapper(Calculated);
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing ? "editing" : "browsing");
        if (editing)
            table.Edit();
        const TtsActiveRowGuard guard(grid.GridData());
        for (int row = 1; row <= 5; ++row) {
            grid.GridData().SetActiveRecord(row);
            EXPECT_EQ(calculated.IsNull(), !GetParam().standard) << row;
            EXPECT_FALSE(Wrapper(Valor).IsNull()) << row;
        }
        EXPECT_FALSE(table.FieldByName("Dobro")->IsNull());
    }
    table.Cancel();
}

INSTANTIATE_TEST_SUITE_P(BothStrategies, CalculatedFieldGridTest,
                         ::testing::Values(Strategy{"Standard", true}, Strategy{"Cursor", false}),
                         [](const ::testing::TestParamInfo<Strategy>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace grid::testing

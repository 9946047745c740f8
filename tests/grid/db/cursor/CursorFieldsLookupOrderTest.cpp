// The order in which the cursor-buffering strategy looks values up as it reads a
// record into a slot, over a real SQLite file. The looked-up fields are computed in
// the fields' order with the record's row the active one: a field keyed by a
// looked-up field declared before it takes that field's value of the same record,
// one keyed by a field declared after it has none (never the value the slot's
// previous record left behind), and a key read from the record being edited is the
// edit's, not that of the row the dataset's fields showed before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/db/fields/DBField.h"
#include "grid/db/fields/FieldList.h"
#include "platform/data/dataset/ADODataSet.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

class CursorFieldsLookupOrder : public ScrollDatasetScene {
protected:
    void SetUp() override
    {
        MakeRecords(40);
        // Each station's region is R0..R2.
        MakeStations();
        file.Run("CREATE TABLE Regiao (Estacao TEXT(30) PRIMARY KEY, Sigla TEXT(5))");
        file.Run("INSERT INTO Regiao SELECT Nome, 'R' || (Codigo % 3) FROM Estacao");
        stations.SetConnection(&connection);
        stations.SetSQL("SELECT * FROM Estacao");
        stations.Open();
        regions.SetConnection(&connection);
        regions.SetSQL("SELECT * FROM Regiao");
        regions.Open();
        using plat::TFieldType;
        // Keyed by a looked-up field that comes after it.
        table.AddLookupField({"Antes", TFieldType::ftString, "Depois", &regions, "Estacao", "Sigla"});
        table.AddLookupField({"Estacao", TFieldType::ftString, "Id", &stations, "Codigo", "Nome"});
        // Keyed by the looked-up field just before it.
        table.AddLookupField({"Regiao", TFieldType::ftString, "Estacao", &regions, "Estacao", "Sigla"});
        table.AddLookupField({"Depois", TFieldType::ftString, "Id", &stations, "Codigo", "Nome"});
        table.AddLookupField({"PorNome", TFieldType::ftString, "Nome", &stations, "Rotulo", "Nome"});
        Bind(grid, false);
        ASSERT_FALSE(grid.IsStandardDataset());
    }
    void TearDown() override { grid.SetDataSourceProp(nullptr); }

    // The value a looked-up field keeps in row r's slot, "-" for none.
    std::string Kept(const std::string& name, int r)
    {
        TtsDBField* field = grid.FieldList().FindByName(name);
        if (field == nullptr)
            return "?";
        const TtsActiveRowGuard guard(Data());
        Data().SetActiveRecord(r);
        std::vector<char> bytes(static_cast<std::size_t>(field->LookupDataSize()) + 1, '\0');
        return field->GetLookupData(bytes.data()) ? std::string(bytes.data()) : "-";
    }
    std::vector<std::string> Column(const std::string& name)
    {
        std::vector<std::string> texts;
        for (int r = 1; r <= Data().GetRecordCount(); ++r)
            texts.push_back(Kept(name, r));
        return texts;
    }
    static std::vector<std::string> Regions(int from, int to)
    {
        std::vector<std::string> texts;
        for (int i = from; i <= to; ++i)
            texts.push_back(i > 30 ? "-" : "R" + std::to_string(i % 3));
        return texts;
    }

    plat::TADOQuery stations{nullptr};
    plat::TADOQuery regions{nullptr};
};

}  // namespace

// The window is read whole, then read again into the same slots (a jump by more
// than the window) and shifted by a few rows: each time every row's chained value
// is its own record's, and a field keyed by a later one never shows a value.
TEST_F(CursorFieldsLookupOrder, AFieldKeyedByALookedUpFieldFollowsTheFieldsOrder)
{
    const struct {
        int scroll;
        int first;
    } steps[] = {{0, 1}, {12, 13}, {-3, 10}, {18, 28}};
    for (const auto& step : steps) {
        Data().ScrollBy(step.scroll);
        ASSERT_EQ(Data().GetTopRecNo(), step.first);
        const int last = step.first + Data().GetRecordCount() - 1;
        EXPECT_EQ(Column("Regiao"), Regions(step.first, last)) << "from record " << step.first;
        EXPECT_EQ(Column("Antes"), std::vector<std::string>(static_cast<std::size_t>(Data().GetRecordCount()), "-"))
            << "from record " << step.first << ": a key computed after it gives no value";
        EXPECT_EQ(Kept("Depois", 1), step.first > 30 ? "-" : "Estação " + std::to_string(step.first));
    }
}

// The record being edited is read again in a re-read that starts on another row, so
// other rows show in the dataset's fields before it: its looked-up value follows the
// edit's key, as its other reads of that record do, not a shown row's. Between reads
// the fields keep the dataset's own record, whichever row the strategy rests on.
TEST_F(CursorFieldsLookupOrder, TheEditedRecordIsLookedUpByTheEditsKey)
{
    ASSERT_TRUE(table.Locate("Id", plat::Variant(3), {}));
    ASSERT_EQ(Kept("PorNome", 3), "Estação 3");
    table.Edit();
    table.FieldByName("Nome")->SetAsString("N7");
    Data().SetActiveRecord(1);
    ASSERT_EQ(table.FieldByName("Nome")->AsString(), "N7") << "the fields keep the record under edit";
    Data().Resync(1, true);
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "N7") << "and keep it after the re-read";
    EXPECT_EQ(Kept("PorNome", 3), "Estação 7");
    EXPECT_EQ(Kept("PorNome", 2), "Estação 2");
    EXPECT_EQ(Kept("PorNome", 4), "Estação 4");
    table.Cancel();
    EXPECT_EQ(Kept("PorNome", 3), "Estação 3") << "the cancel reads the record again";
}

}  // namespace grid::testing

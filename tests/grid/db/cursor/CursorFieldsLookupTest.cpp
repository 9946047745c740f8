// Looked-up fields under the cursor-buffering strategy, over a real SQLite file:
// the readings' table looks each record's station up in a second table, by one key
// field and by two. Each record's looked-up value is computed once, when the record
// is read into the window, and kept in its slot: the column shows the same texts
// as the standard strategy paints, a key without a match shows nothing, and the
// values already in the window stay when the lookup dataset closes, while records
// read after that have none.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "grid/db/fields/DBField.h"
#include "grid/db/fields/FieldList.h"
#include "platform/data/dataset/ADODataSet.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

class CursorFieldsLookup : public ScrollDatasetScene {
protected:
    void SetUp() override
    {
        MakeRecords(40);
        // Station 5's label differs from its reading's Nome.
        MakeStations();
        file.Run("UPDATE Estacao SET Rotulo = 'X5' WHERE Codigo = 5");
        stations.SetConnection(&connection);
        stations.SetSQL("SELECT * FROM Estacao");
        stations.Open();
        table.AddLookupField({"Estacao", plat::TFieldType::ftString, "Id", &stations, "Codigo", "Nome"});
        table.AddLookupField({"PorRotulo", plat::TFieldType::ftString, "Id;Nome", &stations, "Codigo;Rotulo", "Nome"});
        Bind(grid, false);
        ASSERT_FALSE(grid.IsStandardDataset());
    }
    void TearDown() override { grid.SetDataSourceProp(nullptr); }

    // The texts a looked-up field shows in the window's rows, read as the grid reads them.
    std::vector<std::string> Column(const std::string& name)
    {
        TtsDBField* field = grid.FieldList().FindByName(name);
        std::vector<std::string> texts;
        if (field == nullptr)
            return texts;
        const TtsActiveRowGuard guard(Data());
        for (int r = 1; r <= Data().GetRecordCount(); ++r) {
            Data().SetActiveRecord(r);
            texts.push_back(field->IsNull() ? "-" : field->GetDisplayText());
        }
        return texts;
    }
    static std::vector<std::string> Stations(int from, int to, int unlabelled = 0)
    {
        std::vector<std::string> texts;
        for (int i = from; i <= to; ++i)
            texts.push_back(i > 30 || i == unlabelled ? "-" : "Estação " + std::to_string(i));
        return texts;
    }

    plat::TADOQuery stations{nullptr};
};

}  // namespace

TEST_F(CursorFieldsLookup, TheColumnShowsTheLookedUpValuesOfEachRow)
{
    EXPECT_EQ(Column("Estacao"), Stations(1, 10));
    EXPECT_EQ(Column("PorRotulo"), Stations(1, 10, 5)) << "both keys must match";
    Data().ScrollBy(22);
    EXPECT_EQ(Column("Estacao"), Stations(23, 32)) << "keys without a station show nothing";
    Data().ScrollBy(-3);
    EXPECT_EQ(Column("Estacao"), Stations(20, 29));
}

// The slots keep what was looked up: closing the lookup dataset takes nothing from
// the rows already read, and the rows read afterwards have no value.
TEST_F(CursorFieldsLookup, TheValuesAreLookedUpOnceWhenTheRecordIsRead)
{
    Data().ScrollBy(5);
    ASSERT_EQ(Column("Estacao"), Stations(6, 15));
    stations.Close();
    EXPECT_EQ(Column("Estacao"), Stations(6, 15));
    Data().ScrollBy(3);
    std::vector<std::string> expected = Stations(9, 15);
    expected.insert(expected.end(), 3, "-");
    EXPECT_EQ(Column("Estacao"), expected);
}

// The same grid paints the looked-up column as the standard strategy paints it.
TEST_F(CursorFieldsLookup, BothStrategiesPaintTheSameLookedUpColumn)
{
    CursorGrid standard(10);
    standard.SetName("dbgPadrao");
    standard.SetDataSourceProp(&source);
    standard.SetDatasetType(dstStandard);
    ASSERT_TRUE(standard.IsStandardDataset());
    const auto cells = [](CursorGrid& g) { return g.PaintedCells(10); };
    const QImage byCursor = cells(grid);
    ASSERT_FALSE(byCursor.isNull());
    EXPECT_EQ(byCursor, cells(standard));
    // The looked-up column holds ink: its texts were painted.
    const plat::TRect column = grid.CellRect(grid.ColCount() - 2, 1);
    const plat::TRect origin = grid.CellRect(0, 0);
    int ink = 0;
    const QRgb background = byCursor.pixel(column.Right - origin.Left - 2, column.Top - origin.Top + 1);
    for (int y = column.Top; y < column.Bottom; ++y)
        for (int x = column.Left; x < column.Right; ++x)
            ink += byCursor.pixel(x - origin.Left, y - origin.Top) != background ? 1 : 0;
    EXPECT_GT(ink, 20);
    standard.SetDataSourceProp(nullptr);
}

}  // namespace grid::testing

// A filter on the cursor is the dataset's filter translated to SQL: for every filter
// text the cursor gives the records the snapshot dataset keeps with the same filter,
// Nulls included; a master range limits the records as a detail table's are.
#include <gtest/gtest.h>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/cursor/SqliteCursor.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;
using cursortest::TCursorTestFile;
using cursortest::TReader;

namespace {

class CursorEngineFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        file.Run("CREATE TABLE Chuva (Id INTEGER PRIMARY KEY, Posto TEXT(10), Total REAL, Dia DATE, Valido BOOLEAN)");
        file.Run("INSERT INTO Chuva VALUES "
                 "(1, 'Alto', 3, '2000-01-01', 1), (2, 'Pedra', 12.5, '2000-03-01', 0), (3, NULL, 20, NULL, 1), "
                 "(4, 'Mato', NULL, '2000-02-15', NULL), (5, 'O''Brien', 7, '1999-12-31', 1), "
                 "(6, 'alto', 15, '2000-03-01', 0), (7, 'Zé', 10, '2001-07-04', 1)");
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.FileName());
        connection.Open();
    }

    std::vector<int> CursorIds(const std::string& filter, bool caseInsensitive = false)
    {
        TCursorSource source;
        source.Table = "Chuva";
        source.Filter = filter;
        source.Filtered = true;
        source.FilterCaseInsensitive = caseInsensitive;
        auto cursor = OpenSqliteCursor(file.FileName(), source);
        TReader r(*cursor);
        return r.IdsForward();
    }

    std::vector<int> SnapshotIds(const std::string& filter)
    {
        TADOTable table(nullptr);
        table.SetConnection(&connection);
        table.SetTableName("Chuva");
        table.SetFilter(filter);
        table.SetFiltered(true);
        table.Open();
        std::vector<int> ids;
        for (; !table.Eof(); table.Next())
            ids.push_back(table.FieldByName("Id")->AsInteger());
        return ids;
    }

    TCursorTestFile file;
    TADOConnection connection{nullptr};
};

}  // namespace

TEST_F(CursorEngineFilter, EveryFilterGivesTheSnapshotsRecords)
{
    const char* const filters[] = {
        "Total >= 10",
        "Total > 5 and Total < 20",
        "not (Total < 10)",
        "not (Total >= 10) or Total is null",
        "Posto = 'Alto'",
        "Posto <> 'Alto'",
        "Posto = Null",
        "Posto <> Null",
        "Posto is not null and not (Posto = 'Mato')",
        "Dia >= 01/03/2000",
        "Dia < '01/01/2000' or Dia > 01/01/2001",
        "Valido = True",
        "Valido = False or Total = 3",
        "Posto = 'O''Brien'",
        "Total = 12.5",
        "Total >= -1 and Total <= +7",
        "Total > Id",
        "((Id = 1) or (Id = 7)) and Valido",
    };
    for (const char* filter : filters) {
        std::vector<int> expected;
        try {
            expected = SnapshotIds(filter);
        } catch (const EDatabaseError&) {
            EXPECT_THROW(CursorIds(filter), EDatabaseError) << filter;
            continue;
        }
        EXPECT_EQ(CursorIds(filter), expected) << filter;
    }
}

TEST_F(CursorEngineFilter, ACaseInsensitiveFilterComparesTextsWithoutCase)
{
    EXPECT_EQ(CursorIds("Posto = 'ALTO'"), std::vector<int>{});
    EXPECT_EQ(CursorIds("Posto = 'ALTO'", true), (std::vector<int>{1, 6}));
}

TEST_F(CursorEngineFilter, TheFilterTextIsBoundNeverPasted)
{
    // A text that would end the statement and add another is only a text.
    EXPECT_EQ(CursorIds("Posto = 'x''); DROP TABLE Chuva; --'"), std::vector<int>{});
    EXPECT_EQ(CursorIds("Posto <> 'x'"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_THROW(CursorIds("Falta = 1"), EDatabaseError);
    EXPECT_THROW(CursorIds("Total = "), EDatabaseError);
}

TEST_F(CursorEngineFilter, AMasterRangeKeepsTheDetailRecordsOfTheMasterValues)
{
    TCursorSource source;
    source.Table = "Chuva";
    source.Range = {{"Dia", Variant("2000-03-01")}, {"Valido", Variant(0)}};
    auto cursor = OpenSqliteCursor(file.FileName(), source);
    TReader r(*cursor);
    EXPECT_EQ(r.IdsForward(), (std::vector<int>{2, 6}));
    source.Range = {{"Posto", Variant::Null()}};
    auto nulls = OpenSqliteCursor(file.FileName(), source);
    TReader n(*nulls);
    EXPECT_EQ(n.IdsForward(), (std::vector<int>{3}));
    source.Range = {{"Falta", Variant(1)}};
    EXPECT_THROW(OpenSqliteCursor(file.FileName(), source), EDBEngineError);
}

// Calculated fields of the engine's table, whose records are read from the file as
// they are asked for: each record reads its own values anywhere in a large table,
// the handler runs once per record read, values follow a post and a re-read of the
// records, a record shown from outside the dataset computes from its own values,
// and the cursor the table hands out knows only the table's columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/cursor/CursorTable.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;
using cursortest::TCursorTestFile;

namespace {

constexpr int Records = 20000;

class CalculatedFieldCursor : public ::testing::Test {
protected:
    void SetUp() override
    {
        file.Run("CREATE TABLE Serie (Id INTEGER PRIMARY KEY, Nome TEXT(20), Valor REAL)");
        file.Run("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + std::to_string(Records) +
                 ") INSERT INTO Serie SELECT i, 'N' || i, i * 1.5 FROM k");
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.FileName());
        connection.Open();
        table.SetConnection(&connection);
        table.SetTableName("Serie");
        table.AddCalculatedField({"Dobro", TFieldType::ftFloat, 0});
        table.AddCalculatedField({"Rotulo", TFieldType::ftString, 30});
        table.OnCalcFields = [this](TDataSet* dataSet) {
            ++runs;
            dataSet->FieldByName("Dobro")->SetAsFloat(2 * dataSet->FieldByName("Valor")->AsFloat());
            dataSet->FieldByName("Rotulo")->SetAsString(dataSet->FieldByName("Nome")->AsString() + "/" +
                                                       std::to_string(dataSet->RecNo()));
        };
        table.Open();
    }

    TField& Field(const std::string& name) { return *table.FieldByName(name); }

    TCursorTestFile file;
    TADOConnection connection{nullptr};
    TCursorTable table{nullptr};
    int runs = 0;
};

}  // namespace

TEST_F(CalculatedFieldCursor, EachRecordReadsItsOwnValuesAnywhereInTheTable)
{
    struct Case {
        int RecNo;
        double Twice;
        const char* Label;
    };
    const Case cases[] = {{1, 3.0, "N1/1"}, {Records, Records * 3.0, "N20000/20000"}, {12345, 12345 * 3.0, "N12345/12345"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.RecNo);
        table.SetRecNo(c.RecNo);
        EXPECT_DOUBLE_EQ(Field("Dobro").AsFloat(), c.Twice);
        EXPECT_EQ(Field("Rotulo").AsString(), c.Label);
        EXPECT_EQ(VarToStr(table.ValueAt(c.RecNo - 1, Field("Rotulo").Index())), c.Label);
    }
    EXPECT_EQ(runs, 3);
    table.Last();
    table.MoveBy(-2);
    EXPECT_EQ(Field("Rotulo").AsString(), "N19998/19998");
    EXPECT_EQ(runs, 4);

    // The cursor the grid reads knows the table's columns only.
    const std::vector<TCursorFieldDesc>& descs = table.Handle()->FieldDescs();
    EXPECT_EQ(descs.size(), 3U);
    for (const TCursorFieldDesc& desc : descs)
        EXPECT_FALSE(SameText(desc.Name, "Dobro") || SameText(desc.Name, "Rotulo")) << desc.Name;
}

// Walking the whole table keeps the values right after the kept ones were dropped.
TEST_F(CalculatedFieldCursor, AWalkThroughEveryRecordReadsEachRight)
{
    int wrong = 0;
    for (table.First(); !table.Eof(); table.Next())
        wrong += Field("Dobro").AsFloat() != 2 * Field("Valor").AsFloat() ? 1 : 0;
    EXPECT_EQ(wrong, 0);
    table.First();
    EXPECT_EQ(Field("Rotulo").AsString(), "N1/1");
}

TEST_F(CalculatedFieldCursor, ThePostAndARereadOfTheRecordsComputeAgain)
{
    table.SetRecNo(10);
    EXPECT_DOUBLE_EQ(Field("Dobro").AsFloat(), 30.0);
    table.Edit();
    Field("Valor").SetAsFloat(100);
    EXPECT_DOUBLE_EQ(Field("Dobro").AsFloat(), 200.0);
    EXPECT_THROW(Field("Dobro").SetAsFloat(1), EDatabaseError);
    table.Post();
    EXPECT_DOUBLE_EQ(Field("Dobro").AsFloat(), 200.0);

    // Another connection changes a record; the table's records read again follow it.
    table.SetRecNo(20);
    EXPECT_DOUBLE_EQ(Field("Dobro").AsFloat(), 60.0);
    file.Run("UPDATE Serie SET Valor = 7 WHERE Id = 20");
    ASSERT_EQ(table.Handle()->ForceReread(), dbiOk);
    EXPECT_EQ(Field("Id").AsInteger(), 20);
    EXPECT_DOUBLE_EQ(Field("Dobro").AsFloat(), 14.0);
}

// A control that shows a record it read through its own cursor hands the fields its
// values: the calculated fields compute from them, and from the next such record anew.
TEST_F(CalculatedFieldCursor, ARecordShownFromOutsideComputesFromItsOwnValues)
{
    table.SetRecNo(5);
    std::vector<Variant> first{Variant(900), Variant("Fora"), Variant(4.0), Variant::Null(), Variant::Null()};
    std::vector<Variant> second{Variant(901), Variant("Outro"), Variant(5.5), Variant::Null(), Variant::Null()};
    table.SetOutsideRecord(&first);
    EXPECT_DOUBLE_EQ(Field("Dobro").AsFloat(), 8.0);
    table.SetOutsideRecord(&second);
    EXPECT_DOUBLE_EQ(Field("Dobro").AsFloat(), 11.0);
    EXPECT_EQ(table.OutsideRecord(), &second);
    table.SetOutsideRecord(nullptr);
    EXPECT_DOUBLE_EQ(Field("Dobro").AsFloat(), 15.0);
    EXPECT_EQ(Field("Rotulo").AsString(), "N5/5");
}

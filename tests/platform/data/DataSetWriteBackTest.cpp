// A dataset writes each record back in one statement with every value bound: a
// text with quotes, backslashes, a semicolon and comments comes back unchanged, a
// blob holding zero bytes goes in as bytes, and a write the database refuses
// leaves the record in edit and the table as it was. Modified tells whether the
// record being edited was changed.
#include <gtest/gtest.h>

#include <string>

#include "TestDatabase.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/connection/DbBackend.h"
#include "platform/rtl/Exceptions.h"

using namespace plat;

namespace {

const std::string kHostile = "O'Brien \\ \\' \"x\"; DROP TABLE Amostra; -- fim /* z */ \\";

class DataSetWriteBackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // In SQLite's own words, so the declared types are the ones written here.
        db.Connection().Backend().Execute(
            "CREATE TABLE Amostra (Id INTEGER PRIMARY KEY, Nome TEXT, Total DOUBLE, Dados BLOB)");
        db.Connection().Backend().Execute("INSERT INTO Amostra (Id, Nome, Total) VALUES (1, 'Ponte', 10)");
        table.SetConnection(&db.Connection());
        table.SetTableName("Amostra");
        table.Open();
    }
    // One value of the file, read by a query of its own.
    Variant Read(const std::string& sql)
    {
        TADOQuery query(nullptr);
        query.SetConnection(&db.Connection());
        query.SetSQL(sql);
        query.Open();
        return query.RecordCount() > 0 ? query.Fields(0)->Value() : Variant::Null();
    }
    testdb::TTestDatabase db;
    TADOTable table{nullptr};
};

TEST_F(DataSetWriteBackTest, AHostileTextComesBackUnchangedAsAnEditAndAnInsert)
{
    table.Edit();
    table.FieldByName("Nome")->SetAsString(kHostile);
    table.Post();
    table.Append();
    table.FieldByName("Id")->SetAsInteger(2);
    table.FieldByName("Nome")->SetAsString(kHostile + "2");
    table.Post();
    EXPECT_EQ(Read("SELECT Nome FROM Amostra WHERE Id = 1").AsString(), kHostile);
    EXPECT_EQ(Read("SELECT Nome FROM Amostra WHERE Id = 2").AsString(), kHostile + "2");
    EXPECT_EQ(Read("SELECT Count(*) FROM Amostra").AsInteger(), 2);
}

TEST_F(DataSetWriteBackTest, ABlobWithZeroBytesGoesInAsBytes)
{
    const std::string bytes("BM\0\0\x01\xff\0z", 8);
    table.Edit();
    table.FieldByName("Dados")->SetValue(Variant(bytes));
    table.Post();
    EXPECT_EQ(Read("SELECT typeof(Dados) FROM Amostra WHERE Id = 1").AsString(), "blob");
    EXPECT_EQ(Read("SELECT Length(Dados) FROM Amostra WHERE Id = 1").AsInteger(), 8);
    table.Close();
    table.Open();
    EXPECT_EQ(table.FieldByName("Dados")->AsString(), bytes);
}

TEST_F(DataSetWriteBackTest, ARefusedWriteLeavesTheRecordInEditAndTheTableAsItWas)
{
    table.Append();
    table.FieldByName("Id")->SetAsInteger(1);  // the key of the record there
    table.FieldByName("Nome")->SetAsString("Serra");
    EXPECT_THROW(table.Post(), EDatabaseError);
    EXPECT_EQ(table.State(), TDataSetState::dsInsert);
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "Serra");
    EXPECT_EQ(Read("SELECT Count(*) FROM Amostra").AsInteger(), 1);
    table.FieldByName("Id")->SetAsInteger(3);
    table.Post();
    EXPECT_EQ(Read("SELECT Nome FROM Amostra WHERE Id = 3").AsString(), "Serra");
}

TEST_F(DataSetWriteBackTest, ModifiedFollowsTheFieldWritesOfAnEdit)
{
    EXPECT_FALSE(table.Modified());
    table.Edit();
    EXPECT_FALSE(table.Modified()) << "an edit that changed nothing";
    table.FieldByName("Total")->SetAsFloat(11);
    EXPECT_TRUE(table.Modified());
    table.Post();
    EXPECT_FALSE(table.Modified()) << "posted";
    table.Edit();
    table.FieldByName("Total")->SetAsFloat(12);
    table.Cancel();
    EXPECT_FALSE(table.Modified()) << "cancelled";
    table.Append();
    table.FieldByName("Id")->SetAsInteger(2);
    EXPECT_TRUE(table.Modified());
    table.First();
    EXPECT_FALSE(table.Modified()) << "moved (the move posts)";
    EXPECT_EQ(table.RecordCount(), 2);
}

TEST_F(DataSetWriteBackTest, ATextLongerThanItsColumnIsRefusedNotCut)
{
    db.Connection().Backend().Execute("CREATE TABLE Curta (Id INTEGER PRIMARY KEY, Sigla VARCHAR(3))");
    TADOTable curta(nullptr);
    curta.SetConnection(&db.Connection());
    curta.SetTableName("Curta");
    curta.Open();
    curta.Append();
    curta.FieldByName("Id")->SetAsInteger(1);
    curta.FieldByName("Sigla")->SetAsString("ANA");
    EXPECT_THROW(curta.FieldByName("Sigla")->SetAsString("ANEEL"), EDatabaseError);
    EXPECT_EQ(curta.FieldByName("Sigla")->AsString(), "ANA");
    curta.Post();
    EXPECT_EQ(Read("SELECT Sigla FROM Curta").AsString(), "ANA");
}

}  // namespace

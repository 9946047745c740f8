#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"

using namespace plat;

namespace {

// A small rainfall table: two stations, three months, one station code stored as text.
class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFormatSettings();
        db.Run({"CREATE TABLE Chuvas (RegistroID Integer, EstacaoCodigo Integer, Data Date, Total Double, "
                "NivelConsistencia Integer, Importado Logical, Primary Key (RegistroID))",
                "INSERT INTO Chuvas VALUES (1, 100, #1/1/2000#, 10.5, 1, False)",
                "INSERT INTO Chuvas VALUES (2, 100, #3/1/2000#, 20, 2, False)",
                "INSERT INTO Chuvas VALUES (3, 200, #3/1/2000#, Null, 1, True)",
                "INSERT INTO Chuvas VALUES (4, 200, #12/1/2000#, 7.25, 1, False)",
                "CREATE TABLE Apoios  (EstacaoCodigo String, Nome String, DataInicio Date, R0 Double)",
                "INSERT INTO Apoios  VALUES ('0100', 'Ponte d''Água', #1/1/2000#, 0.9)"});
        query.SetConnection(&db.Connection());
    }

    void OpenQuery(const std::string& sql)
    {
        query.Close();
        query.SetSQL(sql);
        query.Open();
    }

    testdb::TTestDatabase db;
    TADOQuery query{nullptr};
};

}  // namespace

TEST_F(DataSetTest, FieldsCarryTheDeclaredTypes)
{
    OpenQuery("SELECT * FROM Apoios");
    EXPECT_EQ(query.FieldCount(), 4);  // the row id used for writing back is not a field
    EXPECT_EQ(query.FieldByName("estacaocodigo")->DataType(), TFieldType::ftString);
    EXPECT_EQ(query.FieldByName("EstacaoCodigo")->AsString(), "0100");
    EXPECT_EQ(query.FieldByName("Nome")->AsString(), "Ponte d'Água");
    EXPECT_EQ(query.FieldByName("DataInicio")->DataType(), TFieldType::ftDateTime);
    EXPECT_EQ(query.FieldByName("DataInicio")->Value().Type(), TVarType::varDate);
    EXPECT_EQ(query.FieldByName("DataInicio")->AsDateTime(), EncodeDate(2000, 1, 1));
    EXPECT_EQ(query.FieldByName("DataInicio")->AsString(), "01/01/2000");
    EXPECT_EQ(query.FindField("Nada"), nullptr);
    EXPECT_THROW(query.FieldByName("Nada"), EDatabaseError);

    OpenQuery("SELECT * FROM Chuvas WHERE RegistroID = 3");
    const TField* total = query.FieldByName("Total");
    EXPECT_TRUE(total->IsNull());
    EXPECT_TRUE(total->Value().IsNull());
    EXPECT_EQ(total->AsFloat(), 0.0);
    EXPECT_EQ(total->AsInteger(), 0);
    EXPECT_EQ(total->AsString(), "");
    EXPECT_EQ(query.FieldByName("Importado")->DataType(), TFieldType::ftBoolean);
    EXPECT_TRUE(query.FieldByName("Importado")->AsBoolean());
}

TEST_F(DataSetTest, DatesCompareGroupAndOrderAsDates)
{
    OpenQuery("SELECT Data, Count(Data) as N, Sum(Total) as S FROM Chuvas WHERE Data >= #2/1/2000# and Data <= #12/31/2000# "
              "GROUP BY Data ORDER BY Data DESC");
    ASSERT_EQ(query.RecordCount(), 2);
    EXPECT_EQ(query.FieldByName("Data")->AsDateTime(), EncodeDate(2000, 12, 1));
    query.Next();
    EXPECT_EQ(query.FieldByName("Data")->AsDateTime(), EncodeDate(2000, 3, 1));
    EXPECT_EQ(query.FieldByName("N")->AsInteger(), 2);
    EXPECT_DOUBLE_EQ(query.FieldByName("S")->AsFloat(), 20);

    OpenQuery("SELECT EstacaoCodigo, Min(Data) as DadosInicio, Max(Data) as DadosFim FROM Chuvas WHERE (MONTH(Data) = 3) "
              "or (Month(Data) = 12 and Year(Data) = 2000 and Day(Data) = 1) GROUP BY EstacaoCodigo");
    ASSERT_EQ(query.RecordCount(), 2);
    EXPECT_EQ(query.FieldByName("DadosInicio")->DataType(), TFieldType::ftDateTime);
    query.Last();
    EXPECT_EQ(query.FieldByName("DadosInicio")->AsDateTime(), EncodeDate(2000, 3, 1));
    EXPECT_EQ(query.FieldByName("DadosFim")->AsDateTime(), EncodeDate(2000, 12, 1));
}

TEST_F(DataSetTest, NavigationFollowsTheClassLibrary)
{
    OpenQuery("SELECT * FROM Chuvas ORDER BY RegistroID");
    EXPECT_TRUE(query.Bof());
    EXPECT_FALSE(query.Eof());
    EXPECT_EQ(query.RecNo(), 1);
    int seen = 0;
    for (query.First(); !query.Eof(); query.Next())
        ++seen;
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(query.FieldByName("RegistroID")->AsInteger(), 4);
    EXPECT_EQ(query.MoveBy(-10), -3);
    EXPECT_TRUE(query.Bof());
    query.Prior();
    EXPECT_TRUE(query.Bof());
    EXPECT_EQ(query.MoveBy(2), 2);
    EXPECT_EQ(query.RecNo(), 3);

    OpenQuery("SELECT * FROM Chuvas WHERE RegistroID > 10");
    EXPECT_TRUE(query.Eof());
    EXPECT_TRUE(query.Bof());
    EXPECT_TRUE(query.IsEmpty());
    EXPECT_EQ(query.RecNo(), 0);
}

TEST_F(DataSetTest, FiltersReadDatesDayFirst)
{
    TADOTable table(nullptr);
    table.SetConnection(&db.Connection());
    table.SetTableName("Chuvas");
    table.SetFilter("Data = 01/03/2000");
    table.SetFiltered(true);
    table.Open();
    EXPECT_EQ(table.RecordCount(), 2);
    for (table.First(); !table.Eof(); table.Next())
        EXPECT_EQ(table.FieldByName("Data")->AsDateTime(), EncodeDate(2000, 3, 1));

    struct Case {
        const char* filter;
        int count;
    };
    const Case cases[] = {
        {"Data >= 01/02/2000 and Data <= 31/12/2000 and EstacaoCodigo = 200 and NivelConsistencia = 1 "
         " and Importado = 0 ",
         1},
        {"EstacaoCodigo = 0100", 2},
        // a Null total is not greater than 15, so "not" keeps it
        {"(EstacaoCodigo = 100 or EstacaoCodigo = 200) and not (Total > 15)", 3},
        {"Total is null", 1},
        {"Data = '01/12/2000'", 1},
        {"Importado = True", 1},
        {"", 4},
    };
    for (const Case& c : cases) {
        table.SetFilter(c.filter);
        EXPECT_EQ(table.RecordCount(), c.count) << c.filter;
    }
    table.SetFilter("EstacaoCodigo = 200");
    table.SetFiltered(false);
    EXPECT_EQ(table.RecordCount(), 4);
    table.SetFiltered(true);
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_THROW(table.SetFilter("Nada = 1"), EDatabaseError);
}

TEST_F(DataSetTest, LocateFindsByOneOrSeveralFields)
{
    OpenQuery("SELECT * FROM Chuvas ORDER BY RegistroID");
    EXPECT_TRUE(query.Locate("EstacaoCodigo;Data", Variant(std::vector<Variant>{Variant(200), Variant(EncodeDate(2000, 12, 1))})));
    EXPECT_EQ(query.FieldByName("RegistroID")->AsInteger(), 4);
    EXPECT_FALSE(query.Locate("EstacaoCodigo;Data", Variant(std::vector<Variant>{Variant(100), Variant(EncodeDate(2000, 12, 1))})));
    EXPECT_EQ(query.FieldByName("RegistroID")->AsInteger(), 4);  // not found: the record stays

    OpenQuery("SELECT * FROM Apoios");
    query.First();
    EXPECT_TRUE(query.Locate("EstacaoCodigo", Variant("0100")));
    EXPECT_FALSE(query.Locate("Nome", Variant("ponte")));
    EXPECT_TRUE(query.Locate("Nome", Variant("ponte"), loCaseInsensitive | loPartialKey));
}

TEST_F(DataSetTest, EditsAppendsAndDeletesAreWrittenBack)
{
    TADOTable table(nullptr);
    table.SetConnection(&db.Connection());
    table.SetTableName("Chuvas");
    table.SetSort("RegistroID DESC");
    table.Open();
    EXPECT_EQ(table.FieldByName("RegistroID")->AsInteger(), 4);
    table.Edit();
    EXPECT_EQ(table.State(), TDataSetState::dsEdit);
    table.FieldByName("Total")->SetAsFloat(99.5);
    table.FieldByName("Data")->SetAsDateTime(EncodeDate(2001, 2, 1));
    table.Post();
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);

    table.Append();
    table.FieldByName("RegistroID")->SetAsInteger(5);
    table.FieldByName("EstacaoCodigo")->SetAsInteger(300);
    table.FieldByName("Data")->SetValue(Variant(EncodeDate(2002, 5, 1)));
    table.FieldByName("Importado")->SetAsBoolean(false);
    table.Post();
    EXPECT_EQ(table.RecordCount(), 5);

    ASSERT_TRUE(table.Locate("RegistroID", Variant(1)));
    table.Delete();
    EXPECT_EQ(table.RecordCount(), 4);

    // Cancel leaves the database as it was.
    table.First();
    table.Edit();
    table.FieldByName("Total")->SetAsFloat(-1);
    table.Cancel();

    OpenQuery("SELECT * FROM Chuvas WHERE Data >= #2/1/2001# ORDER BY RegistroID");
    ASSERT_EQ(query.RecordCount(), 2);
    EXPECT_EQ(query.FieldByName("RegistroID")->AsInteger(), 4);
    EXPECT_DOUBLE_EQ(query.FieldByName("Total")->AsFloat(), 99.5);
    query.Next();
    EXPECT_EQ(query.FieldByName("EstacaoCodigo")->AsInteger(), 300);
    EXPECT_TRUE(query.FieldByName("Total")->IsNull());
    EXPECT_FALSE(query.FieldByName("Importado")->AsBoolean());
    OpenQuery("SELECT Count(*) as N, Min(Total) as M FROM Chuvas WHERE RegistroID = 1 or Total < 0");
    EXPECT_EQ(query.FieldByName("N")->AsInteger(), 0);
}

TEST_F(DataSetTest, AQueryOverATableWithoutKeyWritesBackByRowId)
{
    db.Run({"CREATE TABLE Resultado  (Data Date, Mes Integer, A2 char(1), Gravar Logical)",
            "INSERT INTO Resultado  VALUES (#1/1/2000#, 1, Null, False)",
            "INSERT INTO Resultado  VALUES (#2/1/2000#, 2, '*', False)"});
    OpenQuery("Select * from resultado");
    query.Last();
    query.Edit();
    query.FieldByName("A2")->SetAsString("d");
    query.FieldByName("Gravar")->SetAsBoolean(true);
    query.Next();  // leaving the record posts it
    EXPECT_EQ(query.State(), TDataSetState::dsBrowse);
    OpenQuery("SELECT A2, Gravar FROM Resultado WHERE Mes = 2");
    EXPECT_EQ(query.FieldByName("A2")->AsString(), "d");
    EXPECT_TRUE(query.FieldByName("Gravar")->AsBoolean());
}

TEST_F(DataSetTest, SnapshotsThatCannotBeWrittenBackSaySo)
{
    const char* const readOnly[] = {
        "SELECT C.RegistroID, A.Nome FROM Chuvas C, Apoios A",
        "SELECT E.RegistroID FROM Chuvas E left join Apoios A on A.EstacaoCodigo = E.EstacaoCodigo",
        "SELECT EstacaoCodigo, Max(Total) as M FROM Chuvas GROUP BY EstacaoCodigo",
        "SELECT RegistroID, Total * 2 as Dobro FROM Chuvas",
    };
    for (const char* sql : readOnly) {
        OpenQuery(sql);
        EXPECT_FALSE(query.CanModify()) << sql;
        try {
            query.Edit();
            FAIL() << sql;
        } catch (const EDatabaseError& e) {
            EXPECT_NE(e.Message().find("não podem ser gravados"), std::string::npos) << e.Message();
        }
        EXPECT_THROW(query.Delete(), EDatabaseError) << sql;
        EXPECT_EQ(query.State(), TDataSetState::dsBrowse);
    }
    OpenQuery("SELECT * FROM Chuvas");
    EXPECT_THROW(query.FieldByName("Total")->SetAsFloat(1), EDatabaseError);  // not in edit mode
}

TEST_F(DataSetTest, ExecSqlAnswersRowsAffected)
{
    query.SetSQL("UPDATE Chuvas SET Total = 0 WHERE EstacaoCodigo = 0100");
    EXPECT_EQ(query.ExecSQL(), 2);
    EXPECT_EQ(query.RowsAffected(), 2);
}

namespace {

class TCountingLink : public TDataLink {
public:
    int activeChanges = 0;
    int dataSetChanges = 0;
    int scrolls = 0;
    int lastDistance = 0;
    int editingChanges = 0;
    std::vector<TField*> recordChanges;

protected:
    void ActiveChanged() override { ++activeChanges; }
    void DataSetChanged() override { ++dataSetChanges; }
    void DataSetScrolled(int distance) override
    {
        ++scrolls;
        lastDistance = distance;
    }
    void RecordChanged(TField* field) override { recordChanges.push_back(field); }
    void EditingChanged() override { ++editingChanges; }
};

}  // namespace

TEST_F(DataSetTest, DataLinksFollowTheDataSet)
{
    TADOTable table(nullptr);
    table.SetConnection(&db.Connection());
    table.SetTableName("Chuvas");
    table.SetSort("RegistroID");
    TDataSource source(nullptr);
    source.SetDataSet(&table);
    TCountingLink link;
    link.SetBufferCount(2);
    link.SetDataSource(&source);
    EXPECT_FALSE(link.Active());

    table.Open();
    EXPECT_TRUE(link.Active());
    EXPECT_EQ(link.activeChanges, 1);
    EXPECT_EQ(link.RecordCount(), 2);
    EXPECT_EQ(link.ActiveRecord(), 0);

    table.Next();
    EXPECT_EQ(link.ActiveRecord(), 1);
    EXPECT_EQ(link.lastDistance, 0);  // still inside the window
    table.Next();
    EXPECT_EQ(link.ActiveRecord(), 1);
    EXPECT_EQ(link.lastDistance, 1);  // the window moved one record

    // Reading another record of the window through the fields, without moving.
    link.SetActiveRecord(0);
    EXPECT_EQ(table.FieldByName("RegistroID")->AsInteger(), 2);
    link.SetActiveRecord(1);
    EXPECT_EQ(table.FieldByName("RegistroID")->AsInteger(), 3);

    table.Edit();
    EXPECT_TRUE(link.Editing());
    table.FieldByName("Total")->SetAsFloat(1);
    ASSERT_FALSE(link.recordChanges.empty());
    EXPECT_EQ(link.recordChanges.back(), table.FieldByName("Total"));
    table.Cancel();
    EXPECT_FALSE(link.Editing());
    EXPECT_EQ(link.editingChanges, 2);

    const int changes = link.dataSetChanges;
    table.DisableControls();
    table.SetFiltered(true);
    table.SetFilter("EstacaoCodigo = 100");
    EXPECT_EQ(link.dataSetChanges, changes);
    table.EnableControls();
    EXPECT_EQ(link.dataSetChanges, changes + 1);

    table.Close();
    EXPECT_FALSE(link.Active());
    EXPECT_EQ(link.activeChanges, 2);
}

// Data-aware controls keep bookmarks as strings, read them for any record of
// their window and order them as the records stand, not as they were read.
TEST_F(DataSetTest, BookmarkStringsNameAndOrderRecords)
{
    TADOTable table(nullptr);
    table.SetConnection(&db.Connection());
    table.SetTableName("Chuvas");
    table.SetSort("RegistroID");
    TDataSource source(nullptr);
    source.SetDataSet(&table);
    TCountingLink link;
    link.SetBufferCount(3);
    link.SetDataSource(&source);
    table.Open();

    std::vector<std::string> marks;
    for (int r = 0; r < 3; ++r) {
        link.SetActiveRecord(r);
        marks.push_back(table.Bookmark());
        EXPECT_EQ(table.RecNo(), r + 1) << "the record the link reads";
    }
    link.SetActiveRecord(0);
    EXPECT_EQ(table.FieldByName("RegistroID")->AsInteger(), 1) << "the dataset did not move";
    EXPECT_EQ(table.CompareBookmarks(marks[0], marks[1]), -1);
    EXPECT_EQ(table.CompareBookmarks(marks[2], marks[1]), 1);
    EXPECT_EQ(table.CompareBookmarks(marks[1], marks[1]), 0);
    EXPECT_EQ(table.CompareBookmarks("", marks[2]), 1) << "no record sorts after every record";

    table.SetBookmark(marks[2]);
    EXPECT_EQ(table.FieldByName("RegistroID")->AsInteger(), 3);
    EXPECT_THROW(table.SetBookmark("no record"), EDatabaseError);
    EXPECT_THROW(table.SetBookmark(""), EDatabaseError);

    // A record inserted before the second one is read last but stands second.
    table.SetBookmark(marks[1]);
    table.Insert();
    table.FieldByName("RegistroID")->SetAsInteger(9);
    table.FieldByName("EstacaoCodigo")->SetAsInteger(100);
    table.Post();
    const std::string inserted = table.Bookmark();
    EXPECT_EQ(table.CompareBookmarks(inserted, marks[1]), -1);
    EXPECT_EQ(table.CompareBookmarks(inserted, marks[0]), 1);

    table.Close();
    EXPECT_EQ(table.Bookmark(), "");
}

// A link moved between two open datasets is told of leaving the first; a link
// whose dataset moves with its controls disabled keeps the current record in its
// window and hears of the move once, when the controls come back.
TEST_F(DataSetTest, LinkWindowsFollowSourcesAndSilentMoves)
{
    TADOTable table(nullptr);
    table.SetConnection(&db.Connection());
    table.SetTableName("Chuvas");
    table.SetSort("RegistroID");
    table.Open();
    OpenQuery("SELECT * FROM Apoios");
    TDataSource tableSource(nullptr);
    tableSource.SetDataSet(&table);
    TDataSource querySource(nullptr);
    querySource.SetDataSet(&query);
    TCountingLink link;
    link.SetBufferCount(2);
    link.SetDataSource(&tableSource);
    EXPECT_EQ(link.activeChanges, 1);
    link.SetDataSource(&querySource);
    EXPECT_EQ(link.activeChanges, 3) << "inactive, then active on the new dataset";
    EXPECT_TRUE(link.Active());
    link.SetDataSource(&tableSource);

    const int scrolls = link.scrolls;
    const int changes = link.dataSetChanges;
    table.DisableControls();
    table.MoveBy(3);
    EXPECT_EQ(link.ActiveRecord(), 1) << "the last record stands at the window's end";
    link.SetActiveRecord(0);
    EXPECT_EQ(table.FieldByName("RegistroID")->AsInteger(), 3);
    link.SetActiveRecord(1);
    table.EnableControls();
    EXPECT_EQ(link.scrolls, scrolls);
    EXPECT_EQ(link.dataSetChanges, changes + 1);
}

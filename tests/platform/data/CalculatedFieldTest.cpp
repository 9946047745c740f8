// Calculated fields over a real database file: rainfall items whose total (quantity
// times price) and label the dataset's OnCalcFields handler computes. What matters:
// each record reads its own values however it is reached (moving, a data link's
// active buffer, ValueAt), the handler runs once per record and sees that record
// current, the fields are written only from the handler, an edit recomputes at once
// and tells the controls, nothing calculated reaches the database, and a failing
// handler keeps nothing and leaves the fields where they stood.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "tests/platform/data/TestDatabase.h"

namespace plat {
namespace {

// Hears which fields a data source reports changed.
class ChangeLink : public TDataLink {
public:
    std::vector<std::string> changed;

protected:
    void RecordChanged(TField* field) override { changed.push_back(field != nullptr ? field->FieldName() : "*"); }
};

class CalculatedFieldTest : public ::testing::Test {
protected:
    CalculatedFieldTest()
    {
        db.Run({"CREATE TABLE Itens (Id Integer PRIMARY KEY, Qtd Integer, Preco Double)",
                "INSERT INTO Itens VALUES (1, 2, 10.5)", "INSERT INTO Itens VALUES (2, 3, 4)",
                "INSERT INTO Itens VALUES (3, NULL, 7)"});
        items.SetConnection(&db.Connection());
        items.SetTableName("Itens");
        items.SetSort("Id");
        items.AddCalculatedField({"Total", TFieldType::ftFloat, 0});
        items.AddCalculatedField({"Rotulo", TFieldType::ftString, 20});
        items.OnCalcFields = [this](TDataSet* dataSet) {
            ++runs;
            seen.push_back({dataSet->RecNo(), dataSet->State()});
            if (fail)
                throw std::runtime_error("cálculo recusado");
            TField* qtd = dataSet->FieldByName("Qtd");
            if (!qtd->IsNull())
                dataSet->FieldByName("Total")->SetAsFloat(qtd->AsInteger() * dataSet->FieldByName("Preco")->AsFloat());
            dataSet->FieldByName("Rotulo")->SetAsString("Item " + dataSet->FieldByName("Id")->AsString());
            if (writeData)
                dataSet->FieldByName("Qtd")->SetAsInteger(99);
        };
    }

    TField& Field(const std::string& name) { return *items.FieldByName(name); }

    struct Seen {
        int RecNo;
        TDataSetState State;
    };
    testdb::TTestDatabase db;
    TADOTable items{nullptr};
    int runs = 0;
    std::vector<Seen> seen;
    bool fail = false;
    bool writeData = false;
};

// ---------------------------------------------------------------------------
// Declaring
// ---------------------------------------------------------------------------

TEST_F(CalculatedFieldTest, TheFieldsAreCalculatedAndMadeAgainAtEveryOpen)
{
    for (int open = 0; open < 2; ++open) {
        items.Open();
        ASSERT_EQ(items.FieldCount(), 5);
        EXPECT_FALSE(Field("Qtd").Calculated());
        EXPECT_EQ(Field("Qtd").FieldKind(), TFieldKind::fkData);
        EXPECT_TRUE(Field("Total").Calculated());
        EXPECT_EQ(Field("Total").FieldKind(), TFieldKind::fkCalculated);
        EXPECT_EQ(Field("Rotulo").Size(), 20);
        EXPECT_EQ(Field("Total").AsFloat(), 21.0);
        items.Close();
    }
}

TEST_F(CalculatedFieldTest, ANameTakenOrEmptyIsRefusedAndOneAddedWhileOpenShowsAtOnce)
{
    EXPECT_THROW(items.AddCalculatedField({"total", TFieldType::ftFloat, 0}), EDatabaseError);
    EXPECT_THROW(items.AddCalculatedField({" ", TFieldType::ftFloat, 0}), EDatabaseError);
    items.Open();
    EXPECT_THROW(items.AddCalculatedField({"Preco", TFieldType::ftFloat, 0}), EDatabaseError);

    TDataSource source(nullptr);
    source.SetDataSet(&items);
    ChangeLink link;
    link.SetDataSource(&source);
    bool layoutHeard = false;
    items.OnCalcFields = [&](TDataSet* dataSet) { dataSet->FieldByName("Dobro")->SetAsFloat(2 * dataSet->FieldByName("Preco")->AsFloat()); };
    TField* twice = items.AddCalculatedField({"Dobro", TFieldType::ftFloat, 0});
    layoutHeard = !link.changed.empty();  // LayoutChanged goes through DataSetChanged
    ASSERT_NE(twice, nullptr);
    EXPECT_TRUE(layoutHeard);
    EXPECT_EQ(items.FieldCount(), 6);
    EXPECT_EQ(twice->AsFloat(), 21.0);
    link.SetDataSource(nullptr);
}

// A table with a calculated column of the same name: the open says so and leaves
// the dataset closed, as a second open does.
TEST_F(CalculatedFieldTest, ADataColumnOfTheSameNameRefusesTheOpen)
{
    db.Run({"ALTER TABLE Itens ADD COLUMN Total Double"});
    EXPECT_THROW(items.Open(), EDatabaseError);
    EXPECT_FALSE(items.Active());
    EXPECT_THROW(items.Open(), EDatabaseError);
    EXPECT_FALSE(items.Active());
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

struct RecordCase {
    int RecNo;
    Variant Total;
    const char* Label;
};

TEST_F(CalculatedFieldTest, EachRecordReadsItsOwnValuesHoweverItIsReached)
{
    items.Open();
    const RecordCase cases[] = {{1, Variant(21.0), "Item 1"}, {2, Variant(12.0), "Item 2"}, {3, Variant::Null(), "Item 3"}};
    // Moving the dataset.
    for (const RecordCase& c : cases) {
        items.SetRecNo(c.RecNo);
        SCOPED_TRACE(c.RecNo);
        EXPECT_EQ(Field("Total").IsNull(), c.Total.IsNull());
        if (!c.Total.IsNull()) {
            EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), c.Total.AsDouble());
        }
        EXPECT_EQ(Field("Rotulo").AsString(), c.Label);
    }
    // Reading through an active buffer and through ValueAt, the dataset standing on record 3.
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.RecNo);
        items.SetActiveBuffer(c.RecNo - 1);
        EXPECT_EQ(Field("Rotulo").AsString(), c.Label);
        items.SetActiveBuffer(-1);
        EXPECT_EQ(VarToStr(items.ValueAt(c.RecNo - 1, Field("Rotulo").Index())), c.Label);
        EXPECT_EQ(items.ValueAt(c.RecNo - 1, Field("Total").Index()).IsNull(), c.Total.IsNull());
    }
    EXPECT_EQ(items.RecNo(), 3);
    EXPECT_EQ(Field("Rotulo").AsString(), "Item 3");
    // Once per record, each run seeing its record current and the dataset calculating.
    ASSERT_EQ(runs, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].RecNo, i + 1);
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].State, TDataSetState::dsCalcFields);
    }
    EXPECT_EQ(items.State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(items.CalculatingFields());
}

TEST_F(CalculatedFieldTest, WithoutAHandlerTheFieldsReadNull)
{
    items.OnCalcFields = nullptr;
    items.Open();
    EXPECT_TRUE(Field("Total").IsNull());
    EXPECT_EQ(Field("Rotulo").AsString(), "");
    EXPECT_TRUE(items.ValueAt(1, Field("Total").Index()).IsNull());
}

// Records read again from the file compute again: the values follow what the
// records hold now, and Requery keeps nothing of the records before it.
TEST_F(CalculatedFieldTest, RecordsReadAgainComputeAgain)
{
    items.Open();
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 21.0);
    db.Run({"UPDATE Itens SET Qtd = 10 WHERE Id = 1"});
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 21.0);  // the snapshot still holds 2
    items.Requery();
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 105.0);
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

TEST_F(CalculatedFieldTest, EveryWriterOutsideTheHandlerIsRefusedInEveryState)
{
    items.Open();
    const std::vector<std::pair<const char*, std::function<void(TField&)>>> writers = {
        {"SetAsFloat", [](TField& f) { f.SetAsFloat(1); }},
        {"SetAsString", [](TField& f) { f.SetAsString("1"); }},
        {"SetValue", [](TField& f) { f.SetValue(Variant(1)); }},
        {"SetAsCurrency", [](TField& f) { f.SetAsCurrency(1); }},
        {"Clear", [](TField& f) { f.Clear(); }},
    };
    for (const bool editing : {false, true}) {
        if (editing)
            items.Edit();
        for (const auto& [name, write] : writers) {
            SCOPED_TRACE(std::string(name) + (editing ? " editing" : " browsing"));
            try {
                write(Field("Total"));
                ADD_FAILURE() << "written";
            } catch (const EDatabaseError& error) {
                EXPECT_EQ(std::string(error.what()), "O campo \"Total\" não pode ser modificado.");
            }
            EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 21.0);
        }
    }
    EXPECT_FALSE(items.Modified());
}

// The handler computes from the record; a data field written from it raises, the
// read that ran it raises that error, and nothing is kept or changed.
TEST_F(CalculatedFieldTest, TheHandlerCannotWriteADataField)
{
    items.Open();
    writeData = true;
    EXPECT_THROW(Field("Total").AsFloat(), EDatabaseError);
    EXPECT_EQ(Field("Qtd").AsInteger(), 2);
    writeData = false;
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 21.0);
}

// ---------------------------------------------------------------------------
// Editing and inserting
// ---------------------------------------------------------------------------

TEST_F(CalculatedFieldTest, AnEditRecomputesAtOnceTellsTheControlsAndThePostKeepsTheDatabaseClean)
{
    items.Open();
    TDataSource source(nullptr);
    source.SetDataSet(&items);
    ChangeLink link;
    link.SetDataSource(&source);
    items.Edit();
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 21.0);
    link.changed.clear();
    Field("Qtd").SetAsInteger(4);
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 42.0);
    // The field written first, then the calculated field that changed; the label did not.
    EXPECT_EQ(link.changed, (std::vector<std::string>{"Qtd", "Total"}));
    // The other records keep theirs meanwhile.
    EXPECT_DOUBLE_EQ(items.ValueAt(1, Field("Total").Index()).AsDouble(), 12.0);

    items.Cancel();
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 21.0);

    items.Edit();
    Field("Qtd").SetAsInteger(5);
    items.Post();
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 52.5);
    link.SetDataSource(nullptr);

    // What reached the file: the quantity, and no calculated column.
    TADOQuery check(nullptr);
    check.SetConnection(&db.Connection());
    check.SetSQL("SELECT * FROM Itens WHERE Id = 1");
    check.Open();
    EXPECT_EQ(check.FieldCount(), 3);
    EXPECT_EQ(check.FieldByName("Qtd")->AsInteger(), 5);
}

TEST_F(CalculatedFieldTest, ANewRecordReadsNullUntilADataFieldIsWritten)
{
    items.Open();
    items.Append();
    EXPECT_TRUE(Field("Total").IsNull());
    EXPECT_TRUE(Field("Rotulo").IsNull());
    Field("Id").SetAsInteger(4);
    EXPECT_EQ(Field("Rotulo").AsString(), "Item 4");
    Field("Qtd").SetAsInteger(2);
    Field("Preco").SetAsFloat(1.25);
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 2.5);
    items.Post();
    EXPECT_EQ(items.RecordCount(), 4);
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 2.5);
    EXPECT_EQ(Field("Rotulo").AsString(), "Item 4");
}

// ---------------------------------------------------------------------------
// A failing handler
// ---------------------------------------------------------------------------

TEST_F(CalculatedFieldTest, AFailingHandlerKeepsNothingAndLeavesTheFieldsWhereTheyStood)
{
    items.Open();
    items.Last();
    fail = true;
    EXPECT_THROW(items.ValueAt(0, Field("Total").Index()), std::runtime_error);
    // The fields read the current record again, not the one the handler ran on.
    EXPECT_EQ(items.RecNo(), 3);
    EXPECT_EQ(Field("Id").AsInteger(), 3);
    EXPECT_EQ(items.State(), TDataSetState::dsBrowse);
    fail = false;
    EXPECT_DOUBLE_EQ(items.ValueAt(0, Field("Total").Index()).AsDouble(), 21.0);

    // While editing, the written value stays and the controls hear of it before the error.
    TDataSource source(nullptr);
    source.SetDataSet(&items);
    ChangeLink link;
    link.SetDataSource(&source);
    items.First();
    items.Edit();
    link.changed.clear();
    fail = true;
    EXPECT_THROW(Field("Qtd").SetAsInteger(7), std::runtime_error);
    EXPECT_EQ(Field("Qtd").AsInteger(), 7);
    EXPECT_TRUE(items.Modified());
    EXPECT_EQ(link.changed, (std::vector<std::string>{"Qtd"}));
    fail = false;
    items.Post();
    EXPECT_DOUBLE_EQ(Field("Total").AsFloat(), 73.5);
    link.SetDataSource(nullptr);
}

// ---------------------------------------------------------------------------
// Readers by column
// ---------------------------------------------------------------------------

TEST_F(CalculatedFieldTest, ReadersOfTheRecordsColumnsRefuseACalculatedField)
{
    items.Open();
    const std::vector<std::pair<const char*, std::function<void()>>> readers = {
        {"Locate", [this] { items.Locate("Total", Variant(12.0)); }},
        {"Lookup key", [this] { items.Lookup("Total", Variant(12.0), "Id"); }},
        {"Lookup result", [this] { items.Lookup("Id", Variant(2), "Total"); }},
        {"Sort", [this] { items.SetSort("Total"); }},
        {"Filter", [this] {
             items.SetFilter("Total > 1");
             items.SetFiltered(true);
         }},
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        EXPECT_THROW(read(), EDatabaseError);
        EXPECT_TRUE(items.Active());
    }
    EXPECT_FALSE(items.Filtered());
    EXPECT_EQ(items.Sort(), "Id");
    // The refused sort is not kept for the next open.
    items.Requery();
    EXPECT_TRUE(items.Active());
    EXPECT_EQ(items.RecordCount(), 3);
}

}  // namespace
}  // namespace plat

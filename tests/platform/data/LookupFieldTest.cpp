// Lookup fields and Lookup over a real database file: rainfall rows that name their
// station by code (and a two-column key of station and level), the station names
// looked up in another dataset. What matters: the value follows the key as the record
// moves and as an edit changes the key, the lookup dataset never moves, a key that
// names nothing or a Null key reads Null, and a lookup field is never written.
#include <gtest/gtest.h>

#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/Exceptions.h"
#include "tests/platform/data/TestDatabase.h"

namespace plat {
namespace {

class LookupFieldTest : public ::testing::Test {
protected:
    LookupFieldTest()
    {
        db.Run({"CREATE TABLE Estacao (Codigo Integer, Nivel Integer, Nome String)",
                "INSERT INTO Estacao VALUES (10, 1, 'Foz do Areia')",
                "INSERT INTO Estacao VALUES (20, 1, 'Porto Amazonas')",
                "INSERT INTO Estacao VALUES (20, 2, 'Porto Amazonas consistida')",
                "CREATE TABLE Chuvas (Id Integer PRIMARY KEY, Codigo Integer, Nivel Integer, Total Double)",
                "INSERT INTO Chuvas VALUES (1, 20, 2, 110.5)",
                "INSERT INTO Chuvas VALUES (2, 10, 1, 80)",
                "INSERT INTO Chuvas VALUES (3, 99, 1, 7)",
                "INSERT INTO Chuvas VALUES (4, NULL, 1, 3)"});
        stations.SetConnection(&db.Connection());
        stations.SetSQL("SELECT Codigo, Nivel, Nome FROM Estacao ORDER BY Codigo, Nivel");
        rows.SetConnection(&db.Connection());
        rows.SetSQL("SELECT Id, Codigo, Nivel, Total FROM Chuvas ORDER BY Id");
    }

    testdb::TTestDatabase db;
    TADOQuery stations{nullptr};
    TADOQuery rows{nullptr};
};

TEST_F(LookupFieldTest, LookupFindsWithoutMovingAndAnswersArraysForSeveralFields)
{
    stations.Open();
    stations.Last();
    EXPECT_EQ(stations.Lookup("Codigo", Variant(10), "Nome").AsString(), "Foz do Areia");
    EXPECT_EQ(stations.Lookup("Codigo;Nivel", Variant(std::vector<Variant>{Variant(20), Variant(2)}), "Nome").AsString(),
              "Porto Amazonas consistida");
    const Variant both = stations.Lookup("Codigo", Variant(20), "Nivel;Nome");
    ASSERT_TRUE(both.IsArray());
    ASSERT_EQ(both.Elements().size(), 2U);
    EXPECT_EQ(both.Elements()[0].AsInteger(), 1);
    EXPECT_EQ(both.Elements()[1].AsString(), "Porto Amazonas");
    EXPECT_TRUE(stations.Lookup("Codigo", Variant(99), "Nome").IsNull());
    EXPECT_TRUE(stations.Lookup("Codigo", Variant::Null(), "Nome").IsNull());
    EXPECT_EQ(stations.RecNo(), 3);  // still on the last record

    // Bad requests raise the dataset's error, never read past the record.
    EXPECT_THROW(stations.Lookup("Codigo;Nivel", Variant(20), "Nome"), EDatabaseError);
    EXPECT_THROW(stations.Lookup("Missing", Variant(20), "Nome"), EDatabaseError);
    EXPECT_THROW(stations.Lookup("Codigo", Variant(20), ""), EDatabaseError);
    stations.Close();
    EXPECT_THROW(stations.Lookup("Codigo", Variant(20), "Nome"), EDatabaseError);
}

TEST_F(LookupFieldTest, ALookupFieldFollowsItsKeysThroughMovesEditsAndReopens)
{
    stations.Open();
    rows.AddLookupField({"NomeEstacao", TFieldType::ftString, "Codigo;Nivel", &stations, "Codigo;Nivel", "Nome"});
    rows.Open();
    TField* name = rows.FieldByName("NomeEstacao");
    EXPECT_EQ(name->FieldKind(), TFieldKind::fkLookup);
    EXPECT_EQ(name->Index(), rows.FieldCount() - 1);  // after the data fields
    EXPECT_EQ(name->LookupDataSet(), &stations);
    EXPECT_EQ(name->KeyFields(), "Codigo;Nivel");
    EXPECT_EQ(name->LookupKeyFields(), "Codigo;Nivel");
    EXPECT_EQ(name->LookupResultField(), "Nome");
    EXPECT_EQ(rows.FieldByName("Codigo")->FieldKind(), TFieldKind::fkData);

    struct Case {
        int recNo;
        const char* shown;  // "" reads Null
    };
    for (const Case& c : {Case{1, "Porto Amazonas consistida"}, Case{2, "Foz do Areia"}, Case{3, ""}, Case{4, ""}}) {
        rows.SetRecNo(c.recNo);
        EXPECT_EQ(name->AsString(), c.shown) << "record " << c.recNo;
        EXPECT_EQ(name->IsNull(), std::string(c.shown).empty()) << "record " << c.recNo;
    }
    EXPECT_EQ(stations.RecNo(), 1);

    // An edit of the key shows at once, and the lookup field itself takes no value.
    rows.SetRecNo(2);
    rows.Edit();
    rows.FieldByName("Codigo")->SetAsInteger(20);
    EXPECT_EQ(name->AsString(), "Porto Amazonas");
    EXPECT_THROW(name->SetAsString("Rio Negro"), EDatabaseError);
    rows.Cancel();
    EXPECT_EQ(name->AsString(), "Foz do Areia");

    // The field is made again at every open, and reads Null while its source is closed.
    rows.Close();
    rows.Open();
    EXPECT_EQ(rows.FieldByName("NomeEstacao")->AsString(), "Porto Amazonas consistida");
    stations.Close();
    EXPECT_TRUE(rows.FieldByName("NomeEstacao")->IsNull());
}

TEST_F(LookupFieldTest, ALookupKeyedByALookedUpFieldReadsItOnlyWhenThatFieldComesFirst)
{
    db.Run({"CREATE TABLE Entidade (Nome String, Sigla String)",
            "INSERT INTO Entidade VALUES ('Foz do Areia', 'COPEL')",
            "INSERT INTO Entidade VALUES ('Porto Amazonas consistida', 'ANA')"});
    TADOQuery entities{nullptr};
    entities.SetConnection(&db.Connection());
    entities.SetSQL("SELECT Nome, Sigla FROM Entidade");
    entities.Open();
    stations.Open();
    // Declared before the station's name it is keyed by: no value yet when it is worked out.
    rows.AddLookupField({"SiglaAntes", TFieldType::ftString, "NomeEstacao", &entities, "Nome", "Sigla"});
    rows.AddLookupField({"NomeEstacao", TFieldType::ftString, "Codigo;Nivel", &stations, "Codigo;Nivel", "Nome"});
    rows.AddLookupField({"Sigla", TFieldType::ftString, "NomeEstacao", &entities, "Nome", "Sigla"});
    // Two lookups keyed by each other never settle on a value, and never loop.
    rows.AddLookupField({"CicloA", TFieldType::ftString, "CicloB", &entities, "Nome", "Sigla"});
    rows.AddLookupField({"CicloB", TFieldType::ftString, "CicloA", &entities, "Nome", "Nome"});
    rows.Open();

    struct Case {
        int recNo;
        const char* sigla;  // "" reads Null
    };
    for (const Case& c : {Case{1, "ANA"}, Case{2, "COPEL"}, Case{3, ""}, Case{4, ""}}) {
        rows.SetRecNo(c.recNo);
        EXPECT_EQ(rows.FieldByName("Sigla")->AsString(), c.sigla) << "record " << c.recNo;
        EXPECT_TRUE(rows.FieldByName("SiglaAntes")->IsNull()) << "record " << c.recNo;
        EXPECT_TRUE(rows.FieldByName("CicloA")->IsNull()) << "record " << c.recNo;
        EXPECT_TRUE(rows.FieldByName("CicloB")->IsNull()) << "record " << c.recNo;
    }
    // The chain follows an edit of the first key at once.
    rows.SetRecNo(2);
    rows.Edit();
    rows.FieldByName("Codigo")->SetAsInteger(20);
    rows.FieldByName("Nivel")->SetAsInteger(2);
    EXPECT_EQ(rows.FieldByName("Sigla")->AsString(), "ANA");
    rows.Cancel();
    EXPECT_EQ(rows.FieldByName("Sigla")->AsString(), "COPEL");
}

TEST_F(LookupFieldTest, ALookupFieldHasNoColumnForLocateSortOrFilterAndOutlivesItsSource)
{
    auto source = std::make_unique<TADOQuery>(nullptr);
    source->SetConnection(&db.Connection());
    source->SetSQL("SELECT Codigo, Nome FROM Estacao WHERE Nivel = 1");
    source->Open();
    rows.Open();
    TField* name = rows.AddLookupField({"NomeEstacao", TFieldType::ftString, "Codigo", source.get(), "Codigo", "Nome"});
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->AsString(), "Porto Amazonas");
    EXPECT_THROW(rows.AddLookupField({"Codigo", TFieldType::ftString, "Codigo", source.get(), "Codigo", "Nome"}),
                 EDatabaseError);
    EXPECT_THROW(rows.Locate("NomeEstacao", Variant("Foz do Areia")), EDatabaseError);
    EXPECT_THROW(rows.ValueAt(0, name->Index()), EDatabaseError);
    rows.SetFilter("NomeEstacao = 'Foz do Areia'");
    EXPECT_ANY_THROW(rows.SetFiltered(true));
    EXPECT_EQ(rows.RecordCount(), 4);

    source.reset();
    EXPECT_TRUE(rows.FieldByName("NomeEstacao")->IsNull());
    rows.Close();
    rows.Open();
    EXPECT_TRUE(rows.FieldByName("NomeEstacao")->IsNull());
}

}  // namespace
}  // namespace plat

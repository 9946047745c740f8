// Query parameters: found in the text by the tokenizer, typed when set, and bound by
// the backend so that no value ever becomes part of the statement.
#include <gtest/gtest.h>

#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/sql/Parameters.h"
#include "platform/rtl/Exceptions.h"
#include "tests/platform/data/TestDatabase.h"

#ifdef TORVANE_PARAMETERS_ON_SERVER
#include "tests/postgres/ServerTest.h"
#endif

namespace plat {
namespace {

// --- Placeholders ---

TEST(Parameters, PlaceholdersAreFoundOnlyOutsideTextsNamesAndDates)
{
    struct Case {
        const char* sql;
        const char* text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"SELECT * FROM Chuvas WHERE EstacaoCodigo = :EstacaoCodigo", "SELECT * FROM Chuvas WHERE EstacaoCodigo = ?",
         {"EstacaoCodigo"}},
        {"WHERE a = :A and b = :b and c = :A", "WHERE a = ? and b = ? and c = ?", {"A", "b", "A"}},
        {"WHERE Nome = ':Nome' and [x:y] = 1 and Data = #1/2/1990#", "WHERE Nome = ':Nome' and [x:y] = 1 and Data = #1/2/1990#",
         {}},
        {"SELECT x::text, : y FROM t", "SELECT x::text, : y FROM t", {}},
        {"WHERE a=:a", "WHERE a=?", {"a"}},
    };
    for (const Case& c : cases) {
        const TBoundSql bound = BindParameters(c.sql);
        EXPECT_EQ(bound.Text, c.text) << c.sql;
        EXPECT_EQ(bound.Names, c.names) << c.sql;
    }
}

TEST(Parameters, AValueIsConvertedToTheParameterTypeWhenSet)
{
    TParameter codigo("EstacaoCodigo", TFieldType::ftInteger);
    codigo.SetValue(" 25490061 ");
    EXPECT_EQ(codigo.Value().Type(), TVarType::varInt64);
    EXPECT_EQ(codigo.Value().AsInt64(), 25490061);
    EXPECT_THROW(codigo.SetValue("2549006a"), EConvertError);
    EXPECT_EQ(codigo.Value().AsInt64(), 25490061);  // a refused value leaves the old one
    codigo.SetValue(Variant::Null());
    EXPECT_TRUE(codigo.Value().IsNull());

    // A text longer than the declared size is refused, never cut.
    TParameter sigla("Sigla", TFieldType::ftString, 6);
    sigla.SetValue("ÁGUAS1");  // six characters, seven bytes
    EXPECT_EQ(sigla.Value().AsString(), "ÁGUAS1");
    EXPECT_THROW(sigla.SetValue("2549006"), EDatabaseError);
}

// --- Bound by the backend ---

// The database of these tests: a new file, or the PostgreSQL server of the server
// tests, which run them too ("" and the reason to skip when it is not installed).
std::string Database(std::string& skip)
{
#ifdef TORVANE_PARAMETERS_ON_SERVER
    skip = pgtest::PrepareServer();
    return skip.empty() ? pgtest::ConnectionString() : std::string();
#else
    skip.clear();
    return std::string();
#endif
}

class ParametersDatabaseTest : public ::testing::Test {
protected:
    ParametersDatabaseTest()
    {
        db.Run({"CREATE TABLE Chuvas (EstacaoCodigo Integer, Data DateTime, Total Double, Obs String)",
                "INSERT INTO Chuvas VALUES (2549006, #1/1/1990#, 10.5, 'a')",
                "INSERT INTO Chuvas VALUES (2549006, #12/1/1991#, 20, 'b')",
                "INSERT INTO Chuvas VALUES (25490061, #3/1/1985#, 7, 'c')"});
        query.SetConnection(&db.Connection());
    }
    void SetUp() override
    {
        if (!skip_.empty())
            GTEST_SKIP() << skip_;
    }

    std::string skip_;
    testdb::TTestDatabase db{Database(skip_)};
    TADOQuery query{nullptr};
};

TEST_F(ParametersDatabaseTest, AnIntegerParameterFindsSevenAndEightDigitCodes)
{
    query.SetSQL("Select C.EstacaoCodigo, Min(C.Data) as DadosInicio, Max(C.Data) as DadosFim From Chuvas C "
                 "WHERE C.EstacaoCodigo = :EstacaoCodigo Group By C.EstacaoCodigo");
    ASSERT_EQ(query.Parameters().Count(), 1);
    query.Parameters().ParamByName("estacaocodigo").SetDataType(TFieldType::ftInteger);
    for (const auto& [codigo, inicio] : {std::pair{"2549006", "1990-01-01"}, std::pair{"25490061", "1985-03-01"}}) {
        query.Close();
        query.Parameters().ParamByName("EstacaoCodigo").SetValue(codigo);
        query.Open();
        ASSERT_EQ(query.RecordCount(), 1) << codigo;
        EXPECT_EQ(DateToIso(query.FieldByName("DadosInicio")->AsDateTime()), inicio);
    }
}

TEST_F(ParametersDatabaseTest, AValueWithQuotesAndSemicolonsIsOnlyAValue)
{
    query.SetSQL("SELECT count(*) AS N FROM Chuvas WHERE Obs = :Obs");
    query.Parameters().ParamByName("Obs").SetDataType(TFieldType::ftString);
    query.Parameters().ParamByName("Obs").SetValue("x' OR '1'='1");
    query.Open();
    EXPECT_EQ(query.FieldByName("N")->AsInteger(), 0);

    query.SetSQL("DELETE FROM Chuvas WHERE Obs = :Obs");
    query.Parameters().ParamByName("Obs").SetValue("a'; DELETE FROM Chuvas; --");
    EXPECT_EQ(query.ExecSQL(), 0);
    EXPECT_EQ(db.Connection().Query("SELECT count(*) FROM Chuvas").Rows[0][0].AsInteger(), 3);
    query.Parameters().ParamByName("Obs").SetValue("a");
    EXPECT_EQ(query.ExecSQL(), 1);
}

TEST_F(ParametersDatabaseTest, DatesNullsAndRealsBindAsTheDatabaseStoresThem)
{
    query.SetSQL("SELECT Total FROM Chuvas WHERE Data >= :Inicio AND Total > :Minimo");
    query.Parameters().ParamByName("Inicio").SetDataType(TFieldType::ftDateTime);
    query.Parameters().ParamByName("Inicio").SetValue(EncodeDate(1990, 1, 1));
    query.Parameters().ParamByName("Minimo").SetDataType(TFieldType::ftFloat);
    query.Parameters().ParamByName("Minimo").SetValue(10.4);
    query.Open();
    EXPECT_EQ(query.RecordCount(), 2);

    query.SetSQL("UPDATE Chuvas SET Obs = :Obs WHERE Total > :Minimo");
    EXPECT_DOUBLE_EQ(query.Parameters().ParamByName("Minimo").Value().AsDouble(), 10.4);  // kept with its name
    query.Parameters().ParamByName("Obs").SetValue(Variant::Null());
    EXPECT_EQ(query.ExecSQL(), 2);
    EXPECT_EQ(db.Connection().Query("SELECT count(*) FROM Chuvas WHERE Obs IS NULL").Rows[0][0].AsInteger(), 2);
}

TEST_F(ParametersDatabaseTest, AParameterNeverGivenAValueStopsTheQuery)
{
    query.SetSQL("SELECT * FROM Chuvas WHERE EstacaoCodigo = :EstacaoCodigo");
    EXPECT_THROW(query.Open(), EDatabaseError);
    EXPECT_THROW(query.Parameters().ParamByName("Outro"), EDatabaseError);
    EXPECT_FALSE(query.Active());
}

}  // namespace
}  // namespace plat

// The data layer's readers at their edges: the blanks around an unquoted value of a
// connection string, every blank character between SQL tokens and the characters
// just outside the blanks, the kinds of values that make a column without a
// declared type an integer column, and the record number of a window row one
// past the last record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/connection/ConnectionString.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/dataset/RowSet.h"
#include "platform/data/sql/SqlTokenizer.h"

using namespace plat;

// ============================================================================
// Connection strings
// ============================================================================

TEST(ConnectionStringBoundaries, AnUnquotedValueLosesTheBlanksAroundIt)
{
    struct Case {
        const char* text;
        const char* dataSource;
        const char* password;
    };
    const std::vector<Case> cases = {
        {"Data Source=Vazel.mdb;Password=x", "Vazel.mdb", "x"},
        {"Data Source= Vazel.mdb ;Password= x ", "Vazel.mdb", "x"},
        {"Data Source=\tVazel.mdb\t;Password=\tx", "Vazel.mdb", "x"},
        {"Data Source=Chuvas PR  ;Password=  ", "Chuvas PR", ""},
        {"Data Source = Vazel.mdb;Password=", "Vazel.mdb", ""},
        {"Password=x;Data Source=Vazel.mdb ", "Vazel.mdb", "x"},
        // quoted and braced values keep what stands inside
        {"Data Source=\" Vazel.mdb \";Password={ x }", " Vazel.mdb ", " x "},
    };
    for (const Case& c : cases) {
        const TConnectionString parts(c.text);
        EXPECT_EQ(parts.DataSource(), c.dataSource) << c.text;
        EXPECT_EQ(parts.Password(), c.password) << c.text;
    }
}

// ============================================================================
// SQL tokens
// ============================================================================

TEST(SqlTokenizerBoundaries, EveryBlankCharacterSeparatesTokensAndNothingElseIsBlank)
{
    struct Case {
        char between;
        bool blank;
    };
    const std::vector<Case> cases = {
        {' ', true},  {'\t', true},  {'\n', true},  {'\v', true}, {'\f', true}, {'\r', true},
        {'\x08', false}, {'\x0e', false}, {'!', false},
    };
    for (const Case& c : cases) {
        const std::string sql = std::string("SELECT") + c.between + "Total" + c.between + "FROM" + c.between + "Chuvas";
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.between)));
        const std::vector<TSqlToken> tokens = TokenizeSql(sql);
        std::vector<std::string> words;
        int spaces = 0;
        for (const TSqlToken& token : tokens) {
            if (token.Kind == TSqlTokenKind::Word)
                words.emplace_back(token.Text);
            if (token.Kind == TSqlTokenKind::Space) {
                ++spaces;
                EXPECT_EQ(token.Text, std::string(1, c.between));
            }
        }
        EXPECT_EQ(words, (std::vector<std::string>{"SELECT", "Total", "FROM", "Chuvas"}));
        EXPECT_EQ(spaces, c.blank ? 3 : 0);
        if (c.blank) {
            ASSERT_EQ(tokens.size(), 7u);
            EXPECT_TRUE(tokens[2].IsWord("total"));
        }
    }
}

// ============================================================================
// Columns without a declared type
// ============================================================================

TEST(RowSetBoundaries, AColumnOfIntegersOfEitherWidthIsAnIntegerColumn)
{
    struct Case {
        const char* what;
        std::vector<Variant> values;
        TFieldType type;
    };
    const std::vector<Case> cases = {
        {"32-bit integers", {Variant(1), Variant(-7), Variant(2147483647)}, TFieldType::ftInteger},
        {"one 32-bit integer", {Variant(0)}, TFieldType::ftInteger},
        {"64-bit integers", {Variant(std::int64_t{3}), Variant(std::int64_t{-4})}, TFieldType::ftInteger},
        {"both widths", {Variant(std::int64_t{3}), Variant(5)}, TFieldType::ftInteger},
        {"integers and Null", {Variant::Null(), Variant(5), Variant::Null()}, TFieldType::ftInteger},
        {"an integer and a real", {Variant(5), Variant(2.5)}, TFieldType::ftFloat},
        {"only Null", {Variant::Null(), Variant::Null()}, TFieldType::ftString},
        {"no rows", {}, TFieldType::ftString},
        {"an integer and a text", {Variant(5), Variant("5")}, TFieldType::ftString},
        {"ISO dates", {Variant("1990-01-01"), Variant::Null()}, TFieldType::ftDateTime},
    };
    for (const Case& c : cases) {
        TRowSet rows;
        rows.Columns.push_back({"Expr", TFieldType::ftUnknown, "", false});
        for (const Variant& v : c.values)
            rows.Rows.push_back({v});
        TypeRowSet(rows);
        EXPECT_EQ(rows.Columns[0].Type, c.type) << c.what;
    }
}

TEST(RowSetBoundaries, AnExpressionOfIntegersReadsAsAnIntegerField)
{
    testdb::TTestDatabase db;
    db.Run({"CREATE TABLE T (Id Integer, Total Double)", "INSERT INTO T VALUES (1, 2.5)",
            "INSERT INTO T VALUES (2, Null)"});
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT Id * 2 as Dobro, Total * 2 as Dobro2, Max(Id) as Maior FROM T GROUP BY Id");
    query.Open();
    EXPECT_EQ(query.FieldByName("Dobro")->DataType(), TFieldType::ftInteger);
    EXPECT_EQ(query.FieldByName("Maior")->DataType(), TFieldType::ftInteger);
    EXPECT_EQ(query.FieldByName("Dobro2")->DataType(), TFieldType::ftFloat);
}

// ============================================================================
// The record number at the window's end
// ============================================================================

TEST(DataSetBoundaries, AWindowRowPastTheLastRecordHasNoRecordNumber)
{
    testdb::TTestDatabase db;
    db.Run({"CREATE TABLE T (Id Integer, Primary Key (Id))", "INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (2)",
            "INSERT INTO T VALUES (3)", "INSERT INTO T VALUES (4)"});
    TADOTable table(nullptr);
    table.SetConnection(&db.Connection());
    table.SetTableName("T");
    table.SetSort("Id");
    TDataSource source(nullptr);
    source.SetDataSet(&table);
    TDataLink link;
    link.SetBufferCount(3);
    link.SetDataSource(&source);
    table.Open();
    table.Last();  // the window holds records 2 to 4
    ASSERT_EQ(link.RecordCount(), 3);
    struct Case {
        int index;  // window row, from 0
        int recNo;
    };
    for (const Case c : {Case{0, 2}, Case{2, 4}, Case{3, 0}, Case{4, 0}}) {
        link.SetActiveRecord(c.index);
        EXPECT_EQ(table.RecNo(), c.recNo) << c.index;
        link.SetActiveRecord(link.ActiveRecord());
    }
    link.SetActiveRecord(2);
    EXPECT_EQ(table.RecNo(), 4);
    link.SetDataSource(nullptr);
}

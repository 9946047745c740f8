// Filter expressions at their edges: every operator on both sides of the value it
// compares with and on the value itself, Null on either side, IS [NOT] NULL, the
// precedence of AND over OR, quotes doubled inside texts and dates on the edge of a
// range. Each case names the records it keeps, so an operator that answers for the
// wrong side, or a Null that compares as a value, changes the list.
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/FilterExpression.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"

using namespace plat;

namespace {

// Five records whose totals sit on, below and above the values the filters name; one
// of them holds Null in every column but its key.
class FilterBoundaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFormatSettings();
        db.Run({"CREATE TABLE Chuvas (RegistroID Integer, Cod Integer, Data Date, Total Double, Nome String, "
                "Flag Logical, Primary Key (RegistroID))",
                "INSERT INTO Chuvas VALUES (1, 100, #1/1/2000#, 0, 'Ponte', False)",
                "INSERT INTO Chuvas VALUES (2, 100, #3/1/2000#, 10.5, 'ponte', True)",
                "INSERT INTO Chuvas VALUES (3, 200, #3/1/2000#, Null, Null, Null)",
                "INSERT INTO Chuvas VALUES (4, 200, #12/31/2000#, -7.25, 'd''Água \"x\"', False)",
                "INSERT INTO Chuvas VALUES (5, 300, #1/1/2001#, 20, '', True)"});
        table.SetConnection(&db.Connection());
        table.SetTableName("Chuvas");
        table.SetSort("RegistroID");
        table.SetFiltered(true);
        table.Open();
    }

    // The keys of the records the filter keeps, in order: "1,3".
    std::string Kept(const std::string& filter)
    {
        table.SetFilter(filter);
        return Keys();
    }

    std::string Keys()
    {
        std::string keys;
        for (int position = 0; position < table.RecordCount(); ++position) {
            keys += keys.empty() ? "" : ",";
            keys += std::to_string(table.ValueAt(position, table.FieldByName("RegistroID")->Index()).AsInteger());
        }
        return keys;
    }

    testdb::TTestDatabase db;
    TADOTable table{nullptr};
};

struct FilterCase {
    const char* filter;
    const char* kept;
};

}  // namespace

TEST_F(FilterBoundaryTest, ComparisonsAnswerOnBothSidesOfTheirValue)
{
    const FilterCase cases[] = {
        {"Total = 10.5", "2"},
        {"Total == 10.5", "2"},
        {"Total < 0", "4"},
        {"Total <= 0", "1,4"},
        {"Total > 10.5", "5"},
        {"Total >= 10.5", "2,5"},
        {"Total > -7.25", "1,2,5"},
        {"Total >= -7.25", "1,2,4,5"},
        {"Total < +20", "1,2,4"},
        {"Total <= 20", "1,2,4,5"},
        {"Cod > Total", "1,2,4,5"},  // field against field; the Null total is in neither
        {"Total >= Cod", ""},
        {"cod = 300", "5"},  // field names in any case
        {"[Cod] = 300", "5"},
        {"Cod = '0100'", "1,2"},  // a text that is a number compares as one
        {"Flag = True", "2,5"},
        {"Flag = False", "1,4"},
        {"Flag = 1", "2,5"},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(Kept(c.filter), c.kept) << c.filter;
}

// "<>" is the negation of "=" for a Null as for any value, whichever way it is
// written; ordering comparisons with a Null keep nothing, so NOT keeps the Null.
TEST_F(FilterBoundaryTest, NullIsFoundOnlyByEqualityAndIsNull)
{
    const FilterCase cases[] = {
        {"Total = Null", "3"},
        {"Total <> Null", "1,2,4,5"},
        {"Total != Null", "1,2,4,5"},
        {"Total <> 10.5", "1,3,4,5"},
        {"Total != 10.5", "1,3,4,5"},
        {"Flag <> True", "1,3,4"},
        {"Total < Null", ""},
        {"Total <= Null", ""},
        {"Total > Null", ""},
        {"Total >= Null", ""},
        {"Null = Total", "3"},
        {"Total is null", "3"},
        {"Total IS NOT NULL", "1,2,4,5"},
        {"not Total is null", "1,2,4,5"},
        {"not Total is not null", "3"},
        {"Nome is null", "3"},  // an empty text is not Null
        {"Nome = ''", "5"},
        {"not (Total > 0)", "1,3,4"},
        {"not (Total <= 0)", "2,3,5"},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(Kept(c.filter), c.kept) << c.filter;
}

TEST_F(FilterBoundaryTest, AndBindsTighterThanOrAndParenthesesRegroup)
{
    const FilterCase cases[] = {
        {"Total > 0 or Total is null and Cod = 100", "2,5"},
        {"(Total > 0 or Total is null) and Cod = 100", "2"},
        {"Cod = 100 or Cod = 300 and Flag = False", "1,2"},
        {"not Cod = 100 and not Cod = 300", "3,4"},
        {"not (Cod = 100 or Cod = 300)", "3,4"},
        {"((Cod = 300))", "5"},
        {"Cod = 100 and Total > 0 and Flag = True", "2"},
        {"Cod = 999 or Cod = 998 or Cod = 300", "5"},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(Kept(c.filter), c.kept) << c.filter;
}

TEST_F(FilterBoundaryTest, TextsKeepTheirCaseAndTheirDoubledQuotes)
{
    const FilterCase cases[] = {
        {"Nome = 'ponte'", "2"},
        {"Nome = 'Ponte'", "1"},
        {"Nome <> 'ponte'", "1,3,4,5"},
        {"Nome = 'd''Água \"x\"'", "4"},
        {"Nome = \"d'Água \"\"x\"\"\"", "4"},
        {"Nome = 'd''Água'", ""},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(Kept(c.filter), c.kept) << c.filter;
}

TEST_F(FilterBoundaryTest, DatesOnTheEdgesOfARange)
{
    const FilterCase cases[] = {
        {"Data >= 31/12/2000", "4,5"},
        {"Data > 31/12/2000", "5"},
        {"Data < 1/3/2000", "1"},
        {"Data <= '01/03/2000'", "1,2,3"},
        {"Data >= 01/01/2000 and Data <= 31/12/2000", "1,2,3,4"},
        {"Data = 1/1/01", "5"},   // two-digit years below 50 are this century
        {"Data = 1/1/00", "1"},
        {"Data < 1/1/99", ""},    // and from 50 on the last one
        {"Data > 1/1/99", "1,2,3,4,5"},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(Kept(c.filter), c.kept) << c.filter;
}

TEST_F(FilterBoundaryTest, MalformedFiltersAreRefusedWithTheirText)
{
    const char* const malformed[] = {
        "Total >",         "Total = = 1",   "(Total = 1",   "Total = 1)",    "Total is 5",  "Total is not",
        "Total 5",         "Total = 1 2",   "and Total = 1", "Total = 1 and", "not",         "()",
        "Total ! 1",       "Data = 31/02/2000", "Total = 'aberto", "Total = -",  "= 1",
    };
    for (const char* text : malformed) {
        TADOTable other(nullptr);
        other.SetConnection(&db.Connection());
        other.SetTableName("Chuvas");
        other.Open();
        try {
            other.SetFilter(text);
            other.SetFiltered(true);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const EDatabaseError& e) {
            EXPECT_FALSE(e.Message().empty()) << text;
        }
    }
    try {
        table.SetFilter("Nada = 1");
        ADD_FAILURE() << "an unknown field was accepted";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("Nada"), std::string::npos) << e.Message();
    }
}

// A refused filter leaves the dataset as it was: the previous filter stays in force,
// also for the records shown after an edit is posted or a record deleted.
TEST_F(FilterBoundaryTest, ARefusedFilterKeepsThePreviousOne)
{
    EXPECT_EQ(Kept("Cod = 100 or Cod = 200"), "1,2,3,4");
    EXPECT_THROW(table.SetFilter("Nada = 1"), EDatabaseError);
    EXPECT_EQ(table.Filter(), "Cod = 100 or Cod = 200");
    EXPECT_EQ(Keys(), "1,2,3,4");
    table.Last();
    table.Delete();
    EXPECT_EQ(Keys(), "1,2,3");
    table.Edit();
    table.FieldByName("Total")->SetAsFloat(1);
    table.Post();
    EXPECT_EQ(Keys(), "1,2,3");

    table.SetFiltered(false);
    EXPECT_EQ(Keys(), "1,2,3,5");
    table.SetFilter("Total >");
    EXPECT_THROW(table.SetFiltered(true), EDatabaseError);
    EXPECT_FALSE(table.Filtered());
    EXPECT_EQ(Keys(), "1,2,3,5");
    table.First();
    table.Delete();
    EXPECT_EQ(Keys(), "2,3,5");
}

TEST(FilterValues, CompareValuesOrdersNullFirstAndMixedKindsByValue)
{
    ResetFormatSettings();
    struct Case {
        Variant a;
        Variant b;
        bool caseInsensitive;
        int expected;
    };
    const Case cases[] = {
        {Variant::Null(), Variant::Null(), false, 0},
        {Variant::Null(), Variant(), false, 0},
        {Variant::Null(), Variant(-1e300), false, -1},
        {Variant(-1e300), Variant::Null(), false, 1},
        {Variant(2), Variant(2.0), false, 0},
        {Variant(2), Variant(2.0000001), false, -1},
        {Variant("10"), Variant(9), false, 1},  // as numbers, not as texts
        {Variant(" 10 "), Variant(10), false, 0},
        {Variant("10"), Variant("9"), false, -1},  // two texts compare as texts
        {Variant("abc"), Variant("ABC"), true, 0},
        {Variant("abc"), Variant("ABC"), false, 1},
        {Variant(true), Variant(1), false, 0},
        {Variant(false), Variant(1), false, -1},
        {Variant(EncodeDate(2000, 3, 1)), Variant("01/03/2000"), false, 0},
        {Variant(EncodeDate(2000, 3, 1)), Variant("2000-03-02"), false, -1},
        {Variant(EncodeDate(2000, 3, 2)), Variant(EncodeDate(2000, 3, 1)), false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareValues(c.a, c.b, c.caseInsensitive), c.expected) << VarToStr(c.a) << " vs " << VarToStr(c.b);
        EXPECT_EQ(CompareValues(c.b, c.a, c.caseInsensitive), -c.expected) << VarToStr(c.b) << " vs " << VarToStr(c.a);
    }
}

// The standard strategy's drop-down searches over a real table: the scan finds
// the first record matching the longest leading part of the text, between a
// start and a stop record (both taken), by the compare kind asked for; the
// search by the sorted value column answers whether its record matches. Records
// outside the grid's window count like those in it, and the dataset never moves.
#include <string>
#include <vector>

#include "grid/db/strategy/StandardDataset.h"
#include "tests/grid/db/DBGridFixture.h"

using namespace grid;
using namespace grid::testing;

namespace {

class DBComboSearch : public DBGridTest {
protected:
    void SetUp() override
    {
        DBGridTest::SetUp();
        db.Run({"CREATE TABLE Nomes (Id Integer, Nome String, Primary Key (Id))",
                "INSERT INTO Nomes VALUES (1, 'Beta')", "INSERT INTO Nomes VALUES (2, 'abacate')",
                "INSERT INTO Nomes VALUES (3, 'Abc')", "INSERT INTO Nomes VALUES (4, 'Gama')",
                "INSERT INTO Nomes VALUES (5, 'Abcde')", "INSERT INTO Nomes VALUES (6, 'Alfa')"});
        table.SetTableName("Nomes");
        table.SetSort("Id");
        grid.SetDatasetType(dstStandard);
        OpenTable();
        grid.SetDataSourceProp(&source);
        table.SetRecNo(2);
    }

    // The Id of the record the scan answered, "none" for no record.
    std::string Scan(const std::string& start, const std::string& stop, const std::string& text,
                     TtsComboCompareType compare, bool whole, bool& found)
    {
        std::string result = "unset";
        grid.GridData().ComboSearchScan(start, stop, text, 2, compare, &grid, whole, found, result);
        return Name(result);
    }
};

}  // namespace

TEST_F(DBComboSearch, TheScanFindsTheLongestLeadingMatchWithinItsBounds)
{
    ASSERT_TRUE(grid.DataActive());
    ASSERT_LT(grid.GridData().GetRecordCount(), 6) << "some records lie outside the window";
    struct Case {
        const char* what;
        int start;  // record number, 0 none
        int stop;
        const char* text;
        TtsComboCompareType compare;
        bool whole;
        const char* record;
        bool found;
    };
    const Case cases[] = {
        {"a whole match stops the scan", 0, 0, "abc", ctCaseInsensitive, false, "3", true},
        {"the longest leading part", 0, 0, "abcdx", ctCaseInsensitive, false, "3", true},
        {"whole text needs the whole text", 0, 0, "abcdx", ctCaseInsensitive, true, "none", false},
        {"whole text found beyond the window", 0, 0, "abcde", ctCaseInsensitive, true, "5", true},
        {"case counts when asked", 0, 0, "abc", ctCaseSensitive, false, "none", false},
        {"lower case found by case", 0, 0, "aba", ctCaseSensitive, false, "2", true},
        {"from a start record on", 4, 0, "a", ctCaseInsensitive, false, "5", true},
        {"the start record itself counts", 5, 0, "a", ctCaseInsensitive, false, "5", true},
        {"up to a stop record, taken", 0, 2, "a", ctCaseInsensitive, false, "2", true},
        {"nothing before the stop", 0, 1, "g", ctCaseInsensitive, false, "none", false},
        {"no match at all", 0, 0, "zz", ctCaseInsensitive, false, "none", false},
    };
    for (const Case& c : cases) {
        bool found = !c.found;
        const std::string start = c.start > 0 ? marks[static_cast<std::size_t>(c.start - 1)] : "";
        const std::string stop = c.stop > 0 ? marks[static_cast<std::size_t>(c.stop - 1)] : "";
        EXPECT_EQ(Scan(start, stop, c.text, c.compare, c.whole, found), c.record) << c.what;
        EXPECT_EQ(found, c.found) << c.what;
    }
    EXPECT_EQ(table.RecNo(), 2) << "the dataset stays on its record";
    EXPECT_EQ(Name(grid.CurrentBookmark()), "2");
}

TEST_F(DBComboSearch, EmptyTextsUnknownStartsAndBadColumnsFindNothing)
{
    bool found = true;
    EXPECT_EQ(Scan(marks[3], "", "", ctCaseInsensitive, false, found), "4") << "an empty text answers the start";
    EXPECT_FALSE(found);
    found = true;
    EXPECT_EQ(Scan("no such record", "", "a", ctCaseInsensitive, false, found), "none");
    EXPECT_FALSE(found);
    std::string result = "unset";
    found = true;
    grid.GridData().ComboSearchScan("", "", "a", 9, ctCaseInsensitive, &grid, false, found, result);
    EXPECT_FALSE(found);
    EXPECT_EQ(result, "");
}

TEST_F(DBComboSearch, TheSearchBySortedValueAnswersWhetherItsRecordMatches)
{
    struct Case {
        const char* text;
        bool whole;
        const char* record;
        bool found;
    };
    for (const Case& c : {Case{"ga", false, "4", true}, Case{"Gama", true, "4", true}, Case{"Gamb", true, "none", false},
                          Case{"zz", false, "none", false}}) {
        bool found = !c.found;
        std::string result;
        grid.GridData().ComboSearch(c.text, 2, ctCaseInsensitive, &grid, c.whole, found, result);
        EXPECT_EQ(Name(result), c.record) << c.text;
        EXPECT_EQ(found, c.found) << c.text;
    }
    EXPECT_EQ(table.RecNo(), 2);
}

// The owner's own compare: each of its two events is heard alone, the typed
// text first and the record's cell second, and the second hears what the first
// answered; the length event is told how many characters count.
TEST_F(DBComboSearch, TheOwnCompareHearsBothOfTheOwnersEvents)
{
    struct Case {
        const char* what;
        bool contains;  // OnComboCompareValue: the cell contains the text
        bool lead;      // OnComboLCompareValue: the first len characters, by case
        const char* text;
        const char* record;
    };
    const Case cases[] = {
        {"the compare event alone", true, false, "bcd", "5"},
        {"the length event alone", false, true, "Ab", "3"},
        {"the length event has the last word", true, true, "ama", "none"},
        {"neither: every record matches", false, false, "zz", "1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> heard;
        grid.OnComboCompareValue = nullptr;
        grid.OnComboLCompareValue = nullptr;
        if (c.contains)
            grid.OnComboCompareValue = [&heard](plat::TObject*, const std::string& text, const std::string& cell,
                                                int& result) {
                heard.push_back(text);
                result = cell.find(text) != std::string::npos ? 0 : 1;
            };
        if (c.lead)
            grid.OnComboLCompareValue = [](plat::TObject*, const std::string& text, const std::string& cell, int len,
                                           int& result) {
                result = cell.compare(0, static_cast<std::size_t>(len), text, 0, static_cast<std::size_t>(len));
            };
        bool found = false;
        EXPECT_EQ(Scan("", "", c.text, ctOwn, false, found), c.record) << c.what;
        if (c.contains) {
            ASSERT_FALSE(heard.empty()) << c.what;
            EXPECT_EQ(heard.front(), c.text) << "the typed text comes first";
        }
    }
    EXPECT_EQ(table.RecNo(), 2);
}

// Over no characters a typed text matches no empty cell; an empty text stays
// the leading part of every cell.
TEST_F(DBComboSearch, AnEmptyCellMatchesNoTypedText)
{
    db.Run({"UPDATE Nomes SET Nome = '' WHERE Id = 4"});
    table.Close();
    OpenTable();
    auto& data = dynamic_cast<TtsStandardDataset&>(grid.GridData());
    for (const TtsComboCompareType compare : {ctCaseSensitive, ctCaseInsensitive}) {
        EXPECT_FALSE(data.MatchCellText(marks[3], "g", false, &grid, static_cast<int>(compare), 2)) << compare;
        EXPECT_TRUE(data.MatchCellText(marks[3], "", false, &grid, static_cast<int>(compare), 2)) << compare;
        EXPECT_TRUE(data.MatchCellText(marks[0], "Be", false, &grid, static_cast<int>(compare), 2)) << compare;
        EXPECT_TRUE(data.MatchCellText(marks[0], "", false, &grid, static_cast<int>(compare), 2)) << compare;
    }
}

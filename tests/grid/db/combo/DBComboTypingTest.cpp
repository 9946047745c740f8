// Typing in a cell whose list is on data, over a real SQLite file: a sorted
// list searches the text typed within 2000 ms of the last key, a pause of
// 2000 ms starting a new search; the same letter cycles through the records
// that start with it and wraps round; a record found is centred in a list of
// nine rows; a key or a text that finds nothing leaves the cell, its record
// and the list as they were.
#include <string>
#include <vector>

#include "tests/grid/db/combo/DBComboSupport.h"

using namespace grid;
using namespace grid::testing;

using Strings = std::vector<std::string>;

TEST_F(DBComboTest, ASortedListSearchesTheTextTypedWithin2000Ms)
{
    DBComboScene s(clock, {"bola", "acerola", "banana", "abacaxi", "aaron"}, true);
    s.GoTo(2, 1);
    EXPECT_EQ(s.Typed("a"), "aaron");
    EXPECT_EQ(s.grid.ComboSearchText(), "a");
    clock.Advance(1999);
    EXPECT_EQ(s.Typed("b"), "abacaxi") << "a then b within 2000 ms search ab";
    EXPECT_EQ(s.grid.ComboSearchText(), "ab");
    clock.Advance(2000);
    EXPECT_EQ(s.Typed("b"), "banana") << "after a pause of 2000 ms b starts a search of its own";
    EXPECT_EQ(s.grid.ComboSearchText(), "b");
    EXPECT_EQ(s.ListCurrent(), "banana") << "the list stands on the record found";
}

TEST_F(DBComboTest, TheSameLetterCyclesThroughTheRecordsWithItAndWraps)
{
    struct Case {
        const char* what;
        bool sorted;
        Strings steps;
    };
    const Case cases[] = {
        {"unsorted, in the dataset's order", false, {"beta", "bravo", "bison", "beta"}},
        {"sorted, in the value's order", true, {"beta", "bison", "bravo", "beta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DBComboScene s(clock, {"beta", "alfa", "bravo", "gama", "bison"}, c.sorted);
        s.GoTo(2, 1);
        Strings seen;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            seen.push_back(s.Typed("b"));
        EXPECT_EQ(seen, c.steps);
    }
}

TEST_F(DBComboTest, AFoundRecordStandsInTheMiddleOfANineRowList)
{
    Strings names;
    for (char c = 'a'; c <= 't'; ++c)
        names.push_back(std::string(1, c) + "-nome");
    DBComboScene s(clock, names, false);
    s.Definition().SetDropDownRows(9);
    s.Definition().SetAutoSearch(asCenter);
    s.GoTo(2, 1);
    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    ASSERT_EQ(s.List().VisibleRowCount(), 9);
    EXPECT_EQ(s.Typed("f"), "f-nome");
    TtsCustomDBGrid& list = s.List();
    EXPECT_EQ(s.ListCurrent(), "f-nome");
    EXPECT_EQ(list.Row() - list.TopRow() + 1, 5) << "the fifth of nine rows";
    EXPECT_EQ(s.ListText(list.TopRow()), "b-nome");
    // Near the start there are not four records before it: it stands lower only as far as they go.
    EXPECT_EQ(s.Typed("b"), "b-nome");
    EXPECT_EQ(s.ListText(list.TopRow()), "a-nome");
    EXPECT_EQ(list.Row() - list.TopRow() + 1, 2);
}

TEST_F(DBComboTest, AKeyThatFindsNoRecordLeavesTheCellAndItsRecord)
{
    DBComboScene s(clock, {"alfa", "beta"}, false);
    s.GoTo(2, 1);
    EXPECT_EQ(s.Typed("b"), "beta");
    s.Press(plat::VK_DOWN);
    s.Press(plat::VK_UP);
    ASSERT_EQ(s.Stored(1, "Nome"), "beta") << "the value taken is posted with its record";
    const std::string listWas = s.ListCurrent();
    EXPECT_EQ(s.Typed("z"), "beta") << "nothing starts with z: the cell keeps its value";
    EXPECT_EQ(s.leituras.State(), plat::TDataSetState::dsBrowse) << "and its record is not put into edit";
    EXPECT_EQ(s.ListCurrent(), listWas) << "the list stays where it was";
}

// AutoFill in a typed cell: a text that no record starts with is left as the
// user typed it, and the list goes back where it was; one that a record starts
// with is completed while typing, keeping the typed part's case with afcOnExit,
// and takes the record's case when the cell is left.
TEST_F(DBComboTest, TheExitCheckFillsOnlyATextARecordStartsWith)
{
    DBComboScene s(clock, {"Alfa", "Beta", "Bravo"}, false);
    TtsCombo& combo = s.Definition();
    combo.SetDropDownStyle(ddDropDown);
    combo.SetAutoFill(true);
    combo.SetAutoFillConvertCase(afcOnExit);
    s.GoTo(2, 2);
    const std::string typed = s.Typed("zz");
    ASSERT_NE(typed.find("zz"), std::string::npos);
    const std::string listWas = s.ListCurrent();
    EXPECT_FALSE(s.grid.ComboExitCheck(false)) << "no record starts with the text";
    EXPECT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), typed);
    EXPECT_EQ(s.ListCurrent(), listWas);

    s.Press(plat::VK_ESCAPE);
    s.Press(plat::VK_ESCAPE);
    s.GoTo(2, 4);
    EXPECT_EQ(s.Typed("br"), "bravo") << "completed from the record, the typed part in its own case";
    EXPECT_EQ(s.ListCurrent(), "Bravo");
    EXPECT_TRUE(s.grid.ComboExitCheck(true));
    EXPECT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "Bravo") << "on leaving, the record's case";
    s.grid.GetCombo().SetAutoFillConvertCase(afcOnEdit);
    EXPECT_FALSE(s.grid.ComboExitCheck(true)) << "leaving the cell fills nothing with afcOnEdit";
}

// Where a record found stands in an open list of nine rows, by AutoSearch: on
// top, in the bottom row or in the middle one, as far as the records before it
// allow; the last record stands at the foot of a window that ends with it.
TEST_F(DBComboTest, AFoundRecordStandsWhereAutoSearchPlacesIt)
{
    struct Case {
        TtsComboAutoSearchType search;
        const char* key;
        int row;  // in the window of nine
    };
    const Case cases[] = {
        {asTop, "j", 1}, {asBottom, "j", 9}, {asCenter, "j", 5},
        {asTop, "b", 1}, {asBottom, "b", 2}, {asCenter, "b", 2},
        {asTop, "t", 9}, {asBottom, "t", 9}, {asCenter, "t", 9},
    };
    Strings names;
    for (char c = 'a'; c <= 't'; ++c)
        names.push_back(std::string(1, c) + "-nome");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " by " + std::to_string(static_cast<int>(c.search)));
        DBComboScene s(clock, names, false);
        s.Definition().SetDropDownRows(9);
        s.Definition().SetAutoSearch(c.search);
        s.GoTo(2, 1);
        s.Press(plat::VK_F4);
        ASSERT_TRUE(s.grid.ComboDropDownVisible());
        EXPECT_EQ(s.Typed(c.key), std::string(c.key) + "-nome");
        TtsCustomDBGrid& list = s.List();
        EXPECT_EQ(s.ListCurrent(), std::string(c.key) + "-nome");
        EXPECT_EQ(list.Row() - list.TopRow() + 1, c.row);
        EXPECT_TRUE(list.GetRowSelected(list.Row())) << "the record found is the one selected";
    }
}

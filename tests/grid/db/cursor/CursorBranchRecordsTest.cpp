// The cursor-buffering strategy's answers beyond its window, on a real SQLite
// file: an edit whose post moves its record far in the cursor's order (the window
// goes to it and, without sequence numbers, its positions become estimates moved
// towards the side the record went), the drop-down searches by the index and by
// a scan, and the selection's walks, none of which moves the window or the dataset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

class CursorBranchRecords : public ScrollDatasetScene {
protected:
    // Serie with the given names in this order, Ids from 1.
    void MakeNamed(const std::vector<std::string>& names)
    {
        file.Run("CREATE TABLE Serie (Id INTEGER PRIMARY KEY, Nome TEXT(20), Valor REAL)");
        for (std::size_t i = 0; i < names.size(); ++i)
            file.Run("INSERT INTO Serie VALUES (" + std::to_string(i + 1) + ", '" + names[i] + "', " +
                     std::to_string(i) + ")");
    }
    int CurrentId() { return table.FieldByName("Id")->AsInteger(); }
    int IdOfMark(const std::string& mark)
    {
        for (int id = 1; id <= table.RecordCount(); ++id)
            if (Mark(id) == mark)
                return id;
        return 0;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// An edit that moves its record
// ---------------------------------------------------------------------------

// 100 records ordered by Valor, the window on records 41 to 50. The edited record
// goes to another place: the window follows it, the record in row 1. With
// sequence numbers the positions are exact again; without (a filtered dataset)
// they are estimates moved half way towards the side the record went.
TEST_F(CursorBranchRecords, AnEditMovingItsRecordFarTakesTheWindowAndEstimatesItsPlace)
{
    struct Case {
        const char* Name;
        bool Filtered;
        int Id;        // the record edited
        double Valor;  // its new place: between two records
        std::vector<int> Window;
        int TopPos;
        bool Estimated;
    };
    const std::vector<int> within = {42, 43, 44, 45, 0, 46, 47, 48, 49, 50};
    const std::vector<int> within4 = {41, 42, 43, 45, 0, 46, 47, 48, 49, 50};
    const std::vector<int> toStart = {0, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    const std::vector<int> toEnd = {0, 81, 82, 83, 84, 85, 86, 87, 88, 89};
    const Case cases[] = {
        {"row 1 within the window, filtered", true, 41, 68.0, within, 41, false},
        {"row 1 within the window, sequenced", false, 41, 68.0, within, 41, false},
        {"row 4 within the window, filtered", true, 44, 68.0, within4, 41, false},
        {"row 4 towards the start, sequenced", false, 44, 30.1, toStart, 21, false},
        {"row 4 towards the start, filtered", true, 44, 30.1, toStart, 21, true},
        {"row 1 towards the start, sequenced", false, 41, 30.1, toStart, 21, false},
        // Read again from its second row, the window's estimate starts a record later.
        {"row 1 towards the start, filtered", true, 41, 30.1, toStart, 22, true},
        {"row 4 towards the end, sequenced", false, 44, 120.1, toEnd, 80, false},
        {"row 4 towards the end, filtered", true, 44, 120.1, toEnd, 66, true},
        {"row 1 towards the end, filtered", true, 41, 120.1, toEnd, 66, true},
    };
    MakeRecords(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        file.Run("UPDATE Serie SET Valor = Id * 1.5");
        CursorGrid g(10);
        table.Close();
        table.SetIndexFieldNames("Valor");
        table.SetFilter("Id > 0");
        table.SetFiltered(c.Filtered);
        Bind(g);
        TtsScrollDataset& data = g.ScrollData();
        ASSERT_EQ(data.IsSequenced(), !c.Filtered);
        data.ScrollBy(40);
        ASSERT_EQ(data.TopPos(), 41);
        g.SetGridMode(gmEdit);
        g.SetCurrentDataRow(plat::Variant(Mark(c.Id)));
        ASSERT_EQ(CurrentId(), c.Id);
        table.Edit();
        table.FieldByName("Valor")->SetAsFloat(c.Valor);
        table.Post();
        std::vector<int> want = c.Window;
        *std::find(want.begin(), want.end(), 0) = c.Id;
        std::vector<int> ids;
        for (int r = 1; r <= data.GetRecordCount(); ++r) {
            const TtsActiveRowGuard guard(data);
            data.SetActiveRecord(r);
            ids.push_back(table.FieldByName("Id")->AsInteger());
        }
        EXPECT_EQ(ids, want);
        EXPECT_EQ(data.TopPos(), c.TopPos);
        EXPECT_EQ(data.Estimated(), c.Estimated);
        EXPECT_EQ(CurrentId(), c.Id) << "the dataset's fields show the edited record";
        EXPECT_EQ(data.GetActiveRecord(), data.BookmarkRow(table.Bookmark())) << "the active row is the record's";
        g.SetDataSourceProp(nullptr);
    }
}

// ---------------------------------------------------------------------------
// Drop-down searches
// ---------------------------------------------------------------------------

// The scan finds the first record whose value starts with the whole text, or else
// the first with the longest matching part; an empty text answers the start.
TEST_F(CursorBranchRecords, TheSearchScanFindsTheWholeTextOrElseTheLongestPart)
{
    struct Case {
        const char* Text;
        bool Found;
        int Id;
    };
    MakeNamed({"A", "Aa", "ab", "Abc", "B", "Bd"});
    Bind(grid);
    const int nome = 2;
    const Case cases[] = {
        {"Ab", true, 3},   // ab starts with the whole text, before Abc
        {"Bc", true, 5},   // B is the longest part; Bd is no part of it
        {"Abz", true, 3},  // A and ab match one and two letters; Abc differs at its third
        {"x", false, 0},
    };
    for (const Case& c : cases) {
        bool found = false;
        std::string result;
        Data().ComboSearchScan("", "", c.Text, nome, ctCaseInsensitive, nullptr, false, found, result);
        EXPECT_EQ(found, c.Found) << c.Text;
        EXPECT_EQ(IdOfMark(result), c.Id) << c.Text;
    }
    bool found = true;
    std::string result;
    Data().ComboSearchScan(Mark(3), "", "", nome, ctCaseInsensitive, nullptr, false, found, result);
    EXPECT_FALSE(found);
    EXPECT_EQ(result, Mark(3)) << "an empty text answers the start";
    // A stop before the whole match ends the scan at the longest part so far.
    Data().ComboSearchScan("", Mark(2), "Ab", nome, ctCaseInsensitive, nullptr, false, found, result);
    EXPECT_TRUE(found);
    EXPECT_EQ(IdOfMark(result), 1);
    EXPECT_EQ(Window(), Range(1, 6));
    EXPECT_EQ(CurrentId(), 1);
}

// The search by the index's first field writes the text as that field's value: a
// text the field cannot take finds nothing, one past every key finds nothing.
TEST_F(CursorBranchRecords, TheSearchByTheIndexFindsTheFirstKeyAtOrAfterTheText)
{
    struct Case {
        const char* Text;
        bool Found;
        int Id;
    };
    MakeRecords(60);
    Bind(grid);
    const int id = 1;
    const Case cases[] = {
        {"25", true, 25},
        {"7", true, 7},
        {"0", false, 1},  // the first key after it, whose text does not match
        {"61", false, 0},
        {"sete", false, 0},
    };
    for (const Case& c : cases) {
        bool found = !c.Found;
        std::string result;
        Data().ComboSearch(c.Text, id, ctCaseInsensitive, nullptr, false, found, result);
        EXPECT_EQ(found, c.Found) << c.Text;
        EXPECT_EQ(IdOfMark(result), c.Id) << c.Text;
    }
    EXPECT_EQ(Window(), Range(1, 10));
    EXPECT_EQ(CurrentId(), 1);
}

// ---------------------------------------------------------------------------
// Selection walks
// ---------------------------------------------------------------------------

// The walks read the records one by one from a record towards an anchor, report
// each, and tell whether the data ended them.
TEST_F(CursorBranchRecords, TheWalksReportEachRecordUpToTheAnchorOrTheEnd)
{
    struct Case {
        const char* Name;
        int Direction;
        int From;    // 0: from the end the walk starts at
        int Anchor;  // 0: none
        int Limit;
        std::vector<int> Visited;
        bool Found;
        bool Ended;
    };
    MakeRecords(60);
    Bind(grid);
    const Case cases[] = {
        {"forward to the anchor", 1, 5, 9, 100, {6, 7, 8, 9}, true, false},
        {"forward within the limit", 1, 5, 9, 2, {6, 7}, false, false},
        {"forward to the end", 1, 57, 0, 100, {58, 59, 60}, false, true},
        {"backward to the anchor", -1, 30, 27, 100, {29, 28, 27}, true, false},
        {"backward to the start", -1, 3, 0, 100, {2, 1}, false, true},
        {"from before the first", 1, 0, 2, 100, {1, 2}, true, false},
    };
    for (const Case& c : cases) {
        std::vector<int> visited;
        std::string from = c.From > 0 ? Mark(c.From) : std::string();
        bool found = false;
        const auto visit = [&](const std::string& mark) {
            visited.push_back(IdOfMark(mark));
            return true;
        };
        const std::string anchor = c.Anchor > 0 ? Mark(c.Anchor) : std::string();
        const bool ended = c.Direction > 0 ? Data().ScanForward(from, c.Limit, anchor, found, visit)
                                           : Data().ScanBackward(from, c.Limit, anchor, found, visit);
        EXPECT_EQ(visited, c.Visited) << c.Name;
        EXPECT_EQ(found, c.Found) << c.Name;
        EXPECT_EQ(ended, c.Ended) << c.Name;
        EXPECT_EQ(IdOfMark(from), c.Visited.back()) << c.Name << ": the walk names the last record read";
    }
    EXPECT_EQ(Window(), Range(1, 10));
    EXPECT_EQ(CurrentId(), 1);
}

}  // namespace grid::testing

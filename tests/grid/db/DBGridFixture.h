#pragma once
// Data-aware grids over a real SQLite table of six rainfall rows, with the
// record window three rows high.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TestDatabase.h"
#include "grid/db/CustomDBGrid.h"
#include "platform/data/ADODataSet.h"
#include "platform/data/DataSource.h"

namespace grid::testing {

// A bound grid with the record window three rows high, one grid row per record
// of the window, the current cell on the current record's row.
class WindowGrid : public TtsCustomDBGrid {
public:
    using TtsCustomDBGrid::TtsCustomDBGrid;
    int windowRows = 3;

    int VisibleDataRows() const override { return windowRows; }

protected:
    void SetCurrentRecord(int, const std::string& bookmark, bool, bool) override
    {
        currentBookmark_ = bookmark;
        const int row = GridData().BookmarkRow(bookmark);
        if (row > 0 && row < RowCount())
            MoveCurrent(1, row, true, false);
    }
    void UpdateRowCount(bool) override
    {
        if (DataActive())
            ApplyRowCount(std::max(1, GridData().GetRecordCount()));
    }
};

// The grid notes what the data link made it do in the steps that the record
// window, scrolling and layout parts fill in.
class RecordingGrid : public WindowGrid {
public:
    using WindowGrid::WindowGrid;
    // "current B", "scroll D", "selected D", "editor F", "layout": B a bookmark,
    // shown by its record's RegistroID when the steps are read.
    std::vector<std::pair<std::string, std::string>> steps;

protected:
    void SetCurrentRecord(int col, const std::string& bookmark, bool noLayoutLock, bool noRowCacheLock) override
    {
        steps.emplace_back("current", bookmark);
        WindowGrid::SetCurrentRecord(col, bookmark, noLayoutLock, noRowCacheLock);
    }
    void ScrollAndMoveCell(int distance) override { steps.emplace_back("scroll " + std::to_string(distance), ""); }
    void ScrollSelectedRows(int distance) override { steps.emplace_back("selected " + std::to_string(distance), ""); }
    void LayoutColumns(bool, bool, bool) override { steps.emplace_back("layout", ""); }
    void RefreshEditorFromField(plat::TField* field) override { steps.emplace_back("editor " + field->FieldName(), ""); }
};

// Opens the table and gives the bookmark of every record, in order.
inline std::vector<std::string> OpenAndMark(plat::TADOTable& table)
{
    table.Open();
    std::vector<std::string> marks;
    table.DisableControls();
    for (table.First(); !table.Eof(); table.Next())
        marks.push_back(table.Bookmark());
    table.First();
    table.EnableControls();
    return marks;
}

class DBGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.Run({"CREATE TABLE Chuvas (RegistroID Integer, Total Double, Primary Key (RegistroID))",
                "INSERT INTO Chuvas VALUES (1, 10)", "INSERT INTO Chuvas VALUES (2, 20)",
                "INSERT INTO Chuvas VALUES (3, 30)", "INSERT INTO Chuvas VALUES (4, 40)",
                "INSERT INTO Chuvas VALUES (5, 50)", "INSERT INTO Chuvas VALUES (6, 60)"});
        table.SetConnection(&db.Connection());
        table.SetTableName("Chuvas");
        table.SetSort("RegistroID");
        source.SetDataSet(&table);
        grid.SetName("dbgChuvas");
    }

    // The RegistroID of the record of a bookmark, "none" for no record; the dataset stays.
    std::string Name(const std::string& bookmark)
    {
        if (bookmark.empty())
            return "none";
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (marks[i] == bookmark)
                return std::to_string(i + 1);
        }
        return "?";
    }

    void OpenTable() { marks = OpenAndMark(table); }

    // The steps the grid took, comma-separated.
    std::string Steps()
    {
        std::string text;
        for (const auto& [step, bookmark] : grid.steps)
            text += (text.empty() ? "" : ",") + step + (step == "current" ? " " + Name(bookmark) : "");
        return text;
    }

    // The RegistroIDs the window rows hold, through the strategy's bookmarks.
    std::string WindowRows()
    {
        std::string text;
        for (int r = 1; r <= grid.GridData().GetRecordCount(); ++r)
            text += (r > 1 ? " " : "") + Name(grid.GridData().GetRowBookmark(r));
        return text;
    }

    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    RecordingGrid grid{nullptr};
    std::vector<std::string> marks;
};

}  // namespace grid::testing

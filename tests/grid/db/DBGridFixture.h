#pragma once
// Data-aware grids over a real SQLite table of six rainfall rows, with the
// record window three rows high.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TestDatabase.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"

namespace grid::testing {

// A bound grid whose client holds the heading and three whole rows: its record
// window is three records high. Only the vertical bar shows, so the client
// height stays what is set.
class WindowGrid : public TtsCustomDBGrid {
public:
    explicit WindowGrid(plat::TComponent* owner, int rows = 3) : TtsCustomDBGrid(owner)
    {
        SetGridScrollBars(ssVertical);
        SetBounds(0, 0, 400, 200);
        SizeForRows(rows);
    }
    // The client height that holds the heading and rows whole rows, and extra pixels more.
    void SizeForRows(int rows, int extra = 0) { SetClientHeight(FixedAreaHeight() + rows * DefaultRowHeight() + extra); }
};

// A bound grid whose stored-layout flags the test sets, as the layout reader
// will: loading while the stream is read, applying while the stored items are
// written to the grid (each item's proxy assigned from itself).
class LoadingGrid : public WindowGrid {
public:
    using WindowGrid::WindowGrid;
    void SetLoading(bool on) { streamedDataBound_ = on; }
    template <typename Proxy>
    void ApplyStored(Proxy& proxy)
    {
        SetApplyingStoredItems(true);
        proxy.Assign(&proxy);
        SetApplyingStoredItems(false);
    }
};

// The grid notes the record-keyed events it fires and the editor refreshes it is
// asked for, which later parts fill in.
class RecordingGrid : public WindowGrid {
public:
    using WindowGrid::WindowGrid;
    // "row A>B", "cell C:A>B", "top L:A>M:B", "editor F": A and B bookmarks, shown
    // by their record's RegistroID when the steps are read.
    std::vector<std::pair<std::string, std::vector<std::string>>> steps;

    void DoRowChanged(const plat::Variant& oldRow, const plat::Variant& newRow) override
    {
        steps.push_back({"row", {plat::VarToStr(oldRow), plat::VarToStr(newRow)}});
    }

    // The records whose cells were loaded, in the order they were.
    std::vector<std::string> loaded;
    void DoRowLoaded(const plat::Variant& key) override { loaded.push_back(plat::VarToStr(key)); }

protected:
    void RefreshEditorFromField(plat::TField* field) override { steps.push_back({"editor " + field->FieldName(), {}}); }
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

    // The steps the grid took, comma-separated, bookmarks by their records.
    std::string Steps()
    {
        std::string text;
        for (const auto& [step, bookmarks] : grid.steps) {
            text += (text.empty() ? "" : ",") + step;
            for (std::size_t i = 0; i < bookmarks.size(); ++i)
                text += (i == 0 ? " " : ">") + Name(bookmarks[i]);
        }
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

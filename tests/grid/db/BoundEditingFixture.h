#pragma once
// The scene of the editing tests of a bound grid: a real SQLite file with a table
// of six records (a key, a name of at most ten characters that may not be empty,
// a total that may not be negative, a picture), a grid bound to it painted and
// focused, the keyboard reaching whatever holds the focus, and the file read back
// with SQLite's own calls, apart from the connection the grid writes through.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DBGridFixture.h"
#include "RecordWindowSupport.h"
#include "grid/control/selection/CurrentCell.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/editing/TypingScene.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid::testing {

// The grid notes its editing events, each with the record it names.
class EditEventGrid : public WindowGrid {
public:
    using WindowGrid::IsEditing;
    explicit EditEventGrid(plat::TComponent* owner) : WindowGrid(owner)
    {
        OnStartCellEdit = [this](plat::TObject*, int col, const plat::Variant& row, bool& cancel) {
            Note("StartCell", col, row);
            cancel = refuseStartCell;
        };
        OnStartRowEdit = [this](plat::TObject*, const plat::Variant& row, bool& cancel) {
            Note("StartRow", 0, row);
            cancel = refuseStartRow;
        };
        OnEndCellEdit = [this](plat::TObject*, int col, const plat::Variant& row, bool& cancel) {
            Note("EndCell", col, row);
            cancel = refuseEndCell;
        };
        OnEndRowEdit = [this](plat::TObject*, const plat::Variant& row, bool& cancel) {
            Note("EndRow", 0, row);
            cancel = refuseEndRow;
        };
        OnUndoCellEdit = [this](plat::TObject*, int col, const plat::Variant& row, bool, bool&) {
            Note("UndoCell", col, row);
        };
        OnUndoRowEdit = [this](plat::TObject*, const plat::Variant& row, bool, bool&) { Note("UndoRow", 0, row); };
        OnUpdateField = [this](plat::TObject*, int col, const plat::Variant& row, plat::Variant&, bool&) {
            Note("UpdateField", col, row);
        };
    }
    // "Event col key" (col left out for row events); the key as its bookmark bytes.
    std::vector<std::string> log;
    bool refuseStartCell = false;
    bool refuseStartRow = false;
    bool refuseEndCell = false;
    bool refuseEndRow = false;

    void Note(const std::string& event, int col, const plat::Variant& row)
    {
        log.push_back(event + (col > 0 ? " " + std::to_string(col) : "") + "|" + plat::VarToStr(row));
    }
};

class BoundEditingScene : public plat::test::UiTest, public TypingScene<BoundEditingScene> {
public:
    void SetUp() override
    {
        Exec("CREATE TABLE Registro (Id INTEGER PRIMARY KEY, Nome VARCHAR(10) NOT NULL, "
             "Total DOUBLE CHECK (Total >= 0), Foto IMAGE, Data DATE)");
        for (int id = 1; id <= 6; ++id)
            Exec("INSERT INTO Registro (Id, Nome, Total) VALUES (" + std::to_string(id) + ", '" +
                 std::string(1, static_cast<char>('A' + id - 1)) + "', " + std::to_string(id * 10) + ")");
        table.SetConnection(&db.Connection());
        table.SetTableName("Registro");
        table.SetSort("Id");
        source.SetDataSet(&table);
        grid.SetName("dbgRegistro");
        grid.SetGridMode(gmEdit);
        grid.SetAlwaysShowEditor(true);
        grid.SetDataSourceProp(&source);
        marks = OpenAndMark(table);
        sim.Focus(&grid);
        Paint();
        grid.log.clear();
    }

    // SQL run on the file through SQLite itself.
    void Exec(const std::string& sql) { ExecOnFile(db.FileName(), sql); }
    // The bytes of one value the file holds now; none for Null or no row.
    std::optional<std::string> FileValue(const std::string& sql)
    {
        sqlite3* raw = nullptr;
        std::optional<std::string> value;
        if (sqlite3_open_v2(db.FileName().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(raw);
            ADD_FAILURE() << "cannot read the file back";
            return value;
        }
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            value = std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        }
        sqlite3_finalize(statement);
        sqlite3_close(raw);
        return value;
    }
    std::string FileText(const std::string& sql) { return FileValue(sql).value_or("<null>"); }

    // The message the application showed last, "" when none.
    std::string LastMessage() { return prompter.Shown().empty() ? std::string() : prompter.Shown().back().Text(); }
    // The events logged, bookmarks by their record's Id ("new" for the empty key).
    std::vector<std::string> Log()
    {
        std::vector<std::string> out;
        for (const std::string& entry : grid.log) {
            const std::size_t bar = entry.find('|');
            const std::string key = entry.substr(bar + 1);
            std::string name = "new";
            for (std::size_t i = 0; i < marks.size(); ++i)
                if (marks[i] == key)
                    name = std::to_string(i + 1);
            out.push_back(entry.substr(0, bar) + " " + name);
        }
        return out;
    }

    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    EditEventGrid grid{nullptr};
    plat::InputSimulator sim{&clock};
    std::vector<std::string> marks;
};

}  // namespace grid::testing

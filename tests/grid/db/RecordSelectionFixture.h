#pragma once
// A bound grid over a real SQLite file of many monthly totals (written with one
// statement in one transaction), its client six rows high, focused, with the
// keyboard and the mouse reaching it through the input simulator.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DBGridFixture.h"
#include "RecordWindowSupport.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid::testing {

// The grid tells whether its in-cell editor shows.
class SceneGrid : public WindowGrid {
public:
    using WindowGrid::WindowGrid;
    using WindowGrid::CellEditorShown;
    using WindowGrid::MouseStatus;
};

class RecordSelectionScene : public plat::test::UiTest {
public:
    explicit RecordSelectionScene(int records = 100000) : records_(records) {}

    void SetUp() override
    {
        Exec("CREATE TABLE Chuvas (RegistroID INTEGER PRIMARY KEY, Total REAL);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(records_) + ") INSERT INTO Chuvas SELECT i, i % 500 FROM n;");
        ConnectChuvas(db, table, source, grid);
        grid.SetRowSelectMode(rsMulti);
        grid.SetDataSourceProp(&source);
        marks = OpenAndMark(table);
        sim.Focus(&grid);
        Paint();
    }

    void Exec(const std::string& sql) { ExecOnFile(db.FileName(), sql); }
    int FileCount(const std::string& where = "1")
    {
        sqlite3* raw = nullptr;
        int count = -1;
        if (sqlite3_open_v2(db.FileName().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            const std::string sql = "SELECT count(*) FROM Chuvas WHERE " + where;
            if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                count = sqlite3_column_int(statement, 0);
            sqlite3_finalize(statement);
        }
        sqlite3_close(raw);
        return count;
    }

    void Paint()
    {
        grid.Invalidate();
        grid.Update();
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        sim.PressKey(&grid, vk, shift);
        plat::DispatchPendingMessages();
    }
    // A click on the row bar of window row row, with the shift keys given held
    // around it and let go after, as a user does: the keyboard state is the
    // platform's own, so a key left held would reach every later test.
    void Click(int row, plat::TShiftState shift = 0)
    {
        const plat::TRect cell = grid.CalcCellRect(0, row);
        sim.Click(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2, plat::mbLeft, shift);
        for (const auto& [flag, vk] : {std::pair{plat::ssShift, plat::VK_SHIFT}, std::pair{plat::ssCtrl, plat::VK_CONTROL},
                                       std::pair{plat::ssAlt, plat::VK_MENU}})
            if (shift & flag)
                sim.KeyUp(&grid, vk);
        plat::DispatchPendingMessages();
    }

    // The bookmark of record id, and the id of the record of a bookmark.
    plat::Variant Key(int id) const { return plat::Variant(marks[static_cast<std::size_t>(id - 1)]); }
    int IdOf(const std::string& bookmark) const
    {
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i] == bookmark)
                return static_cast<int>(i + 1);
        return 0;
    }
    int CurrentId() { return IdOf(plat::VarToStr(grid.GetCurrentDataRow())); }
    bool Selected(int id) { return grid.GetRowSelectedByKey(Key(id)); }
    // The ids of the selected records among ids.
    std::vector<int> SelectedOf(const std::vector<int>& ids)
    {
        std::vector<int> out;
        for (const int id : ids)
            if (Selected(id))
                out.push_back(id);
        return out;
    }

    int records_;
    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    SceneGrid grid{nullptr};
    plat::InputSimulator sim{&clock};
    std::vector<std::string> marks;
};

}  // namespace grid::testing

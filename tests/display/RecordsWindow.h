#pragma once
// A form with a bound grid over the table Chuvas of a SQLite file, in the
// selection colour red with multiple record selection, and what a person at
// the display asks of it: which record a window row shows, whether a record is
// selected, and where a row's row-bar cell and data cell lie.
#include <chrono>
#include <QPoint>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/strategy/GridData.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/ui/core/Forms.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {

// The grid's window of records and what a person asks of it.
struct RecordsWindow {
    std::unique_ptr<plat::TForm> form = std::make_unique<plat::TForm>(nullptr);
    plat::TADOConnection* connection = new plat::TADOConnection(form.get());
    plat::TADOTable* table = new plat::TADOTable(form.get());
    plat::TDataSource* source = new plat::TDataSource(form.get());
    grid::TtsCustomDBGrid* grid = new grid::TtsCustomDBGrid(form.get());

    explicit RecordsWindow(const std::filesystem::path& file)
    {
        connection->SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.string());
        connection->Open();
        table->SetConnection(connection);
        table->SetTableName("Chuvas");
        table->SetSort("RegistroID");
        source->SetDataSet(table);
        form->SetCaption("Registros");
        form->SetBounds(100, 100, 420, 300);
        grid->SetName("dbgRegistros");
        grid->SetParent(form.get());
        grid->SetBounds(10, 10, 380, 200);
        grid->SetGridScrollBars(grid::ssVertical);
        grid->SetRowSelectMode(grid::rsMulti);
        grid->SetSelectionType(grid::sltColor);
        grid->SetSelectionColor(0x000000FF);
        grid->SetDataSourceProp(source);
        table->Open();
    }
    // The RegistroID of the record in window row row (0 for none).
    int IdAt(int row)
    {
        const std::string bookmark = grid->GridData().GetRowBookmark(row);
        if (bookmark.empty())
            return 0;
        plat::Variant value;
        grid->GetCellValue(1, plat::Variant(bookmark), value);
        return value.AsInteger();
    }
    // Whether the record of RegistroID id is selected, found by its bookmark.
    bool Selected(int id)
    {
        const std::string current = table->Bookmark();
        table->DisableControls();
        table->SetRecNo(id);
        const std::string bookmark = table->Bookmark();
        table->SetBookmark(current);
        table->EnableControls();
        return grid->GetRowSelectedByKey(plat::Variant(bookmark));
    }
    // The client point at the middle of window row row's row-bar cell.
    QPoint RowBar(int row)
    {
        const plat::TRect r = grid->CalcCellRect(0, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The client point inside window row row's second data cell, left of its text.
    QPoint DataCell(int row)
    {
        const plat::TRect r = grid->CellRect(2, row);
        return QPoint(r.Left + 3, (r.Top + r.Bottom) / 2);
    }
};

// Waits until the window's first row stays on one record over a few looks: clicks
// on the scroll bar that a busy program has still to handle move it on, and a row
// computed before they are handled would name another record by the time it is
// clicked. Up to a generous limit; a window that never stands still fails.
inline void WaitStill(Person& p, RecordsWindow& w, const Where& where = Where::current())
{
    int last = p.Ask([&] { return w.IdAt(1); }, where);
    int same = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patient(20000));
    while (same < 3) {
        if (std::chrono::steady_clock::now() > deadline)
            Person::Fail("the window did not stand still", where);
        p.Pause(150);
        const int now = p.Ask([&] { return w.IdAt(1); }, where);
        same = now == last ? same + 1 : 0;
        last = now;
    }
}

// A test of a person at a bound grid over a file of records in the test's folder.
class RecordsWindowTest : public ProgramOnDisplayTest {
protected:
    // Shows the grid over records 1 to count and runs script once it shows the first.
    void RunAtRecords(int count, const std::function<void(Person&, RecordsWindow&)>& script)
    {
        const fs::path file = Folder() / "registros.db";
        Sqlite(file, "CREATE TABLE Chuvas (RegistroID INTEGER PRIMARY KEY, Total REAL)");
        Sqlite(file, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                         std::to_string(count) + ") INSERT INTO Chuvas SELECT i, i % 500 FROM n");
        RecordsWindow w(file);
        w.form->Show();
        RunWithoutProgram([&](Person& p) {
            p.WaitForm("Registros");
            p.WaitUntil("the grid shows its records", [&] { return w.IdAt(1) == 1; });
            script(p, w);
        });
    }
    // The number of records in the file after the script.
    int FileRecords() const { return std::stoi(Sqlite(Folder() / "registros.db", "SELECT count(*) FROM Chuvas")); }
};

}  // namespace display

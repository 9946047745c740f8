// A record selection made by a person on a real display, in a bound grid over a
// SQLite file of 5,000 records: the person drags down the row bar, pages far
// down with the scroll bar and Shift-clicks a row there. Every record from the
// one pressed first to the one Shift-clicked is selected, the records outside
// that span are not, and the window shows its rows in the selection colour.
#include <memory>
#include <string>

#include "grid/db/CustomDBGrid.h"
#include "grid/db/GridData.h"
#include "platform/data/ADOConnection.h"
#include "platform/data/ADODataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/core/Forms.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using BoundGridTest = ProgramOnDisplayTest;

// The grid's window of records and what a person asks of it.
struct RecordsWindow {
    std::unique_ptr<plat::TForm> form = std::make_unique<plat::TForm>(nullptr);
    plat::TADOConnection* connection = new plat::TADOConnection(form.get());
    plat::TADOTable* table = new plat::TADOTable(form.get());
    plat::TDataSource* source = new plat::TDataSource(form.get());
    grid::TtsCustomDBGrid* grid = new grid::TtsCustomDBGrid(form.get());

    explicit RecordsWindow(const fs::path& file)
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

TEST_F(BoundGridTest, APersonDragsDownTheRowBarAndShiftClicksFarBelow)
{
    const fs::path file = Folder() / "registros.db";
    Sqlite(file, "CREATE TABLE Chuvas (RegistroID INTEGER PRIMARY KEY, Total REAL)");
    Sqlite(file, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                 "INSERT INTO Chuvas SELECT i, i % 500 FROM n");
    RecordsWindow w(file);
    w.form->Show();
    RunWithoutProgram([&](Person& p) {
        p.WaitForm("Registros");
        p.WaitUntil("the grid shows its records", [&] { return w.IdAt(1) == 1; });
        const QPoint from = p.At(w.grid, p.Ask([&] { return w.RowBar(2); }));
        const QPoint to = p.At(w.grid, p.Ask([&] { return w.RowBar(5); }));
        p.Drag(from, to);
        p.WaitUntil("the drag selects records 2 to 5", [&] {
            return !w.Selected(1) && w.Selected(2) && w.Selected(3) && w.Selected(4) && w.Selected(5) &&
                   !w.Selected(6);
        });
        p.Screenshot("boundgrid-dragged");
        // Page after page down, by the scroll bar's trough below its thumb.
        const QRect client = p.Rect(w.grid);
        const QPoint trough(client.right() + 8, client.bottom() - 30);
        for (int page = 0; page < 20; ++page)
            p.Click(trough);
        p.WaitUntil("the window is far down", [&] { return w.IdAt(1) > 60; });
        const int rows = p.Ask([&] { return w.grid->GridData().GetRecordCount(); });
        const int target = p.Ask([&] { return w.IdAt(rows - 1); });
        p.ClickWith(p.At(w.grid, p.Ask([&] { return w.RowBar(rows - 1); })), Person::kShift);
        p.WaitUntil("the Shift-click selects every record from 2 on", [&] {
            return w.Selected(2) && w.Selected(target / 2) && w.Selected(target - 1) && w.Selected(target);
        });
        EXPECT_FALSE(p.Ask([&] { return w.Selected(1); }));
        EXPECT_FALSE(p.Ask([&] { return w.Selected(target + 1); }));
        p.Pause(200);
        const QImage screen = p.Screenshot("boundgrid-shift-clicked");
        for (int row = 1; row < rows; ++row) {
            const QPoint at = p.At(w.grid, p.Ask([&] { return w.DataCell(row); }));
            EXPECT_EQ(screen.pixelColor(at), QColor(255, 0, 0)) << "window row " << row << " shows selected";
        }
        const QPoint last = p.At(w.grid, p.Ask([&] { return w.DataCell(rows); }));
        EXPECT_NE(screen.pixelColor(last), QColor(255, 0, 0)) << "the record after the span shows unselected";
    });
    EXPECT_GT(std::stoi(Sqlite(file, "SELECT count(*) FROM Chuvas")), 4999);
}

}  // namespace
}  // namespace display

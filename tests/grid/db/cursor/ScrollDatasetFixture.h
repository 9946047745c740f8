#pragma once
// A bound grid on the cursor-buffering strategy over a real SQLite file: a table
// Serie (Id INTEGER PRIMARY KEY, Nome, Valor) of n records, its record window as
// many rows high as the test asks, and the file's own connection for the changes
// "another user" makes.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/cursor/ScrollDataset.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/cursor/CursorTable.h"
#include "tests/platform/data/cursor/CursorTestFile.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid::testing {

// The client holds the heading and rows whole rows; only the vertical bar shows.
class CursorGrid : public TtsCustomDBGrid {
public:
    explicit CursorGrid(int rows = 10) : TtsCustomDBGrid(nullptr)
    {
        SetGridScrollBars(ssVertical);
        SetBounds(0, 0, 400, 300);
        SizeForRows(rows);
    }
    void SizeForRows(int rows) { SetClientHeight(FixedAreaHeight() + rows * DefaultRowHeight()); }
    // The cells of the heading and the first rows as the grid paints them now.
    QImage PaintedCells(int rows)
    {
        Invalidate();
        Update();
        const plat::TRect a = CellRect(0, 0);
        const plat::TRect b = CellRect(ColCount() - 1, rows);
        return WindowImage().copy(a.Left, a.Top, b.Right - a.Left, b.Bottom - a.Top);
    }
    using TtsCustomDBGrid::VertScrollRange;
    using TtsCustomDBGrid::ScrollPosToRecord;
};

class ScrollDatasetScene : public plat::test::UiTest {
protected:
    // Fills Serie with n records through one statement.
    void MakeRecords(int n)
    {
        file.Run("CREATE TABLE Serie (Id INTEGER PRIMARY KEY, Nome TEXT(20), Valor REAL)");
        file.Run("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + std::to_string(n) +
                 ") INSERT INTO Serie SELECT i, 'N' || i, i * 1.5 FROM k WHERE " + std::to_string(n) + " > 0");
    }

    // A second table to look the records up in: stations 1..30 named "Estação i"
    // and labelled "Ni" as record i's Nome; the connection is open afterwards.
    void MakeStations()
    {
        file.Run("CREATE TABLE Estacao (Codigo INTEGER PRIMARY KEY, Rotulo TEXT(10), Nome TEXT(30))");
        file.Run("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 30) "
                 "INSERT INTO Estacao SELECT i, 'N' || i, 'Estação ' || i FROM k");
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.FileName());
        connection.Open();
    }

    // Binds the grid (window rows high) to the table and opens it.
    void Bind(CursorGrid& g, bool exactCount = true)
    {
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.FileName());
        if (!connection.Connected())
            connection.Open();
        table.SetConnection(&connection);
        table.SetTableName("Serie");
        source.SetDataSet(&table);
        g.SetName("dbgSerie");
        g.SetExactRowCount(exactCount);
        g.SetDataSourceProp(&source);
        table.Open();
    }

    TtsScrollDataset& Data() { return grid.ScrollData(); }

    // The Id of the record in window row r, read through the fields as the grid
    // reads it; 0 for the placeholder of a pending insert.
    int IdOfRow(int r)
    {
        const TtsActiveRowGuard guard(Data());
        Data().SetActiveRecord(r);
        if (Data().GetRowBookmark(r).empty())
            return 0;
        return table.FieldByName("Id")->AsInteger();
    }
    std::vector<int> Window()
    {
        std::vector<int> ids;
        for (int r = 1; r <= Data().GetRecordCount(); ++r)
            ids.push_back(IdOfRow(r));
        return ids;
    }
    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> ids;
        for (int i = from; i <= to; ++i)
            ids.push_back(i);
        return ids;
    }
    // The dataset's bookmark of record id, read without moving the dataset.
    std::string Mark(int id)
    {
        const int field = table.FieldByName("Id")->Index();
        for (int p = 0; p < table.RecordCount(); ++p) {
            if (table.ValueAt(p, field).AsInteger() != id)
                continue;
            table.SetActiveBuffer(p);
            const std::string mark = table.Bookmark();
            table.SetActiveBuffer(-1);
            return mark;
        }
        return "";
    }

    // A second grid of the same size over the same table, on the standard strategy.
    void BindStandard()
    {
        other.SetConnection(&connection);
        other.SetTableName("Serie");
        otherSource.SetDataSet(&other);
        standard.SetName("dbgPadrao");
        standard.SetDataSourceProp(&otherSource);
        standard.SetDatasetType(dstStandard);
        other.Open();
    }
    // The Ids a grid shows from its top row, as many as the rows shown.
    static std::vector<int> Shown(CursorGrid& g, plat::TDataSet& data)
    {
        std::vector<int> ids;
        const int field = data.FieldByName("Id")->Index();
        for (int r = g.TopRow(); r < g.TopRow() + g.VisibleRowCount() && r <= g.GridData().GetRecordCount(); ++r) {
            const std::string mark = g.GridData().GetRowBookmark(r);
            for (int p = 0; p < data.RecordCount(); ++p) {
                data.SetActiveBuffer(p);
                const bool same = data.Bookmark() == mark;
                data.SetActiveBuffer(-1);
                if (same) {
                    ids.push_back(data.ValueAt(p, field).AsInteger());
                    break;
                }
            }
        }
        return ids;
    }

    cursortest::TCursorTestFile file;
    plat::TADOConnection connection{nullptr};
    plat::TCursorTable table{nullptr};
    plat::TDataSource source{nullptr};
    CursorGrid grid{10};
    plat::TCursorTable other{nullptr};
    plat::TDataSource otherSource{nullptr};
    CursorGrid standard{10};
};

}  // namespace grid::testing

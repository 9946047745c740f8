#pragma once
// What the tests of a bound grid's record window share: the table Chuvas written
// on the test's SQLite file with SQLite's own calls (apart from the connection the
// grid reads through), the grid bound to it six rows high, and the window read
// back: the record the dataset stands on, and a cell's paint in a picture of the
// grid (its colour, and how much ink lies on it, which tells a bold font).
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "tests/grid/db/DBGridFixture.h"

namespace grid::testing {

// ---- The file ----------------------------------------------------------------------------

// Runs sql on the file through SQLite itself, in one transaction; a failure fails
// the test with SQLite's message.
inline void ExecOnFile(const std::string& file, const std::string& sql)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(raw, ("BEGIN;" + sql + ";COMMIT;").c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(raw);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The table opened in RegistroID order, the source on it, and the grid named and
// sized for six rows (bound later, by the test, through the source).
template <typename Grid>
void ConnectChuvas(testdb::TTestDatabase& db, plat::TADOTable& table, plat::TDataSource& source, Grid& grid)
{
    table.SetConnection(&db.Connection());
    table.SetTableName("Chuvas");
    table.SetSort("RegistroID");
    source.SetDataSet(&table);
    grid.SetName("dbgChuvas");
    grid.SizeForRows(6);
}

// The file, the table, its source and a grid of the test's kind, connected by the
// test's SetUp once it has written Chuvas.
template <typename Grid>
class ChuvasWindowTest : public ::testing::Test {
protected:
    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    Grid grid{nullptr};
};

// ---- Reading the window back -------------------------------------------------------------

// The RegistroID of the record the dataset stands on.
inline int RegistroId(plat::TDataSet& data) { return data.FieldByName("RegistroID")->AsInteger(); }

// The colour of a cell's background: a little in from its left edge, halfway down,
// where no digit is drawn.
inline QRgb CellBackground(const TtsCustomDBGrid& grid, const QImage& image, int col, int row)
{
    const plat::TRect r = grid.CellRect(col, row);
    return image.pixel(r.Left + 3, (r.Top + r.Bottom) / 2);
}

inline bool CellPainted(const TtsCustomDBGrid& grid, const QImage& image, int col, int row, QRgb colour)
{
    return CellBackground(grid, image, col, row) == colour;
}

// The pixels of a cell, its grid lines left out, that are not of its background.
inline int CellInk(const TtsCustomDBGrid& grid, const QImage& image, int col, int row)
{
    const plat::TRect r = grid.CellRect(col, row);
    const QRgb background = CellBackground(grid, image, col, row);
    int n = 0;
    for (int y = r.Top; y < r.Bottom - 1; ++y)
        for (int x = r.Left; x < r.Right - 1; ++x)
            n += image.pixel(x, y) != background ? 1 : 0;
    return n;
}

}  // namespace grid::testing

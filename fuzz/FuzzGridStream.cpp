// Form-stream bytes read into a grid: bit 0 of the first byte chooses the grid's
// properties alone or a whole stream with its signature and root component, bit 1 a
// data-aware grid (whose record-keyed row and cell items a bound layout carries)
// instead of one that keeps its own data. For a data-aware grid bit 2 binds it to an
// open table of six records first, so that the items read are applied to records,
// and bit 3 closes the table for the read and opens it afterwards, so that they wait
// and are applied when the data comes. The grid is then written out again.
// Fonts and pictures need the offscreen application.
#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "fuzz/FuzzTarget.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/ADOConnection.h"
#include "platform/data/ADODataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Filer.h"
#include "platform/rtl/Streams.h"

namespace {

// The table a bound grid reads its items against: the rows the seeds were saved from.
struct Table {
    plat::TADOConnection connection{nullptr};
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};

    Table()
    {
        const std::string fileName = fuzz::ScratchFolder() + "/Vazel.mdb";
        std::ofstream(fileName).close();  // an empty file is an empty SQLite database
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + fileName +
                                       ";Persist Security Info=False");
        connection.Open();
        connection.Execute("CREATE TABLE Chuvas (RegistroID Integer, Total Double, Primary Key (RegistroID))");
        for (int id = 1; id <= 6; ++id)
            connection.Execute("INSERT INTO Chuvas VALUES (" + std::to_string(id) + ", " + std::to_string(id * 10) + ")");
        table.SetConnection(&connection);
        table.SetTableName("Chuvas");
        table.SetSort("RegistroID");
        table.Open();
        source.SetDataSet(&table);
    }
};

Table* boundTable = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    static Table table;
    boundTable = &table;
    return 0;
}

void fuzz::FuzzOne(std::string_view input)
{
    if (input.empty())
        return;
    const bool dataAware = (input[0] & 2) != 0;
    const bool bind = dataAware && (input[0] & 4) != 0;
    const bool closed = bind && (input[0] & 8) != 0;
    grid::TtsGrid plain(nullptr);
    grid::TtsCustomDBGrid bound(nullptr);
    grid::TtsBaseGrid& grid = dataAware ? static_cast<grid::TtsBaseGrid&>(bound) : plain;
    grid.SetName("Grid1");
    if (!boundTable->table.Active())
        boundTable->table.Open();
    if (bind)
        bound.SetDataSourceProp(&boundTable->source);
    if (closed)
        boundTable->table.Close();
    struct Reopen {
        bool closed;
        // After a read that failed; the grid's own answer to the opening was
        // met by the read's caller already, and the next input opens it anyway.
        ~Reopen()
        {
            try {
                if (closed && !boundTable->table.Active())
                    boundTable->table.Open();
            } catch (...) {
            }
        }
    } reopen{closed};
    plat::TMemoryStream stream;
    stream.WriteBuffer(input.data() + 1, static_cast<std::int64_t>(input.size() - 1));
    stream.SetPosition(0);
    {
        plat::TReader reader(stream);
        if ((input[0] & 1) != 0)
            reader.ReadRootComponent(&grid);
        else
            reader.ReadProperties(grid);
    }
    if (closed)
        boundTable->table.Open();
    plat::TMemoryStream out;
    plat::TWriter writer(out);
    writer.WriteProperties(grid);
}

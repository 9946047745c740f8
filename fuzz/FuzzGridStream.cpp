// Form-stream bytes read into a grid: bit 0 of the first byte chooses the grid's
// properties alone or a whole stream with its signature and root component, bit 1 a
// data-aware grid (whose record-keyed row and cell items a bound layout carries)
// instead of one that keeps its own data. For a data-aware grid bit 2 binds it to an
// open table of six records first, so that the items read are applied to records,
// and bit 3 closes the table for the read and opens it afterwards, so that they wait
// and are applied when the data comes; bit 4 binds it to a table of readings instead,
// whose lookup field shows a station's name by its code, so that a column's list on
// data may bind itself to the lookup dataset. Bit 5 reads the bytes as a saved layout
// (the grid's own loader and its stream component) instead, bit 6 by field name
// rather than by data column. The grid is then written out again.
//
// The application, the tables and a form are made once per process; the grid is made
// anew for every input and freed with it, so every input meets the same grid, as it does
// when replayed alone (a copy back from a twin grid misses what a copy leaves out: a
// store's picture ids, a bound grid's columns). The grid stands on the form, as a grid
// of the program stands on its window: it takes the form's font, and with it what the
// text engine made of that font once, rather than measuring its headings anew. The
// events a grid posted run once it is freed, so no paint it asked for runs and none
// piles up; a grid never painted or shown makes no window image, whatever bounds a
// stream gives it.
// Fonts and pictures need the offscreen application.
#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "fuzz/PostedEvents.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/core/Forms.h"

namespace {

// The tables a bound grid reads its items against: the rows the seeds were saved from.
struct Table {
    plat::TADOConnection connection{nullptr};
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    plat::TADOTable stations{nullptr};
    plat::TADOTable readings{nullptr};
    plat::TDataSource readingSource{nullptr};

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
        Prepare(table, "Chuvas", "RegistroID");
        table.Open();
        source.SetDataSet(&table);
        connection.Execute("CREATE TABLE Estacao (Codigo Integer, Nome String, Primary Key (Codigo))");
        connection.Execute("INSERT INTO Estacao VALUES (10, 'Foz do Areia')");
        connection.Execute("INSERT INTO Estacao VALUES (20, 'Rio Negro')");
        connection.Execute("CREATE TABLE Leituras (Id Integer, Codigo Integer, Primary Key (Id))");
        for (int id = 1; id <= 4; ++id)
            connection.Execute("INSERT INTO Leituras VALUES (" + std::to_string(id) + ", " +
                               std::to_string(id % 2 == 0 ? 10 : 20) + ")");
        Prepare(stations, "Estacao", "Codigo");
        stations.Open();
        Prepare(readings, "Leituras", "Id");
        readings.AddLookupField({"Estacao", plat::TFieldType::ftString, "Codigo", &stations, "Codigo", "Nome"});
        readings.Open();
        readingSource.SetDataSet(&readings);
    }

    void Prepare(plat::TADOTable& t, const std::string& name, const std::string& sort)
    {
        t.SetConnection(&connection);
        t.SetTableName(name);
        t.SetSort(sort);
    }

    plat::TADOTable& Of(bool lookup) { return lookup ? readings : table; }
    plat::TDataSource& SourceOf(bool lookup) { return lookup ? readingSource : source; }
};

// The tables an input's grid may be bound to and the form it stands on, made once.
struct Fixture {
    Table table;
    plat::TForm form{nullptr};
};

Fixture* fixture = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // libFuzzer's plain schedule unless the command line chooses one. Every input here
    // builds a grid and touches a few thousand features, and the entropic schedule
    // searches its list of rare ones for each: in a minute it ran a fifth to a third
    // fewer inputs than the plain schedule and reached about as many edges and fewer
    // features (the runs are in docs/design/checked-builds.md).
    fuzz::DefaultOption(argc, argv, "-entropic=0");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    static Fixture made;
    fixture = &made;
    return 0;
}

void fuzz::FuzzOne(std::string_view input)
{
    if (input.empty())
        return;
    const bool root = (input[0] & 1) != 0;
    const bool dataAware = (input[0] & 2) != 0;
    const bool bind = dataAware && (input[0] & 4) != 0;
    const bool closed = bind && (input[0] & 8) != 0;
    const bool lookup = bind && (input[0] & 16) != 0;
    const bool layout = (input[0] & 32) != 0;
    const bool byDataCol = (input[0] & 64) == 0;
    plat::TADOTable& table = fixture->table.Of(lookup);
    if (!table.Active())
        table.Open();
    const fuzz::FlushPostedEventsAtEnd flushAfterTheGrid;  // the grid's paint requests
    std::optional<grid::TtsGrid> plain;
    std::optional<grid::TtsCustomDBGrid> bound;
    grid::TtsBaseGrid& grid =
        dataAware ? static_cast<grid::TtsBaseGrid&>(bound.emplace(&fixture->form)) : plain.emplace(&fixture->form);
    grid.SetName("Grid1");
    grid.SetParent(&fixture->form);
    if (bind)
        bound->SetDataSourceProp(&fixture->table.SourceOf(lookup));
    if (closed)
        table.Close();
    struct Reopen {
        bool closed;
        plat::TADOTable& table;
        // After a read that failed; the grid's own answer to the opening was
        // met by the read's caller already, and the next input opens it anyway.
        ~Reopen()
        {
            try {
                if (closed && !table.Active())
                    table.Open();
            } catch (...) {
            }
        }
    } reopen{closed, table};
    plat::TMemoryStream stream;
    stream.WriteBuffer(input.data() + 1, static_cast<std::int64_t>(input.size() - 1));
    stream.SetPosition(0);
    if (layout) {
        grid.LoadFromStream(stream, byDataCol);
    } else {
        plat::TReader reader(stream);
        if (root)
            reader.ReadRootComponent(&grid);
        else
            reader.ReadProperties(grid);
    }
    if (closed)
        table.Open();
    plat::TMemoryStream out;
    plat::TWriter(out).WriteProperties(grid);
    fuzz::Report({reinterpret_cast<const char*>(out.Memory()), out.Bytes().size()});
}

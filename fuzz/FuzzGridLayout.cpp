// Saved grid layouts read into a grid: the first byte chooses the load by data
// column (odd) or by field name (even). The grid has field names on its columns
// and keeps its own data, so a layout's column map and cell data meet both load
// modes. A layout the grid refuses must leave it as it was; one it takes is
// written out again.
#include <QApplication>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "fuzz/PostedEvents.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/Streams.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    return 0;
}

namespace {

std::string Saved(grid::TtsGrid& grid)
{
    plat::TMemoryStream out;
    grid.SaveToStream(out, true);
    return std::string(out.Bytes().begin(), out.Bytes().end());
}

}  // namespace

void fuzz::FuzzOne(std::string_view input)
{
    if (input.empty())
        return;
    const fuzz::FlushPostedEventsAtEnd flushAfterTheGrid;  // the grid's paint requests
    grid::TtsGrid grid(nullptr);
    grid.SetName("Grid1");
    grid.GridCols().Item(1)->SetFieldName("Codigo");
    grid.GridCols().Item(2)->SetFieldName("Chuva");
    grid.SetStoreData(true);
    grid.SetCell(1, 1, plat::Variant(std::string("A")));
    const std::string before = Saved(grid);
    plat::TMemoryStream stream;
    stream.WriteBuffer(input.data() + 1, static_cast<std::int64_t>(input.size() - 1));
    stream.SetPosition(0);
    try {
        grid.LoadFromStream(stream, (input[0] & 1) != 0);
    } catch (const plat::EReadError&) {
        fuzz::Check(Saved(grid) == before, "a refused layout changed the grid");
        throw;
    }
    fuzz::Report(Saved(grid));
}

// Form-stream bytes read into a grid: bit 0 of the first byte chooses the grid's
// properties alone or a whole stream with its signature and root component, bit 1 a
// data-aware grid (whose record-keyed row and cell items a bound layout carries)
// instead of one that keeps its own data. The grid is then written out again.
// Fonts and pictures need the offscreen application.
#include <QApplication>
#include <cstdlib>
#include <memory>

#include "fuzz/FuzzTarget.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/rtl/Filer.h"
#include "platform/rtl/Streams.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    return 0;
}

void fuzz::FuzzOne(std::string_view input)
{
    if (input.empty())
        return;
    grid::TtsGrid plain(nullptr);
    grid::TtsCustomDBGrid bound(nullptr);
    grid::TtsBaseGrid& grid = (input[0] & 2) != 0 ? static_cast<grid::TtsBaseGrid&>(bound) : plain;
    grid.SetName("Grid1");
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
    plat::TMemoryStream out;
    plat::TWriter writer(out);
    writer.WriteProperties(grid);
}

// A row sized and then sized back to the grid's default height, by a drag of
// its edge in the row bar (which sizes every row) or by the program, holds
// nothing a stream carries:
// its layout and its form stream are those of a grid whose row was never
// sized, and a grid read back from them writes them again byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/control/plain/Grid.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/stream/StreamedComboScene.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::BytesOf;
using testing::FillStream;

class RowSizedBackTest : public plat::test::UiTest {};

class SizedGrid : public TtsGrid {
public:
    SizedGrid() : TtsGrid(nullptr)
    {
        SetName("Grid1");
        SetBorderStyle(plat::bsNone);
        SetCols(3);
        SetRows(5);
        SetDefaultRowHeight(20);
        SetBounds(0, 0, 300, 200);
    }
};

std::string Layout(TtsBaseGrid& grid)
{
    plat::TMemoryStream stream;
    grid.SaveToStream(stream, true);
    return BytesOf(stream);
}

std::string Form(TtsBaseGrid& grid)
{
    plat::TMemoryStream stream;
    plat::TWriter writer(stream);
    writer.WriteRootComponent(grid);
    return BytesOf(stream);
}

TEST_F(RowSizedBackTest, ARowSizedBackToTheDefaultHeightSavesAsARowNeverSized)
{
    plat::InputSimulator sim(&clock);
    // Drags the bottom edge of display row 2 in the row bar by delta pixels.
    const auto drag = [&](SizedGrid& grid, int delta) {
        grid.Update();
        const int edge = grid.RowTop(2) + grid.GetRowHeights(2) - 1;
        clock.Advance(1000);
        sim.MouseDown(&grid, 3, edge);
        sim.MouseMove(&grid, 3, edge + delta, plat::ssLeft);
        sim.MouseUp(&grid, 3, edge + delta);
    };
    struct Road {
        const char* name;
        std::function<void(SizedGrid&)> steps;
    };
    const Road roads[] = {
        {"dragged down and back up", [&](SizedGrid& g) { drag(g, 10), drag(g, -10); }},
        {"dragged down, the default height set back by the program",
         [&](SizedGrid& g) { drag(g, 10), g.SetDefaultRowHeight(20); }},
        {"set by the program, dragged back", [&](SizedGrid& g) { g.SetRowHeightProp(g.DataRowOf(2), 30), drag(g, -10); }},
    };
    for (const bool moved : {false, true}) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(road.name) + (moved ? ", a row moved" : ""));
            SizedGrid never;
            SizedGrid grid;
            for (SizedGrid* g : {&never, &grid})
                if (moved)
                    g->SetRowDisplayRow(4, 1);
            road.steps(grid);
            ASSERT_EQ(grid.GetRowHeights(2), 20);
            ASSERT_EQ(grid.DataRowOf(2), never.DataRowOf(2));

            const std::string layout = Layout(grid);
            EXPECT_EQ(layout, Layout(never));
            SizedGrid fromLayout;
            plat::TMemoryStream stream;
            FillStream(stream, layout);
            fromLayout.LoadFromStream(stream, true);
            EXPECT_EQ(Layout(fromLayout), layout);

            const std::string form = Form(grid);
            EXPECT_EQ(form, Form(never));
            SizedGrid fromForm;
            plat::TMemoryStream formStream;
            FillStream(formStream, form);
            plat::TReader reader(formStream);
            reader.ReadRootComponent(&fromForm);
            EXPECT_EQ(Form(fromForm), form);
        }
    }
}

}  // namespace
}  // namespace grid

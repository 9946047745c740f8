// The moving end of a drag starts at the pressed cell: a heading press sets
// the drag end row to the heading row as well as the drag end column.
#include <gtest/gtest.h>

#include "tests/grid/control/mouse/MouseGrid.h"

namespace grid {
namespace {

using testing::MouseGrid;

TEST(DragEndTest, AHeadingPressSetsTheDragEndRowToTheHeading)
{
    struct Case {
        const char* name;
        TtsColSelectMode mode;
        int col, row;  // the current cell afterwards
    };
    const Case cases[] = {
        {"column selection", csMulti, 3, 6},
        {"no column selection: the current cell moves to the column", csNone, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseGrid g;
        g.SetColSelectMode(c.mode);
        g.ClickCell(0, 6);
        ASSERT_EQ(g.AnchorRow(), 6);
        g.ClickCell(3, 0);
        EXPECT_EQ(g.AnchorRow(), 0);
        EXPECT_EQ(g.Col(), c.col);
        EXPECT_EQ(g.Row(), c.row);
    }
}

}  // namespace
}  // namespace grid

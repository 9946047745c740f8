// The last item of a range in the grid base and its lists: the cell the client cuts
// off still has bounds (so it is repainted), the one after it has none; an integer
// list takes an insert at its end and refuses one past it; lines aligned to the bottom
// or the centre start at the top exactly when they fill the cell.
#include <gtest/gtest.h>

#include "grid/support/sets/IntegerLists.h"
#include "grid/support/text/TextLines.h"
#include "platform/rtl/Exceptions.h"
#include "tests/grid/support/GridTestLayout.h"

namespace grid {
namespace {

using plat::Rect;
using plat::TRect;

class EdgeGrid : public TCustomGrid_ts {
public:
    EdgeGrid() : TCustomGrid_ts(nullptr) { test::LayOutTestGrid(*this); }

protected:
    void DrawGridCell(int, int, const TRect&, TGridDrawState) override {}
};

// Columns start every 51 pixels and rows every 21 in a 300 by 120 client: column 4 and
// row 4 are the last ones shown entirely, column 5 and row 5 are cut by the client.
TEST(RangeEdges, TheCellTheClientCutsHasBoundsTheOneAfterItNone)
{
    EdgeGrid grid;
    struct Case {
        int left, top, right, bottom;
        TRect bounds;
    };
    const Case cases[] = {
        {4, 1, 4, 1, Rect(204, 21, 254, 41)},
        {5, 1, 5, 1, Rect(255, 21, 300, 41)},
        {6, 1, 6, 1, TRect{}},
        {5, 1, 4, 1, Rect(204, 21, 300, 41)},  // given right to left
        {1, 4, 1, 4, Rect(51, 84, 101, 104)},
        {1, 5, 1, 5, Rect(51, 105, 101, 120)},
        {1, 6, 1, 6, TRect{}},
        {5, 5, 5, 5, Rect(255, 105, 300, 120)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.CellRangeBounds(c.left, c.top, c.right, c.bottom), c.bounds)
            << c.left << "," << c.top << ".." << c.right << "," << c.bottom;
}

TEST(RangeEdges, AnIntegerListTakesAnInsertAtItsEndAndNoneBeyond)
{
    TtsIntegerList list;
    list.Insert(0, 5);  // into an empty list
    list.Insert(1, 7);  // at the end
    list.Insert(0, 3);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get(0), 3);
    EXPECT_EQ(list.Get(2), 7);
    EXPECT_THROW(list.Insert(4, 9), plat::EListError);
    EXPECT_THROW(list.Insert(-1, 9), plat::EListError);
    EXPECT_THROW(list.Get(3), plat::EListError);
    EXPECT_THROW(list.Put(3, 1), plat::EListError);
    list.Delete(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_THROW(list.Delete(2), plat::EListError);
    EXPECT_EQ(list.IndexOf(5), 1);
    EXPECT_EQ(list.IndexOf(7), -1);
}

// Lines 10 pixels high from y = 0 in a cell whose bottom is given.
TEST(RangeEdges, AlignedLinesStartAtTheTopExactlyWhenTheyFillTheCell)
{
    plat::TTextMetric tm;
    tm.tmHeight = 10;
    struct Case {
        TtsVertAlignment alignment;
        int lines;
        int bottom;
        int top;
    };
    const Case cases[] = {
        {vtaBottom, 3, 31, 1}, {vtaBottom, 3, 30, 0}, {vtaBottom, 3, 29, 9},  // no room: the last line shows
        {vtaBottom, 1, 5, -5}, {vtaCenter, 2, 30, 5},   {vtaCenter, 2, 22, 1},
        {vtaCenter, 2, 21, 0}, {vtaCenter, 2, 15, 0},   {vtaTop, 3, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tsFirstLineTopOf(0, Rect(0, 0, 50, c.bottom), c.lines, tm, c.alignment, 0), c.top)
            << c.alignment << " " << c.lines << " lines in " << c.bottom;
}

}  // namespace
}  // namespace grid

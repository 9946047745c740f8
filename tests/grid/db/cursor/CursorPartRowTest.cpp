// Down through a cursor-buffering grid whose last row shows only in part: the
// window holds a record for that row too, so when the current record goes past the
// last whole row the window scrolls, the record shows whole and the part row below
// it still shows the next record, as read from the grid's own painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

class CursorPartRow : public ScrollDatasetScene {
protected:
    void SetUp() override
    {
        MakeRecords(30);
        grid.SetClientHeight(grid.ClientHeight() + grid.DefaultRowHeight() / 2);
        Bind(grid);
        ASSERT_FALSE(grid.IsStandardDataset());
        grid.SetGridMode(gmBrowse);
        grid.SetRowSelectMode(rsSingle);
        sim.Focus(&grid);
    }
    QImage Painted()
    {
        grid.Invalidate();
        grid.Update();
        return grid.WindowImage();
    }
    // The pixels of a cell inside the picture, grid lines left out, that differ from
    // its background just below its top edge, where no letter reaches.
    int Ink(const QImage& image, int col, int row)
    {
        const plat::TRect r = grid.CellRect(col, row);
        const QRgb background = image.pixel(r.Left + 3, r.Top + 1);
        int n = 0;
        for (int y = r.Top; y < std::min(r.Bottom - 1, image.height()); ++y)
            for (int x = r.Left; x < r.Right - 1; ++x)
                n += image.pixel(x, y) != background ? 1 : 0;
        return n;
    }
    plat::InputSimulator sim{&clock};
};

TEST_F(CursorPartRow, ThePartRowKeepsShowingTheNextRecordAsDownGoesPastTheWholeRows)
{
    const int whole = grid.VisibleRowCount();
    ASSERT_EQ(whole, 10);
    for (int step = 1; step <= 15; ++step) {
        Painted();
        sim.PressKey(&grid, plat::VK_DOWN, 0);
        plat::DispatchPendingMessages();
        const QImage image = Painted();
        const int id = table.FieldByName("Id")->AsInteger();
        SCOPED_TRACE("after Down " + std::to_string(step) + ", on record " + std::to_string(id));
        ASSERT_EQ(id, step + 1);
        EXPECT_GE(grid.Row(), grid.TopRow());
        EXPECT_LT(grid.Row(), grid.TopRow() + whole) << "the current record shows whole";
        EXPECT_EQ(IdOfRow(grid.Row()), id);
        const int part = grid.TopRow() + whole;
        ASSERT_LE(part, Data().GetRecordCount()) << "the window holds a record for the part row";
        EXPECT_EQ(IdOfRow(part), id + part - grid.Row()) << "the part row shows the record after the whole rows";
        for (int r = grid.TopRow(); r <= part; ++r) {
            EXPECT_GT(Ink(image, 2, r), 0) << "row " << r << " is painted with its record";
        }
    }
}

}  // namespace
}  // namespace grid::testing

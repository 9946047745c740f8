// A bound grid over a real SQLite table whose paint-cell handler paints a
// cell with a button itself: the grid still draws the cell's button over it.
#include <string>

#include "tests/grid/db/DBGridFixture.h"
#include "platform/ui/core/application/Application.h"

namespace grid::testing {

namespace {

// The handler paints the Total cells of window row 2 green and reports them painted.
class PaintingGrid : public WindowGrid {
public:
    using WindowGrid::WindowGrid;
    int painted = 0;
    std::string key;

    // The right edge (exclusive) of a cell without its own lines.
    int CellRight(int col) const { return CellRect(col, 2).Left + GetColWidths(col) - VertLineWidth(); }

protected:
    bool HasPaintCellHandler() const override { return true; }
    void DoPaintCell(int dataCol, const plat::Variant& rowKey, bool& handled, const TtsCellDrawRecord& record,
                     const plat::TRect& rect) override
    {
        if (dataCol != 2 || record.DataRow != 2)
            return;
        ++painted;
        key = plat::VarToStr(rowKey);
        Canvas().Brush().SetColor(plat::clGreen);
        Canvas().FillRect(rect);
        handled = true;
    }
};

class PaintCellButtonTest : public DBGridTest {};

TEST_F(PaintCellButtonTest, ACellTheHandlerPaintedKeepsItsButton)
{
    plat::Application();
    PaintingGrid g(nullptr);
    g.HandleNeeded();
    OpenTable();
    g.SetDataSourceProp(&source);
    g.DBCol(2)->SetButtonType(btCombo);
    g.Invalidate();
    g.Update();
    ASSERT_GT(g.painted, 0);
    EXPECT_EQ(Name(g.key), "2") << "the record's bookmark is the key";

    const int top = g.CellRect(2, 2).Top;
    const auto at = [&](int fromRight, int down) {
        return plat::ColorToRGB(g.WindowPixel(g.CellRight(2) - fromRight, top + down));
    };
    const plat::TColor green = 0x008000;
    EXPECT_EQ(at(20, 5), green) << "the handler's content";
    EXPECT_EQ(at(14, 5), green) << "the area beside the face is the handler's";
    EXPECT_EQ(at(13, 5), plat::ColorToRGB(plat::clBtnFace)) << "the flat face";
    EXPECT_EQ(at(10, 5), 0x000000u) << "the arrow";
    // A cell the handler left to the grid shows its button as always.
    const int otherTop = g.CellRect(2, 3).Top;
    EXPECT_EQ(plat::ColorToRGB(g.WindowPixel(g.CellRight(2) - 10, otherTop + 5)), 0x000000u);
}

}  // namespace

}  // namespace grid::testing

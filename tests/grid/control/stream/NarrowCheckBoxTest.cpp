// A check-box cell too narrow for its box, beside a button of its own or of
// its row or alone, paints all of itself: the grid shows the same picture at
// every paint, and one read back from its form stream paints as it does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "tests/grid/control/PaintGrid.h"
#include "tests/grid/control/stream/StreamedComboScene.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

class NarrowCheckBoxTest : public plat::test::UiTest {};

// The first pixel where two pictures differ, as "(x,y)"; empty when none does.
std::string FirstDifference(const std::vector<plat::TColor>& got, const std::vector<plat::TColor>& wanted, int width)
{
    if (got.size() != wanted.size())
        return "pictures of other sizes";
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != wanted[i])
            return "(" + std::to_string(static_cast<int>(i) % width) + "," +
                   std::to_string(static_cast<int>(i) / width) + ")";
    return std::string();
}

struct NarrowCase {
    const char* name;
    int width;
    int rowHeight;
    enum { ColumnCombo, ReadOnlyRowCombo, NoButton } button;
};

TEST_F(NarrowCheckBoxTest, ANarrowCheckBoxCellPaintsTheSameAtEveryPaintAndWhenReadBack)
{
    const NarrowCase cases[] = {{"a drop-down list 2 wide", 2, 30, NarrowCase::ColumnCombo},
                                {"a drop-down list 3 wide", 3, 30, NarrowCase::ColumnCombo},
                                {"a read-only row's combo 12 wide", 12, 19, NarrowCase::ReadOnlyRowCombo},
                                {"no button, 2 wide", 2, 30, NarrowCase::NoButton}};
    for (const NarrowCase& c : cases) {
        TtsGrid first(nullptr);
        first.SetName("Grid1");
        first.SetBorderStyle(plat::bsNone);
        first.SetStoreData(true);
        first.SetBounds(0, 0, 150, 240);
        first.SetDefaultRowHeight(c.rowHeight);
        first.SetCols(1);
        first.SetRows(7);
        TtsCol& col = *first.GridCols().Item(1);
        if (c.button == NarrowCase::ColumnCombo) {
            col.SetButtonType(btCombo);
            col.CreateCombo();
            col.SetDropDownStyle(ddDropDownList);
        } else if (c.button == NarrowCase::ReadOnlyRowCombo) {
            first.SetRowReadOnly(2, true);
            first.SetRowButtonType(2, btCombo);
            first.CreateRowCombo(2);
        }
        first.SetDefaultColWidth(c.width);
        col.SetWidth(c.width);
        col.SetControlType(ctCheck);
        for (int r = 1; r <= 7; ++r)
            first.SetCell(1, r, plat::Variant(r % 3));

        const std::vector<plat::TColor> picture = testing::WindowImage(first);
        EXPECT_EQ(FirstDifference(testing::WindowImage(first), picture, first.ClientWidth()), "")
            << c.name << ": painted again";
        TtsGrid back(nullptr);
        testing::ReadFormStream(back, testing::FormStreamOf(first));
        back.Update();
        EXPECT_EQ(FirstDifference(testing::WindowImage(back), picture, first.ClientWidth()), "")
            << c.name << ": read back";
    }
}

}  // namespace
}  // namespace grid

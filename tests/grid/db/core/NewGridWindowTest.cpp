// A grid just made, of every class: the grid keeps its scroll bars itself and
// weighs them once for the defaults it ends with, so a new grid stands in its
// whole window with no bar of the base's nor of its own, both bars' ranges
// empty, the view on its first cells and all of its client waiting to be painted.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "grid/control/plain/Grid.h"
#include "grid/db/combo/DBCombo.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/ui/core/ScrollBars.h"

using namespace grid;

namespace {

struct GridClass {
    std::string name;
    std::function<std::unique_ptr<TtsBaseGrid>()> make;
};

const GridClass Classes[] = {
    {"plain", [] { return std::make_unique<TtsGrid>(nullptr); }},
    {"data-aware", [] { return std::make_unique<TtsCustomDBGrid>(nullptr); }},
    {"combo list", [] { return std::make_unique<TtsComboGrid>(nullptr); }},
    {"combo list on data", [] { return std::make_unique<TtsDBComboGrid>(nullptr); }},
};

}  // namespace

TEST(NewGridWindowTest, ANewGridStandsInItsWholeWindowWithoutBars)
{
    for (const GridClass& c : Classes) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TtsBaseGrid> grid = c.make();
        for (const int bar : {plat::SB_HORZ, plat::SB_VERT}) {
            plat::TScrollInfo info;
            info.fMask = plat::SIF_ALL;
            ASSERT_TRUE(plat::GetScrollInfo(grid.get(), bar, info));
            EXPECT_FALSE(plat::ScrollBarVisible(grid.get(), bar)) << bar;
            EXPECT_EQ(info.nMin, 0) << bar;
            EXPECT_EQ(info.nMax, 0) << bar;
            EXPECT_EQ(info.nPos, 0) << bar;
        }
        EXPECT_FALSE(grid->HorzBarShown());
        EXPECT_FALSE(grid->VertBarShown());
        EXPECT_EQ(grid->ClientWidth(), grid->Width() - 2 * grid->BorderWidth());
        EXPECT_EQ(grid->ClientHeight(), grid->Height() - 2 * grid->BorderWidth());
        EXPECT_EQ(grid->LeftCol(), 1);
        EXPECT_EQ(grid->TopRow(), 1);
        EXPECT_EQ(grid->Col(), 1);
        EXPECT_EQ(grid->Row(), 1);
        EXPECT_EQ(grid->UpdateBounds(), plat::Rect(0, 0, grid->ClientWidth(), grid->ClientHeight()));
    }
}

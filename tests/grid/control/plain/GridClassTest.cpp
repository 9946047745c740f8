#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "grid/control/plain/Grid.h"
#include "grid/support/common/GridErrors.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/GridTestSupport.h"

namespace grid {
namespace {

using testing::EmptyDateTimeDef;
using testing::EmptyImages;

class GridClassTest : public ::testing::Test {
protected:
    GridClassTest()
    {
        plat::Application();
        grid.SetName("Grid1");
    }
    TtsGrid grid{nullptr};
};

TEST_F(GridClassTest, ANewGridHasFourDataColumnsAndRowsBehindTheRowBarAndHeading)
{
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedColCount(), 0);
    EXPECT_EQ(grid.FixedRowCount(), 0);
    EXPECT_EQ(grid.RowBarWidth(), 14);
    EXPECT_EQ(grid.HeadingHeight(), 15);
    EXPECT_EQ(grid.DefaultColWidth(), 64);
    EXPECT_EQ(grid.DefaultRowHeight(), 14);
    EXPECT_EQ(grid.GetColWidths(1), 64);
    EXPECT_EQ(grid.GetRowHeights(4), 14);
    EXPECT_EQ(grid.GridMode(), gmEdit);
    EXPECT_EQ(grid.LineColor(), 0xC0C0C0);
    EXPECT_EQ(grid.HeadingColor(), plat::clBtnFace);
    EXPECT_EQ(grid.SelectionColor(), plat::clHighlight);
    EXPECT_EQ(grid.FocusColor(), plat::clNone);
    EXPECT_EQ(grid.CheckBoxStyle(), stCheck);
    EXPECT_EQ(grid.CheckBoxValues(), "");
    EXPECT_EQ(grid.SpinStartDelay(), 500);
    EXPECT_EQ(grid.SpinRepeatDelay(), 80);
    EXPECT_EQ(grid.ExportDelimiter(), ",");
    EXPECT_EQ(grid.PrintLinesPerPage(), 40);
    EXPECT_EQ(grid.PrintOrientation(), pmLandscape);
    EXPECT_FALSE(grid.StoreData());
    // The grid draws its own lines and keeps its own scroll bars; the base's stay off.
    EXPECT_EQ(grid.GridLineWidth(), 0);
    EXPECT_EQ(grid.HorzLineWidth(), 1);
    EXPECT_EQ(grid.VertLineWidth(), 1);
    EXPECT_TRUE(grid.Options().Empty());
    EXPECT_EQ(grid.TCustomGrid_ts::ScrollBars(), ssNone);
    EXPECT_EQ(grid.ScrollBars(), ssBoth);
    // The current cell is the first data cell.
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.CurrentDataCol(), 1);
    EXPECT_EQ(grid.CurrentDataRow(), 1);
    // The heading font starts as a copy of the grid's font and follows its parent.
    EXPECT_NE(&grid.HeadingFont(), &grid.Font());
    EXPECT_EQ(grid.HeadingFont().Name(), grid.Font().Name());
    EXPECT_EQ(grid.HeadingFont().Size(), grid.Font().Size());
    EXPECT_TRUE(grid.HeadingParentFont());
    EXPECT_FALSE(grid.InDesignMode());
    EXPECT_TRUE(grid.CanFocusGrid());
}

TEST_F(GridClassTest, TheVersionIsAlwaysTheLibrarysOwn)
{
    grid.SetVersion("1.0");
    EXPECT_EQ(grid.Version(), "2.20.24");
}

TEST_F(GridClassTest, CheckBoxValuesAreValidatedAndARefusedTextKeepsTheOldOne)
{
    struct Case {
        std::string values;
        bool accepted;
    };
    const Case cases[] = {{"Yes|No", true}, {"Sim|Não|Talvez", true}, {"", true}, {"Yes", false}, {"Yes|", false}};
    for (const Case& c : cases) {
        grid.SetCheckBoxValues("On|Off");
        if (c.accepted) {
            grid.SetCheckBoxValues(c.values);
            EXPECT_EQ(grid.CheckBoxValues(), c.values);
            continue;
        }
        try {
            grid.SetCheckBoxValues(c.values);
            ADD_FAILURE() << c.values;
        } catch (const EInvalidGridOperation& e) {
            EXPECT_STREQ(e.what(), "Grid1: Invalid CheckBoxValues. CheckBoxValues have the format "
                                   "'Checked|Unchecked|Grayed'. The Grayed value is optional");
        }
        EXPECT_EQ(grid.CheckBoxValues(), "On|Off") << c.values;
    }
}

TEST_F(GridClassTest, GridLinesGiveTheLineWidths)
{
    struct Case {
        TtsGridLines lines;
        int horz;
        int vert;
    };
    for (const Case c : {Case{glVertLines, 0, 1}, Case{glHorzLines, 1, 0}, Case{glNone, 0, 0}, Case{glBoth, 1, 1}}) {
        grid.SetGridLines(c.lines);
        EXPECT_EQ(grid.HorzLineWidth(), c.horz) << c.lines;
        EXPECT_EQ(grid.VertLineWidth(), c.vert) << c.lines;
    }
}

TEST_F(GridClassTest, AComboGridTakesPicturesScalingAndDesignModeFromItsParent)
{
    EmptyImages images(nullptr);
    EmptyImages others(nullptr);
    grid.SetImageList(&images);
    grid.SetAutoScale(true);
    TtsComboGrid combo(nullptr);
    combo.SetParentGrid(&grid);
    EXPECT_TRUE(combo.IsComboGrid());
    EXPECT_EQ(combo.ImageList(), &images);
    EXPECT_TRUE(combo.AutoScale());

    combo.SetImageList(&others);
    combo.SetAutoScale(false);
    EXPECT_EQ(combo.ImageList(), &images);
    EXPECT_TRUE(combo.AutoScale());
    EXPECT_EQ(grid.ImageList(), &images);

    grid.SetState(plat::TComponentStateFlag::Designing, true);
    EXPECT_TRUE(combo.InDesignMode());
    // A list takes the focus only while it is dropped down.
    EXPECT_FALSE(combo.CanFocusGrid());
}

TEST_F(GridClassTest, LinkedDefinitionsThatGoAwayLeaveNothingBehind)
{
    auto images = std::make_unique<EmptyImages>(nullptr);
    auto dateTime = std::make_unique<EmptyDateTimeDef>(nullptr);
    grid.SetImageList(images.get());
    grid.SetDateTimeDef(dateTime.get());
    EXPECT_EQ(dateTime->LinkCount(), 1);
    images.reset();
    dateTime.reset();
    EXPECT_EQ(grid.ImageList(), nullptr);
    EXPECT_EQ(grid.DateTimeDef(), nullptr);

    auto parent = std::make_unique<TtsGrid>(nullptr);
    TtsComboGrid combo(nullptr);
    combo.SetParentGrid(parent.get());
    parent.reset();
    EXPECT_EQ(combo.ParentGrid(), nullptr);
    EXPECT_FALSE(combo.AutoScale());
}

// Counts repaints and lets a test change settings while the grid paints.
class PaintingGrid : public TtsGrid {
public:
    PaintingGrid() : TtsGrid(nullptr) {}
    void Invalidate() override
    {
        ++invalidations;
        TtsGrid::Invalidate();
    }
    int invalidations = 0;
    std::function<void()> whilePainting;

protected:
    void DrawGridCell(int col, int row, const plat::TRect& rect, TGridDrawState state) override
    {
        TtsGrid::DrawGridCell(col, row, rect, state);
        if (whilePainting)
            std::exchange(whilePainting, nullptr)();
    }
};

TEST(GridSettings, APictureSettingChangedWhilePaintingIsKeptWithoutARepaint)
{
    plat::Application();
    PaintingGrid grid;
    grid.SetBounds(0, 0, 200, 100);
    grid.whilePainting = [&grid] { grid.SetStretchPicture(false); };
    grid.Repaint();
    EXPECT_FALSE(grid.StretchPicture());
    EXPECT_EQ(grid.invalidations, 1);  // the repaint's own

    grid.SetShrinkPicture(false);
    EXPECT_EQ(grid.invalidations, 2);
    grid.SetShrinkPicture(false);  // unchanged: nothing
    EXPECT_EQ(grid.invalidations, 2);
}

}  // namespace
}  // namespace grid

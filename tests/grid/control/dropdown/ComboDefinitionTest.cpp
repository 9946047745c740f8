// Where a cell's list comes from: the grid's combo factories (a grid that makes
// none says so), the width a new column or cell list opens with, a definition
// made for the column of the current cell after its list was loaded, and the
// grid's font reaching the form its list shows in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/incell/EditGridControl.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/Rows.h"
#include "grid/support/common/GridErrors.h"
#include "tests/grid/control/dropdown/ComboSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::ComboScene;

class ComboDefinitionTest : public plat::test::UiTest {};

// A grid that leaves its combos to the base: the base's factories answer.
class NoComboGrid : public TtsGrid {
public:
    NoComboGrid() : TtsGrid(nullptr) { SetName("Grid1"); }
    std::unique_ptr<TtsCombo> CreateCombo() override { return TtsBaseGrid::CreateCombo(); }
    std::unique_ptr<TtsBaseGrid> CreateComboGrid() override { return TtsBaseGrid::CreateComboGrid(); }
    using TtsBaseGrid::CreateComboGrid;
};

TEST_F(ComboDefinitionTest, AGridThatMakesNoCombosSaysWhichFactoryIsMissing)
{
    struct Case {
        std::string what;
        std::function<void(NoComboGrid&)> make;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a column's combo", [](NoComboGrid& g) { g.GridCols().Item(1)->CreateCombo(); },
         "Grid1: Cannot create combo box. Method CreateCombo has not been not implemented in derived class"},
        {"a list", [](NoComboGrid& g) { (void)g.CreateComboGrid(); },
         "Grid1: Cannot create combo box. Method CreateComboGrid has not been not implemented in derived class"},
    };
    for (const Case& c : cases) {
        NoComboGrid grid;
        grid.SetCols(2);
        grid.SetRows(2);
        try {
            c.make(grid);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EInvalidGridOperation& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
        EXPECT_EQ(grid.GridCols().Item(1)->Combo(), nullptr) << c.what;
    }
}

// A column's and a cell's list open as wide as the column and a little more; a
// row has no width to give.
TEST_F(ComboDefinitionTest, ANewListIsAsWideAsItsColumn)
{
    ComboScene scene(clock);
    scene.grid.GridCols().Item(2)->SetWidth(90);
    const int rowDefault = [&] {
        TtsGrid bare(nullptr);
        bare.SetCols(1);
        bare.SetRows(1);
        bare.CreateRowCombo(1);
        return bare.GetRowCombo(1)->ComboGrid()->DefaultColWidth();
    }();
    struct Case {
        std::string what;
        std::function<TtsCombo*()> make;
        int width;
    };
    const std::vector<Case> cases = {
        {"column 2", [&] {
             scene.grid.GridCols().Item(2)->CreateCombo();
             return scene.grid.GridCols().Item(2)->Combo();
         },
         100},
        {"cell (2, 3)", [&] {
             scene.grid.CreateCellCombo(2, 3);
             return scene.grid.GetCellComboObject(2, 3);
         },
         100},
        {"row 4", [&] {
             scene.grid.CreateRowCombo(4);
             return scene.grid.GetRowCombo(4);
         },
         rowDefault},
    };
    for (const Case& c : cases) {
        TtsCombo* combo = c.make();
        ASSERT_NE(combo, nullptr) << c.what;
        EXPECT_EQ(combo->ComboGrid()->DefaultColWidth(), c.width) << c.what;
    }
}

// The current cell's column gets a list of its own after its empty list was
// loaded: the next opening shows the new entries, not the list loaded before.
TEST_F(ComboDefinitionTest, AListMadeForTheCurrentCellsColumnIsTheOneThatOpens)
{
    ComboScene scene(clock);
    TtsCol& col = *scene.grid.GridCols().Item(2);
    col.SetButtonType(btCombo);
    scene.Press(plat::VK_TAB);
    ASSERT_EQ(scene.grid.Col(), 2);
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    EXPECT_EQ(scene.List().Rows(), 0) << "the column has no definition yet";
    scene.grid.CloseDropDown(false);
    col.CreateCombo();
    TtsBaseGrid& list = *col.Combo()->ComboGrid();
    list.SetStoreData(true);
    list.SetRows(2);
    list.SetCell(1, 1, plat::Variant("north"));
    list.SetCell(1, 2, plat::Variant("south"));
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    EXPECT_EQ(scene.List().Rows(), 2);
    EXPECT_EQ(plat::VarToStr(scene.List().Cell(1, 2)), "south");
    scene.grid.CloseDropDown(false);
}

// A definition that changes or goes is forgotten at once: the next opening
// copies the column's new list, and no freed combo stays the active one.
TEST_F(ComboDefinitionTest, AComboSetOnTheCurrentColumnOrFreedIsForgotten)
{
    ComboScene scene(clock);
    TtsCol& col = *scene.grid.GridCols().Item(1);
    scene.Open();
    ASSERT_EQ(scene.List().Rows(), 3);
    EXPECT_EQ(scene.grid.ActiveCombo(), col.Combo());
    scene.grid.CloseDropDown(false);

    const std::unique_ptr<TtsCombo> other = scene.grid.CreateCombo();
    TtsBaseGrid& otherList = *other->ComboGrid();
    otherList.SetStoreData(true);
    otherList.SetRows(2);
    otherList.SetCell(1, 1, plat::Variant("north"));
    otherList.SetCell(1, 2, plat::Variant("south"));
    col.SetCombo(other.get());
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    EXPECT_EQ(scene.List().Rows(), 2);
    EXPECT_EQ(plat::VarToStr(scene.List().Cell(1, 2)), "south");
    scene.grid.CloseDropDown(false);

    col.SetCombo(nullptr);
    EXPECT_EQ(col.Combo(), nullptr);
    EXPECT_EQ(scene.grid.ActiveCombo(), nullptr) << "the freed combo is not the active one";
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    EXPECT_EQ(scene.List().Rows(), 0) << "the column's default list, empty";
    scene.grid.CloseDropDown(false);
}

// After a reset the grid's own list opens for a cell without a definition as
// a new grid's would: nothing of the definition shown before stays in it.
TEST_F(ComboDefinitionTest, AfterAResetTheDefaultListHasNothingOfTheLastDefinition)
{
    ComboScene scene(clock);
    TtsCombo& definition = scene.Definition();
    definition.SetAutoSearch(asCenter);
    definition.SetValueColSorted(true);
    definition.SetCompareType(ctCaseSensitive);
    TtsBaseGrid& defined = *definition.ComboGrid();
    defined.SetHeadingOn(true);
    defined.SetColor(plat::clYellow);
    defined.SetLineColor(plat::clRed);
    scene.grid.GridCols().Item(2)->SetButtonType(btCombo);
    scene.Open();
    ASSERT_TRUE(scene.List().HeadingOn());
    scene.grid.CloseDropDown(false);

    scene.grid.ResetPropKinds(TtsPropKinds{pkCells});
    scene.Paint();
    scene.Press(plat::VK_TAB);
    ASSERT_EQ(scene.grid.Col(), 2);
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    const TtsBaseGrid& list = scene.List();
    EXPECT_EQ(list.AutoSearch(), asNone);
    EXPECT_FALSE(list.ValueColSorted());
    EXPECT_EQ(list.CompareType(), ctCaseInsensitive);
    EXPECT_FALSE(list.HeadingOn());
    EXPECT_EQ(list.Color(), scene.grid.Color());
    EXPECT_EQ(list.LineColor(), TtsGrid(nullptr).LineColor());
    EXPECT_EQ(list.Rows(), 0);
    EXPECT_EQ(list.GridMode(), gmListBox);
    scene.grid.CloseDropDown(false);
}

// A designer who gives a cell a list-only combo sees the current cell's text
// chosen whole, as such a list will set it; at run time nothing is chosen.
TEST_F(ComboDefinitionTest, AListOnlyComboGivenToACellAtDesignTimeSelectsTheTextWhole)
{
    for (const bool design : {true, false}) {
        ComboScene scene(clock);
        TtsCustomGridControl& editor = scene.grid.EditAdapter();
        ASSERT_EQ(plat::VarToStr(editor.GetValue()), "beta");
        // The selection is what is tested: it starts as a caret inside the text,
        // set through the editor's own interface, nothing typed after it.
        editor.SetSelStart(1);
        editor.SetSelLength(0);
        scene.grid.SetState(plat::TComponentStateFlag::Designing, design);
        const std::unique_ptr<TtsCombo> combo = scene.grid.CreateCombo();
        combo->SetDropDownStyle(ddDropDownList);
        scene.grid.SetCellComboObject(2, 2, combo.get());
        EXPECT_EQ(editor.GetSelLength(), design ? 4 : 0) << design;
        scene.grid.SetState(plat::TComponentStateFlag::Designing, false);
    }
}

TEST_F(ComboDefinitionTest, TheGridsFontReachesTheFormItsListShowsIn)
{
    ComboScene scene(clock);
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    scene.grid.CloseDropDown(false);
    plat::TForm& listForm = *scene.List().ParentForm();
    scene.grid.Font().SetSize(scene.grid.Font().Size() + 5);
    scene.grid.Font().SetName("Courier");
    EXPECT_EQ(listForm.Font().Size(), scene.grid.Font().Size());
    EXPECT_EQ(listForm.Font().Name(), "Courier");
}

}  // namespace
}  // namespace grid

// The combo list of a cell: where it opens against a fixed work area, what
// closes it without taking a value, and its keys (Enter taking the current
// entry into the cell).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/DropDownState.h"
#include "grid/control/dropdown/DropDownForm.h"
#include "platform/ui/core/application/Screen.h"
#include "tests/grid/control/dropdown/ComboSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::ComboScene;

class ComboDropDownTest : public plat::test::UiTest {};

plat::TForm& ListForm(testing::ComboTestGrid& grid) { return *grid.DropDownGrid()->ParentForm(); }

TEST_F(ComboDropDownTest, TheListOpensUnderTheCellAboveItNearTheBottomAndInsideTheRightEdge)
{
    struct Case {
        std::string what;
        int formLeft;
        int formTop;
        int listColWidth;
        // Expected corner, from the cell's screen rectangle and the list's size.
        bool above;
        bool toRightEdge;
        bool alignedRight;
    };
    const std::vector<Case> cases = {
        {"under the cell", 100, 100, 80, false, false, false},
        {"above near the bottom", 100, 700, 80, true, false, false},
        {"moved left near the right edge", 990, 100, 80, false, true, false},
        {"moved right when narrower", 100, 100, 30, false, false, true},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock, c.formLeft, c.formTop);
        scene.Definition().ComboGrid()->SetDefaultColWidth(c.listColWidth);
        scene.Open();
        ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
        const plat::TForm& listForm = ListForm(scene.grid);
        const plat::TRect cell = scene.grid.CellBounds(1, 1);
        const plat::TPoint bottomLeft = scene.grid.ClientToScreen(plat::Point(cell.Left, cell.Bottom));
        const int width = listForm.Width();
        const int height = listForm.Height();
        EXPECT_EQ(scene.List().Width(), width) << c.what;
        int x = bottomLeft.X;
        int y = bottomLeft.Y;
        if (c.alignedRight)
            x += (cell.Right - cell.Left) - width;
        if (c.toRightEdge)
            x = 1024 - width;
        if (c.above)
            y = bottomLeft.Y + scene.grid.HorzLineWidth() - scene.grid.GetRowHeights(1) - height;
        EXPECT_EQ(listForm.Left(), x) << c.what;
        EXPECT_EQ(listForm.Top(), y) << c.what;
        EXPECT_LE(listForm.Left() + width, 1024) << c.what;
        EXPECT_LE(listForm.Top() + height, 768) << c.what;
    }
}

TEST_F(ComboDropDownTest, APressElsewhereOrADeactivationClosesTheListWithoutTakingAValue)
{
    struct Case {
        std::string what;
        int how;  // 0 another control, 1 another form, 2 the application deactivated, 3 another form activated
    };
    const std::vector<Case> cases = {
        {"another control", 0}, {"another form", 1}, {"application deactivated", 2}, {"another form activated", 3}};
    for (const Case& c : cases) {
        ComboScene scene(clock);
        scene.sim.Activate(&scene.form);
        scene.Open();
        ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
        EXPECT_TRUE(scene.GridHasFocus()) << c.what;
        switch (c.how) {
        case 0: scene.sim.MouseDown(&scene.other, 5, 5); break;
        case 1: scene.sim.MouseDown(&scene.otherForm, 5, 5); break;
        case 2: scene.sim.DeactivateApplication(); break;
        default: scene.sim.Activate(&scene.otherForm); break;
        }
        plat::DispatchPendingMessages();
        EXPECT_FALSE(scene.grid.ComboDropDownVisible()) << c.what;
        EXPECT_EQ(scene.log, (Strings{"Init(1,1)", "DropDown(1,1)", "RollUp(1,1)"})) << c.what;
        EXPECT_EQ(scene.grid.Cell(1, 1).AsString(), "beta") << c.what;
        if (c.how == 0)
            scene.sim.MouseUp(&scene.other, 5, 5);
        if (c.how == 1)
            scene.sim.MouseUp(&scene.otherForm, 5, 5);
    }
}

// The list is as high as its rows and as wide as its columns inside the border
// it is drawn with, so no entry is cut and no scroll bar shows while all fit.
TEST_F(ComboDropDownTest, TheListShowsItsRowsAndColumnWholeInsideItsBorder)
{
    struct Case {
        std::string what;
        plat::TFormBorderStyle border;
        int entries;
        int dropDownRows;
        int rowsShown;
        bool scrollBar;
    };
    const std::vector<Case> cases = {
        {"three entries, three rows, single border", plat::bsSingle, 3, 3, 3, false},
        {"three entries, four rows asked", plat::bsSingle, 3, 4, 3, false},
        {"five entries, three rows", plat::bsSingle, 5, 3, 3, true},
        {"three entries, three rows, no border", plat::bsNone, 3, 3, 3, false},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock);
        TtsBaseGrid& definition = *scene.Definition().ComboGrid();
        definition.SetBorderStyle(c.border);
        definition.SetRows(c.entries);
        for (int row = 4; row <= c.entries; ++row)
            definition.SetCell(1, row, plat::Variant("more"));
        scene.Definition().SetDropDownRows(c.dropDownRows);
        scene.Open();
        ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
        TtsBaseGrid& list = scene.List();
        EXPECT_EQ(list.ClientHeight(), c.rowsShown * list.DefaultRowHeight()) << c.what;
        EXPECT_EQ(list.ClientWidth(), list.GetColWidths(1)) << c.what;
        EXPECT_EQ(list.Height(), ListForm(scene.grid).Height()) << c.what;
        EXPECT_EQ(list.Width() - list.ClientWidth() - 2 * list.BorderWidth() > 0, c.scrollBar) << c.what;
        scene.grid.CloseDropDown(false);
    }
}

// With a search set the list opens on the entry of the cell's text; without
// one on its first entry.
TEST_F(ComboDropDownTest, TheListOpensOnTheCellsEntryWhenItSearches)
{
    for (const auto& [search, row] : {std::pair{asNone, 1}, std::pair{asTop, 2}}) {
        ComboScene scene(clock);
        scene.Definition().SetAutoSearch(search);
        scene.Open();
        ASSERT_TRUE(scene.grid.ComboDropDownVisible());
        EXPECT_EQ(scene.List().CurrentDataRow(), row) << "search " << search;
        EXPECT_TRUE(scene.List().GetRowSelected(row)) << "search " << search;
        scene.grid.CloseDropDown(false);
    }
}

// Enter on the open list takes its current entry through the value column:
// without a value column, or with one outside the list's columns, the cell
// keeps its value unless the handler gives one; the editor shows again.
TEST_F(ComboDropDownTest, TakingAnEntryGoesThroughTheValueColumnAndTheCellsType)
{
    struct Case {
        std::string what;
        int valueCol;
        plat::Variant entry;       // the list's first entry
        plat::Variant fromHandler; // what OnComboGetValue gives
        std::string cell;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"the value column", 1, plat::Variant("alpha"), plat::Variant(), "alpha", ""},
        {"no value column", 0, plat::Variant("alpha"), plat::Variant(), "beta", ""},
        {"a value column beyond the columns", 2, plat::Variant("alpha"), plat::Variant(), "beta", ""},
        {"beyond the columns the handler gives it", 2, plat::Variant("alpha"), plat::Variant("delta"), "delta", ""},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock);
        scene.grid.GridCols().Item(1)->SetControlType(ctText);
        scene.Definition().SetValueCol(c.valueCol);
        scene.Definition().ComboGrid()->SetCell(1, 1, c.entry);
        scene.grid.OnComboGetValue = [&](plat::TObject*, TtsBaseGrid*, int, int, int, plat::Variant& value) {
            if (!c.fromHandler.IsEmpty())
                value = c.fromHandler;
        };
        const std::size_t shown = prompter.Shown().size();
        scene.Open();
        ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
        scene.Press(plat::VK_RETURN);
        EXPECT_FALSE(scene.grid.ComboDropDownVisible()) << c.what;
        EXPECT_EQ(plat::VarToStr(scene.grid.CurrentCellValue()), c.cell) << c.what;
        EXPECT_TRUE(scene.grid.CellEditorShown()) << c.what;
        EXPECT_TRUE(scene.GridHasFocus()) << c.what;
        std::string error;
        for (std::size_t i = shown; i < prompter.Shown().size(); ++i)
            error += prompter.Shown()[i].Text();
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST_F(ComboDropDownTest, AtDesignTimeTheListLiesOnTheGridsFormUnderTheCellAndGoesBackWhenClosed)
{
    ComboScene scene(clock);
    scene.grid.SetState(plat::TComponentStateFlag::Designing, true);
    scene.grid.DropDownAt(1, 1);
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    TtsBaseGrid& list = scene.List();
    EXPECT_EQ(list.Parent(), &scene.form);
    EXPECT_EQ(list.Top(), scene.grid.Top() + scene.grid.CellBounds(1, 1).Bottom);
    scene.grid.CloseDropDown(false);
    EXPECT_FALSE(scene.grid.ComboDropDownVisible());
    EXPECT_NE(list.Parent(), &scene.form);
}

TEST_F(ComboDropDownTest, APressOnTheListOrTheGridLeavesItOpen)
{
    ComboScene scene(clock);
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    EXPECT_TRUE(scene.grid.HookPress(&scene.List()) == false);
    EXPECT_TRUE(scene.grid.HookPress(&scene.grid) == false);
    EXPECT_TRUE(scene.grid.ComboDropDownVisible());
    scene.grid.CloseDropDown(false);
}

TEST_F(ComboDropDownTest, TheKeysWhileTheListIsOpen)
{
    struct Case {
        std::string what;
        std::uint16_t key;
        plat::TShiftState shift;
        bool open;
        std::string cell;
        int col;
        int listRow;
    };
    // The list opens on its first row, alpha.
    const std::vector<Case> cases = {
        {"Esc closes", plat::VK_ESCAPE, 0, false, "beta", 1, 1},
        {"Tab closes and moves on", plat::VK_TAB, 0, false, "beta", 2, 1},
        {"Enter takes the current row", plat::VK_RETURN, 0, false, "alpha", 1, 1},
        {"Down moves the list", plat::VK_DOWN, 0, true, "beta", 1, 2},
        {"F4 on the same cell closes", plat::VK_F4, 0, false, "beta", 1, 1},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock);
        scene.Open();
        ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
        scene.Press(c.key, c.shift);
        EXPECT_EQ(scene.grid.ComboDropDownVisible(), c.open) << c.what;
        EXPECT_EQ(plat::VarToStr(scene.grid.Cell(1, 1)), c.cell) << c.what;
        EXPECT_EQ(scene.grid.Col(), c.col) << c.what;
        EXPECT_EQ(scene.List().CurrentDataRow(), c.listRow) << c.what;
        EXPECT_TRUE(scene.GridHasFocus()) << c.what;
        scene.grid.CloseDropDown(false);
    }
}

// The rest of the list's keys: those that move in the list when the editor has
// no use for them, and those that close it.
TEST_F(ComboDropDownTest, TheListsMovingAndClosingKeysFollowTheCellsStyle)
{
    struct Case {
        std::string what;
        TtsDropDownStyle style;
        std::uint16_t key;
        plat::TShiftState shift;
        bool open;
        int listRow;
    };
    const std::vector<Case> cases = {
        {"Shift+Tab closes", ddDropDown, plat::VK_TAB, plat::ssShift, false, 1},
        {"Alt+Down on the same cell closes", ddDropDown, plat::VK_DOWN, plat::ssAlt, false, 1},
        {"Alt+Up on the same cell closes", ddDropDown, plat::VK_UP, plat::ssAlt, false, 1},
        {"Up on the first entry stays", ddDropDown, plat::VK_UP, 0, true, 1},
        {"Page Down goes a page on", ddDropDown, plat::VK_NEXT, 0, true, 3},
        {"Ctrl+Down goes to the last entry", ddDropDown, plat::VK_DOWN, plat::ssCtrl, true, 3},
        {"End in a typed cell is the editor's", ddDropDown, plat::VK_END, 0, true, 1},
        {"End in a list-only cell goes to the last entry", ddDropDownList, plat::VK_END, 0, true, 3},
        {"Down in a list-only cell moves the list", ddDropDownList, plat::VK_DOWN, 0, true, 2},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock);
        scene.Definition().SetDropDownStyle(c.style);
        scene.Open();
        ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
        scene.Press(c.key, c.shift);
        EXPECT_EQ(scene.grid.ComboDropDownVisible(), c.open) << c.what;
        EXPECT_EQ(plat::VarToStr(scene.grid.Cell(1, 1)), "beta") << c.what;
        EXPECT_EQ(scene.List().CurrentDataRow(), c.listRow) << c.what;
        // Shift+Tab goes on after closing the list; from the first cell it leaves
        // the grid for the window's previous control, as Tab leaves the last.
        EXPECT_EQ(scene.GridHasFocus(), c.key != plat::VK_TAB) << c.what;
        scene.grid.CloseDropDown(false);
    }
}

// While the list is open, an arrow it does not take (the editor wraps its text
// over lines and holds no selection) does nothing: the current cell stays on
// the cell the list belongs to, so the entry taken next goes there.
TEST_F(ComboDropDownTest, AnArrowTheListDoesNotTakeLeavesTheCurrentCellWithTheList)
{
    struct Case {
        std::string what;
        std::uint16_t key;
    };
    const std::vector<Case> cases = {
        {"Down", plat::VK_DOWN}, {"Page Down", plat::VK_NEXT}, {"Right", plat::VK_RIGHT}};
    for (const Case& c : cases) {
        ComboScene scene(clock);
        // A column too narrow for "beta" on one line, rows high enough to wrap.
        scene.grid.GridCols().Item(1)->SetWidth(26);
        scene.grid.SetDefaultRowHeight(48);
        scene.Paint();
        scene.Press(plat::VK_F2);
        scene.Open();
        ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
        scene.Press(c.key);
        EXPECT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
        EXPECT_EQ(scene.grid.CurrentDataCol(), 1) << c.what;
        EXPECT_EQ(scene.grid.CurrentDataRow(), 1) << c.what;
        scene.Press(plat::VK_RETURN);
        EXPECT_EQ(plat::VarToStr(scene.grid.Cell(1, 1)), "alpha") << c.what << ": the entry goes to the list's cell";
        EXPECT_EQ(plat::VarToStr(scene.grid.Cell(1, 2)), "") << c.what;
        EXPECT_EQ(plat::VarToStr(scene.grid.Cell(2, 1)), "") << c.what;
        scene.grid.CloseDropDown(false);
    }
}

// The program makes the row of the cell whose list is open read-only, and the
// grid moves the current cell to the next row: the list closes with the cell
// it was open for, and Enter then puts no entry into the cell reached.
TEST_F(ComboDropDownTest, TheOpenListClosesWhenTheProgramMovesTheCurrentCellOffItsCell)
{
    ComboScene scene(clock);
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    scene.grid.SetRowReadOnly(1, true);
    scene.Paint();
    ASSERT_EQ(scene.grid.CurrentDataRow(), 2);
    EXPECT_FALSE(scene.grid.ComboDropDownVisible());
    EXPECT_EQ(scene.grid.DropDownDataRow(), -1);
    scene.Press(plat::VK_RETURN);
    EXPECT_EQ(plat::VarToStr(scene.grid.Cell(1, 2)), "");
    scene.grid.CloseDropDown(false);
}

// The program makes the current cell's column read-only, and the grid moves
// the current cell to the next column, which has a list of its own: the list
// that opens there is that column's, not the one loaded for the cell left.
TEST_F(ComboDropDownTest, AListOpensWithTheEntriesOfTheCellTheProgramMovedTheCurrentCellTo)
{
    ComboScene scene(clock);
    TtsCol& second = *scene.grid.GridCols().Item(2);
    second.SetButtonType(btCombo);
    second.CreateCombo();
    TtsBaseGrid& entries = *second.Combo()->ComboGrid();
    entries.SetStoreData(true);
    entries.SetRows(2);
    entries.SetCell(1, 1, plat::Variant("delta"));
    entries.SetCell(1, 2, plat::Variant("epsilon"));
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    scene.Press(plat::VK_ESCAPE);
    scene.grid.GridCols().Item(1)->SetReadOnly(true);
    scene.Paint();
    ASSERT_EQ(scene.grid.CurrentDataCol(), 2);
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    EXPECT_EQ(scene.List().Rows(), 2);
    EXPECT_EQ(plat::VarToStr(scene.List().Cell(1, 1)), "delta");
    scene.Press(plat::VK_RETURN);
    EXPECT_EQ(plat::VarToStr(scene.grid.Cell(2, 1)), "delta");
}

// The program lets the list-only cell take typing while the person has
// scrolled it out of view: a letter typed then brings the cell back and goes
// into its text.
TEST_F(ComboDropDownTest, ALetterTypedAfterTheCellTookTypingOutOfViewGoesIntoIt)
{
    ComboScene scene(clock);
    scene.grid.SetRows(30);
    scene.Definition().SetDropDownStyle(ddDropDownList);
    scene.Paint();
    scene.sim.Scroll(&scene.grid, plat::SB_VERT, plat::SB_PAGEDOWN, 0);
    scene.Paint();
    ASSERT_GT(scene.grid.TopRow(), 1);
    scene.Definition().SetDropDownStyle(ddDropDown);
    scene.Paint();
    plat::TWinControl* target = scene.Target();
    scene.sim.KeyDown(target, 'X');
    scene.sim.Type(scene.Target(), "x");
    scene.sim.KeyUp(scene.Target(), 'X');
    plat::DispatchPendingMessages();
    EXPECT_EQ(scene.grid.TopRow(), 1);
    scene.Press(plat::VK_RETURN);
    const std::string text = plat::VarToStr(scene.grid.Cell(1, 1));
    EXPECT_NE(text.find('x'), std::string::npos) << text;
}

// F4 and Alt+Down open the list only for an editable cell with a combo button.
TEST_F(ComboDropDownTest, TheListOpensByKeyOnlyInAnEditableComboCell)
{
    struct Case {
        std::string what;
        std::function<void(ComboScene&)> prepare;
        std::uint16_t key;
        plat::TShiftState shift;
        bool open;
    };
    const std::vector<Case> cases = {
        {"F4", [](ComboScene&) {}, plat::VK_F4, 0, true},
        {"Alt+Down", [](ComboScene&) {}, plat::VK_DOWN, plat::ssAlt, true},
        {"a read-only column", [](ComboScene& s) { s.grid.GridCols().Item(1)->SetReadOnly(true); }, plat::VK_F4, 0,
         false},
        {"a browsing grid", [](ComboScene& s) { s.grid.SetGridMode(gmBrowse); }, plat::VK_F4, 0, false},
        {"no combo button", [](ComboScene& s) { s.grid.GridCols().Item(1)->SetButtonType(btNone); }, plat::VK_F4, 0,
         false},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock);
        c.prepare(scene);
        scene.Paint();
        scene.Press(c.key, c.shift);
        EXPECT_EQ(scene.grid.ComboDropDownVisible(), c.open) << c.what;
        EXPECT_EQ(scene.log.empty(), !c.open) << c.what;
        scene.grid.CloseDropDown(false);
    }
}

TEST_F(ComboDropDownTest, AListKnowsItsOwnerAndFillingSwitchesTheSearchOn)
{
    ComboScene scene(clock);
    EXPECT_EQ(scene.Definition().ComboGrid()->ParentGrid(), &scene.grid);
    EXPECT_EQ(scene.Definition().DropDownRows(), 4);
    scene.Definition().SetAutoFill(true);
    EXPECT_EQ(scene.Definition().AutoSearch(), asTop);
}

TEST_F(ComboDropDownTest, AGridFreedWithItsListOpenLeavesNoWatcher)
{
    auto scene = std::make_unique<ComboScene>(clock);
    scene->Open();
    ASSERT_TRUE(scene->grid.ComboDropDownVisible());
    plat::TForm stray(nullptr);
    stray.SetBounds(10, 10, 100, 100);
    scene.reset();
    plat::InputSimulator sim(&clock);
    sim.MouseDown(&stray, 5, 5);
    sim.MouseUp(&stray, 5, 5);
    sim.Activate(&stray);
    sim.DeactivateApplication();
    EXPECT_FALSE(tsDropDownHooksInstalled()) << "no press or activation watcher is left";
    EXPECT_EQ(plat::GetCapture(), nullptr) << "no capture is left";
}

// The grid with its open list, each window's image at its place on the screen,
// beside the test program for a person to look at.
TEST_F(ComboDropDownTest, TheGridWithItsOpenListIsSavedForALook)
{
    ComboScene scene(clock);
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    TtsBaseGrid& list = scene.List();
    list.Invalidate();
    list.Update();
    scene.Paint();
    const plat::TPoint gridAt = scene.grid.ClientToScreen(plat::Point(0, 0));
    const plat::TPoint listAt = list.ClientToScreen(plat::Point(0, 0));
    const QImage& gridImage = scene.grid.WindowImage();
    const QImage& listImage = list.WindowImage();
    ASSERT_FALSE(gridImage.isNull());
    ASSERT_FALSE(listImage.isNull());
    const int width = std::max(gridImage.width(), listAt.X - gridAt.X + listImage.width());
    const int height = std::max(gridImage.height(), listAt.Y - gridAt.Y + listImage.height());
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, gridImage);
        painter.drawImage(listAt.X - gridAt.X, listAt.Y - gridAt.Y, listImage);
    }
    // The list lies over the grid under the first cell; its first entry is
    // selected, the others are not, and the entries carry text.
    const int listX = listAt.X - gridAt.X;
    const int listY = listAt.Y - gridAt.Y;
    const int rowHeight = list.DefaultRowHeight();
    EXPECT_EQ(ListForm(scene.grid).Top() - gridAt.Y, scene.grid.CellBounds(1, 1).Bottom);
    EXPECT_EQ(picture.pixel(listX + 2, listY + rowHeight / 2) & 0xFFFFFF,
              listImage.pixel(2, rowHeight / 2) & 0xFFFFFF);
    EXPECT_NE(listImage.pixel(2, rowHeight / 2) & 0xFFFFFF, listImage.pixel(2, rowHeight + rowHeight / 2) & 0xFFFFFF);
    int dark = 0;
    for (int x = 0; x < listImage.width(); ++x)
        for (int y = rowHeight; y < 2 * rowHeight; ++y)
            if (qGray(listImage.pixel(x, y)) < 100)
                ++dark;
    EXPECT_GT(dark, 5);
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/combo-open-list.png"));
    scene.grid.CloseDropDown(false);
}

}  // namespace
}  // namespace grid

#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "grid/support/customgrid/CustomGrid.h"
#include "grid/support/customgrid/InplaceEdit.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/support/GridTestLayout.h"

namespace grid {
namespace {

using plat::InputSimulator;

// A base grid that keeps cell texts of its own and records what the base asks of it.
class InputGrid : public TCustomGrid_ts {
public:
    explicit InputGrid(plat::TComponent* owner = nullptr) : TCustomGrid_ts(owner) {}

    std::map<std::pair<int, int>, std::string> texts;
    std::vector<std::tuple<int, int, std::string>> stored;
    std::vector<std::pair<int, int>> colMoves;
    std::pair<int, int> readOnlyCell{-1, -1};

    using TCustomGrid_ts::EditorMode;
    using TCustomGrid_ts::InplaceEditor;

protected:
    void DrawGridCell(int, int, const plat::TRect&, TGridDrawState) override {}
    std::string EditTextOf(int col, int row) override { return texts[{col, row}]; }
    void StoreEditText(int col, int row, const std::string& text) override
    {
        stored.emplace_back(col, row, text);
        texts[{col, row}] = text;
    }
    int EditMaxLength() override { return std::pair{Col(), Row()} == readOnlyCell ? -1 : 0; }
    void ColMovedNotify(int from, int to) override { colMoves.emplace_back(from, to); }
};

class CustomGridInputTest : public ::testing::Test {
protected:
    CustomGridInputTest()
    {
        test::LayOutTestGrid(grid);
        grid.Update();
        sim.Focus(&grid);
    }
    ~CustomGridInputTest() override { plat::ReleaseCapture(); }

    void AddOptions(TGridOptions more) { grid.SetOptions(grid.Options() + more); }
    void Start(int col, int row)
    {
        grid.MoveCurrent(col, row, true, true);
        grid.Update();
    }
    QImage Picture() const { return grid.WindowImage().copy(); }

    plat::FakeClock clock;
    InputGrid grid;
    InputSimulator sim{&clock};
};

TEST_F(CustomGridInputTest, DraggingAColumnBorderSizesTheColumn)
{
    AddOptions({goColSizing});
    // Column 1 ends at x 101: the border catches from 3 pixels before it.
    for (const auto& [x, sizes] : {std::pair{98, true}, std::pair{96, false}, std::pair{105, true}}) {
        sim.MouseDown(&grid, x, 5);
        EXPECT_EQ(grid.GridState(), sizes ? gsColSizing : gsNormal) << x;
        sim.MouseUp(&grid, x, 5);
        grid.Update();
        clock.Advance(1000);  // no double click
    }
    EXPECT_EQ(grid.GetColWidths(1), 50);

    // Released so that the width would be 1 or less, the column keeps its width;
    // the dotted line is gone again whatever the outcome.
    struct Case {
        int releaseX;
        int width;
    } const cases[] = {{130, 82}, {49, 50}, {30, 50}, {50, 2}};
    for (const Case& c : cases) {
        grid.SetColWidths(1, 50);
        grid.Update();
        const QImage before = Picture();
        sim.MouseDown(&grid, 98, 5);
        sim.MouseMove(&grid, 150, 5);
        EXPECT_NE(Picture(), before);
        EXPECT_EQ(plat::CurrentCursor(), plat::crHSplit);
        sim.MouseUp(&grid, c.releaseX, 5);
        EXPECT_EQ(grid.GetColWidths(1), c.width) << c.releaseX;
        EXPECT_EQ(grid.GridState(), gsNormal);
        if (c.width == 50) {
            EXPECT_EQ(Picture(), before) << c.releaseX;
        }
        clock.Advance(1000);
    }

    // The cursor shows where a press would size; a cancel ends a drag unchanged.
    sim.MouseMove(&grid, 200, 60);
    EXPECT_EQ(plat::CurrentCursor(), plat::crArrow);
    sim.MouseMove(&grid, 152, 5);
    EXPECT_EQ(plat::CurrentCursor(), plat::crHSplit);
    grid.Update();
    const QImage before = Picture();
    sim.MouseDown(&grid, 152, 5);
    sim.MouseMove(&grid, 190, 5);
    grid.Perform(plat::WM_CANCELMODE);
    EXPECT_EQ(grid.GridState(), gsNormal);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(grid.GetColWidths(2), 50);
}

TEST_F(CustomGridInputTest, ShiftClickExtendsTheRangeOnlyWithRangeSelect)
{
    for (const bool range : {true, false}) {
        grid.SetOptions(range ? grid.Options() + TGridOptions{goRangeSelect}
                              : grid.Options() - TGridOptions{goRangeSelect});
        Start(1, 1);
        sim.Click(&grid, 3 * 51 + 10, 3 * 21 + 10, plat::mbLeft, plat::ssShift);
        EXPECT_EQ(grid.Current(), range ? (TGridCoord{1, 1}) : (TGridCoord{3, 3})) << range;
        EXPECT_EQ(grid.Anchor(), (TGridCoord{3, 3})) << range;
        clock.Advance(1000);
    }

    // Held below the grid, timer 1 extends the selection a row per tick and scrolls.
    AddOptions({goRangeSelect});
    Start(1, 1);
    sim.MouseDown(&grid, 60, 30);
    EXPECT_EQ(grid.GridState(), gsSelecting);
    EXPECT_EQ(clock.ActiveTimers(), 1);
    sim.MouseMove(&grid, 60, 90);
    EXPECT_EQ(grid.Anchor(), (TGridCoord{1, 4}));
    sim.MouseMove(&grid, 60, 140);
    clock.Advance(60);
    EXPECT_EQ(grid.Anchor(), (TGridCoord{1, 5}));
    clock.Advance(120);
    EXPECT_EQ(grid.Anchor(), (TGridCoord{1, 7}));
    EXPECT_EQ(grid.TopRow(), 4);
    sim.MouseUp(&grid, 60, 140);
    EXPECT_EQ(clock.ActiveTimers(), 0);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 7}));
}

TEST_F(CustomGridInputTest, DraggingAHeadingMovesTheColumn)
{
    AddOptions({goColMoving});
    grid.SetColWidths(2, 45);  // column 2 from 102 to 146, 3 from 148, 4 from 199
    grid.Update();
    const QImage before = Picture();
    sim.MouseDown(&grid, 120, 5);
    EXPECT_EQ(grid.GridState(), gsColMoving);
    EXPECT_EQ(clock.ActiveTimers(), 1);
    sim.MouseMove(&grid, 220, 5);
    const QImage dragging = Picture();
    EXPECT_NE(dragging, before);
    // The indicator stands at the target's trailing edge (x 249), five pixels wide.
    int inverted = 0;
    for (int x = 240; x < 260; ++x)
        if (dragging.pixel(x, 60) != before.pixel(x, 60))
            ++inverted;
    EXPECT_GE(inverted, 1);
    sim.MouseUp(&grid, 220, 5);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(grid.colMoves, (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(grid.GetColWidths(4), 45);
    EXPECT_EQ(grid.GetColWidths(2), 50);
    EXPECT_EQ(clock.ActiveTimers(), 0);

    // A drag released on its own column moves nothing.
    sim.MouseDown(&grid, 120, 5);
    sim.MouseUp(&grid, 125, 5);
    EXPECT_EQ(grid.colMoves.size(), 1u);
}

TEST_F(CustomGridInputTest, KeysMoveTheCurrentCellByTheTable)
{
    // Columns 1 to 4 and rows 1 to 4 show fully: a page is four.
    struct Case {
        TGridCoord start;
        std::uint16_t key;
        plat::TShiftState shift;
        TGridCoord current;
        TGridCoord anchor;
        int topRow;
    } const cases[] = {
        {{2, 2}, plat::VK_DOWN, 0, {2, 3}, {2, 3}, 1},
        {{2, 2}, plat::VK_DOWN, plat::ssShift, {2, 3}, {2, 2}, 1},
        {{2, 2}, plat::VK_DOWN, plat::ssCtrl, {2, 2}, {2, 2}, 2},
        {{2, 2}, plat::VK_NEXT, 0, {2, 6}, {2, 6}, 5},
        {{2, 2}, plat::VK_NEXT, plat::ssCtrl, {2, 4}, {2, 4}, 1},
        {{2, 2}, plat::VK_HOME, 0, {1, 2}, {1, 2}, 1},
        {{3, 3}, plat::VK_HOME, plat::ssCtrl, {1, 1}, {1, 1}, 1},
        {{2, 2}, plat::VK_END, 0, {19, 2}, {19, 2}, 1},
        {{2, 2}, plat::VK_END, plat::ssCtrl, {19, 49}, {19, 49}, 46},
        {{1, 1}, plat::VK_LEFT, 0, {1, 1}, {1, 1}, 1},
        {{1, 1}, plat::VK_RIGHT, plat::ssCtrl, {5, 1}, {5, 1}, 1},
        {{19, 49}, plat::VK_TAB, 0, {1, 1}, {1, 1}, 1},
        {{1, 1}, plat::VK_TAB, plat::ssShift, {19, 49}, {19, 49}, 46},
        {{4, 1}, plat::VK_TAB, 0, {6, 1}, {6, 1}, 1},  // column 5 is no tab stop
    };
    AddOptions({goTabs});
    grid.SetTabStops(5, false);
    for (const Case& c : cases) {
        grid.SetViewTopRow(1);
        grid.SetViewLeftCol(1);
        Start(c.start.X, c.start.Y);
        sim.PressKey(&grid, c.key, c.shift);
        EXPECT_EQ(grid.Current(), c.current) << c.key << " " << int(c.shift) << " from " << c.start.X;
        EXPECT_EQ(grid.Anchor(), c.anchor) << c.key << " " << int(c.shift);
        EXPECT_EQ(grid.TopRow(), c.topRow) << c.key << " " << int(c.shift);
    }

    // Without goTabs the Tab key moves nothing.
    grid.SetOptions(grid.Options() - TGridOptions{goTabs});
    Start(2, 2);
    sim.PressKey(&grid, plat::VK_TAB);
    EXPECT_EQ(grid.Current(), (TGridCoord{2, 2}));
}

TEST_F(CustomGridInputTest, TypingEditsTheCellAndTheEditorHandsMovesToTheGrid)
{
    AddOptions({goEditing});
    grid.texts[{1, 1}] = "antigo";
    grid.texts[{1, 2}] = "chuva";
    std::vector<std::uint16_t> gridKeys;
    grid.OnKeyDown = [&](plat::TObject*, std::uint16_t& key, plat::TShiftState) { gridKeys.push_back(key); };

    // A character typed into the grid shows the editor over the cell and replaces its text.
    sim.Type(&grid, "n");
    plat::DispatchPendingMessages();
    TInplaceEdit* editor = grid.InplaceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(editor->BoundsRect(), grid.CellRect(1, 1));
    EXPECT_EQ(plat::GetFocus(), editor);
    sim.Type(editor, "ovo");
    EXPECT_EQ(editor->Text(), "novo");
    // Loading the cell stored nothing; each change is stored at once.
    ASSERT_FALSE(grid.stored.empty());
    EXPECT_EQ(grid.stored.front(), std::make_tuple(1, 1, std::string("n")));
    EXPECT_EQ((grid.texts[{1, 1}]), "novo");

    // Esc goes to the grid and leaves the edit as it is; Down moves to the next row.
    sim.PressKey(editor, plat::VK_ESCAPE);
    EXPECT_EQ(editor->Text(), "novo");
    EXPECT_TRUE(editor->Visible());
    sim.PressKey(editor, plat::VK_DOWN);
    EXPECT_EQ(grid.Current(), (TGridCoord{1, 2}));
    EXPECT_FALSE(editor->Visible());
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(plat::GetFocus(), &grid);
    EXPECT_EQ(gridKeys, (std::vector<std::uint16_t>{plat::VK_ESCAPE, plat::VK_DOWN}));

    // F2 keeps the text and puts the caret after it; Enter ends editing.
    sim.PressKey(&grid, plat::VK_F2);
    EXPECT_TRUE(editor->Visible());
    EXPECT_EQ(editor->Text(), "chuva");
    EXPECT_EQ(editor->SelLength(), 0);
    EXPECT_EQ(editor->CaretPos(), 5);
    sim.PressKey(editor, plat::VK_RETURN);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ((grid.texts[{1, 2}]), "chuva");

    // A cell of maximum length -1 takes no typing.
    grid.readOnlyCell = {1, 3};
    grid.stored.clear();
    Start(1, 3);
    grid.texts[{1, 3}] = "fixo";
    sim.PressKey(&grid, plat::VK_F2);
    sim.Type(editor, "x");
    sim.PressKey(editor, plat::VK_BACK);
    sim.PressKey(editor, plat::VK_DELETE);
    EXPECT_EQ(editor->Text(), "fixo");
    EXPECT_TRUE(grid.stored.empty());
}

TEST_F(CustomGridInputTest, ASecondClickOnTheShownEditorIsADoubleClickOfTheGrid)
{
    AddOptions({goEditing});
    int doubles = 0;
    grid.OnDblClick = [&](plat::TObject*) { ++doubles; };
    const plat::TRect cell = grid.CellRect(1, 1);
    for (const auto& [gap, expected] : {std::pair{200u, 1}, std::pair{600u, 0}}) {
        doubles = 0;
        sim.Click(&grid, cell.Left + 5, cell.Top + 5);
        TInplaceEdit* editor = grid.InplaceEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->Visible());
        clock.Advance(gap);
        sim.Click(editor, 5, 5);
        EXPECT_EQ(doubles, expected) << gap;
        clock.Advance(1000);
    }
}

}  // namespace
}  // namespace grid

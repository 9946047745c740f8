// Two grids over one dataset paint what a fresh grid paints after every move made
// in either of them or by the dataset: the cursor-buffering grid beside a standard
// grid (through one data source or two) and beside a second cursor grid. Moves
// within the window are the ones that once left a standard grid painting the
// cursor grid's old current record on every row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/ScrollBars.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/db/cursor/SharedDatasetFixture.h"

namespace grid::testing {
namespace {

enum class Who { First, Second, Dataset };
enum class Act { Key, CtrlKey, Click, Bar, Wheel, MoveBy, Locate, TypeAndPost, Insert, Append, Cancel };

struct Move {
    const char* Name;
    Who Where;
    Act What;
    int Arg;  // the key, the row clicked, the bar's action, the wheel's turn, the records moved, the Id located
};

class SharedDatasetPaint : public SharedDatasetScene {
protected:
    CursorGrid& Grid(Who who) { return who == Who::First ? grid : second; }
    // The grid's editor while it shows one, else the grid.
    static plat::TWinControl* Focused(CursorGrid& g)
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &g;
    }

    void Make(const Move& move)
    {
        switch (move.What) {
        case Act::Key:
            sim.Focus(&Grid(move.Where));
            sim.PressKey(Focused(Grid(move.Where)), static_cast<std::uint16_t>(move.Arg));
            break;
        case Act::CtrlKey:
            sim.Focus(&Grid(move.Where));
            sim.PressKey(Focused(Grid(move.Where)), static_cast<std::uint16_t>(move.Arg), plat::ssCtrl);
            break;
        case Act::Bar:
            sim.Scroll(&Grid(move.Where), plat::SB_VERT, move.Arg);
            break;
        case Act::Wheel:
            sim.Wheel(&Grid(move.Where), move.Arg, 20, 40);
            break;
        case Act::Insert:
        case Act::Append:
            // Ins before the current record; Ctrl+Down to the last record and Down past it.
            sim.Focus(&Grid(move.Where));
            if (move.What == Act::Insert) {
                sim.PressKey(Focused(Grid(move.Where)), plat::VK_INSERT);
            } else {
                sim.PressKey(Focused(Grid(move.Where)), plat::VK_DOWN, plat::ssCtrl);
                plat::DispatchPendingMessages();
                sim.PressKey(Focused(Grid(move.Where)), plat::VK_DOWN);
            }
            plat::DispatchPendingMessages();
            sim.Type(Focused(Grid(move.Where)), std::to_string(move.Arg));
            plat::DispatchPendingMessages();
            break;
        case Act::Cancel:
            table.Cancel();
            break;
        case Act::Click: {
            CursorGrid& g = Grid(move.Where);
            const plat::TRect cell = g.CellRect(1, move.Arg);
            sim.Click(&g, cell.Left + 3, cell.Top + 3);
            break;
        }
        case Act::MoveBy:
            table.MoveBy(move.Arg);
            break;
        case Act::Locate:
            table.Locate("Id", plat::Variant(move.Arg));
            break;
        case Act::TypeAndPost: {
            // Typed into the name of the current record, posted by leaving the row.
            CursorGrid& g = Grid(move.Where);
            sim.Focus(&g);
            const plat::TRect cell = g.CellRect(2, g.Row());
            sim.Click(&g, cell.Left + 3, cell.Top + 3);
            plat::DispatchPendingMessages();
            sim.Type(Focused(g), "z");
            plat::DispatchPendingMessages();
            sim.PressKey(Focused(g), static_cast<std::uint16_t>(move.Arg));
            break;
        }
        }
        plat::DispatchPendingMessages();
        sim.Focus(nullptr);
        plat::DispatchPendingMessages();
    }

    void Run(const std::vector<Move>& moves)
    {
        std::string trail;
        for (const Move& move : moves) {
            trail += std::string(" / ") + move.Name;
            SCOPED_TRACE(trail);
            Make(move);
            ExpectBothCurrent();
            if (HasFailure())
                return;
        }
    }
};

constexpr int Down = plat::VK_DOWN;
constexpr int Up = plat::VK_UP;
constexpr int PageDown = plat::VK_NEXT;
constexpr int PageUp = plat::VK_PRIOR;

// The cursor grid moves within its window after the other grid or the dataset
// moved the window's end or middle: the rows it reads must not stay on the
// record it stood on before.
TEST_P(SharedDatasetPaint, MovesWithinTheCursorGridsWindow)
{
    Run({
        {"first: Down", Who::First, Act::Key, Down},
        {"second: Page Down", Who::Second, Act::Key, PageDown},
        {"first: click row 3", Who::First, Act::Click, 3},
        {"first: Down", Who::First, Act::Key, Down},
        {"dataset: MoveBy 4", Who::Dataset, Act::MoveBy, 4},
        {"first: click row 1", Who::First, Act::Click, 1},
        {"dataset: Locate 40", Who::Dataset, Act::Locate, 40},
        {"first: Up", Who::First, Act::Key, Up},
        {"first: click row 5", Who::First, Act::Click, 5},
        {"dataset: MoveBy -2", Who::Dataset, Act::MoveBy, -2},
        {"first: click row 10", Who::First, Act::Click, 10},
    });
}

// The reverse: the second grid moves within its window after the cursor grid
// moved the dataset.
TEST_P(SharedDatasetPaint, MovesWithinTheSecondGridsWindow)
{
    Run({
        {"first: Page Down", Who::First, Act::Key, PageDown},
        {"second: click row 2", Who::Second, Act::Click, 2},
        {"first: Down", Who::First, Act::Key, Down},
        {"second: Up", Who::Second, Act::Key, Up},
        {"first: click row 7", Who::First, Act::Click, 7},
        {"second: click row 9", Who::Second, Act::Click, 9},
        {"dataset: Locate 3", Who::Dataset, Act::Locate, 3},
        {"second: Down", Who::Second, Act::Key, Down},
    });
}

// Edits posted by leaving the row in one grid show in the other.
TEST_P(SharedDatasetPaint, EditsPostedInEitherGrid)
{
    Run({
        {"first: click row 4", Who::First, Act::Click, 4},
        {"first: type and Down", Who::First, Act::TypeAndPost, Down},
        {"second: type and Up", Who::Second, Act::TypeAndPost, Up},
        {"dataset: MoveBy 12", Who::Dataset, Act::MoveBy, 12},
        {"first: click row 2", Who::First, Act::Click, 2},
        {"second: type and Down", Who::Second, Act::TypeAndPost, Down},
        {"first: type and Up", Who::First, Act::TypeAndPost, Up},
    });
}

// The cursor grid's bar and wheel move its window without the dataset; the
// ends and pages move both. Each is followed by moves within the window.
TEST_P(SharedDatasetPaint, WindowMovesFollowedByMovesWithin)
{
    Run({
        {"first: bar line down", Who::First, Act::Bar, plat::SB_LINEDOWN},
        {"first: bar page down", Who::First, Act::Bar, plat::SB_PAGEDOWN},
        {"first: click row 6", Who::First, Act::Click, 6},
        {"second: wheel down", Who::Second, Act::Wheel, -120},
        {"first: wheel down", Who::First, Act::Wheel, -120},
        {"first: click row 2", Who::First, Act::Click, 2},
        {"second: Ctrl+End", Who::Second, Act::CtrlKey, plat::VK_END},
        {"first: click row 8", Who::First, Act::Click, 8},
        {"first: Page Up", Who::First, Act::Key, PageUp},
        {"second: click row 4", Who::Second, Act::Click, 4},
        {"first: Ctrl+Home", Who::First, Act::CtrlKey, plat::VK_HOME},
        {"second: bar bottom", Who::Second, Act::Bar, plat::SB_BOTTOM},
        {"first: click row 3", Who::First, Act::Click, 3},
        {"dataset: MoveBy -30", Who::Dataset, Act::MoveBy, -30},
        {"first: Down", Who::First, Act::Key, Down},
    });
}

// A record inserted or appended in one grid, typed into and posted or cancelled,
// with moves in the other grid afterwards.
TEST_P(SharedDatasetPaint, InsertsAndAppendsInEitherGrid)
{
    Run({
        {"first: click row 5", Who::First, Act::Click, 5},
        {"first: insert and type 100", Who::First, Act::Insert, 100},
        {"first: Down posts", Who::First, Act::Key, Down},
        {"second: click row 3", Who::Second, Act::Click, 3},
        {"second: append and type 200", Who::Second, Act::Append, 200},
        {"second: Up posts", Who::Second, Act::Key, Up},
        {"first: click row 2", Who::First, Act::Click, 2},
        {"second: insert and type 300", Who::Second, Act::Insert, 300},
        {"dataset: Cancel", Who::Dataset, Act::Cancel, 0},
        {"first: append and type 400", Who::First, Act::Append, 400},
        {"dataset: Cancel", Who::Dataset, Act::Cancel, 0},
        {"second: click row 7", Who::Second, Act::Click, 7},
    });
}

INSTANTIATE_TEST_SUITE_P(Pairs, SharedDatasetPaint,
                         ::testing::Values(SharedPair{"StandardOneSource", true, false},
                                           SharedPair{"StandardOwnSource", true, true},
                                           SharedPair{"CursorOneSource", false, false},
                                           SharedPair{"CursorOwnSource", false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace grid::testing

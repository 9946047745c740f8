// Random layouts. From fixed seeds, grids are built by random sequences of
// what a person and a program do to a grid (move, size, hide and show columns
// and rows, fixed areas, cell, row and column properties, lists and date-time
// cells, sort marks, data typed), each action also applied to a plain model of
// the display order and the values. The person works through the input
// simulator on what the window shows: drags the edges of headings and row-bar
// cells, drags headings and row-bar cells to other places, types into cells,
// empty or over a value, where the click puts the caret. Each grid stands where
// a scroll reaches. Each is saved as a layout and as a form stream, read into a
// new grid and saved again: the new grid, given the first one's current cell,
// view and focus, shows and answers as the first does, and its stream is the first
// byte for byte. From the same seeds, random keys on grids with fixed areas of
// every size keep the current cell on a cell that takes it, shown as far as the
// window allows, and the view where a scroll reaches.
//
// A failure prints the seed and the actions; a seed that once failed stays in
// the fixed list. TORVANE_RANDOM_BASE and TORVANE_RANDOM_COUNT choose the fresh seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/Seeds.h"
#include "tests/grid/control/PaintGrid.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

// --- seeds ----------------------------------------------------------------------------

using testsupport::Seeds;

// --- the grid and its actions ------------------------------------------------------------

class RandomGrid : public TtsGrid {
public:
    RandomGrid() : TtsGrid(nullptr)
    {
        SetName("Grid1");
        SetBorderStyle(plat::bsNone);
    }
    using TtsBaseGrid::CellEditorShown;
    using TtsBaseGrid::CellFocusable;
    using TtsBaseGrid::FixedAreaHeight;
    using TtsBaseGrid::FixedAreaWidth;
    using TtsBaseGrid::SetCurrentCellDisplay;
    using TtsBaseGrid::FocusableCol;
    using TtsBaseGrid::MaxLeftCol;
    using TtsBaseGrid::FocusableRow;
    using TtsBaseGrid::SizingHitTest;
    using TtsBaseGrid::HorzLineWidth;
    using TtsBaseGrid::VertLineWidth;
};

// A person's hand on the grid: the mouse, and the time between presses, so
// that no two presses make a double click.
struct Hand {
    plat::FakeClock& clock;
    plat::InputSimulator sim{&clock};
};

struct Action {
    enum Kind {
        Counts,
        MoveCol,
        MoveRow,
        ColWidth,
        RowHeight,
        ColVisible,
        RowVisible,
        FixedCols,
        FixedRows,
        CellColor,
        CellReadOnly,
        CellControlType,
        RowColor,
        RowReadOnly,
        ColColor,
        ColReadOnly,
        ColHeading,
        ColControlType,
        ColAlignment,
        ColCombo,
        RowCombo,
        ColDateTime,
        SortMark,
        Value,
        KindCount,
        // What a person does, drawn apart from the program's calls, on display
        // positions as the window shows them; c is 1 when the window let it be done.
        DragColEdge,
        DragRowEdge,
        DragHeading,
        DragRowBar,
        TypeInCell
    } kind;
    int a = 0, b = 0, c = 0;
    std::string text;
};

const char* const KindNames[] = {"Counts",      "MoveCol",     "MoveRow",      "ColWidth",        "RowHeight",
                                 "ColVisible",  "RowVisible",  "FixedCols",    "FixedRows",       "CellColor",
                                 "CellReadOnly", "CellControlType", "RowColor", "RowReadOnly",     "ColColor",
                                 "ColReadOnly", "ColHeading",  "ColControlType", "ColAlignment",  "ColCombo",
                                 "RowCombo",    "ColDateTime", "SortMark",     "Value",           "",
                                 "DragColEdge", "DragRowEdge", "DragHeading",  "DragRowBar",      "TypeInCell"};

std::string Describe(std::uint32_t seed, const std::vector<Action>& actions)
{
    std::ostringstream out;
    out << "seed " << seed << ":";
    for (const Action& a : actions) {
        out << " " << KindNames[a.kind] << "(" << a.a << "," << a.b << "," << a.c;
        if (!a.text.empty())
            out << ",'" << a.text << "'";
        out << ")";
    }
    return out.str();
}

// The plain model: where each data column and row is shown, and the values typed.
struct Model {
    std::vector<int> colOrder;  // display position - 1 -> data column
    std::vector<int> rowOrder;
    std::map<std::pair<int, int>, std::string> values;

    void SetCounts(int cols, int rows)
    {
        Resize(colOrder, cols);
        Resize(rowOrder, rows);
        for (auto it = values.begin(); it != values.end();)
            it = it->first.first > cols || it->first.second > rows ? values.erase(it) : std::next(it);
    }
    static void Resize(std::vector<int>& order, int count)
    {
        // New items come at the end; dropped ones are the highest numbers.
        order.erase(std::remove_if(order.begin(), order.end(), [count](int n) { return n > count; }), order.end());
        for (int n = static_cast<int>(order.size()) + 1; n <= count; ++n)
            order.push_back(n);
    }
    static void Move(std::vector<int>& order, int item, int to)
    {
        const auto at = std::find(order.begin(), order.end(), item);
        order.erase(at);
        order.insert(order.begin() + (to - 1), item);
    }
};

const plat::TColor Colours[] = {plat::clRed, plat::clYellow, plat::clAqua, plat::clLime, plat::clNone};

Action Draw(std::mt19937& random, const RandomGrid& grid, bool withCellReadOnly)
{
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Action a{static_cast<Action::Kind>(pick(0, Action::KindCount - 1))};
    if (!withCellReadOnly && a.kind == Action::CellReadOnly)
        a.kind = Action::CellColor;
    const int cols = grid.Cols();
    const int rows = grid.Rows();
    switch (a.kind) {
    case Action::Counts: a.a = pick(1, 7), a.b = pick(1, 14); break;
    case Action::MoveCol: a.a = pick(1, cols), a.b = pick(1, cols); break;
    case Action::MoveRow: a.a = pick(1, rows), a.b = pick(1, rows); break;
    case Action::ColWidth: a.a = pick(1, cols), a.b = pick(0, 6) * 13; break;
    case Action::RowHeight: a.a = pick(1, rows), a.b = pick(0, 5) * 9; break;
    case Action::ColVisible:
    case Action::ColReadOnly:
    case Action::ColControlType:
    case Action::ColAlignment:
    case Action::ColCombo:
    case Action::ColDateTime:
    case Action::SortMark:
    case Action::ColColor:
    case Action::ColHeading: a.a = pick(1, cols), a.b = pick(0, 4); break;
    case Action::RowVisible:
    case Action::RowReadOnly:
    case Action::RowColor:
    case Action::RowCombo: a.a = pick(1, rows), a.b = pick(0, 4); break;
    case Action::FixedCols: a.a = pick(0, cols); break;
    case Action::FixedRows: a.a = pick(0, rows); break;
    case Action::CellColor:
    case Action::CellReadOnly:
    case Action::CellControlType:
    case Action::Value: a.a = pick(1, cols), a.b = pick(1, rows), a.c = pick(0, 4); break;
    default: break;
    }
    if (a.kind == Action::Value)
        a.text = std::string(1, static_cast<char>('a' + pick(0, 25))) + std::to_string(pick(0, 99));
    return a;
}

// --- what a person does ---------------------------------------------------------------

int ButtonOf(RandomGrid& grid, int c, int r)
{
    TtsDropDownStyle style = ddDropDown;
    return grid.CellButtonType(c, r, style) * 10 + style;
}

// Whether the window shows display column (row) d whole, at least some pixels
// wide (high), so that a person can take hold of it.
bool ShownWhole(RandomGrid& grid, bool rows, int d, int least = 6)
{
    if (d < 0 || d >= (rows ? grid.RowCount() : grid.ColCount()))
        return false;
    const int start = rows ? grid.RowTop(d) : grid.ColLeft(d);
    const int size = rows ? grid.GetRowHeights(d) : grid.GetColWidths(d);
    return start >= 0 && size >= least && start + size <= (rows ? grid.ClientHeight() : grid.ClientWidth());
}

// The middle of display column (row) d.
int Middle(RandomGrid& grid, bool rows, int d)
{
    return rows ? grid.RowTop(d) + grid.GetRowHeights(d) / 2 : grid.ColLeft(d) + grid.GetColWidths(d) / 2;
}

// Drags the far edge of display column (row) d in the heading (row bar) by
// delta pixels, where the window shows that edge as one to size by.
bool DragEdge(Hand& hand, RandomGrid& grid, bool rows, int d, int delta)
{
    grid.Update();
    if (d >= (rows ? grid.RowCount() : grid.ColCount()) || !(rows ? grid.RowBarOn() : grid.HeadingOn()))
        return false;
    const int start = rows ? grid.RowTop(d) : grid.ColLeft(d);
    const int edge = start + (rows ? grid.GetRowHeights(d) : grid.GetColWidths(d)) - 1;
    const int x = rows ? 3 : edge, y = rows ? edge : 3;
    if (start < 0 || edge >= (rows ? grid.ClientHeight() : grid.ClientWidth()) ||
        grid.SizingHitTest(x, y, rows ? 0 : d, rows ? d : 0) != (rows ? msRowResize : msColResize))
        return false;
    hand.clock.Advance(1000);
    hand.sim.MouseDown(&grid, x, y);
    hand.sim.MouseMove(&grid, rows ? x : x + delta, rows ? y + delta : y, plat::ssLeft);
    hand.sim.MouseUp(&grid, rows ? x : x + delta, rows ? y + delta : y);
    return true;
}

// Moves display column (row) d to display position to as a person does: a
// click on its heading (row-bar cell) selects it, a press on it again starts
// the move, the release in the middle of the column (row) at to drops it there,
// and a Ctrl+click on it where it landed takes it out of the selection again.
// Only scrollable columns (rows) the window shows whole, high (wide) enough
// that their middle is no edge to size by, are taken and dropped.
bool DragToMove(Hand& hand, RandomGrid& grid, bool rows, int d, int to)
{
    grid.Update();
    const int fixed = rows ? grid.FixedRows() : grid.FixedCols();
    if (!(rows ? grid.RowBarOn() && grid.RowMoving() : grid.HeadingOn() && grid.ColMoving()) || d < fixed ||
        to < fixed || d == to || !ShownWhole(grid, rows, d, 12) || !ShownWhole(grid, rows, to, 12) ||
        !(rows ? grid.FocusableRow(d) && grid.FocusableRow(to) : grid.FocusableCol(d) && grid.FocusableCol(to)))
        return false;
    const int across = rows ? grid.GetColWidths(0) / 2 : grid.GetRowHeights(0) / 2;
    const auto at = [&](int position) { return Middle(grid, rows, position); };
    const auto click = [&](int position, plat::TShiftState shift) {
        hand.clock.Advance(1000);
        const int x = rows ? across : at(position), y = rows ? at(position) : across;
        hand.sim.MouseDown(&grid, x, y, plat::mbLeft, shift);
        hand.sim.MouseUp(&grid, x, y, plat::mbLeft, shift);
    };
    click(d, 0);
    hand.clock.Advance(1000);
    const int x = rows ? across : at(d), y = rows ? at(d) : across;
    const int toX = rows ? across : at(to), toY = rows ? at(to) : across;
    hand.sim.MouseDown(&grid, x, y);

    hand.sim.MouseMove(&grid, toX, toY, plat::ssLeft);
    hand.sim.MouseUp(&grid, toX, toY);
    grid.Update();
    if (ShownWhole(grid, rows, to))
        click(to, plat::ssCtrl);
    return true;
}

// What a person's click in the middle of a data cell and the text typed then
// make of the value it holds: the click puts the editor's caret on the
// character boundary nearest to it, and the text goes in there. A left-aligned
// value stands 3 pixels right of the cell's edge and shows from its start; a
// right-aligned one that leaves the middle clear takes the text in front. A
// row high enough to wrap may put the caret at the end of a click below the
// text, so there only a click past the end counts. `known` is false where
// the caret's place is left to the editing tests: a click within a pixel of
// two boundaries alike, centred values, values wider than the cell.
std::string AfterTyping(RandomGrid& grid, int displayCol, int displayRow, const std::string& value,
                        const std::string& typed, bool& known)
{
    known = true;
    if (value.empty())
        return typed;
    known = false;
    plat::TCanvas measure;
    measure.Font().Assign(&grid.Font());
    const int width = measure.TextWidth(value);
    const int cell = grid.GetColWidths(displayCol);
    const int middle = cell / 2;
    const bool mayWrap = grid.GetRowHeights(displayRow) >= measure.TextHeight("X") * 4 / 3 - 2;
    switch (grid.GridCols().Item(grid.DataColOf(displayCol))->HorzAlignment()) {
    case htaRight:
        if (cell - 2 - width - middle >= 3 && !mayWrap) {
            known = true;
            return typed + value;
        }
        return {};
    case htaCenter: return {};
    default: break;
    }
    if (3 + width + 3 > cell - 4)
        return {};
    // The boundaries of the value's characters, from the text's left edge.
    std::size_t best = 0;
    int bestDistance = 1 << 20, secondDistance = 1 << 20;
    for (std::size_t k = 0; k <= value.size(); ++k) {
        const int distance = std::abs(3 + measure.TextWidth(value.substr(0, k)) - middle);
        if (distance < bestDistance) {
            secondDistance = bestDistance;
            bestDistance = distance;
            best = k;
        } else if (distance < secondDistance) {
            secondDistance = distance;
        }
    }
    if (secondDistance - bestDistance < 2 || (mayWrap && best != value.size()))
        return {};
    known = true;
    return value.substr(0, best) + typed + value.substr(best);
}

// Clicks the middle of a data cell the window shows whole and types the text
// into its editor, ending with Enter: a text cell without a button that takes
// the focus, empty or holding a value the click leaves as the model knows it.
// What a person types elsewhere is checked by the editing tests.
bool TypeInto(Hand& hand, RandomGrid& grid, int displayCol, int displayRow, const std::string& text,
              std::string& result)
{
    grid.Update();
    if (displayCol < grid.FixedCols() || displayRow < grid.FixedRows() || !ShownWhole(grid, false, displayCol) ||
        !ShownWhole(grid, true, displayRow))
        return false;
    const int c = grid.DataColOf(displayCol), r = grid.DataRowOf(displayRow);
    if (!grid.CellFocusable(c, r) || grid.CellControlType(c, r) == ctCheck || ButtonOf(grid, c, r) / 10 != btNone)
        return false;
    bool known = false;
    result = AfterTyping(grid, displayCol, displayRow, plat::VarToStr(grid.Cell(c, r)), text, known);
    if (!known)
        return false;
    hand.clock.Advance(1000);
    hand.sim.Click(&grid, Middle(grid, false, displayCol), Middle(grid, true, displayRow));
    plat::DispatchPendingMessages();
    if (grid.CurrentDataCol() != c || grid.CurrentDataRow() != r)
        return false;
    plat::TWinControl* focus = plat::GetFocus();
    hand.sim.Type(focus != nullptr ? focus : &grid, text);
    plat::DispatchPendingMessages();
    focus = plat::GetFocus();
    hand.sim.PressKey(focus != nullptr ? focus : &grid, plat::VK_RETURN);
    plat::DispatchPendingMessages();
    return true;
}

void Apply(const Action& a, RandomGrid& grid, Model& model)
{
    const auto col = [&grid](int c) { return grid.GridCols().Item(c); };
    switch (a.kind) {
    case Action::Counts:
        grid.SetCols(a.a);
        grid.SetRows(a.b);
        model.SetCounts(a.a, a.b);
        break;
    case Action::MoveCol:
        col(a.a)->SetDisplayCol(a.b);
        Model::Move(model.colOrder, a.a, a.b);
        break;
    case Action::MoveRow:
        grid.SetRowDisplayRow(a.a, a.b);
        Model::Move(model.rowOrder, a.a, a.b);
        break;
    case Action::ColWidth: col(a.a)->SetWidth(a.b); break;
    case Action::RowHeight: grid.SetRowHeightProp(a.a, a.b); break;
    case Action::ColVisible: col(a.a)->SetVisible(a.b != 0); break;
    case Action::RowVisible: grid.SetRowVisible(a.a, a.b != 0); break;
    case Action::FixedCols: grid.SetFixedColCount(a.a); break;
    case Action::FixedRows: grid.SetFixedRowCount(a.a); break;
    case Action::CellColor: grid.SetCellColor(a.a, a.b, Colours[a.c]); break;
    case Action::CellReadOnly: grid.SetCellReadOnly(a.a, a.b, static_cast<TtsReadOnly>(a.c % 3)); break;
    case Action::CellControlType:
        grid.SetCellControlType(a.a, a.b, a.c % 2 == 0 ? ctText : ctDefault);
        break;
    case Action::RowColor: grid.SetRowColor(a.a, Colours[a.b]); break;
    case Action::RowReadOnly: grid.SetRowReadOnly(a.a, a.b % 2 == 0); break;
    case Action::ColColor: col(a.a)->SetColor(Colours[a.b]); break;
    case Action::ColReadOnly: col(a.a)->SetReadOnly(a.b % 2 == 0); break;
    case Action::ColHeading: col(a.a)->SetHeading(a.b == 0 ? std::string() : "&Col " + std::to_string(a.b)); break;
    case Action::ColControlType: col(a.a)->SetControlType(a.b % 2 == 0 ? ctText : ctDefault); break;
    case Action::ColAlignment: col(a.a)->SetHorzAlignment(static_cast<TtsHorzAlignment>(a.b % 4)); break;
    case Action::ColCombo: {
        col(a.a)->SetButtonType(btCombo);
        col(a.a)->CreateCombo();
        TtsBaseGrid& list = *col(a.a)->Combo()->ComboGrid();
        list.SetStoreData(true);
        list.SetRows(a.b + 1);
        for (int r = 1; r <= a.b + 1; ++r)
            list.SetCell(1, r, plat::Variant("entry " + std::to_string(r)));
        col(a.a)->SetDropDownStyle(a.b % 2 == 0 ? ddDropDown : ddDropDownList);
        break;
    }
    case Action::RowCombo:
        grid.SetRowButtonType(a.a, btCombo);
        grid.CreateRowCombo(a.a);
        break;
    case Action::ColDateTime: col(a.a)->SetButtonType(a.b % 2 == 0 ? btDateTimeDropDown : btDateTimePopup); break;
    case Action::SortMark: col(a.a)->SetSortPicture(static_cast<TtsSortPicture>(a.b % 3)); break;
    case Action::Value:
        grid.SetCell(a.a, a.b, plat::Variant(a.text));
        model.values[{a.a, a.b}] = a.text;
        break;
    default: break;
    }
}

// What a person does, done where the window lets it be done (a.c says whether
// it was), and what the model makes of it.
void Act(Action& a, Hand& hand, RandomGrid& grid, Model& model)
{
    bool done = false;
    switch (a.kind) {
    case Action::DragColEdge:
    case Action::DragRowEdge: done = DragEdge(hand, grid, a.kind == Action::DragRowEdge, a.a, a.b); break;
    case Action::DragHeading:
    case Action::DragRowBar: {
        const bool rows = a.kind == Action::DragRowBar;
        const int item = rows ? grid.DataRowOf(a.a) : grid.DataColOf(a.a);
        done = DragToMove(hand, grid, rows, a.a, a.b);
        if (done)
            Model::Move(rows ? model.rowOrder : model.colOrder, item, a.b);
        break;
    }
    case Action::TypeInCell: {
        const int c = a.a < grid.ColCount() ? grid.DataColOf(a.a) : 0;
        const int r = a.b < grid.RowCount() ? grid.DataRowOf(a.b) : 0;
        std::string result;
        done = TypeInto(hand, grid, a.a, a.b, a.text, result);
        if (done)
            model.values[{c, r}] = result;
        break;
    }
    default: break;
    }
    a.c = done ? 1 : 0;
}

// A person's action on the grid as it stands.
Action DrawPerson(std::mt19937& person, const RandomGrid& grid)
{
    const auto draw = [&person](int low, int high) { return std::uniform_int_distribution<int>(low, high)(person); };
    const auto kind = static_cast<Action::Kind>(draw(Action::DragColEdge, Action::TypeInCell));
    const bool rows = kind == Action::DragRowEdge || kind == Action::DragRowBar;
    const int count = rows ? grid.Rows() : grid.Cols();
    Action a{kind};
    switch (kind) {
    case Action::DragColEdge:
    case Action::DragRowEdge: a.a = draw(1, count), a.b = draw(-15, 25); break;
    case Action::DragHeading:
    case Action::DragRowBar: a.a = draw(1, count), a.b = draw(1, count); break;
    default:
        a.a = draw(1, grid.Cols()), a.b = draw(1, grid.Rows());
        a.text = std::string(1, static_cast<char>('a' + draw(0, 25))) + std::to_string(draw(0, 999));
        break;
    }
    return a;
}

// A grid of the random size the seed gives, then its actions.
std::vector<Action> Build(std::uint32_t seed, RandomGrid& grid, Model& model, int steps, bool withCellReadOnly,
                          Hand& hand)
{
    std::mt19937 random(seed);
    // The person's actions come from a generator of their own, so that a seed
    // gives the program's calls it always gave.
    std::mt19937 person(seed ^ 0x9e3779b9u);
    grid.SetStoreData(true);
    grid.SetDefaultColWidth(std::uniform_int_distribution<int>(20, 70)(random));
    grid.SetDefaultRowHeight(std::uniform_int_distribution<int>(12, 30)(random));
    grid.SetBounds(0, 0, std::uniform_int_distribution<int>(40, 300)(random),
                   std::uniform_int_distribution<int>(30, 240)(random));
    std::vector<Action> actions{{Action::Counts, std::uniform_int_distribution<int>(1, 7)(random),
                                 std::uniform_int_distribution<int>(1, 14)(random)}};
    Apply(actions.front(), grid, model);
    for (int step = 0; step < steps; ++step) {
        actions.push_back(Draw(random, grid, withCellReadOnly));
        Apply(actions.back(), grid, model);
        if (std::uniform_int_distribution<int>(0, 2)(person) == 0) {
            actions.push_back(DrawPerson(person, grid));
            Act(actions.back(), hand, grid, model);
        }
    }
    return actions;
}

// --- what a grid shows and answers ----------------------------------------------------------

std::string Answers(RandomGrid& grid)
{
    std::ostringstream out;
    out << "cols " << grid.Cols() << " rows " << grid.Rows() << " fixed " << grid.FixedColCount() << "/"
        << grid.FixedRowCount() << " defaults " << grid.DefaultColWidth() << "/" << grid.DefaultRowHeight() << "\n";
    for (int d = 1; d <= grid.Cols(); ++d) {
        const TtsCol& col = *grid.GridCols().Item(grid.DataColOf(d));
        out << "col@" << d << " data " << grid.DataColOf(d) << " width " << grid.GetColWidths(d) << "/" << col.Width()
            << " visible " << col.Visible() << " colour " << col.Color() << " readonly " << col.ReadOnly()
            << " heading '" << col.GetHeading() << "' type " << col.ControlType() << " button " << col.ButtonType()
            << " sort " << col.SortPicture() << " align " << col.HorzAlignment() << "\n";
    }
    for (int d = 1; d <= grid.Rows(); ++d) {
        const int r = grid.DataRowOf(d);
        out << "row@" << d << " data " << r << " height " << grid.GetRowHeights(d) << " visible "
            << grid.GetRowVisible(r) << " colour " << grid.GetRowColor(r) << " readonly " << grid.GetRowReadOnly(r)
            << "\n";
    }
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Cols(); ++c)
            out << "cell " << c << "," << r << " '" << plat::VarToStr(grid.Cell(c, r)) << "' colour "
                << grid.CellColor(c, r, false) << " type " << grid.CellControlType(c, r) << " button "
                << ButtonOf(grid, c, r) << " readonly " << grid.CellIsReadOnly(c, r) << "\n";
    return out.str();
}

std::vector<plat::TColor> Picture(RandomGrid& grid) { return testing::WindowImage(grid); }

// The read-back grid's current cell and view set as the first grid's, the rows
// the person changed marked as changed, and the focus it had: none of them
// travels in a stream. A grid that has had the focus keeps its editor open on
// the current cell after the person turns to another window, and the editor
// draws the cell's text by its own rule (whole letters, nothing left of where
// the text starts), so the read-back grid is given the focus and left as the
// first one was.
void ShowAsTheFirst(RandomGrid& grid, RandomGrid& first, Hand& hand, RandomGrid& elsewhere)
{
    // The window shows what was read before anyone scrolls it: the bars
    // weighed at that paint take their room before the view is set.
    grid.Update();
    grid.SetCurrentCellDisplay(first.Col(), first.Row());
    grid.SetViewLeftCol(first.LeftCol());
    grid.SetViewTopRow(first.TopRow());
    for (int r = 1; r <= first.Rows(); ++r)
        if (first.GetRowChanged(r))
            grid.SetRowChanged(r, true);
    if (first.CellEditorShown()) {
        hand.sim.Focus(&grid);
        plat::DispatchPendingMessages();
        hand.sim.Focus(&elsewhere);
        plat::DispatchPendingMessages();
    }
}

// Where two pictures of a grid differ: the count of pixels and their bounds.
std::string PictureDifference(const std::vector<plat::TColor>& got, const std::vector<plat::TColor>& first,
                              RandomGrid& grid)
{
    if (got.size() != first.size())
        return "pictures of " + std::to_string(got.size()) + " and " + std::to_string(first.size()) + " pixels";
    const int width = std::max(1, grid.ClientWidth());
    int count = 0, left = 0, top = 0, right = 0, bottom = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i] == first[i])
            continue;
        const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        left = count == 0 ? x : std::min(left, x), right = std::max(right, x);
        top = count == 0 ? y : top, bottom = y;
        ++count;
    }
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ within (" + std::to_string(left) + "," + std::to_string(top) +
           ")-(" + std::to_string(right) + "," + std::to_string(bottom) + ")";
}

// Where two streams part: the offset and the bytes from there (others as dots).
std::string ByteDifference(const std::string& got, const std::string& first)
{
    if (got == first)
        return {};
    std::size_t at = 0;
    while (at < got.size() && at < first.size() && got[at] == first[at])
        ++at;
    const auto from = [at](const std::string& bytes) {
        std::ostringstream out;
        for (std::size_t i = at; i < std::min(bytes.size(), at + 24); ++i)
            out << (bytes[i] >= 32 && bytes[i] < 127 ? bytes[i] : '.');
        return out.str();
    };
    return "streams of " + std::to_string(got.size()) + " and " + std::to_string(first.size()) + " bytes part at " +
           std::to_string(at) + ": '" + from(got) + "' against '" + from(first) + "'";
}

std::string SavedLayout(TtsBaseGrid& grid)
{
    plat::TMemoryStream stream;
    grid.SaveToStream(stream, true);
    return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

void LoadLayout(TtsBaseGrid& grid, const std::string& bytes)
{
    plat::TMemoryStream stream;
    stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    grid.LoadFromStream(stream, true);
}

std::string FormStream(TtsBaseGrid& grid)
{
    plat::TMemoryStream stream;
    plat::TWriter writer(stream);
    writer.WriteRootComponent(grid);
    return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

void ReadFormStream(TtsBaseGrid& grid, const std::string& bytes)
{
    plat::TMemoryStream stream;
    stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    plat::TReader reader(stream);
    reader.ReadRootComponent(&grid);
}

// The model's order and values against the grid.
std::string AgainstModel(RandomGrid& grid, const Model& model)
{
    std::ostringstream out;
    for (int d = 1; d <= grid.Cols(); ++d)
        if (grid.DataColOf(d) != model.colOrder[static_cast<std::size_t>(d - 1)])
            out << "column at " << d << " is " << grid.DataColOf(d) << ", the model says "
                << model.colOrder[static_cast<std::size_t>(d - 1)] << "\n";
    for (int d = 1; d <= grid.Rows(); ++d)
        if (grid.DataRowOf(d) != model.rowOrder[static_cast<std::size_t>(d - 1)])
            out << "row at " << d << " is " << grid.DataRowOf(d) << ", the model says "
                << model.rowOrder[static_cast<std::size_t>(d - 1)] << "\n";
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Cols(); ++c) {
            const auto it = model.values.find({c, r});
            const std::string typed = it == model.values.end() ? std::string() : it->second;
            const bool fits = grid.CellControlType(c, r) != ctCheck;
            if (fits && plat::VarToStr(grid.Cell(c, r)) != typed)
                out << "cell " << c << "," << r << " holds '" << plat::VarToStr(grid.Cell(c, r)) << "', the model '"
                    << typed << "'\n";
        }
    return out.str();
}

// The view stands where a scroll can take it: a top row (left column) past
// the last one a scroll reaches would show blank room that earlier rows
// (columns) could fill, and no scroll would bring it back. Where the last
// one a scroll reaches is no row (column) a view can begin with (no
// scrollable one takes the focus), the view stays where it is.
std::string WhereAScrollReaches(RandomGrid& grid)
{
    grid.Update();
    std::ostringstream out;
    int usable = 0;
    if (grid.TopRow() > grid.MaxTopRow() && grid.ValidTopRow(grid.MaxTopRow(), usable) && usable < grid.TopRow())
        out << "top row " << grid.TopRow() << " past the last one a scroll reaches, " << usable << "; ";
    if (grid.LeftCol() > grid.MaxLeftCol() && grid.ValidLeftCol(grid.MaxLeftCol(), usable) && usable < grid.LeftCol())
        out << "left column " << grid.LeftCol() << " past the last one a scroll reaches, " << usable;
    return out.str();
}

class LayoutAleatorio : public plat::test::UiTest {};

// The seeds that once found a fault stay here: 24757 (Page Down put the top
// row past the current row; a read-back grid wrote its cell records in another
// order), 594925 (Left with no cell that way to take the focus put the current
// cell on a read-only one as it moved the view), 1838208 (a read-back grid
// showed the vertical bar and not the horizontal one the columns then needed),
// 9567152 (Page Up over a tall row left the current row below the window),
// 15062938 (a new fixed area moved the current cell and left the value read
// for its editor on the cell left, hiding a value set there later), 8919 and
// 56433 (a row dragged to its own height and brought back to the default one
// wrote an empty row object the read-back grid did not), 64352, 452383,
// 1529367 and 3057734 (the person's focus, changed rows and a view kept by a
// row drag past the last top row a scroll reaches), 5275054 and 34242756 (the
// first drags of edges by a person), 20717104 (Ctrl+End onto a column of
// width 0 just right of columns that fill the window), 5876898 (a row too low
// to take hold of without sizing it), 30465393 and 33815130 (a grid that
// settled on other scroll bars than its read-back grid by the road it took),
// 25167582 and 27012709 (a column made read-only left the view past the last
// left column a scroll reaches), 8973227 (a read-back grid given its view
// before it weighed its bars), 48298981 (Right on a current row the fixed
// rows leave no room for), 50334164 and 67653017 (a current row of height 0
// below the window and on its bottom edge), 105014859 (a current column of
// width 0 that only its grid line kept out of the window), 119015651 (Left
// with no cell that way, from a current column out of view), 26600921 (Enter
// at the end of a row left the editor's text scrolled as the typing had left
// it), 25579370 (a new alignment kept the caret of the old one in an editor
// nobody had typed in), 30029848 (a read-only last row was no visible row
// where all rows fit, so the current row's arrow went unpainted), 52258481
// (a cut of the rows took the current cell up, and a click on it then took it
// for a cell left and the first key loaded its value again over the caret),
// 194642101 (the top row hidden where no row left shown took the focus left
// the window blank, the view on the hidden row) and 331878371, 350068314 and
// 455628584 (a value loaded into an editor whose wrapped text had been
// scrolled down showed from the line the old text had been scrolled to),
// 425449275 (a cut of the rows brought a lower row into the fixed area, which
// kept the old height, so the grid showed a vertical bar it did not need),
// 690149769 (a fixed row hidden left the view past the last top row a scroll
// reaches), 674359283 (a read-back grid told to begin its view on a hidden
// row began it past the read-only row after it, where all rows fit), and
// 180007789 and 211042350 (the first grid's editor, left open when the person
// turned away, drew its text without the tail of a "j" left of where the text
// starts and without the part of a letter its narrow cell cut, where the
// read-back grid, never focused, painted the cell).
const std::vector<std::uint32_t> FixedSeeds{
    24757,    594925,   1838208,  9567152,  15062938, 8919,     56433,     64352,    452383,   1529367,
    3057734,  5275054,  34242756, 20717104, 5876898,  30465393, 33815130,  25167582, 27012709, 8973227,
    48298981, 50334164, 67653017, 105014859, 119015651, 26600921, 25579370, 30029848, 52258481, 194642101, 331878371, 350068314, 455628584, 425449275, 690149769, 674359283,
    180007789, 211042350};

TEST_F(LayoutAleatorio, AGridReadBackFromItsLayoutOrFormStreamIsTheSameGrid)
{
    for (const std::uint32_t seed : Seeds(FixedSeeds, 500)) {
        RandomGrid grid;
        Model model;
        Hand hand{clock};
        const std::vector<Action> actions = Build(seed, grid, model, 24, true, hand);
        const std::string what = Describe(seed, actions);
        ASSERT_EQ(AgainstModel(grid, model), "") << what;
        ASSERT_EQ(WhereAScrollReaches(grid), "") << what;
        const std::string answers = Answers(grid);
        // The person turns to another window: no grid shows the focus.
        RandomGrid elsewhere;
        hand.sim.Focus(&elsewhere);
        plat::DispatchPendingMessages();

        const std::string layout = SavedLayout(grid);
        RandomGrid fromLayout;
        fromLayout.SetBounds(grid.Left(), grid.Top(), grid.Width(), grid.Height());
        LoadLayout(fromLayout, layout);
        ASSERT_EQ(Answers(fromLayout), answers) << "layout, " << what;
        ShowAsTheFirst(fromLayout, grid, hand, elsewhere);
        const std::vector<plat::TColor> picture = Picture(grid);
        EXPECT_EQ(PictureDifference(Picture(fromLayout), picture, grid), "") << "layout, " << what;
        EXPECT_EQ(ByteDifference(SavedLayout(fromLayout), layout), "") << "layout, " << what;

        const std::string form = FormStream(grid);
        RandomGrid fromForm;
        ReadFormStream(fromForm, form);
        ASSERT_EQ(Answers(fromForm), answers) << "form stream, " << what;
        ShowAsTheFirst(fromForm, grid, hand, elsewhere);
        EXPECT_EQ(PictureDifference(Picture(fromForm), picture, grid), "") << "form stream, " << what;
        EXPECT_EQ(ByteDifference(FormStream(fromForm), form), "") << "form stream, " << what;
    }
}

// --- keys --------------------------------------------------------------------------------------

struct Key {
    std::uint16_t vk;
    plat::TShiftState shift;
    const char* name;
};

const Key Keys[] = {{plat::VK_LEFT, 0, "Left"},       {plat::VK_RIGHT, 0, "Right"},
                    {plat::VK_UP, 0, "Up"},           {plat::VK_DOWN, 0, "Down"},
                    {plat::VK_TAB, 0, "Tab"},         {plat::VK_TAB, plat::ssShift, "Shift+Tab"},
                    {plat::VK_HOME, 0, "Home"},       {plat::VK_END, 0, "End"},
                    {plat::VK_HOME, plat::ssCtrl, "Ctrl+Home"}, {plat::VK_END, plat::ssCtrl, "Ctrl+End"},
                    {plat::VK_PRIOR, 0, "PgUp"},      {plat::VK_NEXT, 0, "PgDn"}};

// Where display row (column) d of size 0 begins: the end of the shown one
// before it, -1 when none is shown.
int StartOfEmpty(RandomGrid& grid, bool rows, int d)
{
    for (int p = d - 1; p >= 0; --p) {
        const int start = rows ? grid.RowTop(p) : grid.ColLeft(p);
        if (start >= 0 && (rows ? grid.GetRowHeights(p) : grid.GetColWidths(p)) > 0)
            return start + (rows ? grid.GetRowHeights(p) : grid.GetColWidths(p));
    }
    return -1;
}

// Whether display row (column) d, scrollable, shows as far as the window lets
// it: it lies at or after the top row (left column) and begins inside the
// window. The grid counts a row whole when no more than its own grid line is
// cut by the window's edge, and a row of height 0 is no more than that line:
// it counts as shown when it begins within a line past the edge, and further
// out when no scroll reaches further.
bool ShownAsFarAsItCan(RandomGrid& grid, bool rows, int d)
{
    const int first = rows ? grid.TopRow() : grid.LeftCol();
    if (d < first)
        return false;
    const int client = rows ? grid.ClientHeight() : grid.ClientWidth();
    const int start = rows ? grid.RowTop(d) : grid.ColLeft(d);
    const int size = rows ? grid.GetRowHeights(d) : grid.GetColWidths(d);
    if (size > 0)
        return start >= 0 && start < client;
    if (start >= 0 && start <= client)
        return true;
    const int empty = StartOfEmpty(grid, rows, d);
    if (empty >= 0 && empty <= client + (rows ? grid.HorzLineWidth() : grid.VertLineWidth()))
        return true;
    return first >= (rows ? grid.MaxTopRow() : grid.MaxLeftCol());
}

// The current cell shows as far as the window lets it (above), unless the
// fixed rows (columns) fill the window, where no scrollable one can show. The
// column is not asked for while the view moved alone: Left (Right) with no
// cell that way to take the focus moves the view and leaves the current cell
// where it was, until a key moves the cell.
std::string ShownAsFarAsTheWindowAllows(RandomGrid& grid, bool viewMovedAlone)
{
    std::ostringstream out;
    if (grid.Row() >= grid.FixedRows() && grid.FixedAreaHeight() < grid.ClientHeight() &&
        !ShownAsFarAsItCan(grid, true, grid.Row()))
        out << "row " << grid.Row() << " out of view (top row " << grid.TopRow() << ")";
    if (!viewMovedAlone && grid.Col() >= grid.FixedCols() && grid.FixedAreaWidth() < grid.ClientWidth() &&
        !ShownAsFarAsItCan(grid, false, grid.Col()))
        out << "column " << grid.Col() << " out of view (left column " << grid.LeftCol() << ")";
    return out.str();
}

TEST_F(LayoutAleatorio, KeysKeepTheCurrentCellOnACellThatTakesItAndInView)
{
    plat::InputSimulator sim;
    for (const std::uint32_t seed : Seeds(FixedSeeds, 500)) {
        RandomGrid grid;
        Model model;
        Hand hand{clock};
        std::vector<Action> actions = Build(seed, grid, model, 12, false, hand);
        std::mt19937 random(seed ^ 0x5bd1e995u);
        // Fixed areas of every size, the window's own too.
        const Action fixedCols{Action::FixedCols, std::uniform_int_distribution<int>(0, grid.Cols())(random), 0, 0, {}};
        const Action fixedRows{Action::FixedRows, std::uniform_int_distribution<int>(0, grid.Rows())(random), 0, 0, {}};
        for (const Action& a : {fixedCols, fixedRows}) {
            actions.push_back(a);
            Apply(a, grid, model);
        }
        grid.Update();
        int startCol = -1, startRow = -1;
        for (int r = 1; r <= grid.Rows() && startCol < 0; ++r)
            for (int c = 1; c <= grid.Cols() && startCol < 0; ++c)
                if (grid.CellFocusable(grid.DataColOf(c), grid.DataRowOf(r)))
                    startCol = c, startRow = r;
        if (startCol < 0)
            continue;
        grid.SetCurrentCellDisplay(startCol, startRow);
        std::string keys;
        bool viewMovedAlone = false;
        for (int step = 0; step < 30; ++step) {
            const Key& key = Keys[std::uniform_int_distribution<int>(0, std::size(Keys) - 1)(random)];
            keys += std::string(" ") + key.name;
            const int col = grid.Col(), row = grid.Row(), left = grid.LeftCol();
            plat::input::SyncModifiers(key.shift);
            sim.KeyDown(&grid, key.vk);
            sim.KeyUp(&grid, key.vk);
            plat::input::SyncModifiers(0);
            const std::string what = Describe(seed, actions) + "; keys" + keys;
            ASSERT_TRUE(grid.CellFocusable(grid.CurrentDataCol(), grid.CurrentDataRow()))
                << "cell " << grid.Col() << "," << grid.Row() << " takes no focus; " << what;
            if (grid.Col() != col || grid.Row() != row) {
                viewMovedAlone = false;
            } else if (key.vk == plat::VK_LEFT || key.vk == plat::VK_RIGHT) {
                // The view moves alone only where no cell that way takes the
                // focus, or where the fixed rows leave no room for a scrollable
                // row: a current cell in one cannot move sideways, while its
                // column is still brought whole into sight. With no cell that
                // way, a current column out of view is first brought into
                // sight and the view then moves on, which can end where it was.
                const int way = key.vk == plat::VK_RIGHT ? 1 : -1;
                const bool rowRoom = row < grid.FixedRows() || grid.RowTop(grid.TopRow()) >= 0;
                int takes = 0;
                for (int c = col + way; takes == 0 && c >= 1 && c <= grid.Cols(); c += way)
                    if (grid.CellFocusable(grid.DataColOf(c), grid.DataRowOf(row)))
                        takes = c;
                if (grid.LeftCol() != left)
                    ASSERT_FALSE(rowRoom && takes > 0)
                        << "the view moved while cell " << takes << "," << row << " takes the focus; " << what;
                if (grid.LeftCol() != left || takes == 0)
                    viewMovedAlone = true;
            }
            ASSERT_EQ(ShownAsFarAsTheWindowAllows(grid, viewMovedAlone), "") << what;
            ASSERT_EQ(WhereAScrollReaches(grid), "") << what;
        }
    }
}

}  // namespace
}  // namespace grid

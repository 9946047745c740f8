// Random layouts. From fixed seeds and a run of fresh ones, grids are built by
// random sequences of what a person and a program do to a grid (move, size,
// hide and show columns and rows, default sizes changed after the grid is
// built, fixed areas, cell, row and column properties, the fonts of columns,
// rows, cells and headings, word wrap, masks and field names, check-box
// columns, lists and date-time cells, sort marks, data typed), each action
// also applied to a plain model of the display order, the values (a check
// state as a number), each column's and row's size, visibility, read-only
// mark and font, each column's heading font, word wrap, mask, control type,
// field name and grey state, the fixed counts, the cells' read-only marks,
// fonts and text type, the grid's heading font and the default sizes, and the
// grid checked against the model after every action. Sizes come from the
// whole range: 0, the stream's own defaults 64 and 14, the grid's defaults, a
// pixel either side of them, any other. The person works through the input
// simulator on what the window shows: drags the edges of headings and row-bar
// cells, double-clicks a heading's edge, drags headings and row-bar cells to
// other places, two selected headings at once too, turns the wheel, clicks
// the scroll bars, types (or pastes by Ctrl+V) into cells, empty or over a value, where the click
// puts the caret, gives typing up by Esc, after Delete too, the window
// painting between the keys or not, clicks check boxes
// and presses Space on them, before the window paints the box too, and makes the
// form the grid fills smaller or larger. The person also opens a cell's list or
// date picker (F4, Alt+Down or a click on its button), moves in it (the arrows,
// the page keys, Home and End, a letter typed), and ends by Enter, a click on an
// entry or a day, Esc, F4, Tab, a click on another window or another cell, or
// leaves it open while the program makes the current column read-only or the
// person scrolls; a date-time cell of the other kind opens its picker as a tool
// window, closed before anything else. The model predicts what opens (the
// cell's entries, the first current; the cell's date, else today's) and what
// the cell then holds. The model follows the edit that typing, check
// boxes and picks open, so that Esc gives back the cell alone or the whole row as the
// edit stands. Each grid is saved as a layout, as a layout of its columns,
// rows and cells alone, as one of all properties but the colours (written
// from a clone of the grid), as one without its data, and as a form stream,
// and read into a new grid: the read-back grid is the model's grid and, given
// the first one's current cell, view and focus, shows and answers as the
// first does, and its stream is the first byte for byte; a layout read over a
// grid that held another layout, of other counts and defaults, gives the same
// grid, a layout of columns, or a whole one, read by field name gives each
// column its namesake's properties and values and keeps the grid's column
// count, and a layout cut short is refused and
// leaves the grid as it was. From the same seeds, random keys on grids with
// fixed areas of every size keep the current cell on a cell that takes it,
// shown as far as the window allows, and the view where a scroll reaches.
//
// A failure prints the seed, the actions, and the shortest run of them that
// still fails: the generator is this file's own, as the person's actions need
// the grid as it stands to be drawn (what the window shows), and a failing run
// is shrunk by taking out ever smaller blocks of actions and doing the rest
// again (delta debugging). A seed that once failed stays in the fixed list.
// TORVANE_RANDOM_BASE and TORVANE_RANDOM_COUNT choose the fresh seeds.
// The actions added later come from a generator of their own, so that a seed
// still gives the actions it always gave, with the new ones between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid/control/dropdown/Combo.h"
#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/incell/GridEditBox.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Clipboard.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/Seeds.h"
#include "tests/grid/control/PaintGrid.h"
#include "tests/grid/control/dropdown/DateTimeDouble.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

// --- seeds ----------------------------------------------------------------------------

using testsupport::Seeds;

// --- the grid and its actions ------------------------------------------------------------

// The grid the form builds, with the date picker its date-time cells drop down.
class RandomGrid : public TtsGrid {
public:
    RandomGrid() : TtsGrid(nullptr)
    {
        SetName("Grid1");
        SetBorderStyle(plat::bsNone);
        SetDateTimeDef(&picker_);
    }
    ~RandomGrid() override { SetDateTimeDef(nullptr); }
    using TtsBaseGrid::DateTimeDropDownShown;
    using TtsBaseGrid::DropDownDateTimeDef;
    using TtsBaseGrid::DropDownGrid;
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
    // The value the store keeps for a cell, whatever the editor shows of it;
    // a check state, kept as a number, marked "#".
    std::string Stored(int c, int r)
    {
        plat::Variant value;
        GetStoredValue(c, r, value, CellControlType(c, r));
        if (value.IsEmpty() || value.Type() == plat::TVarType::varString)
            return plat::VarToStr(value);
        return "#" + plat::VarToStr(value);
    }

private:
    testing::TestDateTimeDef picker_{nullptr};
};

// A person's hand on the grid: the mouse, and the time between presses, so
// that no two presses make a double click.
// A window of another program beside the grid's, for a click elsewhere; and
// what the person does in a modal window the grid opens, answered by the
// prompter (Esc where nothing is planned).
std::unique_ptr<plat::TForm> AnotherWindow()
{
    auto form = std::make_unique<plat::TForm>(nullptr);
    form->SetBounds(600, 100, 100, 100);
    form->SetVisible(true);
    return form;
}
struct Hand {
    plat::FakeClock& clock;
    plat::ScriptedPrompter* prompter = nullptr;
    plat::InputSimulator sim{&clock};
    std::unique_ptr<plat::TForm> elsewhere = AnotherWindow();
    std::function<void(plat::TForm&)> inModal{};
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
        DefaultColWidth,
        DefaultRowHeight,
        KindCount,
        // What a person does, drawn apart from the program's calls, on display
        // positions as the window shows them; c is 1 when the window let it be done.
        DragColEdge,
        DragRowEdge,
        DragHeading,
        DragRowBar,
        TypeInCell,
        // Drawn from a generator of their own: the program's ...
        ColFont,
        ColWordWrap,
        ColMask,
        ColFieldName,
        // ... and the person's.
        WheelTurn,
        ScrollBarClick,
        MoveSelectedCols,
        DoubleClickColEdge,
        MoreEnd,
        // Drawn from a third generator: the program's check-box columns and
        // fonts of rows, cells and headings ...
        ColCheckBox,
        RowFont,
        CellFont,
        HeadingFont,
        GridHeadingFont,
        // ... and the person's clicks and Space on check boxes and typing
        // given up by Esc.
        CheckBoxClick,
        CheckBoxSpace,
        TypeThenEsc,
        // ... and the person's resizing of the form the grid fills, and a text
        // copied elsewhere put into a cell by Ctrl+V.
        Resize,
        PasteInCell,
        // ... and the person's use of a cell's list or date picker.
        UseDropDown,
        LastKind
    } kind;
    int a = 0, b = 0, c = 0, d = 0;
    std::string text{};
};

const char* const KindNames[] = {"Counts",      "MoveCol",     "MoveRow",      "ColWidth",        "RowHeight",
                                 "ColVisible",  "RowVisible",  "FixedCols",    "FixedRows",       "CellColor",
                                 "CellReadOnly", "CellControlType", "RowColor", "RowReadOnly",     "ColColor",
                                 "ColReadOnly", "ColHeading",  "ColControlType", "ColAlignment",  "ColCombo",
                                 "RowCombo",    "ColDateTime", "SortMark",     "Value",           "DefaultColWidth",
                                 "DefaultRowHeight", "",
                                 "DragColEdge", "DragRowEdge", "DragHeading",  "DragRowBar",      "TypeInCell",
                                 "ColFont",     "ColWordWrap", "ColMask",      "ColFieldName",
                                 "WheelTurn",   "ScrollBarClick", "MoveSelectedCols",
                                 "DoubleClickColEdge", "",
                                 "ColCheckBox", "RowFont",     "CellFont",     "HeadingFont",     "GridHeadingFont",
                                 "CheckBoxClick", "CheckBoxSpace", "TypeThenEsc", "Resize",
                                 "PasteInCell", "UseDropDown"};

std::string Describe(std::uint32_t seed, const std::vector<Action>& actions)
{
    std::ostringstream out;
    out << "seed " << seed << ":";
    for (const Action& a : actions) {
        out << " " << KindNames[a.kind] << "(" << a.a << "," << a.b << "," << a.c;
        if (a.d != 0)
            out << "," << a.d;
        if (!a.text.empty())
            out << ",'" << a.text << "'";
        out << ")";
    }
    return out.str();
}

// The plain model: where each data column and row is shown, the values typed,
// and what the program and the person set: each column's (row's) size, whether
// it is shown and read-only, the fixed counts, the cells' read-only marks and
// the default sizes. A column (row) that comes new takes the default size, and
// a new default sizes every column (row), hidden ones too.
// The fixed counts keep what was set when fewer columns (rows) exist; the
// fixed area holds that many of them, leaving one to scroll.
struct Model {
    struct Item {
        int size = 0;
        bool visible = true;
        bool readOnly = false;
        // Columns: the own font's size (0: the grid's font); rows: the own
        // font's code (0: none, see CodedFont). Columns only: the width last
        // set through Width (-1 where the model does not know it), word wrap,
        // mask, control type, field name, the heading's own font's code and
        // whether a check box goes on to grey.
        int fontSize = 0;
        int fontCode = 0;
        int designed = -1;
        int wordWrap = wwDefault;
        std::string mask;
        int controlType = ctDefault;
        std::string fieldName;
        int headingFont = 0;
        bool allowGrayed = false;
        // The button type the program gave (a row's: btCombo or btDefault)
        // and, for a column's own list, its entries ("entry 1" on) and
        // whether it takes values from the list alone.
        int button = btDefault;
        int entries = 0;
        bool listOnly = false;
    };
    std::vector<int> colOrder;  // display position - 1 -> data column
    std::vector<int> rowOrder;
    std::map<std::pair<int, int>, std::string> values;
    int defaultColWidth = 64, defaultRowHeight = 14;
    std::vector<Item> cols{Item{}}, rows{Item{}};  // by data number; 0 is unused
    int fixedCols = 0, fixedRows = 0;
    std::map<std::pair<int, int>, int> cellReadOnly;
    // The cells given their own font (its code) and the text control type.
    std::map<std::pair<int, int>, int> cellFonts;
    std::map<std::pair<int, int>, bool> cellText;
    // The code of the grid's heading font set by the program (0: a new grid's).
    int headingFont = 0;

    // The person's edit: none, a row edit open on editRow, or not known after
    // something that may have ended it or moved the current cell without
    // ending it. The row's values as they were when its edit began are what
    // Esc gives back to the whole row; the cell's value as it was when its
    // own edit began is what Esc gives back to the cell alone, where an
    // earlier cell edit of the row was already ended.
    enum class Edit { None, Open, Unknown } edit = Edit::None;
    int editRow = 0;
    bool cellPending = false, cellDone = false;
    std::string cellStart;
    std::map<int, std::string> scratch;

    std::string Value(int c, int r) const
    {
        const auto it = values.find({c, r});
        return it == values.end() ? std::string() : it->second;
    }
    void SetValue(int c, int r, const std::string& value)
    {
        if (value.empty())
            values.erase({c, r});
        else
            values[{c, r}] = value;
    }
    // A check box where the cell has no text type of its own and its column
    // is a check-box column (no row is given a control type).
    bool IsCheck(int c, int r) const
    {
        return cellText.count({c, r}) == 0 && cols[static_cast<std::size_t>(c)].controlType == ctCheck;
    }
    bool ReadOnlyCell(int c, int r) const
    {
        const auto mark = cellReadOnly.find({c, r});
        if (mark != cellReadOnly.end())
            return mark->second == roOn;
        return cols[static_cast<std::size_t>(c)].readOnly || rows[static_cast<std::size_t>(r)].readOnly;
    }
    // A stored check state fits a check-box cell alone: a cell that is no
    // longer one loses it.
    void DropUnfitValues()
    {
        for (auto it = values.begin(); it != values.end();)
            it = it->second[0] == '#' && !IsCheck(it->first.first, it->first.second) ? values.erase(it)
                                                                                     : std::next(it);
    }
    // The current cell moved from one cell to another: into another row the
    // cell and the row edit end, within the row the cell edit alone.
    void MoveCurrent(int fromCol, int fromRow, int col, int row)
    {
        if (edit != Edit::None && row != fromRow) {
            edit = Edit::None;
            cellPending = cellDone = false;
        } else if (edit == Edit::Open && col != fromCol && cellPending) {
            cellPending = false;
            cellDone = true;
        }
    }
    // Enter after typing: it ends the cell edit as the current cell moves
    // within the row, the whole edit where it moves to another row or stays.
    void AfterEnter(int col, int row, int nowCol, int nowRow)
    {
        if (nowCol == col && nowRow == row) {
            edit = Edit::None;
            cellPending = cellDone = false;
        } else {
            MoveCurrent(col, row, nowCol, nowRow);
        }
    }
    // The person's first change of a cell's value begins the cell edit and,
    // where none is open, the row edit.
    void UserChange(int col, int row)
    {
        if (edit == Edit::Unknown)
            return;
        if (edit == Edit::None) {
            edit = Edit::Open;
            editRow = row;
            cellPending = cellDone = false;
            scratch.clear();
            for (const auto& [cell, value] : values)
                if (cell.second == row)
                    scratch[cell.first] = value;
        }
        if (!cellPending) {
            cellPending = true;
            cellStart = Value(col, row);
        }
    }
    // Esc on the current cell: the cell alone goes back where an earlier
    // cell edit of the row was ended, else the whole row; with nothing
    // pending Esc goes on to the form.
    void Escape(int col, int row)
    {
        if (edit != Edit::Open)
            return;
        const bool wholeRow = !(cellPending && cellDone);
        if (cellPending)
            SetValue(col, row, cellStart);
        if (wholeRow) {
            for (auto it = values.begin(); it != values.end();)
                it = it->first.second == editRow ? values.erase(it) : std::next(it);
            for (const auto& [c, value] : scratch)
                values[{c, editRow}] = value;
            edit = Edit::None;
            cellPending = cellDone = false;
        } else {
            cellPending = false;
        }
    }
    // Anything else done while an edit is open leaves it unknown.
    void Unsure()
    {
        if (edit == Edit::Open)
            edit = Edit::Unknown;
    }

    void SetCounts(int colCount, int rowCount)
    {
        Resize(colOrder, colCount);
        Resize(rowOrder, rowCount);
        for (auto it = values.begin(); it != values.end();)
            it = it->first.first > colCount || it->first.second > rowCount ? values.erase(it) : std::next(it);
        for (auto it = cellReadOnly.begin(); it != cellReadOnly.end();)
            it = it->first.first > colCount || it->first.second > rowCount ? cellReadOnly.erase(it) : std::next(it);
        for (auto it = cellFonts.begin(); it != cellFonts.end();)
            it = it->first.first > colCount || it->first.second > rowCount ? cellFonts.erase(it) : std::next(it);
        for (auto it = cellText.begin(); it != cellText.end();)
            it = it->first.first > colCount || it->first.second > rowCount ? cellText.erase(it) : std::next(it);
        cols.resize(static_cast<std::size_t>(colCount) + 1, Sized(defaultColWidth));
        rows.resize(static_cast<std::size_t>(rowCount) + 1, Sized(defaultRowHeight));
    }
    static Item Sized(int size)
    {
        Item item;
        item.size = size;
        return item;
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
    static void SetDefault(std::vector<Item>& items, int& byDefault, int size)
    {
        byDefault = size;
        for (std::size_t i = 1; i < items.size(); ++i)
            items[i].size = size, items[i].designed = -1;
    }
    Item& Col(int dataCol) { return cols[static_cast<std::size_t>(dataCol)]; }
    Item& Row(int dataRow) { return rows[static_cast<std::size_t>(dataRow)]; }

    // What a cell drops down: the column's button over the row's, the
    // column's list where its button is a combo one, the row's (which the
    // program leaves empty, taking typing) where only the row has one. A
    // column's style stays with it whatever its button: a date-time cell of a
    // column made to take values from its list alone takes no typing either.
    struct Drop {
        int button = btDefault;
        int entries = 0;
        bool listOnly = false;
    };
    Drop DropOf(int c, int r) const
    {
        const Item& col = cols[static_cast<std::size_t>(c)];
        const Item& row = rows[static_cast<std::size_t>(r)];
        if (col.button == btCombo)
            return {btCombo, col.entries, col.listOnly};
        if (col.button != btDefault)
            return {col.button, 0, col.listOnly};
        return {row.button, 0, false};
    }
};

const plat::TColor Colours[] = {plat::clRed, plat::clYellow, plat::clAqua, plat::clLime, plat::clNone};

// What an action's first numbers name: a column, a row, a cell (column and
// row), or two columns or rows (one and where it goes).
enum class Names { Nothing, Col, Row, Cell, TwoCols, TwoRows };

Names NamedBy(Action::Kind kind)
{
    switch (kind) {
    case Action::ColWidth:
    case Action::ColVisible:
    case Action::ColReadOnly:
    case Action::ColControlType:
    case Action::ColAlignment:
    case Action::ColCombo:
    case Action::ColDateTime:
    case Action::SortMark:
    case Action::ColColor:
    case Action::ColHeading:
    case Action::DragColEdge:
    case Action::ColFont:
    case Action::ColWordWrap:
    case Action::ColMask:
    case Action::ColFieldName:
    case Action::DoubleClickColEdge:
    case Action::ColCheckBox:
    case Action::HeadingFont:
    case Action::FixedCols: return Names::Col;
    case Action::RowHeight:
    case Action::RowVisible:
    case Action::RowReadOnly:
    case Action::RowColor:
    case Action::RowCombo:
    case Action::DragRowEdge:
    case Action::RowFont:
    case Action::FixedRows: return Names::Row;
    case Action::CellFont:
    case Action::CellColor:
    case Action::CellReadOnly:
    case Action::CellControlType:
    case Action::Value: return Names::Cell;
    case Action::MoveCol:
    case Action::DragHeading:
    case Action::MoveSelectedCols: return Names::TwoCols;
    case Action::MoveRow:
    case Action::DragRowBar: return Names::TwoRows;
    default: return Names::Nothing;
    }
}

// A size from the whole range a program gives: 0, the stream's own default,
// the grid's default, one pixel either side of them, or any up to `most`.
int DrawSize(std::mt19937& random, int streamDefault, int gridDefault, int most)
{
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    switch (pick(0, 6)) {
    case 0: return 0;
    case 1: return streamDefault;
    case 2: return gridDefault;
    case 3: return std::max(0, streamDefault + pick(-1, 1));
    case 4: return std::max(0, gridDefault + pick(-1, 1));
    default: return pick(0, most);
    }
}

Action Draw(std::mt19937& random, const RandomGrid& grid, bool withCellReadOnly)
{
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Action a{static_cast<Action::Kind>(pick(0, Action::KindCount - 1))};
    if (!withCellReadOnly && a.kind == Action::CellReadOnly)
        a.kind = Action::CellColor;
    const int cols = grid.Cols();
    const int rows = grid.Rows();
    switch (NamedBy(a.kind)) {
    case Names::Col: a.a = pick(1, cols), a.b = pick(0, 4); break;
    case Names::Row: a.a = pick(1, rows), a.b = pick(0, 4); break;
    case Names::Cell: a.a = pick(1, cols), a.b = pick(1, rows), a.c = pick(0, 4); break;
    case Names::TwoCols: a.a = pick(1, cols), a.b = pick(1, cols); break;
    case Names::TwoRows: a.a = pick(1, rows), a.b = pick(1, rows); break;
    default: break;
    }
    // The numbers that are no column or row.
    switch (a.kind) {
    case Action::Counts: a.a = pick(1, 7), a.b = pick(1, 14); break;
    case Action::ColWidth: a.b = DrawSize(random, 64, grid.DefaultColWidth(), 120); break;
    case Action::RowHeight: a.b = DrawSize(random, 14, grid.DefaultRowHeight(), 50); break;
    case Action::DefaultColWidth: a.a = DrawSize(random, 64, grid.DefaultColWidth(), 120); break;
    case Action::DefaultRowHeight: a.a = DrawSize(random, 14, grid.DefaultRowHeight(), 50); break;
    case Action::FixedCols: a.a = pick(0, cols); break;
    case Action::FixedRows: a.a = pick(0, rows); break;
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
    const int size = rows ? grid.GetRowHeights(d) : grid.GetColWidths(d);
    const int edge = start + size - 1;
    const int x = rows ? 3 : edge, y = rows ? edge : 3;
    // An edge within the grab zone of the one before belongs to that one.
    if (start < 0 || size < 4 || edge >= (rows ? grid.ClientHeight() : grid.ClientWidth()) ||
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
        hand.sim.Click(&grid, x, y, plat::mbLeft, shift);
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
                        const std::string& typed, bool& known, bool ownFont)
{
    known = true;
    if (value.empty())
        return typed;
    known = false;
    // A font of the row's or the cell's own measures the value otherwise.
    if (ownFont)
        return {};
    plat::TCanvas measure;
    // The column's own font, where it has one, writes its cells.
    TtsCol& column = *grid.GridCols().Item(grid.DataColOf(displayCol));
    measure.Font().Assign(column.ParentFont() ? &grid.Font() : column.Font());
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

// A click in the middle of a cell, which the model follows as a move of the
// current cell there; whether the cell became current (where it did not, the
// edit is no longer known).
bool ClickToCurrent(Hand& hand, RandomGrid& grid, int displayCol, int displayRow, Model& model)
{
    const int fromCol = grid.CurrentDataCol(), fromRow = grid.CurrentDataRow();
    const int c = grid.DataColOf(displayCol), r = grid.DataRowOf(displayRow);
    hand.clock.Advance(1000);
    hand.sim.Click(&grid, Middle(grid, false, displayCol), Middle(grid, true, displayRow));
    plat::DispatchPendingMessages();
    if (grid.CurrentDataCol() != c || grid.CurrentDataRow() != r) {
        model.Unsure();
        return false;
    }
    model.MoveCurrent(fromCol, fromRow, c, r);
    return true;
}

// Clicks the middle of a data cell the window shows whole and types the text
// into its editor (or, pasted, puts it there by Ctrl+V from the clipboard, as
// copied from another program), ending with Enter: a text cell without a button
// that takes the focus, empty or holding a value the click leaves as the model
// knows it.
// What a person types elsewhere is checked by the editing tests. The model
// follows the edit the click, the typing and Enter begin and end.
bool TypeInto(Hand& hand, RandomGrid& grid, int displayCol, int displayRow, const std::string& text,
              std::string& result, Model& model, bool pasted = false)
{
    grid.Update();
    if (displayCol < grid.FixedCols() || displayRow < grid.FixedRows() || !ShownWhole(grid, false, displayCol) ||
        !ShownWhole(grid, true, displayRow))
        return false;
    const int c = grid.DataColOf(displayCol), r = grid.DataRowOf(displayRow);
    if (!grid.CellFocusable(c, r) || grid.CellControlType(c, r) == ctCheck || ButtonOf(grid, c, r) / 10 != btNone)
        return false;
    // A click that makes the cell current selects its text, which the typing
    // replaces; one on the current cell puts the caret where it lands.
    bool known = true;
    const int fromCol = grid.CurrentDataCol(), fromRow = grid.CurrentDataRow();
    const bool current = fromCol == c && fromRow == r;
    const bool ownFont = model.cellFonts.count({c, r}) != 0 || model.Row(r).fontCode != 0;
    result = current ? AfterTyping(grid, displayCol, displayRow, plat::VarToStr(grid.Cell(c, r)), text, known, ownFont)
                     : text;
    if (!known || !ClickToCurrent(hand, grid, displayCol, displayRow, model))
        return false;
    plat::TWinControl* focus = plat::GetFocus();
    if (pasted) {
        plat::Clipboard().SetAsText(text);
        hand.sim.PressKey(focus != nullptr ? focus : &grid, 'V', plat::ssCtrl);
    } else {
        hand.sim.Type(focus != nullptr ? focus : &grid, text);
    }
    plat::DispatchPendingMessages();
    model.UserChange(c, r);
    focus = plat::GetFocus();
    hand.sim.PressKey(focus != nullptr ? focus : &grid, plat::VK_RETURN);
    plat::DispatchPendingMessages();
    model.AfterEnter(c, r, grid.CurrentDataCol(), grid.CurrentDataRow());
    return true;
}

// A check box's next state by the Parts: unchecked goes to checked, checked
// to grey where the column allows it and else to unchecked, grey (also an
// empty cell or a text, which no values text names) to unchecked. The value
// is the state's number.
std::string Toggled(const std::string& value, bool allowGrayed)
{
    const int state = value.size() == 2 && value[0] == '#' ? value[1] - '0' : 2;
    return "#" + std::to_string(state == 0 ? 1 : state == 1 && allowGrayed ? 2 : 0);
}

// Clicks the middle of a check-box cell the window shows whole, without a
// button. A click on the box the window shows on the current cell turns it,
// unless the cell is read-only; one on another cell makes it current, and the
// box it shows there, not yet on screen, takes no press; so does one on the
// current cell whose box the window does not show yet (after a scroll).
bool ClickCheckBox(Hand& hand, RandomGrid& grid, int displayCol, int displayRow, Model& model)
{
    grid.Update();
    if (displayCol < grid.FixedCols() || displayRow < grid.FixedRows() || !ShownWhole(grid, false, displayCol) ||
        !ShownWhole(grid, true, displayRow))
        return false;
    const int c = grid.DataColOf(displayCol), r = grid.DataRowOf(displayRow);
    if (!model.IsCheck(c, r) || ButtonOf(grid, c, r) / 10 != btNone)
        return false;
    const int fromCol = grid.CurrentDataCol(), fromRow = grid.CurrentDataRow();
    const bool boxShown = grid.CheckAdapter().Box().Visible();
    hand.clock.Advance(1000);
    hand.sim.Click(&grid, Middle(grid, false, displayCol), Middle(grid, true, displayRow));
    plat::DispatchPendingMessages();
    if (model.ReadOnlyCell(c, r) || grid.CurrentDataCol() != c || grid.CurrentDataRow() != r) {
        model.Unsure();
        return true;
    }
    model.MoveCurrent(fromCol, fromRow, c, r);
    if (fromCol != c || fromRow != r || !boxShown)
        return true;
    model.UserChange(c, r);
    model.SetValue(c, r, Toggled(model.Value(c, r), model.Col(c).allowGrayed));
    return true;
}

// Space where the grid or its editor holds the focus, on a current check-box
// cell: the box turns, unless the cell is read-only, from the state the cell
// holds, whatever the program did to the cell or the current cell before.
// Each part of the key goes where the focus is then, as the window system
// sends it. The window paints first where `paintFirst` says so; else the
// key may come before the box shows.
bool PressSpace(Hand& hand, RandomGrid& grid, bool paintFirst, Model& model)
{
    const auto focused = [&grid]() -> plat::TWinControl* {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &grid;
    };
    const plat::TWinControl* focus = plat::GetFocus();
    if (focus == nullptr || (focus != &grid && focus->Parent() != &grid))
        return false;
    const int c = grid.CurrentDataCol(), r = grid.CurrentDataRow();
    // A box with a button takes Space by its own rules (a list that takes no
    // typing takes no Space), left to the combo tests.
    if (c < 1 || r < 1 || c > grid.Cols() || r > grid.Rows() || !model.IsCheck(c, r) ||
        ButtonOf(grid, c, r) / 10 != btNone)
        return false;
    if (paintFirst)
        grid.Update();
    hand.sim.KeyDown(focused(), plat::VK_SPACE);
    hand.sim.Type(focused(), " ");
    hand.sim.KeyUp(focused(), plat::VK_SPACE);
    plat::DispatchPendingMessages();
    if (!model.ReadOnlyCell(c, r)) {
        model.UserChange(c, r);
        model.SetValue(c, r, Toggled(model.Value(c, r), model.Col(c).allowGrayed));
    }
    return true;
}

// Clicks the middle of a text cell that is not the current one (the click
// selects its text), then by the variant types the text, presses Delete,
// presses Delete and types, or types and presses Esc once more; then Esc.
// Before it the person may type into another cell of the row; the window
// paints between the keys or not.
bool TypeThenEscape(Hand& hand, RandomGrid& grid, int displayCol, int displayRow, int variant,
                    const std::string& text, Model& model)
{
    grid.Update();
    if (displayCol < grid.FixedCols() || displayRow < grid.FixedRows() || !ShownWhole(grid, false, displayCol) ||
        !ShownWhole(grid, true, displayRow))
        return false;
    const int c = grid.DataColOf(displayCol), r = grid.DataRowOf(displayRow);
    if (!grid.CellFocusable(c, r) || model.IsCheck(c, r) || ButtonOf(grid, c, r) / 10 != btNone)
        return false;
    const int fromCol = grid.CurrentDataCol(), fromRow = grid.CurrentDataRow();
    if ((fromCol == c && fromRow == r) || (model.edit == Model::Edit::Unknown && fromRow == r))
        return false;
    // What the person does besides comes from the typed text, so that the
    // seed's actions stay those it always gave.
    std::uint32_t fromText = 2166136261u;
    for (const char ch : text)
        fromText = (fromText ^ static_cast<unsigned char>(ch)) * 16777619u;
    std::mt19937 besides(fromText);
    // Half the time the person first types into another cell of the row and
    // ends that by Enter, so that Esc may give back the cell alone.
    if (besides() % 2 == 0) {
        for (int d = std::max(1, grid.FixedCols()); d < grid.ColCount(); ++d) {
            const int other = grid.DataColOf(d);
            if (d == displayCol || !ShownWhole(grid, false, d) || !grid.CellFocusable(other, r) ||
                model.IsCheck(other, r) || ButtonOf(grid, other, r) / 10 != btNone)
                continue;
            std::string result;
            if (TypeInto(hand, grid, d, displayRow, "z" + text.substr(1), result, model))
                model.values[{other, r}] = result;
            break;
        }
        grid.Update();
        const int nowCol = grid.CurrentDataCol(), nowRow = grid.CurrentDataRow();
        if (!ShownWhole(grid, false, displayCol) || !ShownWhole(grid, true, displayRow) ||
            grid.DataColOf(displayCol) != c || grid.DataRowOf(displayRow) != r || (nowCol == c && nowRow == r) ||
            (model.edit == Model::Edit::Unknown && nowRow == r))
            return true;
    }
    if (!ClickToCurrent(hand, grid, displayCol, displayRow, model))
        return true;
    const auto focused = [&grid]() -> plat::TWinControl* {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &grid;
    };
    // The window paints before every key, before none, or before some, as a
    // person types slower or faster than it paints. Until the first paint
    // after the click the cell's editor is neither shown nor focused, so the
    // keys reach the grid, which takes no Delete of its own.
    const std::uint32_t way = besides() % 3;
    bool painted = false;
    const auto mayPaint = [&] {
        if (way == 0 || (way == 2 && besides() % 2 == 0)) {
            grid.Update();
            painted = true;
        }
    };
    const auto press = [&](std::uint16_t key) {
        mayPaint();
        hand.sim.PressKey(focused(), key);
        plat::DispatchPendingMessages();
    };
    if (variant == 1 || variant == 2) {
        press(plat::VK_DELETE);
        if (painted && !model.Value(c, r).empty()) {
            model.UserChange(c, r);
            model.SetValue(c, r, std::string());
        }
    }
    if (variant != 1) {
        // Each key goes down, types and comes up where the focus is then: the
        // editor the first key opens takes the focus as that key comes up.
        for (const char ch : text) {
            const auto key = static_cast<std::uint16_t>(std::toupper(static_cast<unsigned char>(ch)));
            mayPaint();
            hand.sim.KeyDown(focused(), key);
            hand.sim.Type(focused(), std::string(1, ch));
            hand.sim.KeyUp(focused(), key);
            plat::DispatchPendingMessages();
        }
        model.UserChange(c, r);
        model.SetValue(c, r, text);
    }
    for (int n = variant == 3 ? 2 : 1; n > 0; --n) {
        press(plat::VK_ESCAPE);
        model.Escape(c, r);
    }
    return true;
}

// --- the person's use of a list or a date picker --------------------------------------------

// The day a cell's value names as the picker reads it: a date as the picker
// writes it; none for other text or a check state (a number, neither a date
// nor a fraction of days), which the picker reads as the present moment.
bool DayOfValue(const std::string& value, double& day)
{
    int d = 0, m = 0, y = 0;
    char first = 0, second = 0;
    std::istringstream in(value);
    plat::TDateTime date;
    if (value.size() != 10 || !(in >> d >> first >> m >> second >> y) || first != '/' || second != '/' ||
        !plat::TryEncodeDate(y, m, d, date))
        return false;
    day = date.Value;
    return true;
}

// The text a date picked goes into a date cell as (a date alone).
std::string DateText(double day) { return plat::FormatDateTime("dd/mm/yyyy", plat::TDateTime{day}); }

// Whether the in-cell editor shows its whole text selected (an empty one
// counts), and whether it shows more than one line: what the window shows.
bool ShowsAllSelected(RandomGrid& grid)
{
    const TtsCustomGridControl* control = grid.ActiveControl();
    if (control == nullptr || !control->HasText())
        return true;
    const int chars = static_cast<int>(plat::VarToStr(control->GetValue()).size());
    return control->GetSelStart() == 0 && control->GetSelLength() >= chars;
}
bool ShowsOneLine(RandomGrid& grid)
{
    const TtsCustomGridControl* control = grid.ActiveControl();
    return control == nullptr || !control->IsMultiLine();
}

// A model's prediction the grid does not keep, raised so that the run stops
// there and is shrunk.
[[noreturn]] void Mismatch(const std::string& what) { throw std::runtime_error(what); }

// The person's keys and last step in an open list or picker, drawn from the
// action's own number: up to three of Up, Down, Page Up, Page Down, Home,
// End, Left, Right and a letter, then Enter, a click on an entry (a day),
// Esc, F4, Tab, a click on another program's window, a click on another
// cell, or nothing, the list left open for what comes next.
enum Finish { ByEnter, ByEntryClick, ByEsc, ByF4, ByTab, ByClickElsewhere, ByOtherCell, LeftOpen };
const std::uint16_t ListKeys[] = {plat::VK_UP,   plat::VK_DOWN, plat::VK_PRIOR, plat::VK_NEXT, plat::VK_HOME,
                                  plat::VK_END,  plat::VK_LEFT, plat::VK_RIGHT, 0};

// A click on another program's window, or on another cell of the grid: the
// list or picker closes where the click leaves the grid's windows or moves the
// current cell; the edit left is no longer known where the focus may go.
// Whether it must be closed.
bool ClickAway(Hand& hand, RandomGrid& grid, Finish finish, std::mt19937& way, Model& model)
{
    hand.clock.Advance(1000);
    if (finish == ByClickElsewhere) {
        hand.sim.MouseDown(hand.elsewhere.get(), 5, 5);
        hand.sim.MouseUp(hand.elsewhere.get(), 5, 5);
        plat::DispatchPendingMessages();
        model.Unsure();
        return true;
    }
    // Another cell the window shows whole, where there is one.
    grid.Update();
    std::vector<std::pair<int, int>> others;
    for (int d = grid.FixedCols(); d < grid.ColCount(); ++d)
        for (int e = grid.FixedRows(); e < grid.RowCount(); ++e)
            if (ShownWhole(grid, false, d) && ShownWhole(grid, true, e) && (d != grid.Col() || e != grid.Row()))
                others.push_back({d, e});
    if (others.empty())
        return false;
    const auto [displayCol, displayRow] = others[way() % others.size()];
    const int fromCol = grid.CurrentDataCol(), fromRow = grid.CurrentDataRow();
    // A tool window the click may open on the cell's button is not the one
    // the person planned for: it is closed.
    std::function<void(plat::TForm&)> planned = std::move(hand.inModal);
    hand.inModal = nullptr;
    ClickToCurrent(hand, grid, displayCol, displayRow, model);
    hand.inModal = std::move(planned);
    return grid.CurrentDataCol() != fromCol || grid.CurrentDataRow() != fromRow;
}

// Whether the grid shows a list or picker open for cell (c, r).
bool ShownFor(RandomGrid& grid, int c, int r)
{
    return grid.DropDownVisible() && grid.DropDownDataCol() == c && grid.DropDownDataRow() == r;
}

// The value the model predicts a person's pick gives the current cell: a
// change where it differs, as the person's edit.
void Picked(Model& model, int c, int r, const std::string& value)
{
    if (value == model.Value(c, r))
        return;
    model.UserChange(c, r);
    model.SetValue(c, r, value);
}

// A letter typed while the combo list is open: in a cell that takes typing
// it goes into the in-cell editor's text where its selection (or caret)
// stands, an editor not yet shown holding none, so that the letter takes the
// place of the value; in a list-only cell the list
// gives the cell what its search finds, and a list that does not search finds
// nothing, which leaves the cell as it is.
void TypedInList(Hand& hand, RandomGrid& grid, int c, int r, char letter, const Model::Drop& drop, Model& model)
{
    plat::TWinControl* focus = plat::GetFocus();
    const bool takesTyping = !drop.listOnly && !model.IsCheck(c, r) && !model.ReadOnlyCell(c, r);
    std::string text = model.Value(c, r);
    const TtsCustomGridControl* control = grid.ActiveControl();
    if (takesTyping && (control == nullptr || !control->HasText())) {
        text = std::string(1, letter);
    } else if (takesTyping) {
        text = plat::VarToStr(control->GetValue());
        const auto start = static_cast<std::size_t>(std::min<int>(control->GetSelStart(), static_cast<int>(text.size())));
        const auto length = static_cast<std::size_t>(control->GetSelLength());
        text = text.substr(0, start) + letter + (start + length < text.size() ? text.substr(start + length) : "");
    }
    const auto key = static_cast<std::uint16_t>(std::toupper(static_cast<unsigned char>(letter)));
    hand.sim.KeyDown(focus != nullptr ? focus : &grid, key);
    hand.sim.Type(plat::GetFocus() != nullptr ? plat::GetFocus() : &grid, std::string(1, letter));
    hand.sim.KeyUp(plat::GetFocus() != nullptr ? plat::GetFocus() : &grid, key);
    plat::DispatchPendingMessages();
    if (takesTyping)
        Picked(model, c, r, text);
}

// The keys and the last step in the open combo list of the current cell
// (c, r), holding n entries, whose current entry is `entry` (0 in an empty
// list).
void UseList(Hand& hand, RandomGrid& grid, int c, int r, int n, int entry, std::mt19937& way, Model& model)
{
    const Model::Drop drop = model.DropOf(c, r);
    TtsBaseGrid& list = *grid.DropDownGrid();
    if (list.Rows() != n)
        Mismatch("the list opened holds " + std::to_string(list.Rows()) + " entries, the model says " +
                 std::to_string(n));
    const auto press = [&](std::uint16_t key, plat::TShiftState shift = 0) {
        plat::TWinControl* focus = plat::GetFocus();
        hand.sim.PressKey(focus != nullptr ? focus : &grid, key, shift);
        plat::DispatchPendingMessages();
    };
    const bool editable = !drop.listOnly && !model.ReadOnlyCell(c, r);
    const int page = std::min(4, n);
    for (int k = static_cast<int>(way() % 4); k > 0; --k) {
        const std::uint16_t key = ListKeys[way() % std::size(ListKeys)];
        if (key == 0) {
            TypedInList(hand, grid, c, r, static_cast<char>('a' + way() % 26), drop, model);
            continue;
        }
        const bool toList = ShowsAllSelected(grid) || ShowsOneLine(grid) || !editable;
        press(key);
        if (n == 0)
            continue;
        if (key == plat::VK_UP || key == plat::VK_DOWN || key == plat::VK_PRIOR || key == plat::VK_NEXT) {
            if (toList) {
                const int step = key == plat::VK_UP || key == plat::VK_DOWN ? 1 : page;
                entry = key == plat::VK_UP || key == plat::VK_PRIOR ? std::max(1, entry - step)
                                                                    : std::min(n, entry + step);
            }
        } else if ((key == plat::VK_HOME || key == plat::VK_END) && !editable) {
            entry = key == plat::VK_HOME ? 1 : n;
        }
        if (!grid.ComboDropDownVisible())
            Mismatch("the list closed on a key it keeps open by");
        if (list.Row() != entry)
            Mismatch("the list's current entry is " + std::to_string(list.Row()) + ", the model says " +
                     std::to_string(entry));
    }
    const auto finish = static_cast<Finish>(way() % 8);
    switch (finish) {
    case ByEnter:
        press(plat::VK_RETURN);
        if (n > 0)
            Picked(model, c, r, "entry " + std::to_string(entry));
        break;
    case ByEntryClick: {
        // An entry the list shows, by its place among the rows shown, in the
        // middle of its width: the list is as wide as its column plus ten
        // pixels, a few pixels under a narrow column, and a click beside its
        // entries takes the current one rather than the one aimed at.
        const int shown = std::max(1, page);
        const int place = static_cast<int>(way() % static_cast<std::uint32_t>(shown)) + 1;
        const int clicked = list.TopRow() + place - 1;
        hand.clock.Advance(1000);
        hand.sim.Click(&list, list.ClientWidth() / 2,
                       (place - 1) * list.DefaultRowHeight() + list.DefaultRowHeight() / 2);
        plat::DispatchPendingMessages();
        if (n > 0)
            Picked(model, c, r, "entry " + std::to_string(clicked));
        break;
    }
    case ByEsc: press(plat::VK_ESCAPE); break;
    case ByF4: press(plat::VK_F4); break;
    case ByTab:
        press(plat::VK_TAB);
        model.MoveCurrent(c, r, grid.CurrentDataCol(), grid.CurrentDataRow());
        break;
    default: break;
    }
    const bool closes = finish <= ByTab || (finish != LeftOpen && ClickAway(hand, grid, finish, way, model));
    if (closes && ShownFor(grid, c, r))
        Mismatch("the list stayed open after its last step");
}

// The keys and the last step in the date picker of the current cell (c, r),
// which shows `day`: Up and Down move it a day back and on, a click on a day
// of its week picks that one; the other keys change nothing.
std::string UsePicker(Hand& hand, RandomGrid& grid, plat::TWinControl& picker, int c, int r, double day,
                      std::mt19937& way, bool modal, Model& model)
{
    // In its tool window the picker is the window the window system hands the
    // keys to; under the cell the grid, which holds the focus, sends them on.
    const auto press = [&](std::uint16_t key) {
        if (modal) {
            picker.Perform(plat::WM_KEYDOWN, key, 0);
            picker.Perform(plat::WM_KEYUP, key, 0);
        } else {
            plat::TWinControl* focus = plat::GetFocus();
            hand.sim.PressKey(focus != nullptr ? focus : &grid, key);
        }
        plat::DispatchPendingMessages();
    };
    for (int k = static_cast<int>(way() % 4); k > 0; --k) {
        const std::uint16_t key = ListKeys[way() % std::size(ListKeys)];
        if (key == 0) {
            const char letter = static_cast<char>('a' + way() % 26);
            plat::TWinControl* focus = modal ? &picker : plat::GetFocus();
            hand.sim.Type(focus != nullptr ? focus : &grid, std::string(1, letter));
            plat::DispatchPendingMessages();
            continue;
        }
        press(key);
        if (key == plat::VK_UP || key == plat::VK_DOWN)
            day += key == plat::VK_DOWN ? 1 : -1;
        if (!modal && !grid.DateTimeDropDownShown())
            return "the picker closed on a key it keeps open by";
    }
    auto finish = static_cast<Finish>(way() % 8);
    // A modal window is closed by the person before anything else is done.
    if (modal && finish >= ByTab)
        finish = ByF4;
    switch (finish) {
    case ByEnter:
        press(plat::VK_RETURN);
        Picked(model, c, r, DateText(day));
        break;
    case ByEntryClick: {
        const int offset = static_cast<int>(way() % 7);
        const int x = offset * picker.Width() / 7 + picker.Width() / 14;
        const int y = (testing::TestDateTimeDef::CaptionHeight + picker.Height()) / 2;
        hand.clock.Advance(1000);
        hand.sim.Click(&picker, x, y);
        plat::DispatchPendingMessages();
        Picked(model, c, r, DateText(day + offset - 3));
        break;
    }
    case ByEsc: press(plat::VK_ESCAPE); break;
    case ByF4:
        if (modal) {
            // The tool window's close box.
            if (plat::TForm* form = picker.ParentForm())
                form->CloseBox();
        } else {
            press(plat::VK_F4);
        }
        break;
    case ByTab:
        press(plat::VK_TAB);
        if (!modal)
            model.MoveCurrent(c, r, grid.CurrentDataCol(), grid.CurrentDataRow());
        break;
    default: break;
    }
    const bool closes = finish <= ByTab || (finish != LeftOpen && ClickAway(hand, grid, finish, way, model));
    if (!modal && closes && ShownFor(grid, c, r))
        return "the picker stayed open after its last step";
    return {};
}

// The date picker of the grid's drop-down, where one was made.
plat::TWinControl* PickerOf(RandomGrid& grid)
{
    auto* instance = dynamic_cast<testing::TestDateTimeDef*>(grid.DropDownDateTimeDef());
    return instance != nullptr ? &instance->Picker_() : nullptr;
}
double PickerDay(RandomGrid& grid)
{
    auto* instance = dynamic_cast<testing::TestDateTimeDef*>(grid.DropDownDateTimeDef());
    const plat::Variant value = instance != nullptr ? instance->Value().value : plat::Variant();
    return value.IsEmptyOrNull() ? -1e9 : value.AsDateTime().Value;
}

// The person makes the cell at display (col, row) current by a click where it
// is not, and opens its list or date picker by F4, Alt+Down or a click on its
// button (where the window shows one; else F4), unless it shows open for the
// cell already; then uses it. The model predicts what opens: a cell's list or
// picker opens where the cell is not read-only and its button drops one down
// (the grid's date picker applies to every date-time cell), holding the
// cell's entries with the first current, or the picker showing the cell's
// date, or the present day; and what the cell holds afterwards.
bool UseDropDown(Hand& hand, RandomGrid& grid, int displayCol, int displayRow, std::uint32_t plan, Model& model)
{
    grid.Update();
    if (displayCol < grid.FixedCols() || displayRow < grid.FixedRows() || !ShownWhole(grid, false, displayCol) ||
        !ShownWhole(grid, true, displayRow))
        return false;
    const int c = grid.DataColOf(displayCol), r = grid.DataRowOf(displayRow);
    std::mt19937 way(plan);
    const Model::Drop drop = model.DropOf(c, r);
    const bool combo = drop.button == btCombo;
    const bool date = drop.button == btDateTimeDropDown || drop.button == btDateTimePopup;
    const bool popup = drop.button == btDateTimePopup;
    // What the person does in the tool window, should one open.
    std::string modalWrong;
    bool modalRan = false;
    double expectedDay = 0;
    hand.inModal = [&](plat::TForm&) {
        modalRan = true;
        plat::TWinControl* picker = PickerOf(grid);
        if (picker == nullptr) {
            modalWrong = "a tool window opened without a picker";
            return;
        }
        if (std::floor(PickerDay(grid)) != expectedDay)
            modalWrong = "the picker shows day " + std::to_string(PickerDay(grid)) + ", the model says " +
                         std::to_string(expectedDay);
        const std::string wrong = UsePicker(hand, grid, *picker, c, r, PickerDay(grid), way, true, model);
        if (modalWrong.empty())
            modalWrong = wrong;
    };
    if (hand.prompter != nullptr && hand.prompter->PendingAnswers() == 0)
        hand.prompter->Answer([&hand](plat::TForm& form) {
            if (hand.inModal)
                hand.inModal(form);
            else
                form.CloseBox();
        });
    // The plan is the person's for this action alone, also where a
    // prediction fails on the way.
    struct Forget {
        Hand& hand;
        ~Forget() { hand.inModal = nullptr; }
    } forget{hand};
    const auto done = [&] {
        if (!modalWrong.empty())
            Mismatch(modalWrong);
        return true;
    };
    const auto shownHere = [&] { return ShownFor(grid, c, r); };
    const auto dayOfCell = [&] {
        double day = 0;
        return DayOfValue(model.Value(c, r), day) ? day : std::floor(plat::Now().Value);
    };
    const bool opens = (combo || date) && !model.ReadOnlyCell(c, r);
    expectedDay = dayOfCell();
    const bool current = grid.CurrentDataCol() == c && grid.CurrentDataRow() == r;
    const bool wasOpen = current && shownHere();
    if (!current && !ClickToCurrent(hand, grid, displayCol, displayRow, model))
        return done();
    if (!wasOpen && !shownHere() && !modalRan) {
        grid.Update();
        const std::uint32_t how = way() % 3;
        // The middle of the button the window shows on the cell.
        int left = -1, right = -1;
        const plat::TRect cell = grid.CellBounds(displayCol, displayRow);
        const int y = (cell.Top + cell.Bottom) / 2;
        for (int x = cell.Left; how == 2 && x < cell.Right; ++x)
            if (grid.PointInButtonRect(x, y, displayCol, displayRow)) {
                left = left < 0 ? x : left;
                right = x;
            }
        plat::TWinControl* focus = plat::GetFocus();
        if (left >= 0) {
            hand.clock.Advance(1000);
            hand.sim.Click(&grid, (left + right) / 2, y);
        } else {
            hand.sim.PressKey(focus != nullptr ? focus : &grid, how == 1 ? plat::VK_DOWN : plat::VK_F4,
                              how == 1 ? plat::ssAlt : 0);
        }
        plat::DispatchPendingMessages();
    }
    // A click that made the cell current may have met the button and opened it.
    const bool listShown = grid.ComboDropDownVisible(), pickerShown = grid.DateTimeDropDownShown();
    if (wasOpen) {
        // Used as it stands: the entry or the day it shows.
    } else if (listShown != (opens && combo) || pickerShown != (opens && date && !popup) ||
               modalRan != (opens && popup)) {
        Mismatch(std::string("cell ") + std::to_string(c) + "," + std::to_string(r) + " opened " +
                 (listShown ? "a list" : pickerShown ? "a picker" : modalRan ? "a tool window" : "nothing") +
                 ", the model says " + (!opens ? "nothing" : combo ? "a list" : popup ? "a tool window" : "a picker"));
    }
    if (listShown) {
        // A list left open shows what it was opened with, whatever the program
        // gave the cell since: its entries and the one current are as seen.
        TtsBaseGrid& list = *grid.DropDownGrid();
        const int entries = wasOpen ? list.Rows() : drop.entries;
        const int entry = wasOpen ? list.Row() : entries > 0 ? 1 : 0;
        if (!wasOpen && entries > 0 && list.Row() != 1)
            Mismatch("the list opened on entry " + std::to_string(list.Row()) + ", the model says 1");
        UseList(hand, grid, c, r, entries, entry, way, model);
    } else if (pickerShown) {
        const double day = wasOpen ? std::floor(PickerDay(grid)) : expectedDay;
        if (std::floor(PickerDay(grid)) != day)
            Mismatch("the picker shows day " + std::to_string(PickerDay(grid)) + ", the model says " +
                     std::to_string(day));
        plat::TWinControl* picker = PickerOf(grid);
        const std::string wrong = UsePicker(hand, grid, *picker, c, r, day, way, false, model);
        if (!wrong.empty())
            Mismatch(wrong);
    }
    return done();
}

// The selected columns at display positions `selected` moved as one block to
// display position to, from the one at from: taken in the order the moving
// code takes them, each from where it stands then, keeping their order.
void MoveBlock(std::vector<int>& order, std::vector<int> selected, int from, int to)
{
    std::sort(selected.begin(), selected.end());
    std::vector<std::pair<int, int>> placed;  // data column, new position
    const auto dataAt = [&order](int position) { return order[static_cast<std::size_t>(position - 1)]; };
    if (to < from) {
        int q = to - 1;
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            if (*it < to)
                placed.push_back({dataAt(*it), q--});
        q = to;
        for (const int p : selected)
            if (p >= to)
                placed.push_back({dataAt(p), q++});
    } else {
        int q = to + 1;
        for (const int p : selected)
            if (p > to)
                placed.push_back({dataAt(p), q++});
        q = to;
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            if (*it <= to)
                placed.push_back({dataAt(*it), q--});
    }
    for (const auto& [item, q] : placed)
        Model::Move(order, item, q);
}

// Selects the columns at display positions first and second by a click on the
// first's heading and a Ctrl+click on the second's, then drags the first to
// to: the two move as one block, unless every shown column from the first to
// to is selected. The block is let go of by Ctrl+clicks where it landed.
bool MoveTwoSelected(Hand& hand, RandomGrid& grid, int first, int second, int to, Model& model)
{
    grid.Update();
    const int fixed = grid.FixedCols();
    for (const int d : {first, second, to})
        if (d < fixed || !ShownWhole(grid, false, d, 12) || !grid.FocusableCol(d))
            return false;
    if (!grid.HeadingOn() || !grid.ColMoving() || first == second || first == to)
        return false;
    const int y = grid.GetRowHeights(0) / 2;
    const auto click = [&](int d, plat::TShiftState shift) {
        hand.clock.Advance(1000);
        hand.sim.Click(&grid, Middle(grid, false, d), y, plat::mbLeft, shift);
    };
    click(first, 0);
    click(second, plat::ssCtrl);
    bool inside = true;
    for (int d = std::min(first, to); d <= std::max(first, to); ++d)
        if (d != first && d != second && model.Col(model.colOrder[static_cast<std::size_t>(d - 1)]).visible)
            inside = false;
    std::vector<int> block;
    hand.clock.Advance(1000);
    hand.sim.MouseDown(&grid, Middle(grid, false, first), y);
    hand.sim.MouseMove(&grid, Middle(grid, false, to), y, plat::ssLeft);
    hand.sim.MouseUp(&grid, Middle(grid, false, to), y);
    if (!inside) {
        const int dataFirst = model.colOrder[static_cast<std::size_t>(first - 1)];
        const int dataSecond = model.colOrder[static_cast<std::size_t>(second - 1)];
        MoveBlock(model.colOrder, {first, second}, first, to);
        for (const int item : {dataFirst, dataSecond})
            block.push_back(static_cast<int>(std::find(model.colOrder.begin(), model.colOrder.end(), item) -
                                             model.colOrder.begin()) + 1);
    } else {
        block = {first, second};
    }
    grid.Update();
    for (const int d : block)
        if (ShownWhole(grid, false, d))
            click(d, plat::ssCtrl);
    return true;
}

// A double click on the far edge of display column d in the heading, the
// pointer kept still: the column takes the width last set through Width.
bool DoubleClickEdge(Hand& hand, RandomGrid& grid, int d)
{
    grid.Update();
    if (d >= grid.ColCount() || !grid.HeadingOn())
        return false;
    const int start = grid.ColLeft(d), size = grid.GetColWidths(d);
    const int edge = start + size - 1;
    if (start < 0 || size < 4 || edge >= grid.ClientWidth() || grid.SizingHitTest(edge, 3, d, 0) != msColResize)
        return false;
    hand.clock.Advance(1000);
    hand.sim.DoubleClick(&grid, edge, 3);
    return true;
}

// The fonts the program gives rows, cells and headings, by a code from 1 to
// 4: sizes 8 to 14, the odd codes bold, 4 italic.
std::unique_ptr<plat::TFont> CodedFont(int code)
{
    auto font = std::make_unique<plat::TFont>();
    font->SetSize(6 + 2 * code);
    font->SetStyle(code % 2 == 1 ? plat::fsBold : code == 4 ? plat::fsItalic : 0);
    return font;
}

// The code of a font (0 for none), or 1000 and its size and style where it
// is none of the coded ones.
int CodeOf(const plat::TFont* font)
{
    if (font == nullptr)
        return 0;
    for (int code = 1; code <= 4; ++code) {
        const std::unique_ptr<plat::TFont> coded = CodedFont(code);
        if (font->Size() == coded->Size() && font->Style() == coded->Style())
            return code;
    }
    return 1000 + font->Size() * 10 + font->Style();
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
    case Action::ColWidth:
        col(a.a)->SetWidth(a.b);
        model.Col(a.a).size = a.b;
        model.Col(a.a).designed = a.b;
        break;
    case Action::RowHeight:
        grid.SetRowHeightProp(a.a, a.b);
        model.Row(a.a).size = a.b;
        break;
    case Action::DefaultColWidth:
        grid.SetDefaultColWidth(a.a);
        Model::SetDefault(model.cols, model.defaultColWidth, std::max(a.a, 1));
        break;
    case Action::DefaultRowHeight:
        grid.SetDefaultRowHeight(a.a);
        Model::SetDefault(model.rows, model.defaultRowHeight, std::max(a.a, 1));
        break;
    case Action::ColVisible:
        col(a.a)->SetVisible(a.b != 0);
        model.Col(a.a).visible = a.b != 0;
        break;
    case Action::RowVisible:
        grid.SetRowVisible(a.a, a.b != 0);
        model.Row(a.a).visible = a.b != 0;
        break;
    case Action::FixedCols:
        grid.SetFixedColCount(a.a);
        model.fixedCols = a.a;
        break;
    case Action::FixedRows:
        grid.SetFixedRowCount(a.a);
        model.fixedRows = a.a;
        break;
    case Action::CellColor: grid.SetCellColor(a.a, a.b, Colours[a.c]); break;
    case Action::CellReadOnly:
        grid.SetCellReadOnly(a.a, a.b, static_cast<TtsReadOnly>(a.c % 3));
        if (a.c % 3 == roDefault)
            model.cellReadOnly.erase({a.a, a.b});
        else
            model.cellReadOnly[{a.a, a.b}] = a.c % 3;
        break;
    case Action::CellControlType:
        grid.SetCellControlType(a.a, a.b, a.c % 2 == 0 ? ctText : ctDefault);
        if (a.c % 2 == 0)
            model.cellText[{a.a, a.b}] = true;
        else
            model.cellText.erase({a.a, a.b});
        model.DropUnfitValues();
        break;
    case Action::RowColor: grid.SetRowColor(a.a, Colours[a.b]); break;
    case Action::RowReadOnly:
        grid.SetRowReadOnly(a.a, a.b % 2 == 0);
        model.Row(a.a).readOnly = a.b % 2 == 0;
        break;
    case Action::ColColor: col(a.a)->SetColor(Colours[a.b]); break;
    case Action::ColReadOnly:
        col(a.a)->SetReadOnly(a.b % 2 == 0);
        model.Col(a.a).readOnly = a.b % 2 == 0;
        break;
    case Action::ColHeading: col(a.a)->SetHeading(a.b == 0 ? std::string() : "&Col " + std::to_string(a.b)); break;
    case Action::ColControlType:
        col(a.a)->SetControlType(a.b % 2 == 0 ? ctText : ctDefault);
        model.Col(a.a).controlType = a.b % 2 == 0 ? ctText : ctDefault;
        model.DropUnfitValues();
        break;
    case Action::ColCheckBox:
        col(a.a)->SetControlType(ctCheck);
        col(a.a)->SetAllowGrayed(a.b >= 3);
        model.Col(a.a).controlType = ctCheck;
        model.Col(a.a).allowGrayed = a.b >= 3;
        break;
    case Action::RowFont:
        if (a.b == 0)
            grid.SetRowParentFont(a.a, true);
        else
            grid.SetRowFont(a.a, CodedFont(a.b).get());
        model.Row(a.a).fontCode = a.b;
        break;
    case Action::CellFont:
        if (a.c == 0) {
            grid.SetCellParentFont(a.a, a.b, true);
            model.cellFonts.erase({a.a, a.b});
        } else {
            grid.SetCellFont(a.a, a.b, CodedFont(a.c).get());
            model.cellFonts[{a.a, a.b}] = a.c;
        }
        break;
    case Action::HeadingFont:
        if (a.b == 0)
            col(a.a)->SetHeadingParentFont(true);
        else
            col(a.a)->SetHeadingFont(CodedFont(a.b).get());
        model.Col(a.a).headingFont = a.b;
        break;
    case Action::GridHeadingFont:
        grid.SetHeadingFont(*CodedFont(a.a));
        model.headingFont = a.a;
        break;
    case Action::ColFont:
        if (a.b == 0) {
            col(a.a)->SetParentFont(true);
        } else {
            plat::TFont font;
            font.SetSize(6 + 2 * a.b);
            col(a.a)->SetFont(&font);
        }
        model.Col(a.a).fontSize = a.b == 0 ? 0 : 6 + 2 * a.b;
        break;
    case Action::ColWordWrap:
        col(a.a)->SetWordWrap(static_cast<TtsWordWrap>(a.b % 3));
        model.Col(a.a).wordWrap = a.b % 3;
        break;
    case Action::ColMask:
        col(a.a)->SetMaskName(a.b == 0 ? std::string() : "Mascara" + std::to_string(a.b));
        model.Col(a.a).mask = a.b == 0 ? std::string() : "Mascara" + std::to_string(a.b);
        break;
    case Action::ColFieldName:
        col(a.a)->SetFieldName(a.b == 0 ? std::string() : "Campo" + std::to_string(a.b));
        model.Col(a.a).fieldName = a.b == 0 ? std::string() : "Campo" + std::to_string(a.b);
        break;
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
        model.Col(a.a).button = btCombo;
        model.Col(a.a).entries = a.b + 1;
        model.Col(a.a).listOnly = a.b % 2 != 0;
        break;
    }
    case Action::RowCombo:
        grid.SetRowButtonType(a.a, btCombo);
        grid.CreateRowCombo(a.a);
        model.Row(a.a).button = btCombo;
        break;
    case Action::ColDateTime:
        col(a.a)->SetButtonType(a.b % 2 == 0 ? btDateTimeDropDown : btDateTimePopup);
        model.Col(a.a).button = a.b % 2 == 0 ? btDateTimeDropDown : btDateTimePopup;
        break;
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
    // The presses on headings, row-bar cells and edges may end an open edit.
    if (a.kind != Action::WheelTurn && a.kind != Action::ScrollBarClick && a.kind != Action::TypeInCell &&
        a.kind < Action::MoreEnd)
        model.Unsure();
    switch (a.kind) {
    case Action::DragColEdge:
    case Action::DragRowEdge: {
        // The release sets the edge where the pointer lets go, kept inside the
        // window; a column takes the width from its left edge to there, and
        // every row the height, as the new default, when the line lies past
        // the item's start and gives another size. Otherwise nothing changes.
        const bool rows = a.kind == Action::DragRowEdge;
        grid.Update();
        const int d = a.a;
        const int start = d < (rows ? grid.RowCount() : grid.ColCount()) ? (rows ? grid.RowTop(d) : grid.ColLeft(d)) : 0;
        const int size = d < (rows ? grid.RowCount() : grid.ColCount())
                             ? (rows ? grid.GetRowHeights(d) : grid.GetColWidths(d)) : 0;
        const int line = std::min(start + size - 1 + a.b, (rows ? grid.ClientHeight() : grid.ClientWidth()) - 1);
        done = DragEdge(hand, grid, rows, d, a.b);
        if (done && line > start && line - start + 1 != size) {
            if (rows)
                Model::SetDefault(model.rows, model.defaultRowHeight, line - start + 1);
            else
                model.Col(model.colOrder[static_cast<std::size_t>(d - 1)]).size = line - start + 1;
        }
        break;
    }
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
        done = TypeInto(hand, grid, a.a, a.b, a.text, result, model);
        if (done)
            model.values[{c, r}] = result;
        break;
    }
    case Action::WheelTurn:
        grid.Update();
        hand.sim.Wheel(&grid, a.a * plat::WHEEL_DELTA, grid.ClientWidth() / 2, grid.ClientHeight() / 2);
        plat::DispatchPendingMessages();
        done = true;
        break;
    case Action::ScrollBarClick: {
        // Only a bar the window shows is there to click.
        grid.Update();
        const int bar = a.a == 0 ? plat::SB_HORZ : plat::SB_VERT;
        const plat::TCustomControl::BarState& state = grid.Bar(bar);
        if (!state.visible)
            break;
        const int position = state.min + (state.max - state.min) * a.d / 1000;
        hand.sim.Scroll(&grid, bar, a.b, position);
        plat::DispatchPendingMessages();
        done = true;
        break;
    }
    case Action::MoveSelectedCols:
        done = MoveTwoSelected(hand, grid, a.a, a.b, a.d, model);
        break;
    case Action::CheckBoxClick: done = ClickCheckBox(hand, grid, a.a, a.b, model); break;
    case Action::CheckBoxSpace: done = PressSpace(hand, grid, a.d == 0, model); break;
    case Action::TypeThenEsc: done = TypeThenEscape(hand, grid, a.a, a.b, a.d, a.text, model); break;
    case Action::PasteInCell: {
        const int c = a.a < grid.ColCount() ? grid.DataColOf(a.a) : 0;
        const int r = a.b < grid.RowCount() ? grid.DataRowOf(a.b) : 0;
        std::string result;
        done = TypeInto(hand, grid, a.a, a.b, a.text, result, model, true);
        if (done)
            model.values[{c, r}] = result;
        break;
    }
    case Action::UseDropDown: done = UseDropDown(hand, grid, a.a, a.b, static_cast<std::uint32_t>(a.d), model); break;
    case Action::Resize:
        // The form's edge dragged: the window system gives the grid its new size,
        // and the grid lays itself out again; an edit under way stays as it was.
        grid.SetBounds(grid.Left(), grid.Top(), a.a, a.b);
        plat::DispatchPendingMessages();
        done = true;
        break;
    case Action::DoubleClickColEdge: {
        // The model knows the width last set through Width only from the
        // program's own Width; a new default or a new column leaves it unknown.
        grid.Update();
        if (a.a >= grid.ColCount())
            break;
        Model::Item& item = model.Col(model.colOrder[static_cast<std::size_t>(a.a - 1)]);
        if (item.designed < 0)
            break;
        done = DoubleClickEdge(hand, grid, a.a);
        if (done && item.designed > 0)
            item.size = item.designed;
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

// One of the actions added later, the program's or the person's, from their
// own generator.
Action DrawMore(std::mt19937& more, const RandomGrid& grid)
{
    const auto draw = [&more](int low, int high) { return std::uniform_int_distribution<int>(low, high)(more); };
    const auto kind = static_cast<Action::Kind>(draw(Action::ColFont, Action::MoreEnd - 1));
    Action a{kind};
    const int cols = grid.Cols();
    switch (kind) {
    case Action::WheelTurn: a.a = draw(0, 1) == 0 ? -draw(1, 3) : draw(1, 3); break;
    case Action::ScrollBarClick:
        a.a = draw(0, 1), a.b = draw(plat::SB_LINEUP, plat::SB_THUMBPOSITION), a.d = draw(0, 1000);
        break;
    case Action::MoveSelectedCols: a.a = draw(1, cols), a.b = draw(1, cols), a.d = draw(1, cols); break;
    case Action::DoubleClickColEdge: a.a = draw(1, cols); break;
    default: a.a = draw(1, cols), a.b = draw(0, 4); break;
    }
    return a;
}

// One of the check-box columns, fonts, check-box presses and typing given up
// by Esc, from a generator of their own. The person clicks a check box the
// window shows, where there is one.
Action DrawLater(std::mt19937& later, RandomGrid& grid)
{
    const auto draw = [&later](int low, int high) { return std::uniform_int_distribution<int>(low, high)(later); };
    static const Action::Kind kinds[] = {Action::ColCheckBox,   Action::RowFont,       Action::CellFont,
                                         Action::HeadingFont,   Action::GridHeadingFont, Action::ColCheckBox,
                                         Action::CheckBoxClick, Action::CheckBoxClick, Action::CheckBoxSpace,
                                         Action::TypeThenEsc,   Action::TypeThenEsc,   Action::TypeThenEsc};
    Action a{kinds[draw(0, static_cast<int>(std::size(kinds)) - 1)]};
    const int cols = grid.Cols(), rows = grid.Rows();
    switch (a.kind) {
    case Action::ColCheckBox:
    case Action::HeadingFont:
        a.a = draw(1, cols), a.b = draw(0, 4);
        break;
    case Action::RowFont: a.a = draw(1, rows), a.b = draw(0, 4); break;
    case Action::CellFont: a.a = draw(1, cols), a.b = draw(1, rows), a.c = draw(0, 4); break;
    case Action::GridHeadingFont: a.a = draw(1, 4); break;
    case Action::CheckBoxClick: {
        std::vector<int> boxes;
        for (int d = 1; d <= cols; ++d)
            if (grid.GridCols().Item(grid.DataColOf(d))->ControlType() == ctCheck)
                boxes.push_back(d);
        a.a = boxes.empty() ? draw(1, cols) : boxes[static_cast<std::size_t>(draw(0, static_cast<int>(boxes.size()) - 1))];
        a.b = draw(1, rows);
        break;
    }
    case Action::TypeThenEsc:
        a.a = draw(1, cols), a.b = draw(1, rows), a.d = draw(0, 3);
        a.text = std::string(1, static_cast<char>('a' + draw(0, 25))) + std::to_string(draw(0, 999));
        break;
    default: break;
    }
    return a;
}

// The person's use of a cell's list or date picker, from a generator of its
// own, drawn mostly on a column whose button drops one down or a row with a
// list; and what comes while one may be open: the program makes the current
// cell's column read-only (or takes that back), the person turns the wheel or
// clicks a scroll bar.
Action DrawDropDown(std::mt19937& drops, RandomGrid& grid)
{
    const auto draw = [&drops](int low, int high) { return std::uniform_int_distribution<int>(low, high)(drops); };
    const int cols = grid.Cols(), rows = grid.Rows();
    switch (draw(0, 8)) {
    case 0: {
        const int current = grid.CurrentDataCol();
        return {Action::ColReadOnly, current >= 1 && current <= cols ? current : draw(1, cols), draw(0, 2)};
    }
    case 1: return {Action::WheelTurn, draw(0, 1) == 0 ? -draw(1, 3) : draw(1, 3)};
    case 2: {
        Action a{Action::ScrollBarClick, draw(0, 1), draw(plat::SB_LINEUP, plat::SB_THUMBPOSITION)};
        a.d = draw(0, 1000);
        return a;
    }
    default: break;
    }
    std::vector<int> dropping;
    for (int d = 1; d <= cols; ++d) {
        const TtsButtonType button = grid.GridCols().Item(grid.DataColOf(d))->ButtonType();
        if (button == btCombo || button == btDateTimeDropDown || button == btDateTimePopup)
            dropping.push_back(d);
    }
    Action a{Action::UseDropDown};
    a.a = dropping.empty() || draw(0, 4) == 0 ? draw(1, cols)
                                               : dropping[static_cast<std::size_t>(draw(0, static_cast<int>(dropping.size()) - 1))];
    a.b = draw(1, rows);
    a.d = draw(0, 1 << 30);
    return a;
}

// Whether an action is the person's, done through the input simulator.
bool ByPerson(Action::Kind kind)
{
    return (kind > Action::KindCount && kind <= Action::TypeInCell) ||
           (kind >= Action::WheelTurn && kind < Action::MoreEnd) || kind >= Action::CheckBoxClick;
}

std::string AgainstModel(RandomGrid& grid, const Model& model, bool withOrderAndCells = true);
std::string WhereAScrollReaches(RandomGrid& grid);

// What is checked after every action: the grid against the model, and the
// view where a scroll reaches. Empty when all holds.
using StepCheck = std::function<std::string(RandomGrid&, const Model&)>;

std::string EveryStep(RandomGrid& grid, const Model& model)
{
    std::string wrong = AgainstModel(grid, model);
    if (wrong.empty())
        wrong = WhereAScrollReaches(grid);
    return wrong;
}

// The grid of the size and defaults the seed gives, before its actions; the
// seed's generator, for the actions, as it stands after them.
std::mt19937 SetUp(std::uint32_t seed, RandomGrid& grid, Model& model)
{
    std::mt19937 random(seed);
    grid.SetStoreData(true);
    model.defaultColWidth = std::uniform_int_distribution<int>(20, 70)(random);
    model.defaultRowHeight = std::uniform_int_distribution<int>(12, 30)(random);
    grid.SetDefaultColWidth(model.defaultColWidth);
    grid.SetDefaultRowHeight(model.defaultRowHeight);
    grid.SetBounds(0, 0, std::uniform_int_distribution<int>(40, 300)(random),
                   std::uniform_int_distribution<int>(30, 240)(random));
    return random;
}

// One action, the program's or the person's, on the grid and the model.
void Perform(Action& a, Hand& hand, RandomGrid& grid, Model& model)
{
    if (ByPerson(a.kind)) {
        Act(a, hand, grid, model);
    } else {
        // Colours, headings, sort marks and heading fonts only paint: the
        // edit stays as it was.
        static const Action::Kind painting[] = {Action::CellColor,  Action::RowColor,    Action::ColColor,
                                                Action::ColHeading, Action::SortMark,    Action::HeadingFont,
                                                Action::GridHeadingFont};
        if (std::find(std::begin(painting), std::end(painting), a.kind) == std::end(painting))
            model.Unsure();
        Apply(a, grid, model);
    }
}

// A grid of the random size the seed gives, then its actions, each checked
// as it is done; `failure` says what first went wrong, and the actions end there.
std::vector<Action> Build(std::uint32_t seed, RandomGrid& grid, Model& model, int steps, bool withCellReadOnly,
                          Hand& hand, const StepCheck& check, std::string& failure)
{
    std::mt19937 random = SetUp(seed, grid, model);
    // The person's actions come from a generator of their own, so that a seed
    // gives the program's calls it always gave.
    std::mt19937 person(seed ^ 0x9e3779b9u);
    std::mt19937 more(seed ^ 0x85ebca6bu);
    std::mt19937 later(seed ^ 0xc2b2ae35u);
    std::mt19937 resizes(seed ^ 0x165667b1u);
    std::mt19937 pastes(seed ^ 0xd3a2646cu);
    std::mt19937 drops(seed ^ 0x7feb352du);
    // Whether the window paints before a Space, from a generator of its own.
    std::mt19937 window(seed ^ 0x27d4eb2du);
    std::vector<Action> actions;
    const auto step = [&](Action a) {
        try {
            Perform(a, hand, grid, model);
            actions.push_back(a);
            failure = check(grid, model);
        } catch (const std::exception& e) {
            actions.push_back(a);
            failure = std::string("raised: ") + e.what();
        }
        return failure.empty();
    };
    const int cols = std::uniform_int_distribution<int>(1, 7)(random);
    if (!step({Action::Counts, cols, std::uniform_int_distribution<int>(1, 14)(random)}))
        return actions;
    for (int n = 0; n < steps; ++n) {
        if (!step(Draw(random, grid, withCellReadOnly)))
            return actions;
        if (std::uniform_int_distribution<int>(0, 2)(person) == 0 && !step(DrawPerson(person, grid)))
            return actions;
        if (std::uniform_int_distribution<int>(0, 2)(more) == 0 && !step(DrawMore(more, grid)))
            return actions;
        if (std::uniform_int_distribution<int>(0, 1)(later) == 0) {
            Action a = DrawLater(later, grid);
            if (a.kind == Action::CheckBoxSpace)
                a.d = std::uniform_int_distribution<int>(0, 1)(window);
            if (!step(a))
                return actions;
        }
        // Now and then the form is made smaller or larger, as wide and high as a
        // grid is made at the start.
        if (std::uniform_int_distribution<int>(0, 5)(resizes) == 0 &&
            !step({Action::Resize, std::uniform_int_distribution<int>(40, 300)(resizes),
                   std::uniform_int_distribution<int>(30, 240)(resizes)}))
            return actions;
        if (std::uniform_int_distribution<int>(0, 3)(pastes) == 0) {
            Action a{Action::PasteInCell, std::uniform_int_distribution<int>(1, grid.Cols())(pastes),
                     std::uniform_int_distribution<int>(1, grid.Rows())(pastes)};
            a.text = std::string(1, static_cast<char>('A' + std::uniform_int_distribution<int>(0, 25)(pastes))) +
                     std::to_string(std::uniform_int_distribution<int>(0, 999)(pastes));
            if (!step(a))
                return actions;
        }
        if (std::uniform_int_distribution<int>(0, 2)(drops) == 0 && !step(DrawDropDown(drops, grid)))
            return actions;
    }
    return actions;
}

// Whether the columns and rows an action names are in the grid.
bool Fits(const Action& a, const RandomGrid& grid)
{
    const int cols = grid.Cols(), rows = grid.Rows();
    switch (NamedBy(a.kind)) {
    case Names::Col: return a.a <= cols;
    case Names::Row: return a.a <= rows;
    case Names::Cell: return a.a <= cols && a.b <= rows;
    case Names::TwoCols: return a.a <= cols && a.b <= cols && a.d <= cols;
    case Names::TwoRows: return a.a <= rows && a.b <= rows;
    default: return true;
    }
}

// The actions done again on a new grid of the seed's size, each checked, then
// the check of the whole; what first went wrong, empty when nothing did.
std::string Replay(std::uint32_t seed, std::vector<Action> actions, Hand& hand, const StepCheck& check,
                   const StepCheck& atEnd)
{
    RandomGrid grid;
    Model model;
    SetUp(seed, grid, model);
    try {
        for (Action& a : actions) {
            // An action on a column or row a shorter run never made is left out.
            if (!Fits(a, grid))
                continue;
            Perform(a, hand, grid, model);
            if (std::string wrong = check(grid, model); !wrong.empty())
                return wrong;
        }
        return atEnd ? atEnd(grid, model) : std::string();
    } catch (const std::exception& e) {
        return std::string("raised: ") + e.what();
    }
}

// The shortest run of actions that still goes wrong, by taking out ever
// smaller blocks of them (delta debugging): a failure is read as this run.
// The first action, which gives the counts, stays.
std::vector<Action> Shrink(std::uint32_t seed, std::vector<Action> actions, Hand& hand, const StepCheck& check,
                           const StepCheck& atEnd)
{
    for (std::size_t block = std::max<std::size_t>(actions.size() / 2, 1); block >= 1;) {
        bool removed = false;
        for (std::size_t from = 1; from < actions.size();) {
            std::vector<Action> fewer(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(from));
            fewer.insert(fewer.end(), actions.begin() + static_cast<std::ptrdiff_t>(std::min(from + block, actions.size())),
                         actions.end());
            if (!Replay(seed, fewer, hand, check, atEnd).empty()) {
                actions = fewer;
                removed = true;
            } else {
                from += block;
            }
        }
        if (!removed && block == 1)
            break;
        block = removed ? block : block / 2;
        if (block == 0)
            block = 1;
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
            out << "cell " << c << "," << r << " '" << grid.Stored(c, r) << "' colour "
                << grid.CellColor(c, r, false) << " type " << grid.CellControlType(c, r) << " button "
                << ButtonOf(grid, c, r) << " readonly " << grid.CellIsReadOnly(c, r) << "\n";
    return out.str();
}

std::vector<plat::TColor> Picture(RandomGrid& grid) { return testing::WindowImage(grid); }

// Whether the in-cell edit box shows its caret: neither past its right edge
// nor, on more lines, below its last whole line.
bool CaretInView(const TtsCustomGridControl& control)
{
    auto* box = dynamic_cast<TtsGridEditBox*>(&control.Control());
    if (box == nullptr)
        return true;
    const bool below = box->WrapMode() ? box->CaretY() + box->LineHeight() > control.GetHeight() : false;
    return box->CaretX() >= 0 && box->CaretX() < control.GetWidth() && box->CaretY() >= 0 && !below;
}

// A picture of a grid beside the first one, the first's in-cell box left out
// of both where that box does not show its caret: a font given to the box
// after the caret was put there lays the text out again without scrolling,
// and the view it keeps is one no key brings back in a box given that font
// from the start, every key scrolling the caret into view.
std::vector<plat::TColor> SeenBeside(RandomGrid& grid, RandomGrid& first)
{
    std::vector<plat::TColor> picture = Picture(grid);
    const TtsCustomGridControl* box = first.ActiveControl();
    if (!first.CellEditorShown() || box == nullptr || CaretInView(*box))
        return picture;
    const int width = std::max(1, first.ClientWidth());
    const int height = static_cast<int>(picture.size()) / width;
    for (int y = std::max(0, box->GetTop()); y < std::min(height, box->GetTop() + box->GetHeight()); ++y)
        for (int x = std::max(0, box->GetLeft()); x < std::min(width, box->GetLeft() + box->GetWidth()); ++x)
            picture[static_cast<std::size_t>(y * width + x)] = plat::clBlack;
    return picture;
}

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
        // The editor painted in the cell shows its text from where its view
        // stands: a text loaded selects all with the caret at its start, one
        // typed into keeps the caret after it and the view scrolled to it. The
        // person puts the caret where it stands in the first grid's editor,
        // where that editor shows it: a font given to the editor after the
        // caret was put there lays the text out again without scrolling, so a
        // caret a larger font pushed out of the box leaves the view where it
        // stood, which a key bringing the caret to the text's end would move.
        const TtsCustomGridControl* typed = first.ActiveControl();
        if (typed != nullptr && typed->HasText() && typed->GetSelLength() == 0 && typed->GetSelStart() > 0 &&
            typed->GetSelStart() == static_cast<int>(plat::VarToStr(typed->GetValue()).size()) &&
            CaretInView(*typed)) {
            // The editor stands in the cell once the grid has painted.
            grid.Update();
            plat::DispatchPendingMessages();
            // End goes to the end of the caret's line; where the cell wraps
            // the text onto more lines, Right goes on to the text's end. A
            // right-aligned editor of one line shows a loaded text whole
            // selected with the caret at its end already, where End and Right
            // go on to the grid and would move the current cell: the person
            // leaves it so.
            const TtsCustomGridControl* loaded = grid.ActiveControl();
            const bool caretAtEnd = loaded != nullptr && loaded->HasText() && !loaded->IsMultiLine() &&
                                    loaded->GetAlignment() == htaRight && loaded->GetSelStart() == 0 &&
                                    loaded->GetSelLength() >= static_cast<int>(plat::VarToStr(loaded->GetValue()).size());
            plat::TWinControl* focus = plat::GetFocus();
            if (!caretAtEnd)
                hand.sim.PressKey(focus != nullptr ? focus : &grid, plat::VK_END);
            plat::DispatchPendingMessages();
            for (int k = caretAtEnd ? 0 : typed->GetSelStart(); k > 0; --k) {
                const TtsCustomGridControl* editor = grid.ActiveControl();
                if (editor == nullptr || editor->GetSelStart() >= typed->GetSelStart())
                    break;
                hand.sim.PressKey(plat::GetFocus() != nullptr ? plat::GetFocus() : &grid, plat::VK_RIGHT);
                plat::DispatchPendingMessages();
            }
        }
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

void LoadLayout(TtsBaseGrid& grid, const std::string& bytes, bool byDataCol = true)
{
    plat::TMemoryStream stream;
    stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    grid.LoadFromStream(stream, byDataCol);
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

int CodeOf(const plat::TFont* font);

// The code of the heading font a new grid has.
int ANewGridsHeadingFont()
{
    static const int code = CodeOf(&RandomGrid().HeadingFont());
    return code;
}

// The model's order and values against the grid; without the order of the
// columns and rows and the cells' read-only marks, fonts and control types
// where asked.
std::string AgainstModel(RandomGrid& grid, const Model& model, bool withOrderAndCells)
{
    std::ostringstream out;
    if (grid.Cols() != static_cast<int>(model.colOrder.size()) || grid.Rows() != static_cast<int>(model.rowOrder.size()))
        return "counts " + std::to_string(grid.Cols()) + "/" + std::to_string(grid.Rows()) + ", the model says " +
               std::to_string(model.colOrder.size()) + "/" + std::to_string(model.rowOrder.size()) + "\n";
    for (int d = 1; d <= grid.Cols() && withOrderAndCells; ++d)
        if (grid.DataColOf(d) != model.colOrder[static_cast<std::size_t>(d - 1)])
            out << "column at " << d << " is " << grid.DataColOf(d) << ", the model says "
                << model.colOrder[static_cast<std::size_t>(d - 1)] << "\n";
    for (int d = 1; d <= grid.Rows() && withOrderAndCells; ++d)
        if (grid.DataRowOf(d) != model.rowOrder[static_cast<std::size_t>(d - 1)])
            out << "row at " << d << " is " << grid.DataRowOf(d) << ", the model says "
                << model.rowOrder[static_cast<std::size_t>(d - 1)] << "\n";
    if (grid.DefaultColWidth() != model.defaultColWidth || grid.DefaultRowHeight() != model.defaultRowHeight)
        out << "default sizes " << grid.DefaultColWidth() << "/" << grid.DefaultRowHeight() << ", the model says "
            << model.defaultColWidth << "/" << model.defaultRowHeight << "\n";
    if (grid.FixedColCount() != model.fixedCols || grid.FixedRowCount() != model.fixedRows)
        out << "fixed " << grid.FixedColCount() << "/" << grid.FixedRowCount() << ", the model says " << model.fixedCols
            << "/" << model.fixedRows << "\n";
    const auto inFixedArea = [](int set, int count) { return std::max(0, std::min(count - 1, set)); };
    if (grid.FixedCols() - 1 != inFixedArea(model.fixedCols, grid.Cols()) ||
        grid.FixedRows() - 1 != inFixedArea(model.fixedRows, grid.Rows()))
        out << "fixed area " << grid.FixedCols() - 1 << "/" << grid.FixedRows() - 1 << ", the model says "
            << inFixedArea(model.fixedCols, grid.Cols()) << "/" << inFixedArea(model.fixedRows, grid.Rows()) << "\n";
    for (int c = 1; c <= grid.Cols() && c < static_cast<int>(model.cols.size()); ++c) {
        const TtsCol& col = *grid.GridCols().Item(c);
        const Model::Item& item = model.cols[static_cast<std::size_t>(c)];
        const int shown = grid.GetColWidths(grid.DisplayColOf(c));
        if (col.Width() != item.size || col.Visible() != item.visible || shown != (item.visible ? item.size : 0) ||
            col.ReadOnly() != item.readOnly)
            out << "column " << c << " width " << col.Width() << " (shown " << shown << ") visible " << col.Visible()
                << " read-only " << col.ReadOnly() << ", the model says " << item.size << " " << item.visible << " "
                << item.readOnly << "\n";
        TtsCol& own = *grid.GridCols().Item(c);
        const int fontSize = own.ParentFont() ? 0 : own.Font()->Size();
        const int heading = own.HeadingParentFont() ? 0 : CodeOf(own.HeadingFont());
        if (heading != item.headingFont || own.AllowGrayed() != item.allowGrayed)
            out << "column " << c << " heading font " << heading << " grey " << own.AllowGrayed()
                << ", the model says " << item.headingFont << " " << item.allowGrayed << "\n";
        if (fontSize != item.fontSize || own.WordWrap() != item.wordWrap || own.MaskName() != item.mask ||
            own.ControlType() != item.controlType || own.FieldName() != item.fieldName)
            out << "column " << c << " font " << fontSize << " word wrap " << own.WordWrap() << " mask '"
                << own.MaskName() << "' type " << own.ControlType() << " field '" << own.FieldName()
                << "', the model says " << item.fontSize << " " << item.wordWrap << " '" << item.mask << "' "
                << item.controlType << " '" << item.fieldName << "'\n";
    }
    for (int r = 1; r <= grid.Rows() && r < static_cast<int>(model.rows.size()); ++r) {
        const Model::Item& item = model.rows[static_cast<std::size_t>(r)];
        const int shown = grid.GetRowHeights(grid.DisplayRowOf(r));
        if (grid.GetRowHeightProp(r) != item.size || grid.GetRowVisible(r) != item.visible ||
            shown != (item.visible ? item.size : 0) || grid.GetRowReadOnly(r) != item.readOnly)
            out << "row " << r << " height " << grid.GetRowHeightProp(r) << " (shown " << shown << ") visible "
                << grid.GetRowVisible(r) << " read-only " << grid.GetRowReadOnly(r) << ", the model says " << item.size
                << " " << item.visible << " " << item.readOnly << "\n";
        const int font = grid.GetRowParentFont(r) ? 0 : grid.GetRowFont(r) != nullptr ? CodeOf(grid.GetRowFont(r)) : -1;
        if (font != item.fontCode)
            out << "row " << r << " font " << font << ", the model says " << item.fontCode << "\n";
    }
    const int heading = model.headingFont != 0 ? model.headingFont : ANewGridsHeadingFont();
    if (CodeOf(&grid.HeadingFont()) != heading)
        out << "heading font " << CodeOf(&grid.HeadingFont()) << ", the model says " << heading << "\n";
    for (int r = 1; r <= grid.Rows() && withOrderAndCells; ++r)
        for (int c = 1; c <= grid.Cols() && c < static_cast<int>(model.cols.size()); ++c) {
            const auto mark = model.cellReadOnly.find({c, r});
            const int readOnly = mark == model.cellReadOnly.end() ? roDefault : mark->second;
            if (grid.GetCellReadOnlyRaw(c, r) != readOnly)
                out << "cell " << c << "," << r << " read-only mark " << grid.GetCellReadOnlyRaw(c, r)
                    << ", the model says " << readOnly << "\n";
            const auto own = model.cellFonts.find({c, r});
            const int modelFont = own == model.cellFonts.end() ? 0 : own->second;
            const plat::TFont* cellFont = grid.GetCellParentFont(c, r) ? nullptr : grid.GetCellFont(c, r);
            const int font = grid.GetCellParentFont(c, r) ? 0 : cellFont != nullptr ? CodeOf(cellFont) : -1;
            if (font != modelFont)
                out << "cell " << c << "," << r << " font " << font << ", the model says " << modelFont << "\n";
            if ((grid.CellControlType(c, r) == ctCheck) != model.IsCheck(c, r))
                out << "cell " << c << "," << r << " control type " << grid.CellControlType(c, r)
                    << ", the model says " << (model.IsCheck(c, r) ? "a check box" : "no check box") << "\n";
        }
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Cols(); ++c) {
            const std::string typed = model.Value(c, r);
            if (grid.Stored(c, r) != typed)
                out << "cell " << c << "," << r << " holds '" << grid.Stored(c, r) << "', the model '"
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
// read-back grid, never focused, painted the cell), 20273690 and 777243 (a
// current row of height 1, no more than its grid line, at the window's edge),
// 20284878 (a row hidden above the view, after a row of height 0, left the
// view past the last top row a scroll to the end then stopped on), 1350 (a
// font given to a cell beside another cell's record was lost to the cell
// cache), 1078 (Space in the check box of a current cell whose column had
// just been made read-only turned it), 20310461 (Esc that reached the grid
// before the paint that shows the editor left the typed text in the cell),
// 20401081 (a value set on a current check-box cell made read-only while its
// edit was open left its box painting the state the person had given it) and
// 20401375 (a fixed area that moved the current cell off a cell out of view
// onto a check box left the keys to the old cell's edit box, so Space before
// the paint typed into it), and 20331583, 20335069, 20339115 and 20349300
// (a column made read-only moved the current cell onto a check box, and
// Space before the paint went to the old cell's edit box), and 1194 (the
// value loaded for such a Space was stored, as an edit still open from the
// cell the program moved the current cell from took it for a change), and
// 20340987 (Right where the fixed columns fill the window, which brings the
// current column into sight and leaves the cell where it is, taken for a
// view moved alone), and from the person's lists and date pickers: 1089 (a
// date-time column made to open its picker as a tool window after a date was
// picked under one of its cells: the focus the window took as it opened
// closed it), 1026 (a date picked in the tool window by Enter), 1730 (a
// button a few pixels wide), 1742 (a check state the picker reads as the
// present moment), 2236 and 500545 (a letter typed in a list-only cell whose
// list does not search), 2828 (a click on another cell, the current one
// being the only cell, which turned its check box), 2635 (letters typed in a
// list left open as the focus went, the editor's view scrolled to them),
// 95000010 (the same in a cell that wraps them onto two lines),
// 94003127, 94001508 and
// 94002581 (letters typed in an open list, the first where the grid held the
// focus), 94002435 (a list left open while the program made its row
// read-only, the current cell moving on) and 94000010 (a letter
// typed in a list left open while the program made its list-only column a
// date-time one), and 94002881 (Right where the heading fills the window, a
// current cell in the fixed row under it: the current column is brought into
// sight and the cell, below the last row shown, cannot be left), 97001597
// (an entry clicked in the list of a narrow column, the list hardly
// wider), and 97003810 (a value the program gave the current cell of a
// right-aligned column while its editor stood open, the caret left after the
// text as the read-back editor's whole selected text has it), and 97000121
// (a larger font given to a row after the caret was put at the end of its
// current cell's text, which left the caret outside the box).
const std::vector<std::uint32_t> FixedSeeds{
    24757,    594925,   1838208,  9567152,  15062938, 8919,     56433,     64352,    452383,   1529367,
    3057734,  5275054,  34242756, 20717104, 5876898,  30465393, 33815130,  25167582, 27012709, 8973227,
    48298981, 50334164, 67653017, 105014859, 119015651, 26600921, 25579370, 30029848, 52258481, 194642101, 331878371, 350068314, 455628584, 425449275, 690149769, 674359283,
    180007789, 211042350, 20273690, 777243, 20284878, 1350, 1078, 20310461,
    20401081, 20401375, 20331583, 20335069, 20339115, 20349300, 1194,
    20340987, 1089, 1026, 1730, 1742, 2236, 500545, 2828, 2635, 95000010, 94003127, 94000010, 94001508, 94002581, 94002435,
    94002881, 97001597, 97003810, 97000121};

// The first line where two texts of answers part.
std::string LineDifference(const std::string& got, const std::string& first)
{
    if (got == first)
        return {};
    std::istringstream a(got), b(first);
    std::string lineA, lineB;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA || !moreB || lineA != lineB)
            return "answers '" + (moreA ? lineA : std::string("(end)")) + "' where the first grid answers '" +
                   (moreB ? lineB : std::string("(end)")) + "'";
    }
}

// A grid that already holds a layout of its own, of other counts, sizes,
// defaults, fixed areas and values, for a layout read over it.
void HoldAnotherLayout(RandomGrid& grid)
{
    grid.SetStoreData(true);
    grid.SetCols(9);
    grid.SetRows(3);
    grid.SetDefaultColWidth(33);
    grid.SetDefaultRowHeight(17);
    grid.GridCols().Item(2)->SetWidth(5);
    grid.GridCols().Item(3)->SetVisible(false);
    grid.GridCols().Item(9)->SetDisplayCol(1);
    grid.SetRowHeightProp(1, 40);
    grid.SetRowReadOnly(2, true);
    grid.SetFixedColCount(1);
    grid.SetCellReadOnly(4, 3, roOn);
    grid.SetCell(1, 1, plat::Variant(std::string("held")));
}

// Every column, row and cell of the grid in a new grid's colours.
std::string ColoursOfANewGrid(RandomGrid& grid)
{
    RandomGrid fresh;
    fresh.SetCols(1);
    fresh.SetRows(1);
    const plat::TColor col = fresh.GridCols().Item(1)->Color(), row = fresh.GetRowColor(1);
    const plat::TColor cell = fresh.CellColor(1, 1, false);
    std::ostringstream out;
    for (int c = 1; c <= grid.Cols(); ++c)
        if (grid.GridCols().Item(c)->Color() != col)
            out << "column " << c << " colour " << grid.GridCols().Item(c)->Color() << "; ";
    for (int r = 1; r <= grid.Rows(); ++r)
        if (grid.GetRowColor(r) != row)
            out << "row " << r << " colour " << grid.GetRowColor(r) << "; ";
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Cols(); ++c)
            if (grid.CellColor(c, r, false) != cell)
                out << "cell " << c << "," << r << " colour " << grid.CellColor(c, r, false) << "; ";
    return out.str();
}

// A layout read into a grid whose columns are then named "Campo" and their
// number; the column count.
int LoadNamed(RandomGrid& named, const std::string& layout)
{
    LoadLayout(named, layout);
    for (int c = 1; c <= named.Cols(); ++c)
        named.GridCols().Item(c)->SetFieldName("Campo" + std::to_string(c));
    return named.Cols();
}

// The model's first n columns and their values in reverse order, each named
// as the column it came from: what a layout of n columns named "Campo" and
// their number gives a grid whose columns bear those names the other way round.
void NamesakesOf(Model& mapped, const Model& model, int n)
{
    const auto name = [](int c) { return "Campo" + std::to_string(c); };
    mapped.values.clear();
    for (int c = 1; c <= n; ++c) {
        mapped.cols[static_cast<std::size_t>(c)] = model.cols[static_cast<std::size_t>(n + 1 - c)];
        mapped.cols[static_cast<std::size_t>(c)].fieldName = name(n + 1 - c);
    }
    for (const auto& [cell, value] : model.values)
        mapped.values[{n + 1 - cell.first, cell.second}] = value;
}

// A grid read back from the layout or form stream of the first: the model's
// grid, which answers and shows as the first and writes the same bytes; a
// layout read over a grid that held another gives the same grid, and one cut
// short is refused and leaves the grid as it was. What first went wrong.
std::string ReadBack(RandomGrid& grid, const Model& model, Hand& hand)
{
    std::string wrong;
    const auto note = [&wrong](const char* where, const std::string& what) {
        if (wrong.empty() && !what.empty())
            wrong = std::string(where) + ": " + what;
    };
    const std::string answers = Answers(grid);
    // The person turns to another window: no grid shows the focus.
    RandomGrid elsewhere;
    // The mouse goes first, with the person: a button it was over loses its
    // hot look at the grid's next look at the mouse.
    hand.sim.MouseMove(&elsewhere, 1, 1);
    hand.sim.Focus(&elsewhere);
    hand.clock.Advance(100);
    plat::DispatchPendingMessages();

    const std::string layout = SavedLayout(grid);
    RandomGrid fromLayout;
    fromLayout.SetBounds(grid.Left(), grid.Top(), grid.Width(), grid.Height());
    LoadLayout(fromLayout, layout);
    note("layout", AgainstModel(fromLayout, model));
    note("layout", LineDifference(Answers(fromLayout), answers));
    ShowAsTheFirst(fromLayout, grid, hand, elsewhere);
    const std::vector<plat::TColor> picture = SeenBeside(grid, grid);
    note("layout", PictureDifference(SeenBeside(fromLayout, grid), picture, grid));
    note("layout", ByteDifference(SavedLayout(fromLayout), layout));

    RandomGrid holding;
    holding.SetBounds(grid.Left(), grid.Top(), grid.Width(), grid.Height());
    HoldAnotherLayout(holding);
    LoadLayout(holding, layout);
    note("layout over another", AgainstModel(holding, model));
    note("layout over another", LineDifference(Answers(holding), answers));

    // The columns, rows and cells alone, without the grid's own properties:
    // all but the fixed counts, which a new grid keeps at none.
    {
        plat::TMemoryStream stream;
        grid.SaveToStreamEx(stream, TtsPropKinds::FromBits(14), TtsPropIdSet::All(), true);
        RandomGrid fromPart;
        fromPart.SetBounds(grid.Left(), grid.Top(), grid.Width(), grid.Height());
        LoadLayout(fromPart, std::string(stream.Bytes().begin(), stream.Bytes().end()));
        Model part = model;
        part.fixedCols = part.fixedRows = 0;
        part.headingFont = 0;
        note("columns, rows and cells alone", AgainstModel(fromPart, part));
    }

    // All properties but the colours: the saving streams a clone of the grid
    // with the colours reset; everything else comes back, the colours stay a
    // new grid's.
    {
        TtsPropIdSet noColours = TtsPropIdSet::All();
        noColours.Exclude(prColor);
        plat::TMemoryStream stream;
        grid.SaveToStreamEx(stream, TtsPropKinds::FromBits(15), noColours, true);
        RandomGrid fromClone;
        fromClone.SetBounds(grid.Left(), grid.Top(), grid.Width(), grid.Height());
        LoadLayout(fromClone, std::string(stream.Bytes().begin(), stream.Bytes().end()));
        note("all but the colours", AgainstModel(fromClone, model));
        note("all but the colours", ColoursOfANewGrid(fromClone));
    }

    // Without the data: the layout, every cell empty.
    {
        plat::TMemoryStream stream;
        grid.SaveToStream(stream, false);
        RandomGrid withoutData;
        withoutData.SetBounds(grid.Left(), grid.Top(), grid.Width(), grid.Height());
        LoadLayout(withoutData, std::string(stream.Bytes().begin(), stream.Bytes().end()));
        Model empty = model;
        empty.values.clear();
        note("without the data", AgainstModel(withoutData, empty));
    }

    // By field name: the columns and data of the layout, its columns named
    // in order, read into a grid of as many columns and rows, named the other
    // way round, give each column its namesake's properties and values; the
    // grid keeps its rows and its own defaults for them.
    {
        RandomGrid named;
        const int n = LoadNamed(named, layout);
        const auto name = [](int c) { return "Campo" + std::to_string(c); };
        plat::TMemoryStream stream;
        named.SaveToStreamEx(stream, TtsPropKinds::FromBits(2), TtsPropIdSet::All(), true);
        RandomGrid byName;
        byName.SetBounds(grid.Left(), grid.Top(), grid.Width(), grid.Height());
        byName.SetStoreData(true);
        byName.SetCols(n);
        byName.SetRows(named.Rows());
        for (int c = 1; c <= n; ++c)
            byName.GridCols().Item(c)->SetFieldName(name(n + 1 - c));
        Model mapped = model;
        mapped.fixedCols = mapped.fixedRows = 0;
        mapped.headingFont = 0;
        mapped.defaultRowHeight = byName.DefaultRowHeight();
        for (Model::Item& row : mapped.rows)
            row = Model::Sized(mapped.defaultRowHeight);
        LoadLayout(byName, std::string(stream.Bytes().begin(), stream.Bytes().end()), false);
        NamesakesOf(mapped, model, n);
        note("by field name", AgainstModel(byName, mapped, false));
    }

    // By field name, the whole layout, read into a grid of one column more
    // than the layout has and as many rows, its columns named the other way
    // round and the last by a name the layout does not have: the grid keeps
    // its counts (the column count too where it is below a new grid's, which
    // the reset before the reading does not bring back), and takes the
    // layout's rows, its own properties (the defaults and fixed counts too)
    // and its data, each column its namesake's properties and values; the
    // column the layout does not name keeps a new column's, in the layout's
    // default width.
    {
        RandomGrid named;
        const int n = LoadNamed(named, layout);
        const auto name = [](int c) { return "Campo" + std::to_string(c); };
        RandomGrid byName;
        byName.SetBounds(grid.Left(), grid.Top(), grid.Width(), grid.Height());
        byName.SetStoreData(true);
        byName.SetCols(n + 1);
        byName.SetRows(named.Rows());
        for (int c = 1; c <= n; ++c)
            byName.GridCols().Item(c)->SetFieldName(name(n + 1 - c));
        byName.GridCols().Item(n + 1)->SetFieldName("Outro");
        LoadLayout(byName, SavedLayout(named), false);
        Model mapped = model;
        mapped.colOrder.push_back(n + 1);
        mapped.cols.push_back(Model::Sized(model.defaultColWidth));
        mapped.cols.back().fieldName = "Outro";
        NamesakesOf(mapped, model, n);
        note("whole layout by field name", AgainstModel(byName, mapped, false));
    }

    for (const std::size_t cut : {layout.size() / 3, layout.size() - 1}) {
        bool refused = false;
        try {
            LoadLayout(fromLayout, layout.substr(0, cut));
        } catch (const std::exception&) {
            refused = true;
        }
        note("layout cut short", refused ? std::string() : "read as whole at " + std::to_string(cut) + " bytes");
        note("layout cut short", AgainstModel(fromLayout, model));
    }

    const std::string form = FormStream(grid);
    RandomGrid fromForm;
    ReadFormStream(fromForm, form);
    note("form stream", AgainstModel(fromForm, model));
    note("form stream", LineDifference(Answers(fromForm), answers));
    ShowAsTheFirst(fromForm, grid, hand, elsewhere);
    note("form stream", PictureDifference(SeenBeside(fromForm, grid), picture, grid));
    note("form stream", ByteDifference(FormStream(fromForm), form));
    return wrong;
}

// Runs a seed: its actions, each checked as done, then the grid read back;
// a failure gives the seed and the shortest run of actions that still fails.
void RunSeed(std::uint32_t seed, int steps, bool withCellReadOnly, plat::FakeClock& clock,
             plat::ScriptedPrompter& prompter)
{
    Hand hand{clock, &prompter};
    const StepCheck readBack = [&hand](RandomGrid& g, const Model& m) { return ReadBack(g, m, hand); };
    std::string failure;
    std::vector<Action> actions;
    {
        RandomGrid grid;
        Model model;
        actions = Build(seed, grid, model, steps, withCellReadOnly, hand, EveryStep, failure);
        if (failure.empty()) {
            try {
                failure = ReadBack(grid, model, hand);
            } catch (const std::exception& e) {
                failure = std::string("raised: ") + e.what();
            }
        }
    }
    if (failure.empty())
        return;
    const std::vector<Action> shortest = Shrink(seed, actions, hand, EveryStep, readBack);
    const std::string again = Replay(seed, shortest, hand, EveryStep, readBack);
    FAIL() << failure << "\n  " << Describe(seed, actions) << "\n  shortest: " << Describe(seed, shortest)
           << "\n  which fails with: " << again << "\n  " << testsupport::ReplayHint(seed);
}

TEST_F(LayoutAleatorio, AGridReadBackFromItsLayoutOrFormStreamIsTheSameGrid)
{
    for (const std::uint32_t seed : Seeds(FixedSeeds, 500)) {
        RunSeed(seed, 24, true, clock, prompter);
        if (HasFailure())
            return;
    }
}

// The actions of seed 2635 that still show what it found: letters typed in a
// row's list opened by a click on the cell's button, the list left open until
// the grid lost the focus. The editor keeps the caret after the typed text and
// its view scrolled to it, which the cell shows with the editor's look; a grid
// read back shows the same once the person puts its editor's caret there too.
TEST_F(LayoutAleatorio, AListTypedIntoAndLeftOpenAsTheFocusGoesIsReadBackAsShown)
{
    Hand hand{clock, &prompter};
    const StepCheck readBack = [&hand](RandomGrid& g, const Model& m) { return ReadBack(g, m, hand); };
    const std::vector<Action> actions{{Action::Counts, 2, 7, 0},
                                      {Action::MoveRow, 4, 1, 0},
                                      {Action::RowCombo, 1, 1, 0},
                                      {Action::UseDropDown, 2, 2, 1, 10062107}};
    EXPECT_EQ(Replay(2635, actions, hand, EveryStep, readBack), "") << Describe(2635, actions);
}

// The actions of seed 97003810 that still show what it found: a value the
// program gives the current cell of a right-aligned column while its editor
// stands open, which leaves the editor's caret after the text; the read-back
// editor shows the loaded text whole selected with the caret at its end too,
// and the person leaves it so, End and Right there going to the grid.
TEST_F(LayoutAleatorio, AValueGivenARightAlignedOpenEditorIsReadBackAsShown)
{
    Hand hand{clock, &prompter};
    const StepCheck readBack = [&hand](RandomGrid& g, const Model& m) { return ReadBack(g, m, hand); };
    const std::vector<Action> actions{{Action::Counts, 1, 9, 0},
                                      {Action::MoveRow, 8, 5, 0},
                                      {Action::ColAlignment, 1, 1, 0},
                                      {Action::UseDropDown, 1, 5, 1, 69251352},
                                      {Action::Value, 1, 8, 0, 0, "s0"}};
    EXPECT_EQ(Replay(97003810, actions, hand, EveryStep, readBack), "") << Describe(97003810, actions);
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
// cut by the window's edge, and a row no higher than that line (of height 0
// or 1) is no more than the line:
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
    const int line = rows ? grid.HorzLineWidth() : grid.VertLineWidth();
    if (size > line)
        return start >= 0 && start < client;
    if (start >= 0 && start <= client)
        return true;
    const int empty = size > 0 ? start : StartOfEmpty(grid, rows, d);
    if (empty >= 0 && empty <= client + line)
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

// A grid built from the seed, given fixed areas of every size, then random
// keys, each checked.
void RunKeys(std::uint32_t seed, plat::FakeClock& clock, plat::ScriptedPrompter& prompter)
{
    plat::InputSimulator sim;
    {
        RandomGrid grid;
        Model model;
        Hand hand{clock, &prompter};
        std::string failure;
        std::vector<Action> actions = Build(seed, grid, model, 12, false, hand, EveryStep, failure);
        if (!failure.empty()) {
            const std::vector<Action> shortest = Shrink(seed, actions, hand, EveryStep, nullptr);
            FAIL() << failure << "\n  shortest: " << Describe(seed, shortest)
                   << "\n  which fails with: " << Replay(seed, shortest, hand, EveryStep, nullptr) << "\n  "
                   << testsupport::ReplayHint(seed);
        }
        std::mt19937 random(seed ^ 0x5bd1e995u);
        // Fixed areas of every size, the window's own too.
        const Action fixedCols{Action::FixedCols, std::uniform_int_distribution<int>(0, grid.Cols())(random)};
        const Action fixedRows{Action::FixedRows, std::uniform_int_distribution<int>(0, grid.Rows())(random)};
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
            return;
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
                // focus, or where the fixed rows (columns) leave no room for a
                // scrollable row (column): a current cell below the last row
                // shown (right of the last column), be it a fixed one the
                // fixed rows before it push out of the window, cannot be left,
                // while its column is still brought whole into sight. With no
                // cell that way, a current column out of view is first brought
                // into sight and the view then moves on, which can end where
                // it was.
                const int way = key.vk == plat::VK_RIGHT ? 1 : -1;
                const bool rowRoom =
                    (row < grid.FixedRows() && grid.RowTop(row) >= 0) || grid.RowTop(grid.TopRow()) >= 0;
                const bool colRoom = col < grid.FixedCols() || grid.FixedAreaWidth() < grid.ClientWidth();
                int takes = 0;
                for (int c = col + way; takes == 0 && c >= 1 && c <= grid.Cols(); c += way)
                    if (grid.CellFocusable(grid.DataColOf(c), grid.DataRowOf(row)))
                        takes = c;
                if (grid.LeftCol() != left) {
                    ASSERT_FALSE(rowRoom && colRoom && takes > 0)
                        << "the view moved while cell " << takes << "," << row << " takes the focus; " << what;
                }
                if (grid.LeftCol() != left || takes == 0)
                    viewMovedAlone = true;
            }
            ASSERT_EQ(ShownAsFarAsTheWindowAllows(grid, viewMovedAlone), "") << what;
            ASSERT_EQ(WhereAScrollReaches(grid), "") << what;
        }
    }
}

TEST_F(LayoutAleatorio, KeysKeepTheCurrentCellOnACellThatTakesItAndInView)
{
    for (const std::uint32_t seed : Seeds(FixedSeeds, 500)) {
        RunKeys(seed, clock, prompter);
        if (HasFailure())
            return;
    }
}

}  // namespace
}  // namespace grid

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "grid/support/common/GridErrors.h"
#include "platform/ui/core/application/Application.h"

namespace grid {
namespace {

using plat::TObject;
using plat::Variant;

std::string Join(std::initializer_list<int> values)
{
    std::string text;
    for (const int v : values)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

// A grid whose handlers write what they were given into one log.
class LoggedGrid : public ::testing::Test {
protected:
    LoggedGrid()
    {
        plat::Application();
        grid.SetName("Grid1");
        auto log = [this](const std::string& name) { return [this, name](const std::string& args) { Log(name, args); }; };
        grid.OnColChanged = [f = log("ColChanged")](TObject*, int o, int n) { f(Join({o, n})); };
        grid.OnRowChanged = [f = log("RowChanged")](TObject*, int o, int n) { f(Join({o, n})); };
        grid.OnCellChanged = [f = log("CellChanged")](TObject*, int oc, int nc, int orow, int nr) {
            f(Join({oc, nc, orow, nr}));
        };
        grid.OnColCountChanged = [f = log("ColCountChanged")](TObject*, int o, int n) { f(Join({o, n})); };
        grid.OnRowMoved = [f = log("RowMoved")](TObject*, int to, int count, bool by) { f(Join({to, count, by})); };
        grid.OnInsertRow = [f = log("InsertRow")](TObject*, int row, bool by) { f(Join({row, by})); };
        grid.OnDeleteRow = [f = log("DeleteRow")](TObject*, int row, bool by) { f(Join({row, by})); };
        grid.OnSelectChanged = [f = log("SelectChanged")](TObject*, TtsSelectType t, bool by) { f(Join({t, by})); };
        grid.OnTopLeftChanged = [f = log("TopLeftChanged")](TObject*, int oc, int orow, int nc, int nr, bool by) {
            f(Join({oc, orow, nc, nr, by}));
        };
        grid.OnPrintRow = [f = log("PrintRow")](TObject*, int row, bool&) { f(Join({row})); };
        grid.OnGridStatusChanged = [f = log("GridStatusChanged")](TObject*, TtsGridStatus o, TtsGridStatus n) {
            f(Join({o, n}));
        };
        grid.OnCellEdit = [f = log("CellEdit")](TObject*, int col, int row, bool by) { f(Join({col, row, by})); };
        grid.OnClickCell = [f = log("ClickCell")](TObject*, int cd, int rd, int cu, int ru, TtsClickPosition pd,
                                                  TtsClickPosition pu) { f(Join({cd, rd, cu, ru, pd, pu})); };
        grid.OnDblClickCell = [f = log("DblClickCell")](TObject*, int col, int row, TtsClickPosition pos) {
            f(Join({col, row, pos}));
        };
        grid.OnSpinRepeat = [f = log("SpinRepeat")](TObject*, int col, int row, int count, TtsSpinButton b) {
            f(Join({col, row, count, b}));
        };
        grid.OnPaint = [f = log("Paint")](TObject*) { f(""); };
        grid.OnResize = [f = log("Resize")](TObject*) { f(""); };
    }

    void Log(const std::string& name, const std::string& args) { log.push_back(name + "(" + args + ")"); }

    TtsGrid grid{nullptr};
    std::vector<std::string> log;
};

TEST_F(LoggedGrid, EventsCarryTheirArgumentsAndThoseAboutLayoutAndMovesKeepSilentWhileLoading)
{
    struct Case {
        std::function<void(TtsGrid&)> fire;
        std::string expected;
        bool firesWhileLoading;
    };
    const Case cases[] = {
        {[](TtsGrid& g) { g.DoColChanged(1, 3); }, "ColChanged(1,3)", false},
        {[](TtsGrid& g) { g.DoRowChanged(Variant(2), Variant(4)); }, "RowChanged(2,4)", false},
        {[](TtsGrid& g) { g.DoCellChanged(1, 3, Variant(2), Variant(4)); }, "CellChanged(1,3,2,4)", false},
        {[](TtsGrid& g) { g.DoColCountChanged(4, 6); }, "ColCountChanged(4,6)", false},
        {[](TtsGrid& g) { g.DoRowMoved(2, 3, true); }, "RowMoved(2,3,1)", false},
        {[](TtsGrid& g) { g.RowInsertedNotify(Variant(5), true); }, "InsertRow(5,1)", false},
        {[](TtsGrid& g) { g.RowDeletedNotify(Variant(3), false); }, "DeleteRow(3,0)", false},
        {[](TtsGrid& g) { g.DoSelectChanged(stColSelect, true); }, "SelectChanged(1,1)", false},
        // Reported as (old left, old top, by user, new top, new left); fired as columns before rows.
        {[](TtsGrid& g) { g.TopLeftChangedNotify(1, 1, true, 4, 2); }, "TopLeftChanged(1,1,2,4,1)", false},
        {[](TtsGrid& g) {
             bool cancel = false;
             g.DoPrintRow(2, cancel);
         },
         "PrintRow(2)", false},
        {[](TtsGrid& g) { g.DoGridStatusChanged(grNormal, grRowSelect); }, "GridStatusChanged(0,2)", true},
        {[](TtsGrid& g) { g.DoCellEdit(2, Variant(3), true); }, "CellEdit(2,3,1)", true},
        {[](TtsGrid& g) { EXPECT_TRUE(g.DoClickCell(1, Variant(0), 2, Variant(3), cpHeading, cpCell)); },
         "ClickCell(1,0,2,3,0,3)", true},
        {[](TtsGrid& g) { g.DoSpinRepeat(2, Variant(1), 4, spbDecrement); }, "SpinRepeat(2,1,4,2)", true},
        {[](TtsGrid& g) { g.Repaint(); }, "Paint()", true},
    };
    for (const bool loading : {false, true}) {
        grid.SetState(plat::TComponentStateFlag::Loading, loading);
        for (const Case& c : cases) {
            log.clear();
            c.fire(grid);
            const auto expected = !loading || c.firesWhileLoading ? std::vector<std::string>{c.expected}
                                                                  : std::vector<std::string>{};
            EXPECT_EQ(log, expected) << c.expected << (loading ? " while loading" : "");
        }
    }
}

TEST_F(LoggedGrid, TheGridReportsItsOwnResizeOnceAndNotWhileLoading)
{
    grid.SetState(plat::TComponentStateFlag::Loading, true);
    grid.SetBounds(0, 0, 300, 200);
    EXPECT_TRUE(log.empty());
    grid.SetState(plat::TComponentStateFlag::Loading, false);
    grid.SetBounds(0, 0, 310, 200);
    EXPECT_EQ(log, std::vector<std::string>{"Resize()"});
}

TEST_F(LoggedGrid, TheTopLeftIsReportedOnlyWhenItMovedAndAClickOnlyWhenSomeoneListens)
{
    grid.TopLeftChangedNotify(2, 3, false, 3, 2);
    EXPECT_TRUE(log.empty());
    grid.OnClickCell = nullptr;
    EXPECT_FALSE(grid.DoClickCell(1, Variant(1), 1, Variant(1), cpCell, cpCell));
}

TEST_F(LoggedGrid, ADoubleClickTellsWhereItHappened)
{
    for (const auto& [col, row] : std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {3, 0}, {2, 2}, {-1, 1}})
        grid.DblClickCell(col, row);
    EXPECT_EQ(log, (std::vector<std::string>{"DblClickCell(0,0,2)", "DblClickCell(0,2,1)", "DblClickCell(3,0,0)",
                                             "DblClickCell(2,2,3)", "DblClickCell(-1,1,4)"}));
}

TEST(GridEventArguments, CancelAndAcceptStartFalseForAnAssignedHandlerOnly)
{
    plat::Application();
    TtsGrid grid(nullptr);
    const auto nothing = [](auto&&...) {};
    struct Case {
        std::string name;
        std::function<void()> assign;
        std::function<void(bool&)> fire;
    };
    const Case cases[] = {
        {"EndCellEdit", [&] { grid.OnEndCellEdit = nothing; }, [&](bool& b) { grid.DoEndCellEdit(1, Variant(1), b); }},
        {"EndRowEdit", [&] { grid.OnEndRowEdit = nothing; }, [&](bool& b) { grid.DoEndRowEdit(Variant(1), b); }},
        {"StartCellEdit", [&] { grid.OnStartCellEdit = nothing; },
         [&](bool& b) { grid.DoStartCellEdit(1, Variant(1), b); }},
        {"UndoRowEdit", [&] { grid.OnUndoRowEdit = nothing; },
         [&](bool& b) { grid.DoUndoRowEdit(Variant(1), true, b); }},
        {"ShowEditor", [&] { grid.OnShowEditor = nothing; }, [&](bool& b) { grid.DoShowEditor(1, Variant(1), b); }},
        {"InvalidMaskValue", [&] { grid.OnInvalidMaskValue = nothing; },
         [&](bool& b) { grid.InvalidMaskValueEvent(b); }},
        {"InvalidMaskEdit", [&] { grid.OnInvalidMaskEdit = nothing; },
         [&](bool& b) { grid.InvalidMaskEditEvent("x", b); }},
        {"SpinIncrement", [&] { grid.OnSpinIncrement = nothing; },
         [&](bool& b) {
             Variant value(1);
             int pos = 0, len = 0;
             grid.DoSpinIncrement(1, Variant(1), spbIncrement, value, pos, len, b);
         }},
    };
    for (const Case& c : cases) {
        bool flag = true;
        c.fire(flag);
        EXPECT_TRUE(flag) << c.name << " without a handler";
        c.assign();
        c.fire(flag);
        EXPECT_FALSE(flag) << c.name;
    }
}

TEST(GridEventArguments, ACellValueCannotBeReadWhileACellLoadedHandlerSuppliesOne)
{
    plat::Application();
    TtsGrid grid(nullptr);
    grid.SetName("Grid1");
    grid.OnCellLoaded = [&grid](TObject*, int, int, Variant& value) {
        value = Variant(std::string("loaded"));
        grid.CheckNotInCellLoaded();
    };
    Variant value;
    try {
        grid.DoCellLoaded(1, 1, value);
        ADD_FAILURE();
    } catch (const EInvalidGridOperation& e) {
        EXPECT_STREQ(e.what(), "Grid1: Cannot get Cell property value while in OnCellLoaded event");
    }
    EXPECT_EQ(value.AsString(), "loaded");
    EXPECT_TRUE(grid.CheckNotInCellLoaded());  // the handler has ended, even by an exception
}

}  // namespace
}  // namespace grid

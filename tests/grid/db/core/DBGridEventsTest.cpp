// The events of a bound grid name records, not window rows: OnClickCell gets the
// records under the mouse at the press and at the release even when the window
// scrolled in between, OnRowLoaded fires once per record of each paint and an
// OnCellLoaded value is what is painted, OnGetDrawInfo reads the drawn record's
// fields (the heading row by its number 0), and the hooks of buttons, spins and
// the date-time drop-down pass bookmarks. Unbound, rows pass as numbers.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/grid/db/BoundEditingFixture.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/graphics/Graphics.h"

namespace grid::testing {

namespace {

using Strings = std::vector<std::string>;

class DBGridEventsTest : public BoundEditingScene {
protected:
    // The record a bookmark names, by its Id; a number passes as "#n".
    std::string Name(const plat::Variant& key)
    {
        if (key.Type() != plat::TVarType::varString)
            return "#" + plat::VarToStr(key);
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i] == key.AsString())
                return std::to_string(i + 1);
        return key.AsString().empty() ? "none" : "?";
    }
    // Middle of the cell of data column col in window row row: 64 pixels a column
    // behind the row bar, rows of the default height below the heading.
    int X(int col) { return grid.CalcCellRect(col, 1).Left + 5; }
    int Y(int row) { return grid.CalcCellRect(1, row).Top + 3; }
    // Pixels in a cell that differ from the grid's colour.
    int Ink(int col, int row)
    {
        const plat::TRect r = grid.CalcCellRect(col, row);
        int ink = 0;
        for (int x = r.Left + 2; x < r.Right - 2; ++x)
            for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
                if (plat::ColorToRGB(grid.WindowPixel(x, y)) != plat::ColorToRGB(grid.Color()))
                    ++ink;
        return ink;
    }
};

TEST_F(DBGridEventsTest, OnClickCellGetsTheRecordsUnderTheMouseAcrossAScroll)
{
    Strings clicks;
    grid.OnClickCell = [&](plat::TObject*, int downCol, const plat::Variant& down, int upCol, const plat::Variant& up,
                           TtsClickPosition, TtsClickPosition) {
        clicks.push_back(std::to_string(downCol) + ":" + Name(down) + ">" + std::to_string(upCol) + ":" + Name(up));
    };
    Paint();
    sim.MouseDown(&grid, X(2), Y(3));
    plat::DispatchPendingMessages();
    // The window scrolls under the held button: row 3 shows another record at the release.
    table.MoveBy(3);
    Paint();
    ASSERT_EQ(grid.GridData().GetRowBookmark(3), marks[5]);
    sim.MouseUp(&grid, X(2), Y(3));
    plat::DispatchPendingMessages();
    EXPECT_EQ(clicks, (Strings{"2:3>2:6"}));
}

TEST_F(DBGridEventsTest, OnRowLoadedFiresOncePerRecordOfEachPaint)
{
    Strings loaded;
    grid.OnRowLoaded = [&](plat::TObject*, const plat::Variant& key) { loaded.push_back(Name(key)); };
    Paint();
    EXPECT_EQ(loaded, (Strings{"1", "2", "3"}));
    loaded.clear();
    Paint();
    EXPECT_EQ(loaded, (Strings{"1", "2", "3"})) << "again at the next paint";
    table.MoveBy(3);
    Paint();
    loaded.clear();
    Paint();
    EXPECT_EQ(loaded, (Strings{"2", "3", "4"})) << "the records the window shows now";
}

TEST_F(DBGridEventsTest, AnOnCellLoadedValueIsWhatIsPainted)
{
    Paint();
    const int plain = Ink(2, 2);
    grid.OnCellLoaded = [&](plat::TObject*, int col, const plat::Variant& key, plat::Variant& value) {
        if (col == 2 && Name(key) == "2")
            value = plat::Variant(std::string("WWWWWWWW"));
    };
    Paint();
    EXPECT_GT(Ink(2, 2), plain * 3) << "the handler's text is drawn in record 2's cell";
    EXPECT_EQ(plat::VarToStr(grid.GetCell(2, 2)), "WWWWWWWW") << "and a Cell read answers it";
    EXPECT_EQ(plat::VarToStr(grid.GetCell(2, 3)), "C");
}

TEST_F(DBGridEventsTest, OnGetDrawInfoReadsTheDrawnRecordAndTheHeadingByNumber)
{
    std::map<std::string, std::string> seen;  // key -> the Nome the handler read
    bool headingAsNumber = false;
    grid.OnGetDrawInfo = [&](plat::TObject*, int col, const plat::Variant& key, TtsDrawInfo& info) {
        if (key.Type() == plat::TVarType::varInteger && key.AsInteger() == 0) {
            headingAsNumber = true;
            return;
        }
        if (col != 2)
            return;
        seen[Name(key)] = table.FieldByName("Nome")->AsString();
        if (table.FieldByName("Nome")->AsString() == "B")
            info.Color = plat::clRed;
    };
    EXPECT_TRUE(grid.HasDrawInfoHandler());
    Paint();
    // The grid control asks no drawing information of the heading while painting;
    // asked, the heading row passes its number.
    TtsDrawInfo heading;
    grid.GetDrawInfo(2, 0, heading);
    EXPECT_TRUE(headingAsNumber);
    EXPECT_EQ(seen, (std::map<std::string, std::string>{{"1", "A"}, {"2", "B"}, {"3", "C"}}));
    EXPECT_EQ(table.RecNo(), 1) << "the active record comes back";
    const plat::TRect r = grid.CalcCellRect(2, 2);
    EXPECT_EQ(plat::ColorToRGB(grid.WindowPixel(r.Right - 4, r.Bottom - 4)), plat::ColorToRGB(plat::clRed));

    grid.OnGetDrawInfo = nullptr;
    EXPECT_FALSE(grid.HasDrawInfoHandler());
    grid.SetDataSourceProp(nullptr);
    grid.OnGetDrawInfo = [](plat::TObject*, int, const plat::Variant&, TtsDrawInfo&) {};
    EXPECT_TRUE(grid.HasDrawInfoHandler()) << "unbound too";
}

TEST_F(DBGridEventsTest, ForwardedHooksPassTheRecordOfTheirRow)
{
    Strings log;
    const auto note = [&log, this](const std::string& what, const plat::Variant& key) {
        log.push_back(what + " " + Name(key));
    };
    grid.OnButtonClick = [&](plat::TObject*, int, const plat::Variant& k) { note("ButtonClick", k); };
    grid.OnButtonDown = [&](plat::TObject*, int, const plat::Variant& k) { note("ButtonDown", k); };
    grid.OnSpinButtonUp = [&](plat::TObject*, int, const plat::Variant& k, TtsSpinButton) { note("SpinUp", k); };
    grid.OnSpinRepeat = [&](plat::TObject*, int, const plat::Variant& k, int, TtsSpinButton) { note("Repeat", k); };
    grid.OnDblClickCell = [&](plat::TObject*, int, const plat::Variant& k, TtsClickPosition) { note("Dbl", k); };
    grid.OnDateTimeInit = [&](plat::TObject*, TtsDateTimeDefComponent*, int, const plat::Variant& k) {
        note("DateTimeInit", k);
    };
    grid.OnDateTimeGetValue = [&](plat::TObject*, TtsDateTimeDefComponent*, int, const plat::Variant& k,
                                  plat::Variant&) { note("DateTimeGetValue", k); };
    grid.OnInvalidMaskValue = [&](plat::TObject*, int, const plat::Variant& k, bool&) { note("Mask", k); };
    grid.OnRowChanged = [&](plat::TObject*, const plat::Variant& a, const plat::Variant& b) {
        log.push_back("Row " + Name(a) + ">" + Name(b));
    };
    table.MoveBy(1);
    log.clear();
    grid.ButtonClick(2, 3);
    grid.ButtonDown(2, 1);
    grid.SpinButtonUp(2, 2, spbIncrement);
    grid.SpinRepeat(2, 2, spbNone, 1);
    sim.MouseDown(&grid, X(2), Y(1));
    sim.MouseUp(&grid, X(2), Y(1));
    grid.DblClickCell(2, 1);
    grid.DateTimeInitEvent(5);
    plat::Variant value;
    grid.DateTimeGetValueEvent(5, value);
    bool accept = false;
    grid.InvalidMaskValueEvent(accept);
    EXPECT_EQ(log, (Strings{"ButtonClick 3", "ButtonDown 1", "SpinUp 2", "Repeat 2", "Row 2>1", "Dbl 1",
                            "DateTimeInit 1", "DateTimeGetValue 1", "Mask 1"}));
}

// A dispatcher that presets its var parameter hands the handler false, whatever
// its caller held: a handler that leaves it untouched lets the step go on.
struct PresetCase {
    std::string name;
    std::function<void(EditEventGrid&)> leaveUntouched;  // installs a handler that sets nothing
    std::function<bool(EditEventGrid&)> dispatch;         // the dispatcher, the parameter preset true; its value after
};

class DBGridEventsPresetTest : public DBGridEventsTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(DBGridEventsPresetTest, AHandlerThatSetsNothingLeavesItFalse)
{
    const PresetCase& c = GetParam();
    c.leaveUntouched(grid);
    EXPECT_FALSE(c.dispatch(grid));
}

const plat::Variant AnyRow{std::string("x")};

INSTANTIATE_TEST_SUITE_P(
    Presets, DBGridEventsPresetTest,
    ::testing::Values(
        PresetCase{"StartCellEdit", [](EditEventGrid& g) { g.OnStartCellEdit = [](plat::TObject*, int, const plat::Variant&, bool&) {}; },
                   [](EditEventGrid& g) { bool v = true; g.DoStartCellEdit(2, AnyRow, v); return v; }},
        PresetCase{"EndCellEdit", [](EditEventGrid& g) { g.OnEndCellEdit = [](plat::TObject*, int, const plat::Variant&, bool&) {}; },
                   [](EditEventGrid& g) { bool v = true; g.DoEndCellEdit(2, AnyRow, v); return v; }},
        PresetCase{"StartRowEdit", [](EditEventGrid& g) { g.OnStartRowEdit = [](plat::TObject*, const plat::Variant&, bool&) {}; },
                   [](EditEventGrid& g) { bool v = true; g.DoStartRowEdit(AnyRow, v); return v; }},
        PresetCase{"EndRowEdit", [](EditEventGrid& g) { g.OnEndRowEdit = [](plat::TObject*, const plat::Variant&, bool&) {}; },
                   [](EditEventGrid& g) { bool v = true; g.DoEndRowEdit(AnyRow, v); return v; }},
        PresetCase{"ShowEditor", [](EditEventGrid& g) { g.OnShowEditor = [](plat::TObject*, int, const plat::Variant&, bool&) {}; },
                   [](EditEventGrid& g) { bool v = true; g.DoShowEditor(2, AnyRow, v); return v; }},
        PresetCase{"UndoCellEdit",
                   [](EditEventGrid& g) { g.OnUndoCellEdit = [](plat::TObject*, int, const plat::Variant&, bool, bool&) {}; },
                   [](EditEventGrid& g) { bool v = true; g.DoUndoCellEdit(2, AnyRow, true, v); return v; }},
        PresetCase{"UndoRowEdit",
                   [](EditEventGrid& g) { g.OnUndoRowEdit = [](plat::TObject*, const plat::Variant&, bool, bool&) {}; },
                   [](EditEventGrid& g) { bool v = true; g.DoUndoRowEdit(AnyRow, true, v); return v; }},
        PresetCase{"UpdateField",
                   [](EditEventGrid& g) {
                       g.OnUpdateField = [](plat::TObject*, int, const plat::Variant&, plat::Variant&, bool&) {};
                   },
                   [](EditEventGrid& g) { bool v = true; plat::Variant value; g.DoUpdateField(2, AnyRow, value, v); return v; }},
        PresetCase{"InvalidMaskValue",
                   [](EditEventGrid& g) { g.OnInvalidMaskValue = [](plat::TObject*, int, const plat::Variant&, bool&) {}; },
                   [](EditEventGrid& g) { bool v = true; g.DoInvalidMaskValue(2, AnyRow, v); return v; }},
        PresetCase{"InvalidMaskEdit",
                   [](EditEventGrid& g) {
                       g.OnInvalidMaskEdit = [](plat::TObject*, const std::string&, int, const plat::Variant&, bool&) {};
                   },
                   [](EditEventGrid& g) { bool v = true; g.DoInvalidMaskEdit("x", 2, AnyRow, v); return v; }}),
    [](const ::testing::TestParamInfo<PresetCase>& info) { return info.param.name; });

// A handler of OnStartCellEdit that leaves Cancel untouched lets typing edit the record.
TEST_F(DBGridEventsTest, AStartCellEditHandlerThatSetsNothingLetsTheEditStart)
{
    grid.OnStartCellEdit = [](plat::TObject*, int, const plat::Variant&, bool&) {};
    grid.OnStartRowEdit = [](plat::TObject*, const plat::Variant&, bool&) {};
    Press(plat::VK_TAB);
    Type("Z");
    EXPECT_EQ(table.State(), plat::TDataSetState::dsEdit);
}

// The events that describe the grid's view stay silent while the grid is loaded
// (the state a form or layout reader holds it in), and speak once it is not.
struct LoadingGateCase {
    std::string name;
    std::function<void(DBGridEventsTest&, Strings&)> listen;
    std::function<void(DBGridEventsTest&)> act;
};

class DBGridEventsLoadingTest : public DBGridEventsTest, public ::testing::WithParamInterface<LoadingGateCase> {};

TEST_P(DBGridEventsLoadingTest, TheEventIsSilentWhileLoading)
{
    const LoadingGateCase& c = GetParam();
    Strings log;
    c.listen(*this, log);
    grid.SetState(plat::TComponentStateFlag::Loading, true);
    c.act(*this);
    grid.SetState(plat::TComponentStateFlag::Loading, false);
    EXPECT_TRUE(log.empty()) << log.front();
    c.act(*this);
    EXPECT_FALSE(log.empty()) << "heard once the grid is loaded";
}

INSTANTIATE_TEST_SUITE_P(
    Gates, DBGridEventsLoadingTest,
    ::testing::Values(
        LoadingGateCase{"RowChanged",
                        [](DBGridEventsTest& t, Strings& log) {
                            t.grid.OnRowChanged = [&log](plat::TObject*, const plat::Variant&, const plat::Variant&) {
                                log.push_back("row");
                            };
                        },
                        [](DBGridEventsTest& t) { t.table.MoveBy(1); }},
        LoadingGateCase{"TopLeftChanged",
                        [](DBGridEventsTest& t, Strings& log) {
                            t.grid.OnTopLeftChanged = [&log](plat::TObject*, int, const plat::Variant&, int,
                                                             const plat::Variant&, bool) { log.push_back("top"); };
                        },
                        [](DBGridEventsTest& t) {
                            t.table.MoveBy(t.table.Bof() ? 5 : -5);
                            t.Paint();
                        }},
        LoadingGateCase{"FieldLayoutChange",
                        [](DBGridEventsTest& t, Strings& log) {
                            t.grid.OnFieldLayoutChange = [&log](plat::TObject*) { log.push_back("layout"); };
                        },
                        [](DBGridEventsTest& t) {
                            t.table.Close();
                            t.table.Open();
                        }}),
    [](const ::testing::TestParamInfo<LoadingGateCase>& info) { return info.param.name; });

TEST_F(DBGridEventsTest, UnboundRowsPassAsNumbers)
{
    grid.SetDataSourceProp(nullptr);
    Strings log;
    grid.OnInsertRow = [&](plat::TObject*, const plat::Variant& row, bool) { log.push_back("Insert " + Name(row)); };
    grid.OnDeleteRow = [&](plat::TObject*, const plat::Variant& row, bool) { log.push_back("Delete " + Name(row)); };
    grid.OnButtonClick = [&](plat::TObject*, int, const plat::Variant& row) { log.push_back("Button " + Name(row)); };
    grid.RowInsertedNotify(plat::Variant(1), true);
    grid.RowDeletedNotify(plat::Variant(1), false);
    grid.ButtonClick(1, 1);
    EXPECT_EQ(log, (Strings{"Insert #1", "Delete #1", "Button #1"}));

    grid.SetDataSourceProp(&source);
    log.clear();
    grid.RowInsertedNotify(plat::Variant(1), true);
    EXPECT_TRUE(log.empty()) << "a bound grid's records come and go through the dataset";
}

}  // namespace

}  // namespace grid::testing

// The movement keys over the records of a real SQLite file, as sequences typed on
// a focused grid: each case names its settings and keys, and where the current
// cell, the dataset and the file stand afterwards. The cases are the edges of the
// key map: appending below the last record and what an untouched new record does
// with the next key, Tab and Shift+Tab wrapping between records, Enter at the
// end of a row that does not wrap, Ctrl+Home and Ctrl+End, and Esc over an edit
// or an insert with and without the editor always shown.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/grid/db/BoundEditingFixture.h"
#include "platform/data/dataset/DataSet.h"

namespace grid::testing {

namespace {

using plat::TDataSetState;

struct KeysCase {
    std::string name;
    // Settings before the keys: "wrap" TabRowWrap, "noinsert" AutoInsert off,
    // "browse" gmBrowse, "noeditor" AlwaysShowEditor off, "readonly" the grid on a view.
    std::vector<std::string> settings;
    // Keys by name (Down, Up, PgDn, PgUp, Tab, S-Tab, Enter, Esc, Ins, C-Home,
    // C-End, C-Up, C-Down), notches of the wheel (Wheel-Dn, Wheel-Up) and text to
    // type in quotes. In a text the editor takes Ctrl+Home and Ctrl+End until its
    // caret stands at that end.
    std::string keys;
    std::string record;  // the current record's Id, "new" for one not yet posted
    TDataSetState state;
    int col;             // the current data column
    int fileRows;
    std::string firstNames = "";  // Nome of Ids 1 to 6 in the file, when checked
};

std::ostream& operator<<(std::ostream& out, const KeysCase& c) { return out << c.name; }

class RecordKeysTest : public BoundEditingScene, public ::testing::WithParamInterface<KeysCase> {
public:
    bool Has(const std::string& setting) const
    {
        const auto& s = GetParam().settings;
        return std::find(s.begin(), s.end(), setting) != s.end();
    }
    void Apply()
    {
        grid.SetTabRowWrap(Has("wrap"));
        grid.SetAutoInsert(!Has("noinsert"));
        if (Has("browse"))
            grid.SetGridMode(gmBrowse);
        if (Has("noeditor"))
            grid.SetAlwaysShowEditor(false);
        if (Has("readonly")) {
            Exec("CREATE VIEW Leitura AS SELECT * FROM Registro");
            table.Close();
            table.SetTableName("Leitura");
            marks = OpenAndMark(table);
            ASSERT_FALSE(table.CanModify());
        }
        Paint();
    }
    void Run(const std::string& keys)
    {
        std::istringstream in(keys);
        std::string key;
        while (in >> key) {
            if (key.front() == '\'') {
                Type(key.substr(1, key.size() - 2));
                continue;
            }
            struct Named {
                const char* name;
                std::uint16_t vk;
                plat::TShiftState shift;
            };
            static const Named named[] = {
                {"Down", plat::VK_DOWN, 0},      {"Up", plat::VK_UP, 0},
                {"PgDn", plat::VK_NEXT, 0},      {"PgUp", plat::VK_PRIOR, 0},
                {"Tab", plat::VK_TAB, 0},        {"S-Tab", plat::VK_TAB, plat::ssShift},
                {"Enter", plat::VK_RETURN, 0},   {"Esc", plat::VK_ESCAPE, 0},
                {"Ins", plat::VK_INSERT, 0},     {"C-Home", plat::VK_HOME, plat::ssCtrl},
                {"C-End", plat::VK_END, plat::ssCtrl}, {"C-Up", plat::VK_UP, plat::ssCtrl},
                {"C-Down", plat::VK_DOWN, plat::ssCtrl},
            };
            // A notch of the mouse wheel over the grid, the editor shown there.
            if (key == "Wheel-Dn" || key == "Wheel-Up") {
                Paint();
                sim.Wheel(&grid, key == "Wheel-Dn" ? -plat::WHEEL_DELTA : plat::WHEEL_DELTA, 40, 40);
                plat::DispatchPendingMessages();
                continue;
            }
            const Named* found = nullptr;
            for (const Named& n : named)
                if (key == n.name)
                    found = &n;
            ASSERT_NE(found, nullptr) << key;
            Press(found->vk, found->shift);
            // The shift keys are let go after each key, as a user does.
            if (found->shift & plat::ssShift)
                sim.KeyUp(Target(), plat::VK_SHIFT);
            if (found->shift & plat::ssCtrl)
                sim.KeyUp(Target(), plat::VK_CONTROL);
            plat::DispatchPendingMessages();
        }
    }
    std::string CurrentRecord()
    {
        if (table.State() == TDataSetState::dsInsert)
            return "new";
        return table.FieldByName("Id")->AsString();
    }
    std::string FileNames()
    {
        std::string names;
        for (int id = 1; id <= 6; ++id)
            names += FileText("SELECT Nome FROM Registro WHERE Id = " + std::to_string(id)) + (id < 6 ? " " : "");
        return names;
    }
};

TEST_P(RecordKeysTest, EndWhereTheKeysLeadThem)
{
    const KeysCase& c = GetParam();
    Apply();
    Run(c.keys);
    EXPECT_EQ(CurrentRecord(), c.record);
    EXPECT_EQ(table.State(), c.state);
    EXPECT_EQ(grid.CurrentDataCol(), c.col);
    EXPECT_EQ(FileText("SELECT count(*) FROM Registro"), std::to_string(c.fileRows));
    if (!c.firstNames.empty()) {
        EXPECT_EQ(FileNames(), c.firstNames);
    }
    // The grid's current row shows the dataset's record (a new one is the row the link made for it).
    if (table.State() != TDataSetState::dsInsert) {
        EXPECT_EQ(grid.GridData().GetRowBookmark(grid.CurrentDataRow()), table.Bookmark());
    }
    EXPECT_TRUE(prompter.Shown().empty()) << prompter.Last().Text();
}

const TDataSetState browse = TDataSetState::dsBrowse;
const TDataSetState insert = TDataSetState::dsInsert;
const TDataSetState edit = TDataSetState::dsEdit;

INSTANTIATE_TEST_SUITE_P(
    RecordKeys, RecordKeysTest,
    ::testing::Values(
        KeysCase{"DownOnTheLastRecordAppends", {}, "C-End Down", "new", insert, 5, 6},
        KeysCase{"DownOnTheUntouchedNewRecordDoesNothing", {}, "C-End Down Down", "new", insert, 5, 6},
        KeysCase{"UpFromTheUntouchedNewRecordOnlyEndsIt", {}, "C-End Down Up", "6", browse, 5, 6},
        KeysCase{"DownOnTheLastRecordWithoutAutoInsert", {"noinsert"}, "C-End Down", "6", browse, 5, 6},
        KeysCase{"DownOnTheLastRecordWhileBrowsingNeverAppends", {"browse"}, "C-End Down", "6", browse, 5, 6},
        KeysCase{"DownOnAReadOnlyDatasetNeverAppends", {"readonly"}, "C-End Down", "6", browse, 5, 6},
        KeysCase{"DownAfterTypingInTheNewRecordPostsIt", {}, "C-End Down S-Tab S-Tab S-Tab 'Novo' Down", "new", insert, 2,
                 7},
        KeysCase{"TabAtTheLastCellGoesToTheNextRecord", {"wrap"}, "C-End Up Tab", "6", browse, 1, 6},
        KeysCase{"TabAtTheLastCellOfTheLastRecordAppends", {"wrap"}, "C-End Tab", "new", insert, 1, 6},
        KeysCase{"TabOnTheUntouchedNewRecordDoesNotAppendAgain", {"wrap"}, "C-End Tab Tab Tab Tab Tab Tab",
                 "new", insert, 5, 6},
        KeysCase{"TabAtTheLastCellOfAReadOnlyDatasetStays", {"wrap", "readonly"}, "C-End Tab", "6", browse, 5, 6},
        KeysCase{"TabAtTheLastCellWithoutAutoInsertStays", {"wrap", "noinsert"}, "C-End Tab", "6", browse, 5, 6},
        KeysCase{"TabWithoutWrapStaysInTheRow", {}, "C-End Tab", "6", browse, 5, 6},
        KeysCase{"TabAfterTypingPostsTheRecordAndGoesOn", {"wrap"}, "Down Tab 'Zeca' Tab Tab Tab Tab", "3", browse,
                 1, 6, "A Zeca C D E F"},
        KeysCase{"ShiftTabAtTheFirstCellGoesToThePreviousRecord", {"wrap"}, "Down Down S-Tab", "2", browse, 5, 6},
        KeysCase{"ShiftTabAtTheFirstCellOfTheFirstRecordStays", {"wrap"}, "S-Tab", "1", browse, 1, 6},
        KeysCase{"ShiftTabFromAnUntouchedAppendOnlyEndsIt", {"wrap"}, "C-End Tab S-Tab", "6", browse, 5, 6},
        KeysCase{"EnterAtTheLastColumnWithoutWrapStays", {}, "C-End Enter", "6", browse, 5, 6},
        KeysCase{"EnterAfterTypingAtTheLastColumnPostsInPlace", {}, "C-End S-Tab S-Tab S-Tab 'Zeca' Tab Tab Tab Enter",
                 "6", browse, 5, 6, "A B C D E Zeca"},
        KeysCase{"CtrlHomeGoesToTheFirstColumnAndRecord", {}, "C-End C-Home", "1", browse, 1, 6},
        KeysCase{"CtrlEndGoesToTheLastColumnAndRecord", {}, "C-End", "6", browse, 5, 6},
        KeysCase{"CtrlHomeWhileBrowsing", {"browse"}, "C-End C-Home", "1", browse, 1, 6},
        KeysCase{"CtrlHomePostsTheRecordLeft", {}, "C-End S-Tab S-Tab S-Tab 'Zeca' Tab C-Home C-Home", "1", browse, 1, 6,
                 "A B C D E Zeca"},
        KeysCase{"EscCancelsAnInsert", {}, "Down Ins Esc", "2", browse, 1, 6},
        KeysCase{"EscCancelsAnAppendWithoutTheEditor", {"noeditor"}, "C-End Down Esc", "6", browse, 5, 6},
        KeysCase{"EscOverTheOnlyTypedCellCancelsTheRecord", {}, "Tab 'Zeca' Esc", "1", browse, 2, 6},
        KeysCase{"EscAfterAnEndedCellUndoesTheCellOnly", {}, "Tab 'Zeca' Tab '99' Esc", "1", edit, 3, 6},
        KeysCase{"EscTwiceCancelsTheRecord", {}, "Tab 'Zeca' Tab '99' Esc Esc Down", "2", browse, 3, 6,
                 "A B C D E F"},
        KeysCase{"PageDownAndUpOverRecords", {}, "PgDn PgDn PgUp", "3", browse, 1, 6},
        KeysCase{"CtrlDownAndCtrlUp", {}, "C-Down C-Up Down", "2", browse, 1, 6},
        KeysCase{"TheWheelOverTheEditorMovesTheRecords", {}, "Wheel-Dn", "4", browse, 1, 6},
        KeysCase{"TheWheelBackOverTheEditor", {}, "C-End Wheel-Up", "3", browse, 5, 6},
        KeysCase{"TheWheelPostsTheRecordLeft", {}, "Tab 'Zeca' Wheel-Dn", "4", browse, 2, 6, "Zeca B C D E F"}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return info.param.name; });

// Esc leaves the editor open over the cancelled insert while AlwaysShowEditor is
// on, and closes it, the text selected, while it is off.
class RecordKeysEscTest : public BoundEditingScene {};

TEST_F(RecordKeysEscTest, OverAnInsertKeepsTheEditorAsAsked)
{
    for (const bool always : {true, false}) {
        grid.SetAlwaysShowEditor(always);
        sim.PressKey(Target(), plat::VK_INSERT, 0);
        plat::DispatchPendingMessages();
        ASSERT_EQ(table.State(), TDataSetState::dsInsert);
        // F2 opens the editor where none shows; over a shown one it does nothing.
        sim.PressKey(Target(), plat::VK_F2, 0);
        plat::DispatchPendingMessages();
        ASSERT_TRUE(grid.IsEditing()) << always;
        sim.PressKey(Target(), plat::VK_ESCAPE, 0);
        plat::DispatchPendingMessages();
        EXPECT_EQ(table.State(), TDataSetState::dsBrowse) << always;
        EXPECT_EQ(grid.IsEditing(), always) << always;
    }
}

// The list a combo drops down is a bound grid too: Down on its last record
// never appends, whatever AutoInsert says.
class DropDownListGrid : public WindowGrid {
public:
    explicit DropDownListGrid(plat::TComponent* owner) : WindowGrid(owner) { SetComboGrid(); }
};

TEST_F(RecordKeysEscTest, DownOnTheLastRecordOfADropDownListNeverAppends)
{
    DropDownListGrid list(nullptr);
    list.SetGridMode(gmEdit);
    list.SetAutoInsert(true);
    list.SetDataSourceProp(&source);
    sim.Focus(&list);
    list.Invalidate();
    list.Update();
    table.Last();
    sim.PressKey(&list, plat::VK_DOWN, 0);
    plat::DispatchPendingMessages();
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 6);
    list.SetDataSourceProp(nullptr);
}

}  // namespace

}  // namespace grid::testing

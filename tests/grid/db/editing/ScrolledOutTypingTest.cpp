// Typing into the current cell of the cursor strategy after the scroll bar took it
// out of view, and the window while another connection adds records: what a person
// types reaches the record the grid stands on, the grid shows that record while the
// person types, a record posted stays in view, and a grid that shows records stands
// on one of them.
// Over a real SQLite file: Serie with Ids 10, 20, ... 200, five rows in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/control/selection/CurrentCell.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Clipboard.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/editing/SpacedSerieScene.h"

namespace grid::testing {
namespace {

class ScrolledOutTypingTest : public SpacedSerieScene {
protected:
    void Press(std::uint16_t vk, plat::TShiftState shift = 0) { keys.Press(vk, shift); }
    void Type(const std::string& text) { keys.Type(text); }
    // A press on the vertical bar's part and its release.
    void Bar(int code)
    {
        plat::InputSimulator mouse(&clock);
        mouse.Scroll(&grid, plat::SB_VERT, code);
        mouse.Scroll(&grid, plat::SB_VERT, plat::SB_ENDSCROLL);
        plat::DispatchPendingMessages();
    }
    // The Ids of the rows in view, 0 for the row of a record being inserted.
    std::vector<int> InView()
    {
        std::vector<int> ids;
        const std::vector<int> window = Window();
        for (int r = grid.TopRow(); r < grid.TopRow() + grid.VisibleRowCount() && r <= static_cast<int>(window.size()); ++r)
            ids.push_back(window[static_cast<std::size_t>(r - 1)]);
        return ids;
    }
};

enum class Start { Edit, Insert, Append };

struct OutOfViewCase {
    const char* name;
    Start start;
    int bar;  // the bar's move that takes the current row out of view
    const char* typedInto;  // the record that takes the typing, as the file holds it after
    int records;            // the records on file after
};

class ScrolledOutTypingCases : public ScrolledOutTypingTest, public ::testing::WithParamInterface<OutOfViewCase> {};

// The cell was reached by the keys before the bar took it out of view: the typing
// replaces its text as it does in view, lands on the current record, and the grid
// shows that record while it is typed into. Down then posts it.
TEST_P(ScrolledOutTypingCases, TypingIntoACellTheBarTookOutOfViewActsOnItsOwnRecordAsInView)
{
    const OutOfViewCase& c = GetParam();
    // Nome of the second record, then the new record where the case puts it.
    Press(plat::VK_DOWN);
    Press(plat::VK_TAB);
    ASSERT_EQ(grid.CurrentDataCol(), 2);
    if (c.start == Start::Insert)
        Press(plat::VK_INSERT);
    if (c.start == Start::Append) {
        Press(plat::VK_END, plat::ssCtrl);
        Press(plat::VK_END, plat::ssCtrl);
        Press(plat::VK_DOWN);
        Press(plat::VK_TAB, plat::ssShift);
        ASSERT_EQ(grid.CurrentDataCol(), 2);
    }
    ASSERT_EQ(table.State(), c.start == Start::Edit ? plat::TDataSetState::dsBrowse : plat::TDataSetState::dsInsert);
    for (int i = 0; i < 3; ++i)
        Bar(c.bar);
    ASSERT_FALSE(grid.CurrentCellInView()) << "the bar left the current cell out of view";

    Type("Lia");
    EXPECT_TRUE(grid.CurrentCellInView()) << "the record typed into shows";
    Press(plat::VK_DOWN);
    if (table.State() == plat::TDataSetState::dsInsert)
        Press(plat::VK_ESCAPE);  // Down from the last record appended another

    EXPECT_EQ(FileText("SELECT group_concat(Id || Nome) FROM Serie WHERE Nome LIKE '%Lia%'"), c.typedInto)
        << "typed once, in one record, over its text";
    EXPECT_EQ(FileText("SELECT count(*) FROM Serie"), std::to_string(c.records));
    EXPECT_EQ(FileText("SELECT count(*) FROM Serie WHERE Id <= 200 AND Nome = 'N' || (Id / 10)"),
              c.start == Start::Edit ? "19" : "20")
        << "every other record as it was";
}

INSTANTIATE_TEST_SUITE_P(
    CursorStrategy, ScrolledOutTypingCases,
    ::testing::Values(OutOfViewCase{"RecordCell", Start::Edit, plat::SB_PAGEDOWN, "20Lia", 20},
                      OutOfViewCase{"InsertedRecord", Start::Insert, plat::SB_PAGEDOWN, "201Lia", 21},
                      OutOfViewCase{"AppendedRecord", Start::Append, plat::SB_PAGEUP, "201Lia", 21}),
    [](const ::testing::TestParamInfo<OutOfViewCase>& param) { return std::string(param.param.name); });

// A name typed and left in the cell, another user's delete of a record above it,
// then the bar a line down: the window read again shows the record two rows further
// up, and what was typed goes along with it, shown there; Down posts it into its
// own record.
TEST_F(ScrolledOutTypingTest, TypingLeftInTheCellGoesAlongWithItsRecordToItsNewRow)
{
    for (int i = 0; i < 3; ++i)
        Press(plat::VK_DOWN);
    Press(plat::VK_TAB);
    ASSERT_EQ(InView()[static_cast<std::size_t>(grid.Row() - grid.TopRow())], 40);
    Type("Lia");
    file.Run("DELETE FROM Serie WHERE Id = 20");
    Bar(plat::SB_LINEDOWN);
    grid.Invalidate();
    grid.Update();
    ASSERT_TRUE(grid.CurrentCellInView());
    EXPECT_EQ(InView()[static_cast<std::size_t>(grid.Row() - grid.TopRow())], 40) << "the current row shows it";
    EXPECT_EQ(plat::VarToStr(grid.CurrentCell().GetEditValue()), "Lia") << "what was typed went along";
    Press(plat::VK_DOWN);
    EXPECT_EQ(FileText("SELECT group_concat(Id || Nome) FROM Serie WHERE Nome LIKE '%Lia%'"), "40Lia");
}

// Ins on record 150, another user's delete of the record before it, then the bar
// a line up at a time: the window read backward from the new record's row goes on
// past the place of the record deleted, to the records before it, and fills.
TEST_F(ScrolledOutTypingTest, TheBarUpFromANewRecordWhoseNeighbourWentReadsOnBeforeIt)
{
    for (int i = 0; i < 14; ++i)
        Press(plat::VK_DOWN);
    ASSERT_EQ(table.FieldByName("Id")->AsInteger(), 150);
    Press(plat::VK_INSERT);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    file.Run("DELETE FROM Serie WHERE Id = 140");
    for (int i = 0; i < 6; ++i)
        Bar(plat::SB_LINEUP);
    const std::vector<int> after = InView();
    EXPECT_EQ(after.size(), 5u) << "the window fills";
    ASSERT_FALSE(after.empty());
    EXPECT_LT(after.front(), 130) << "records before the one deleted show";
    EXPECT_EQ(std::find(after.begin(), after.end(), 0), after.end()) << "the new record's row went down the window";
}

// Ins on the first record: the new record comes first. The bar pages down and back
// up: the window read backward from the new record's row reaches the start there,
// and shows the new record's row first, the records after it.
TEST_F(ScrolledOutTypingTest, TheBarBackToANewRecordThatComesFirstShowsItAtTheTop)
{
    Press(plat::VK_INSERT);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    ASSERT_EQ(InView(), (std::vector<int>{0, 10, 20, 30, 40}));
    for (int i = 0; i < 2; ++i)
        Bar(plat::SB_PAGEDOWN);
    ASSERT_FALSE(grid.CurrentCellInView());
    for (int i = 0; i < 3; ++i)
        Bar(plat::SB_PAGEUP);
    EXPECT_EQ(InView(), (std::vector<int>{0, 10, 20, 30, 40}));
    for (int i = 0; i < 2; ++i)
        Bar(plat::SB_LINEDOWN);
    for (int i = 0; i < 3; ++i)
        Bar(plat::SB_LINEUP);
    EXPECT_EQ(InView(), (std::vector<int>{0, 10, 20, 30, 40}));
}

// Ins on the first record and a name typed, the bar a few lines down, then its page
// up: the window read backward reaches the new record's row before a whole page and
// goes on from the start there, so the window stands at the top again, the new
// record's row first, the name still in its cell.
class FirstNewRecordPageUpTest : public ScrolledOutTypingTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstNewRecordPageUpTest, ThePageUpShowsTheNewRecordFirst)
{
    Press(plat::VK_INSERT);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    Type("Lia");
    for (int i = 0; i < GetParam(); ++i)
        Bar(plat::SB_LINEDOWN);
    ASSERT_NE(InView(), (std::vector<int>{0, 10, 20, 30, 40}));
    Bar(plat::SB_PAGEUP);
    grid.Invalidate();
    grid.Update();
    EXPECT_EQ(InView(), (std::vector<int>{0, 10, 20, 30, 40}));
    EXPECT_TRUE(grid.CurrentCellInView());
    EXPECT_EQ(plat::VarToStr(grid.CurrentCell().GetEditValue()), "Lia");
    EXPECT_EQ(table.State(), plat::TDataSetState::dsInsert);
}

INSTANTIATE_TEST_SUITE_P(CursorStrategy, FirstNewRecordPageUpTest, ::testing::Values(1, 2, 4),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "LinesDown" + std::to_string(param.param);
                         });

// A name typed on after F2, the bar takes the cell out of view and Esc takes the
// typing back: the name stands again as when the cell was reached, so what is typed
// next, which brings the record back, replaces it rather than going before it.
TEST_F(ScrolledOutTypingTest, TypingAfterEscOutOfViewReplacesTheNameTheEscPutBack)
{
    Press(plat::VK_DOWN);
    Press(plat::VK_TAB);
    Type("Ana");
    Press(plat::VK_TAB);
    Press(plat::VK_TAB, plat::ssShift);
    ASSERT_EQ(grid.CurrentDataCol(), 2);
    Press(plat::VK_F2);
    Type("Bia");
    for (int i = 0; i < 3; ++i)
        Bar(plat::SB_PAGEDOWN);
    ASSERT_FALSE(grid.CurrentCellInView()) << "the bar left the current cell out of view";
    Press(plat::VK_ESCAPE);

    Type("Lia");
    EXPECT_TRUE(grid.CurrentCellInView()) << "the record typed into shows";
    Press(plat::VK_DOWN);
    EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = 20"), "Lia");
}

// Ctrl+V after the bar took the current cell out of view brings the cell back, as
// typing does, and what was copied goes where typing goes: over the name the cell
// showed when it was reached, or on after the name typed in it.
TEST_F(ScrolledOutTypingTest, PastingIntoACellTheBarTookOutOfViewActsOnItAsInView)
{
    const struct {
        int id;  // the record pasted into, the second or the third
        const char* typedFirst;
        const char* posted;
    } cases[] = {{20, "", "Bia"}, {30, "Lia", "LiaBia"}};
    for (const auto& c : cases) {
        Press(plat::VK_HOME, plat::ssCtrl);
        Press(plat::VK_HOME, plat::ssCtrl);
        for (int id = 10; id < c.id; id += 10)
            Press(plat::VK_DOWN);
        Press(plat::VK_TAB);
        ASSERT_EQ(grid.CurrentDataCol(), 2);
        Type(c.typedFirst);
        for (int i = 0; i < 3; ++i)
            Bar(plat::SB_PAGEDOWN);
        ASSERT_FALSE(grid.CurrentCellInView()) << "the bar left the current cell out of view";
        plat::Clipboard().SetAsText("Bia");
        Press('V', plat::ssCtrl);
        EXPECT_TRUE(grid.CurrentCellInView()) << "the record pasted into shows";
        Press(plat::VK_DOWN);
        EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = " + std::to_string(c.id)), c.posted) << c.typedFirst;
    }
}

// Another connection adds a record among the last ones while a record is appended:
// the record posted keeps the row it was typed in, whether Down or the program
// posts it, and Down from it appends the next one below it.
TEST_F(ScrolledOutTypingTest, ARecordAppendedStaysInViewWhenAnotherConnectionAddsOneBeforeIt)
{
    Press(plat::VK_END, plat::ssCtrl);
    Press(plat::VK_END, plat::ssCtrl);
    Press(plat::VK_DOWN);
    ASSERT_EQ(InView(), (std::vector<int>{170, 180, 190, 200, 0}));
    file.Run("INSERT INTO Serie VALUES (195, 'Outro', 1)");
    Type("7");
    Press(plat::VK_TAB, plat::ssShift);
    table.Post();
    plat::DispatchPendingMessages();
    EXPECT_EQ(InView(), (std::vector<int>{180, 190, 195, 200, 201}));
    EXPECT_EQ(grid.Row(), grid.TopRow() + 4) << "the posted record stays current, on its row";
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 201);

    file.Run("INSERT INTO Serie VALUES (205, 'Outro', 1)");
    Press(plat::VK_DOWN);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    Type("8");
    Press(plat::VK_DOWN);
    EXPECT_EQ(InView(), (std::vector<int>{200, 201, 205, 206, 0})) << "posted by Down, then the next appended";
    EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = 206"), "8");
}

// The table emptied here and filled by another user: the refresh shows the records
// and the grid stands on the first, where typing then lands.
TEST_F(ScrolledOutTypingTest, AGridEmptiedStandsOnTheFirstRecordAnotherConnectionAdds)
{
    file.Run("DELETE FROM Serie");
    grid.Refresh(false);
    ASSERT_EQ(Window(), std::vector<int>{});
    file.Run("INSERT INTO Serie VALUES (30, 'Outro', 1)");
    file.Run("INSERT INTO Serie VALUES (40, 'Mais', 2)");
    grid.Refresh(false);
    EXPECT_EQ(InView(), (std::vector<int>{30, 40}));
    EXPECT_EQ(grid.Row(), 1) << "the grid stands on the record it shows first";
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 30);
    Press(plat::VK_TAB);
    Type("Zeca");
    Press(plat::VK_DOWN);
    EXPECT_EQ(FileText("SELECT group_concat(Id || ':' || Nome) FROM Serie"), "30:Zeca,40:Mais");
}

// A name typed and not posted, another user deletes a record above the one the person
// then clicks: the click's post reads the window again, one row shorter above, and
// the grid goes to the record clicked, not to the one that came into its row.
TEST_F(ScrolledOutTypingTest, AClickThatPostsGoesToTheRecordClickedWhenAnotherUserMovedTheRows)
{
    TypeFirstName("Zeca");
    ASSERT_EQ(table.State(), plat::TDataSetState::dsEdit);
    file.Run("DELETE FROM Serie WHERE Id = 20");
    ASSERT_EQ(InView(), (std::vector<int>{10, 20, 30, 40, 50}));
    ClickName(4);
    EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = 10"), "Zeca");
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 40) << "the record clicked";
    EXPECT_EQ(Window()[static_cast<std::size_t>(grid.Row() - 1)], 40);
}

}  // namespace
}  // namespace grid::testing

// Typing in a cell with a list: a list-only cell takes the entry a typed
// character finds (sorted lists by an incremental text that a pause of 2000 ms
// drops, unsorted ones by cycling through the entries with that letter), a
// typed cell is completed from the list with AutoFill, and the list places a
// found entry as AutoSearch says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/selection/CurrentCell.h"
#include "tests/grid/control/dropdown/ComboSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::ComboScene;

class ComboSearchTest : public plat::test::UiTest {};

void SetEntries(ComboScene& scene, const Strings& entries, bool sorted, TtsDropDownStyle style,
                TtsComboAutoSearchType search)
{
    TtsCombo& combo = scene.Definition();
    TtsBaseGrid& list = *combo.ComboGrid();
    list.SetRows(static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        list.SetCell(1, static_cast<int>(i) + 1, plat::Variant(entries[i]));
    combo.SetValueColSorted(sorted);
    combo.SetDropDownStyle(style);
    combo.SetAutoSearch(search);
    scene.grid.SetCell(1, 1, plat::Variant());
    scene.Paint();
}

std::string Typed(ComboScene& scene, const std::string& text)
{
    scene.sim.Type(scene.Target(), text);
    plat::DispatchPendingMessages();
    return plat::VarToStr(scene.grid.CurrentCellValue());
}

TEST_F(ComboSearchTest, ASortedListSearchesTheTypedTextUntilAPauseOf2000Ms)
{
    ComboScene scene(clock);
    SetEntries(scene, {"alpha", "bat", "beard", "bravo", "echo", "edge"}, true, ddDropDownList, asTop);
    EXPECT_EQ(Typed(scene, "b"), "bat");
    clock.Advance(1999);
    EXPECT_EQ(Typed(scene, "e"), "beard");
    EXPECT_EQ(scene.grid.ComboSearchText(), "be");
    clock.Advance(2000);
    EXPECT_EQ(Typed(scene, "e"), "echo");
    EXPECT_EQ(scene.grid.ComboSearchText(), "e");
}

// A list opened on its cell's value shows that value's entry; a value the
// list lacks lands on the nearest entry before it, and of entries that differ
// only by case the first is taken, sorted or not.
TEST_F(ComboSearchTest, AListOpensOnTheEntryOfTheCellsValueOrTheNearestBeforeIt)
{
    struct Case {
        std::string what;
        bool sorted;
        Strings entries;
        std::string value;
        int row;
    };
    const std::vector<Case> cases = {
        {"a value the sorted list lacks", true, {"alpha", "beta", "delta", "gamma", "omega"}, "bz", 2},
        {"a value past the sorted list's last entry", true, {"alpha", "beta", "delta"}, "zulu", 3},
        {"a value before the sorted list's first entry", true, {"beta", "delta", "gamma"}, "aaa", 1},
        {"entries that differ by case, sorted", true, {"alpha", "Beta", "beta", "delta", "gamma"}, "beta", 2},
        {"entries that differ by case near the end, sorted", true, {"alpha", "delta", "Gamma", "gamma"}, "GAMMA", 3},
        {"entries that differ by case, unsorted", false, {"delta", "Beta", "alpha", "beta"}, "beta", 2},
        {"a value longer than entries that differ by case, unsorted", false, {"delta", "Beta", "alpha", "beta"},
         "betamax", 2},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock);
        SetEntries(scene, c.entries, c.sorted, ddDropDown, asTop);
        scene.grid.SetCell(1, 1, plat::Variant(c.value));
        scene.Paint();
        scene.Open();
        ASSERT_TRUE(scene.Open_()) << c.what;
        EXPECT_EQ(scene.List().CurrentDataRow(), c.row) << c.what;
    }
}

TEST_F(ComboSearchTest, TheSameLetterStepsThroughTheEntriesWithItAndWraps)
{
    struct Case {
        std::string what;
        bool sorted;
        Strings entries;
        Strings steps;
    };
    const std::vector<Case> cases = {
        {"unsorted", false, {"beta", "alpha", "bravo", "gamma", "bison"}, {"beta", "bravo", "bison", "beta"}},
        {"sorted", true, {"alpha", "beta", "bison", "bravo", "gamma"}, {"beta", "bison", "bravo", "beta"}},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock);
        SetEntries(scene, c.entries, c.sorted, ddDropDownList, asTop);
        Strings seen;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            seen.push_back(Typed(scene, "b"));
        EXPECT_EQ(seen, c.steps) << c.what;
    }
}

TEST_F(ComboSearchTest, AListOnlyCellBeginsAnEditOnlyForAKeyThatFindsAnEntry)
{
    ComboScene scene(clock);
    SetEntries(scene, {"alpha", "beta"}, false, ddDropDownList, asTop);
    std::string pressed;
    scene.grid.OnKeyPress = [&pressed](plat::TObject*, char& key) { pressed += key; };
    scene.log.clear();
    EXPECT_EQ(Typed(scene, "z"), "");
    EXPECT_EQ(scene.log, Strings{"Init(1,1)"}) << "the list is loaded, no entry found, no edit";
    EXPECT_EQ(Typed(scene, "b"), "beta");
    EXPECT_EQ(scene.log, (Strings{"Init(1,1)", "GetValue(2)", "StartCell(1,1)", "CellEdit(1,1)"}));
    EXPECT_EQ(pressed, "zb") << "the keys reach OnKeyPress first";
}

TEST_F(ComboSearchTest, EscClearsTheSearchTextFirstAndUndoesTheEditSecond)
{
    ComboScene scene(clock);
    SetEntries(scene, {"alpha", "beta"}, true, ddDropDownList, asTop);
    scene.grid.SetCell(1, 1, plat::Variant("alpha"));
    scene.Paint();
    EXPECT_EQ(Typed(scene, "b"), "beta");
    ASSERT_TRUE(scene.grid.ComboSearchActive());
    scene.Press(plat::VK_ESCAPE);
    EXPECT_FALSE(scene.grid.ComboSearchActive());
    EXPECT_EQ(plat::VarToStr(scene.grid.CurrentCellValue()), "beta");
    scene.Press(plat::VK_ESCAPE);
    EXPECT_EQ(plat::VarToStr(scene.grid.CurrentCellValue()), "alpha");
}

TEST_F(ComboSearchTest, AutoFillCompletesTheTypedTextAsItsCaseRuleSays)
{
    struct Case {
        std::string what;
        TtsComboAutoSearchType search;
        TtsConvertCase convert;
        std::string text;
        int selStart;
        int selLength;
    };
    const std::vector<Case> cases = {
        {"on edit", asTop, afcOnEdit, "ABC", 2, 1},
        {"never", asTop, afcNone, "abC", 2, 1},
        {"on exit, while typing", asTop, afcOnExit, "abC", 2, 1},
        {"no search", asNone, afcOnEdit, "ab", 2, 0},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock);
        SetEntries(scene, {"ABC", "XYZ"}, false, ddDropDown, c.search);
        scene.Definition().SetAutoFill(true);
        scene.Definition().SetAutoSearch(c.search);
        scene.Definition().SetAutoFillConvertCase(c.convert);
        EXPECT_EQ(Typed(scene, "ab"), c.text) << c.what;
        EXPECT_EQ(scene.grid.CurrentCell().SelStart(), c.selStart) << c.what;
        EXPECT_EQ(scene.grid.CurrentCell().SelLength(), c.selLength) << c.what;
    }
}

TEST_F(ComboSearchTest, AFoundEntryIsPlacedInTheListAsAutoSearchSays)
{
    struct Case {
        std::string what;
        TtsComboAutoSearchType search;
        int top;
    };
    const std::vector<Case> cases = {{"top", asTop, 7}, {"bottom", asBottom, 4}, {"center", asCenter, 6}};
    Strings entries;
    for (char c = 'a'; c <= 'l'; ++c)
        entries.push_back(std::string(1, c) + "entry");
    for (const Case& c : cases) {
        ComboScene scene(clock);
        SetEntries(scene, entries, true, ddDropDownList, c.search);
        scene.Open();
        EXPECT_EQ(Typed(scene, "g"), "gentry") << c.what;
        EXPECT_EQ(scene.List().CurrentDataRow(), 7) << c.what;
        EXPECT_EQ(scene.List().TopRow(), c.top) << c.what;
        scene.grid.CloseDropDown(false);
    }
}

// The lists are Portuguese: a typed letter outside ASCII reaches the search
// whole, finds its entry with or without its capital, and grows the search
// text of a sorted list by the whole letter.
TEST_F(ComboSearchTest, AccentedLettersFindTheirEntriesInListOnlyCells)
{
    {
        ComboScene scene(clock);
        SetEntries(scene, {"bola", "casa", "égua", "ímpar", "Óleo", "ótimo"}, true, ddDropDownList, asTop);
        EXPECT_EQ(Typed(scene, "é"), "égua");
        EXPECT_EQ(scene.grid.ComboSearchText(), "é");
        clock.Advance(2000);
        EXPECT_EQ(Typed(scene, "Ó"), "Óleo");
        EXPECT_EQ(scene.grid.ComboSearchText(), "Ó");
        EXPECT_EQ(Typed(scene, "t"), "ótimo") << "the capital Ó matches ó";
        EXPECT_EQ(scene.grid.ComboSearchText(), "Ót");
        clock.Advance(2000);
        EXPECT_EQ(Typed(scene, "Í"), "ímpar");
    }
    {
        ComboScene scene(clock);
        SetEntries(scene, {"ótimo", "casa", "Égua", "ação", "bola"}, false, ddDropDownList, asTop);
        EXPECT_EQ(Typed(scene, "é"), "Égua");
        EXPECT_EQ(Typed(scene, "Ó"), "ótimo");
        EXPECT_EQ(Typed(scene, "ç"), "ótimo") << "no entry begins with ç";
        EXPECT_EQ(Typed(scene, "a"), "ação");
    }
}

// A found entry whose place would put the top row above the first one shows
// the list from its first row: the entry is in view in a list scrolled down.
TEST_F(ComboSearchTest, AnEntryNearTheTopOfAScrolledListIsShownFromTheFirstRow)
{
    Strings entries;
    for (char c = 'a'; c <= 'l'; ++c)
        entries.push_back(std::string(1, c) + "entry");
    for (const TtsComboAutoSearchType search : {asBottom, asCenter}) {
        ComboScene scene(clock);
        SetEntries(scene, entries, true, ddDropDownList, search);
        scene.Definition().SetDropDownRows(6);
        scene.Open();
        EXPECT_EQ(Typed(scene, "l"), "lentry") << search;
        ASSERT_EQ(scene.List().TopRow(), 7) << search;
        clock.Advance(2000);
        EXPECT_EQ(Typed(scene, "a"), "aentry") << search;
        EXPECT_EQ(scene.List().CurrentDataRow(), 1) << search;
        EXPECT_EQ(scene.List().TopRow(), 1) << search;
        scene.grid.CloseDropDown(false);
    }
}

}  // namespace
}  // namespace grid

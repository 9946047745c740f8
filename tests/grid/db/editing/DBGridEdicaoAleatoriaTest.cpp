// The bound grid against a plain model of its table, over a real SQLite file, for
// tables keyed by an integer, by a text, by SQLite's hidden rowid and by two
// columns (on a table wider than the grid), under both record strategies (the
// engine's cursor needs a key): fixed sequences first, each a case that once went
// wrong or a road that must stay sound, then random sequences from
// TORVANE_RANDOM_BASE on, TORVANE_RANDOM_COUNT of them (tests/Seeds.h), the set-up
// chosen by the seed: a fresh sequence may also start from a table several windows
// long, filter by either of two conditions and keep its columns where they are. A
// failure names the set-up, the seed, the actions and the shortest list of them
// that still fails. TORVANE_EDIT_KINDS narrows the kinds
// of action (every kind by default); TORVANE_EDIT_TRACE prints what the dataset
// and the grid hold after each action.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "tests/Seeds.h"
#include "tests/grid/db/editing/RandomEdits.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid::testing {
namespace {

using A = TActionKind;

class DBGridEdicaoAleatoria : public plat::test::UiTest {
protected:
    std::string Run(const TEditSetup& setup, const std::vector<TEditAction>& actions)
    {
        TRandomEditRun run(folder.Path().string() + "/Aleatorio.mdb", setup, clock);
        return run.Run(actions);
    }
    testdb::TTempFolder folder;
};

struct TFixedCase {
    const char* name;
    std::vector<TEditAction> actions;
};

// What is typed and not yet posted reaches its own record, whatever the program
// does next: a new order, a filter, the records read again. Each case runs on
// every set-up.
TEST_F(DBGridEdicaoAleatoria, TypedTextReachesItsOwnRecordBeforeTheRecordsMove)
{
    const TFixedCase cases[] = {
        {"a name typed, then a sort", {{A::TypeOnly, 0, 0}, {A::Sort, 0, 0}}},
        {"a name typed, then a sort the other way", {{A::TypeOnly, 0, 0}, {A::Sort, 1, 0}}},
        {"a value typed, then a sort", {{A::TypeOnly, 1, 7}, {A::Sort, 1, 0}}},
        {"a name written and a value typed, then a sort",
         {{A::TypeAndTab, 0, 0}, {A::TypeOnly, 1, 3}, {A::Sort, 0, 0}}},
        {"a name typed, then a requery", {{A::TypeOnly, 0, 0}, {A::Requery, 0, 0}}},
        {"a name typed further down, then a requery",
         {{A::TypeAndDown, 0, 0}, {A::TypeAndDown, 0, 0}, {A::TypeOnly, 0, 0}, {A::Requery, 0, 0}}},
        {"a value typed, then a filter", {{A::TypeOnly, 1, 80}, {A::Filter, 0, 0}}},
        {"a value the filter hides typed, then the filter", {{A::TypeOnly, 1, 5}, {A::Filter, 0, 0}}},
        {"a new record typed, then a sort", {{A::Insert, 0, 0}, {A::TypeOnly, 0, 0}, {A::Sort, 0, 0}}},
        {"a new record left untouched, then a sort", {{A::Insert, 0, 0}, {A::Sort, 0, 0}}},
        {"a name typed, then another connection's insert and a refresh",
         {{A::TypeOnly, 0, 0}, {A::OtherInsert, 5, 40}}},
        {"a record appended, then deleted with the one before it",
         {{A::AppendByDown, 0, 0}, {A::TypeAndUp, 0, 0}, {A::DeleteRange, 0, 1}}},
        {"a record inserted, then deleted with the one before it",
         {{A::TypeAndDown, 0, 0}, {A::Insert, 0, 0}, {A::TypeAndUp, 0, 0}, {A::DeleteRange, 0, 1}}},
        {"a filtered table emptied, then a record appended and typed",
         {{A::Filter, 0, 0}, {A::DeleteRange, 0, 2}, {A::DeleteCurrent, 0, 0}, {A::TypeAndDown, 1, 5},
          {A::TypeAndDown, 0, 0}}},
        {"the table emptied, then Ins and typing", {{A::DeleteRange, 0, 2}, {A::DeleteRange, 0, 2},
                                                     {A::DeleteRange, 0, 2}, {A::Insert, 0, 0},
                                                     {A::TypeAndDown, 0, 0}}},
        {"a record changed by another connection, then the refresh",
         {{A::TypeAndDown, 0, 0}, {A::OtherUpdate, 1, 77}, {A::OtherInsert, 3, 60}, {A::TypeAndTab, 1, 9}}},
        {"Ins left untouched, then the bar", {{A::Insert, 0, 0}, {A::BarThenType, 0, 0}}},
        {"reopened, Ins left untouched, then the bar",
         {{A::CloseOpen, 0, 0}, {A::Insert, 0, 0}, {A::BarThenType, 0, 0}}},
        {"two clicks on one place, actions apart",
         {{A::TypeAndClick, 0, 2}, {A::TypeAndUp, 0, 0}, {A::TypeAndClick, 0, 2}}},
        {"a name typed, then the dataset closed and opened, a value typed and Esc",
         {{A::TypeOnly, 0, 0}, {A::CloseOpen, 0, 0}, {A::TypeOnly, 1, 7}, {A::Esc, 0, 0}}},
    };
    for (const TEditSetup& setup : EditSetups()) {
        for (const TFixedCase& c : cases) {
            const std::string failure = Run(setup, c.actions);
            EXPECT_EQ(failure, "") << SetupName(setup) << ", " << c.name << ": " << Describe(c.actions);
        }
    }
}

// The shortest sequences of long random runs that once broke a rule while another
// connection's change waited for an edit to end, each on the set-up it broke on.
struct TWaitingCase {
    const char* name;
    TEditSetup setup;
    std::vector<TEditAction> actions;
};

class DBGridEdicaoAleatoriaEsperando : public DBGridEdicaoAleatoria,
                                       public ::testing::WithParamInterface<TWaitingCase> {};

TEST_P(DBGridEdicaoAleatoriaEsperando, KeepsTheTableAndTheGridOnTheModel)
{
    const TWaitingCase& c = GetParam();
    EXPECT_EQ(Run(c.setup, c.actions), "") << SetupName(c.setup) << ": " << Describe(c.actions);
}

INSTANTIATE_TEST_SUITE_P(
    Curtas, DBGridEdicaoAleatoriaEsperando,
    ::testing::Values(
        // The name typed into a record, still in the cell, then another user's delete
        // before it and the bar: the window read again moves the record up a row.
        TWaitingCase{"TypedNameFollowsItsRecordUpTheWindow",
                     {TKeyKind::Text, true},
                     {{A::OtherUpdate, 534, 423}, {A::Filter, 982, 489}, {A::OtherDelete, 416, 106},
                      {A::DeleteCurrent, 469, 906}, {A::Sort, 102, 460}, {A::Filter, 299, 168},
                      {A::OtherUpdate, 460, 128}, {A::TypeOnly, 814, 775}, {A::OtherDelete, 686, 270},
                      {A::BarThenType, 599, 327}}},
        // Ins, then other users delete the record it stood before, then the bar
        // and typing, which bring the new record back into view.
        TWaitingCase{"NewRecordBackIntoViewAfterItsNeighbourWent",
                     {TKeyKind::Integer, true},
                     {{A::DeleteRange, 438, 343}, {A::Insert, 173, 622}, {A::OtherDelete, 60, 247},
                      {A::OtherDelete, 601, 906}, {A::OtherDelete, 220, 164}, {A::BarThenType, 122, 436}}},
        TWaitingCase{"EscOnANewRecordReturnsWhereItBegan",
                     {TKeyKind::Integer, true},
                     {{A::DeleteRange, 950, 374}, {A::BarThenType, 973, 946}, {A::Filter, 646, 126},
                      {A::OtherInsert, 384, 202}, {A::TypeAndTab, 9, 914}, {A::Insert, 468, 471},
                      {A::OtherUpdate, 723, 416}, {A::Esc, 882, 219}}},
        TWaitingCase{"AClickLandsOnTheRecordTheRowShowed",
                     {TKeyKind::Text, true},
                     {{A::OtherUpdate, 885, 832}, {A::Filter, 48, 976}, {A::OtherUpdate, 854, 444},
                      {A::DeleteCurrent, 799, 453}, {A::TypeAndClick, 232, 349}, {A::TypeOnly, 64, 493},
                      {A::OtherInsert, 60, 204}, {A::OtherUpdate, 374, 415}, {A::TypeAndClick, 16, 244}}},
        // A click on a row whose record another user deleted while a new record
        // waited: the row pressed keeps the record the window read again shows there.
        TWaitingCase{"AClickOnARecordGoneStaysOnTheRowPressed",
                     {TKeyKind::Integer, true},
                     {{A::AppendByDown, 365, 747}, {A::OtherDelete, 788, 495}, {A::TypeAndClick, 775, 90}}},
        // A new record let go by a requery returns to the record after the one it
        // stood before, which another user deleted.
        TWaitingCase{"RequeryLetsANewRecordGoToTheRecordAfterItsNeighbour",
                     {TKeyKind::Text, true},
                     {{A::Filter, 612, 177}, {A::OtherDelete, 40, 318}, {A::Insert, 527, 356},
                      {A::OtherDelete, 597, 748}, {A::Requery, 542, 927}}},
        // A requery that lets a new record go keeps the record number it had as the
        // table was last read, another user's delete since then not counted.
        TWaitingCase{"RequeryKeepsTheNumberOfTheRecordAsLastRead",
                     {TKeyKind::Integer, true},
                     {{A::TypeAndClick, 267, 163}, {A::TypeAndDown, 327, 219}, {A::Insert, 511, 217},
                      {A::OtherDelete, 611, 465}, {A::Requery, 900, 946}}},
        // ... and for an append, the number of the last record as last read.
        TWaitingCase{"RequeryAfterAnAppendKeepsTheLastRecordAsLastRead",
                     {TKeyKind::Integer, true},
                     {{A::TypeAndClick, 118, 169}, {A::DeleteRange, 446, 16}, {A::TypeAndDown, 992, 322},
                      {A::TypeAndDown, 264, 272}, {A::OtherInsert, 509, 915}, {A::Requery, 212, 497}}},
        // A click on a row whose record went and whose row the window no longer has
        // stays on the last row's record.
        TWaitingCase{"AClickOnARowTheWindowLostStaysOnTheLastRow",
                     {TKeyKind::Text, true},
                     {{A::OtherDelete, 609, 326}, {A::DeleteRange, 690, 985}, {A::DeleteCurrent, 737, 165},
                      {A::AppendByDown, 904, 592}, {A::TypeAndClick, 506, 389}, {A::OtherDelete, 563, 988},
                      {A::Sort, 902, 438}, {A::DeleteCurrent, 615, 970}, {A::OtherDelete, 471, 893},
                      {A::TypeAndTab, 908, 680}, {A::OtherDelete, 43, 775}, {A::TypeAndClick, 527, 801}}},
        // Down from a record its post hides while another user's insert waited goes
        // on in the order the table was last read in: from the last record it appends.
        TWaitingCase{"DownFromAHiddenPostGoesOnInTheOrderLastRead",
                     {TKeyKind::Text, true},
                     {{A::DeleteRange, 513, 596}, {A::Sort, 606, 41}, {A::OtherDelete, 334, 425},
                      {A::TypeAndDown, 323, 15}, {A::Filter, 591, 584}, {A::Sort, 928, 787}, {A::Sort, 307, 584},
                      {A::OtherInsert, 81, 774}, {A::BarThenType, 955, 827}, {A::Sort, 598, 176},
                      {A::TypeAndUp, 37, 735}, {A::DeleteCurrent, 583, 678}, {A::OtherInsert, 656, 379},
                      {A::TypeAndTab, 123, 273}, {A::OtherInsert, 112, 559}, {A::BarThenType, 739, 829}}},
        // Esc on a new record whose neighbour another user deleted meanwhile goes to
        // the record that followed that neighbour.
        TWaitingCase{"EscOnANewRecordWhoseNeighbourWentGoesToTheRecordAfterIt",
                     {TKeyKind::Integer, true},
                     {{A::Insert, 630, 173}, {A::OtherDelete, 192, 448}, {A::Esc, 283, 477}}},
        // A requery posts first and keeps the posted record's number in the order
        // the post read, another user's change included.
        TWaitingCase{"RequeryKeepsThePostedRecordsNumber",
                     {TKeyKind::Text, true},
                     {{A::Sort, 877, 614}, {A::TypeOnly, 635, 125}, {A::OtherUpdate, 823, 121},
                      {A::Requery, 597, 618}}},
        // An appended record the filter hides on its post gives its place to the last
        // record as the table is read now, another user's new one after the record
        // that was last: Up goes on from that one.
        TWaitingCase{"AnAppendTheFilterHidesGivesItsPlaceToTheLastRecordReadNow",
                     {TKeyKind::Text, true, 8, true},
                     {{A::Filter, 567, 13}, {A::AppendByDown, 20, 853}, {A::OtherInsert, 27, 833},
                      {A::TypeAndUp, 901, 266}}},
        // PgDn from a record whose post the filter hid: the window's scroll brings the
        // scroll bar's recount, which puts the current row back on its record, and
        // the page still counts from the row it started on.
        TWaitingCase{"PageDownCountsFromTheRowItStartedOn",
                     {TKeyKind::Integer, true, 8, true},
                     {{A::TypeAndDown, 87, 689}, {A::Filter, 692, 922}, {A::Insert, 135, 106},
                      {A::BarThenType, 121, 922}, {A::PageKey, 940, 783}}},
        // A click on a row whose record the post of a new record moves up a row: the
        // record pressed is reached, its value selected, and typing replaces it.
        TWaitingCase{"AClickWhoseRecordThePostMovedTypesOverItsValue",
                     {TKeyKind::Text, true, 8, true},
                     {{A::AppendByDown, 913, 19}, {A::OtherInsert, 627, 106}, {A::TypeAndClick, 604, 174},
                      {A::BarByMouse, 821, 829}, {A::TypeAndClick, 514, 154}, {A::TypeAndUp, 266, 320}}},
        // A name typed, the bar taking its cell out of view, then typing on: the
        // cell shown again keeps the name typed, the caret after it.
        TWaitingCase{"TypingOnAfterTheBarAddsToWhatWasTyped",
                     {TKeyKind::Text, true},
                     {{A::TypeOnly, 316, 291}, {A::Esc, 150, 778}, {A::TypeOnly, 220, 27},
                      {A::BarThenType, 454, 705}}},
        // The table emptied and read again by the requery of another user's delete,
        // then filled: the window keeps to the rows in view, so the record Down
        // appends shows and Esc lets it go.
        TWaitingCase{"AnEmptiedTableReadAgainKeepsItsWindowToTheRowsInView",
                     {TKeyKind::RowId, false, 8, true},
                     {{A::Filter, 940, 220}, {A::DeleteCurrent, 42, 896}, {A::TypeAndDown, 355, 629},
                      {A::RowBarDelete, 615, 786}, {A::OtherInsert, 253, 213}, {A::DeleteRange, 159, 962},
                      {A::OtherDelete, 952, 357}, {A::Filter, 156, 822}, {A::BarThenType, 471, 149},
                      {A::TypeOnly, 622, 671}, {A::BarThenType, 904, 93}, {A::Esc, 225, 605}}},
        // A new record typed and posted by a click on the one record the filter
        // showed, which another user changed meanwhile so the filter hides it: the
        // post is hidden too, and no record shows.
        TWaitingCase{"AClickWhosePostAndRecordBothHideLeavesNoRecord",
                     {TKeyKind::Text, true, 8, true},
                     {{A::DeleteRange, 943, 53}, {A::BarThenType, 863, 216}, {A::Filter, 446, 909},
                      {A::Insert, 757, 648}, {A::OtherUpdate, 630, 348}, {A::TypeAndClick, 580, 799}}},
        // The records read again after another user's delete: the value in the
        // editor nobody typed in stays selected, and typing replaces it.
        TWaitingCase{"AValueReadAgainStaysSelectedForTypingOver",
                     {TKeyKind::Text, true, 8, true},
                     {{A::DeleteRange, 122, 600}, {A::RowBarDelete, 393, 577}, {A::AppendByDown, 181, 439},
                      {A::Requery, 145, 30}, {A::TypeAndUp, 6, 267}, {A::TypeAndDown, 823, 153},
                      {A::OtherDelete, 66, 968}, {A::TypeAndUp, 647, 285}}},
        // An append after a record another user deletes meanwhile, the wheel taking
        // the new record out of view, then typing and Down: Down brings the record
        // back and posts it.
        TWaitingCase{"DownPostsAnAppendTheWheelTookOutOfViewAfterItsNeighbourWent",
                     {TKeyKind::Integer, true, 8, true},
                     {{A::DeleteCurrent, 308, 39}, {A::OtherDelete, 462, 95}, {A::AppendByDown, 741, 798},
                      {A::OtherDelete, 485, 402}, {A::TypeOnly, 136, 682}, {A::Wheel, 343, 501},
                      {A::TypeAndDown, 324, 397}}},
        // Sorted, a value typed, another user's insert, the bar, then typing that
        // brings the record back into view: the window read again is the table as
        // last read, which a later change of another user leaves as it is.
        TWaitingCase{"SortedWindowAfterTheBarAndAnotherUsersUpdate",
                     {TKeyKind::Integer, true, 8, true},
                     {{A::Sort, 728, 41}, {A::TypeOnly, 821, 757}, {A::OtherInsert, 760, 513},
                      {A::BarByMouse, 7, 178}, {A::TypeWithEditKeys, 420, 392}, {A::OtherUpdate, 463, 939}}}),
    [](const ::testing::TestParamInfo<TWaitingCase>& p) { return std::string(p.param.name); });

// Every kind over both strategies; TORVANE_EDIT_KINDS narrows them by number (",0,3,").
std::vector<TActionKind> Kinds(int count)
{
    const char* only = std::getenv("TORVANE_EDIT_KINDS");
    if (only == nullptr)
        return AllKinds(count);
    std::vector<TActionKind> kinds;
    for (int k = 0; k < static_cast<int>(TActionKind::Count); ++k)
        if (std::string(only).find("," + std::to_string(k) + ",") != std::string::npos)
            kinds.push_back(static_cast<TActionKind>(k));
    return kinds;
}

// One random sequence: its actions and set-up follow from its seed alone, so the
// seed replays it (TORVANE_RANDOM_BASE=seed TORVANE_RANDOM_COUNT=1).
struct TSeedCase {
    unsigned Seed;
    std::size_t Setup;      // index into EditSetups()
    int KindCount = AllKindCount;  // drawn from the kinds there were when it failed
    // Or drawn from these, where the kinds it failed with are not the first KindCount
    // (kinds added since sit between them).
    std::vector<TActionKind> DrawnFrom = {};
};

std::vector<TEditAction> ActionsOfSeed(const TSeedCase& c)
{
    std::mt19937 rng(c.Seed);
    const int count = std::uniform_int_distribution<int>(20, 60)(rng);
    return RandomActions(rng, count, c.DrawnFrom.empty() ? Kinds(c.KindCount) : c.DrawnFrom);
}

// The actions of a failing sequence cut down to a shortest list that still breaks a
// rule: whole chunks dropped while the run still fails, the chunks halved down to
// single actions (delta debugging). Each try is a fresh run over a fresh file.
std::vector<TEditAction> Shrunk(std::vector<TEditAction> actions,
                                const std::function<bool(const std::vector<TEditAction>&)>& fails)
{
    for (std::size_t chunk = std::max<std::size_t>(1, actions.size() / 2); chunk >= 1; chunk /= 2) {
        bool cut = true;
        while (cut) {
            cut = false;
            for (std::size_t from = 0; from < actions.size(); from += chunk) {
                std::vector<TEditAction> fewer(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(from));
                fewer.insert(fewer.end(), actions.begin() + static_cast<std::ptrdiff_t>(std::min(actions.size(), from + chunk)),
                             actions.end());
                if (!fewer.empty() && fails(fewer)) {
                    actions = std::move(fewer);
                    cut = true;
                    break;
                }
            }
        }
        if (chunk == 1)
            break;
    }
    return actions;
}

// The sequences that once broke a rule, kept whatever the run of new ones: each its
// seed and set-up. The first ones came from base 20261214, sequence i on set-up i % 5.
std::vector<TSeedCase> FailedOnce()
{
    const int fromFirstBase[] = {3,  4,  5,  6,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19, 21, 23, 24, 26, 28,
                                 29, 30, 33, 34, 35, 37, 38, 39, 43, 44, 48, 49, 53, 54, 58, 62, 63, 68, 70, 73, 83,
                                 84, 123, 129, 143, 163, 179, 183, 199, 203, 209, 213, 224, 253, 268, 274, 284,
                                 288, 289, 353, 1538, 1598, 1949,
                                 // Ins over a record in edit that its post moved or the filter hid
                                 669, 784, 2183, 2483, 2993,
                                 // another user's change while an edit waits to be posted, the grid refreshed or not
                                 88, 103, 128, 188, 223, 243, 249, 254, 298, 498, 523, 574, 928, 1149, 1703, 2279,
                                 2304, 2494};
    // Each drawn from the kinds there were when it failed.
    std::vector<TSeedCase> cases;
    for (const int i : fromFirstBase)
        cases.push_back({20261214u + static_cast<unsigned>(i), static_cast<std::size_t>(i) % 5, ClassicKindCount});
    // From base 20270101: a name left in the editor across a delete of another
    // user's, a page down after Ins and other users' deletes, Esc on a new record
    // and a click on a row while another user's change waits.
    for (const int i : {84, 2848, 1463, 654})
        cases.push_back({20270101u + static_cast<unsigned>(i), static_cast<std::size_t>(i) % 5, ClassicKindCount});
    // Fresh seeds, each on the set-up it names: Esc on a record appended after one
    // the filter hid; Down from a record its post hid while another user's insert
    // waited.
    for (const unsigned seed : {20272018u, 20270109u, 20270179u, 20270303u, 20270799u})
        cases.push_back({seed, seed % 5, ClassicKindCount});
    // From base 20270501: Esc on a new record whose neighbour another user deleted.
    for (const unsigned seed : {20271313u, 20272128u, 20272844u})
        cases.push_back({seed, seed % 5, ClassicKindCount});
    // Drawn from the kinds up to the row bar's, on a table several windows long, as
    // those below: a change of another user after a refresh during an edit, the
    // window read again before the post.
    for (const unsigned seed : {20271098u})
        cases.push_back({seed, seed % 5, RowBarKindCount});
    // From base 20270501, typing over the value a cell shows:
    // an append the filter hid, then Up, Down or the bar and typing; PgDn after it;
    // a click on a row whose record the post moved; a value read again that lost
    // its selection; Esc on a record appended below a window an emptied table's
    // requery had sized a row too long.
    for (const unsigned seed : {20270649u, 20270854u, 20270989u, 20271088u, 20271268u, 20271269u, 20271593u,
                                20271629u, 20271719u, 20271839u, 20271949u, 20271979u, 20272059u, 20272134u,
                                20272264u, 20272574u, 20272640u, 20272963u, 20273009u, 20273048u, 20273294u,
                                20273443u, 20273457u})
        cases.push_back({seed, seed % 5, RowBarKindCount});
    // From base 20270501 with the keys inside the cell: a name typed on past what
    // its field holds.
    for (const unsigned seed : {20273107u})
        cases.push_back({seed, seed % 5, EditKeysKindCount});
    // From base 20270501 with F2 and the mended names: Esc on a name typed on after
    // F2 that the bar had taken out of view, then typing.
    for (const unsigned seed : {20271998u})
        cases.push_back({seed, seed % 5, EditKeysKindCount});
    // With the keys inside the cell: the wheel during an edit, after other users
    // deleted a record the window had passed (and inserted one), reads on past it.
    for (const unsigned seed : {20273483u, 20281393u})
        cases.push_back({seed, seed % 5, EditKeysKindCount});
    // With the same kinds: Ins on a record the bar had scrolled out of view, another
    // user's delete of that record, then typing: the new record's row stays after
    // the record before it, beside another user's record; Down from a post the
    // filter hid while another user's change brought a record into the filter: it
    // goes on from the last record as the table was last read, so it appends.
    for (const unsigned seed : {20282068u, 20281548u})
        cases.push_back({seed, seed % 5, EditKeysKindCount});
    // From base 20320001 with the keys inside the cell and the values refused: Ctrl+V
    // on a cell the wheel, the bar or another user's change had taken out of view;
    // a key emptied or letters typed while another user's change waited.
    std::vector<TActionKind> cellAndRefusals = AllKinds(EditKeysKindCount);
    for (const TActionKind kind : CellAndRefusalKinds())
        cellAndRefusals.push_back(kind);
    for (const unsigned seed : {20320049u, 20320053u, 20320118u, 20320249u, 20320693u, 20320829u, 20320908u,
                                20320959u})
        cases.push_back({seed, seed % 5, AllKindCount, cellAndRefusals});
    // With Ctrl+clicks, drags and double clicks of the mouse: a drag back onto the
    // row pressed leaves the current record on the row the drag last went to.
    std::vector<TActionKind> mouse = AllKinds(EditKeysKindCount);
    for (const TActionKind kind : MouseKinds())
        mouse.push_back(kind);
    for (const unsigned seed : {20261276u})
        cases.push_back({seed, seed % 5, AllKindCount, mouse});
    // From base 20330001 with the mouse's kinds beside typing, then beside the
    // clicks, keys and the bar: a click in a cell that took a row selection away
    // left the value it reached unselected, and what was typed went beside it.
    const std::vector<TActionKind> typingAndMouse{A::TypeAndDown, A::TypeAndUp, A::TypeOnly, A::Esc, A::Insert,
                                                  A::RowBarCtrlClicks, A::RowBarDrag, A::DoubleClickCell,
                                                  A::DoubleClickRowBar};
    for (const unsigned seed : {20330008u, 20330020u, 20330031u})
        cases.push_back({seed, seed % 5, AllKindCount, typingAndMouse});
    const std::vector<TActionKind> movesAndMouse{A::TypeAndClick, A::PageKey, A::Wheel, A::BarByMouse,
                                                 A::TypeInPlace, A::TypeWithEditKeys, A::RowBarCtrlClicks,
                                                 A::RowBarDrag, A::DoubleClickCell, A::DoubleClickRowBar};
    for (const unsigned seed : {20330038u, 20330075u, 20330103u})
        cases.push_back({seed, seed % 5, AllKindCount, movesAndMouse});
    // Drawn from every kind up to the double click on the row bar: a click on a
    // record another user deleted while a name waited to be posted, its row gone
    // from the shorter window the post read, appended instead of going to the last
    // row's record.
    for (const unsigned seed : {20370304u})
        cases.push_back({seed, seed % 5, AllKindCount, AllKinds(MouseKindCount)});
    // Drawn from every kind: records picked by Ctrl+clicks on the row bar, a Cancel,
    // the program's filter hiding some of them, then Ctrl+Del. The engine's strategy
    // asked nothing when the last one picked was hidden, and showed selected a record
    // no one had picked.
    for (const unsigned seed : {20380049u, 20380639u})
        cases.push_back({seed, seed % 5, AllKindCount, AllKinds(RowBarFilterKindCount)});
    // Drawn from every kind there is now: another user's insert takes the current
    // record out of view, then a page key brings it back at the top and pages on;
    // the window brought back kept the start it had left as known, so Page Up stayed.
    for (const unsigned seed : {20261284u, 20380998u})
        cases.push_back({seed, seed % 5, AllKindCount, AllKinds(RowBarFilterKindCount)});
    // Drawn from every kind there is now: records picked by Ctrl+clicks on the row
    // bar, the last one clicked taken out again; the program's filter hid it with
    // the selected record before it, and Ctrl+Del asked for two records and deleted
    // a record shown before them that no one had picked.
    for (const unsigned seed : {20400831u})
        cases.push_back({seed, seed % 5, AllKindCount, AllKinds(RowBarFilterKindCount)});
    // From base 31415001 with the program's filter hiding a run of the records picked:
    // with every record picked hidden and no other row to click, the filter given
    // back as it was before the action, not without what earlier actions hid, which
    // showed records inside a selected range selected.
    for (const unsigned seed : {31415734u, 31415879u})
        cases.push_back({seed, seed % 5, AllKindCount, AllKinds(HiddenRunKindCount)});
    // Drawn from every kind with Ctrl+Z, the focus leaving, the form closing and the
    // drag held past the edge: after the focus left in the middle of an edit and
    // came back, Esc or Ctrl+Z on what was typed since gave the cell its text from
    // before the edit, while its field kept the text the focus left it with.
    for (const unsigned seed : {61803009u, 61803139u, 61803239u, 61803292u})
        cases.push_back({seed, seed % 5, AllKindCount, AllKinds(FocusAndDragKindCount)});
    // With the same kinds: a drag held past the edge after one whose release had cut
    // a wait for the next scroll short, which the later drag's first wait goes on from.
    for (const unsigned seed : {20261296u, 20261298u, 61803211u})
        cases.push_back({seed, seed % 5, AllKindCount, AllKinds(FocusAndDragKindCount)});
    // Drawn from every kind with the headings, Shift and the key of two columns, each
    // on the set-up it names among seven: a Shift+click on the row bar with no row
    // selected selects that row alone; the dataset read again lays moved columns out
    // afresh; a heading pressed with a new record nothing was typed into cancels it,
    // while another connection's change waits; a click on the current cell goes on
    // into its editor; a drag let go over a heading out of view; a new record's key
    // of two columns half undone.
    for (const unsigned seed : {20261229u, 20261232u, 20261233u, 20261250u, 20261252u, 20261255u, 20261260u,
                                52000122u, 53000140u, 53000149u})
        cases.push_back({seed, seed % 7, AllKindCount, AllKinds(HeadingAndShiftKindCount)});
    // Drawn from every kind with the note typed far right: a heading pressed under the
    // engine's strategy while another connection's change waited. A new record
    // nothing was typed into, alone in the window, let go by the press, then the
    // refresh bringing the other connection's record in, which left the first column
    // current instead of the one pressed; a new record the wheel had taken out of
    // view, posted by the press, with the window left showing the other connection's
    // record as it was.
    for (const unsigned seed : {57000352u, 58000333u})
        cases.push_back({seed, seed % 7, AllKindCount, AllKinds(WideNoteKindCount)});
    // From base 93000001 with every kind: Ins on the standard strategy's window
    // emptied by deletions left the new record's editor unshown, so Shift+Home
    // selected nothing and Backspace took nothing back (letters typed into the value
    // stayed, refused again).
    for (const unsigned seed : {93000418u, 93000910u})
        cases.push_back({seed, seed % 7, AllKindCount, AllKinds(WideNoteKindCount)});
    // From the same base: a value typed into a cell reached by a click that let go of
    // a column selection, the focus away and back, then the bar and typing on: the
    // record brought back into view had its value whole-selected again, and the
    // typing replaced what the person had typed.
    for (const unsigned seed : {93000338u})
        cases.push_back({seed, seed % 7, AllKindCount, AllKinds(WideNoteKindCount)});
    return cases;
}

class DBGridEdicaoAleatoriaSeeds : public DBGridEdicaoAleatoria {
protected:
    // Runs the sequences in order (they share the application's clock and input
    // state, as one person's session does); each failure names its set-up, its seed,
    // its actions and the shortest of them that still fails.
    void RunSeeds(const std::vector<TSeedCase>& cases)
    {
        const std::vector<TEditSetup> setups = EditSetups();
        int failures = 0;
        for (const TSeedCase& c : cases) {
            if (failures >= 20)
                break;
            TEditSetup setup = setups[c.Setup];
            // A fresh sequence may start from a table several windows long, and
            // filter by either condition.
            if (c.KindCount > ClassicKindCount) {
                setup.Records = (c.Seed / 5) % 3 == 0 ? 23 : 8;
                setup.OtherFilters = true;
                // ... and have its columns fixed in place, which only a heading's drag tells.
                setup.ColMoving = (c.Seed / 15) % 2 == 0;
            }
            const std::vector<TEditAction> actions = ActionsOfSeed(c);
            const std::string failure = Run(setup, actions);
            if (failure.empty())
                continue;
            ++failures;
            const std::vector<TEditAction> shortest =
                Shrunk(actions, [&](const std::vector<TEditAction>& fewer) { return !Run(setup, fewer).empty(); });
            ADD_FAILURE() << SetupName(setup) << ", seed " << c.Seed << " (" << testsupport::ReplayHint(c.Seed)
                          << "): " << failure << "\nactions: " << Describe(actions)
                          << "\nshortest: " << Describe(shortest) << "\n  which " << Run(setup, shortest);
        }
    }
};

TEST_F(DBGridEdicaoAleatoriaSeeds, SequencesThatOnceFailedKeepTheTableAndTheGridOnTheModel)
{
    RunSeeds(FailedOnce());
}

// Fresh sequences from TORVANE_RANDOM_BASE, TORVANE_RANDOM_COUNT of them, each on the
// set-up its seed names (seed % 7), so the seed alone replays it.
TEST_F(DBGridEdicaoAleatoriaSeeds, RandomSequencesKeepTheTableAndTheGridOnTheModel)
{
    std::vector<TSeedCase> cases;
    for (const std::uint32_t seed : testsupport::Seeds({}, 100, 20261214u))
        cases.push_back({seed, seed % EditSetups().size()});
    RunSeeds(cases);
}

}  // namespace
}  // namespace grid::testing

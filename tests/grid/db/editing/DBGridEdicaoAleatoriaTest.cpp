// The bound grid against a plain model of its table, over a real SQLite file, for
// tables keyed by an integer, by a text and by SQLite's hidden rowid, under both
// record strategies (the engine's cursor needs a key): fixed sequences first, each
// a case that once went wrong or a road that must stay sound, then random sequences
// from a fixed seed. A failure names the set-up, the seed and the actions.
// TORVANE_RANDOM_SEQUENCES raises the number of random sequences for a long run,
// TORVANE_EDIT_KINDS narrows the kinds of action (every kind by default).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "TestDatabase.h"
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

// Every kind over both strategies; TORVANE_EDIT_KINDS narrows them by number (",0,3,").
std::vector<TActionKind> Kinds()
{
    const char* only = std::getenv("TORVANE_EDIT_KINDS");
    if (only == nullptr)
        return AllKinds();
    std::vector<TActionKind> kinds;
    for (int k = 0; k < static_cast<int>(TActionKind::Count); ++k)
        if (std::string(only).find("," + std::to_string(k) + ",") != std::string::npos)
            kinds.push_back(static_cast<TActionKind>(k));
    return kinds;
}

// The sequences (seed + number, over every kind) that once broke a rule, kept
// whatever the number of new ones.
const int failedOnce[] = {3,  4,  5,  6,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19, 21, 23, 24, 26, 28,
                          29, 30, 33, 34, 35, 37, 38, 39, 43, 44, 48, 49, 53, 54, 58, 62, 63, 68, 70, 73, 83,
                          84, 123, 129, 143, 163, 179, 183, 199, 203, 209, 213, 224, 253, 268, 274, 284,
                          288, 289, 353, 1538, 1598, 1949,
                          // Ins over a record in edit that its post moved or the filter hid
                          669, 784, 2183, 2483, 2993,
                          // another user's change while an edit waits to be posted, the grid refreshed or not
                          88, 103, 128, 188, 223, 243, 249, 254, 298, 498, 523, 574, 928, 1149, 1703, 2279,
                          2304, 2494};

TEST_F(DBGridEdicaoAleatoria, RandomSequencesFromAFixedSeedKeepTheTableAndTheGridOnTheModel)
{
    const unsigned seed = 20261214;
    int sequences = 300;
    if (const char* more = std::getenv("TORVANE_RANDOM_SEQUENCES"))
        sequences = std::max(sequences, std::atoi(more));
    const std::vector<TEditSetup> setups = EditSetups();
    std::vector<int> numbers(std::begin(failedOnce), std::end(failedOnce));
    for (int i = 0; i < sequences; ++i)
        if (std::find(numbers.begin(), numbers.end(), i) == numbers.end())
            numbers.push_back(i);
    // In order: the runs share the application's clock and input state, as one
    // person's session does.
    std::sort(numbers.begin(), numbers.end());
    int failures = 0;
    for (const int i : numbers) {
        if (failures >= 20)
            break;
        std::mt19937 rng(seed + static_cast<unsigned>(i));
        const int count = std::uniform_int_distribution<int>(20, 60)(rng);
        const TEditSetup& setup = setups[static_cast<std::size_t>(i) % setups.size()];
        const std::vector<TEditAction> actions = RandomActions(rng, count, Kinds());
        const std::string failure = Run(setup, actions);
        if (!failure.empty()) {
            ++failures;
            ADD_FAILURE() << SetupName(setup) << ", seed " << seed << " + " << i << ": " << failure
                          << "\nactions: " << Describe(actions);
        }
    }
}

}  // namespace
}  // namespace grid::testing

// The bound grid against a plain model of its table, over a real SQLite file, for
// tables keyed by an integer, by a text and by SQLite's hidden rowid, under both
// record strategies (the engine's cursor needs a key): fixed sequences first, each
// a case that once went wrong or a road that must stay sound, then random sequences
// from a fixed seed. A failure names the set-up, the seed and the actions.
// TORVANE_RANDOM_SEQUENCES raises the number of random sequences for a long run,
// TORVANE_EDIT_KINDS chooses the kinds of action.
#include <gtest/gtest.h>

#include <cstdlib>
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
    };
    for (const TEditSetup& setup : EditSetups()) {
        for (const TFixedCase& c : cases) {
            const std::string failure = Run(setup, c.actions);
            EXPECT_EQ(failure, "") << SetupName(setup) << ", " << c.name << ": " << Describe(c.actions);
        }
    }
}

// The steady kinds, or those TORVANE_EDIT_KINDS lists by number (",0,3,").
std::vector<TActionKind> Kinds()
{
    const char* only = std::getenv("TORVANE_EDIT_KINDS");
    if (only == nullptr)
        return SteadyKinds();
    std::vector<TActionKind> kinds;
    for (int k = 0; k < static_cast<int>(TActionKind::Count); ++k)
        if (std::string(only).find("," + std::to_string(k) + ",") != std::string::npos)
            kinds.push_back(static_cast<TActionKind>(k));
    return kinds;
}

TEST_F(DBGridEdicaoAleatoria, RandomSequencesFromAFixedSeedKeepTheTableAndTheGridOnTheModel)
{
    const unsigned seed = 20261214;
    int sequences = 300;
    if (const char* more = std::getenv("TORVANE_RANDOM_SEQUENCES"))
        sequences = std::max(sequences, std::atoi(more));
    const std::vector<TEditSetup> setups = EditSetups();
    int failures = 0;
    for (int i = 0; i < sequences && failures < 20; ++i) {
        std::mt19937 rng(seed + static_cast<unsigned>(i));
        const int count = std::uniform_int_distribution<int>(20, 60)(rng);
        const std::vector<TEditAction> actions = RandomActions(rng, count, Kinds());
        const TEditSetup& setup = setups[static_cast<std::size_t>(i) % setups.size()];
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

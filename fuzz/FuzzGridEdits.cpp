// What a person and a calling program do to a bound grid over a real SQLite file,
// chosen by the input bytes: the first byte chooses the table's key (an integer, a
// text, the hidden rowid) and the record strategy, then every three bytes make one
// action of any kind (the byte's number among all kinds).
// A plain model of the table follows the actions; the file, the grid's window and
// its current record must agree with it after each one, as in the random-sequence
// test of the grid's editing.
#include <QApplication>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/application/Screen.h"
#include "tests/grid/db/editing/RandomEdits.h"

namespace {

plat::FakeClock* fakeClockOfRuns = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    plat::Application().SetTitle("Torvane");
    plat::Screen().SetFixedSize(1024, 768);
    static plat::FakeClock fakeClock;
    fakeClockOfRuns = &fakeClock;
    return 0;
}

void fuzz::FuzzOne(std::string_view input)
{
    if (input.empty())
        return;
    const std::vector<grid::testing::TEditSetup> setups = grid::testing::EditSetups();
    const grid::testing::TEditSetup setup = setups[static_cast<unsigned char>(input[0]) % setups.size()];
    const auto actions = grid::testing::ActionsFromBytes(std::string(input.substr(1)), grid::testing::AllKinds());
    grid::testing::TRandomEditRun run(fuzz::ScratchFolder() + "/Edicao.mdb", setup, *fakeClockOfRuns);
    const std::string failure = run.Run(actions);
    if (!failure.empty()) {
        const std::string text = grid::testing::SetupName(setup) + ": " + failure + "\nactions: " +
                                 grid::testing::Describe(actions);
        Check(false, text.c_str());
    }
}

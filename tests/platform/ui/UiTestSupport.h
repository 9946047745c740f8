#pragma once
// Fixture of the user-interface tests: a fixed 1024 by 768 screen, a fake clock
// and a scripted prompter, so that nothing depends on the desktop or the time.
#include <gtest/gtest.h>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"

namespace plat::test {

class UiTest : public ::testing::Test {
protected:
    UiTest()
    {
        Application().SetTitle("Torvane");
        Screen().SetFixedSize(1024, 768);
    }
    ~UiTest() override { Screen().ClearFixedSize(); }

    FakeClock clock;
    ScriptedPrompter prompter;
};

}  // namespace plat::test

// Every test of the program starts as a person sits down at the desk: no mouse
// button and no key held. Some tests end on purpose with a button held (a press
// whose sunken look or repeat they check) or with a release still waiting in
// the queue of a loop that had already ended; the input router keeps that held
// state for the whole process, and the next test's plain pointer moves would
// arrive as drags.
//
// A listener lets go of whatever is still held before each test, through the
// router's own input road, on a scratch window of its own, so no control of the
// test that follows hears the release.
#include <gtest/gtest.h>

#include "platform/ui/core/Controls.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/VirtualKeys.h"

namespace grid::testing {
namespace {

// --- letting go of held input ---------------------------------------------------------

bool Held(int vk) { return plat::GetKeyState(vk) < 0; }

void ReleaseHeldInput()
{
    plat::TWinControl scratch(nullptr);
    const struct {
        int vk;
        plat::TMouseButton button;
    } buttons[] = {{plat::VK_LBUTTON, plat::mbLeft}, {plat::VK_RBUTTON, plat::mbRight}, {plat::VK_MBUTTON, plat::mbMiddle}};
    for (const auto& b : buttons)
        if (Held(b.vk))
            plat::input::MouseButton(&scratch, b.button, false, plat::Point(0, 0), 0);
    for (int vk = 1; vk < 256; ++vk)
        if (vk != plat::VK_LBUTTON && vk != plat::VK_RBUTTON && vk != plat::VK_MBUTTON && Held(vk))
            plat::input::Key(&scratch, static_cast<std::uint16_t>(vk), false);
}

// --- the listener -------------------------------------------------------------------

class ReleaseHeldInputListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ReleaseHeldInput(); }
};

[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReleaseHeldInputListener);
    return true;
}();

}  // namespace
}  // namespace grid::testing

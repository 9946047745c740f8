// Every test of the program starts as a person sits down at the desk: no mouse
// button and no key held, and ends as the person gets up, having let go of all
// it pressed. The input router keeps the held state for the whole process, so a
// test that ended with a button down would turn the next test's plain pointer
// moves into drags, and one that ended with Ctrl down would turn its clicks into
// Ctrl+clicks: the tests would pass or fail by the order they run in.
//
// A listener checks, as each test ends, that nothing is still held and no
// control keeps the mouse captured, and fails the test that left it so, naming
// what it left. It then lets go of it, through
// the router's own input road on a scratch window of its own, so that one such
// test fails alone rather than the tests that follow it.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/core/Controls.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/VirtualKeys.h"

namespace grid::testing {
namespace {

// --- what is still held ---------------------------------------------------------------

bool Held(int vk) { return plat::GetKeyState(vk) < 0; }

bool IsButton(int vk) { return vk == plat::VK_LBUTTON || vk == plat::VK_RBUTTON || vk == plat::VK_MBUTTON; }

std::string NameOf(int vk)
{
    switch (vk) {
    case plat::VK_LBUTTON: return "the left button";
    case plat::VK_RBUTTON: return "the right button";
    case plat::VK_MBUTTON: return "the middle button";
    case plat::VK_SHIFT: return "Shift";
    case plat::VK_CONTROL: return "Ctrl";
    case plat::VK_MENU: return "Alt";
    case plat::VK_ESCAPE: return "Esc";
    case plat::VK_TAB: return "Tab";
    case plat::VK_RETURN: return "Enter";
    default: return "key " + std::to_string(vk);
    }
}

std::string HeldInput()
{
    std::string held;
    for (int vk = 1; vk < 256; ++vk)
        if (Held(vk))
            held += (held.empty() ? "" : ", ") + NameOf(vk);
    return held;
}

// Lets go of the buttons first, where a release of a key could not end a drag.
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
        if (!IsButton(vk) && Held(vk))
            plat::input::Key(&scratch, static_cast<std::uint16_t>(vk), false);
    plat::ReleaseCapture();
}

// --- the listener -------------------------------------------------------------------

class HeldInputCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::string held = HeldInput();
        if (plat::GetCapture() != nullptr)
            held += std::string(held.empty() ? "" : ", ") + "the mouse captured";
        if (held.empty())
            return;
        ADD_FAILURE() << "the test ended with " << held << " still held";
        ReleaseHeldInput();
    }
};

// Appended after the result printer, it hears of a test's end before the
// printer does (the ends go to the listeners last first), so the test its
// failure belongs to is the one printed as failed.
[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new HeldInputCheck);
    return true;
}();

}  // namespace
}  // namespace grid::testing

// The platform's press watchers and activation notices, which drop-downs close
// on: every left and right press is told before it is delivered, with the
// window under it, whether the input came from the window system or the input
// simulator; and a form's activation and the application's deactivation are
// told to the watchers, with the active form kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/application/Activation.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/PressObservers.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat {
namespace {

class PressActivationTest : public test::UiTest {};

TEST_F(PressActivationTest, PressesAreToldBeforeDeliveryWithTheWindowUnderThem)
{
    TForm form(nullptr);
    TEdit edit(nullptr);
    edit.SetParent(&form);
    std::vector<std::string> seen;
    edit.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { seen.push_back("delivered"); };
    const int id = input::AddPressObserver([&](TWinControl* under, TMouseButton button) {
        seen.push_back(std::string(under == &edit ? "edit" : "other") + (button == mbLeft ? " left" : " right"));
    });
    InputSimulator sim(&clock);
    sim.Click(&edit, 2, 2);
    sim.Click(&edit, 2, 2, mbRight);
    sim.Click(&edit, 2, 2, mbMiddle);
    input::RemovePressObserver(id);
    sim.Click(&edit, 2, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"edit left", "delivered", "edit right", "delivered", "delivered",
                                              "delivered"}));
}

TEST_F(PressActivationTest, AWatcherMayRemoveItselfWhileItIsTold)
{
    TForm form(nullptr);
    int first = 0;
    int second = 0;
    int id = 0;
    id = input::AddPressObserver([&](TWinControl*, TMouseButton) {
        ++first;
        input::RemovePressObserver(id);
    });
    const int other = input::AddPressObserver([&](TWinControl*, TMouseButton) { ++second; });
    InputSimulator sim(&clock);
    sim.Click(&form, 5, 5);
    sim.Click(&form, 5, 5);
    input::RemovePressObserver(other);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(PressActivationTest, ActivationNoticesKeepTheActiveForm)
{
    TForm one(nullptr);
    TForm two(nullptr);
    std::vector<std::string> seen;
    const int id = AddActivationObserver([&](TForm* form, bool active) {
        seen.push_back(std::string(form == &one ? "one" : "two") + (active ? " on" : " off"));
    });
    InputSimulator sim(&clock);
    sim.Activate(&one);
    EXPECT_TRUE(FormActive(&one));
    sim.Activate(&two);
    EXPECT_EQ(ActiveForm(), &two);
    sim.DeactivateApplication();
    EXPECT_EQ(ActiveForm(), nullptr);
    sim.DeactivateApplication();
    RemoveActivationObserver(id);
    EXPECT_EQ(seen, (std::vector<std::string>{"one on", "one off", "two on", "two off"}));
}

TEST_F(PressActivationTest, AFreedFormIsNoLongerActive)
{
    auto form = std::make_unique<TForm>(nullptr);
    InputSimulator sim(&clock);
    sim.Activate(form.get());
    form.reset();
    EXPECT_EQ(ActiveForm(), nullptr);
}

TEST_F(PressActivationTest, APopUpFormIsShownWithoutTakingTheFocus)
{
    TForm form(nullptr);
    TEdit edit(nullptr);
    edit.SetParent(&form);
    form.SetVisible(true);
    InputSimulator sim(&clock);
    sim.Focus(&edit);
    TForm popup(nullptr);
    popup.SetBorderStyle(bsNone);
    popup.SetFormStyle(fsPopup);
    popup.SetBounds(50, 50, 80, 60);
    popup.SetVisible(true);
    EXPECT_EQ(GetFocus(), &edit);
    EXPECT_EQ(popup.ClientWidth(), 80);
    popup.SetVisible(false);
}

}  // namespace
}  // namespace plat

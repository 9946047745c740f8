// The platform's press watchers and activation notices, which drop-downs close
// on: every left and right press is told before it is delivered, with the
// window under it, whether the input came from the window system or the input
// simulator (a press on a standard widget once, however Qt passes it on); and a form's activation and the application's deactivation are
// told to the watchers, with the active form kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <string>
#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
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

// The window system's press, as Qt hands it to the widget under the pointer: on a
// plain button, on the line inside a spin box, on a disabled button (which takes
// nothing, Qt offering the press to the panel under it too) and on a panel, each
// told once, with the control that is under it.
TEST_F(PressActivationTest, TheWindowSystemsPressesAreToldOnceWithTheControlUnderThem)
{
    TForm form(nullptr);
    TPanel panel(nullptr);
    panel.SetParent(&form);
    panel.SetBounds(0, 0, 300, 200);
    TButton button(nullptr);
    button.SetParent(&panel);
    button.SetBounds(10, 10, 80, 25);
    TButton disabled(nullptr);
    disabled.SetParent(&panel);
    disabled.SetBounds(10, 50, 80, 25);
    disabled.SetEnabled(false);
    TSpinEdit spin(nullptr);
    spin.SetParent(&panel);
    spin.SetBounds(10, 90, 80, 22);
    form.SetVisible(true);
    QApplication::processEvents();
    struct Case {
        const char* name;
        QWidget* widget;
        TWinControl* under;
    };
    QWidget* line = spin.Widget()->focusProxy() != nullptr ? spin.Widget()->focusProxy() : spin.Widget();
    const Case cases[] = {
        {"button", button.Widget(), &button},
        {"spin's line", line, &spin},
        {"disabled button", disabled.Widget(), &disabled},
        {"panel", panel.Widget(), &panel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TWinControl*> told;
        const int id = input::AddPressObserver([&](TWinControl* under, TMouseButton) { told.push_back(under); });
        const QPoint at = c.widget == panel.Widget() ? QPoint(200, 150) : c.widget->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(c.widget->mapToGlobal(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c.widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(c.widget->mapToGlobal(at)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c.widget, &release);
        input::RemovePressObserver(id);
        EXPECT_EQ(told, std::vector<TWinControl*>{c.under});
    }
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

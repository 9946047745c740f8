// A key or a mouse button let go where the platform's routing does not see it (on
// a standard widget the focus moved to, or in a window a modal run opened by the
// press itself) is up for the key table all the same, as the window system says:
// else every later key comes with the button held, and a grid, which compares the
// shift state exactly, takes no Tab at all.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/controls/MaskEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/ui/UiTestSupport.h"

// The window system's own events are spontaneous; Qt lets this class mark them so.
class QSpontaneKeyEvent {
public:
    static void SetSpontaneous(QEvent* event) { event->setSpontaneous(); }
};

namespace plat::test {
namespace {

class LetGoKeysTest : public UiTest {
protected:
    LetGoKeysTest()
    {
        edit = new TMaskEdit(&form);
        edit->SetParent(&form);
        edit->SetBounds(0, 0, 80, 21);
        button = new TButton(&form);
        button->SetParent(&form);
        button->SetBounds(0, 30, 80, 25);
        form.Show();
        sim.Focus(edit);
    }
    ~LetGoKeysTest() override { form.Hide(); }

    // An event of the window system to the button's own widget: sendEvent would
    // mark it as the program's own, so it goes as the window system's events go.
    void FromWindowSystem(QEvent& event)
    {
        QSpontaneKeyEvent::SetSpontaneous(&event);
        qApp->notify(button->Widget(), &event);
    }

    TForm form{nullptr};
    TMaskEdit* edit;
    TButton* button;
    InputSimulator sim{&clock};
};

TEST_F(LetGoKeysTest, AKeyLetGoOnAStandardWidgetIsUp)
{
    for (const auto& [vk, key] : {std::pair{VK_RETURN, Qt::Key_Return}, std::pair{VK_TAB, Qt::Key_Tab},
                                  std::pair{VK_ESCAPE, Qt::Key_Escape}}) {
        sim.KeyDown(edit, vk);
        ASSERT_LT(GetKeyState(vk), 0) << vk;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        FromWindowSystem(release);
        EXPECT_GE(GetKeyState(vk), 0) << vk;
    }
}

TEST_F(LetGoKeysTest, AButtonWhoseReleaseWasLostIsUpAtTheNextClickAnywhere)
{
    sim.MouseDown(edit, 5, 5);
    ASSERT_NE(KeyboardShiftState() & ssLeft, 0);
    // The release went to a window a modal run blocked; the person clicks a button of
    // the next window.
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    FromWindowSystem(press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    FromWindowSystem(release);
    EXPECT_EQ(KeyboardShiftState() & ssLeft, 0);
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
}

}  // namespace
}  // namespace plat::test

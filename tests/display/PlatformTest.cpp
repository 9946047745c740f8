// The platform's windows on a real display, where it differs from the offscreen
// platform with the input simulator: a control that hands the focus on when it
// gets it (as a grid hands it to its in-cell editor), a control that holds the
// mouse when its press opens a modal window, and a failure inside a focus handler,
// a paint handler and a modal run. The failure is the platform's error message;
// afterwards every window answers the mouse and the keyboard.
#include <QApplication>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/CustomControl.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/dialogs/MessageBox.h"
#include "platform/ui/input/Input.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using PlatformTest = ProgramOnDisplayTest;

// A self-drawn control that, like a grid with its in-cell editor, hands the focus
// to its child whenever it gets it.
class Redirecting : public plat::TCustomControl {
public:
    explicit Redirecting(plat::TComponent* owner) : TCustomControl(owner)
    {
        child = new plat::TEdit(owner);
        child->SetParent(this);
        child->SetBounds(10, 10, 100, 22);
    }
    void WndProc(plat::TMessage& m) override
    {
        TCustomControl::WndProc(m);
        if (m.Msg == plat::WM_SETFOCUS) {
            ++focusCount;
            child->SetFocus();
        }
    }
    plat::TEdit* child = nullptr;
    int focusCount = 0;
};

// A control whose paint fails once.
class FailingPaint : public plat::TCustomControl {
public:
    using TCustomControl::TCustomControl;
    bool fail = false;

protected:
    void Paint() override
    {
        if (fail) {
            fail = false;
            throw plat::Exception("the picture could not be drawn");
        }
        Canvas().Brush().SetColor(plat::clWhite);
        Canvas().FillRect(ClientRect());
    }
};

// A window with two edits and a button that counts its clicks.
struct Window {
    std::unique_ptr<plat::TForm> form = std::make_unique<plat::TForm>(nullptr);
    plat::TEdit* first = new plat::TEdit(form.get());
    plat::TEdit* second = new plat::TEdit(form.get());
    plat::TButton* button = new plat::TButton(form.get());
    int clicks = 0;

    explicit Window(const std::string& caption)
    {
        form->SetCaption(caption);
        form->SetBounds(100, 100, 420, 300);
        int top = 10;
        for (plat::TWinControl* c : {static_cast<plat::TWinControl*>(first), static_cast<plat::TWinControl*>(second),
                                     static_cast<plat::TWinControl*>(button)}) {
            c->SetParent(form.get());
            c->SetBounds(10, top, 150, 24);
            top += 34;
        }
        button->SetCaption("Conta");
        button->OnClick = [this](plat::TObject*) { ++clicks; };
    }
};

// The window answers the mouse and the keyboard: its button counts a click, a
// click puts the focus into an edit that then takes typed text.
void CheckAnswers(Person& p, Window& w, const std::string& text, const Where& where = Where::current())
{
    const int before = p.Ask([&w] { return w.clicks; }, where);
    p.ClickButton(w.form.get(), "Conta", where);
    p.WaitUntil("the button takes a click", [&w, before] { return w.clicks == before + 1; }, 5000, where);
    p.Click(w.second, where);
    p.WaitUntil("a click focuses the edit", [&w] { return plat::GetFocus() == w.second; }, 5000, where);
    p.Key("End");
    p.Type(text);
    p.WaitUntil("the edit takes the typed text",
                [&w, text] { return w.second->Text().size() >= text.size() && w.second->Text().ends_with(text); }, 5000,
                where);
}

TEST_F(PlatformTest, AControlThatHandsItsFocusOnIsFocusedOnceByMouseAndTab)
{
    Window w("Foco");
    auto* redirecting = new Redirecting(w.form.get());
    redirecting->SetParent(w.form.get());
    redirecting->SetBounds(200, 10, 200, 120);
    w.form->Show();
    RunWithoutProgram([&](Person& p) {
        p.WaitForm("Foco");
        p.Click(redirecting);
        p.WaitUntil("the click ends in the child", [&] {
            return plat::GetFocus() == redirecting->child && QApplication::focusWidget() == redirecting->child->Widget();
        });
        // The hand-over happened once, not once per echo of the window system.
        p.Pause(300);
        EXPECT_EQ(p.Ask([&] { return redirecting->focusCount; }), 1);
        p.Click(w.first);
        p.WaitUntil("a click on another edit takes the focus there",
                    [&] { return plat::GetFocus() == w.first && QApplication::focusWidget() == w.first->Widget(); });
        p.Click(redirecting);
        p.WaitUntil("back in the child", [&] { return plat::GetFocus() == redirecting->child; });
        p.Key("Tab");
        p.WaitUntil("Tab leaves it", [&] { return plat::GetFocus() != redirecting->child && plat::GetFocus() != redirecting; });
        ExpectFormPainted(p, w.form.get(), "platform-focus");
        CheckAnswers(p, w, "ok");
    });
}

TEST_F(PlatformTest, AModalWindowOpenedByAPressLeavesTheMouseFreeAndEveryWindowUsable)
{
    Window w("Principal");
    // A press that opens a message box at once, as the map's does: the control holds
    // the mouse when the modal run starts.
    auto* pressing = new plat::TCustomControl(w.form.get());
    pressing->SetParent(w.form.get());
    pressing->SetBounds(200, 10, 200, 120);
    pressing->OnMouseDown = [](plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) {
        plat::MessageBox("Pressionado", "Aviso", plat::MB_OK);
    };
    w.form->Show();
    RunWithoutProgram([&](Person& p) {
        p.WaitForm("Principal");
        for (int round = 0; round < 2; ++round) {
            p.Click(pressing);
            plat::TForm* box = p.WaitForm("Aviso");
            ExpectFormPainted(p, box, "platform-press-modal");
            p.ClickButton(box, "OK");
            p.WaitWindowGone("Aviso");
            EXPECT_EQ(p.Ask([] { return plat::GetCapture(); }), nullptr) << "no control keeps the mouse";
            CheckAnswers(p, w, "x");
        }
    });
}

TEST_F(PlatformTest, ThePlatformsScreenPointsAreTheScreensWhereverTheWindowManagerPutTheWindow)
{
    Window w("Lugar");
    auto* target = new plat::TCustomControl(w.form.get());
    target->SetParent(w.form.get());
    target->SetBounds(200, 10, 200, 120);
    plat::TPoint pressedAt{-1, -1};
    plat::TPoint cursorAt{-1, -1};
    target->OnMouseDown = [&](plat::TObject*, plat::TMouseButton, plat::TShiftState, int x, int y) {
        pressedAt = plat::Point(x, y);
        cursorAt = plat::GetCursorPos();
    };
    w.form->Show();
    RunWithoutProgram([&](Person& p) {
        const unsigned long window = p.WaitWindow("Lugar");
        // Where the screen shows the control, from the server alone: the window's
        // client area and the control's place in it.
        const QPoint screen = p.ClientOrigin(window) + QPoint(200 + 30, 10 + 40);
        p.Click(screen);
        p.WaitUntil("the press arrives", [&] { return pressedAt.X >= 0; });
        EXPECT_EQ(p.Ask([&] { return QPoint(pressedAt.X, pressedAt.Y); }), QPoint(30, 40));
        EXPECT_EQ(p.Ask([&] { return QPoint(cursorAt.X, cursorAt.Y); }), screen) << "the pointer's screen point";
        EXPECT_EQ(p.Ask([&] {
            const plat::TPoint o = target->ClientToScreen(plat::Point(30, 40));
            return QPoint(o.X, o.Y);
        }), screen) << "the control's screen point";
    });
}

// A panel drawn by Qt as a plain frame, and a standard button, take the real mouse
// as the platform's controls: the panel's OnMouseMove and OnClick, the form's own
// OnMouseMove on its bare area, and the button's pop-up menu by the right button.
TEST_F(PlatformTest, APanelTakesClicksAndMovesAndAButtonPopsUpItsMenu)
{
    Window w("Painel");
    auto* panel = new plat::TPanel(w.form.get());
    panel->SetParent(w.form.get());
    panel->SetBounds(200, 10, 150, 40);
    panel->SetCaption("Escolha");
    int panelClicks = 0;
    int panelMoves = 0;
    int formMoves = 0;
    panel->OnClick = [&](plat::TObject*) { ++panelClicks; };
    panel->OnMouseMove = [&](plat::TObject*, plat::TShiftState, int, int) { ++panelMoves; };
    w.form->OnMouseMove = [&](plat::TObject*, plat::TShiftState, int, int) { ++formMoves; };
    auto* menu = new plat::TPopupMenu(w.form.get());
    auto* item = new plat::TMenuItem(w.form.get());
    item->SetCaption("Relatório");
    int chosen = 0;
    item->OnClick = [&](plat::TObject*) { ++chosen; };
    menu->Items().Add(item);
    w.button->SetPopupMenu(menu);
    w.form->Show();
    RunWithoutProgram([&](Person& p) {
        p.WaitForm("Painel");
        p.MoveTo(p.At(panel, QPoint(20, 20)));
        p.MoveTo(p.At(panel, QPoint(40, 20)));
        p.WaitUntil("the panel hears the pointer move", [&] { return panelMoves > 0; }, 5000);
        p.Click(panel);
        p.WaitUntil("the panel takes a click", [&] { return panelClicks == 1; }, 5000);
        p.MoveTo(p.At(w.form.get(), QPoint(300, 200)));
        p.MoveTo(p.At(w.form.get(), QPoint(310, 210)));
        p.WaitUntil("the form hears a move on its bare area", [&] { return formMoves > 0; }, 5000);
        const int formMovesBefore = p.Ask([&] { return formMoves; });
        p.MoveTo(p.At(w.button, QPoint(20, 10)));
        p.MoveTo(p.At(w.button, QPoint(30, 12)));
        p.Pause(200);
        EXPECT_EQ(p.Ask([&] { return formMoves; }), formMovesBefore) << "a move over a child is not the form's";
        // A press on the bare area released over a child leaves no control holding
        // the mouse.
        p.Drag(p.At(w.form.get(), QPoint(300, 200)), p.At(w.button));
        p.Pause(200);
        EXPECT_EQ(p.Ask([] { return plat::GetCapture(); }), nullptr) << "no control keeps the mouse";
        p.ClickPopup(w.button, "Relatório");
        p.WaitUntil("the button's pop-up menu item is chosen", [&] { return chosen == 1; }, 5000);
        EXPECT_EQ(p.Ask([&] { return w.clicks; }), 0) << "the right button is no click";
        EXPECT_EQ(p.Ask([&] { return panelClicks; }), 1);
        CheckAnswers(p, w, "ok");
    });
}

// Where a failure comes from: a focus handler, a paint handler, a modal run's start
// (its OnShow) and a button inside a modal window.
enum class Failing { Focus, Paint, ModalStart, InsideModal };

class FailureTest : public ProgramOnDisplayTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(FailureTest, IsShownAsTheErrorMessageAndLeavesEveryWindowUsable)
{
    Window w("Principal");
    auto* painting = new FailingPaint(w.form.get());
    painting->SetParent(w.form.get());
    painting->SetBounds(200, 10, 200, 120);
    Window modal("Modal");
    modal.form->SetBorderStyle(plat::bsDialog);
    bool failOnShow = false;
    modal.form->OnShow = [&](plat::TObject*) {
        if (failOnShow) {
            failOnShow = false;
            throw plat::Exception("the window could not be shown");
        }
    };
    auto* failing = new plat::TButton(modal.form.get());
    failing->SetParent(modal.form.get());
    failing->SetBounds(200, 10, 100, 24);
    failing->SetCaption("Falha");
    failing->OnClick = [](plat::TObject*) { throw plat::Exception("the button failed"); };
    auto* close = new plat::TButton(modal.form.get());
    close->SetParent(modal.form.get());
    close->SetBounds(200, 44, 100, 24);
    close->SetCaption("Fechar");
    close->SetModalResult(plat::mrOk);

    const Failing kind = GetParam();
    auto* opens = new plat::TButton(w.form.get());
    opens->SetParent(w.form.get());
    opens->SetBounds(10, 150, 150, 24);
    opens->SetCaption("Abre");
    opens->OnClick = [&](plat::TObject*) { modal.form->ShowModal(); };
    bool failOnEnter = kind == Failing::Focus;
    w.first->OnEnter = [&](plat::TObject*) {
        if (failOnEnter) {
            failOnEnter = false;
            throw plat::Exception("the focus could not be taken");
        }
    };
    w.form->Show();
    RunWithoutProgram([&](Person& p) {
        p.WaitForm("Principal");
        auto error = [&](const std::string& text) {
            p.WaitUntil("the error message \"" + text + "\" shows", [text] {
                for (QWidget* q : QApplication::topLevelWidgets())
                    if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(q)))
                        if (f->Modal() && f->Caption() == "TORVANE" && q->isVisible())
                            return true;
                return false;
            });
            plat::TForm* box = p.Ask([]() -> plat::TForm* {
                for (QWidget* q : QApplication::topLevelWidgets())
                    if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(q)))
                        if (f->Modal() && f->Caption() == "TORVANE" && q->isVisible())
                            return f;
                return nullptr;
            });
            ExpectFormPainted(p, box, "platform-error-" + std::to_string(static_cast<int>(kind)));
            p.ClickButton(box, "OK");
        };
        switch (kind) {
        case Failing::Focus:
            p.Click(w.first);
            error("the focus could not be taken");
            break;
        case Failing::Paint:
            p.Ask([painting] {
                painting->fail = true;
                painting->Invalidate();
            });
            error("the picture could not be drawn");
            break;
        case Failing::ModalStart:
            p.Ask([&] { failOnShow = true; });
            p.ClickButton(w.form.get(), "Abre");
            error("the window could not be shown");
            EXPECT_FALSE(p.WindowShown("Modal")) << "the window that failed to show is gone";
            break;
        case Failing::InsideModal:
            p.ClickButton(w.form.get(), "Abre");
            p.WaitForm("Modal");
            p.ClickButton(modal.form.get(), "Falha");
            error("the button failed");
            // The modal window still answers, and closes by its button.
            CheckAnswers(p, modal, "m");
            p.ClickButton(modal.form.get(), "Fechar");
            p.WaitWindowGone("Modal");
            break;
        }
        CheckAnswers(p, w, "ok");
    });
}

std::string FailingName(const ::testing::TestParamInfo<Failing>& info)
{
    switch (info.param) {
    case Failing::Focus: return "InAFocusHandler";
    case Failing::Paint: return "InAPaintHandler";
    case Failing::ModalStart: return "AtAModalStart";
    case Failing::InsideModal: break;
    }
    return "InsideAModalRun";
}

INSTANTIATE_TEST_SUITE_P(Display, FailureTest,
                         ::testing::Values(Failing::Focus, Failing::Paint, Failing::ModalStart, Failing::InsideModal),
                         FailingName);

}  // namespace
}  // namespace display

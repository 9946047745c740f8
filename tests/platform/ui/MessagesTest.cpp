#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <memory>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/input/Caret.h"
#include "platform/ui/input/Clipboard.h"
#include "platform/ui/core/CustomControl.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/core/ScrollBars.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/application/SystemMetrics.h"
#include "platform/ui/core/application/WindowTimers.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

// Records every message it receives, then handles it as usual.
class Recorder : public TCustomControl {
public:
    explicit Recorder(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 200, 100); }

    std::vector<TMessage> log;
    std::vector<unsigned> Messages(unsigned first, unsigned last) const
    {
        std::vector<unsigned> out;
        for (const TMessage& m : log)
            if (m.Msg >= first && m.Msg <= last)
                out.push_back(m.Msg);
        return out;
    }

    void WndProc(TMessage& m) override
    {
        log.push_back(m);
        if (m.Msg == WM_USER + 7)
            m.Result = 42;
        TCustomControl::WndProc(m);
    }
};

class MessagesTest : public UiTest {
protected:
    MessagesTest()
    {
        form.SetBounds(100, 50, 400, 300);
        a = new Recorder(&form);
        a->SetParent(&form);
        b = new Recorder(&form);
        b->SetParent(&form);
        b->SetLeft(200);
    }

    TForm form{nullptr};
    Recorder* a;
    Recorder* b;
    InputSimulator sim{&clock};
};

TEST_F(MessagesTest, TwoClicksWithinTheDoubleClickTimeMakeADoubleClick)
{
    int doubles = 0;
    std::vector<TShiftState> downs;
    a->OnDblClick = [&](TObject*) { ++doubles; };
    a->OnMouseDown = [&](TObject*, TMouseButton, TShiftState s, int, int) { downs.push_back(s); };
    sim.DoubleClick(a, 20, 20, 100);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(a->Messages(WM_LBUTTONDOWN, WM_LBUTTONDBLCLK),
              (std::vector<unsigned>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_TRUE(downs[1] & ssDouble);

    // Too slow, too far apart, or a control that takes no double clicks: two single clicks.
    clock.Advance(1000);
    sim.DoubleClick(a, 20, 20, 501);
    clock.Advance(1000);
    sim.Click(a, 20, 20);
    clock.Advance(10);
    sim.Click(a, 30, 20);
    clock.Advance(1000);
    a->SetControlStyle(a->ControlStyle() & ~csDoubleClicks);
    sim.DoubleClick(a, 20, 20, 10);
    EXPECT_EQ(doubles, 1);
}

TEST_F(MessagesTest, AControlTimerFiresAtTheFakeClocksTicks)
{
    SetTimer(a, 2, 80);
    clock.Advance(79);
    EXPECT_TRUE(a->Messages(WM_TIMER, WM_TIMER).empty());
    clock.Advance(1);
    clock.Advance(160);
    EXPECT_EQ(a->Messages(WM_TIMER, WM_TIMER).size(), 3u);
    EXPECT_EQ(a->log.back().WParam, 2u);
    EXPECT_TRUE(KillTimer(a, 2));
    EXPECT_FALSE(KillTimer(a, 2));
    clock.Advance(1000);
    EXPECT_EQ(a->Messages(WM_TIMER, WM_TIMER).size(), 3u);
    // A control that goes away takes its timers with it.
    SetTimer(b, 1, 50);
    delete b;
    clock.Advance(200);
    EXPECT_EQ(clock.ActiveTimers(), 0);
}

TEST_F(MessagesTest, SentMessagesRunNowAndPostedOnesFromTheEventLoop)
{
    EXPECT_EQ(SendMessage(a, WM_USER + 7), 42);
    PostMessage(a, WM_USER + 1, 5, 6);
    EXPECT_TRUE(a->Messages(WM_USER + 1, WM_USER + 1).empty());
    Application().ProcessMessages();
    ASSERT_EQ(a->Messages(WM_USER + 1, WM_USER + 1).size(), 1u);
    EXPECT_EQ(a->log.back().WParam, 5u);
    // Messages for a control that is freed are dropped, not delivered.
    PostMessage(b, WM_USER + 1);
    delete b;
    Application().ProcessMessages();
}

TEST_F(MessagesTest, APollingLoopFindsQueuedInputAndTimeMovesWhileItWaits)
{
    sim.MouseDown(a, 10, 10);
    EXPECT_EQ(GetCapture(), a);
    TMsg msg;
    const std::uint32_t start = GetTickCount();
    EXPECT_FALSE(PeekMessage(msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
    EXPECT_EQ(GetTickCount(), start + 10);  // the fake clock's idle step
    sim.QueueMouseUp(a, 12, 10);
    ASSERT_TRUE(PeekMessage(msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<unsigned>(WM_LBUTTONUP));
    EXPECT_EQ(msg.hwnd, a);
    EXPECT_EQ(XOfLParam(msg.lParam), 12);
    DispatchMessage(msg);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MessagesTest, TheCapturingControlGetsTheMouseEverywhere)
{
    std::vector<TPoint> moves;
    a->OnMouseMove = [&](TObject*, TShiftState s, int x, int y) {
        EXPECT_TRUE(s & ssLeft);
        moves.push_back(Point(x, y));
    };
    sim.MouseDown(a, 10, 10);
    sim.MouseMove(b, 5, 5);  // over b, 200 pixels right of a
    EXPECT_EQ(moves, std::vector<TPoint>{Point(205, 5)});
    EXPECT_TRUE(b->Messages(WM_MOUSEMOVE, WM_MOUSEMOVE).empty());
    sim.MouseUp(b, 5, 5);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(a->Messages(WM_CAPTURECHANGED, WM_CAPTURECHANGED).size(), 1u);
    sim.MouseMove(b, 6, 6);
    EXPECT_EQ(b->Messages(WM_MOUSEMOVE, WM_MOUSEMOVE).size(), 1u);
}

TEST_F(MessagesTest, KeysCharactersAndTheKeyTable)
{
    std::vector<std::uint16_t> downs;
    std::string typed;
    bool shiftSeen = false;
    a->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState s) {
        downs.push_back(key);
        shiftSeen = shiftSeen || ((s & ssShift) && GetKeyState(VK_SHIFT) < 0);
    };
    a->OnKeyPress = [&](TObject*, char& c) { typed += c; };
    sim.Focus(a);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(a->Messages(CM_ENTER, CM_ENTER).size(), 1u);
    sim.PressKey(a, 'A', ssShift);
    sim.PressKey(a, VK_DOWN);
    sim.Type(a, "ção");
    EXPECT_EQ(downs, (std::vector<std::uint16_t>{'A', VK_DOWN}));
    EXPECT_TRUE(shiftSeen);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(typed, "Ação");  // one WM_CHAR per UTF-8 byte
    sim.Focus(b);
    EXPECT_EQ(a->Messages(WM_KILLFOCUS, WM_KILLFOCUS).size(), 1u);
    EXPECT_EQ(a->Messages(CM_EXIT, CM_EXIT).size(), 1u);
}

TEST_F(MessagesTest, EscReachesTheCancelButtonUnlessTheControlWantsAllKeys)
{
    auto* cancel = new TButton(&form);
    cancel->SetParent(&form);
    cancel->SetCancel(true);
    int cancels = 0;
    cancel->OnClick = [&](TObject*) { ++cancels; };
    sim.PressKey(a, VK_ESCAPE);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(a->Messages(WM_KEYDOWN, WM_KEYDOWN).empty());
}

TEST_F(MessagesTest, EnterPressesTheFocusedButtonBeforeTheDefaultOne)
{
    auto* ok = new TButton(&form);
    ok->SetParent(&form);
    ok->SetDefault(true);
    auto* other = new TButton(&form);
    other->SetParent(&form);
    std::string pressed;
    ok->OnClick = [&](TObject*) { pressed += "ok "; };
    other->OnClick = [&](TObject*) { pressed += "other "; };
    sim.PressKey(a, VK_RETURN);
    sim.Focus(other);
    sim.PressKey(other, VK_RETURN);
    EXPECT_EQ(pressed, "ok other ");
}

TEST_F(MessagesTest, TheWheelGoesToTheFocusedControlWithAScreenPosition)
{
    int delta = 0;
    TPoint at;
    b->OnMouseWheel = [&](TObject*, TShiftState, int d, TPoint p, bool& handled) {
        delta = d;
        at = p;
        handled = true;
    };
    sim.Focus(b);
    sim.Wheel(a, -WHEEL_DELTA, 3, 4);
    EXPECT_EQ(delta, -120);
    EXPECT_EQ(at, a->ClientToScreen(Point(3, 4)));
    EXPECT_EQ(WheelScrollLines(), 3);
}

TEST_F(MessagesTest, RealQtMouseEventsTakeTheSameRoad)
{
    int doubles = 0;
    a->OnDblClick = [&](TObject*) { ++doubles; };
    QWidget* w = a->Widget();
    auto press = [&](QEvent::Type type) {
        QMouseEvent e(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    press(QEvent::MouseButtonPress);
    press(QEvent::MouseButtonRelease);
    clock.Advance(200);
    press(QEvent::MouseButtonDblClick);
    press(QEvent::MouseButtonRelease);
    EXPECT_EQ(doubles, 1);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(w, &key);
    EXPECT_EQ(a->Messages(WM_KEYDOWN, WM_CHAR), (std::vector<unsigned>{WM_KEYDOWN, WM_CHAR}));
}

TEST_F(MessagesTest, TheCursorComesFromTheControlUnlessTheScreenForcesOne)
{
    a->SetCursor(crIBeam);
    sim.MouseMove(a, 1, 1);
    EXPECT_EQ(CurrentCursor(), crIBeam);
    sim.MouseMove(b, 1, 1);
    EXPECT_EQ(CurrentCursor(), crArrow);
    Screen().SetCursor(crHourGlass);
    sim.MouseMove(a, 2, 2);
    EXPECT_EQ(CurrentCursor(), crHourGlass);
    Screen().SetCursor(crDefault);
}

TEST_F(MessagesTest, ScrollBarsFollowThePlatformsRules)
{
    UpdateWindow(a);  // painted once, the window image follows the client area from then on
    const int fullWidth = a->ClientWidth();
    TScrollInfo si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = 99;
    si.nPage = 10;
    si.nPos = 95;
    EXPECT_EQ(SetScrollInfo(a, SB_VERT, si, true), 90);  // the last page starts at 90
    EXPECT_TRUE(ScrollBarVisible(a, SB_VERT));
    EXPECT_EQ(a->ClientWidth(), fullWidth - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(a->WindowImage().width(), a->ClientWidth());
    const auto lastSize = std::find_if(a->log.rbegin(), a->log.rend(), [](const TMessage& m) { return m.Msg == WM_SIZE; });
    ASSERT_NE(lastSize, a->log.rend());
    EXPECT_EQ(LoWord(static_cast<std::uintptr_t>(lastSize->LParam)), a->ClientWidth());

    // A range that fits in the page hides the bar; asked to stay, it only greys out.
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMax = 5;
    SetScrollInfo(a, SB_VERT, si, true);
    EXPECT_FALSE(ScrollBarVisible(a, SB_VERT));
    EXPECT_EQ(a->ClientWidth(), fullWidth);
    ShowScrollBar(a, SB_HORZ, true);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
    si.nMax = 3;
    SetScrollInfo(a, SB_HORZ, si, true);
    EXPECT_TRUE(ScrollBarVisible(a, SB_HORZ));
    EXPECT_EQ(ScrollBarDisabled(a, SB_HORZ), static_cast<unsigned>(ESB_DISABLE_BOTH));

    // Ranges wider than 16 bits: the track position comes from GetScrollInfo.
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = 200000;
    si.nPage = 100;
    si.nPos = 0;
    SetScrollInfo(a, SB_VERT, si, true);
    std::vector<int> codes;
    sim.Scroll(a, SB_VERT, SB_LINEDOWN);
    sim.Scroll(a, SB_VERT, SB_THUMBTRACK, 150000);
    TScrollInfo now;
    now.fMask = SIF_TRACKPOS | SIF_POS;
    GetScrollInfo(a, SB_VERT, now);
    EXPECT_EQ(now.nTrackPos, 150000);
    EXPECT_EQ(now.nPos, 0);  // the bar moves only when told
    for (const TMessage& m : a->log)
        if (m.Msg == WM_VSCROLL)
            codes.push_back(LoWord(m.WParam));
    EXPECT_EQ(codes, (std::vector<int>{SB_LINEDOWN, SB_THUMBTRACK}));
}

TEST_F(MessagesTest, TheCaretShowsOverTheImageWithoutChangingIt)
{
    a->Update();
    const QImage before = a->WindowImage().copy();
    ASSERT_TRUE(CreateCaret(a, 1, 13));
    EXPECT_FALSE(CaretVisible());
    SetCaretPos(4, 5);
    ShowCaret(a);
    EXPECT_TRUE(CaretVisible());
    EXPECT_EQ(CaretRect(), Rect(4, 5, 5, 18));
    HideCaret(a);
    HideCaret(a);
    ShowCaret(a);
    EXPECT_FALSE(CaretVisible());  // hiding counts
    EXPECT_EQ(a->WindowImage(), before);
    delete a;
    EXPECT_EQ(CaretOwner(), nullptr);
}

TEST_F(MessagesTest, ClipboardTextRoundTrip)
{
    Clipboard().SetAsText("Estação\t12,5\r\n");
    EXPECT_TRUE(Clipboard().HasText());
    EXPECT_EQ(Clipboard().AsText(), "Estação\t12,5\r\n");
}

}  // namespace
}  // namespace plat::test

#include <QScrollBar>

namespace plat::test {
namespace {

TEST_F(MessagesTest, TheWindowShowsTheImageInsideItsFrame)
{
    a->SetBorderWidth(2);
    a->Update();
    a->Canvas().Brush().SetColor(clRed);
    a->Canvas().FillRect(Rect(0, 0, 5, 5));
    const QImage shown = a->Widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));              // the client area starts inside the frame
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(128, 128, 128));        // the sunken edge's shadow
    EXPECT_EQ(shown.pixelColor(199, 99), QColor(255, 255, 255));     // and its light side
    // On the screen: the form's place, its frame and caption, then the control's frame.
    EXPECT_EQ(a->ClientOrigin(), Point(100 + 4 + 2, 50 + 19 + 4 + 2));
}

TEST_F(MessagesTest, ClicksOnTheQtScrollBarBecomeScrollMessagesAndTheBarWaitsForTheControl)
{
    TScrollInfo si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = 99;
    si.nPage = 10;
    si.nPos = 30;
    SetScrollInfo(a, SB_VERT, si, true);
    QScrollBar* bar = a->Widget()->findChildren<QScrollBar*>().at(1);
    ASSERT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_TRUE(bar->isVisibleTo(a->Widget()));
    EXPECT_EQ(bar->value(), 30);
    EXPECT_EQ(bar->maximum(), 90);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    std::vector<int> codes;
    for (const TMessage& m : a->log)
        if (m.Msg == WM_VSCROLL)
            codes.push_back(LoWord(m.WParam));
    EXPECT_EQ(codes, (std::vector<int>{SB_PAGEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(bar->value(), 30);  // nobody moved the position
    EXPECT_EQ(bar->geometry(), QRect(a->ClientWidth(), 0, 16, a->ClientHeight()));
}

}  // namespace
}  // namespace plat::test

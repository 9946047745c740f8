// The person's thread speaks to the X server through Xlib on a connection of its
// own (the program's Qt speaks through xcb on another), so a wait of the person
// never blocks the program and the program's events never reach the person.
// Windows are found by walking the server's window tree for a viewable window
// whose _NET_WM_NAME (else WM_NAME) is the caption: the window manager's frames
// sit between the root and the program's windows. Input goes through XTest as
// real device events, so the window manager, Qt's event delivery, focus,
// activation and modal blocking all take part as for a person's hand.
#include "tests/display/Person.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/QtConvert.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace display {

namespace {

constexpr int kStepPause = 40;  // between the parts of a gesture, as a hand takes

// Windows may go between a query and the next: their errors are expected.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

std::string WithoutAmpersand(const std::string& text)
{
    std::string out;
    for (const char c : text)
        if (c != '&')
            out += c;
    return out;
}

std::string WindowName(Display* d, Window w)
{
    static const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && type == utf8) {
        name.assign(reinterpret_cast<char*>(data), count);
    } else {
        char* plain = nullptr;
        if (XFetchName(d, w, &plain) && plain != nullptr) {
            name = plain;
            XFree(plain);
        }
    }
    if (data != nullptr)
        XFree(data);
    return name;
}

bool Viewable(Display* d, Window w)
{
    XWindowAttributes a{};
    return XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable;
}

// The viewable windows named caption, below from, a few levels deep (frames).
void FindNamed(Display* d, Window from, const std::string& caption, int depth, std::vector<Window>& found)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, from, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i) {
        const Window w = children[i];
        if (!Viewable(d, w))
            continue;
        if (WindowName(d, w) == caption)
            found.push_back(w);
        else if (depth > 0)
            FindNamed(d, w, caption, depth - 1, found);
    }
    if (children != nullptr)
        XFree(children);
}

}  // namespace

struct Person::X {
    Display* display = nullptr;
};

// --- the thread -------------------------------------------------------------------

Person::Person(Script script) : x_(std::make_unique<X>())
{
    XSetErrorHandler(IgnoreXError);
    x_->display = XOpenDisplay(nullptr);
    thread_ = std::thread([this, script = std::move(script)] { Run(script); });
}

Person::~Person()
{
    Join();
    if (x_->display != nullptr)
        XCloseDisplay(x_->display);
}

void Person::Join()
{
    if (thread_.joinable())
        thread_.join();
}

bool Person::Finished() const
{
    const std::lock_guard lock(mutex_);
    return finished_;
}

std::vector<std::string> Person::Failures() const
{
    const std::lock_guard lock(mutex_);
    return failures_;
}

void Person::Run(const Script& script)
{
    auto fail = [this](const std::string& text) {
        const std::lock_guard lock(mutex_);
        failures_.push_back(text);
    };
    if (x_->display == nullptr) {
        fail("no X display to work on");
    } else {
        try {
            script(*this);
        } catch (const StepFailed& e) {
            fail(e.file + ":" + std::to_string(e.line) + ": " + e.what());
            // What the screen showed when the step failed, for the person reading the failure.
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "test";
            std::replace(name.begin(), name.end(), '/', '-');
            Screenshot("failed-" + name);
        } catch (const std::exception& e) {
            fail(std::string("the script stopped: ") + e.what());
        }
    }
    const std::lock_guard lock(mutex_);
    finished_ = true;
}

int Patient(int ms) { return ms * TORVANE_DISPLAY_PATIENCE; }

void Person::Pause(int ms) const { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void Person::Post(std::function<void()> task)
{
    QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
}

void Person::Fail(const std::string& what, const Where& where) { throw StepFailed(what, where); }

void Person::Log(const Where& where, const std::string& what)
{
    // The steps in the test's output: a program that dies shows where it got to.
    std::printf("[person] %s:%u: %s\n", std::filesystem::path(where.file_name()).filename().c_str(), where.line(),
                what.c_str());
    std::fflush(stdout);
}

void Person::WaitUntil(const std::string& what, const std::function<bool()>& cond, int ms, const Where& where)
{
    ms = Patient(ms);
    Log(where, what);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
        if (Ask(cond, where, std::max(left, 1000)))
            return;
        if (std::chrono::steady_clock::now() >= end)
            Fail("not within " + std::to_string(ms) + " ms: " + what, where);
        Pause(50);
    }
}

// --- windows -----------------------------------------------------------------------

unsigned long Person::WaitWindow(const std::string& caption, int ms, const Where& where)
{
    ms = Patient(ms);
    Log(where, "the window \"" + caption + "\" shows");
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        std::vector<Window> found;
        FindNamed(x_->display, DefaultRootWindow(x_->display), caption, 3, found);
        if (!found.empty())
            return found.front();
        if (std::chrono::steady_clock::now() >= end)
            Fail("no window \"" + caption + "\" on the screen within " + std::to_string(ms) + " ms", where);
        Pause(50);
    }
}

bool Person::WindowShown(const std::string& caption) { return ShownWindow(caption) != 0; }

unsigned long Person::ShownWindow(const std::string& caption)
{
    std::vector<Window> found;
    FindNamed(x_->display, DefaultRootWindow(x_->display), caption, 3, found);
    return found.empty() ? 0 : found.front();
}

void Person::WaitWindowGone(const std::string& caption, int ms, const Where& where)
{
    ms = Patient(ms);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (WindowShown(caption)) {
        if (std::chrono::steady_clock::now() >= end)
            Fail("the window \"" + caption + "\" still shows after " + std::to_string(ms) + " ms", where);
        Pause(50);
    }
}

plat::TForm* Person::WaitForm(const std::string& caption, int ms, const Where& where)
{
    const unsigned long id = WaitWindow(caption, ms, where);
    plat::TForm* form = Ask(
        [id]() -> plat::TForm* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->internalWinId() == id)
                    return dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w));
            return nullptr;
        },
        where);
    if (form == nullptr)
        Fail("the window \"" + caption + "\" is no form of the program", where);
    return form;
}

QPoint Person::ClientOrigin(unsigned long window)
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(x_->display, window, DefaultRootWindow(x_->display), 0, 0, &x, &y, &child);
    return {x, y};
}

QRect Person::ClientRect(unsigned long window)
{
    XWindowAttributes a{};
    if (!XGetWindowAttributes(x_->display, window, &a))
        return {};
    return {ClientOrigin(window), QSize(a.width, a.height)};
}

// --- where things are ----------------------------------------------------------------

QPoint Person::At(plat::TControl* control, const Where& where)
{
    const QPoint centre = Ask([control] { return QPoint(control->ClientWidth() / 2, control->ClientHeight() / 2); }, where);
    return At(control, centre, where);
}

QPoint Person::At(plat::TControl* control, QPoint at, const Where& where)
{
    struct Place {
        unsigned long window = 0;
        QPoint inForm;
        bool shown = false;
    };
    const Place place = Ask(
        [control, at] {
            Place p;
            plat::TForm* form = control->ParentForm();
            if (form == nullptr || !form->HasWidget())
                return p;
            const plat::TPoint c = control->ClientOrigin();
            const plat::TPoint f = form->ClientOrigin();
            p.inForm = QPoint(c.X - f.X + at.x(), c.Y - f.Y + at.y());
            p.window = form->Widget()->internalWinId();
            p.shown = control->HasWidget() && control->Widget()->isVisible();
            return p;
        },
        where);
    if (place.window == 0 || !place.shown)
        Fail("the control is not on the screen", where);
    // A window just mapped may still be moved by the window manager: the place
    // counts once it holds still.
    QPoint origin = ClientOrigin(place.window);
    for (int i = 0; i < 10; ++i) {
        Pause(60);
        const QPoint again = ClientOrigin(place.window);
        if (again == origin)
            break;
        origin = again;
    }
    return origin + place.inForm;
}

QRect Person::Rect(plat::TControl* control, const Where& where)
{
    const QSize size = Ask([control] { return QSize(control->ClientWidth(), control->ClientHeight()); }, where);
    return {At(control, QPoint(0, 0), where), size};
}

QPoint Person::ButtonAt(plat::TForm* form, const std::string& caption, const Where& where)
{
    plat::TControl* button = Ask(
        [form, caption]() -> plat::TControl* {
            std::function<plat::TControl*(plat::TWinControl*)> find = [&](plat::TWinControl* parent) -> plat::TControl* {
                for (int i = 0; i < parent->ControlCount(); ++i) {
                    plat::TControl* c = parent->Controls(i);
                    if (dynamic_cast<plat::TButton*>(c) != nullptr && WithoutAmpersand(c->Caption()) == WithoutAmpersand(caption))
                        return c;
                    if (auto* w = dynamic_cast<plat::TWinControl*>(c))
                        if (plat::TControl* inner = find(w))
                            return inner;
                }
                return nullptr;
            };
            return find(form);
        },
        where);
    if (button == nullptr)
        Fail("no button \"" + caption + "\" in the window", where);
    return At(button, where);
}

// --- hands -------------------------------------------------------------------------

void Person::MoveTo(QPoint screen)
{
    XTestFakeMotionEvent(x_->display, -1, screen.x(), screen.y(), CurrentTime);
    XSync(x_->display, False);
    Pause(kStepPause);
}

void Person::Click(QPoint screen, int button)
{
    // Two clicks on one spot within the double-click time would make a double click.
    const auto since = std::chrono::steady_clock::now() - lastClick_;
    if (since < std::chrono::milliseconds(700) && (screen - lastClickAt_).manhattanLength() < 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(700) - since);
    MoveTo(screen);
    XTestFakeButtonEvent(x_->display, static_cast<unsigned>(button), True, CurrentTime);
    XSync(x_->display, False);
    Pause(kStepPause);
    XTestFakeButtonEvent(x_->display, static_cast<unsigned>(button), False, CurrentTime);
    XSync(x_->display, False);
    Pause(kStepPause);
    lastClick_ = std::chrono::steady_clock::now();
    lastClickAt_ = screen;
}

namespace {

// The keys held down for the modifiers (Person::kShift, kCtrl, kAlt).
std::vector<KeyCode> ModifierKeys(Display* d, unsigned modifiers)
{
    std::vector<KeyCode> held;
    if (modifiers & Person::kShift)
        held.push_back(XKeysymToKeycode(d, XK_Shift_L));
    if (modifiers & Person::kCtrl)
        held.push_back(XKeysymToKeycode(d, XK_Control_L));
    if (modifiers & Person::kAlt)
        held.push_back(XKeysymToKeycode(d, XK_Alt_L));
    return held;
}

}  // namespace

void Person::ClickWith(QPoint screen, unsigned modifiers)
{
    Display* d = x_->display;
    const std::vector<KeyCode> held = ModifierKeys(d, modifiers);
    for (const KeyCode m : held)
        XTestFakeKeyEvent(d, m, True, CurrentTime);
    XSync(d, False);
    Click(screen);
    for (const KeyCode m : held)
        XTestFakeKeyEvent(d, m, False, CurrentTime);
    XSync(d, False);
    Pause(kStepPause);
}

void Person::DoubleClick(QPoint screen)
{
    MoveTo(screen);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(x_->display, 1, True, CurrentTime);
        XSync(x_->display, False);
        Pause(20);
        XTestFakeButtonEvent(x_->display, 1, False, CurrentTime);
        XSync(x_->display, False);
        Pause(20);
    }
    lastClick_ = std::chrono::steady_clock::now();
    lastClickAt_ = screen;
}

void Person::Drag(QPoint from, QPoint to)
{
    MoveTo(from);
    XTestFakeButtonEvent(x_->display, 1, True, CurrentTime);
    XSync(x_->display, False);
    Pause(kStepPause);
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + (to - from) * i / steps);
    XTestFakeButtonEvent(x_->display, 1, False, CurrentTime);
    XSync(x_->display, False);
    Pause(kStepPause);
}

namespace {

// The window's frame: its ancestor just below the root (the window itself when the
// manager gave it none).
Window FrameOf(Display* d, Window window)
{
    Window frame = window;
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(d, frame, &root, &parent, &children, &count))
            break;
        if (children != nullptr)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        frame = parent;
    }
    return frame;
}

}  // namespace

// The root tells every client that listens of the windows made on it; the person's
// connection listens only while it watches, and forgets what came after.
void Person::WatchWindowsMade()
{
    Display* d = x_->display;
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, True);
}

int Person::NewWindows()
{
    Display* d = x_->display;
    XSync(d, False);
    int made = 0;
    while (XPending(d) > 0) {
        XEvent event{};
        XNextEvent(d, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(d))
            ++made;
    }
    return made;
}

void Person::StopWatchingWindows()
{
    Display* d = x_->display;
    XSelectInput(d, DefaultRootWindow(d), NoEventMask);
    XSync(d, True);
}

bool Person::StackedAbove(unsigned long upper, unsigned long lower)
{
    Display* d = x_->display;
    const Window a = FrameOf(d, upper);
    const Window b = FrameOf(d, lower);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return false;
    // The root's children come bottom first.
    int at = -1, bt = -1;
    for (unsigned i = 0; i < count; ++i) {
        if (children[i] == a)
            at = static_cast<int>(i);
        if (children[i] == b)
            bt = static_cast<int>(i);
    }
    if (children != nullptr)
        XFree(children);
    return at >= 0 && bt >= 0 && at > bt;
}

void Person::ClickCloseBox(unsigned long window)
{
    Display* d = x_->display;
    const Window frame = FrameOf(d, window);
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(d, frame, &root, &x, &y, &width, &height, &border, &depth);
    const QPoint client = ClientOrigin(window);
    // The close button is the last of the title bar's buttons, a few pixels in.
    Click(QPoint(x + static_cast<int>(width) - 12, y + (client.y() - y) / 2));
}

void Person::ClickCloseBox(plat::TForm* form, const Where& where)
{
    const unsigned long window = Ask([form] { return form->Widget()->internalWinId(); }, where);
    if (window == 0)
        Fail("the window is not on the screen", where);
    ClickCloseBox(window);
}

void Person::ClickTab(plat::TPageControl* pages, const std::string& caption, const Where& where)
{
    // The tabs are Qt's own bar: their places come from Qt, which laid them out. A
    // tab scrolled out of the bar is brought in by the bar's arrow, as by a hand.
    const std::string wanted = WithoutAmpersand(caption);
    struct Aim {
        std::optional<QPoint> tab, arrow;
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Aim aim = Ask(
            [pages, wanted]() {
                Aim a;
                if (!pages->HasWidget())
                    return a;
                for (QTabBar* bar : pages->Widget()->findChildren<QTabBar*>()) {
                    if (!bar->isVisible())
                        continue;
                    // What the scroll arrows leave of the bar.
                    QRect free = bar->rect();
                    for (QToolButton* arrow : bar->findChildren<QToolButton*>())
                        if (arrow->isVisible())
                            free.setRight(std::min(free.right(), arrow->geometry().left() - 1));
                    for (int i = 0; i < bar->count(); ++i) {
                        if (!bar->isTabVisible(i) || WithoutAmpersand(plat::FromQ(bar->tabText(i))) != wanted)
                            continue;
                        const QRect shown = bar->tabRect(i).intersected(free);
                        if (shown.width() > 8) {
                            a.tab = bar->mapToGlobal(shown.center());
                        } else {
                            const bool right = bar->tabRect(i).left() > free.left();
                            for (QToolButton* arrow : bar->findChildren<QToolButton*>())
                                if (arrow->isVisible() && arrow->isEnabled() &&
                                    arrow->arrowType() == (right ? Qt::RightArrow : Qt::LeftArrow))
                                    a.arrow = arrow->mapToGlobal(arrow->rect().center());
                        }
                        return a;
                    }
                }
                return a;
            },
            where);
        if (aim.tab) {
            Click(*aim.tab);
            return;
        }
        if (!aim.arrow)
            break;
        Click(*aim.arrow);
        Pause(100);
    }
    Fail("no tab \"" + wanted + "\" on the screen", where);
}

std::optional<QPoint> Person::PopupItemAt(const std::string& wanted, int ms, const Where& where)
{
    ms = Patient(ms);
    std::optional<QPoint> at;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!at && std::chrono::steady_clock::now() < end) {
        Pause(50);
        at = Ask(
            [wanted]() -> std::optional<QPoint> {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* m = qobject_cast<QMenu*>(w); m != nullptr && m->isVisible())
                        for (QAction* a : m->actions())
                            if (WithoutAmpersand(plat::FromQ(a->text())) == wanted && a->isVisible())
                                return m->mapToGlobal(m->actionGeometry(a).center());
                return std::nullopt;
            },
            where);
    }
    return at;
}

void Person::ClickPopup(plat::TControl* control, const std::string& caption, const Where& where)
{
    Click(At(control, where), 3);
    const std::string wanted = WithoutAmpersand(caption);
    const std::optional<QPoint> at = PopupItemAt(wanted, 5000, where);
    if (!at)
        Fail("no item \"" + wanted + "\" in the control's pop-up menu", where);
    Click(*at);
}

void Person::ClickMenu(plat::TForm* form, const std::vector<std::string>& path, const Where& where)
{
    // The menu bar and its pop-ups are Qt's own widgets: their items' places come
    // from Qt, which placed them.
    bool retried = false;
    for (std::size_t level = 0; level < path.size(); ++level) {
        const std::string wanted = WithoutAmpersand(path[level]);
        const auto at = Ask(
            [form, level, wanted]() -> std::optional<QPoint> {
                auto itemAt = [&](QWidget* menu, const QList<QAction*>& actions) -> std::optional<QPoint> {
                    for (QAction* a : actions) {
                        if (WithoutAmpersand(plat::FromQ(a->text())) != wanted || !a->isVisible())
                            continue;
                        QRect r;
                        if (auto* bar = qobject_cast<QMenuBar*>(menu))
                            r = bar->actionGeometry(a);
                        else
                            r = static_cast<QMenu*>(menu)->actionGeometry(a);
                        if (r.isEmpty())
                            return std::nullopt;
                        return menu->mapToGlobal(r.center());
                    }
                    return std::nullopt;
                };
                if (level == 0) {
                    for (QMenuBar* bar : form->Widget()->findChildren<QMenuBar*>())
                        if (bar->isVisible())
                            return itemAt(bar, bar->actions());
                    return std::nullopt;
                }
                // The pop-up open now: the top one of the visible menus.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* m = qobject_cast<QMenu*>(w); m != nullptr && m->isVisible())
                        if (auto p = itemAt(m, m->actions()))
                            return p;
                return std::nullopt;
            },
            where);
        if (!at) {
            // A pop-up takes a moment to show: wait for it before giving up.
            if (level > 0) {
                const std::optional<QPoint> later = PopupItemAt(wanted, 5000, where);
                if (later) {
                    Click(*later);
                    continue;
                }
                // The bar was clicked while its window still moved into place: once
                // more from the top, with the places asked afresh.
                if (!retried) {
                    retried = true;
                    Key("Escape");
                    level = static_cast<std::size_t>(-1);
                    continue;
                }
            }
            Fail("no menu item \"" + wanted + "\" on the screen", where);
        }
        Click(*at);
    }
}

void Person::Key(const std::string& name, unsigned modifiers)
{
    Display* d = x_->display;
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(name.c_str()));
    const std::vector<KeyCode> held = ModifierKeys(d, modifiers);
    for (const KeyCode m : held)
        XTestFakeKeyEvent(d, m, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    for (const KeyCode m : held)
        XTestFakeKeyEvent(d, m, False, CurrentTime);
    XSync(d, False);
    Pause(kStepPause);
}

void Person::Type(const std::string& text)
{
    Display* d = x_->display;
    const KeyCode shiftCode = XKeysymToKeycode(d, XK_Shift_L);
    for (const char c : text) {
        const auto sym = static_cast<KeySym>(static_cast<unsigned char>(c));
        const KeyCode code = XKeysymToKeycode(d, sym);
        // The shifted character lies on the second level of its key.
        const bool shift = XkbKeycodeToKeysym(d, code, 0, 0) != sym;
        if (shift)
            XTestFakeKeyEvent(d, shiftCode, True, CurrentTime);
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        if (shift)
            XTestFakeKeyEvent(d, shiftCode, False, CurrentTime);
        XSync(d, False);
        // A quick typist's pace: the program may answer each character (a spin box
        // takes its value at once).
        Pause(80);
    }
    Pause(kStepPause);
}

// --- the screen ------------------------------------------------------------------------

QImage Person::Grab(const QRect& area)
{
    Display* d = x_->display;
    const Window root = DefaultRootWindow(d);
    XWindowAttributes a{};
    XGetWindowAttributes(d, root, &a);
    const QRect r = area.intersected(QRect(0, 0, a.width, a.height));
    if (r.isEmpty())
        return {};
    XImage* shot = XGetImage(d, root, r.x(), r.y(), static_cast<unsigned>(r.width()), static_cast<unsigned>(r.height()),
                             AllPlanes, ZPixmap);
    if (shot == nullptr)
        return {};
    QImage image(r.width(), r.height(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            image.setPixel(x, y, static_cast<QRgb>(XGetPixel(shot, x, y)) | 0xFF000000u);
    XDestroyImage(shot);
    return image;
}

QImage Person::Screenshot(const std::string& name)
{
    const QImage image = Grab(QRect(0, 0, 1 << 15, 1 << 15));
    std::filesystem::create_directories("screenshots");
    image.save(QString::fromStdString("screenshots/" + name + ".png"));
    return image;
}

QRect Person::FrameRect(unsigned long window)
{
    Display* d = x_->display;
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(d, FrameOf(d, window), &root, &x, &y, &width, &height, &border, &depth))
        return {};
    return {x, y, static_cast<int>(width + 2 * border), static_cast<int>(height + 2 * border)};
}

QImage Person::WindowShot(unsigned long window, const std::string& file)
{
    const QImage image = Grab(FrameRect(window));
    const std::filesystem::path path(file);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    image.save(QString::fromStdString(file), "PNG");
    return image;
}

}  // namespace display

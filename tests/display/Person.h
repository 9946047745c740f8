#pragma once
// A person at a real display. The display tests run the program on the X11
// platform of a virtual X server with a window manager; the person is a thread of
// the test with its own connection to that server, which sees the windows as the
// server has them (mapped, with their captions, where the window manager put
// them), moves the real pointer and presses real buttons and keys through the
// XTest extension, and photographs the screen. Where a control lies is computed
// from the platform's own geometry (the control's place in its form) added to
// where the server shows the form's client area. What only the program knows is
// asked on the program's thread (Ask), which answers between its events, also
// inside modal runs. Every wait has a deadline; a missed one fails the step with
// its line in the test, and the person stops there.
#include <QImage>
#include <QPoint>
#include <QRect>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <QCoreApplication>
#include <QMetaObject>

namespace plat {
class TControl;
class TForm;
class TPageControl;
}  // namespace plat

namespace display {

// The test line a step was asked from. clang 14 with this standard library has no
// std::source_location, so the call site comes from the builtins both compilers give
// a default argument (evaluated where the step is called).
struct Where {
    static Where current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return Where{file, line}; }
    const char* file_name() const { return file_; }
    int line() const { return line_; }
    const char* file_;
    int line_;
};

// A step that could not be done; carries the test's line.
class StepFailed : public std::runtime_error {
public:
    StepFailed(const std::string& what, const Where& where) : std::runtime_error(what), file(where.file_name()), line(where.line()) {}
    std::string file;
    int line;
};

// A deadline as this build keeps it: a checked build runs the program several times
// slower, and a step that waits on it must not call that a hang.
int Patient(int ms);

class Person {
public:
    using Script = std::function<void(Person&)>;
    // Starts the script on the person's own thread at once.
    explicit Person(Script script);
    ~Person();
    Person(const Person&) = delete;
    Person& operator=(const Person&) = delete;

    // Whether the script has ended (done or failed), and its failures.
    bool Finished() const;
    void Join();
    std::vector<std::string> Failures() const;

    // --- asking the program ------------------------------------------------
    // Runs f on the program's thread and gives its answer; a program that does not
    // get to it within the deadline (it hangs, or died) fails the step.
    template <class F>
    auto Ask(F f, const Where& where = Where::current(), int ms = 10000) -> decltype(f());
    // Asks cond until it holds; fails the step naming what after ms.
    void WaitUntil(const std::string& what, const std::function<bool()>& cond, int ms = 10000,
                   const Where& where = Where::current());

    // --- windows as the X server has them -----------------------------------
    // The mapped window with this caption, within the deadline: the X window id.
    unsigned long WaitWindow(const std::string& caption, int ms = 10000, const Where& where = Where::current());
    // Waits until no mapped window has this caption.
    void WaitWindowGone(const std::string& caption, int ms = 10000, const Where& where = Where::current());
    bool WindowShown(const std::string& caption);
    // The mapped window with this caption now, or 0 (no wait).
    unsigned long ShownWindow(const std::string& caption);
    // The platform form whose window the server shows with this caption.
    plat::TForm* WaitForm(const std::string& caption, int ms = 10000, const Where& where = Where::current());
    // Where the server shows the top-left pixel of a window's client area.
    QPoint ClientOrigin(unsigned long window);
    // Where the server shows a window's client area.
    QRect ClientRect(unsigned long window);
    // Whether the server stacks the first window (with its frame) above the second.
    bool StackedAbove(unsigned long upper, unsigned long lower);
    // The windows the server makes at the top level (the program's windows and the
    // frames the window manager gives them), a window made and gone at once too:
    // watched from WatchWindowsMade on, NewWindows answers how many were made since
    // the watch began or since it last answered, until StopWatchingWindows.
    void WatchWindowsMade();
    int NewWindows();
    void StopWatchingWindows();

    // --- where things are ------------------------------------------------------
    // A point of a control (its client centre when at is omitted), on the screen:
    // its place in its form from the platform, plus where the server shows the form.
    QPoint At(plat::TControl* control, const Where& where = Where::current());
    QPoint At(plat::TControl* control, QPoint at, const Where& where = Where::current());
    // A control's client area on the screen.
    QRect Rect(plat::TControl* control, const Where& where = Where::current());
    // The button of a form with this caption ('&' ignored), on the screen.
    QPoint ButtonAt(plat::TForm* form, const std::string& caption, const Where& where = Where::current());

    // --- the person's hands -----------------------------------------------------
    void MoveTo(QPoint screen);
    void Click(QPoint screen, int button = 1);
    void DoubleClick(QPoint screen);
    void Drag(QPoint from, QPoint to);
    // A left click with the modifiers (kShift, kCtrl) held around it.
    void ClickWith(QPoint screen, unsigned modifiers);
    void Click(plat::TControl* control, const Where& where = Where::current()) { Click(At(control, where)); }
    void ClickButton(plat::TForm* form, const std::string& caption, const Where& where = Where::current())
    {
        Click(ButtonAt(form, caption, where));
    }
    // Clicks the close button the window manager put at the right end of the
    // window's title bar.
    void ClickCloseBox(unsigned long window);
    void ClickCloseBox(plat::TForm* form, const Where& where = Where::current());
    // Clicks the tab of a page control with this caption ('&' ignored).
    void ClickTab(plat::TPageControl* pages, const std::string& caption, const Where& where = Where::current());
    // Opens a control's pop-up menu by the right button and clicks its item with
    // this caption ('&' ignored).
    void ClickPopup(plat::TControl* control, const std::string& caption, const Where& where = Where::current());
    // Opens a form's main menu by the mouse and clicks the item at the end of the
    // path of captions ('&' ignored).
    void ClickMenu(plat::TForm* form, const std::vector<std::string>& path, const Where& where = Where::current());
    // A key by its X name ("Tab", "Return", "Escape", "F2", "9"), with the modifiers held.
    static constexpr unsigned kShift = 1, kCtrl = 2, kAlt = 4;
    void Key(const std::string& name, unsigned modifiers = 0);
    // Types text, character by character (ASCII).
    void Type(const std::string& text);

    // --- the screen -------------------------------------------------------------
    // The whole screen as the server shows it, saved as screenshots/NAME.png in the
    // current folder for a person to look at.
    QImage Screenshot(const std::string& name);
    // Where the window manager shows a window with its frame (the window's own
    // rectangle when it has none), on the screen.
    QRect FrameRect(unsigned long window);
    // The screen's pixels of a window as the window manager shows it, frame and
    // title bar included, saved as the PNG file (its folder made).
    QImage WindowShot(unsigned long window, const std::string& file);

    // Lets time pass, as a person looks.
    void Pause(int ms) const;

    // Fails the step (for checks that are no wait).
    [[noreturn]] static void Fail(const std::string& what, const Where& where = Where::current());

private:
    struct X;
    void Run(const Script& script);
    static void Log(const Where& where, const std::string& what);
    void Post(std::function<void()> task);
    // Where the open pop-up menus show an item with this caption, waiting up to ms.
    std::optional<QPoint> PopupItemAt(const std::string& wanted, int ms, const Where& where);
    // The screen's pixels within area (clipped to the screen).
    QImage Grab(const QRect& area);

    std::unique_ptr<X> x_;
    mutable std::mutex mutex_;
    std::vector<std::string> failures_;
    bool finished_ = false;
    std::thread thread_;
    std::chrono::steady_clock::time_point lastClick_{};
    QPoint lastClickAt_;
};

template <class F>
auto Person::Ask(F f, const Where& where, int ms) -> decltype(f())
{
    ms = Patient(ms);
    using R = decltype(f());
    auto promise = std::make_shared<std::promise<R>>();
    std::future<R> answer = promise->get_future();
    Post([promise, f]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                f();
                promise->set_value();
            } else {
                promise->set_value(f());
            }
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    if (answer.wait_for(std::chrono::milliseconds(ms)) != std::future_status::ready)
        Fail("the program did not answer within " + std::to_string(ms) + " ms (it hangs)", where);
    return answer.get();
}

}  // namespace display

#pragma once
// The program on the display, as its start-up block makes it: the report of the
// chosen stations and the set-up window registered, the program's own start (the
// splash, the main window made, asking its start-up question on the screen, and
// shown), all over a copy of the small demo program folder in a fresh temporary
// folder. Run hands the screen to a person and turns the program's event loop until
// the person is done; then whatever is still open is closed, so a failed step ends
// the test instead of hanging it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include "tests/display/Person.h"

class QTimer;

namespace app {
class TFPrincipal;
}

namespace plat {
class TForm;
}

namespace display {

namespace fs = std::filesystem;

class ProgramOnDisplayTest : public ::testing::Test {
protected:
    ProgramOnDisplayTest();
    ~ProgramOnDisplayTest() override;

    fs::path Folder() const { return folder_; }
    fs::path Base() const { return folder_ / "Vazel.mdb"; }
    // The first column of the first row of sql on a SQLite file, as text ("" for none).
    static std::string Sqlite(const fs::path& file, const std::string& sql);

    // Starts the person on script, makes and shows the main window (its question is
    // the person's to answer), and runs until the script has ended; its failed step
    // fails the test at the script's line.
    void Run(const Person::Script& script);
    // Runs only the platform: the script drives windows the test made itself.
    void RunWithoutProgram(const Person::Script& script);
    // The main window while Run runs (asked on the program's thread only).
    app::TFPrincipal* Main() const { return main_; }

private:
    std::unique_ptr<QTimer> Watch(Person& person);
    void Turn(Person& person);
    void CloseEverything();

    fs::path folder_;
    app::TFPrincipal* main_ = nullptr;
};

// Answers the start-up question "Não" by the mouse and waits for the main window.
app::TFPrincipal* PastTheQuestion(Person& p, const std::function<app::TFPrincipal*()>& main,
                                  const Where& where = Where::current());

// Where the map of the main window shows a station now, in the map's pixels.
QPoint StationPixel(app::TFPrincipal& main, const std::string& code);

// The modal message box showing text, once it is on the screen (a minute at most:
// some follow a whole calculation or export).
plat::TForm* WaitMessage(Person& p, const std::string& text, const Where& where = Where::current());

// The screen's pixels within area whose colour is within 8 of (r, g, b).
int Count(const QImage& image, const QRect& area, int r, int g, int b);

// --- what a saved picture shows ------------------------------------------------
// A window just mapped or changed may not be painted yet on a busy machine: the
// screen is taken as the screenshot name again, up to a generous limit, until
// shows holds of it; the last picture taken is returned for the test to check.
QImage ScreenshotShowing(Person& p, const std::string& name, const std::function<bool(const QImage&)>& shows);
// A platform colour (clBtnFace, ...) as the screen shows it.
QColor ScreenColour(Person& p, std::int32_t colour);
// The screenshot name shows the form: its client area mostly the button face, with
// some dark text on it.
void ExpectFormPainted(Person& p, plat::TForm* form, const std::string& name, const Where& where = Where::current());
// The screenshot name shows dark text (at least `least` pixels of it) within area.
void ExpectTextIn(Person& p, const QRect& area, const std::string& name, int least = 10,
                  const Where& where = Where::current());
// The screenshot name shows a map drawn in area: neither the window's face nor
// black (unpainted) covers half of it.
void ExpectMapDrawn(Person& p, const QRect& area, const std::string& name, const Where& where = Where::current());

}  // namespace display

#include "tests/display/ProgramOnDisplay.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "app/shell/startup/Inicio.h"
#include "app/shell/mainwindow/Principal.h"
#include "platform/map/TMap.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "platform/ui/graphics/Graphics.h"
#include "tests/app/ContaPixels.h"
#include "tests/app/PastaDemo.h"
#include "tests/app/PontoDaEstacao.h"
#include "tests/app/RegistroDoPrograma.h"
#include "tests/app/PrimeiroValor.h"

namespace display {

namespace {

int counter = 0;

}  // namespace

ProgramOnDisplayTest::ProgramOnDisplayTest()
    : folder_(fs::temp_directory_path() / ("torvane-display-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
{
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy(testsupport::PastaDemo("small"), folder_, fs::copy_options::recursive);
    plat::Application().SetTitle("TORVANE");
    plat::Application().SetProgramFolder(folder_.string() + "/");
    testsupport::RegistraComoOPrograma();
}

ProgramOnDisplayTest::~ProgramOnDisplayTest()
{
    plat::ResetFormatSettings();
    std::error_code error;
    fs::remove_all(folder_, error);
}

std::string ProgramOnDisplayTest::Sqlite(const fs::path& file, const std::string& sql)
{
    return testsupport::PrimeiroValor(file, sql);
}

void ProgramOnDisplayTest::Run(const Person::Script& script)
{
    Person person(script);
    const auto watch = Watch(person);
    // The program's own start: the splash, the main window made (it asks its
    // question meanwhile: the person answers it), the splash gone, the window shown.
    plat::GuardedCall([this] { main_ = app::IniciaPrograma(); });
    Turn(person);
}

void ProgramOnDisplayTest::RunWithoutProgram(const Person::Script& script)
{
    Person person(script);
    const auto watch = Watch(person);
    Turn(person);
}

std::unique_ptr<QTimer> ProgramOnDisplayTest::Watch(Person& person)
{
    // Once the person is done (a failed step included), what is still open is
    // closed, again and again, until every modal run and wait below the test's
    // loop has given the program back.
    auto timer = std::make_unique<QTimer>();
    auto since = std::make_shared<std::chrono::steady_clock::time_point>();
    QObject::connect(timer.get(), &QTimer::timeout, [this, &person, since] {
        if (!person.Finished())
            return;
        if (*since == std::chrono::steady_clock::time_point{})
            *since = std::chrono::steady_clock::now();
        CloseEverything();
        // A wait that no window can end (a preview without its window) is ended by
        // telling every running loop to return, so the test fails instead of hanging.
        if (std::chrono::steady_clock::now() - *since > std::chrono::seconds(3))
            QCoreApplication::exit(1);
    });
    timer->start(50);
    return timer;
}

void ProgramOnDisplayTest::Turn(Person& person)
{
    // The main window's close ends every loop (the application's quit): the loop
    // turns again until the person is done.
    while (!person.Finished()) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (person.Finished())
                loop.quit();
        });
        poll.start(50);
        loop.exec();
    }
    person.Join();
    CloseEverything();
    for (const std::string& failure : person.Failures())
        ADD_FAILURE() << failure;
    // The forms the run made (the main window, a preview that stayed) go with it.
    if (main_ != nullptr) {
        plat::Application().SetMainForm(nullptr);
        delete main_;
        main_ = nullptr;
    }
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void ProgramOnDisplayTest::CloseEverything()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w));
        if (form != nullptr && form->Modal())
            form->EndModal(plat::mrCancel);
        else if (form != nullptr && form != main_ && w->isVisible())
            plat::GuardedCall([form] { form->Close(); });
    }
}

app::TFPrincipal* PastTheQuestion(Person& p, const std::function<app::TFPrincipal*()>& main, const Where& where)
{
    p.ClickButton(p.WaitForm("Confirmação", 10000, where), "Não", where);
    p.WaitWindowGone("Confirmação", 10000, where);
    p.WaitUntil("the main window is shown", [main] { return main() != nullptr && main()->Widget()->isVisible(); }, 10000,
                where);
    return p.Ask(main, where);
}

QPoint StationPixel(app::TFPrincipal& main, const std::string& code)
{
    return testsupport::PontoDaEstacao(main, code).value_or(QPoint());
}

plat::TForm* WaitMessage(Person& p, const std::string& text, const Where& where)
{
    const auto find = [text]() -> plat::TForm* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w));
                f != nullptr && w->isVisible() && f->Modal() && plat::DescribeForm(*f).Text() == text)
                return f;
        return nullptr;
    };
    p.WaitUntil("the message \"" + text + "\"", [find] { return find() != nullptr; }, 60000, where);
    return p.Ask(find, where);
}

int Count(const QImage& image, const QRect& area, int r, int g, int b) { return testsupport::Conta(image, area, r, g, b); }

// --- what a saved picture shows ------------------------------------------------

QImage ScreenshotShowing(Person& p, const std::string& name, const std::function<bool(const QImage&)>& shows)
{
    // Generous, for a machine at a high load: a repaint that never comes still
    // ends the wait, and the test then says what the picture lacks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patient(15000));
    QImage shot = p.Screenshot(name);
    while (!shows(shot) && std::chrono::steady_clock::now() < deadline) {
        p.Pause(100);
        shot = p.Screenshot(name);
    }
    return shot;
}

QColor ScreenColour(Person& p, std::int32_t colour)
{
    const plat::TColor rgb = p.Ask([colour] { return plat::ColorToRGB(colour); });
    return {static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF)};
}

void ExpectFormPainted(Person& p, plat::TForm* form, const std::string& name, const Where& where)
{
    const QRect area = p.Rect(form, where);
    // Where the form's shown captions lie: another window's face and texts behind a
    // form that is not on the screen would pass for it, its own texts in place not.
    const std::vector<plat::TControl*> labels = p.Ask([form] {
        std::vector<plat::TControl*> shown;
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* label = dynamic_cast<plat::TLabel*>(form->Components(i));
                label != nullptr && !label->Caption().empty() && label->HasWidget() && label->Widget()->isVisible())
                shown.push_back(label);
        return shown;
    }, where);
    std::vector<QRect> captions;
    for (plat::TControl* label : labels)
        captions.push_back(p.Rect(label, where));
    const QColor face = ScreenColour(p, plat::clBtnFace);
    const int total = area.width() * area.height();
    const auto faces = [&](const QImage& shot) { return Count(shot, area, face.red(), face.green(), face.blue()); };
    const auto texts = [&](const QImage& shot) { return Count(shot, area, 0, 0, 0); };
    // Dark text on the face: the screen's black around a window is no caption.
    const auto captionTexts = [&](const QImage& shot) {
        int n = 0;
        for (const QRect& r : captions)
            n += Count(shot, r, 0, 0, 0);
        return n;
    };
    const auto captionFaces = [&](const QImage& shot) {
        int n = 0;
        for (const QRect& r : captions)
            n += Count(shot, r, face.red(), face.green(), face.blue());
        return n;
    };
    int captionArea = 0;
    for (const QRect& r : captions)
        captionArea += r.width() * r.height();
    const auto captionsShown = [&](const QImage& shot) {
        return captions.empty() || (captionTexts(shot) > 10 && captionFaces(shot) > captionArea / 3);
    };
    const QImage shot = ScreenshotShowing(
        p, name, [&](const QImage& s) { return faces(s) > total / 4 && texts(s) > 20 && captionsShown(s); });
    EXPECT_GT(faces(shot), total / 4) << name << ": the window's face, at " << where.line();
    EXPECT_GT(texts(shot), 20) << name << ": its texts, at " << where.line();
    EXPECT_TRUE(captionsShown(shot)) << name << ": its captions in place (" << captionTexts(shot) << " dark and "
                                     << captionFaces(shot) << " face pixels in " << captions.size() << " labels), at "
                                     << where.line();
}

void ExpectTextIn(Person& p, const QRect& area, const std::string& name, int least, const Where& where)
{
    const QImage shot = ScreenshotShowing(p, name, [&](const QImage& s) { return Count(s, area, 0, 0, 0) >= least; });
    EXPECT_GE(Count(shot, area, 0, 0, 0), least) << name << ": the text within the area, at " << where.line();
}

void ExpectMapDrawn(Person& p, const QRect& area, const std::string& name, const Where& where)
{
    const QColor face = ScreenColour(p, plat::clBtnFace);
    const int total = area.width() * area.height();
    const auto faces = [&](const QImage& s) { return Count(s, area, face.red(), face.green(), face.blue()); };
    const auto blacks = [&](const QImage& s) { return Count(s, area, 0, 0, 0); };
    const QImage shot =
        ScreenshotShowing(p, name, [&](const QImage& s) { return faces(s) < total / 2 && blacks(s) < total / 2; });
    EXPECT_LT(faces(shot), total / 2) << name << ": the map is drawn, at " << where.line();
    EXPECT_LT(blacks(shot), total / 2) << name << ": the map is on the screen, at " << where.line();
}

}  // namespace display

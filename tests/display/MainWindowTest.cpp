// The main window on a real display, by the mouse: the start-up question, every
// modal window it opens, opened and closed by the mouse, with the window answering
// the mouse after each (its menu opens, a check box toggles, a click on the map
// goes into a basin), and the connection dialog cancelled and confirmed. Each test
// leaves screenshots for a person to look at and checks them by their pixels.
#include <QApplication>
#include <QMenu>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/shell/connection/FrmConectarBanco.h"
#include "app/shell/mainwindow/Entidades.h"
#include "app/shell/mainwindow/Principal.h"
#include "app/shell/startup/Sobre.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/graphics/Graphics.h"
#include "platform/ui/input/Input.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using MainWindowTest = ProgramOnDisplayTest;

// The main window answers the mouse: its menu opens (and closes with Esc), a check
// box toggles, a click on the map at the country level goes into a basin.
void CheckMainAnswers(Person& p, app::TFPrincipal* main, const Where& where = Where::current())
{
    auto menuOpen = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(w) != nullptr && w->isVisible())
                return true;
        return false;
    };
    p.ClickMenu(main, {"&Exibir"}, where);
    p.WaitUntil("the menu \"Exibir\" opens under the mouse", menuOpen, 5000, where);
    p.Key("Escape");
    p.WaitUntil("the menu closes", [&] { return !menuOpen(); }, 5000, where);

    auto* box = p.Ask([main] { return main->CheckBox10; }, where);
    const bool before = p.Ask([box] { return box->Checked(); }, where);
    p.Click(box, where);
    p.WaitUntil("the check box \"Hidrografia\" toggles under the mouse", [box, before] { return box->Checked() != before; },
                5000, where);
    p.Click(box, where);
    p.WaitUntil("the check box toggles back", [box, before] { return box->Checked() == before; }, 5000, where);
}

TEST_F(MainWindowTest, StartsWithItsQuestionAnsweredByTheMouseAndShowsTheCountry)
{
    Run([&](Person& p) {
        plat::TForm* question = p.WaitForm("Confirmação");
        ExpectFormPainted(p, question, "startup-question");
        p.ClickButton(question, "Não");
        p.WaitWindowGone("Confirmação");
        p.WaitForm("TORVANE");
        p.WaitUntil("the main window is made", [this] { return Main() != nullptr; });
        app::TFPrincipal* main = p.Ask([this] { return Main(); });
        p.WaitUntil("the map is drawn", [main] { return main->Map1->Widget()->isVisible(); });
        // The country's basins fill part of the map in colours of their own: the map
        // is neither empty nor the window's background.
        ExpectMapDrawn(p, p.Rect(p.Ask([main] { return static_cast<plat::TControl*>(main->Map1); })), "startup-main");
        CheckMainAnswers(p, main);
    });
}

// The splash's window while it is on the screen, or 0.
unsigned long SplashWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<app::TFSplash*>(plat::ControlOfWidget(w)) != nullptr && w->isVisible())
            return w->winId();
    return 0;
}

TEST_F(MainWindowTest, TheStartUpQuestionComesAboveTheSplashAndTheSplashAndTheMainWindowAreCentred)
{
    Run([&](Person& p) {
        plat::TForm* question = p.WaitForm("Confirmação");
        const unsigned long splash = p.Ask(SplashWindow);
        ASSERT_NE(splash, 0u) << "the splash is on the screen while the question is asked";
        const unsigned long asked = p.Ask([question] { return static_cast<unsigned long>(question->Widget()->winId()); });
        // The window manager stacks the question above the splash, and the screen shows it.
        p.Pause(300);
        EXPECT_TRUE(p.StackedAbove(asked, splash)) << "the question is above the splash";
        ExpectFormPainted(p, question, "startup-question-above-splash");
        // The splash (borderless, 522 x 375) stands in the middle of the 1280 x 1024 screen.
        const QPoint splashAt = p.ClientOrigin(splash);
        EXPECT_NEAR(splashAt.x(), (1280 - 522) / 2, 2);
        EXPECT_NEAR(splashAt.y(), (1024 - 375) / 2, 2);

        p.ClickButton(question, "Não");
        p.WaitWindowGone("Confirmação");
        p.WaitUntil("the main window is shown", [this] { return Main() != nullptr && Main()->Widget()->isVisible(); });
        p.WaitUntil("the splash is gone", [] { return SplashWindow() == 0; });
        app::TFPrincipal* main = p.Ask([this] { return Main(); });
        p.Pause(300);
        // The main window's client area is in the middle of the screen, give or take
        // what the window manager's frame adds at the top.
        const QRect client = p.Rect(main);
        EXPECT_NEAR(client.center().x(), 640, 8) << "centred across";
        EXPECT_NEAR(client.center().y(), 512, 24) << "centred down";
        // With the splash gone, the map is drawn where the window stands.
        ExpectMapDrawn(p, p.Rect(p.Ask([main] { return static_cast<plat::TControl*>(main->Map1); })),
                       "startup-main-centred");
    });
}

// How each modal window of the main window is opened and closed by the mouse.
struct ModalWindow {
    const char* name;
    std::vector<std::string> menu;  // its menu path, or empty for the "&Calcular" button
    const char* caption;
    const char* closeButton;        // the button that closes it, or empty for the close box
};

const ModalWindow kModalWindows[] = {
    {"about", {"&Ajuda", "&Sobre o TORVANE..."}, "Sobre o Torvane", "&Ok"},
    {"about-closebox", {"&Ajuda", "&Sobre o TORVANE..."}, "Sobre o Torvane", ""},
    {"connect-cancel", {"&Banco de Dados", "&Conectar"}, "Conectar Banco de Dados", "&Cancelar"},
    {"connect-closebox", {"&Banco de Dados", "&Conectar"}, "Conectar Banco de Dados", ""},
    // "&Calcular" with no station chosen: the system's error dialog asking for one.
    {"error-message", {}, "Erro", "OK"},
};

TEST_F(MainWindowTest, EveryModalWindowOpensAndClosesByTheMouseAndTheMainWindowAnswersAfterEach)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = PastTheQuestion(p, [this] { return Main(); });
        for (const ModalWindow& w : kModalWindows) {
            SCOPED_TRACE(w.name);
            if (w.menu.empty())
                p.ClickButton(main, "&Calcular");
            else
                p.ClickMenu(main, w.menu);
            // The dialog is the modal form with its caption (the main window shares the title).
            p.WaitUntil(std::string("the window \"") + w.caption + "\" opens modal", [caption = std::string(w.caption)] {
                for (QWidget* q : QApplication::topLevelWidgets())
                    if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(q)))
                        if (f->Modal() && f->Caption() == caption && q->isVisible())
                            return true;
                return false;
            });
            plat::TForm* dialog = p.Ask([caption = std::string(w.caption)]() -> plat::TForm* {
                for (QWidget* q : QApplication::topLevelWidgets())
                    if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(q)))
                        if (f->Modal() && f->Caption() == caption)
                            return f;
                return nullptr;
            });
            ExpectFormPainted(p, dialog, std::string("modal-") + w.name);
            if (*w.closeButton != '\0') {
                p.ClickButton(dialog, w.closeButton);
            } else {
                p.ClickCloseBox(dialog);
            }
            p.WaitUntil(std::string("the window \"") + w.caption + "\" closes", [dialog] {
                for (QWidget* q : QApplication::topLevelWidgets())
                    if (plat::ControlOfWidget(q) == dialog && q->isVisible())
                        return false;
                return true;
            });
            CheckMainAnswers(p, main);
        }
        // The map takes a click at last: into the basin under the pointer.
        plat::TControl* map = p.Ask([main] { return static_cast<plat::TControl*>(main->Map1); });
        const QPoint into = p.Ask([main] { return StationPixel(*main, "194802"); });
        p.Click(p.At(map, into));
        p.WaitUntil("a click on the map goes into the basin", [main] { return main->NivelVisao() == 1; });
        // No dialog is left over the map, which shows the basin.
        ExpectMapDrawn(p, p.Rect(map), "modal-after-all");
    });
}

TEST_F(MainWindowTest, TheEntityLegendShowsItsColoursAndTheEditsThatOnlyShowValuesRefuseTheKeyboard)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = PastTheQuestion(p, [this] { return Main(); });
        p.Pause(300);
        const QImage shot = p.Screenshot("entity-legend");
        for (std::size_t i = 0; i < app::Entidades.size(); ++i) {
            const app::Entidade& e = app::Entidades[i];
            SCOPED_TRACE(e.sigla);
            auto* shape = p.Ask([main, i] { return static_cast<plat::TControl*>(main->FindComponent("Shape" + std::to_string(i + 1))); });
            ASSERT_NE(shape, nullptr);
            const QRect area = p.Rect(shape);
            const bool others = i == app::EntidadesComCodigo;
            const int r = others ? 255 : static_cast<int>(e.cor & 0xFF);
            const int g = others ? 255 : static_cast<int>((e.cor >> 8) & 0xFF);
            const int b = others ? 255 : static_cast<int>((e.cor >> 16) & 0xFF);
            EXPECT_GT(Count(shot, area, r, g, b), area.width() * area.height() / 3) << "the legend's colour on the screen";
            EXPECT_GT(Count(shot, area, 0, 0, 0), 8) << "its line";
        }
        // Typed at by the real keyboard, the four edits keep what they show.
        const std::vector<plat::TEdit*> edits =
            p.Ask([main] { return std::vector<plat::TEdit*>{main->Latitude, main->Longitude, main->lblMunicipio, main->lblEntResp}; });
        for (plat::TEdit* edit : edits) {
            const std::string before = p.Ask([edit] { return edit->Text(); });
            p.Click(edit);
            p.Type("123abc");
            p.Key("BackSpace");
            p.Pause(200);
            EXPECT_EQ(p.Ask([edit] { return edit->Text(); }), before) << p.Ask([edit] { return edit->Name(); });
        }
    });
}

TEST_F(MainWindowTest, TheConnectionDialogConfirmedByTheMouseConnectsAndTheWindowAnswersAfterwards)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = PastTheQuestion(p, [this] { return Main(); });
        p.ClickMenu(main, {"&Banco de Dados", "&Conectar"});
        plat::TForm* dialog = p.WaitForm("Conectar Banco de Dados");
        // The dialog offers the base the window works on; "&OK" connects to it again.
        p.ClickButton(dialog, "&OK");
        // A connection that opens asks the station-map question again.
        plat::TForm* question = p.WaitForm("Confirmação");
        p.ClickButton(question, "Não");
        p.WaitWindowGone("Confirmação");
        p.WaitWindowGone("Conectar Banco de Dados");
        // The choice is kept in the ini file beside the program, and the window works on.
        p.WaitUntil("the connection is stored", [this] {
            std::ifstream ini(Folder() / "Torvane.ini");
            const std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
            return text.find("Vazel.mdb") != std::string::npos;
        });
        EXPECT_TRUE(p.Ask([main] { return main->Conectado(); }));
        CheckMainAnswers(p, main);
        // The map of the base connected again is drawn, the dialog gone from above it.
        ExpectMapDrawn(p, p.Rect(p.Ask([main] { return static_cast<plat::TControl*>(main->Map1); })),
                       "connect-confirmed");
    });
}

// The file name the connection dialog opens with is selected, as is a box the
// keyboard enters: what is typed at once, or after Tab and Shift+Tab, replaces the
// name instead of joining it. Cancelled, the window keeps its base.
TEST_F(MainWindowTest, TheConnectionDialogsFileNameIsReplacedByWhatIsTypedOnOpeningAndOnEntering)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = PastTheQuestion(p, [this] { return Main(); });
        const std::string before = p.Ask([main] { return main->ADOConnection1()->ConnectionString(); });
        p.ClickMenu(main, {"&Banco de Dados", "&Conectar"});
        auto* dialog = static_cast<app::TFormConectarBanco*>(p.WaitForm("Conectar Banco de Dados"));
        plat::TEdit* name = p.Ask([dialog] { return dialog->edtArquivoNome; });
        p.WaitUntil("the dialog is active with the focus on the file name",
                    [dialog, name] { return dialog->Widget()->isActiveWindow() && plat::GetFocus() == name; });
        ASSERT_NE(p.Ask([name] { return name->Text(); }), "");
        struct Entry {
            const char* how;
            std::function<void()> enter;
            const char* typed;
        };
        const Entry entries[] = {
            {"on opening", [] {}, "Outro.mdb"},
            {"by Tab and Shift+Tab", [&p] { p.Key("Tab"); p.Key("Tab", Person::kShift); }, "Terceiro.mdb"},
        };
        for (const Entry& e : entries) {
            SCOPED_TRACE(e.how);
            e.enter();
            p.WaitUntil("the file name has the focus", [name] { return plat::GetFocus() == name; });
            p.Type(e.typed);
            const std::string typed = e.typed;
            p.WaitUntil("the last letter typed is in the box",
                        [name, typed] { return name->Text().find(typed.back()) != std::string::npos && name->Text().size() >= typed.size(); });
            p.Pause(200);
            EXPECT_EQ(p.Ask([name] { return name->Text(); }), typed) << "what is typed replaces the name";
        }
        p.ClickButton(dialog, "&Cancelar");
        p.WaitWindowGone("Conectar Banco de Dados");
        EXPECT_EQ(p.Ask([main] { return main->ADOConnection1()->ConnectionString(); }), before);
    });
}

}  // namespace
}  // namespace display

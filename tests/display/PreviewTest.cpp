// The print preview on a real display, by the keyboard and the mouse: Esc leaves
// it as "&Fechar" does, wherever the focus is, and the first click after a message
// the preview showed is the click the person meant.
#include <QApplication>

#include <string>

#include "app/shell/mainwindow/Principal.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/controls/ToolButton.h"
#include "reports/shared/RpVisualizar.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using PreviewTest = ProgramOnDisplayTest;

const char* const kPreview = "TORVANE - Visualizar impressão";

// The preview's tool button of an action, on the screen.
QPoint ToolButtonAt(Person& p, plat::TToolButton* reports::TRepVisualizar::*button)
{
    return p.At(p.Ask([button] { return static_cast<plat::TControl*>(reports::RepVisualizar->*button); }));
}

plat::TForm* OpenPreview(Person& p, app::TFPrincipal* main, const Where& where = Where::current())
{
    p.ClickButton(main, "Relatório", where);
    plat::TForm* preview = p.WaitForm(kPreview, 20000, where);
    p.WaitUntil("the preview shows its pages", [] {
        return reports::RepVisualizar != nullptr && reports::RepVisualizar->Widget()->isVisible();
    }, 10000, where);
    p.Pause(300);
    return preview;
}

TEST_F(PreviewTest, EscLeavesThePreviewWhereverTheFocusIs)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = PastTheQuestion(p, [this] { return Main(); });
        // Just opened; after a click on the page; after a click on a zoom button.
        for (int where = 0; where < 3; ++where) {
            SCOPED_TRACE(where);
            plat::TForm* preview = OpenPreview(p, main);
            if (where == 1)
                p.Click(p.At(preview, QPoint(p.Ask([preview] { return preview->ClientWidth() / 2; }), 200)));
            if (where == 2)
                p.Click(ToolButtonAt(p, &reports::TRepVisualizar::tbZoom100));
            p.Key("Escape");
            p.WaitWindowGone(kPreview, 5000);
            p.WaitUntil("the request has ended", [] { return reports::RepVisualizar == nullptr; });
        }
        // The main window answers afterwards: the report opens again.
        OpenPreview(p, main);
        p.Key("Escape");
        p.WaitWindowGone(kPreview, 5000);
    });
}

// The modal form shown now, or none.
plat::TForm* ModalShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w)); f != nullptr && f->Modal() && w->isVisible())
            return f;
    return nullptr;
}

TEST_F(PreviewTest, TheFirstClickOnFecharAfterTheMessageOfPrintingClosesThePreview)
{
    // Printing asked by the tool button, by Ctrl+P or by the menu; its message
    // answered by the mouse or by Enter; then one click on "Fechar".
    struct Way {
        const char* name;
        int print;   // 0 the tool button, 1 Ctrl+P, 2 the menu
        bool enter;  // the message answered by Enter, else by a click on "OK"
    };
    const Way ways[] = {{"button, click", 0, false}, {"Ctrl+P, Enter", 1, true}, {"button, Enter", 0, true},
                        {"menu, click", 2, false}, {"Ctrl+P, click", 1, false}};
    Run([&](Person& p) {
        app::TFPrincipal* main = PastTheQuestion(p, [this] { return Main(); });
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            plat::TForm* preview = OpenPreview(p, main);
            if (way.print == 0)
                p.Click(ToolButtonAt(p, &reports::TRepVisualizar::tbImprimir));
            else if (way.print == 1)
                p.Key("p", Person::kCtrl);
            else
                p.ClickMenu(preview, {"&Página", "&Imprimir"});
            // Whatever printing has to say comes in a message above the preview.
            p.WaitUntil("printing shows its message", [] { return ModalShown() != nullptr; }, 20000);
            plat::TForm* message = p.Ask(ModalShown);
            // The message comes above the preview, where the person sees it.
            const unsigned long above = p.Ask([message] { return static_cast<unsigned long>(message->Widget()->winId()); });
            const unsigned long below = p.WaitWindow(kPreview);
            bool seen = false;
            for (int look = 0; look < 30 && !seen; ++look) {
                seen = p.StackedAbove(above, below);
                if (!seen)
                    p.Pause(100);
            }
            EXPECT_TRUE(seen) << "the message is above the preview";
            p.Screenshot("preview-print-message");
            if (way.enter)
                p.Key("Return");
            else
                p.ClickButton(message, "OK");
            p.WaitUntil("the message is gone", [] { return ModalShown() == nullptr; });
            // One click on "Fechar", as a person gives it.
            p.Click(ToolButtonAt(p, &reports::TRepVisualizar::tbFechar));
            p.WaitWindowGone(kPreview, 3000);
            p.WaitUntil("the request has ended", [] { return reports::RepVisualizar == nullptr; });
        }
    });
}

}  // namespace
}  // namespace display

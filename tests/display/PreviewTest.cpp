// The print preview on a real display, by the keyboard and the mouse: Esc leaves
// it as "&Fechar" does, wherever the focus is, and the first click after the save
// dialog and the message that printing without a printer showed is the click the
// person meant. The preview is asked for by "Relatório" of the main window, which
// reports on the station chosen on its map.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>

#include <filesystem>
#include <string>

#include "app/shell/mainwindow/Principal.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/controls/ToolButton.h"
#include "reports/shared/RpVisualizar.h"
#include "tests/display/AnalysisSteps.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using PreviewTest = ProgramOnDisplayTest;

const char* const kPreview = "TORVANE - Visualizar impressão";
const char* const kSaveDialog = "Salvar relatório";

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
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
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

// The save dialog shown now, or none.
QFileDialog* SaveDialogShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d != nullptr && d->isVisible())
            return d;
    return nullptr;
}

// Waits until the window upper is stacked above the preview, where the person sees it.
void ExpectAboveThePreview(Person& p, unsigned long upper, const std::string& what)
{
    const unsigned long preview = p.WaitWindow(kPreview);
    bool seen = false;
    for (int look = 0; look < 30 && !seen; ++look) {
        seen = p.StackedAbove(upper, preview);
        if (!seen)
            p.Pause(100);
    }
    EXPECT_TRUE(seen) << what << " is above the preview";
}

TEST_F(PreviewTest, TheFirstClickOnFecharAfterTheDialogsOfPrintingClosesThePreview)
{
    // With no printer, printing asked by the tool button, by Ctrl+P or by the menu
    // offers the save dialog, answered by Enter, by a click on its save button or
    // left by Esc; a file saved before is replaced only after a question answered
    // the same way; then one click on "Fechar".
    enum class Answer { enter, click, esc };
    struct Way {
        const char* name;
        int print;  // 0 the tool button, 1 Ctrl+P, 2 the menu
        Answer answer;
    };
    const Way ways[] = {{"button, Enter", 0, Answer::enter}, {"Ctrl+P, click", 1, Answer::click},
                        {"menu, Esc", 2, Answer::esc},       {"Ctrl+P, Enter", 1, Answer::enter},
                        {"menu, click", 2, Answer::click},   {"button, Esc", 0, Answer::esc}};
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        // The first time the dialog opens in the program's folder; then where the
        // report was saved last, the same folder here.
        const fs::path pdf = Folder() / "RepInicial.pdf";
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            plat::TForm* preview = OpenPreview(p, main);
            const bool saved = fs::exists(pdf);
            const auto before = saved ? fs::last_write_time(pdf) : fs::file_time_type{};
            if (way.print == 0)
                p.Click(ToolButtonAt(p, &reports::TRepVisualizar::tbImprimir));
            else if (way.print == 1)
                p.Key("p", Person::kCtrl);
            else
                p.ClickMenu(preview, {"&Página", "&Imprimir"});

            // The save dialog, above the preview, with the report's name in the folder.
            const unsigned long dialog = p.WaitWindow(kSaveDialog, 20000);
            p.WaitUntil("the save dialog takes the keys", [] {
                return SaveDialogShown() != nullptr && SaveDialogShown()->isActiveWindow();
            });
            ExpectAboveThePreview(p, dialog, "the save dialog");
            const auto offered = p.Ask([] {
                QFileDialog* d = SaveDialogShown();
                return std::make_pair(d->directory().absolutePath().toStdString(),
                                      d->selectedFiles().value(0).toStdString());
            });
            EXPECT_EQ(fs::path(offered.first), Folder());
            EXPECT_EQ(fs::path(offered.second), pdf);
            if (way.answer == Answer::enter) {
                p.Key("Return");
            } else if (way.answer == Answer::esc) {
                p.Key("Escape");
            } else {
                p.Click(p.Ask([] {
                    const auto* box = SaveDialogShown()->findChild<QDialogButtonBox*>();
                    for (QAbstractButton* b : box->buttons())
                        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                            return b->mapToGlobal(b->rect().center());
                    return QPoint();
                }));
            }
            p.WaitWindowGone(kSaveDialog, 5000);

            if (way.answer != Answer::esc) {
                if (saved) {
                    // The question about the file saved before comes above the preview.
                    p.WaitUntil("printing asks before replacing the file", [] { return ModalShown() != nullptr; }, 20000);
                    plat::TForm* message = p.Ask(ModalShown);
                    ExpectAboveThePreview(
                        p, p.Ask([message] { return static_cast<unsigned long>(message->Widget()->winId()); }),
                        "the question");
                    EXPECT_GT(Count(p.Screenshot("preview-print-message"), p.Rect(message), 0, 0, 0), 50)
                        << "the question's text on the screen";
                    if (way.answer == Answer::enter)
                        p.Key("Return");
                    else
                        p.ClickButton(message, "Sim");
                }
                p.WaitUntil("the report is saved", [&pdf, saved, before] {
                    return fs::exists(pdf) && fs::file_size(pdf) > 0 && (!saved || fs::last_write_time(pdf) != before);
                }, 20000);
            }
            p.WaitUntil("no message is shown", [] { return ModalShown() == nullptr && SaveDialogShown() == nullptr; });
            if (way.answer == Answer::esc)
                EXPECT_EQ(fs::exists(pdf), saved) << "left by Esc, the dialog saves nothing";
            // One click on "Fechar", as a person gives it.
            p.Click(ToolButtonAt(p, &reports::TRepVisualizar::tbFechar));
            p.WaitWindowGone(kPreview, 3000);
            p.WaitUntil("the request has ended", [] { return reports::RepVisualizar == nullptr; });
        }
    });
}

}  // namespace
}  // namespace display

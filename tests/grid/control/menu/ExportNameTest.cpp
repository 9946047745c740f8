// The grid menu's export saves under the name a person types into the real save
// dialog, whatever it holds, or says why it cannot and writes nothing: a double
// quote is part of the name (the dialog would read it as a list of names and
// save under a piece of it), while a name pasted from several lines or one too
// long for the disk is refused with the reason, the dialog staying open on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "platform/ui/input/InputSimulator.h"

namespace grid {
namespace {

// The messages are scripted; the file dialog is the real one, typed into.
class RealFileDialog : public plat::ScriptedPrompter {
public:
    std::optional<plat::FileDialogAnswer> ChooseFile(const plat::FileDialogRequest& request) override
    {
        return plat::WindowSystemPrompter().ChooseFile(request);
    }
};

void Press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

struct Case {
    const char* what;
    std::string name;
    bool pasted;          // else typed key by key
    std::string saved;    // the file written, empty for none
    std::string refusal;  // the start of the message shown, empty for none
};

TEST(ExportNameTest, TheExportSavesUnderTheNameTypedOrSaysWhyNot)
{
    plat::Application();
    plat::TForm form(nullptr);
    form.SetBounds(100, 80, 400, 300);
    TtsGrid grid(&form);
    grid.SetName("dbgChuvas");
    grid.SetParent(&form);
    grid.SetBounds(10, 20, 250, 100);
    grid.SetCols(2);
    grid.SetRows(1);
    grid.SetStoreData(true);
    grid.SetCell(1, 1, plat::Variant("10,5"));
    grid.SetProvideGridMenu(true);
    TtsGridMenuTexts& texts = grid.GridMenuTexts();
    texts.ExportCaption = "Exportar grade...";
    texts.ExportTitle = "Exportar grade";
    texts.ExportFilter = "Arquivo CSV (*.csv)|*.csv|Arquivo XML (*.xml)|*.xml";
    texts.ExportFileName = "Chuvas";
    form.Show();
    plat::TPopupMenu* shown = nullptr;
    plat::SetPopupRecorder([&shown](plat::TPopupMenu& menu, int, int) { shown = &menu; });
    plat::FakeClock clock;
    plat::InputSimulator sim(&clock);

    const std::vector<Case> cases = {
        {"a name with quotes and semicolons, typed", "O'Brien\"; DROP TABLE Chuvas; --", false,
         "O'Brien\"; DROP TABLE Chuvas; --.csv", ""},
        {"a name of 5000 letters, pasted", std::string(5000, 'x'), true, "",
         "O nome do arquivo é longo demais"},
        {"a name pasted from two lines", "Chuvas\nde 1990", true, "", "O nome do arquivo não pode conter quebras"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        RealFileDialog prompter;
        if (!c.refusal.empty())
            prompter.Answer(plat::ClickButton("OK"));
        bool typedIn = false;
        bool stayedOpen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* field = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (field == nullptr) {
                if (dialog != nullptr)
                    dialog->reject();
                return;
            }
            typedIn = true;
            // The dialog opens where the last save went, a folder an earlier case
            // removed: the person goes to this case's folder first.
            dialog->setDirectory(dir.path());
            field->setFocus();
            field->selectAll();
            const QString name = QString::fromStdString(c.name);
            if (c.pasted) {
                QApplication::clipboard()->setText(name);
                Press(*field, Qt::Key_V, Qt::ControlModifier);
            } else {
                for (const QChar ch : name)
                    Press(*field, 0, Qt::NoModifier, QString(ch));
            }
            Press(*field, Qt::Key_Return);
            if (dialog->isVisible()) {
                stayedOpen = true;
                Press(*field, Qt::Key_Escape);
            }
        });
        sim.Click(&grid, 5, 5, plat::mbRight);
        plat::DispatchPendingMessages();
        ASSERT_NE(shown, nullptr);
        shown->Items().Find("Exportar grade...")->Click();
        QDir::setCurrent(before);

        ASSERT_TRUE(typedIn) << "the real save dialog showed with its name field";
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
            files.push_back(entry.path().filename().string());
        if (c.saved.empty()) {
            EXPECT_TRUE(files.empty()) << "nothing is written under another name: " << (files.empty() ? "" : files[0]);
            EXPECT_TRUE(stayedOpen) << "the dialog stays open on the name refused";
            ASSERT_EQ(prompter.Shown().size(), 1u) << "the refusal says why";
            EXPECT_EQ(prompter.Shown()[0].Text().rfind(c.refusal, 0), 0u) << prompter.Shown()[0].Text();
        } else {
            EXPECT_EQ(files, std::vector<std::string>{c.saved});
            EXPECT_TRUE(prompter.Shown().empty());
            std::ifstream in(dir.filePath(QString::fromStdString(c.saved)).toStdString(), std::ios::binary);
            const std::string contents{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(contents.find("\"10,5\""), std::string::npos) << contents;
        }
    }
    plat::SetPopupRecorder(nullptr);
}

}  // namespace
}  // namespace grid

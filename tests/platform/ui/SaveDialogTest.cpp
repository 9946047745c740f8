#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

using SaveDialogTest = UiTest;

const std::string kFilter = "CSV File (*.csv)|*.csv|XML File (*.xml)|*.xml;*.XML|Todos (*.*)|*.*";

TEST_F(SaveDialogTest, TheChosenFilterOrTheDefaultExtensionCompletesANameWithoutOne)
{
    struct Case {
        std::string typed;
        std::optional<int> filter;
        std::string fileName;
        int filterIndex;
    };
    const std::vector<Case> cases = {
        {"/dados/chuvas", std::nullopt, "/dados/chuvas.csv", 1},  // index 0 starts on the first filter
        {"/dados/chuvas", 2, "/dados/chuvas.xml", 2},
        {"/dados/chuvas", 3, "/dados/chuvas.csv", 3},  // "*.*" names no extension
        {"/dados/chuvas.txt", 2, "/dados/chuvas.txt", 2},
        {"/dados/chuvas.", 1, "/dados/chuvas.csv", 1},
        {"/dados/v1.2/chuvas", 1, "/dados/v1.2/chuvas.csv", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TSaveDialog dialog(nullptr);
        dialog.SetTitle("Grid Export");
        dialog.SetFilter(kFilter);
        dialog.SetFilterIndex(0);
        dialog.SetDefaultExt("csv");
        prompter.AnswerFile(c.typed, c.filter);
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName(), c.fileName);
        EXPECT_EQ(dialog.FilterIndex(), c.filterIndex);

        const ShownFileDialog& shown = prompter.FileDialogs().back();
        EXPECT_TRUE(shown.request.save);
        EXPECT_EQ(shown.request.title, "Grid Export");
        EXPECT_EQ(shown.request.filter, kFilter);
        EXPECT_EQ(shown.request.filterIndex, 0);
        EXPECT_EQ(shown.request.defaultExt, "csv");
        EXPECT_EQ(shown.filterIndex, c.filterIndex);
    }
    EXPECT_EQ(prompter.Unanswered(), 0);
}

TEST_F(SaveDialogTest, CancelKeepsTheLastChoiceAndAFilterNotOfferedIsRefused)
{
    TSaveDialog dialog(nullptr);
    dialog.SetFilter(kFilter);
    dialog.SetFileName("grade.csv");
    prompter.AnswerFile("/dados/grade", 2).CancelFile().AnswerFile("/dados/x", 4);

    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/dados/grade");  // no default extension: kept as typed
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/dados/grade");
    EXPECT_EQ(dialog.FilterIndex(), 2);
    EXPECT_EQ(prompter.FileDialogs().at(1).request.fileName, "/dados/grade");
    EXPECT_EQ(prompter.FileDialogs().at(1).request.filterIndex, 2);
    EXPECT_THROW(dialog.Execute(), EInvalidOperation);

    TOpenDialog open(nullptr);
    prompter.CancelFile();  // after the refused answer, still queued
    EXPECT_THROW(open.Execute(), EInvalidOperation);
}

// The window prompter: a real Qt dialog with the title, the filters and the
// filter chosen reported back.
TEST_F(SaveDialogTest, TheWindowPrompterShowsAQtSaveDialog)
{
    QTemporaryDir dir;
    const QString typed = dir.filePath("leituras");
    QString title;
    QString startFilter;
    bool saveMode = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (window == nullptr)
            return;
        title = window->windowTitle();
        startFilter = window->selectedNameFilter();
        saveMode = window->acceptMode() == QFileDialog::AcceptSave;
        window->selectNameFilter(window->nameFilters().at(1));
        window->selectFile(typed);
        static_cast<QDialog*>(window)->accept();  // the OK button, by its slot
    });
    Prompter* scripted = SetPrompter(nullptr);
    TSaveDialog dialog(nullptr);
    dialog.SetTitle("Grid Export");
    dialog.SetFilter(kFilter);
    dialog.SetFilterIndex(3);
    dialog.SetDefaultExt("csv");
    const bool chosen = dialog.Execute();
    SetPrompter(scripted);

    ASSERT_TRUE(chosen);
    EXPECT_EQ(title, "Grid Export");
    EXPECT_EQ(startFilter, "Todos (*.*)");
    EXPECT_TRUE(saveMode);
    EXPECT_EQ(dialog.FileName(), typed.toStdString() + ".xml");
    EXPECT_EQ(dialog.FilterIndex(), 2);
}

}  // namespace
}  // namespace plat::test

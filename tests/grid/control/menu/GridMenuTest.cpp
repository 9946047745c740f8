#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "grid/control/menu/GridReport.h"
#include "grid/control/plain/Grid.h"
#include "grid/support/common/GridErrors.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/PaintGrid.h"
#include "grid/control/incell/EditGridControl.h"
#include "grid/control/incell/GridEditBox.h"
#include "tests/grid/control/RecordingReport.h"

// The grid's context menu: its export item in its own menu or appended to the
// application's, preview and print beside it only with a report (built from the
// report's captions), the commands they run, and the texts and the question
// before replacing a file that an application sets.
namespace grid {
namespace {

using testing::PaintGrid;

const char* const NoReport = "Vemlar requires a GridReport component to be associated to this grid to support printing !";

std::vector<std::string> Captions(plat::TPopupMenu& menu)
{
    std::vector<std::string> captions;
    for (int i = 0; i < menu.Items().Count(); ++i)
        captions.push_back(menu.Items().Items(i)->Caption());
    return captions;
}

struct Popup {
    plat::TPopupMenu* menu = nullptr;
    int x = 0;
    int y = 0;
    int count = 0;
};

class GridMenuTest : public ::testing::Test {
protected:
    GridMenuTest()
    {
        plat::Application();
        form.SetBounds(100, 80, 400, 300);
        grid.SetParent(&form);
        grid.SetBounds(10, 20, 250, 100);
        plat::SetPopupRecorder([this](plat::TPopupMenu& menu, int x, int y) {
            popup.menu = &menu;
            popup.x = x;
            popup.y = y;
            ++popup.count;
        });
    }
    ~GridMenuTest() override { plat::SetPopupRecorder(nullptr); }

    // A right press and release over the grid, through the input path: the
    // release asks for the context menu.
    void RightClick(int x, int y)
    {
        sim.Click(&grid, x, y, plat::mbRight);
        plat::DispatchPendingMessages();
    }
    plat::TMenuItem* Item(plat::TPopupMenu& menu, const std::string& caption) { return menu.Items().Find(caption); }

    plat::TForm form{nullptr};
    PaintGrid grid;
    Popup popup;
    plat::FakeClock clock;
    plat::InputSimulator sim{&clock};
};

TEST_F(GridMenuTest, WithoutAPopupMenuTheGridShowsItsOwnMenuWithTheExportItem)
{
    RightClick(30, 40);
    EXPECT_EQ(popup.count, 0) << "no menu while the grid offers none";
    grid.SetProvideGridMenu(true);
    RightClick(30, 40);
    ASSERT_EQ(popup.count, 1);
    ASSERT_EQ(popup.menu, grid.GridMenu());
    const plat::TPoint screen = grid.ClientToScreen(plat::Point(30, 40));
    EXPECT_EQ(popup.x, screen.X);
    EXPECT_EQ(popup.y, screen.Y);
    EXPECT_EQ(Captions(*popup.menu), (std::vector<std::string>{"Export Grid..."}));
    RightClick(30, 40);
    EXPECT_EQ(Captions(*grid.GridMenu()).size(), 1u);
}

// The in-cell editor covers the current cell whenever the grid always shows
// it: a right click there is a right click on the grid, which shows its menu.
TEST_F(GridMenuTest, ARightClickOnTheEditorShowsTheGridMenu)
{
    grid.SetProvideGridMenu(true);
    form.SetVisible(true);
    sim.Focus(&grid);
    grid.Invalidate();
    grid.Update();
    plat::DispatchPendingMessages();
    TtsGridEditBox& editor = grid.EditAdapter().Box();
    ASSERT_TRUE(grid.AlwaysShowEditor());
    ASSERT_TRUE(editor.Visible()) << "the editor stands on the current cell";
    sim.Click(&editor, 5, 5, plat::mbRight);
    plat::DispatchPendingMessages();
    ASSERT_EQ(popup.count, 1);
    EXPECT_EQ(popup.menu, grid.GridMenu());
    const plat::TPoint screen = editor.ClientToScreen(plat::Point(5, 5));
    EXPECT_EQ(popup.x, screen.X);
    EXPECT_EQ(popup.y, screen.Y);
    // An editor menu of its own comes first, as any control's does.
    plat::TPopupMenu own(&form);
    editor.SetPopupMenu(&own);
    sim.Click(&editor, 5, 5, plat::mbRight);
    plat::DispatchPendingMessages();
    EXPECT_EQ(popup.count, 2);
    EXPECT_EQ(popup.menu, &own);
    editor.SetPopupMenu(nullptr);
}

TEST_F(GridMenuTest, AnOwnPopupMenuGetsASeparatorAndTheItemsOnce)
{
    plat::TPopupMenu own(&form);
    auto* first = new plat::TMenuItem(&form);
    first->SetCaption("Copiar");
    own.Items().Add(first);
    grid.SetPopupMenu(&own);
    grid.SetProvideGridMenu(true);
    for (int i = 0; i < 3; ++i)
        RightClick(5, 5);
    EXPECT_EQ(popup.count, 3);
    EXPECT_EQ(popup.menu, &own);
    EXPECT_EQ(Captions(own),
              (std::vector<std::string>{"Copiar", "-", "Export Grid..."}));
    EXPECT_EQ(grid.GridMenu(), nullptr);
}

TEST_F(GridMenuTest, AControlShowsItsPopupMenuOnARequestNobodyTook)
{
    plat::TPopupMenu own(&form);
    grid.SetPopupMenu(&own);
    RightClick(5, 5);
    EXPECT_EQ(popup.menu, &own);
    EXPECT_EQ(Captions(own).size(), 0u) << "no grid items while the grid offers no menu";
    bool asked = false;
    grid.OnContextPopup = [&](plat::TObject*, plat::TPoint, bool& handled) {
        asked = true;
        handled = true;
    };
    RightClick(5, 5);
    EXPECT_TRUE(asked);
    EXPECT_EQ(popup.count, 1) << "a handled request shows nothing";
}

TEST_F(GridMenuTest, AReportTakesTheItemsAwayAndTheNextRequestBuildsThemFromItsCaptions)
{
    grid.SetProvideGridMenu(true);
    RightClick(5, 5);
    TosCustomGridReport report(&form);
    report.PreviewMenuCaption = "Visualizar";
    report.PrintMenuCaption = "Imprimir";
    grid.SetGridReport(&report);
    EXPECT_EQ(Captions(*grid.GridMenu()).size(), 0u);
    RightClick(5, 5);
    EXPECT_EQ(Captions(*grid.GridMenu()), (std::vector<std::string>{"Visualizar", "Imprimir"}));
}

TEST_F(GridMenuTest, AReportOfferingTheMenuShowsItAndAFreedReportIsForgotten)
{
    auto* report = new TosCustomGridReport(&form);
    report->OfferGridMenu = true;
    report->PrintMenuCaption = "Imprimir";
    grid.SetGridReport(report);
    RightClick(5, 5);
    EXPECT_EQ(popup.count, 1);
    delete report;
    EXPECT_EQ(grid.GridReport(), nullptr);
    EXPECT_THROW(grid.Print(), plat::Exception);
}

// Without a report, print and preview could only fail: the menu does not offer
// them, and a program that calls them still gets the message.
TEST_F(GridMenuTest, WithoutAReportTheMenuOffersNoPrintOrPreviewAndExportAsksForAFile)
{
    grid.SetProvideGridMenu(true);
    RightClick(5, 5);
    EXPECT_EQ(Item(*grid.GridMenu(), "Print Grid..."), nullptr);
    EXPECT_EQ(Item(*grid.GridMenu(), "Preview Grid..."), nullptr);
    for (const auto& command : {std::function<void()>([&] { grid.Print(); }), std::function<void()>([&] { grid.Preview(); })}) {
        try {
            command();
            ADD_FAILURE() << "no message";
        } catch (const plat::Exception& e) {
            EXPECT_STREQ(e.what(), NoReport);
            EXPECT_EQ(dynamic_cast<const EInvalidGridOperation*>(&e), nullptr) << "the plain exception";
        }
    }
    plat::ScriptedPrompter prompter;
    prompter.CancelFile();
    Item(*grid.GridMenu(), "Export Grid...")->Click();
    ASSERT_EQ(prompter.FileDialogs().size(), 1u);
    EXPECT_EQ(prompter.FileDialogs().back().request.title, "Grid Export");
    EXPECT_EQ(prompter.FileDialogs().back().request.fileName, "Grid1") << "the grid's name, never an empty one";
}

// The texts an application sets reach the menu and the dialog; a file that
// exists is replaced only when its question says yes.
TEST_F(GridMenuTest, TheApplicationsTextsAndQuestionGuardAnExistingFile)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("Chuvas.csv").toStdString();
    {
        std::ofstream old(file);
        old << "antes";
    }
    grid.SetProvideGridMenu(true);
    std::vector<std::string> asked;
    bool replace = false;
    TtsGridMenuTexts& texts = grid.GridMenuTexts();
    texts.ExportCaption = "Exportar grade...";
    texts.ExportTitle = "Exportar grade";
    texts.ExportFilter = "Arquivo CSV (*.csv)|*.csv";
    texts.ExportFileName = "Chuvas";
    texts.ConfirmReplace = [&](const std::string& name) {
        asked.push_back(name);
        return replace;
    };
    RightClick(5, 5);
    EXPECT_EQ(Captions(*grid.GridMenu()), (std::vector<std::string>{"Exportar grade..."}));
    const auto contents = [&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    plat::ScriptedPrompter prompter;
    for (const bool yes : {false, true}) {
        replace = yes;
        prompter.AnswerFile(file);
        Item(*grid.GridMenu(), "Exportar grade...")->Click();
        const plat::FileDialogRequest& shown = prompter.FileDialogs().back().request;
        EXPECT_EQ(shown.title, "Exportar grade");
        EXPECT_EQ(shown.filter, "Arquivo CSV (*.csv)|*.csv");
        EXPECT_EQ(shown.fileName, "Chuvas");
        EXPECT_EQ(asked.size(), yes ? 2u : 1u);
        EXPECT_EQ(contents() == "antes", !yes) << (yes ? "replaced after a yes" : "kept after a no");
    }
    EXPECT_EQ(asked.back(), file);
    // A new file is written without a question.
    const std::string fresh = dir.filePath("nova.csv").toStdString();
    prompter.AnswerFile(fresh);
    Item(*grid.GridMenu(), "Exportar grade...")->Click();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(std::ifstream(fresh).good());
}

// With no question of its own, the library asks in its message box: No keeps the file.
TEST_F(GridMenuTest, TheLibrarysOwnQuestionKeepsTheFileOnNo)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("grade.csv").toStdString();
    {
        std::ofstream old(file);
        old << "antes";
    }
    grid.SetProvideGridMenu(true);
    RightClick(5, 5);
    plat::ScriptedPrompter prompter;
    prompter.AnswerFile(file);
    prompter.Answer(plat::ClickButton("No"));
    Item(*grid.GridMenu(), "Export Grid...")->Click();
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "antes");
    EXPECT_EQ(prompter.Unanswered(), 0);
}

TEST_F(GridMenuTest, AReportReceivesPrintAndPreview)
{
    grid::testing::RecordingReport report(&form);
    grid.SetGridReport(&report);
    grid.Print();
    grid.Preview();
    EXPECT_EQ(report.calls, (std::vector<std::string>{"print Grid1", "preview Grid1"}));
}

}  // namespace
}  // namespace grid

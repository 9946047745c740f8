#include <gtest/gtest.h>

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

// The grid's context menu: its three items in its own menu or appended to the
// application's, built from a report's captions once one is attached, and the
// commands they run.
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

TEST_F(GridMenuTest, WithoutAPopupMenuTheGridShowsItsOwnMenuOfThreeItems)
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
    EXPECT_EQ(Captions(*popup.menu), (std::vector<std::string>{"Preview Grid...", "Print Grid...", "Export Grid..."}));
    RightClick(30, 40);
    EXPECT_EQ(Captions(*grid.GridMenu()).size(), 3u);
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
              (std::vector<std::string>{"Copiar", "-", "Preview Grid...", "Print Grid...", "Export Grid..."}));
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

TEST_F(GridMenuTest, PrintAndPreviewWithoutAReportRaiseTheMessageAndExportAsksForAFile)
{
    grid.SetProvideGridMenu(true);
    RightClick(5, 5);
    for (const char* caption : {"Print Grid...", "Preview Grid..."}) {
        try {
            Item(*grid.GridMenu(), caption)->Click();
            ADD_FAILURE() << caption;
        } catch (const plat::Exception& e) {
            EXPECT_STREQ(e.what(), NoReport) << caption;
            EXPECT_EQ(dynamic_cast<const EInvalidGridOperation*>(&e), nullptr) << "the plain exception";
        }
    }
    plat::ScriptedPrompter prompter;
    prompter.CancelFile();
    Item(*grid.GridMenu(), "Export Grid...")->Click();
    ASSERT_EQ(prompter.FileDialogs().size(), 1u);
    EXPECT_EQ(prompter.FileDialogs().back().request.title, "Grid Export");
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

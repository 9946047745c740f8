// A grid's own context menu on a real display: the in-cell editor covers the
// current cell whenever the grid always shows it, and a person's right click
// there, or the keyboard's menu key while the grid has the focus, shows the
// grid's menu all the same; the window system hands the request up from the
// editor to the grid around it.
#include <QApplication>
#include <QMenu>

#include <memory>
#include <string>

#include "grid/control/incell/EditGridControl.h"
#include "grid/control/incell/GridEditBox.h"
#include "grid/control/plain/Grid.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using GridMenuTest = ProgramOnDisplayTest;

class MenuGrid : public grid::TtsGrid {
public:
    using TtsGrid::TtsGrid;
    using TtsBaseGrid::EditAdapter;
};

struct MenuWindow {
    std::unique_ptr<plat::TForm> form = std::make_unique<plat::TForm>(nullptr);
    MenuGrid* grid = new MenuGrid(form.get());

    MenuWindow()
    {
        form->SetCaption("Menu da grade");
        form->SetBounds(140, 140, 360, 240);
        grid->SetParent(form.get());
        grid->SetBounds(10, 10, 300, 160);
        grid->SetCols(2);
        grid->SetRows(4);
        grid->SetDefaultColWidth(100);
        grid->SetDefaultRowHeight(22);
        grid->SetStoreData(true);
        grid->SetCell(1, 1, plat::Variant("chuva"));
        grid->SetProvideGridMenu(true);
    }
    plat::TControl* Editor() const { return &grid->EditAdapter().Box(); }
    bool GridHasFocus() const
    {
        for (const plat::TWinControl* w = plat::GetFocus(); w != nullptr; w = w->Parent())
            if (w == grid)
                return true;
        return false;
    }
};

// The captions of the pop-up menu the screen shows now; empty when none is.
std::string ShownMenu()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible())
        return {};
    std::string captions;
    for (const QAction* action : menu->actions())
        captions += action->text().toStdString() + "|";
    return captions;
}

TEST_F(GridMenuTest, ARightClickOnTheEditorAndTheMenuKeyShowTheGridsMenu)
{
    MenuWindow w;
    w.form->Show();
    RunWithoutProgram([&](Person& p) {
        (void)p.WaitWindow("Menu da grade");
        p.Click(p.At(w.grid, p.Ask([&w] {
            const plat::TRect cell = w.grid->CellBounds(1, 1);
            return QPoint(cell.Left + 10, (cell.Top + cell.Bottom) / 2);
        })));
        p.WaitUntil("the grid has the focus", [&w] { return w.GridHasFocus(); });
        p.WaitUntil("the editor stands on the current cell", [&w] { return w.Editor()->Visible(); });
        const std::string gridMenu = "Export Grid...|";

        p.Click(p.At(w.Editor()), 3);
        p.WaitUntil("a right click on the editor shows the grid's menu", [&] { return ShownMenu() == gridMenu; });
        // The menu is drawn with its caption.
        ExpectTextIn(p, p.Ask([] { return QApplication::activePopupWidget()->frameGeometry(); }), "grid-menu-editor", 10);
        p.Key("Escape");
        p.WaitUntil("Esc closes the menu", [] { return ShownMenu().empty(); });

        p.WaitUntil("the focus is back in the grid", [&w] { return w.GridHasFocus(); });
        p.Key("Menu");
        p.WaitUntil("the menu key shows the grid's menu", [&] { return ShownMenu() == gridMenu; });
        p.Key("Escape");
        p.WaitUntil("Esc closes the menu", [] { return ShownMenu().empty(); });
    });
}

}  // namespace
}  // namespace display

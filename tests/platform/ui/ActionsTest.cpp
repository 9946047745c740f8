// Actions shared by menus, tool buttons and short-cuts.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "platform/ui/controls/ActnList.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

using ActionsTest = UiTest;

TEST_F(ActionsTest, MenuItemsButtonsAndShortCutsRunTheSameActionAndFollowIt)
{
    TForm form(nullptr);
    auto* list = new TActionList(&form);
    int runs = 0;
    auto* print = new TAction(&form);
    print->SetCaption("&Imprimir");
    print->SetShortCut(ShortCut('P', ssCtrl));
    print->SetActionList(list);
    print->OnExecute = [&](TObject*) { ++runs; };
    auto* menu = new TMainMenu(&form);
    menu->SetParent(&form);
    auto* page = new TMenuItem(&form);
    page->SetCaption("&Página");
    menu->Items().Add(page);
    auto* item = new TMenuItem(&form);
    item->SetAction(print);
    page->Add(item);
    auto* bar = new TToolBar(&form);
    bar->SetParent(&form);
    auto* button = new TToolButton(&form);
    button->SetAction(print);
    button->SetParent(bar);

    EXPECT_EQ(item->Caption(), "&Imprimir");
    EXPECT_EQ(button->Caption(), "&Imprimir");
    EXPECT_EQ(page->Find("Imprimir"), item);
    EXPECT_FALSE(list->IsShortCut('P', 0));
    EXPECT_TRUE(list->IsShortCut('P', ssCtrl));
    item->Click();
    button->Click();
    // The real menu bar runs it too.
    auto* qbar = qobject_cast<QMenuBar*>(menu->Widget());
    ASSERT_NE(qbar, nullptr);
    ASSERT_EQ(qbar->actions().size(), 1);
    QMenu* qpage = qbar->actions().front()->menu();
    ASSERT_NE(qpage, nullptr);
    ASSERT_EQ(qpage->actions().size(), 1);
    EXPECT_EQ(qpage->actions().front()->text().toStdString(), "&Imprimir");
    qpage->actions().front()->trigger();
    EXPECT_EQ(runs, 4);

    print->SetEnabled(false);
    EXPECT_FALSE(list->IsShortCut('P', ssCtrl));
    button->Click();
    EXPECT_FALSE(button->Enabled());
    // The bar was built again: the old menu is on its way out.
    EXPECT_FALSE(qbar->actions().front()->menu()->actions().front()->isEnabled());
    EXPECT_EQ(runs, 4);

    // Freeing the action leaves its menu item and button without one; freeing a
    // button first leaves the action without it.
    print->SetEnabled(true);
    delete button;
    print->SetCaption("Imprimir tudo");
    EXPECT_EQ(item->Caption(), "Imprimir tudo");
    delete print;
    EXPECT_EQ(item->Action(), nullptr);
    EXPECT_EQ(list->ActionCount(), 0);
    item->Click();
    EXPECT_EQ(runs, 4);
}

TEST_F(ActionsTest, OneButtonOfAGroupIsDownAndTheBarPlacesThemInOrder)
{
    TForm form(nullptr);
    auto* bar = new TToolBar(&form);
    bar->SetParent(&form);
    std::vector<TToolButton*> buttons;
    for (const char* caption : {"Página", "100%", "Largura", "", "Fechar"}) {
        auto* b = new TToolButton(&form);
        b->SetCaption(caption);
        b->SetStyle(*caption == 0 ? tbsSeparator : buttons.size() < 3 ? tbsCheck : tbsButton);
        b->SetGrouped(buttons.size() < 3);
        b->SetParent(bar);
        buttons.push_back(b);
    }
    for (std::size_t i = 1; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->Left(), buttons[i - 1]->Left() + buttons[i - 1]->Width());
    EXPECT_EQ(buttons[3]->Width(), 8);

    auto down = [&] {
        std::string out;
        for (TToolButton* b : buttons)
            out += b->Down() ? '1' : '0';
        return out;
    };
    buttons[2]->SetDown(true);
    EXPECT_EQ(down(), "00100");
    buttons[0]->Click();
    EXPECT_EQ(down(), "10000");
    buttons[0]->Click();  // a grouped button stays down
    EXPECT_EQ(down(), "10000");
    buttons[4]->Click();
    EXPECT_EQ(down(), "10000");

    buttons[1]->Hide();
    EXPECT_EQ(buttons[2]->Left(), buttons[0]->Width());
}

// A key pressed in any control of a form is first the short-cut of its menu's
// items: the item runs and neither the form's key preview nor the control sees
// the key. A disabled item's short-cut is a plain key. Both roads of keys: the
// window system's and the one of self-drawn controls.
TEST_F(ActionsTest, AShortCutPressedInAFormReachesItsMenuItemFirst)
{
    TForm form(nullptr);
    form.SetKeyPreview(true);
    auto* menu = new TMainMenu(&form);
    menu->SetParent(&form);
    auto* view = new TMenuItem(&form);
    view->SetCaption("&Exibir");
    menu->Items().Add(view);
    int tables = 0;
    auto* table = new TMenuItem(&form);
    table->SetCaption("&Tabela");
    table->SetShortCut(ShortCut('T', ssCtrl));
    table->OnClick = [&](TObject*) { ++tables; };
    view->Add(table);
    int refreshes = 0;
    auto* refresh = new TMenuItem(&form);
    refresh->SetCaption("&Atualizar");
    refresh->SetShortCut(ShortCut(VK_F5, 0));
    refresh->SetEnabled(false);
    refresh->OnClick = [&](TObject*) { ++refreshes; };
    view->Add(refresh);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    std::vector<std::uint16_t> previewed;
    std::vector<std::uint16_t> typed;
    form.OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) { previewed.push_back(key); };
    edit->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) { typed.push_back(key); };
    form.Show();

    QKeyEvent ctrlT(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier);
    QApplication::sendEvent(edit->Widget(), &ctrlT);
    EXPECT_EQ(tables, 1);
    EXPECT_TRUE(previewed.empty());
    EXPECT_TRUE(typed.empty());
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(edit->Widget(), &f5);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(previewed, std::vector<std::uint16_t>{VK_F5});

    InputSimulator sim(&clock);
    sim.Focus(edit);
    sim.PressKey(edit, 'T', ssCtrl);
    EXPECT_EQ(tables, 2);
    sim.PressKey(edit, 'T');
    EXPECT_EQ(tables, 2) << "T alone is no short-cut";
    EXPECT_EQ(previewed, (std::vector<std::uint16_t>{VK_F5, 'T'}));
}

}  // namespace
}  // namespace plat::test

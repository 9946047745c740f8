// Actions shared by menus, tool buttons and short-cuts.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "platform/ui/controls/ActnList.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/ToolButton.h"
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

}  // namespace
}  // namespace plat::test

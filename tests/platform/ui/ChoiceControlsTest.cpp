// The controls a main window is made of beyond buttons and edits: the
// multi-select list, the radio group, the page book and page control, the panel,
// the up-down, the popup menu's short-cuts and the stay-on-top form style.
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/core/FormConstraints.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/UpDown.h"
#include "platform/ui/controls/Edit.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

using ChoiceControlsTest = UiTest;

std::string Linhas(const TListBox& list)
{
    std::string out;
    for (int i = 0; i < list.Items().Count(); ++i)
        out += list.Items().Strings(i) + (list.Selected(i) ? "*" : "") + " ";
    return out;
}

// --- List box ---

TEST_F(ChoiceControlsTest, MultiSelectListKeepsEachMarkWithItsTextThroughDeletes)
{
    TListBox list(nullptr);
    list.SetMultiSelect(true);
    for (const char* text : {"10", "20", "30", "40", "50"})
        list.Items().Add(text);
    list.UserClick(0);
    list.UserClick(2, ssCtrl);
    list.UserClick(4, ssCtrl);
    EXPECT_EQ(list.SelCount(), 3);
    // Deleting the selected lines from the last one up leaves the others in order.
    for (int i = list.Items().Count() - 1; i >= 0; --i)
        if (list.Selected(i))
            list.Items().Delete(i);
    EXPECT_EQ(Linhas(list), "20 40 ");
    EXPECT_EQ(list.SelCount(), 0);

    auto* widget = qobject_cast<QListWidget*>(list.Widget());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->selectionMode(), QAbstractItemView::ExtendedSelection);
    ASSERT_EQ(widget->count(), 2);
    widget->item(1)->setSelected(true);  // the user selects in the window
    EXPECT_TRUE(list.Selected(1));
}

TEST_F(ChoiceControlsTest, ListClicksSelectShiftRunsAndCtrlToggles)
{
    TListBox list(nullptr);
    int clicks = 0;
    list.OnClick = [&](TObject*) { ++clicks; };
    for (const char* text : {"a", "b", "c", "d"})
        list.Items().Add(text);
    list.UserClick(1, ssCtrl);  // single select: Ctrl means nothing
    list.UserClick(3);
    EXPECT_EQ(Linhas(list), "a b c d* ");
    EXPECT_EQ(list.SelCount(), -1);

    list.SetMultiSelect(true);
    list.UserClick(1);
    list.UserClick(3, ssShift);
    EXPECT_EQ(Linhas(list), "a b* c* d* ");
    list.UserClick(2, ssCtrl);
    EXPECT_EQ(Linhas(list), "a b* c d* ");
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks, 5);
    list.Items().Clear();
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_THROW(list.SetSelected(0, true), EListError);
}

TEST_F(ChoiceControlsTest, KeysPressedInListsEditsAndSpinEditsReachTheirKeyHandlers)
{
    TForm form(nullptr);
    auto* list = new TListBox(&form);
    auto* edit = new TEdit(&form);
    auto* spin = new TSpinEdit(&form);
    for (TWinControl* c : std::initializer_list<TWinControl*>{list, edit, spin}) {
        c->SetParent(&form);
        std::vector<std::uint16_t> keys;
        c->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) {
            keys.push_back(key);
            if (key == VK_RETURN)
                key = 0;  // taken: the widget does not see it
        };
        InputSimulator input(&clock);
        input.KeyDown(c, VK_DELETE);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(c->Widget(), &del);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(c->Widget(), &enter);
        EXPECT_EQ(keys, (std::vector<std::uint16_t>{VK_DELETE, VK_DELETE, VK_RETURN})) << typeid(*c).name();
        c->OnKeyDown = nullptr;
    }
}

// --- Radio group ---

TEST_F(ChoiceControlsTest, RadioGroupChoosesOneItemAndLaysOutItsColumns)
{
    TForm form(nullptr);
    auto* group = new TRadioGroup(&form);
    group->SetParent(&form);
    group->SetBounds(0, 0, 200, 40);
    group->SetColumns(2);
    group->SetItems({"Bruto", "Consistido"});
    std::vector<int> seen;
    group->OnClick = [&](TObject*) { seen.push_back(group->ItemIndex()); };
    group->SetItemIndex(0);
    group->SetItemIndex(0);  // no change, no click
    group->SetItemIndex(5);  // outside: none chosen

    auto buttons = group->Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(FromQ(buttons[1]->text()), "Consistido");
    EXPECT_LT(buttons[0]->x(), buttons[1]->x());  // two columns side by side
    EXPECT_EQ(buttons[0]->y(), buttons[1]->y());
    buttons[1]->click();
    buttons[1]->click();  // clicking the chosen one keeps it chosen
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_EQ(seen, (std::vector<int>{0, -1, 1}));
}

// --- Page book and page control ---

TEST_F(ChoiceControlsTest, NotebookShowsOnlyThePageTurnedToByNameOrIndex)
{
    TForm form(nullptr);
    auto* book = new TNotebook(&form);
    book->SetParent(&form);
    book->SetBounds(0, 0, 300, 200);
    TPage* mapa = book->AddPage("Mapa");
    TPage* tabela = book->AddPage("Tabela");
    int changes = 0;
    book->OnPageChanged = [&](TObject*) { ++changes; };
    EXPECT_EQ(book->ActivePage(), "Mapa");
    EXPECT_TRUE(mapa->Visible());
    EXPECT_FALSE(tabela->Visible());
    EXPECT_EQ(tabela->Width(), 300);

    book->SetActivePage("Tabela");
    book->SetActivePage("Gráfico");  // unknown: ignored
    book->SetPageIndex(7);
    EXPECT_EQ(book->PageIndex(), 1);
    EXPECT_FALSE(mapa->Visible());
    EXPECT_TRUE(tabela->Visible());
    EXPECT_EQ(changes, 1);
    delete tabela;  // a freed page leaves the book
    EXPECT_EQ(book->PageCount(), 1);
    EXPECT_EQ(book->ActivePage(), "Mapa");
}

TEST_F(ChoiceControlsTest, PageControlHidesTabsOfHiddenSheetsButTheProgramCanStillShowThem)
{
    TForm form(nullptr);
    auto* pages = new TPageControl(&form);
    pages->SetParent(&form);
    std::vector<TTabSheet*> sheets;
    for (const char* caption : {"Correções", "Estatísticas", "Gráficos"}) {
        auto* sheet = new TTabSheet(&form);
        sheet->SetCaption(caption);
        sheet->SetPageControl(pages);
        sheets.push_back(sheet);
    }
    sheets[1]->SetTabVisible(false);
    auto* bar = pages->Widget()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(FromQ(bar->tabText(1)), "Gráficos");

    bool allow = false;
    int changes = 0;
    pages->OnChanging = [&](TObject*, bool& ok) { ok = allow; };
    pages->OnChange = [&](TObject*) { ++changes; };
    bar->setCurrentIndex(1);  // refused
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(bar->currentIndex(), 0);
    allow = true;
    bar->setCurrentIndex(1);
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    EXPECT_EQ(changes, 1);

    pages->SetActivePage(sheets[1]);
    EXPECT_TRUE(sheets[1]->Visible());
    EXPECT_FALSE(sheets[2]->Visible());
    pages->UserSelectTab(sheets[1]);  // no tab: the user cannot reach it
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sheets[2]->PageIndex(), 2);
}

// --- Panel and up-down ---

TEST_F(ChoiceControlsTest, PanelShowsItsCaptionAndBevel)
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetCaption(" Sub-bacia 41");
    panel->SetBevelOuter(bvLowered);
    auto* frame = qobject_cast<QFrame*>(panel->Widget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frameShadow(), QFrame::Sunken);
    auto* caption = frame->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(FromQ(caption->text()), " Sub-bacia 41");
    panel->SetBounds(0, 0, 400, 30);
    EXPECT_EQ(caption->width(), 396);
    panel->SetColor(clGray);
    EXPECT_TRUE(frame->autoFillBackground());
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(128, 128, 128));
    // White text on the grey panel: a label draws in its font's colour.
    auto* label = new TLabel(&form);
    label->SetParent(panel);
    label->Font().SetColor(clWhite);
    label->SetCaption(" Bacia 4");
    EXPECT_EQ(qobject_cast<QLabel*>(label->Widget())->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST_F(ChoiceControlsTest, UpDownStepsWithinItsLimitsAndShowsThePositionInItsEdit)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(10, 10, 50, 21);
    auto* upDown = new TUpDown(&form);
    upDown->SetParent(&form);
    upDown->SetMin(1);
    upDown->SetMax(3);
    upDown->SetAssociate(edit);
    EXPECT_EQ(upDown->Left(), 60);
    EXPECT_EQ(edit->Text(), "1");
    std::vector<int> seen;
    upDown->OnClick = [&](TObject*, TUDBtnType) { seen.push_back(upDown->Position()); };
    for (int i = 0; i < 3; ++i)
        upDown->UserClick(btNext);
    upDown->SetWrap(true);
    upDown->UserClick(btNext);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 3, 1}));
    EXPECT_EQ(edit->Text(), "1");
    auto arrows = upDown->Widget()->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    arrows[1]->click();  // down, wrapping to the top
    EXPECT_EQ(upDown->Position(), 3);
    delete edit;
    upDown->SetPosition(2);  // the freed edit is forgotten
    EXPECT_EQ(upDown->Associate(), nullptr);
}

// --- Menus and forms ---

TEST_F(ChoiceControlsTest, PopupMenuShortCutsClickOnlyEnabledVisibleItems)
{
    TPopupMenu menu(nullptr);
    auto* exportar = new TMenuItem(&menu);
    exportar->SetCaption("&Exportar");
    menu.Items().Add(exportar);
    auto* csv = new TMenuItem(&menu);
    csv->SetCaption("CSV...");
    csv->SetShortCut(ShortCut('E', ssCtrl));
    exportar->Add(csv);
    auto* copiar = new TMenuItem(&menu);
    copiar->SetCaption("Copiar");
    copiar->SetShortCut(ShortCut('C', ssCtrl));
    copiar->SetEnabled(false);
    menu.Items().Add(copiar);
    int exports = 0, copies = 0, popups = 0;
    csv->OnClick = [&](TObject*) { ++exports; };
    copiar->OnClick = [&](TObject*) { ++copies; };
    menu.OnPopup = [&](TObject*) { ++popups; };

    EXPECT_TRUE(menu.IsShortCut('E', ssCtrl));
    EXPECT_FALSE(menu.IsShortCut('E', 0));
    EXPECT_FALSE(menu.IsShortCut('C', ssCtrl));
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(copies, 0);
    menu.Popup(100, 100);
    EXPECT_EQ(popups, 1);
}

TEST_F(ChoiceControlsTest, StayOnTopFormAsksTheWindowSystemToKeepItAbove)
{
    TForm form(nullptr);
    form.SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(form.Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    form.SetBorderStyle(bsDialog);  // a new border keeps the style
    EXPECT_TRUE(form.Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    form.SetFormStyle(fsNormal);
    EXPECT_FALSE(form.Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(ChoiceControlsTest, AMinimumSizeCountsTheFrameAsTheFormsSizeDoes)
{
    TForm form(nullptr);
    SetMinimumSize(form, 800, 600);
    EXPECT_EQ(form.Widget()->minimumWidth(), 800 - 2 * form.FrameWidth());
    EXPECT_EQ(form.Widget()->minimumHeight(), 600 - form.CaptionHeight() - 2 * form.FrameWidth());
}

}  // namespace
}  // namespace plat::test

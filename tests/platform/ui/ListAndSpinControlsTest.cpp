#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>

#include <climits>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/dialogs/ShowMessage.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

using ListAndSpinControlsTest = UiTest;

std::string Marcas(const TCheckListBox& list)
{
    std::string out;
    for (int i = 0; i < list.Items().Count(); ++i)
        out += list.Items().Strings(i) + (list.Checked(i) ? "+" : "-") + " ";
    return out;
}

TEST_F(ListAndSpinControlsTest, CheckListKeepsEachMarkWithItsTextAndTellsOnlyTheUsersClicks)
{
    TCheckListBox list(nullptr);
    int clicks = 0;
    list.OnClickCheck = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        ++clicks;
    };
    for (const char* text : {"01/1990", "02/1990", "03/1990"})
        list.Items().Add(text);
    list.SetChecked(1, true);
    list.Items().Insert(0, "12/1989");
    list.Items().Delete(3);
    EXPECT_EQ(Marcas(list), "12/1989- 01/1990- 02/1990+ ");
    EXPECT_EQ(clicks, 0);
    EXPECT_THROW(list.SetChecked(3, true), EListError);

    auto* widget = qobject_cast<QListWidget*>(list.Widget());
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->count(), 3);
    EXPECT_EQ(widget->item(2)->checkState(), Qt::Checked);
    widget->item(0)->setCheckState(Qt::Checked);  // the user clicks the first mark
    EXPECT_EQ(Marcas(list), "12/1989+ 01/1990- 02/1990+ ");
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);

    list.Items().Clear();
    list.Items().Add("05/1990");
    EXPECT_EQ(Marcas(list), "05/1990- ");
    EXPECT_EQ(list.ItemIndex(), -1);
}

// Apart from its marks the check list is a list box: the arrow keys make a text the
// current one, which ItemIndex reads back, and fire OnClick; the keys reach
// OnKeyDown; no key moves a mark.
TEST_F(ListAndSpinControlsTest, CheckListArrowKeysChooseTheCurrentTextAndKeysReachOnKeyDown)
{
    TForm form(nullptr);
    auto* list = new TCheckListBox(&form);
    list->SetParent(&form);
    form.Show();
    for (const char* text : {"0194701", "0194803", "0204801"})
        list->Items().Add(text);
    list->SetChecked(0, true);
    std::vector<std::uint16_t> keys;
    list->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) { keys.push_back(key); };
    InputSimulator input(&clock);
    input.Focus(list);
    EXPECT_EQ(list->ItemIndex(), -1);
    input.PressKey(list, VK_DOWN);
    input.PressKey(list, VK_DOWN);
    EXPECT_EQ(list->ItemIndex(), 1);
    input.PressKey(list, VK_UP);
    EXPECT_EQ(list->ItemIndex(), 0);
    input.PressKey(list, VK_END);
    EXPECT_EQ(list->ItemIndex(), 2);
    input.PressKey(list, VK_DELETE);
    EXPECT_EQ(keys, (std::vector<std::uint16_t>{VK_DOWN, VK_DOWN, VK_UP, VK_END, VK_DELETE}));
    EXPECT_EQ(Marcas(*list), "0194701+ 0194803- 0204801- ");
    // The current text moves with the texts around it, and goes with its own.
    list->Items().Insert(0, "0204802");
    EXPECT_EQ(list->ItemIndex(), 3);
    list->Items().Delete(3);
    EXPECT_EQ(list->ItemIndex(), -1);
}

// A text the arrow keys made current in the middle of the list stays the current one
// when the program puts another text in its place (the current one moves down with
// it), and once the program deletes it no text is current, in the list and on the
// screen, so a command on "the current text" finds none.
TEST_F(ListAndSpinControlsTest, CheckListCurrentTextFollowsAnInsertAtItsPlaceAndGoesWithItsDeletion)
{
    TForm form(nullptr);
    auto* list = new TCheckListBox(&form);
    list->SetParent(&form);
    form.Show();
    for (const char* text : {"0194701", "0194803", "0204801", "0204802"})
        list->Items().Add(text);
    InputSimulator input(&clock);
    input.Focus(list);
    input.PressKey(list, VK_HOME);
    input.PressKey(list, VK_DOWN);
    ASSERT_EQ(list->ItemIndex(), 1);
    list->Items().Insert(1, "0194801");
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(list->Items().Strings(list->ItemIndex()), "0194803") << "the current text is still the one chosen";
    list->Items().Delete(2);
    EXPECT_EQ(list->ItemIndex(), -1) << "the current text went with its deletion";
    auto* widget = qobject_cast<QListWidget*>(list->Widget());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->currentRow(), -1) << "and no row shows current";
}

TEST_F(ListAndSpinControlsTest, SpinEditIsBoundedOnlyWhenItsLimitsDiffer)
{
    TSpinEdit spin(nullptr);
    std::vector<int> seen;
    spin.OnChange = [&](TObject*) { seen.push_back(spin.Value()); };
    auto* box = qobject_cast<QSpinBox*>(spin.Widget());
    ASSERT_NE(box, nullptr);

    spin.SetValue(-5);
    spin.SetValue(1990);
    EXPECT_EQ(box->minimum(), INT_MIN);
    EXPECT_EQ(box->maximum(), INT_MAX);
    EXPECT_EQ(box->value(), 1990);

    spin.SetMinValue(1);
    spin.SetMaxValue(31);
    spin.SetValue(40);
    EXPECT_EQ(spin.Value(), 31);
    spin.SetValue(0);
    EXPECT_EQ(spin.Value(), 1);
    box->stepDown();  // the user, at the lower limit
    box->setValue(12);
    EXPECT_EQ(spin.Value(), 12);
    EXPECT_EQ(seen, (std::vector<int>{-5, 1990, 31, 1, 12}));
}

// What a person types into a spin box stays as typed, a minus sign too; a text the
// box cannot hold is refused with a message when the typing ends (Enter, the focus
// leaving for another box, or Tab, which the platform's focus follows), the box
// keeps the text, its last value and the focus, and the Enter goes no further. A
// value it holds is taken as before.
TEST_F(ListAndSpinControlsTest, SpinEditRefusesATextItCannotHoldWithAMessageAndKeepsIt)
{
    enum Fim { Enter, OutroFoco, Tab };
    const struct {
        const char* digitado;
        Fim fim;
        int valor;          // the box's value afterwards
        const char* aviso;  // the message, "" for none
    } casos[] = {
        {"-5", Enter, 1, "O valor \"-5\" não é válido: informe um número inteiro de 1 a 1000."},
        {"-5", OutroFoco, 1, "O valor \"-5\" não é válido: informe um número inteiro de 1 a 1000."},
        {"-5", Tab, 1, "O valor \"-5\" não é válido: informe um número inteiro de 1 a 1000."},
        // "100" was a value while it was typed.
        {"1001", Enter, 100, "O valor \"1001\" não é válido: informe um número inteiro de 1 a 1000."},
        {"dez", Enter, 1, "O valor \"dez\" não é válido: informe um número inteiro de 1 a 1000."},
        {"150", Enter, 150, ""},
        {"150", Tab, 150, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + (c.fim == Enter ? " Enter" : c.fim == Tab ? " Tab" : " outro foco"));
        TForm form(nullptr);
        form.SetBounds(0, 0, 300, 200);
        auto* spin = new TSpinEdit(&form);
        spin->SetParent(&form);
        spin->SetMinValue(1);
        spin->SetMaxValue(1000);
        spin->SetValue(1);
        auto* outro = new TSpinEdit(&form);
        outro->SetParent(&form);
        outro->SetTop(40);
        int enters = 0;
        spin->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) {
            if (key == VK_RETURN)
                ++enters;
        };
        form.Show();
        auto* box = qobject_cast<QSpinBox*>(spin->Widget());
        ASSERT_NE(box, nullptr);
        QApplication::processEvents();
        // Shift+Tab from the other box enters this one with its text selected.
        InputSimulator sim(&clock);
        sim.Focus(outro);
        sim.PressKey(outro, VK_TAB, ssShift);
        ASSERT_EQ(GetFocus(), spin);
        ASSERT_EQ(FromQ(box->findChild<QLineEdit*>()->selectedText()), "1") << "the box's text is selected on entry";
        for (const QChar ch : QString::fromUtf8(c.digitado)) {
            QKeyEvent press(QEvent::KeyPress, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : ch == u'-' ? Qt::Key_Minus : Qt::Key_unknown,
                            Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
        const std::size_t antes = prompter.Shown().size();
        if (*c.aviso != '\0')
            prompter.Answer(ClickButton("OK"));
        if (c.fim == Enter) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(box, &enter);
        } else if (c.fim == Tab) {
            sim.PressKey(spin, VK_TAB);
        } else {
            qobject_cast<QSpinBox*>(outro->Widget())->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
        EXPECT_EQ(spin->Value(), c.valor);
        if (*c.aviso != '\0') {
            ASSERT_EQ(prompter.Shown().size(), antes + 1);
            EXPECT_EQ(prompter.Last().Text(), c.aviso);
            EXPECT_EQ(FromQ(box->text()), c.digitado) << "the box keeps the text";
            EXPECT_EQ(enters, 0) << "a refused Enter goes no further";
            EXPECT_EQ(GetFocus(), spin) << "the box keeps the focus";
            EXPECT_TRUE(box->hasFocus()) << "the box keeps the window system's focus";
        } else {
            EXPECT_EQ(prompter.Shown().size(), antes);
            EXPECT_EQ(enters, c.fim == Enter ? 1 : 0);
            if (c.fim == Tab)
                EXPECT_EQ(GetFocus(), outro);
        }
        EXPECT_EQ(prompter.Unanswered(), 0);
    }
}

TEST_F(ListAndSpinControlsTest, SpeedButtonClicksAndShowsItsHintOnlyWhenAsked)
{
    TForm form(nullptr);
    auto* button = new TSpeedButton(&form);
    button->SetParent(&form);
    button->SetHint("Adicionar estação de apoio");
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    auto* tool = qobject_cast<QToolButton*>(button->Widget());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(tool->toolTip().isEmpty());
    button->SetShowHint(true);
    EXPECT_EQ(tool->toolTip(), ToQ("Adicionar estação de apoio"));
    tool->click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListAndSpinControlsTest, ShowMessageHasTheTitleAndOneOkButton)
{
    prompter.Answer(ClickButton("OK"));
    ShowMessage("Nenhuma data selecionada.");
    const ShownForm& shown = prompter.Last();
    EXPECT_EQ(shown.caption, "Torvane");
    EXPECT_EQ(shown.Text(), "Nenhuma data selecionada.");
    EXPECT_EQ(shown.ButtonCaptions(), "OK");
    EXPECT_EQ(shown.iconId, 0);
}

}  // namespace
}  // namespace plat::test

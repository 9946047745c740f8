#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

using InputControlsTest = UiTest;

QLineEdit* LineOf(TEdit& edit) { return qobject_cast<QLineEdit*>(edit.Widget()); }

TEST_F(InputControlsTest, EditLimitsWhatTheUserTypesButNotWhatTheProgramSets)
{
    TEdit edit(nullptr);
    edit.SetMaxLength(5);
    edit.SetText("programa longo");
    QLineEdit* line = LineOf(edit);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), ToQ("programa longo"));
    EXPECT_EQ(edit.Text(), "programa longo");

    // Typed text counts characters, not bytes; the sixth is refused.
    edit.SetText("");
    line->insert(ToQ("Ága"));
    line->insert(ToQ("çã"));
    EXPECT_EQ(edit.Text(), "Ágaçã");
    line->insert("x");
    EXPECT_EQ(edit.Text(), "Ágaçã");
    EXPECT_EQ(line->text(), ToQ("Ágaçã"));

    // Shown masked, read in clear.
    edit.SetPasswordChar('*');
    EXPECT_EQ(line->displayText(), "*****");
    EXPECT_EQ(edit.Text(), "Ágaçã");
    edit.SetPasswordChar(0);
    EXPECT_EQ(line->displayText(), ToQ("Ágaçã"));
}

// Keys the platform names no virtual key for (an underscore, an accented letter)
// are characters all the same: they reach the edit, and the key handler sees only
// the keys it can name.
TEST_F(InputControlsTest, AnEditTakesTypedCharactersThatHaveNoVirtualKey)
{
    TEdit edit(nullptr);
    std::vector<std::uint16_t> teclas;
    edit.OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) { teclas.push_back(key); };
    QLineEdit* line = LineOf(edit);
    ASSERT_NE(line, nullptr);
    for (const QChar c : ToQ("a_çÃ/1")) {
        QKeyEvent key(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(line, &key);
    }
    EXPECT_EQ(edit.Text(), "a_çÃ/1");
    EXPECT_EQ(teclas, (std::vector<std::uint16_t>{'A', VK_DIVIDE, '1'}));
    // A key the handler takes goes no further.
    edit.OnKeyDown = [](TObject*, std::uint16_t& key, TShiftState) { key = 0; };
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(line, &x);
    EXPECT_EQ(edit.Text(), "a_çÃ/1");
}

TEST_F(InputControlsTest, CheckBoxFiresOnClickForEveryChangeByUserOrProgram)
{
    TCheckBox check(nullptr);
    check.SetCaption("Fonte ODBC");
    std::vector<bool> seen;
    check.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &check);
        seen.push_back(check.Checked());
    };
    auto* box = qobject_cast<QCheckBox*>(check.Widget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Fonte ODBC");

    check.SetChecked(true);
    check.SetChecked(true);  // no change, no click
    EXPECT_TRUE(box->isChecked());
    box->click();  // the user unchecks it
    EXPECT_FALSE(check.Checked());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(InputControlsTest, GroupBoxHoldsItsControlsFromItsCorner)
{
    TForm form(nullptr);
    auto* group = new TGroupBox(&form);
    group->SetParent(&form);
    group->SetCaption("Arquivo Access");
    group->SetBounds(8, 8, 353, 97);
    auto* edit = new TEdit(&form);
    edit->SetParent(group);
    edit->SetBounds(56, 16, 257, 21);
    edit->SetEnabled(false);
    form.Widget();

    auto* box = qobject_cast<QGroupBox*>(group->Widget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), "Arquivo Access");
    EXPECT_EQ(box->geometry(), QRect(8, 8, 353, 97));
    EXPECT_EQ(edit->Widget()->parentWidget(), box);
    EXPECT_EQ(edit->Widget()->geometry(), QRect(56, 16, 257, 21));
    EXPECT_FALSE(edit->Widget()->isEnabled());
}

TEST_F(InputControlsTest, EditableComboBoxTakesWhatTheUserTypes)
{
    TComboBox combo(nullptr);
    combo.SetStyle(csDropDown);
    combo.Items().Add("Hidro");
    combo.Items().Add("Chuvas");
    int changes = 0;
    combo.OnChange = [&](TObject*) { ++changes; };
    auto* box = qobject_cast<QComboBox*>(combo.Widget());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->lineEdit(), nullptr);

    box->lineEdit()->insert("Chuvas");
    EXPECT_EQ(combo.Text(), "Chuvas");
    EXPECT_EQ(combo.ItemIndex(), 1);
    box->lineEdit()->insert("2");
    EXPECT_EQ(combo.Text(), "Chuvas2");
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box->count(), 2);

    // Changing the style back and forth keeps one path from the edit.
    combo.SetStyle(csDropDownList);
    combo.SetStyle(csDropDown);
    combo.SetStyle(csDropDown);
    box->lineEdit()->insert("x");
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace plat::test

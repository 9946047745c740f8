// What a person who works by the keyboard expects of the controls: Ctrl+A takes the
// whole text of an edit, a spin edit keeps what was typed into it when it is no
// number (for the program to refuse), Ctrl+Tab and Ctrl+PgDn/PgUp turn the pages of
// a page control from a control on a page, and controls anchored to the right and
// bottom edges follow their window as it is resized.
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/MaskEdit.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

using KeyboardReachTest = UiTest;

TEST_F(KeyboardReachTest, CtrlASelectsTheWholeTextOfAnEditAndTypingReplacesIt)
{
    TForm form(nullptr);
    auto* edit = new TMaskEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(0, 0, 80, 21);
    InputSimulator sim(&clock);
    sim.Focus(edit);
    sim.Type(edit, "12,5");
    sim.PressKey(edit, 'A', ssCtrl);
    EXPECT_EQ(edit->SelText(), "12,5");
    sim.Type(edit, "3");
    EXPECT_EQ(edit->Text(), "3");
}

// A one-line box of the window system entered by Tab or Shift+Tab shows its whole
// text selected, so that what is typed replaces it; the focus put there by a
// click or by the program leaves the text as it is.
TEST_F(KeyboardReachTest, AStandardBoxEnteredByTheKeyboardSelectsItsText)
{
    struct Case {
        const char* name;
        bool spin;
        TShiftState shift;  // the Tab that enters the box; none for a focus put there
        bool byKeyboard;
    };
    const std::vector<Case> cases = {
        {"edit by Tab", false, 0, true},
        {"edit by Shift+Tab", false, ssShift, true},
        {"spin edit by Tab", true, 0, true},
        {"spin edit by Shift+Tab", true, ssShift, true},
        {"edit by the program", false, 0, false},
        {"spin edit by the program", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        auto* before = new TEdit(&form);
        before->SetParent(&form);
        TWinControl* box = nullptr;
        if (c.spin) {
            auto* spin = new TSpinEdit(&form);
            spin->SetValue(1971);
            box = spin;
        } else {
            auto* edit = new TEdit(&form);
            edit->SetText("1971");
            box = edit;
        }
        box->SetParent(&form);
        box->SetTop(40);
        auto* after = new TEdit(&form);
        after->SetParent(&form);
        after->SetTop(80);
        form.Show();
        QCoreApplication::processEvents();
        InputSimulator sim(&clock);
        TWinControl* from = c.shift & ssShift ? static_cast<TWinControl*>(after) : before;
        sim.Focus(from);
        if (c.byKeyboard)
            sim.PressKey(from, VK_TAB, c.shift);
        else
            sim.Focus(box);
        ASSERT_EQ(GetFocus(), box);
        QLineEdit* line = qobject_cast<QLineEdit*>(box->Widget());
        if (line == nullptr)
            line = box->Widget()->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(FromQ(line->selectedText()), c.byKeyboard ? "1971" : "");
        form.Hide();
    }
}

// Keys as the window system hands them to the spin box's own edit.
void TypeInto(QWidget* w, const std::string& text)
{
    for (const char c : text) {
        const QString s(QChar::fromLatin1(c));
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, s);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, s);
        QCoreApplication::sendEvent(w, &release);
    }
}

void Leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
}

TEST_F(KeyboardReachTest, ASpinEditKeepsATypedTextThatIsNoNumberAndTakesTheNumbersTyped)
{
    struct Case {
        const char* typed;
        int min, max;
        const char* shown;  // after the box is left
        int value;
    };
    const std::vector<Case> cases = {
        {"19x1", 0, 0, "19x1", 19},  // the digits before the letter were a number
        {"1971", 0, 0, "1971", 1971},
        {"abc", 0, 0, "abc", 2000},
        {"40", 1, 31, "40", 4},      // a number past the bounds is refused: the "4" typed was a value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TForm form(nullptr);
        auto* before = new TEdit(&form);
        before->SetParent(&form);
        auto* spinEdit = new TSpinEdit(&form);
        spinEdit->SetParent(&form);
        spinEdit->SetTop(40);
        TSpinEdit& spin = *spinEdit;
        spin.SetMinValue(c.min);
        spin.SetMaxValue(c.max);
        spin.SetValue(c.max > 0 ? 12 : 2000);
        std::vector<int> seen;
        spin.OnChange = [&](TObject*) { seen.push_back(spin.Value()); };
        auto* box = qobject_cast<QSpinBox*>(spin.Widget());
        ASSERT_NE(box, nullptr);
        QLineEdit* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        form.Show();
        QCoreApplication::processEvents();
        // Entered by Tab, the box's text stands selected: what is typed replaces it.
        InputSimulator sim(&clock);
        sim.Focus(before);
        sim.PressKey(before, VK_TAB);
        ASSERT_EQ(GetFocus(), &spin);
        TypeInto(edit, c.typed);
        Leave(box);
        EXPECT_EQ(FromQ(edit->text()), c.shown);
        EXPECT_EQ(spin.Text(), c.shown);
        EXPECT_EQ(spin.Value(), c.value);
        // A value the program sets replaces what was typed.
        spin.SetValue(c.max > 0 ? 5 : 1950);
        EXPECT_EQ(spin.Text(), c.max > 0 ? "5" : "1950");
        EXPECT_EQ(FromQ(edit->text()), spin.Text());
    }
}

// The spin edit holds what the person types and what the program sets. Against a
// plain model (the value, the text shown) after every step of a random run: a
// value set or stepped shows as its number, a typed text stays as typed, and the
// value is the last whole number the text held while it was typed. The seeds are
// fixed; TORVANE_SPIN_SEEDS asks for that many more.
TEST_F(KeyboardReachTest, ASpinEditHoldsWhatIsTypedAndSetInAnyOrder)
{
    std::vector<std::uint32_t> seeds = {1, 7, 2024};
    if (const char* more = std::getenv("TORVANE_SPIN_SEEDS"))
        for (std::uint32_t i = 0, n = static_cast<std::uint32_t>(std::atoi(more)); i < n; ++i)
            seeds.push_back(1000 + i);
    for (const std::uint32_t seed : seeds) {
        std::mt19937 random(seed);
        const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        TSpinEdit spin(nullptr);
        spin.SetValue(1990);
        InputSimulator sim(&clock);
        auto* box = qobject_cast<QSpinBox*>(spin.Widget());
        QLineEdit* edit = box->findChild<QLineEdit*>();
        int value = 1990;
        std::string text = "1990";
        std::string done;
        for (int step = 0; step < 30; ++step) {
            switch (pick(4)) {
            case 0: {
                // A text typed over the whole box: no leading zero, at most six characters.
                std::string typed(1, "123456789x"[pick(10)]);
                for (int n = pick(6); n > 0; --n)
                    typed += "0123456789x"[pick(11)];
                done += " type \"" + typed + "\"";
                // Home, Shift+End: the person selects the box's whole text first.
                sim.PressKey(&spin, VK_HOME);
                sim.PressKey(&spin, VK_END, ssShift);
                TypeInto(edit, typed);
                for (std::size_t k = 1; k <= typed.size(); ++k)
                    if (typed.find('x') >= k)
                        value = std::stoi(typed.substr(0, k));
                text = typed;
                break;
            }
            case 1: {
                const int v = 1900 + pick(200);
                done += " set " + std::to_string(v);
                spin.SetValue(v);
                value = v;
                text = std::to_string(v);
                break;
            }
            case 2: {
                const int steps = pick(2) == 0 ? -1 : 1;
                done += steps < 0 ? " down" : " up";
                box->stepBy(steps);
                value += steps;
                text = std::to_string(value);
                break;
            }
            default:
                done += " leave";
                Leave(box);
                break;
            }
            const std::string where = "seed " + std::to_string(seed) + ":" + done;
            ASSERT_EQ(spin.Value(), value) << where;
            ASSERT_EQ(spin.Text(), text) << where;
            ASSERT_EQ(FromQ(edit->text()), text) << where;
        }
    }
}

// A form with a page control of four sheets (the third without its tab) and, on
// each, a self-drawn edit and a standard one.
class Pages {
public:
    Pages()
    {
        form.SetClientWidth(400);
        form.SetClientHeight(300);
        pages = new TPageControl(&form);
        pages->SetParent(&form);
        pages->SetBounds(0, 0, 300, 300);
        for (int i = 0; i < 4; ++i) {
            auto* sheet = new TTabSheet(&form);
            sheet->SetPageControl(pages);
            sheet->SetCaption("Página " + std::to_string(i));
            auto* drawn = new TMaskEdit(&form);
            drawn->SetParent(sheet);
            drawn->SetBounds(8, 8, 80, 21);
            auto* standard = new TEdit(&form);
            standard->SetParent(sheet);
            standard->SetBounds(8, 40, 80, 21);
            sheets.push_back(sheet);
            firsts.push_back(drawn);
            standards.push_back(standard);
        }
        sheets[2]->SetTabVisible(false);
        outside = new TButton(&form);
        outside->SetParent(&form);
        outside->SetBounds(310, 8, 80, 25);
        pages->OnChange = [this](TObject*) { changes.push_back(pages->ActivePageIndex()); };
    }

    TForm form{nullptr};
    TPageControl* pages;
    std::vector<TTabSheet*> sheets;
    std::vector<TMaskEdit*> firsts;
    std::vector<TEdit*> standards;
    TButton* outside;
    std::vector<int> changes;
};

TEST_F(KeyboardReachTest, CtrlTabAndCtrlPageKeysTurnThePagesFromAnyControlOfTheForm)
{
    struct Case {
        const char* name;
        std::uint16_t vk;
        TShiftState shift;
        std::vector<int> pages;  // after each of three presses
    };
    const std::vector<Case> cases = {
        {"Ctrl+Tab", VK_TAB, ssCtrl, {1, 3, 0}},
        {"Ctrl+Shift+Tab", VK_TAB, ssCtrl | ssShift, {3, 1, 0}},
        {"Ctrl+PgDn", VK_NEXT, ssCtrl, {1, 3, 0}},
        {"Ctrl+PgUp", VK_PRIOR, ssCtrl, {3, 1, 0}},
    };
    struct From {
        const char* name;
        std::function<TWinControl*(Pages&)> control;
    };
    const std::vector<From> froms = {
        {"a self-drawn edit on the page", [](Pages& p) { return static_cast<TWinControl*>(p.firsts[0]); }},
        {"a standard edit on the page", [](Pages& p) { return static_cast<TWinControl*>(p.standards[0]); }},
        {"a button beside the pages", [](Pages& p) { return static_cast<TWinControl*>(p.outside); }},
    };
    for (const From& from : froms)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " from " + from.name);
            Pages p;
            p.form.Show();
            InputSimulator sim(&clock);
            TWinControl* start = from.control(p);
            sim.Focus(start);
            for (std::size_t i = 0; i < c.pages.size(); ++i) {
                sim.PressKey(GetFocus(), c.vk, c.shift);
                EXPECT_EQ(p.pages->ActivePageIndex(), c.pages[i]) << "press " << i + 1;
            }
            EXPECT_EQ(p.changes, c.pages) << "each turn is told";
            // The focus left on a page goes to the page shown; one beside the pages stays.
            EXPECT_EQ(GetFocus(), start == p.outside ? static_cast<TWinControl*>(p.outside)
                                                     : static_cast<TWinControl*>(p.firsts[0]));
            p.form.Hide();
        }
}

TEST_F(KeyboardReachTest, AnchoredControlsFollowTheirParentAsItIsResized)
{
    // As the class library streams them: akLeft, akTop, akRight, akBottom.
    constexpr unsigned akLeft = 1, akTop = 2, akRight = 4, akBottom = 8;
    struct Case {
        const char* name;
        unsigned anchors;
        TRect after;  // the control at (10, 20, 100 x 50) in a 400 x 300 client grown to 500 x 360
    };
    const std::vector<Case> cases = {
        {"left and top", akLeft | akTop, Bounds(10, 20, 100, 50)},
        {"all four", akLeft | akTop | akRight | akBottom, Bounds(10, 20, 200, 110)},
        {"top and right", akTop | akRight, Bounds(110, 20, 100, 50)},
        {"right and bottom", akRight | akBottom, Bounds(110, 80, 100, 50)},
        {"left, top and right", akLeft | akTop | akRight, Bounds(10, 20, 200, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        form.SetClientWidth(400);
        form.SetClientHeight(300);
        auto* button = new TButton(&form);
        button->SetParent(&form);
        button->SetBounds(10, 20, 100, 50);
        button->KeptSettings().Anchors = c.anchors;
        form.Show();
        form.SetClientWidth(500);
        form.SetClientHeight(360);
        EXPECT_EQ(button->BoundsRect(), c.after);
        // And back: the distances to the anchored edges are those it had.
        form.SetClientWidth(400);
        form.SetClientHeight(300);
        EXPECT_EQ(button->BoundsRect(), Bounds(10, 20, 100, 50));
        form.Hide();
    }
}

}  // namespace
}  // namespace plat::test

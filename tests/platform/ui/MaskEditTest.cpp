#include <string>
#include <vector>

#include "platform/ui/input/Caret.h"
#include "platform/ui/input/Clipboard.h"
#include "platform/ui/controls/EditMessages.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/controls/MaskEdit.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

// A parent that records the texts its edit reports as changed.
class Parent : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<std::string> changes;

    void WndProc(TMessage& m) override
    {
        if (m.Msg == WM_COMMAND && HiWord(m.WParam) == EN_CHANGE)
            changes.push_back(reinterpret_cast<TCustomMaskEdit*>(m.LParam)->Text());
        TCustomControl::WndProc(m);
    }
};

class MaskEditTest : public UiTest {
protected:
    MaskEditTest()
    {
        edit = new TMaskEdit(&parent);
        edit->SetParent(&parent);
        edit->SetBounds(0, 0, 200, 24);
        sim.Focus(edit);
    }

    Parent parent{nullptr};
    TMaskEdit* edit;
    InputSimulator sim{&clock};
};

TEST_F(MaskEditTest, TypedCharactersGoInWholeAndTheParentHearsOfEachChange)
{
    sim.Type(edit, "Ação");
    EXPECT_EQ(edit->Text(), "Ação");
    EXPECT_EQ(edit->CaretPos(), 6);
    EXPECT_EQ(parent.changes, (std::vector<std::string>{"A", "Aç", "Açã", "Ação"}));
    EXPECT_TRUE(edit->Modified());

    // Left steps over a whole character; Shift+Home selects back to the start.
    sim.PressKey(edit, VK_LEFT);
    sim.PressKey(edit, VK_LEFT);
    EXPECT_EQ(edit->CaretPos(), 3);
    sim.PressKey(edit, VK_HOME, ssShift);
    EXPECT_EQ(edit->SelText(), "Aç");
    sim.PressKey(edit, VK_DELETE);
    EXPECT_EQ(edit->Text(), "ão");
    sim.PressKey(edit, VK_END);
    sim.PressKey(edit, VK_BACK);
    EXPECT_EQ(edit->Text(), "ã");

    // A text set by the program is announced, but not with the multi-line style.
    parent.changes.clear();
    edit->SetText("novo");
    EXPECT_EQ(edit->CaretPos(), 0);
    EXPECT_FALSE(edit->Modified());
    edit->SetMultiLineStyle(true);
    edit->SetText("outro");
    EXPECT_EQ(parent.changes, (std::vector<std::string>{"novo"}));
}

TEST_F(MaskEditTest, LengthLimitAndMaskRefuseWhatDoesNotFit)
{
    struct Case {
        const char* mask;
        int maxLength;
        const char* typed;
        const char* text;
    } const cases[] = {
        {"", 3, "Ação", "Açã"},              // characters, not bytes
        {"", 0, "livre", "livre"},
        {"00/00;1;_", 0, "12/345", "12/34"},  // no more than the mask's positions
        {"00/00;1;_", 0, "1a2", "12"},       // a letter where a digit goes
        {"00/00;1;_", 0, "12-3", "12"},      // the literal must be typed as it stands
        {"LL\\0A", 0, "ab10", "ab0"},         // an escaped class character is a literal
        {"!>LLL", 0, "éçx", "éçx"},          // case marks take no position
    };
    for (const Case& c : cases) {
        edit->SetText("");
        edit->SetEditMask(c.mask);
        edit->SetMaxLength(c.maxLength);
        sim.Type(edit, c.typed);
        EXPECT_EQ(edit->Text(), c.text) << c.mask << " " << c.typed;
    }
}

TEST_F(MaskEditTest, ClipboardCommandsWorkThroughTheirMessages)
{
    sim.Type(edit, "chuva");
    sim.PressKey(edit, 'A', ssCtrl);
    sim.Type(edit, "\x03");  // Ctrl+C
    EXPECT_EQ(Clipboard().AsText(), "chuva");
    sim.Type(edit, "\x18");  // Ctrl+X
    EXPECT_EQ(edit->Text(), "");
    Clipboard().SetAsText("linha um\r\nlinha dois");
    sim.PressKey(edit, VK_INSERT, ssShift);
    EXPECT_EQ(edit->Text(), "linha um");
    // Home and Shift+Right over "linha ", and Delete clears what they took.
    sim.PressKey(edit, VK_HOME, 0);
    for (int i = 0; i < 6; ++i)
        sim.PressKey(edit, VK_RIGHT, ssShift);
    sim.PressKey(edit, VK_DELETE, 0);
    EXPECT_EQ(edit->Text(), "um");
    sim.Type(edit, "\x16");  // Ctrl+V
    EXPECT_EQ(edit->Text(), "linha umum");
}

TEST_F(MaskEditTest, TheTextIsPaintedInsideTheFormatRectangle)
{
    edit->SetFormatRect(Rect(20, 2, 180, 22));
    sim.Type(edit, "WWW");
    edit->Update();
    const TColor background = edit->WindowPixel(5, 5);
    int inked = 0;
    int inkedOutside = 0;
    for (int y = 0; y < edit->ClientHeight(); ++y)
        for (int x = 0; x < edit->ClientWidth(); ++x)
            if (edit->WindowPixel(x, y) != background)
                ++(x < 20 ? inkedOutside : inked);
    EXPECT_GT(inked, 30);
    EXPECT_EQ(inkedOutside, 0);
}

// A text typed past the box's right edge scrolls; the shorter text typed over it
// afterwards shows from its first character, the caret right after its last.
TEST_F(MaskEditTest, AShorterTextTypedOverALongOneShowsFromItsStart)
{
    edit->SetBounds(0, 0, 40, 24);
    sim.Type(edit, "2000000000,1");
    ASSERT_GT(edit->Canvas().TextWidth(edit->Text()), edit->FormatRect().Right - edit->FormatRect().Left);
    sim.PressKey(edit, 'A', ssCtrl);
    sim.Type(edit, "6,9");
    EXPECT_EQ(edit->Text(), "6,9");
    EXPECT_EQ(GetCaretPos().X, edit->FormatRect().Left + edit->Canvas().TextWidth("6,9"));
}

}  // namespace
}  // namespace plat::test

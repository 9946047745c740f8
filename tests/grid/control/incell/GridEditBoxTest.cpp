#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "grid/control/incell/GridEditBox.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/plain/Grid.h"
#include "grid/support/common/TSGLib.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Clipboard.h"
#include "tests/grid/control/InCellTestSupport.h"

namespace grid {
namespace {

// A mask that lets only digits in, as a concrete mask component would.
class DigitsMask : public TtsMaskDef {
public:
    unsigned Options() const override { return moCheckInput; }
    unsigned Flags() const override { return 0; }
    bool CheckInput(const std::string&, std::string& insert, bool, int, int position) const override
    {
        lastPosition = position;
        return insert.find_first_not_of("0123456789") == std::string::npos;
    }
    bool CheckText(const std::string&, bool, std::string&) const override { return true; }
    mutable int lastPosition = 0;
};

class Masks : public TtsMaskDefsComponent {
public:
    using TtsMaskDefsComponent::TtsMaskDefsComponent;
    TtsMaskDef* FindMask(const plat::Variant& name) const override
    {
        ++lookups;
        return plat::VarToStr(name) == "Digitos" ? const_cast<DigitsMask*>(&digits) : nullptr;
    }
    void Changed() { NotifyItemChanged(); }
    DigitsMask digits;
    mutable int lookups = 0;
};

// A single-line box over a cell, as the grid places it: 3 pixels right of the
// cell's left edge, one text line high.
class EditBoxTest : public testing::InCellTest<TtsGridEditBox> {
protected:
    EditBoxTest()
    {
        box->SetLeftOffset(3);
        box->SetColor(plat::clWhite);
        box->SetBounds(23, 20, 80, 13);
        box->OnChange = [this](plat::TObject*, bool valueChanged) {
            if (valueChanged)
                ++valueChanges;
        };
        box->OnAfterKeyDown = [this](plat::TObject*, std::uint16_t& key, plat::TShiftState) {
            passedKeys.push_back(key);
        };
        sim.Focus(box);
    }

    int W(const std::string& s) { return box->Canvas().TextWidth(s); }
    void Keys(const std::vector<std::uint16_t>& keys, plat::TShiftState shift = 0)
    {
        for (const std::uint16_t k : keys)
            sim.PressKey(box, k, shift);
    }
    // A wrapping box of the given size.
    void Wrapping(int width, int height)
    {
        box->SetBounds(23, 20, width, height);
        ASSERT_TRUE(box->WrapMode());
    }
    std::string LineText(int line)
    {
        const int start = box->LineStart(line);
        const int end = line + 1 < box->LineCount() ? box->LineStart(line + 1) : static_cast<int>(box->Text().size());
        return box->Text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }

    int valueChanges = 0;
    std::vector<std::uint16_t> passedKeys;
};

TEST_F(EditBoxTest, TypingAndDeletingWorkOnWholeCharacters)
{
    EXPECT_FALSE(box->WrapMode());  // one line high: never wraps
    sim.Type(box, "Estação €");
    EXPECT_EQ(box->Text(), "Estação €");
    EXPECT_EQ(box->Caret(), 13);
    EXPECT_TRUE(box->Modified());
    EXPECT_EQ(box->SavedText(), "");

    // A character's first bytes show nothing until its last byte arrives.
    sim.Type(box, "\xE2\x82");
    EXPECT_EQ(box->Text(), "Estação €");
    sim.Type(box, "\xAC");
    EXPECT_EQ(box->Text(), "Estação €€");

    struct Step {
        std::vector<std::uint16_t> keys;
        const char* text;
        int caret;
    } const steps[] = {
        {{plat::VK_BACK}, "Estação €", 13},
        {{plat::VK_BACK}, "Estação ", 10},
        {{plat::VK_LEFT, plat::VK_LEFT, plat::VK_BACK}, "Estaço ", 6},
        {{plat::VK_DELETE}, "Estaç ", 6},
        {{plat::VK_LEFT, plat::VK_DELETE}, "Esta ", 4},
        {{plat::VK_HOME, plat::VK_BACK, plat::VK_DELETE}, "sta ", 0},
    };
    for (const Step& s : steps) {
        Keys(s.keys);
        EXPECT_EQ(box->Text(), s.text);
        EXPECT_EQ(box->Caret(), s.caret) << s.text;
        EXPECT_EQ(box->SelLength(), 0);
    }
    EXPECT_EQ(box->SavedText(), "");
}

TEST_F(EditBoxTest, ShiftArrowsExtendTheSelectionFromItsAnchor)
{
    box->SetText("Chuva mensal");
    struct Step {
        std::uint16_t key;
        plat::TShiftState shift;
        int selStart;
        int selLength;
        int caret;
    } const steps[] = {
        {plat::VK_RIGHT, plat::ssShift, 0, 1, 1},
        {plat::VK_RIGHT, plat::ssShift, 0, 2, 2},
        {plat::VK_RIGHT, plat::ssShift | plat::ssCtrl, 0, 6, 6},  // to the next word
        {plat::VK_LEFT, plat::ssShift, 0, 5, 5},
        {plat::VK_HOME, plat::ssShift, 0, 0, 0},
        {plat::VK_END, 0, 12, 0, 12},
        {plat::VK_LEFT, 0, 11, 0, 11},
        {plat::VK_LEFT, plat::ssShift, 10, 1, 10},
        {plat::VK_RIGHT, plat::ssShift, 11, 0, 11},  // back over the anchor
        {plat::VK_RIGHT, plat::ssShift, 11, 1, 12},
    };
    for (const Step& s : steps) {
        sim.PressKey(box, s.key, s.shift);
        EXPECT_EQ(box->SelStart(), s.selStart) << s.key;
        EXPECT_EQ(box->SelLength(), s.selLength) << s.key;
        EXPECT_EQ(box->Caret(), s.caret) << s.key;
    }
    EXPECT_EQ(box->GetSelText(), "l");
    EXPECT_TRUE(passedKeys.empty());

    // With all selected the arrows belong to the grid, Home and End to the box.
    sim.PressKey(box, 'A', plat::ssCtrl);
    Keys({plat::VK_LEFT, plat::VK_RIGHT, plat::VK_UP, plat::VK_DOWN});
    sim.PressKey(box, plat::VK_END, plat::ssCtrl);
    EXPECT_EQ(passedKeys, (std::vector<std::uint16_t>{plat::VK_LEFT, plat::VK_RIGHT, plat::VK_UP, plat::VK_DOWN,
                                                      plat::VK_END}));
    passedKeys.clear();
    sim.PressKey(box, plat::VK_END);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->Caret(), 12);
    // Right at the end goes to the grid once; held down it stays in the box.
    sim.KeyDown(box, plat::VK_RIGHT);
    sim.KeyDown(box, plat::VK_RIGHT);
    sim.KeyUp(box, plat::VK_RIGHT);
    EXPECT_EQ(passedKeys, std::vector<std::uint16_t>{plat::VK_RIGHT});
}

TEST_F(EditBoxTest, ClipboardCutCopyAndPasteRoundTrip)
{
    box->SetText("Estação Pluviométrica");
    box->SetSelStart(10);
    box->SetSelLength(100);  // cut at the text's end
    EXPECT_EQ(box->GetSelText(), "Pluviométrica");
    EXPECT_EQ(box->GetSelStartChars(), 8);  // "Estação " is 10 bytes
    EXPECT_EQ(box->GetSelLengthChars(), 13);

    sim.PressKey(box, 'X', plat::ssCtrl);
    EXPECT_EQ(plat::Clipboard().AsText(), "Pluviométrica");
    EXPECT_EQ(box->Text(), "Estação ");
    sim.PressKey(box, plat::VK_HOME);
    sim.PressKey(box, 'V', plat::ssCtrl);
    EXPECT_EQ(box->Text(), "PluviométricaEstação ");
    EXPECT_EQ(box->Caret(), 14);
    sim.PressKey(box, plat::VK_HOME, plat::ssShift);
    sim.PressKey(box, plat::VK_INSERT, plat::ssCtrl);
    EXPECT_EQ(plat::Clipboard().AsText(), "Pluviométrica");
    sim.PressKey(box, plat::VK_END);
    sim.PressKey(box, plat::VK_INSERT, plat::ssShift);
    EXPECT_EQ(box->Text(), "PluviométricaEstação Pluviométrica");
    EXPECT_EQ(box->SavedText(), "Estação Pluviométrica");

    // Pasted line breaks go in as they are; typed ones become CR LF.
    plat::Clipboard().SetAsText("a\rb");
    box->SetText("");
    EXPECT_TRUE(box->PasteFromClipboard(true));
    EXPECT_EQ(box->Text(), "a\rb");
    sim.PressKey(box, plat::VK_RETURN, plat::ssCtrl);
    EXPECT_EQ(box->Text(), "a\rb\r\n");

    // Over the length limit nothing goes in, though the clipboard held text.
    box->SetText("1234");
    box->SetMaxLength(5);
    plat::Clipboard().SetAsText("56");
    EXPECT_TRUE(box->PasteFromClipboard(true));
    EXPECT_EQ(box->Text(), "1234");
    plat::Clipboard().Clear();
    EXPECT_FALSE(box->PasteFromClipboard(true));
}

TEST_F(EditBoxTest, LengthLimitCountsCharactersAndALineBreakAsTwo)
{
    struct Case {
        const char* text;
        const char* typed;
        bool ctrlEnter;
        const char* result;
    } const cases[] = {
        {"Ação", "xy", false, "Açãox"},   // four characters take one more
        {"Açã", "", true, "Açã\r\n"},     // a line break counts as two
        {"Ação", "", true, "Ação"},
    };
    box->SetMaxLength(5);
    for (const Case& c : cases) {
        box->SetText(c.text);
        sim.PressKey(box, plat::VK_END);
        sim.Type(box, c.typed);
        if (c.ctrlEnter)
            sim.PressKey(box, plat::VK_RETURN, plat::ssCtrl);
        EXPECT_EQ(box->Text(), c.result);
    }
    box->SetMaxLength(-5);
    EXPECT_EQ(box->MaxLength(), 0);
}

TEST_F(EditBoxTest, TheMaskRefusesACharacterUnlessTheGridAcceptsIt)
{
    Masks masks(nullptr);
    box->SetMaskDefs(&masks);
    box->SetMaskName("Digitos");
    std::string refused;
    bool accept = false;
    box->OnInvalidKeys = [&](plat::TObject*, const std::string& keys, bool& a) {
        refused += keys;
        a = accept;
    };
    sim.Type(box, "12a3");
    EXPECT_EQ(box->Text(), "123");
    EXPECT_EQ(refused, "a");
    EXPECT_EQ(masks.digits.lastPosition, 3);  // the 1-based place of the last insertion
    EXPECT_EQ(masks.lookups, 1);               // found once, then kept
    accept = true;
    sim.Type(box, "b");
    EXPECT_EQ(box->Text(), "123b");

    // A changed definition makes the box look its mask up again.
    masks.Changed();
    sim.Type(box, "4");
    EXPECT_EQ(masks.lookups, 2);
    box->SetMaskDefs(nullptr);
    EXPECT_EQ(box->GetMask(), nullptr);
}

TEST_F(EditBoxTest, EscRestoresTheSavedTextAndThenGoesToTheGrid)
{
    box->SetText("12,5");
    sim.PressKey(box, plat::VK_ESCAPE);  // nothing changed: the grid gets it
    EXPECT_EQ(passedKeys, std::vector<std::uint16_t>{plat::VK_ESCAPE});
    passedKeys.clear();

    sim.PressKey(box, plat::VK_END);
    sim.Type(box, "3");
    sim.PressKey(box, plat::VK_BACK);
    sim.PressKey(box, plat::VK_BACK);
    EXPECT_EQ(box->Text(), "12,");
    EXPECT_EQ(box->SavedText(), "12,5");
    valueChanges = 0;
    sim.PressKey(box, plat::VK_ESCAPE);
    EXPECT_EQ(box->Text(), "12,5");
    EXPECT_EQ(box->GetSelText(), "12,5") << "given back selected, for the next typing to replace";
    EXPECT_FALSE(box->Modified());
    EXPECT_TRUE(passedKeys.empty());
    EXPECT_GE(valueChanges, 1);

    // The grid may undo its own way: the box keeps its text, the key is still used.
    box->OnExitEdit = [](plat::TObject*, bool, bool& handled) { handled = true; };
    sim.Type(box, "0");
    sim.PressKey(box, 'Z', plat::ssCtrl);
    EXPECT_EQ(box->Text(), "0");
    EXPECT_TRUE(passedKeys.empty());
}

TEST_F(EditBoxTest, TheCaretOfSingleLineTextStaysInTheBoxForEitherAlignment)
{
    const std::string text = "precipitação mensal acumulada na estação";
    // Left-aligned: typing past the edge scrolls so that the caret stands in the
    // left three quarters; Home scrolls back to the start.
    sim.Type(box, text);
    EXPECT_GT(box->HorzOffset(), 0);
    EXPECT_GE(box->CaretX(), 0);
    EXPECT_LE(box->CaretX(), 60);
    EXPECT_EQ(box->CaretX(), W(text.substr(static_cast<std::size_t>(box->HorzOffset()))));
    sim.PressKey(box, plat::VK_HOME);
    EXPECT_EQ(box->HorzOffset(), 0);
    EXPECT_EQ(box->CaretX(), 0);

    // Right-aligned: the text's end keeps to the right edge (one pixel margin)
    // while the caret moves left, until the caret would leave the box.
    box->SetAlignment(htaRight);
    box->SetText(text);
    EXPECT_EQ(box->Caret(), static_cast<int>(text.size()));
    EXPECT_EQ(box->CaretX(), 79);
    for (int i = 0; i < 5; ++i)
        sim.PressKey(box, plat::VK_LEFT);
    EXPECT_EQ(box->HorzOffset(), static_cast<int>(text.size()));
    EXPECT_EQ(box->CaretX(), 79 - W("tação"));
    Paint();
    int rightmostInk = -1;
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 13; ++y)
            if (Pixel(x, y) != plat::clWhite)
                rightmostInk = std::max(rightmostInk, x);
    EXPECT_GE(rightmostInk, 75);
    EXPECT_LE(rightmostInk, 78);
    sim.PressKey(box, plat::VK_HOME);
    EXPECT_EQ(box->Caret(), 0);
    EXPECT_LT(box->HorzOffset(), static_cast<int>(text.size()));
    EXPECT_GE(box->CaretX(), 0);
    EXPECT_LT(box->CaretX(), 80);
}

TEST_F(EditBoxTest, HomeEndAndBackspaceFollowTheLinesOfWrappedText)
{
    Wrapping(70, 60);
    box->SetText("Chuva mensal acumulada\r\nsegunda linha");
    ASSERT_GE(box->LineCount(), 3);
    // The first line breaks softly, the line before the CR LF ends with it.
    const int soft = box->LineStart(1);
    int hard = 0;
    for (int i = 0; i + 1 < box->LineCount(); ++i)
        if (LineText(i).size() >= 2 && LineText(i).substr(LineText(i).size() - 2) == "\r\n")
            hard = i;
    ASSERT_GT(hard, 0);

    struct Case {
        int from;  // a position inside the line
        int line;
        int home;
        int end;
        int endLine;  // the line the caret belongs to after End
    };
    const int hardStart = box->LineStart(hard);
    const int breakAt = box->LineStart(hard + 1) - 2;
    const Case cases[] = {
        {2, 0, 0, soft, 0},                        // a soft break: the very end
        {hardStart + 1, hard, hardStart, breakAt, hard},  // before the line break
    };
    for (const Case& c : cases) {
        box->PlaceCaret(c.from, true);
        EXPECT_EQ(box->CaretLine(), c.line);
        sim.PressKey(box, plat::VK_END);
        EXPECT_EQ(box->Caret(), c.end);
        EXPECT_EQ(box->CaretLine(), c.endLine);
        sim.PressKey(box, plat::VK_HOME);
        EXPECT_EQ(box->Caret(), c.home);
    }
    // Down keeps the pixel column; in a one-line text Up and Down go to the grid.
    box->PlaceCaret(0, true);
    sim.PressKey(box, plat::VK_DOWN);
    EXPECT_EQ(box->CaretLine(), 1);
    EXPECT_EQ(box->Caret(), soft);

    // Backspace at the start of a soft-wrapped line deletes the last character
    // of the line before.
    const std::string before = box->Text();
    box->PlaceCaret(soft, true);
    ASSERT_EQ(box->CaretLine(), 1);
    ASSERT_EQ(box->CaretColumn(), 0);
    sim.PressKey(box, plat::VK_BACK);
    EXPECT_EQ(box->Text(), before.substr(0, static_cast<std::size_t>(soft - 1)) +
                               before.substr(static_cast<std::size_t>(soft)));

    // Typed text wraps as it goes; the caret follows it onto the last line.
    box->SetText("");
    sim.Type(box, "Chuva mensal acumulada na estação");
    ASSERT_GE(box->LineCount(), 3);
    EXPECT_EQ(box->Caret(), static_cast<int>(box->Text().size()));
    EXPECT_EQ(box->CaretLine(), box->LineCount() - 1);
    EXPECT_EQ(box->CaretX(), W(LineText(box->LineCount() - 1)));
    EXPECT_EQ(box->CaretY(), (box->LineCount() - 1) * box->LineHeight());

    // Page Down moves a box's height of lines and scrolls them into view; on
    // the last line it gives the key to the grid.
    box->SetBounds(23, 20, 70, 30);
    ASSERT_TRUE(box->WrapMode());
    const int page = 30 / box->LineHeight();
    ASSERT_EQ(page, 2);
    box->SetText("Chuva mensal acumulada na estação de Juazeiro do Norte");
    ASSERT_GE(box->LineCount(), 5);
    passedKeys.clear();
    std::vector<int> caretLines;
    for (int i = 0; i < 5; ++i) {
        sim.PressKey(box, plat::VK_NEXT);
        caretLines.push_back(box->CaretLine());
        EXPECT_GE(box->CaretY(), 0);
        EXPECT_LE(box->CaretY() + box->LineHeight(), 30);
    }
    const int last = box->LineCount() - 1;
    EXPECT_EQ(caretLines[0], 2);
    EXPECT_EQ(caretLines[1], std::min(4, last));
    EXPECT_EQ(caretLines.back(), last);
    EXPECT_EQ(passedKeys.size(), 5u - static_cast<std::size_t>((last + page - 1) / page));
    box->SetBounds(23, 20, 70, 60);

    box->SetText("uma");
    passedKeys.clear();
    Keys({plat::VK_DOWN, plat::VK_UP});
    EXPECT_EQ(passedKeys, (std::vector<std::uint16_t>{plat::VK_DOWN, plat::VK_UP}));
}

TEST_F(EditBoxTest, DraggingTheMouseSelectsAndScrollsWhileOutsideTheBox)
{
    box->SetText("Chuva mensal");
    const int x2 = W("Ch");
    const int x7 = W("Chuva m");
    sim.MouseDown(box, x2, 5);
    EXPECT_EQ(box->Caret(), 2);
    EXPECT_TRUE(box->MouseSelecting());
    sim.MouseMove(box, x7 + 1, 5);
    EXPECT_EQ(box->SelStart(), 2);
    EXPECT_EQ(box->SelLength(), 5);
    sim.MouseMove(box, 1, 5);
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 2);
    sim.MouseUp(box, 1, 5);
    EXPECT_FALSE(box->MouseSelecting());

    // A double click selects all.
    clock.Advance(1000);
    sim.DoubleClick(box, 1, 5);
    EXPECT_TRUE(box->AllSelected());

    // Left of a scrolled box the text scrolls a character per mouse message,
    // and keeps scrolling while the mouse stands still.
    const std::string text = "precipitação mensal acumulada";
    clock.Advance(1000);
    box->SetText("");
    sim.Type(box, text);
    ASSERT_GT(box->HorzOffset(), 0);
    const int end = box->Caret();
    sim.MouseDown(box, 10, 5);
    const int anchor = box->Caret();
    sim.MouseMove(box, -5, 5);
    EXPECT_EQ(box->SelLength(), anchor - box->Caret());
    for (int i = 0; i < 100 && box->HorzOffset() > 0; ++i)
        plat::DispatchPendingMessages();
    EXPECT_EQ(box->HorzOffset(), 0);
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), anchor);
    sim.MouseUp(box, -5, 5);
    EXPECT_LT(anchor, end);
}

// The edited text stands exactly where the grid paints the cell's text.
TEST_F(EditBoxTest, TheBoxPaintsItsTextAsTheCellIsPainted)
{
    struct Case {
        TtsHorzAlignment alignment;
        TtsWordWrap wrap;
        int height;
        const char* text;
    } const cases[] = {
        {htaLeft, wwOff, 13, "Estação 12,5"},
        {htaRight, wwOff, 13, "Estação 12,5"},
        {htaCenter, wwOff, 13, "12,5"},
        {htaLeft, wwOn, 40, "Chuva mensal acumulada na estação"},
        {htaRight, wwOn, 40, "Chuva mensal acumulada na estação"},
    };
    plat::TCustomControl other(nullptr);
    other.SetParent(&parent);
    sim.Focus(&other);  // no caret, no selection
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        box->SetBounds(23, 20, 80, c.height);
        box->SetAlignment(c.alignment);
        box->SetWordWrap(c.wrap);
        box->SetText(c.text);
        box->Invalidate();
        Paint();
        // The cell starts 3 pixels left of the box.
        plat::TBitmap cell(83, c.height);
        cell.Canvas().Font().Assign(&box->Font());
        cell.Canvas().Brush().SetColor(plat::clWhite);
        tsDrawCellText(cell.Canvas(), c.text, c.height, plat::Rect(0, 0, 83, c.height), 3, 0, c.alignment, vtaTop,
                       c.wrap == wwOn, 0);
        int differing = 0;
        int ink = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < 80; ++x) {
                differing += Pixel(x, y) != cell.Canvas().Pixel(x + 3, y);
                ink += Pixel(x, y) != plat::clWhite;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(ink, 20);
    }
}


// A grid made by a form in the form's font, and its editors, measure with what the
// text engine made of that font for the form; a grid of a form in another font keeps
// its own, and measures in it.
TEST(GridEditorFontTest, AGridMadeByAFormAndItsEditorsShareTheFaceOfTheFormsFont)
{
    plat::TForm form(nullptr);
    TtsGrid grid(&form);
    EXPECT_EQ(grid.Font().Face(), form.Font().Face());
    for (const TtsControlType type : {ctText, ctCheck})
        EXPECT_EQ(grid.GetEditControl(type)->Control().Font().Face(), form.Font().Face()) << type;

    plat::TForm larger(nullptr);
    larger.Font().SetSize(14);
    TtsGrid apart(&larger);
    EXPECT_NE(apart.Font().Face(), larger.Font().Face());
    EXPECT_EQ(apart.GetEditControl(ctText)->Control().Font().Face(), apart.Font().Face());
}
}  // namespace
}  // namespace grid

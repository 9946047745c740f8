#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "grid/control/incell/GridCheckBox.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/InCellTestSupport.h"

namespace grid {
namespace {

// The box as the grid's check adapter sets it up, in a yellow cell.
class CheckBoxTest : public testing::InCellTest<TtsGridCheckBox> {
protected:
    CheckBoxTest()
    {
        box->SetCtl3D(false);
        box->SetColor(plat::clYellow);
        box->SetBounds(10, 10, 25, 19);
        box->OnChange = [this](plat::TObject*, bool valueChanged) { changes += valueChanged ? "V" : "s"; };
        box->OnEdited = [this](plat::TObject*, bool edited, bool byUser, bool fromKeyboard) {
            edits += std::string(edited ? "E" : "e") + (byUser ? "U" : "u") + (fromKeyboard ? "K" : "k");
        };
        box->OnAfterKeyDown = [this](plat::TObject*, std::uint16_t& key, plat::TShiftState) {
            passedKeys.push_back(key);
        };
        sim.Focus(box);
    }

    // The glyph's top-left corner in a 25 by 19 box without the 3-D look.
    static constexpr int kGlyphX = 6;
    static constexpr int kGlyphY = 3;
    plat::TColor GlyphPixel(int x, int y) { return Pixel(kGlyphX + x, kGlyphY + y); }
    std::set<plat::TColor> InnerColours()
    {
        std::set<plat::TColor> out;
        for (int y = 2; y < 11; ++y)
            for (int x = 2; x < 11; ++x)
                out.insert(GlyphPixel(x, y));
        return out;
    }

    std::string changes;
    std::string edits;
    std::vector<std::uint16_t> passedKeys;
};

TEST_F(CheckBoxTest, SpaceCyclesTheStatesAndTheValuesFollowTheValuesText)
{
    struct Case {
        bool allowGrayed;
        const char* values;
        plat::Variant start;
        std::vector<int> states;
        std::vector<plat::Variant> valuesSeen;
    };
    const std::vector<Case> cases = {
        {false, "", 0, {1, 0, 1}, {1, 0, 1}},
        {true, "", 0, {1, 2, 0}, {1, 2, 0}},
        {true, "Sim|Não|Talvez", "Não", {1, 2, 0}, {"Sim", "Talvez", "Não"}},
        // Parts that repeat fold their states together: grayed reads as checked.
        {true, "S|N|S", "N", {1, 1, 1}, {"S", "S", "S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        box->SetAllowGrayed(c.allowGrayed);
        box->SetCheckBoxValues(c.values);
        box->SetCheckValue(c.start, false, false);
        EXPECT_EQ(box->State(), plat::cbUnchecked);
        changes.clear();
        edits.clear();
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            sim.PressKey(box, plat::VK_SPACE);
            EXPECT_EQ(box->State(), c.states[i]) << i;
            EXPECT_EQ(plat::VarToStr(box->Value()), plat::VarToStr(c.valuesSeen[i])) << i;
        }
        EXPECT_EQ(changes, "VVV");
        EXPECT_EQ(edits, "EuKEuKEuK");
        EXPECT_TRUE(box->Modified());
    }
}

TEST_F(CheckBoxTest, EscUndoesTheTogglesOfTheEditAndOtherwiseGoesToTheGrid)
{
    box->SetAllowGrayed(true);
    box->SetCheckValue(1, false, false);
    sim.PressKey(box, plat::VK_ESCAPE);  // nothing toggled: the grid gets it
    EXPECT_EQ(passedKeys, std::vector<std::uint16_t>{plat::VK_ESCAPE});

    sim.PressKey(box, plat::VK_SPACE);
    sim.PressKey(box, plat::VK_SPACE);
    EXPECT_EQ(box->State(), plat::cbUnchecked);
    passedKeys.clear();
    changes.clear();
    sim.PressKey(box, plat::VK_ESCAPE);
    EXPECT_EQ(box->State(), plat::cbChecked);
    EXPECT_EQ(box->Value().AsInteger(), 1);
    EXPECT_FALSE(box->Modified());
    EXPECT_TRUE(passedKeys.empty());
    EXPECT_EQ(changes, "VV");  // the restored value, then once more after the key

    // The grid may take the undo over: the box keeps its value.
    box->OnExitEdit = [](plat::TObject*, bool, bool& handled) { handled = true; };
    sim.PressKey(box, plat::VK_SPACE);
    sim.PressKey(box, 'Z', plat::ssCtrl);
    EXPECT_EQ(box->State(), plat::cbGrayed);
}

TEST_F(CheckBoxTest, ARefusedSpaceSwallowsKeysUntilItIsReleased)
{
    box->OnStartEdit = [](plat::TObject*, bool& cancel) { cancel = true; };
    sim.KeyDown(box, plat::VK_SPACE);  // the key itself goes on, as every key does
    sim.Type(box, " ");
    passedKeys.clear();
    sim.PressKey(box, plat::VK_RIGHT);
    sim.PressKey(box, plat::VK_SPACE);
    EXPECT_TRUE(passedKeys.empty());
    sim.KeyUp(box, plat::VK_SPACE);
    EXPECT_EQ(box->State(), plat::cbUnchecked);
    sim.PressKey(box, plat::VK_RIGHT);
    EXPECT_EQ(passedKeys, std::vector<std::uint16_t>{plat::VK_RIGHT});
}

TEST_F(CheckBoxTest, AMousePressTogglesOnlyWhenReleasedOnTheBox)
{
    int clicks = 0;
    box->OnClick = [&](plat::TObject*) { ++clicks; };
    struct Case {
        std::vector<int> movesX;  // where the pointer goes while held
        bool toggles;
    } const cases[] = {
        {{}, true},
        {{35}, false},     // ten pixels right of the box
        {{35, 12}, true},  // and back before the release
        {{-3}, true},      // three pixels left still count as on it
        {{-4}, false},
    };
    for (const Case& c : cases) {
        const int before = box->State();
        sim.MouseDown(box, 12, 9);
        EXPECT_TRUE(box->Pressed());
        int x = 12;
        for (const int to : c.movesX)
            sim.MouseMove(box, x = to, 9);
        sim.MouseUp(box, x, 9);
        EXPECT_FALSE(box->Pressed());
        EXPECT_EQ(box->State() != before, c.toggles) << c.movesX.size();
        clock.Advance(1000);
    }
    EXPECT_EQ(clicks, 5);  // the release counts as a click of the box wherever it lands

    // A double click is two presses: it toggles twice.
    const int before = box->State();
    sim.DoubleClick(box, 12, 9);
    EXPECT_EQ(box->State(), before);
}

TEST_F(CheckBoxTest, EachStyleAndStatePaintsItsPicture)
{
    const plat::TColor white = plat::clWhite, black = plat::clBlack, yellow = plat::clYellow;
    const plat::TColor silver = plat::clSilver, gray = plat::clGray;
    struct Case {
        TtsCheckBoxStyle style;
        int state;
        plat::TColor centre;            // the glyph's middle pixel
        std::set<plat::TColor> inner;   // colours of the inner square
    } const cases[] = {
        {stCheck, 0, white, {white}},
        {stCheck, 1, black, {white, black}},
        {stCheck, 2, gray, {white, silver, gray}},
        {stCross, 0, white, {white}},
        {stCross, 1, black, {white, black}},
        {stCross, 2, black, {white, black}},
        // The flat pictures' white takes the cell's colour.
        {stFlat, 0, yellow, {yellow}},
        {stFlat, 1, black, {yellow, black}},
        {stFlat, 2, yellow, {yellow, black}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.style << "/" << c.state);
        box->SetCheckBoxStyle(c.style);
        box->SetCheckValue(c.state, false, false);
        Paint();
        EXPECT_EQ(GlyphPixel(6, 6), c.centre);
        EXPECT_EQ(InnerColours(), c.inner);
        EXPECT_EQ(Pixel(2, 9), yellow);  // beside the glyph, inside the focus frame
    }
    // The check mark stands where it is drawn: three pixels thick from the left.
    box->SetCheckBoxStyle(stCheck);
    box->SetCheckValue(1, false, false);
    Paint();
    for (const int y : {5, 6, 7})
        EXPECT_EQ(GlyphPixel(3, y), black) << y;
    EXPECT_EQ(GlyphPixel(3, 8), white);
    EXPECT_TRUE(box->CanvasAcquired());
}

TEST_F(CheckBoxTest, ThePressedLookAndTheFocusFrame)
{
    box->SetCheckBoxStyle(stCheck);
    box->SetCheckValue(0, false, false);
    Paint();
    EXPECT_EQ(InnerColours(), std::set<plat::TColor>{plat::clWhite});
    // The focus frame runs 5 pixels left of the glyph and 2 above it.
    std::set<plat::TColor> frame;
    for (int x = kGlyphX - 5; x < kGlyphX + 18; ++x)
        frame.insert(Pixel(x, kGlyphY - 2));
    EXPECT_EQ(frame.size(), 2u);

    sim.KeyDown(box, plat::VK_SPACE);
    sim.Type(box, " ");
    Paint();
    EXPECT_EQ(InnerColours(), std::set<plat::TColor>{plat::clSilver});
    sim.KeyUp(box, plat::VK_SPACE);
    Paint();
    EXPECT_EQ(box->State(), plat::cbChecked);
    EXPECT_EQ(GlyphPixel(4, 4), plat::clWhite);

    // Without the focus (nor the grid's) the frame goes.
    plat::TCustomControl other(nullptr);
    other.SetParent(&parent);
    sim.Focus(&other);
    Paint();
    frame.clear();
    for (int x = kGlyphX - 5; x < kGlyphX + 18; ++x)
        frame.insert(Pixel(x, kGlyphY - 2));
    EXPECT_EQ(frame, std::set<plat::TColor>{plat::clYellow});

    // Losing the capture ends a mouse press's pressed look.
    sim.MouseDown(box, 12, 9);
    EXPECT_TRUE(box->Pressed());
    plat::ReleaseCapture();
    box->ReleasePress();
    Paint();
    EXPECT_FALSE(box->Pressed());
    EXPECT_EQ(GlyphPixel(4, 4), plat::clWhite);
    // The release that follows finds no press to end: the box keeps its state.
    sim.MouseUp(box, 12, 9);
    Paint();
    EXPECT_EQ(box->State(), plat::cbChecked);
    EXPECT_EQ(GlyphPixel(4, 4), plat::clWhite);
}

}  // namespace
}  // namespace grid

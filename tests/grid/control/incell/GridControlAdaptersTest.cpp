#include <gtest/gtest.h>

#include <string>

#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/incell/DefaultGridControl.h"
#include "grid/control/incell/EditGridControl.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/InCellTestSupport.h"

namespace grid {
namespace {

// The adapters over a parent window standing in for the grid, as the grid
// makes them: owned by it, hidden, one pixel square.
class AdaptersTest : public plat::test::UiTest {
protected:
    AdaptersTest()
    {
        parent.SetBounds(0, 0, 300, 200);
        for (TtsCustomGridControl* a : {static_cast<TtsCustomGridControl*>(&edit), static_cast<TtsCustomGridControl*>(&check)}) {
            a->SetGrid(&parent);
            a->SetParent(&parent);
        }
    }

    plat::TCustomControl parent{nullptr};
    TtsEditGridControl edit{&parent};
    TtsCheckGridControl check{&parent};
    TtsDefaultGridControl none{&parent};
    plat::InputSimulator sim{&clock};
};

TEST_F(AdaptersTest, EachAdapterStartsHiddenOwnedByTheGridAndOnePixelSquare)
{
    for (TtsCustomGridControl* a : {static_cast<TtsCustomGridControl*>(&edit), static_cast<TtsCustomGridControl*>(&check)}) {
        EXPECT_FALSE(a->GetVisible());
        EXPECT_EQ(a->GetWidth(), 1);
        EXPECT_EQ(a->GetHeight(), 1);
        EXPECT_EQ(a->Control().Owner(), &parent);
        EXPECT_EQ(a->GetGrid(), &parent);
    }
    EXPECT_FALSE(check.Box().TabStop());
    EXPECT_FALSE(check.Box().Ctl3D());
    EXPECT_TRUE(edit.HasText());
    EXPECT_FALSE(check.HasText());
    // A control without a parent has no window to give.
    EXPECT_EQ(none.GetHandle(), nullptr);
    EXPECT_EQ(edit.GetHandle(), &edit.Control());
}

TEST_F(AdaptersTest, TheDefaultAdapterHoldsNothingAndPaintsNothing)
{
    none.SetColor(plat::clRed);
    none.SetValue(plat::Variant("x"));
    none.EditValue(plat::Variant("x"), true);
    EXPECT_EQ(none.GetColor(), plat::clNone);
    EXPECT_TRUE(none.GetValue().IsEmpty());
    EXPECT_FALSE(none.HasText());
    EXPECT_EQ(none.GetSelStart(), 0);
    EXPECT_EQ(none.GetMaxLength(), 0);
    EXPECT_FALSE(none.PasteFromClipboard(true));
    plat::TBitmap bitmap(20, 10);
    bitmap.Canvas().Brush().SetColor(plat::clWhite);
    bitmap.Canvas().FillRect(plat::Rect(0, 0, 20, 10));
    none.PaintInCell(bitmap.Canvas(), 10, plat::Rect(0, 0, 20, 10), 3, 0, true);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(bitmap.Canvas().Pixel(x, y), plat::clWhite);
}

TEST_F(AdaptersTest, TheEditAdapterTurnsValuesIntoTextAndCountsCharacters)
{
    struct Case {
        plat::Variant value;
        const char* text;
    } const cases[] = {{plat::Variant(12), "12"}, {plat::Variant(), ""}, {plat::Variant("ação"), "ação"}};
    for (const Case& c : cases) {
        edit.SetValue(c.value);
        EXPECT_EQ(edit.GetValue(), plat::Variant(c.text));
        EXPECT_EQ(edit.GetValue().Type(), plat::TVarType::varString);
    }
    edit.SetValue(plat::Variant("pão e ação"));
    edit.SetSelStart(6);
    edit.SetSelLength(4);
    EXPECT_EQ(edit.GetSelText(), "ação");
    EXPECT_EQ(edit.GetSelStart(), 6);
    EXPECT_EQ(edit.GetSelLength(), 4);
    EXPECT_EQ(edit.Box().Caret(), 7);  // the caret went to the start, in bytes
    edit.RefreshSelection();
    EXPECT_EQ(edit.GetSelText(), "ação");

    edit.SetMaxLength(-5);
    EXPECT_EQ(edit.GetMaxLength(), 0);

    // A load asks OnReadOnlyQuery as no user edit; an edit asks OnStartEdit.
    std::string asked;
    edit.SetOnReadOnlyQuery([&](plat::TObject*, bool editable, bool&) { asked += editable ? "E" : "L"; });
    edit.SetOnStartEdit([&](plat::TObject*, bool& cancel) {
        asked += "S";
        cancel = true;
    });
    edit.SetValue(plat::Variant("novo"));
    edit.EditValue(plat::Variant("recusado"), true);
    EXPECT_EQ(edit.GetValue(), plat::Variant("novo"));
    EXPECT_EQ(asked, "LS");
}

TEST_F(AdaptersTest, TheCheckAdapterKeepsItsValueAndGivesTheGridItsPictures)
{
    check.SetValue(plat::Variant(1));
    EXPECT_EQ(check.GetValue(), plat::Variant(1));
    EXPECT_EQ(check.Box().State(), plat::cbChecked);
    check.SetCheckBoxValues("Sim|Não");
    check.EditValue(plat::Variant("Não"), true);
    EXPECT_EQ(check.GetValue(), plat::Variant("Não"));
    EXPECT_EQ(check.Box().State(), plat::cbUnchecked);
    EXPECT_FALSE(check.Box().Modified());

    struct Case {
        TtsCheckBoxStyle style;
        int state;
        bool pressed;
        int image;
        plat::TCopyMode mode;
    } const cases[] = {
        {stCheck, plat::cbChecked, false, 3, plat::cmSrcCopy},
        {stCheck, plat::cbGrayed, true, 5, plat::cmSrcCopy},  // asked, but no one presses the box
        {stFlat, plat::cbUnchecked, false, 7, plat::cmMergeCopy},
        {stCross, plat::cbChecked, false, 0, plat::cmSrcCopy},
    };
    for (const Case& c : cases) {
        check.SetCheckBoxStyle(c.style);
        plat::TCopyMode mode = 0;
        plat::TRect source;
        plat::TBitmap& strip = check.CheckBitmap(c.state, mode, c.pressed, source);
        EXPECT_EQ(&strip, &tsCheckBoxStrip());
        EXPECT_EQ(source, plat::Rect(0, c.image * tsCheckImageSize, tsCheckImageSize, (c.image + 1) * tsCheckImageSize));
        EXPECT_EQ(mode, c.mode);
    }
}

TEST_F(AdaptersTest, LettingTheMouseGoEndsTheCheckBoxPressedLook)
{
    check.SetLeft(10);
    check.SetTop(10);
    check.SetWidth(40);
    check.SetHeight(20);
    check.SetVisible(true);
    check.SetCheckBoxStyle(stCheck);
    const auto imageOf = [this](bool pressed) {
        plat::TCopyMode mode = 0;
        plat::TRect source;
        check.CheckBitmap(plat::cbChecked, mode, pressed, source);
        return source.Top / tsCheckImageSize;
    };
    sim.MouseDown(&check.Box(), 20, 10);
    EXPECT_TRUE(check.Box().Pressed());
    EXPECT_EQ(imageOf(true), 3 + tsCheckPressedOffset) << "the pressed picture while the box is pressed";
    EXPECT_EQ(imageOf(false), 3);
    check.SetMouseCapture(false);
    EXPECT_FALSE(check.Box().Pressed());
    EXPECT_FALSE(check.GetMouseCapture());
    sim.MouseUp(&check.Box(), 20, 10);
    EXPECT_FALSE(check.Box().Pressed());
}

TEST_F(AdaptersTest, EventsSetThroughTheAdapterAreTheControlsOwn)
{
    int changes = 0;
    edit.SetOnChange([&](plat::TObject*, bool valueChanged) { changes += valueChanged; });
    ASSERT_TRUE(edit.GetOnChange());
    edit.SetValue(plat::Variant("a"));
    EXPECT_EQ(changes, 1);
    edit.SetOnChange(nullptr);
    EXPECT_FALSE(edit.Box().OnChange);
}

}  // namespace
}  // namespace grid

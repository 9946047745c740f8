// What a button keeps across the grid's size changes and its caller's pictures.
#include <gtest/gtest.h>

#include <memory>

#include "grid/control/core/GridGlyphs.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/buttons/ButtonGrid.h"

namespace grid::testing {
namespace {

TEST(CellButtonLifetime, DateTimeButtonsFollowTheDefaultButtonSize)
{
    plat::Application();
    ButtonGrid grid(btNone);
    for (const TtsButtonType type : {btDateTimeDropDown, btDateTimePopup}) {
        ASSERT_EQ(grid.GetButtonObject(2, type)->GetButtonWidth(), 11) << type;
    }
    grid.SetDefaultButtonWidth(20);
    grid.SetDefaultButtonHeight(12);
    for (const TtsButtonType type : {btDateTimeDropDown, btDateTimePopup}) {
        const TtsCustomButton* button = grid.GetButtonObject(2, type);
        EXPECT_EQ(button->GetButtonWidth(), 20) << type;
        EXPECT_EQ(button->GetButtonHeight(), 12) << type;
    }
    // The pictures they were made with stay the shared ones.
    EXPECT_EQ(grid.GetButtonObject(2, btDateTimeDropDown)->GetGlyph(), &tsGlyphArrowCombo());
    EXPECT_EQ(grid.GetButtonObject(2, btDateTimePopup)->GetGlyph(), &tsGlyphButDetail());
}

TEST(CellButtonLifetime, AGlyphSetLaterOutlivesTheCallersPicture)
{
    plat::Application();
    ButtonGrid grid(btNormal);
    TtsNormalButton button(&grid, nullptr, plat::clNone, 11, 9);
    {
        auto picture = std::make_unique<plat::TBitmap>(7, 5);
        picture->Canvas().SetPixel(2, 3, plat::clRed);
        button.SetGlyph(picture.get());
        EXPECT_NE(button.GetGlyph(), picture.get());
    }
    ASSERT_NE(button.GetGlyph(), nullptr);
    EXPECT_EQ(button.GetGlyph()->Width(), 7);
    EXPECT_EQ(button.GetGlyph()->Canvas().Pixel(2, 3), plat::clRed);
    EXPECT_FALSE(button.UsesDefaultGlyph());
    // Setting its own picture again keeps it; a shared one is never copied.
    button.SetGlyph(button.GetGlyph());
    EXPECT_EQ(button.GetGlyph()->Canvas().Pixel(2, 3), plat::clRed);
    button.SetGlyph(&tsGlyphButDetail());
    EXPECT_EQ(button.GetGlyph(), &tsGlyphButDetail());
    EXPECT_TRUE(button.UsesDefaultGlyph());
    button.SetGlyph(nullptr);
    EXPECT_EQ(button.GetGlyph(), nullptr);
}

}  // namespace
}  // namespace grid::testing

#include "grid/control/buttons/CustomButton.h"

#include "grid/control/core/BaseGrid.h"
#include "grid/control/core/GridGlyphs.h"

namespace grid {

TtsCustomButton::TtsCustomButton(const TtsBaseGrid* grid, plat::TBitmap* glyph, plat::TColor transparentColor,
                                 int buttonWidth, int buttonHeight)
    : grid_(grid),
      glyph_(glyph),
      buttonHeight_(buttonHeight),
      buttonWidth_(buttonWidth),
      transparentColor_(transparentColor)
{
}

TtsCustomButton::~TtsCustomButton() = default;

void TtsCustomButton::SetGlyph(plat::TBitmap* glyph)
{
    // A picture set later is copied like one given at creation: the caller may
    // free it while the button still paints.
    if (glyph != nullptr && glyph == ownGlyph_.get())
        return;
    const bool shared = glyph == &tsGlyphArrowCombo() || glyph == &tsGlyphButDetail();
    TakeGlyph(glyph, shared ? glyph : nullptr);
}

int TtsCustomButton::EdgeWidth() const { return grid_ != nullptr ? grid_->ButtonEdgeWidth() : 0; }

int TtsCustomButton::OuterWidth() const { return buttonWidth_ + 2 * EdgeWidth(); }

int TtsCustomButton::OuterHeight() const { return buttonHeight_ + 2 * EdgeWidth(); }

void TtsCustomButton::TakeGlyph(plat::TBitmap* glyph, const plat::TBitmap* shared)
{
    if (glyph == nullptr || glyph == shared) {
        glyph_ = glyph;
        ownGlyph_.reset();
        return;
    }
    ownGlyph_ = std::make_unique<plat::TBitmap>();
    ownGlyph_->Assign(glyph);
    glyph_ = ownGlyph_.get();
}

TtsComboButton::TtsComboButton(const TtsBaseGrid* grid, plat::TBitmap* glyph, plat::TColor transparentColor,
                               int buttonWidth, int buttonHeight)
    : TtsCustomButton(grid, nullptr, transparentColor, buttonWidth, buttonHeight)
{
    TakeGlyph(glyph, &tsGlyphArrowCombo());
}

bool TtsComboButton::UsesDefaultGlyph() const { return GetGlyph() == &tsGlyphArrowCombo(); }

TtsNormalButton::TtsNormalButton(const TtsBaseGrid* grid, plat::TBitmap* glyph, plat::TColor transparentColor,
                                 int buttonWidth, int buttonHeight)
    : TtsCustomButton(grid, nullptr, transparentColor, buttonWidth, buttonHeight)
{
    TakeGlyph(glyph != nullptr ? glyph : &tsGlyphButDetail(), &tsGlyphButDetail());
}

bool TtsNormalButton::UsesDefaultGlyph() const { return GetGlyph() == &tsGlyphButDetail(); }

std::unique_ptr<TtsNormalButton> TtsNormalButton::Copy(const TtsBaseGrid* grid) const
{
    return std::make_unique<TtsNormalButton>(grid, GetGlyph(), GetTransparentColor(), GetButtonWidth(),
                                             GetButtonHeight());
}

TtsVertSpinButton::TtsVertSpinButton(const TtsBaseGrid* grid, int buttonWidth, int buttonHeight)
    : TtsCustomButton(grid, nullptr, plat::clNone, buttonWidth, buttonHeight)
{
}

TtsHorzSpinButton::TtsHorzSpinButton(const TtsBaseGrid* grid, int buttonWidth, int buttonHeight)
    : TtsCustomButton(grid, nullptr, plat::clNone, buttonWidth, buttonHeight)
{
}

TtsDateTimeButton::TtsDateTimeButton(const TtsBaseGrid* grid, plat::TBitmap* glyph, plat::TColor transparentColor,
                                     int buttonWidth, int buttonHeight)
    : TtsCustomButton(grid, nullptr, transparentColor, buttonWidth, buttonHeight)
{
    // Either shared picture is kept as it is.
    TakeGlyph(glyph, glyph == &tsGlyphButDetail() ? &tsGlyphButDetail() : &tsGlyphArrowCombo());
}

bool TtsDateTimeButton::UsesDefaultGlyph() const
{
    return GetGlyph() == &tsGlyphArrowCombo() || GetGlyph() == &tsGlyphButDetail();
}

}  // namespace grid

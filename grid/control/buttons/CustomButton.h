#pragma once
// The button a cell may show at its right edge: its size, its edge and its
// picture. The grid keeps one shared object per kind; a column may own a
// normal button with a picture and sizes of its own.
#include <memory>

#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Graphics.h"

namespace grid {

class TtsBaseGrid;

class TtsCustomButton {
public:
    // A glyph given here is kept as given; one set later is copied unless it
    // is one of the pictures every grid shares.
    TtsCustomButton(const TtsBaseGrid* grid, plat::TBitmap* glyph, plat::TColor transparentColor, int buttonWidth,
                    int buttonHeight);
    virtual ~TtsCustomButton();
    TtsCustomButton(const TtsCustomButton&) = delete;
    TtsCustomButton& operator=(const TtsCustomButton&) = delete;

    virtual plat::TBitmap* GetGlyph() const { return glyph_; }
    virtual int GetButtonHeight() const { return buttonHeight_; }
    virtual int GetButtonWidth() const { return buttonWidth_; }
    // clNone: the glyph's white merges with the face colour.
    virtual plat::TColor GetTransparentColor() const { return transparentColor_; }
    virtual void SetGlyph(plat::TBitmap* glyph);
    virtual void SetButtonHeight(int height) { buttonHeight_ = height; }
    virtual void SetButtonWidth(int width) { buttonWidth_ = width; }
    virtual void SetTransparentColor(plat::TColor color) { transparentColor_ = color; }
    // The size with the grid's button edge on both sides.
    virtual int OuterWidth() const;
    virtual int OuterHeight() const;
    // The button shows one of the pictures every grid shares; such a button is
    // made again when the grid's button size changes.
    virtual bool UsesDefaultGlyph() const { return true; }

protected:
    int EdgeWidth() const;
    // Keeps shared itself when given it; anything else as a copy the button owns.
    void TakeGlyph(plat::TBitmap* glyph, const plat::TBitmap* shared);

private:
    const TtsBaseGrid* grid_;
    plat::TBitmap* glyph_;
    std::unique_ptr<plat::TBitmap> ownGlyph_;
    int buttonHeight_;
    int buttonWidth_;
    plat::TColor transparentColor_;
};

// Drops a list down.
class TtsComboButton : public TtsCustomButton {
public:
    TtsComboButton(const TtsBaseGrid* grid, plat::TBitmap* glyph, plat::TColor transparentColor, int buttonWidth,
                   int buttonHeight);
    bool UsesDefaultGlyph() const override;
};

// A push button with three dots.
class TtsNormalButton : public TtsCustomButton {
public:
    TtsNormalButton(const TtsBaseGrid* grid, plat::TBitmap* glyph, plat::TColor transparentColor, int buttonWidth,
                    int buttonHeight);
    bool UsesDefaultGlyph() const override;
    // A button of the same picture, sizes and transparent colour.
    std::unique_ptr<TtsNormalButton> Copy(const TtsBaseGrid* grid) const;
};

// Two halves stacked: the increment half on top.
class TtsVertSpinButton : public TtsCustomButton {
public:
    TtsVertSpinButton(const TtsBaseGrid* grid, int buttonWidth, int buttonHeight);
    int OuterHeight() const override { return 2 * GetButtonHeight() + 1; }
};

// Two halves side by side: the decrement half at the left.
class TtsHorzSpinButton : public TtsCustomButton {
public:
    TtsHorzSpinButton(const TtsBaseGrid* grid, int buttonWidth, int buttonHeight);
    int OuterWidth() const override { return 2 * GetButtonWidth() + 1; }
};

// Opens a date-time drop-down (combo arrow) or pop-up (detail dots).
class TtsDateTimeButton : public TtsCustomButton {
public:
    TtsDateTimeButton(const TtsBaseGrid* grid, plat::TBitmap* glyph, plat::TColor transparentColor, int buttonWidth,
                      int buttonHeight);
    bool UsesDefaultGlyph() const override;
};

}  // namespace grid

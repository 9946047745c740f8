#pragma once
// The font object of controls and canvases. Sizes are in points at 96 pixels per
// inch; Height is the negative character height in pixels, as the platform keeps it.
// The platform's face names map to the DejaVu families (see QtConvert.h).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rtl/objects/Component.h"
#include "platform/ui/graphics/Graphics.h"

namespace plat {

struct TFontFace;

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;

enum TFontPitch { fpDefault, fpVariable, fpFixed };

inline constexpr int kPixelsPerInch = 96;

class TFont : public TPersistent {
public:
    TFont();

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    int Size() const;
    void SetSize(int points);
    int Height() const { return height_; }
    void SetHeight(int height);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    bool HasStyle(TFontStyle s) const { return (style_ & s) != 0; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch pitch);

    void Assign(const TPersistent* source) override;
    // Color, Height, Name, Pitch, Size (never stored: Height carries it) and Style.
    static const TPropTable& ClassProps();
    const TPropTable* PublishedProps() const override { return &ClassProps(); }
    bool SameAs(const TFont& other) const;

    // Told after every change.
    TNotifyEvent OnChange;

    // What the text engine makes of this font (FontFace.h): shared with the fonts it
    // was assigned from or to since its face, size, style or pitch last changed, and
    // made empty when first asked for. A canvas fills it.
    const std::shared_ptr<TFontFace>& Face() const;
    // A canvas found this font's face filled elsewhere, for a font like this one.
    void AdoptFace(std::shared_ptr<TFontFace> face) const { face_ = std::move(face); }
    // Takes other's face when other makes the same one (the colour aside): a control
    // made in the font of the control that made it looks nothing up again.
    void ShareFace(const TFont& other) const;

private:
    void Changed();
    // A change of what makes the face: the fonts sharing the old one keep it.
    void FaceChanged();

    std::string name_ = "MS Sans Serif";
    int height_ = -11;  // 8 points
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
    TFontPitch pitch_ = fpDefault;
    mutable std::shared_ptr<TFontFace> face_;
};

}  // namespace plat

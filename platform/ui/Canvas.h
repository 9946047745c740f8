#pragma once
// The drawing surface of controls and bitmaps. Without a target it still measures
// text in its font (forms use it so).
#include <memory>
#include <string>

#include "platform/rtl/Component.h"
#include "platform/ui/Font.h"
#include "platform/ui/Types.h"

namespace plat {

// DrawText format flags.
enum : unsigned {
    DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_TABSTOP = 0x80, DT_NOCLIP = 0x100,
    DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800, DT_INTERNAL = 0x1000,
    DT_EDITCONTROL = 0x2000, DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000, DT_MODIFYSTRING = 0x10000,
    DT_RTLREADING = 0x20000, DT_WORD_ELLIPSIS = 0x40000, DT_NOFULLWIDTHCHARBREAK = 0x80000,
    DT_HIDEPREFIX = 0x100000, DT_PREFIXONLY = 0x200000
};

// The font's text metrics in pixels.
struct TTextMetric {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmOverhang = 0;
};

class TCanvas : public TPersistent {
public:
    TCanvas();
    ~TCanvas() override;

    TFont& Font() { return font_; }

    TSize TextExtent(const std::string& text);
    int TextWidth(const std::string& text) { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) { return TextExtent(text).cy; }
    TTextMetric TextMetrics();

    // Lays text out in rect. With DT_CALCRECT nothing is drawn and rect becomes
    // the size the text takes (its right and bottom edges move). Returns the height.
    int DrawText(const std::string& text, TRect& rect, unsigned format);

protected:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    TFont font_;
};

}  // namespace plat

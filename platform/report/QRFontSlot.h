#pragma once
// The font of a report, band or printed control. With ParentFont the holder prints in
// its parent's font; asking for Font() hands out a copy of that font, and the first
// change to it ends ParentFont, as the class library's controls behave.
#include "platform/ui/graphics/Font.h"

namespace plat {

class TQRFontSlot {
public:
    explicit TQRFontSlot(bool parentFont);
    TQRFontSlot(const TQRFontSlot&) = delete;
    TQRFontSlot& operator=(const TQRFontSlot&) = delete;

    TFont& Font(const TFont* parent);
    const TFont& Effective(const TFont* parent) const { return parentFont_ && parent != nullptr ? *parent : font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool on) { parentFont_ = on; }

private:
    TFont font_;
    bool parentFont_;
    bool syncing_ = false;
};

}  // namespace plat

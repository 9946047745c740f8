#include "platform/ui/graphics/Font.h"

#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/graphics/FontFace.h"

namespace plat {

namespace {

// What makes the face: all of a font but its colour.
bool SameFace(const TFont& a, const TFont& b)
{
    return a.Height() == b.Height() && a.Style() == b.Style() && a.Pitch() == b.Pitch() && a.Name() == b.Name();
}

}  // namespace

TFont::TFont() = default;

void TFont::SetName(const std::string& name)
{
    if (name == name_)
        return;
    name_ = name;
    FaceChanged();
    Changed();
}

int TFont::Size() const { return -MulDiv(height_, 72, kPixelsPerInch); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, kPixelsPerInch, 72)); }

void TFont::SetHeight(int height)
{
    if (height == height_)
        return;
    height_ = height;
    FaceChanged();
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == style_)
        return;
    style_ = style;
    FaceChanged();
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (pitch == pitch_)
        return;
    pitch_ = pitch;
    FaceChanged();
    Changed();
}

void TFont::Assign(const TPersistent* source)
{
    const auto* font = dynamic_cast<const TFont*>(source);
    if (font == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    // Both end with the same face: the source's, or this one's when only this one has it.
    const bool same = SameAs(*font);
    if (!font->face_ && face_ && same)
        font->face_ = face_;
    else if (font != this)
        face_ = font->Face();
    if (same)
        return;
    name_ = font->name_;
    height_ = font->height_;
    style_ = font->style_;
    color_ = font->color_;
    pitch_ = font->pitch_;
    Changed();
}

const std::shared_ptr<TFontFace>& TFont::Face() const
{
    if (!face_)
        face_ = std::make_shared<TFontFace>();
    return face_;
}

void TFont::FaceChanged() { face_.reset(); }

void TFont::ShareFace(const TFont& other) const
{
    if (&other != this && SameFace(*this, other))
        face_ = other.Face();
}

bool TFont::SameAs(const TFont& other) const { return color_ == other.color_ && SameFace(*this, other); }

void TFont::Changed()
{
    if (OnChange)
        OnChange(this);
}

}  // namespace plat

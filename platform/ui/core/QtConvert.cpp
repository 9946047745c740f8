#include "platform/ui/core/QtConvert.h"

#include <cmath>

#include "platform/rtl/text/SysUtils.h"

namespace plat {

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

QString MapFontFamily(const std::string& name)
{
    static const char* const kSans[] = {"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2",
                                        "Tahoma", "Arial", "Segoe UI", "Verdana", "System", "Small Fonts"};
    static const char* const kMono[] = {"Courier New", "Courier", "Fixedsys", "Terminal", "Lucida Console"};
    static const char* const kSerif[] = {"Times New Roman", "MS Serif", "Times"};
    for (const char* n : kSans)
        if (SameText(name, n))
            return QStringLiteral("DejaVu Sans");
    for (const char* n : kMono)
        if (SameText(name, n))
            return QStringLiteral("DejaVu Sans Mono");
    for (const char* n : kSerif)
        if (SameText(name, n))
            return QStringLiteral("DejaVu Serif");
    return name.empty() ? QStringLiteral("DejaVu Sans") : ToQ(name);
}

QFont ToQFont(const TFont& font)
{
    QFont f(MapFontFamily(font.Name()));
    // A negative height is the character height; a positive one the cell height,
    // which for DejaVu is about 1.164 times the character height.
    const int h = font.Height();
    const int pixels = h < 0 ? -h : std::max(1, static_cast<int>(std::lround(h / 1.164)));
    f.setPixelSize(std::max(1, pixels));
    f.setBold(font.HasStyle(fsBold));
    f.setItalic(font.HasStyle(fsItalic));
    f.setUnderline(font.HasStyle(fsUnderline));
    f.setStrikeOut(font.HasStyle(fsStrikeOut));
    if (font.Pitch() == fpFixed)
        f.setFixedPitch(true);
    // Text widths must add up run by run, as the platform's do: whole-pixel
    // advances and no kerning between runs.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::NoSubpixelAntialias);
    return f;
}

}  // namespace plat

#include "platform/ui/graphics/FontFace.h"

#include "platform/ui/core/QtConvert.h"

namespace plat {

void TFontFace::Fill(const TFont& font)
{
    key = {font.Name(), font.Height(), font.Style(), font.Pitch()};
    qfont = ToQFont(font);
    metrics.emplace(*qfont);
    textMetric.reset();
    widths.clear();
}

int TFontFace::Width(const std::string& text)
{
    if (const auto it = widths.find(text); it != widths.end())
        return it->second;
    if (widths.size() >= MaxTexts)
        widths.clear();
    const int width = metrics->horizontalAdvance(ToQ(text));
    widths.emplace(text, width);
    return width;
}

}  // namespace plat

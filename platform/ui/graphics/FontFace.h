#pragma once
// What the text engine makes of a font: the Qt font, its metrics and the widths of
// the texts measured with it. Fonts assigned from one another share one face, and
// the first canvas that measures with any of them fills it for all: a control's
// canvas, its in-cell editors and its columns take their fonts from the control's,
// and each would otherwise look the font up and shape the same texts again.
// Fonts and canvases live on the thread of the user interface, as Qt's own fonts do.
#include <QFont>
#include <QFontMetrics>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Font.h"

namespace plat {

struct TFontFace {
    // What makes the Qt font; the colour does not.
    struct Key {
        std::string name;
        int height = 0;
        TFontStyles style = 0;
        TFontPitch pitch = fpDefault;
        bool Matches(const TFont& font) const
        {
            return height == font.Height() && style == font.Style() && pitch == font.Pitch() && name == font.Name();
        }
    };
    static constexpr std::size_t MaxTexts = 8192;

    bool Filled() const { return qfont.has_value(); }
    // Made from the font once: the Qt font and its metrics.
    void Fill(const TFont& font);
    int Width(const std::string& text);

    Key key;
    std::optional<QFont> qfont;
    std::optional<QFontMetrics> metrics;
    // The metrics as the platform gives them, read from the Qt metrics once: a grid's
    // editor lays out its lines, and each font query goes to the font engine.
    std::optional<TTextMetric> textMetric;
    std::unordered_map<std::string, int> widths;
};

}  // namespace plat

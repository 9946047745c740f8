#include <cstdint>

#include "platform/rtl/objects/PropInfo.h"
#include "platform/ui/graphics/Font.h"

namespace plat {

// Every property is written, as the class library writes a font: a stream read
// into a font of another face or size must give the one that was saved.
const TPropTable& TFont::ClassProps()
{
    using F = TFont;
    static const TPropTable table(
        "TFont", nullptr,
        {IntegerProp<F>("Color", &F::Color, &F::SetColor),
         IntegerProp<F>("Height", &F::Height, &F::SetHeight),
         StringProp<F>("Name", &F::Name, &F::SetName),
         EnumProp<F>("Pitch", {"fpDefault", "fpVariable", "fpFixed"}, &F::Pitch, &F::SetPitch),
         IntegerProp<F>("Size", &F::Size, &F::SetSize).Stored([](const TObject&) { return false; }),
         SetOfProp<F>(
             "Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, &F::Style,
             [](F& font, std::int64_t bits) { font.SetStyle(static_cast<TFontStyles>(bits)); })});
    return table;
}

}  // namespace plat

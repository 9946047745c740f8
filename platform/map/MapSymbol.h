#pragma once
// How a feature or a drawn shape looks. Colours are 0x00BBGGRR integers, as the
// system's colour constants are written; MapRgb builds one from red, green, blue.
#include <cstdint>

namespace plat {

using MapColor = std::uint32_t;

constexpr MapColor MapRgb(int red, int green, int blue) {
    return static_cast<MapColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// Symbol types.
enum MapSymbolType : int { moPointSymbol = 0, moLineSymbol = 1, moFillSymbol = 2 };

// Styles of point symbols.
enum MapMarkerStyle : int { moCircleMarker = 0, moSquareMarker = 1, moTriangleMarker = 2, moCrossMarker = 3 };
// Styles of line symbols.
enum MapLineStyle : int { moSolidLine = 0, moDashLine = 1, moDotLine = 2, moDashDotLine = 3, moDashDotDotLine = 4 };
// Styles of fill symbols.
enum MapFillStyle : int {
    moSolidFill = 0,
    moTransparentFill = 1,
    moHorizontalFill = 2,
    moVerticalFill = 3,
    moUpwardDiagonalFill = 4,
    moDownwardDiagonalFill = 5,
    moCrossFill = 6,
    moDiagonalCrossFill = 7,
    moLightGrayFill = 8,
    moGrayFill = 9,
    moDarkGrayFill = 10,
};

struct MapSymbol {
    int SymbolType = moFillSymbol;
    MapColor Color = MapRgb(192, 192, 192);
    int Style = 0;
    // Marker size or line width in pixels.
    int Size = 1;
    bool Outline = true;
    MapColor OutlineColor = MapRgb(0, 0, 0);
};

}  // namespace plat

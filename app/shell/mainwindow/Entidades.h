#pragma once
// The nine responsible entities of the entity panel: the order in which the filter
// text is built (the renderer's values follow it too), the line each takes in the
// panel from the top, and the colour of its stations on the map, which the panel's
// legend shows beside its box. The last, "OUTROS", stands for every other code: its
// stations take the station layer's own colour and the legend a white square.
#include <array>

#include "platform/map/MapSymbol.h"

namespace app {

struct Entidade {
    const char* sigla;
    int codigo;
    int linha;
    plat::MapColor cor;
};

inline constexpr std::array<Entidade, 9> Entidades = {{{"OVR", 1, 0, plat::MapRgb(0, 0, 128)},
                                                       {"DNOS", 2, 2, plat::MapRgb(0, 128, 0)},
                                                       {"CODEVASF", 4, 3, plat::MapRgb(255, 255, 0)},
                                                       {"INMET", 5, 1, plat::MapRgb(255, 0, 0)},
                                                       {"DAEE-SP", 10, 5, plat::MapRgb(128, 128, 0)},
                                                       {"SUDENE", 11, 4, plat::MapRgb(128, 0, 0)},
                                                       {"SUDERHSA", 52, 6, plat::MapRgb(0, 0, 255)},
                                                       {"DNOCS", 58, 7, plat::MapRgb(0, 128, 128)},
                                                       {"OUTROS", 0, 8, plat::MapRgb(0, 255, 255)}}};

// The entities with a code of their own (all but "OUTROS").
inline constexpr std::size_t EntidadesComCodigo = Entidades.size() - 1;

}  // namespace app

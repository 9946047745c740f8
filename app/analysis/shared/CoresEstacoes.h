#pragma once
// The colours of the stations in every chart of an analysis: the station under
// analysis takes the first and its supports the following ones, so a station is
// drawn alike in the results window's charts and in the monthly chart window.
#include <array>

#include "platform/ui/graphics/Graphics.h"

namespace app {

inline constexpr std::array<plat::TColor, 10> CoresEstacoes = {
    plat::clBlue, plat::clYellow, plat::clRed,  plat::clGreen, plat::clFuchsia,
    plat::clLime, plat::clNavy,   plat::clOlive, plat::clAqua, plat::clMaroon};

}  // namespace app

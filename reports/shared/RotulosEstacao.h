#pragma once
// The station header of the analysis reports: eight labels naming the station
// under analysis as the set-up window shows it, each a fixed prefix and the
// value. Every analysis report carries them under these names (some reports
// only a few of them, some placed otherwise); one routine fills whichever a
// report has, so that they read alike on every report.
#include "platform/report/QRLabels.h"

namespace plat {
class TQRBand;
}

namespace reports {

struct TRotulosEstacao {
    plat::TQRLabel* qrlAnalise = nullptr;
    plat::TQRLabel* qrlLocal = nullptr;
    plat::TQRLabel* qrlCodigo = nullptr;
    plat::TQRLabel* qrlSB = nullptr;
    plat::TQRLabel* qrlLatitude = nullptr;
    plat::TQRLabel* qrlLongitude = nullptr;
    plat::TQRLabel* qrlAltitude = nullptr;
    plat::TQRLabel* qrlEntidade = nullptr;
};

// The usual two rows from top on band, owned by the band's report: analysis,
// code, latitude, sub-basin and entity, then place, altitude and longitude.
TRotulosEstacao CriarRotulosEstacao(plat::TQRBand& banda, int top);

// Each label present takes its prefix and the set-up window's value now; with no
// analysis open, the prefix alone.
void PreencherRotulosEstacao(const TRotulosEstacao& rotulos);

}  // namespace reports

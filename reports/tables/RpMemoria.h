#pragma once
// The calculation memory report: the station, the processing type, the period and
// the supports on every page, then only the dates kept to be saved with their
// original and corrected values, and at the foot of every page how many years
// were analysed, how many gaps were filled and how many values replaced.
#include "reports/shared/ElementosRelatorio.h"
#include "reports/tables/RpDados.h"

namespace reports {

class TRepMemoria : public TRepDados {
public:
    explicit TRepMemoria(plat::TComponent* owner);

    void Executar() override { ExecutarConformeModo(); }
    void QuickRepPreview(plat::TObject* Sender);
    void qrbDadosBeforePrint(plat::TQRBand* Sender, bool& PrintBand);
    void QRDBText1Print(plat::TObject* Sender, std::string& Value);

    // Rows kept to be saved that had an observed value (replaced) or none (filled).
    int Substituidos = 0;
    int Falhas = 0;

    plat::TQRLabel* qrlEstacao;
    plat::TQRLabel* qrlNome;
    plat::TQRLabel* qrlSubBacia;
    plat::TQRLabel* qrlTipoAnalise;
    plat::TQRLabel* qrlPeriodo;
    plat::TQRLabel* qrlApoio[9];
    plat::TQRDBText* qrdbtData;
    plat::TQRDBText* qrdbtObservd;
    plat::TQRDBText* qrdbtOcorr2;
    plat::TQRDBText* qrdbtA2;
    plat::TQRLabel* qrlNAnos;
    plat::TQRLabel* qrlFalhas;
    plat::TQRLabel* qrlSubstituidos;
};

}  // namespace reports

#pragma once
// The report of the chosen stations: the station under analysis as the main
// window shows it, and the candidate support stations chosen so far, one line each,
// printed before any analysis runs.
#include "reports/tables/RpDados.h"

namespace plat {
class TQRLabel;
class TQRMemo;
class TQRShape;
}  // namespace plat

namespace app {
class TFPrincipal;
}

namespace reports {

class TRepInicial : public TRepDados {
public:
    // principal: the main window whose fields and candidate list the report reads.
    TRepInicial(plat::TComponent* owner, app::TFPrincipal& principal);

    void Executar() override { ExecutarConformeModo(); }
    // Hands the pages to the preview, then fills the labels and the memo.
    void QuickRepPreview(plat::TObject* Sender);
    // The labels and the memo from the main window as it stands.
    void Preencher();

    plat::TQRBand* QRBand1;
    plat::TQRLabel* qrlAnalise;
    plat::TQRLabel* qrlCodigo;
    plat::TQRLabel* qrlLatitude;
    plat::TQRLabel* qrlEntidade;
    plat::TQRLabel* qrlLocal;
    plat::TQRLabel* qrlLongitude;
    plat::TQRLabel* qrlUltimaAtualizacao;
    plat::TQRShape* QRShape1;
    plat::TQRLabel* QRLabel8;
    plat::TQRMemo* QRMemo1;

private:
    app::TFPrincipal& principal_;
};

// What "Relatório" asks for: the report of the main window's chosen stations,
// previewed until the analyst closes it.
void VisualizarRelatorioInicial(app::TFPrincipal& principal);

}  // namespace reports

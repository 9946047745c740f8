#pragma once
// The daily rainfall report: one page per chosen month with the station block,
// the station under analysis and each support in its column, 31 day lines and the
// month's totals; a chosen month with no daily row of any station is skipped.
#include <memory>

#include "platform/rtl/text/DateTime.h"
#include "reports/shared/ElementosRelatorio.h"
#include "reports/shared/RotulosEstacao.h"
#include "reports/tables/RpDados.h"

namespace plat {
class TStringList;
}

namespace reports {

class TRepDiario : public TRepDados {
public:
    explicit TRepDiario(plat::TComponent* owner);
    ~TRepDiario() override;

    void Executar() override { ExecutarConformeModo(); }
    // The months to print, each "mm/yyyy", in the order given. Called once, before the run.
    void DefinirMeses(const plat::TStringList& Meses);

    void QuickRepPreview(plat::TObject* Sender);
    void QuickRepBeforePrint(plat::TQuickRep* Sender, bool& PrintReport);
    void QuickRepNeedData(plat::TObject* Sender, bool& MoreData);
    void QRSubDetail1BeforePrint(plat::TQRBand* Sender, bool& PrintBand);
    void QRSubDetail2NeedData(plat::TObject* Sender, bool& MoreData);
    void QRSubDetail2BeforePrint(plat::TQRBand* Sender, bool& PrintBand);
    void QRBand1AfterPrint(plat::TQRBand* Sender, bool BandPrinted);

    std::unique_ptr<plat::TStringList> Meses;
    int NumMeses = 0;
    int MesAtual = 0;
    plat::TDateTime DataMes{};
    int Dia = 1;

    plat::TQRSubDetail* QRSubDetail1;
    plat::TQRLabel* QRLabel1;
    TRotulosEstacao Estacao;
    plat::TQRLabel* QRLabel9;
    plat::TQRLabel* qrlApoioN[9];
    plat::TQRLabel* qrlData;
    plat::TQRLabel* qrlAnalise;
    plat::TQRLabel* qrlApoio[9];
    plat::TQRSubDetail* QRSubDetail2;
    plat::TQRLabel* qrlDia;
    plat::TQRLabel* qrlValPrinc;
    plat::TQRLabel* qrlValApoio[9];
    plat::TQRBand* QRBand1;
    plat::TQRLabel* qrlTotalPrinc;
    plat::TQRLabel* qrlTotalApoio[9];

private:
    void LimpaTotais();
};

}  // namespace reports

#pragma once
// The statistics report of an analysis: the station's and the two corrections'
// maximum, mean, count and deviation with the processing type, the period and
// the parameters, then one line of statistics per station (correlations and
// bracket factors), then the identification list of the stations.
#include "reports/shared/ElementosRelatorio.h"
#include "reports/shared/RotulosEstacao.h"
#include "reports/tables/RpDados.h"
#include "reports/tables/RpIdentEstacao.h"

namespace reports {

class TRepDadosEst : public TRepDados {
public:
    explicit TRepDadosEst(plat::TComponent* owner);

    void Executar() override { ExecutarConformeModo(); }
    void QuickRepPreview(plat::TObject* Sender);
    void QRBand3BeforePrint(plat::TQRBand* Sender, bool& PrintBand);

    // The statistics block.
    plat::TQRBand* QRBand1;
    plat::TQRLabel* qrlEstAnalise;
    plat::TQRLabel* qrlTabela[3][5];  // rows: station, first, second correction
    plat::TQRLabel* qrlVarProp;
    plat::TQRLabel* qrlInicio;
    plat::TQRLabel* qrlFim;
    plat::TQRLabel* qrlG1;
    plat::TQRLabel* qrlG2;
    plat::TQRLabel* qrlG5;
    // "RxS0", "RxS1", "RxS2", "F1", "<=", "F3", "F2", "<=", "F4", left to right.
    plat::TQRLabel* qrlColunas[9];
    plat::TQRSubDetail* QRSubDetail2;
    plat::TQRDBText* qrdbtCodigo;

    // The identification block.
    plat::TQRBand* QRBand3;
    TCabecalhoIdentificacao Cabecalho;
    plat::TQRSubDetail* QRSubDetail1;
    TLinhaIdentificacao Linha;
    plat::TQRBand* QRBand5;
    TRodapeIdentificacao Rodape;
    plat::TQRBand* QRBand2;

private:
    void LinhaDaTabela(int linha, bool comNdc);
};

}  // namespace reports

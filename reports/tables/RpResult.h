#pragma once
// The analysed series report: for every date of Resultado the observed value, the
// two corrections with their marks, whether it is kept, and the value of every
// support; a corrected or doubtful date in blue with its second correction bold,
// and a support's consisted value bold.
#include "reports/shared/ElementosRelatorio.h"
#include "reports/shared/RotulosEstacao.h"
#include "reports/tables/RpDados.h"

namespace plat {
class TQRShape;
}

namespace reports {

class TRepResult : public TRepDados {
public:
    explicit TRepResult(plat::TComponent* owner);

    void Executar() override { ExecutarConformeModo(); }
    void QuickRepPreview(plat::TObject* Sender);
    void QRDBText1Print(plat::TObject* Sender, std::string& Value);
    void QRDBText2Print(plat::TObject* Sender, std::string& Value);
    void QRDBText3Print(plat::TObject* Sender, std::string& Value);
    void qrbDadosBeforePrint(plat::TQRBand* Sender, bool& PrintBand);
    void DimensionarColunas();

    // The next printed date is the report's first: it shows its year.
    bool PrimeiraLinha = true;

    plat::TQRLabel* qrlTipoSerie;
    plat::TQRBand* QRBand1;
    TRotulosEstacao Estacao;
    plat::TQRLabel* qrlVarProp;
    plat::TQRBand* QRBand2;
    plat::TQRLabel* qrlApoioN[9];
    plat::TQRLabel* qrlApoio[9];
    // The headings of the date, the observed value and the two corrections.
    plat::TQRLabel* qrlTituloColuna[4];
    plat::TQRShape* qrsDivisaoTitulo;
    plat::TQRShape* qrsDivisao;
    plat::TQRDBText* qrdbtData;
    plat::TQRDBText* qrdbtObservd;
    plat::TQRDBText* qrdbtOcorr1;
    plat::TQRDBText* qrdbtA1;
    plat::TQRDBText* qrdbtOcorr2;
    plat::TQRDBText* qrdbtA2;
    plat::TQRShape* qrsGravar;
    plat::TQRDBText* qrdbtGravar;
    plat::TQRDBText* qrdbtApoio[9];
};

// "Tipo de Processamento: " and the set-up window's processing type.
std::string TextoTipoProcessamento();

}  // namespace reports

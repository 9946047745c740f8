#pragma once
// The consisted monthly totals report: the results window's table of consisted
// totals, one line per year with the twelve months and the annual total, and the
// monthly means under them, read from the window's grid as it shows them. Each
// column is as wide as the widest heading or value it prints, so no value loses a
// digit; when the columns do not fit the page, the whole table prints smaller.
#include "reports/shared/ElementosRelatorio.h"
#include "reports/shared/RotulosEstacao.h"
#include "reports/tables/RpDados.h"

namespace reports {

class TRepConsistido : public TRepDados {
public:
    explicit TRepConsistido(plat::TComponent* owner);

    void Executar() override { ExecutarConformeModo(); }
    void QuickRepPreview(plat::TObject* Sender);
    void QuickRepBeforePrint(plat::TQuickRep* Sender, bool& PrintReport);
    void QuickRepNeedData(plat::TObject* Sender, bool& MoreData);
    void QRSubDetail2BeforePrint(plat::TQRBand* Sender, bool& PrintBand);
    void qrbTotalMensalBeforePrint(plat::TQRBand* Sender, bool& PrintBand);
    // Places the columns for the grid's texts (the report's BeforePrint does).
    void DimensionarColunas();

    // The grid row of the next year line, and the grid's rows when the run began.
    int Linha = 1;
    int NumLinhas = 0;

    TRotulosEstacao Estacao;
    plat::TQRSubDetail* QRSubDetail2;
    plat::TQRLabel* qrlAno;
    plat::TQRLabel* qrlValApoio[13];
    plat::TQRBand* qrbTotalMensal;
    plat::TQRLabel* qrlValTotal[12];
    // The headings "Ano", January to December and "Total Anual", the label "Média",
    // and the lines after "Ano" and after December.
    plat::TQRLabel* qrlTituloAno;
    plat::TQRLabel* qrlTituloMes[12];
    plat::TQRLabel* qrlTituloTotal;
    plat::TQRLabel* qrlMedia;
    plat::TQRShape* qrsLinhaAno;
    plat::TQRShape* qrsLinhaTotal;
    plat::TQRBand* QRBand1;
};

}  // namespace reports

#pragma once
// The report of the pluviometric index: the station header, the index chart saved
// as the chart reports' bitmap and printed centred under it, then the yearly
// index values of the results window's table, four year/index pairs a line under
// a column header that repeats on every page.
#include <array>
#include <string>

#include "reports/shared/RotulosEstacao.h"
#include "reports/tables/RpDados.h"

namespace plat {
class TCustomChart;
class TQRImage;
class TQRShape;
class TQRSubDetail;
}  // namespace plat

namespace grid {
class TtsGrid;
}

namespace reports {

class TRepGrafIndice : public TRepDados {
public:
    explicit TRepGrafIndice(plat::TComponent* owner);

    // Titles the report and saves the chart, as the one-chart report does.
    void PrepararGrafico(plat::TCustomChart& Grafico, const std::string& Titulo);
    // Fills the station header, loads the saved chart and starts at the table's
    // first row, then previews or prints.
    void Executar() override;

    void QuickRepPreview(plat::TObject* Sender);
    void QuickRepNeedData(plat::TObject* Sender, bool& MoreData);
    void QRSubDetail1NeedData(plat::TObject* Sender, bool& MoreData);
    void QRSubDetail1BeforePrint(plat::TQRBand* Sender, bool& PrintBand);

    // The row of the table to print next (row 0 is its heading), and whether every
    // row is printed.
    int Linha = 1;
    bool Fim = false;

    plat::TQRBand* QRBand1;
    TRotulosEstacao Estacao;
    plat::TQRShape* QRShape1;
    plat::TQRImage* QRImage1;
    plat::TQRBand* QRBand2;
    plat::TQRSubDetail* QRSubDetail1;
    plat::TQRLabel* qrlAno;
    plat::TQRLabel* qrlIndice;
    plat::TQRLabel* qrlAno2;
    plat::TQRLabel* qrlIndice2;
    plat::TQRLabel* qrlAno3;
    plat::TQRLabel* qrlIndice3;
    plat::TQRLabel* qrlAno4;
    plat::TQRLabel* qrlIndice4;

private:
    void Recomeca();
    // The table's rows, its heading included (0 with no results window).
    static int LinhasDaTabela();
    std::array<std::pair<plat::TQRLabel*, plat::TQRLabel*>, 4> Pares() const;
};

}  // namespace reports

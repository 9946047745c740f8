#pragma once
// The report of two charts of the results window, each on its own page under the
// station header: the double-mass curves (the raw-data chart, then the
// consisted-data one) and the hietograms (the monthly hietogram, then the annual
// hietogram page by page, twelve years a page, moving that chart through its pages
// as the report goes). Each chart page saves its chart as the chart reports' bitmap
// and prints that picture, so a chart is printed as it stands when its page
// is generated.
#include <string>

#include "reports/shared/RotulosEstacao.h"
#include "reports/tables/RpDados.h"

namespace plat {
class TCustomChart;
class TQRImage;
class TQRShape;
class TQRSubDetail;
}  // namespace plat

namespace reports {

class TRepGrafico2 : public TRepDados {
public:
    explicit TRepGrafico2(plat::TComponent* owner);

    // Titles the report and keeps the two charts. The first chart is saved once, so
    // that a picture that cannot be written raises here, naming the file, before
    // any preview opens.
    void PrepararGraficos(plat::TCustomChart& Grafico1, plat::TCustomChart& Grafico2, const std::string& Titulo);
    // Fills the station header and counts the chart pages ("Hietogramas": one for
    // the monthly hietogram, none with annual processing, and one per page of the
    // annual chart, which is put on its first page), then previews or prints.
    void Executar() override;

    void QuickRepNeedData(plat::TObject* Sender, bool& MoreData);
    void QRSubDetail1NeedData(plat::TObject* Sender, bool& MoreData);
    // Saves this page's chart on white and loads it into the picture; a chart that
    // cannot be saved raises the write error naming the file and keeps its colour.
    void QRSubDetail1BeforePrint(plat::TQRBand* Sender, bool& PrintBand);

    // Not owned: the results window's charts.
    plat::TCustomChart* Grafico1 = nullptr;
    plat::TCustomChart* Grafico2 = nullptr;
    int Pagina = 1;
    int UltimaPagina = 2;

    plat::TQRBand* QRBand1;
    TRotulosEstacao Estacao;
    plat::TQRShape* QRShape1;
    plat::TQRSubDetail* QRSubDetail1;
    plat::TQRImage* QRImage1;

private:
    bool Hietogramas() const;
};

}  // namespace reports

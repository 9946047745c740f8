#pragma once
// The report of one chart: the station header of the analysis, a line, and the
// chart as the window showed it, saved as a bitmap in the system's temporary
// folder and loaded back centred under the header. The requesting window
// prepares it (saves its chart) before the report runs; the file goes when the
// report is freed.
#include <string>

#include "reports/shared/RotulosEstacao.h"
#include "reports/tables/RpDados.h"

namespace plat {
class TCustomChart;
class TQRImage;
class TQRShape;
}  // namespace plat

namespace reports {

// The chart reports' bitmap: "torvane-graf1-" and the process number, ".bmp", in
// the system's temporary folder; removed when the chart report that made it is freed.
std::string ArquivoGrafico();

// Saves the chart as the chart reports' bitmap on white and leaves it in the window's face
// colour; a chart that cannot be saved raises the write error naming the file
// and keeps the colour it had.
void SalvarGraficoEmBranco(plat::TCustomChart& grafico);

// The title band of a chart report, owned by it: the station header's two rows
// and a line under them.
plat::TQRBand* NovaBandaTitulo(TRepDados& relatorio, int altura, TRotulosEstacao& estacao, plat::TQRShape*& linha);

// The picture of a chart report: centred on band at top, sized to the bitmap.
plat::TQRImage* NovaImagemGrafico(plat::TQRBand& banda, int top);
// Loads "graf1.bmp" into the picture: at its own size when it fits the page's
// width, else scaled down to that width with its proportions kept.
void CarregarGrafico(plat::TQRImage& imagem);

class TRepGrafico : public TRepDados {
public:
    explicit TRepGrafico(plat::TComponent* owner);

    // Titles the report and saves the chart on white, leaving it in the window's
    // face colour after. A chart that cannot be saved raises the write error
    // naming the file and keeps the colour it had.
    void PrepararGrafico(plat::TCustomChart& Grafico, const std::string& Titulo);
    // The same, the chart's colour left alone.
    void PrepararGraficoEstacoes(plat::TCustomChart& Grafico, const std::string& Titulo);
    // Fills the station header, loads the saved chart, then previews or prints.
    void Executar() override;

    plat::TQRBand* QRBand1;
    TRotulosEstacao Estacao;
    plat::TQRShape* QRShape1;
    plat::TQRImage* QRImage1;
};

// The monthly chart window's "Relatório...": the chart saved once, then the
// preview loop. A chart that cannot be saved raises, and no preview opens.
void VisualizarGraficoEstacoes(plat::TCustomChart& grafico, const std::string& titulo);

}  // namespace reports

// The chart report. Saving goes through the platform's bitmap writer, which
// writes a whole file or raises naming it; the old file is deleted first, as
// the report always did, so a failed save leaves no stale chart to be printed
// by a later run.
#include "reports/RpGrafico.h"

#include "platform/chart/Chart.h"
#include "platform/report/QRBand.h"
#include "platform/report/QRImage.h"
#include "platform/report/QRShape.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/core/Application.h"
#include "reports/LacoVisualizacao.h"

namespace reports {

namespace {

void SalvarGrafico(const plat::TCustomChart& grafico)
{
    const std::string arquivo = ArquivoGrafico();
    plat::DeleteFile(arquivo);
    grafico.SaveToBitmapFile(arquivo);
}

}  // namespace

std::string ArquivoGrafico() { return plat::Application().ProgramFolder() + "graf1.bmp"; }

// Form -------------------------------------------------------------------------------

TRepGrafico::TRepGrafico(plat::TComponent* owner) : TRepDados(owner)
{
    SetName("RepGrafico");
    QRBand1 = new plat::TQRBand(this);
    QRBand1->SetName("QRBand1");
    QRBand1->SetParent(this);
    QRBand1->SetBandType(plat::rbTitle);
    QRBand1->SetHeight(853);
    Estacao = CriarRotulosEstacao(*QRBand1, 6);
    QRShape1 = NovaLinha(*QRBand1, "QRShape1", 46);
    QRImage1 = new plat::TQRImage(this);
    QRImage1->SetName("QRImage1");
    QRImage1->SetParent(QRBand1);
    QRImage1->SetLeft(0);
    QRImage1->SetTop(56);
    QRImage1->SetWidth(718);
    QRImage1->SetHeight(400);
    QRImage1->SetAutoSize(true);
    QRImage1->SetCenter(true);
    qrbDados->SetHeight(0);
}

// Preparation and run -------------------------------------------------------------------

void TRepGrafico::PrepararGrafico(plat::TCustomChart& Grafico, const std::string& Titulo)
{
    qrlTitulo->SetCaption(Titulo);
    const plat::TColor anterior = Grafico.Color();
    Grafico.SetColor(plat::clWhite);
    try {
        SalvarGrafico(Grafico);
    } catch (...) {
        Grafico.SetColor(anterior);
        throw;
    }
    Grafico.SetColor(plat::clBtnFace);
}

void TRepGrafico::PrepararGraficoEstacoes(plat::TCustomChart& Grafico, const std::string& Titulo)
{
    qrlTitulo->SetCaption(Titulo);
    SalvarGrafico(Grafico);
}

void TRepGrafico::Executar()
{
    PreencherRotulosEstacao(Estacao);
    QRImage1->Picture().LoadFromFile(ArquivoGrafico());
    ExecutarConformeModo();
}

void VisualizarGraficoEstacoes(plat::TCustomChart& grafico, const std::string& titulo)
{
    TRepGrafico relatorio(nullptr);
    relatorio.PrepararGraficoEstacoes(grafico, titulo);
    VisualizarRelatorio(relatorio);
}

}  // namespace reports

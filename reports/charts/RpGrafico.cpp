// The chart report. Saving goes through the platform's bitmap writer, which
// writes a whole file or raises naming it; the old file is deleted first, as
// the report always did, so a failed save leaves no stale chart to be printed
// by a later run.
#include "reports/charts/RpGrafico.h"

#include "platform/chart/Chart.h"
#include "platform/report/QRBand.h"
#include "platform/report/QRImage.h"
#include "platform/report/QRShape.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Application.h"
#include "reports/shared/LacoVisualizacao.h"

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

void SalvarGraficoEmBranco(plat::TCustomChart& grafico)
{
    const plat::TColor anterior = grafico.Color();
    grafico.SetColor(plat::clWhite);
    try {
        SalvarGrafico(grafico);
    } catch (...) {
        grafico.SetColor(anterior);
        throw;
    }
    grafico.SetColor(plat::clBtnFace);
}

plat::TQRBand* NovaBandaTitulo(TRepDados& relatorio, int altura, TRotulosEstacao& estacao, plat::TQRShape*& linha)
{
    auto* banda = new plat::TQRBand(&relatorio);
    banda->SetName("QRBand1");
    banda->SetParent(&relatorio);
    banda->SetBandType(plat::rbTitle);
    banda->SetHeight(altura);
    estacao = CriarRotulosEstacao(*banda, 6);
    linha = NovaLinha(*banda, "QRShape1", 46);
    return banda;
}

plat::TQRImage* NovaImagemGrafico(plat::TQRBand& banda, int top)
{
    auto* imagem = new plat::TQRImage(banda.Owner());
    imagem->SetName("QRImage1");
    imagem->SetParent(&banda);
    imagem->SetLeft(0);
    imagem->SetTop(top);
    imagem->SetWidth(718);
    imagem->SetHeight(400);
    imagem->SetAutoSize(true);
    imagem->SetCenter(true);
    return imagem;
}

// Form -------------------------------------------------------------------------------

TRepGrafico::TRepGrafico(plat::TComponent* owner) : TRepDados(owner)
{
    SetName("RepGrafico");
    QRBand1 = NovaBandaTitulo(*this, 853, Estacao, QRShape1);
    QRImage1 = NovaImagemGrafico(*QRBand1, 56);
    qrbDados->SetHeight(0);
}

// Preparation and run -------------------------------------------------------------------

void TRepGrafico::PrepararGrafico(plat::TCustomChart& Grafico, const std::string& Titulo)
{
    qrlTitulo->SetCaption(Titulo);
    SalvarGraficoEmBranco(Grafico);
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

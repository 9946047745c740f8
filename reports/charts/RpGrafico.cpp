// The chart report. Saving goes through the platform's bitmap writer, which
// writes a whole file or raises naming it; the old file is deleted first, as
// the report always did, so a failed save leaves no stale chart to be printed
// by a later run. The file is the report's own scratch: it lives in the system's
// temporary folder, named after the process, and goes with the report.
#include "reports/charts/RpGrafico.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/chart/Chart.h"
#include "platform/report/QRBand.h"
#include "platform/report/QRImage.h"
#include "platform/report/QRShape.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Application.h"
#include "reports/shared/LacoVisualizacao.h"

namespace reports {

std::string ArquivoGrafico()
{
    std::error_code erro;
    const std::filesystem::path pasta = std::filesystem::temp_directory_path(erro);
    return ((erro ? std::filesystem::path("/tmp") : pasta) / ("torvane-graf1-" + std::to_string(::getpid()) + ".bmp"))
        .string();
}

namespace {

void SalvarGrafico(const plat::TCustomChart& grafico)
{
    const std::string arquivo = ArquivoGrafico();
    plat::DeleteFile(arquivo);
    grafico.SaveToBitmapFile(arquivo);
}

// Owned by a chart report: removes the chart's file when the report is freed.
class TArquivoDoGrafico : public plat::TComponent {
public:
    using plat::TComponent::TComponent;
    ~TArquivoDoGrafico() override { plat::DeleteFile(ArquivoGrafico()); }
};

}  // namespace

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

namespace {

// The picture's designed box: as wide as the page's printable width.
constexpr int LarguraImagem = 718;

}  // namespace

void CarregarGrafico(plat::TQRImage& imagem)
{
    plat::TPicture& figura = imagem.Picture();
    figura.LoadFromFile(ArquivoGrafico());
    // A chart drawn in a wide window would run off both edges of the paper, and
    // its axis labels with them; it is printed whole, scaled down to the page.
    if (figura.Width() > LarguraImagem)
        figura.SetImage(figura.Image().scaledToWidth(LarguraImagem, Qt::SmoothTransformation));
}

plat::TQRImage* NovaImagemGrafico(plat::TQRBand& banda, int top)
{
    auto* imagem = new plat::TQRImage(banda.Owner());
    imagem->SetName("QRImage1");
    imagem->SetParent(&banda);
    imagem->SetLeft(0);
    imagem->SetTop(top);
    imagem->SetWidth(LarguraImagem);
    imagem->SetHeight(400);
    imagem->SetAutoSize(true);
    imagem->SetCenter(true);
    new TArquivoDoGrafico(banda.Owner());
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
    CarregarGrafico(*QRImage1);
    ExecutarConformeModo();
}

void VisualizarGraficoEstacoes(plat::TCustomChart& grafico, const std::string& titulo)
{
    TRepGrafico relatorio(nullptr);
    relatorio.PrepararGraficoEstacoes(grafico, titulo);
    VisualizarRelatorio(relatorio);
}

}  // namespace reports

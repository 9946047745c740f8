#include "reports/tables/RpDados.h"

#include <filesystem>

#include "engine/mensagens/MensagemDlgs.h"

#include "platform/report/Printers.h"
#include "platform/report/QRBand.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QRPreview.h"
#include "platform/report/QRShape.h"
#include "platform/ui/core/application/Screen.h"
#include "reports/shared/RotulosNaLinha.h"
#include "reports/shared/RpVisualizar.h"

namespace reports {

namespace {

plat::TQRLabel* Rotulo(plat::TQRBand* banda, const std::string& nome, const std::string& texto, int tamanho,
                       plat::TFontStyles estilo)
{
    auto* rotulo = new plat::TQRLabel(banda->Owner());
    rotulo->SetName(nome);
    rotulo->SetParent(banda);
    rotulo->SetCaption(texto);
    rotulo->Font().SetName("Arial");
    rotulo->Font().SetSize(tamanho);
    rotulo->Font().SetStyle(estilo);
    return rotulo;
}

plat::TQRBand* Banda(plat::TQuickRep* relatorio, const std::string& nome, plat::TQRBandType tipo, int altura)
{
    auto* banda = new plat::TQRBand(relatorio);
    banda->SetName(nome);
    banda->SetParent(relatorio);
    banda->SetBandType(tipo);
    banda->SetHeight(altura);
    return banda;
}

}  // namespace

plat::TQRShape* NovaLinha(plat::TQRBand& banda, const std::string& nome, int top)
{
    auto* linha = new plat::TQRShape(banda.Owner());
    linha->SetName(nome);
    linha->SetParent(&banda);
    linha->SetShape(plat::qrsHorLine);
    linha->SetLeft(0);
    linha->SetTop(top);
    linha->SetWidth(kLarguraUtil);
    linha->SetHeight(2);
    // Across the band on a landscape page too.
    linha->SetAlignToBand(true);
    return linha;
}

TRepDados::TRepDados(plat::TComponent* owner) : plat::TQuickRep(owner)
{
    plat::TQRPage& pagina = Page();
    pagina.PaperSize = plat::A4;
    pagina.Orientation = plat::poPortrait;
    pagina.TopMargin = 10;
    pagina.BottomMargin = 20;
    pagina.LeftMargin = 10;
    pagina.RightMargin = 10;
    Font().SetName("Arial");
    Font().SetSize(10);
    Font().SetColor(plat::clBlack);
    SetOptions(plat::FirstPageHeader | plat::LastPageFooter);
    SetPrintIfEmpty(true);

    qrbCabecalhoPag = Banda(this, "qrbCabecalhoPag", plat::rbPageHeader, 40);
    qrbCabecalhoPag->SetColor(plat::clWhite);
    qrbCabecalhoPag->Frame().DrawBottom = true;
    qrlSistema = Rotulo(qrbCabecalhoPag, "qrlSistema", "TORVANE", 16, plat::fsBold);
    qrlSistema->SetTop(6);
    qrlTitulo = Rotulo(qrbCabecalhoPag, "qrlTitulo", "<Título>", 12, plat::fsBold | plat::fsItalic);
    qrlTitulo->SetTop(10);
    qrlTitulo->SetAlignToBand(true);
    qrlTitulo->SetAlignment(plat::taCenter);
    qrlProdutor = Rotulo(qrbCabecalhoPag, "qrlProdutor", "DPX/OVR", 12, plat::fsBold);
    qrlProdutor->SetTop(10);
    qrlProdutor->SetAlignToBand(true);
    qrlProdutor->SetAlignment(plat::taRightJustify);

    qrbDados = Banda(this, "qrbDados", plat::rbDetail, 40);

    qrbRodapePag = Banda(this, "qrbRodapePag", plat::rbPageFooter, 24);
    qrbRodapePag->Frame().DrawTop = true;
    qrsDataHora = new plat::TQRSysData(this);
    qrsDataHora->SetName("qrsDataHora");
    qrsDataHora->SetParent(qrbRodapePag);
    qrsDataHora->SetData(plat::qrsDateTime);
    qrsDataHora->SetTop(5);
    qrsNumPag = new plat::TQRSysData(this);
    qrsNumPag->SetName("qrsNumPag");
    qrsNumPag->SetParent(qrbRodapePag);
    qrsNumPag->SetData(plat::qrsPageNumber);
    qrsNumPag->SetTop(5);
    qrsNumPag->SetAlignToBand(true);
    qrsNumPag->SetAlignment(plat::taRightJustify);

    OnPreview = [this](plat::TObject* sender) { QuickRepPreview(sender); };
    OnStartPage = [this](plat::TObject* sender) { QuickRepStartPage(sender); };
    OnEndPage = [this](plat::TObject* sender) { QuickRepEndPage(sender); };
}

void TRepDados::Gerar(bool Visualizar)
{
    PrinterSettings().PrinterIndex = plat::Printer().PrinterIndex();
    Page().Orientation = plat::Printer().Orientation();
    Modo = Visualizar ? 1 : 2;
    LimitarRotulosAoVizinho(*this);
    Executar();
}

void TRepDados::ExecutarConformeModo()
{
    if (Modo == 1)
        Preview();
    else if (Modo == 2) {
        // A file the caller named is where it asked for the pages; only the file
        // chosen for want of a printer is news to the analyst.
        const bool arquivoPedido = !PrinterSettings().OutputFileName.empty();
        const std::string pdf = Print();
        if (!arquivoPedido)
            AvisaArquivoImpresso(pdf);
    }
}

void TRepDados::AvisaArquivoImpresso(const std::string& pdf)
{
    // With no printer installed the pages went to a file: the analyst is told where.
    if (pdf.empty())
        return;
    std::error_code erro;
    const std::filesystem::path caminho = std::filesystem::absolute(pdf, erro);
    engine::MostraMensagem("Nenhuma impressora instalada: o relatório foi gravado no arquivo " +
                           (erro ? pdf : caminho.string()) + ".");
}

void TRepDados::QuickRepPreview(plat::TObject*)
{
    if (RepVisualizar != nullptr)
        RepVisualizar->qrpPag->SetQRPrinter(&QRPrinter());
}

void TRepDados::QuickRepStartPage(plat::TObject*)
{
    CursorAnterior = plat::Screen().Cursor();
    plat::Screen().SetCursor(plat::crHourGlass);
}

void TRepDados::QuickRepEndPage(plat::TObject*) { plat::Screen().SetCursor(CursorAnterior); }

}  // namespace reports

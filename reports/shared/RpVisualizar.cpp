#include "reports/shared/RpVisualizar.h"

#include <algorithm>
#include <cctype>

#include "app/shell/shared/MenuDaGrade.h"
#include "app/shell/shared/PastasUsadas.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "platform/report/Printers.h"
#include "platform/report/QRPreview.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ActnList.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/ToolButton.h"
#include "reports/tables/RpDados.h"

namespace reports {

TRepVisualizar* RepVisualizar = nullptr;

namespace {

using plat::TAction;
using plat::TMenuItem;
using plat::TObject;
using plat::TToolButton;

const char* const kNome = "TORVANE";

// Every "<nome>", in any letter case, becomes the system's name.
std::string TrocarNome(std::string texto)
{
    const std::string marca = "<nome>";
    for (std::size_t i = 0; i + marca.size() <= texto.size();) {
        const bool igual = std::equal(marca.begin(), marca.end(), texto.begin() + static_cast<std::ptrdiff_t>(i),
                                      [](char a, char b) {
                                          return std::tolower(static_cast<unsigned char>(a)) ==
                                                 std::tolower(static_cast<unsigned char>(b));
                                      });
        if (igual) {
            texto.replace(i, marca.size(), kNome);
            i += std::string(kNome).size();
        } else {
            ++i;
        }
    }
    return texto;
}

// The PDF file the pages go to: the save dialog opens where the last report was
// saved with the report's name; an existing file is replaced only when the analyst
// says so. Empty when nothing was chosen.
std::string EscolherArquivoPdf(const std::string& nome)
{
    plat::TSaveDialog dialogo(nullptr);
    dialogo.SetTitle("Salvar relatório");
    dialogo.SetFilter("PDF (*.pdf)|*.pdf|Todos (*.*)|*.*");
    dialogo.SetDefaultExt("pdf");
    if (!app::EscolherArquivo(dialogo, app::PastaRelatorioPdf, nome))
        return {};
    const std::string arquivo = dialogo.FileName();
    if (!app::PodeSubstituir(arquivo))
        return {};
    return arquivo;
}

// A bar shown or hidden by its action, whose check mark follows it.
void MostrarOuEsconder(plat::TControl& barra, TAction& acao)
{
    barra.SetVisible(!barra.Visible());
    acao.SetChecked(barra.Visible());
}

}  // namespace

TRepVisualizar::TRepVisualizar(plat::TComponent* owner) : plat::TForm(owner)
{
    SetName("RepVisualizar");
    SetCaption("<nome> - Visualizar impressão");
    SetPosition(plat::poScreenCenter);
    // Maximised: the whole work area.
    const plat::TRect area = plat::Screen().WorkAreaRect();
    SetBounds(area.Left, area.Top, area.Width(), area.Height());
    SetKeyPreview(true);

    alAcoes = new plat::TActionList(this);
    alAcoes->SetName("alAcoes");
    const struct {
        TAction* TRepVisualizar::*campo;
        const char* nome;
        const char* texto;
        const char* dica;
        void (TRepVisualizar::*tratador)(TObject*);
    } acoes[] = {
        {&TRepVisualizar::acZoomPagInteira, "acZoomPagInteira", "&Zoom página inteira",
         "Zoom página inteira|Mostra a página inteira", &TRepVisualizar::acZoomPagInteiraExecute},
        {&TRepVisualizar::acZoom100, "acZoom100", "Zoo&m 100%", "Zoom 100%|Mostra a página em tamanho real",
         &TRepVisualizar::acZoom100Execute},
        {&TRepVisualizar::acZoomLargJanela, "acZoomLargJanela", "Zoom &largura da janela",
         "Zoom largura da janela|Ajusta a página à largura da janela", &TRepVisualizar::acZoomLargJanelaExecute},
        {&TRepVisualizar::acPrimPag, "acPrimPag", "&Primeira página", "Primeira página|Vai para a primeira página",
         &TRepVisualizar::acPrimPagExecute},
        {&TRepVisualizar::acPagAnt, "acPagAnt", "Página &anterior", "Página anterior|Volta para a página anterior",
         &TRepVisualizar::acPagAntExecute},
        {&TRepVisualizar::acProxPag, "acProxPag", "P&róxima página", "Próxima página|Avança para a próxima página",
         &TRepVisualizar::acProxPagExecute},
        {&TRepVisualizar::acUltPag, "acUltPag", "&Última página", "Última página|Vai para a última página",
         &TRepVisualizar::acUltPagExecute},
        {&TRepVisualizar::acConfigurarImpressao, "acConfigurarImpressao", "Co&nfigurar Impressão...",
         "Configurar Impressão|Configura a impressora", &TRepVisualizar::acConfigurarImpressaoExecute},
        {&TRepVisualizar::acImprimir, "acImprimir", "&Imprimir", "Imprimir|Imprime os dados",
         &TRepVisualizar::acImprimirExecute},
        {&TRepVisualizar::acFechar, "acFechar", "&Fechar", "Fechar|Fecha a visualização",
         &TRepVisualizar::acFecharExecute},
        {&TRepVisualizar::acBarraFerramentas, "acBarraFerramentas", "Barra de &Ferramentas",
         "Barra de Ferramentas|Mostra ou esconde a barra de ferramentas", &TRepVisualizar::acBarraFerramentasExecute},
        {&TRepVisualizar::acBarraStatus, "acBarraStatus", "Barra de &Status",
         "Barra de Status|Mostra ou esconde a barra de status", &TRepVisualizar::acBarraStatusExecute},
        {&TRepVisualizar::acContexto, "acContexto", "&Ajuda do <nome>", "Ajuda do <nome>|Mostra a ajuda do <nome>",
         &TRepVisualizar::acNenhumExecute},
        {&TRepVisualizar::acConteudo, "acConteudo", "&Conteúdo da Ajuda",
         "Conteúdo da Ajuda|Mostra o conteúdo da ajuda", &TRepVisualizar::acNenhumExecute},
        {&TRepVisualizar::acSobre, "acSobre", "&Sobre o <nome>...", "Sobre o <nome>|Mostra informações sobre o <nome>",
         &TRepVisualizar::acNenhumExecute},
        {&TRepVisualizar::acIntroducao, "acIntroducao", "&Introdução ao <nome>",
         "Introdução ao <nome>|Apresenta o <nome>", &TRepVisualizar::acNenhumExecute},
        {&TRepVisualizar::acSuporte, "acSuporte", "S&uporte ao <nome>",
         "Suporte ao <nome>|Como obter suporte ao <nome>", &TRepVisualizar::acNenhumExecute},
        {&TRepVisualizar::acWeb, "acWeb", "<nome> na &Web", "<nome> na Web|Visita a página do <nome> na Web",
         &TRepVisualizar::acNenhumExecute},
    };
    for (const auto& d : acoes) {
        auto* a = new TAction(this);
        a->SetName(d.nome);
        a->SetCaption(d.texto);
        a->SetHint(d.dica);
        a->SetActionList(alAcoes);
        a->OnExecute = [this, tratador = d.tratador](TObject* sender) { (this->*tratador)(sender); };
        this->*d.campo = a;
    }
    acImprimir->SetShortCut(plat::ShortCut('P', plat::ssCtrl));
    // Esc leaves the preview as "&Fechar" does, as it leaves every other window.
    acFechar->SetShortCut(plat::ShortCut(plat::VK_ESCAPE, 0));
    acBarraFerramentas->SetChecked(true);
    acBarraStatus->SetChecked(true);
    acContexto->SetShortCut(plat::ShortCut(plat::VK_F1, 0));

    mmPrincipal = new plat::TMainMenu(this);
    mmPrincipal->SetName("mmPrincipal");
    mmPrincipal->SetParent(this);
    auto menu = [this](TMenuItem* pai, const std::string& nome, const std::string& texto) {
        auto* item = new TMenuItem(this);
        item->SetName(nome);
        item->SetCaption(texto);
        pai->Add(item);
        return item;
    };
    auto itens = [this](TMenuItem* pai, std::initializer_list<TAction*> lista) {
        for (TAction* a : lista) {
            auto* item = new TMenuItem(this);
            if (a != nullptr)
                item->SetAction(a);
            else
                item->SetCaption("-");
            pai->Add(item);
        }
    };
    miPagina = menu(&mmPrincipal->Items(), "miPagina", "&Página");
    itens(miPagina, {acZoomPagInteira, acZoom100, acZoomLargJanela, nullptr, acPrimPag, acPagAnt, acProxPag, acUltPag,
                     nullptr, acConfigurarImpressao, acImprimir, nullptr, acFechar});
    miExibir = menu(&mmPrincipal->Items(), "miExibir", "E&xibir");
    itens(miExibir, {acBarraFerramentas, acBarraStatus});
    miAjuda = menu(&mmPrincipal->Items(), "miAjuda", "&Ajuda");
    itens(miAjuda, {acContexto, acConteudo, nullptr, acSobre});

    tlbBarraFerramentas = new plat::TToolBar(this);
    tlbBarraFerramentas->SetName("tlbBarraFerramentas");
    tlbBarraFerramentas->SetParent(this);
    tlbBarraFerramentas->SetFlat(true);
    auto botao = [this](const std::string& nome, TAction* a, plat::TToolButtonStyle estilo = plat::tbsButton) {
        auto* b = new TToolButton(this);
        b->SetName(nome);
        b->SetStyle(estilo);
        if (a != nullptr)
            b->SetAction(a);
        b->SetParent(tlbBarraFerramentas);
        return b;
    };
    int separadores = 0;
    auto separador = [&] { botao("tbSeparador" + std::to_string(++separadores), nullptr, plat::tbsSeparator); };
    tbZoomPagInteira = botao("tbZoomPagInteira", acZoomPagInteira, plat::tbsCheck);
    tbZoom100 = botao("tbZoom100", acZoom100, plat::tbsCheck);
    tbZoomLargJanela = botao("tbZoomLargJanela", acZoomLargJanela, plat::tbsCheck);
    for (TToolButton* b : {tbZoomPagInteira, tbZoom100, tbZoomLargJanela})
        b->SetGrouped(true);
    tbZoomLargJanela->SetDown(true);
    separador();
    tbPrimPag = botao("tbPrimPag", acPrimPag);
    tbPagAnt = botao("tbPagAnt", acPagAnt);
    tbProxPag = botao("tbProxPag", acProxPag);
    tbUltPag = botao("tbUltPag", acUltPag);
    separador();
    tbConfigurarImpressao = botao("tbConfigurarImpressao", acConfigurarImpressao);
    tbImprimir = botao("tbImprimir", acImprimir);
    separador();
    tbAjuda = botao("tbAjuda", acContexto);
    separador();
    tbFechar = botao("tbFechar", acFechar);

    stbBarraStatus = new plat::TStatusBar(this);
    stbBarraStatus->SetName("stbBarraStatus");
    stbBarraStatus->SetParent(this);
    stbBarraStatus->AddPanel(130);

    qrpPag = new plat::TQRPreview(this);
    qrpPag->SetName("qrpPag");
    qrpPag->SetParent(this);
    qrpPag->SetAlign(plat::alClient);
    qrpPag->SetColor(plat::clGray);
    qrpPag->SetPageNumber(1);
    qrpPag->SetZoom(100);
    // The count is known only once the pages are there.
    qrpPag->OnPagesReady = [this](TObject*) { AtualizarStatus(); };
    stbBarraStatus->SetPanelText(0, "Página 1 de 1");

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnClose = [this](TObject* sender, plat::TCloseAction& action) { FormClose(sender, action); };
    OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
    OnKeyDown = [this](TObject* sender, std::uint16_t& key, plat::TShiftState shift) { FormKeyDown(sender, key, shift); };
    DoCreate();
}

TRepVisualizar::~TRepVisualizar() { DoDestroy(); }

void TRepVisualizar::FormCreate(TObject*)
{
    Relatorio = nullptr;
    SetCaption(TrocarNome(Caption()));
    for (TAction* a : {acContexto, acWeb, acSuporte, acIntroducao, acSobre}) {
        a->SetCaption(TrocarNome(a->Caption()));
        a->SetHint(TrocarNome(a->Hint()));
    }
}

void TRepVisualizar::FormClose(TObject*, plat::TCloseAction& Action) { Action = plat::caFree; }

void TRepVisualizar::FormDestroy(TObject*)
{
    // Letting the pages go ends the report's wait in Visualizar.
    qrpPag->SetQRPrinter(nullptr);
    if (RepVisualizar == this)
        RepVisualizar = nullptr;
}

void TRepVisualizar::FormKeyDown(TObject*, std::uint16_t& Key, plat::TShiftState Shift)
{
    if (alAcoes->IsShortCut(Key, Shift))
        Key = 0;
}

bool TRepVisualizar::Visualizar(TRepDados* relatorio)
{
    tbZoomLargJanela->Click();
    Relatorio = relatorio;
    SetReconfigurar(false);
    const std::shared_ptr<bool> reconfigurar = reconfigurar_;
    Show();
    // Returns once the window is closed; the window is gone by then.
    relatorio->Visualizar();
    return *reconfigurar;
}

void TRepVisualizar::acZoomPagInteiraExecute(TObject*) { qrpPag->ZoomToFit(); }

void TRepVisualizar::acZoom100Execute(TObject*) { qrpPag->SetZoom(100); }

void TRepVisualizar::acZoomLargJanelaExecute(TObject*) { qrpPag->ZoomToWidth(); }

void TRepVisualizar::acPrimPagExecute(TObject*)
{
    qrpPag->SetPageNumber(1);
    AtualizarStatus();
}

void TRepVisualizar::acPagAntExecute(TObject*)
{
    if (qrpPag->PageNumber() - 1 > 0)
        qrpPag->SetPageNumber(qrpPag->PageNumber() - 1);
    AtualizarStatus();
}

void TRepVisualizar::acProxPagExecute(TObject*)
{
    if (qrpPag->PageNumber() + 1 <= qrpPag->PageCount())
        qrpPag->SetPageNumber(qrpPag->PageNumber() + 1);
    AtualizarStatus();
}

void TRepVisualizar::acUltPagExecute(TObject*)
{
    qrpPag->SetPageNumber(qrpPag->PageCount());
    AtualizarStatus();
}

void TRepVisualizar::acConfigurarImpressaoExecute(TObject*)
{
    // Whatever the answer, the report is built again in a new window.
    Relatorio->PrinterSetup();
    SetReconfigurar(true);
    Close();
}

void TRepVisualizar::acImprimirExecute(TObject*)
{
    // With no printer installed the pages go to a PDF file that the analyst names,
    // as any desktop program offers, rather than over the last one beside the
    // program. A file the caller set for the report is where it wants the pages.
    plat::TQRPrinterSettings& ajustes = Relatorio->PrinterSettings();
    if (!ajustes.OutputFileName.empty() || !plat::Printer().Printers().empty()) {
        Relatorio->Imprimir();
        return;
    }
    const std::string arquivo = EscolherArquivoPdf(Relatorio->Name() + ".pdf");
    if (arquivo.empty())
        return;
    ajustes.OutputFileName = arquivo;
    try {
        Relatorio->Imprimir();
    } catch (...) {
        ajustes.OutputFileName.clear();
        throw;
    }
    ajustes.OutputFileName.clear();
}

void TRepVisualizar::acFecharExecute(TObject*) { Close(); }

void TRepVisualizar::acBarraFerramentasExecute(TObject*)
{
    MostrarOuEsconder(*tlbBarraFerramentas, *acBarraFerramentas);
}

void TRepVisualizar::acBarraStatusExecute(TObject*) { MostrarOuEsconder(*stbBarraStatus, *acBarraStatus); }

void TRepVisualizar::acNenhumExecute(TObject*) {}

void TRepVisualizar::AtualizarStatus()
{
    stbBarraStatus->SetPanelText(0, "Página " + std::to_string(qrpPag->PageNumber()) + " de " +
                                        std::to_string(qrpPag->PageCount()));
}

}  // namespace reports

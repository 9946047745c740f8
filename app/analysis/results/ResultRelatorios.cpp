// The results window's report requests: "Relatório..." acts by the page shown,
// directly or through a small pop-up panel of two buttons beside it, and the
// button's pop-up menu offers the same reports. The reports live above this
// window and are reached through the registered hooks; every request first closes
// the station map window and, while its preview is open, keeps the window from
// taking commands or closing, so the report never reads a window that is gone.
#include "app/analysis/results/Result.h"

#include "app/analysis/daily/DiarioRel.h"
#include "app/analysis/stationmap/Mapa.h"
#include "app/analysis/hooks/RegistroRelatoriosResultado.h"
#include "app/analysis/shared/RelatorioEmCurso.h"
#include "app/shell/shared/Componentes.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/chart/Chart.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Activation.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/input/PressObservers.h"
#include "platform/ui/input/VirtualKeys.h"

namespace app {

namespace {

enum Pagina { pgCorrecao, pgEstatisticos, pgDiarios, pgGrafDiario, pgDuploAcul, pgHietograma, pgIndice,
              pgGrafMensais, pgConsistidos };

plat::TMenuItem* NovoItem(TfrmResult& janela, plat::TPopupMenu& menu, const std::string& nome,
                          const std::string& texto, plat::TNotifyEvent clique)
{
    auto* item = new plat::TMenuItem(&janela);
    item->SetName(nome);
    item->SetCaption(texto);
    item->OnClick = std::move(clique);
    menu.Items().Add(item);
    return item;
}

void Destaca(plat::TPanel& botao, bool destacado)
{
    botao.SetColor(destacado ? plat::clHighlight : plat::clBtnFace);
    botao.Font().SetColor(destacado ? plat::clHighlightText : plat::clWindowText);
}

}  // namespace

// Controls ------------------------------------------------------------------------------

void TfrmResult::CriaPainelRelatorio(plat::TPanel*& painel, plat::TPanel*& primeiro, plat::TPanel*& segundo,
                                     const std::string& nome, const std::string& nome1, const std::string& texto1,
                                     const std::string& nome2, const std::string& texto2)
{
    // Beside "Relatório...", over the pages, until a choice or a move elsewhere.
    painel = NovoControle<plat::TPanel>(*this, *this, nome, plat::Bounds(468, 172, 184, 52));
    painel->SetVisible(false);
    const auto botao = [this, painel](const std::string& n, const std::string& texto, int top) {
        auto* b = NovoControle<plat::TPanel>(*this, *painel, n, plat::Bounds(2, top, 180, 24));
        b->SetCaption(texto);
        b->SetAlignment(plat::taLeftJustify);
        b->SetBevelOuter(plat::bvNone);
        Destaca(*b, false);
        b->OnMouseMove = [this](plat::TObject* s, plat::TShiftState sh, int x, int y) { pnlBotaoMouseMove(s, sh, x, y); };
        return b;
    };
    primeiro = botao(nome1, texto1, 2);
    segundo = botao(nome2, texto2, 26);
}

void TfrmResult::CriaRelatoriosEExportacoes()
{
    sdResult = new plat::TSaveDialog(this);
    sdResult->SetName("sdResult");
    sdResult->SetTitle("Salvar arquivo com as correções");
    sdResult->SetFileName(plat::IncludeTrailingPathDelimiter(plat::Application().ProgramFolder()));
    SdExport = new plat::TSaveDialog(this);
    SdExport->SetName("SdExport");
    SdExport->SetTitle("Exportar Dados");
    SdExport->SetFilter("Arquivo Access(*.mdb)|*.mdb");
    ADOCSalvaChuvas = new plat::TADOConnection(this);
    ADOCSalvaChuvas->SetName("ADOCSalvaChuvas");

    miExportarTexto->SetCaption("Salvar Resultados em Arquivo &Texto (*.TXT)");
    miExportarTexto->OnClick = [this](plat::TObject* s) { Copiarparaareadetransferncia2Click(s); };
    miExportarTextoTodos->SetCaption("Salvar Resultados em Arquivo Separado por &Vírgula (*.CSV)");
    miExportarTextoTodos->OnClick = [this](plat::TObject* s) { SalvarResultadosemArquivoTextoCSV1Click(s); };
    dbgResultado->SetPopupMenu(pmResultado);
    btnExportar->OnClick = [this](plat::TObject* s) { BtnExportarDadosClick(s); };

    CriaPainelRelatorio(pnlRelat, pnlButton1, pnlButton2, "pnlRelat", "pnlButton1", "   Dados Estatísticos",
                        "pnlButton2", "   Identificação das Estações");
    pnlButton1->OnClick = [this](plat::TObject* s) { pnlButton1Click(s); };
    pnlButton2->OnClick = [this](plat::TObject* s) { pnlButton2Click(s); };
    CriaPainelRelatorio(pnlRelat2, pnlSeries, pnlMemoria, "pnlRelat2", "pnlSeries", "   Séries Analisadas",
                        "pnlMemoria", "   Memória de Cálculo");
    pnlSeries->OnClick = [this](plat::TObject* s) { pnlSeriesClick(s); };
    pnlMemoria->OnClick = [this](plat::TObject* s) { pnlMemoriaClick(s); };

    PopupMenu1 = new plat::TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    miDadosEst = NovoItem(*this, *PopupMenu1, "miDadosEst", "Dados Estatísticos",
                          [this](plat::TObject* s) { miDadosEstClick(s); });
    miDiario = NovoItem(*this, *PopupMenu1, "miDiario", "Dados Diários", [this](plat::TObject* s) { miDiarioClick(s); });
    miIdentEst = NovoItem(*this, *PopupMenu1, "miIdentEst", "Identificação das Estações",
                          [this](plat::TObject* s) { miIdentEstClick(s); });
    NovoItem(*this, *PopupMenu1, "", "-", nullptr);
    miSeriesAnalisadas = NovoItem(*this, *PopupMenu1, "miSeriesAnalisadas", "Séries Analisadas",
                                  [this](plat::TObject* s) { miSeriesAnalisadasClick(s); });
    miMemoriadeCalculo = NovoItem(*this, *PopupMenu1, "miMemoriadeCalculo", "Memória de Cálculo",
                                  [this](plat::TObject* s) { miMemoriadeCalculoClick(s); });
    btnRelatorio->SetPopupMenu(PopupMenu1);
    btnRelatorio->OnClick = [this](plat::TObject* s) { btnRelatResultClick(s); };

    SetKeyPreview(true);
    OnKeyDown = [this](plat::TObject* s, std::uint16_t& k, plat::TShiftState sh) { FormKeyDown(s, k, sh); };
    // The form stands for the right-hand panel and the bottom panel.
    OnMouseMove = [this](plat::TObject* s, plat::TShiftState sh, int x, int y) { pnlBotoesMouseMove(s, sh, x, y); };
    for (grid::TtsCustomDBGrid* grade : {dbgResultado, dbgEstacoes, dbgEstacoes2})
        grade->OnMouseMove = [this](plat::TObject* s, plat::TShiftState sh, int x, int y) { Panel3MouseMove(s, sh, x, y); };
}

// Requests ------------------------------------------------------------------------------

void TfrmResult::VisualizarRelatorio(const std::function<void()>& pedido)
{
    if (!Enabled() || !pedido)
        return;
    FecharMapa();
    const TRelatorioEmCurso emCurso(*this);
    // A report that reads the corrections walks their dataset: the analyst's row is
    // current again afterwards, for the pages that follow it (the daily data, the
    // month chooser), however the preview ends.
    const plat::Variant data =
        adoqResultado->Active() && !adoqResultado->IsEmpty() ? adoqResultado->FieldByName("Data")->Value() : plat::Variant();
    struct DevolveLinha {
        plat::TDataSet& resultado;
        const plat::Variant& data;
        ~DevolveLinha()
        {
            if (data.IsEmptyOrNull() || !resultado.Active() || resultado.State() != plat::TDataSetState::dsBrowse)
                return;
            // Putting the row back must not hide what the report raised.
            try {
                resultado.Locate("Data", data);
            } catch (const plat::Exception&) {
            }
        }
    } devolve{*adoqResultado, data};
    pedido();
}

namespace {

void Pede(TfrmResult& janela, TRelatorioResultado relatorio)
{
    const auto& pedido = RelatoriosResultado().Relatorio;
    if (!pedido)
        return;
    // The statistics print the corrected series as it stands.
    if (relatorio == TRelatorioResultado::DadosEst && janela.Enabled())
        janela.AtualizarEstatisticasCorrecoes();
    janela.VisualizarRelatorio([&] { pedido(relatorio); });
}

}  // namespace

void TfrmResult::btnRelatResultClick(plat::TObject*)
{
    if (!Enabled())
        return;
    FecharMapa();
    miDiario->SetVisible(false);
    miDadosEst->SetVisible(false);
    miIdentEst->SetVisible(false);
    switch (pcResultado->ActivePageIndex()) {
    case pgCorrecao:
        MostraPainel(*pnlRelat2);
        break;
    case pgEstatisticos:
        Pede(*this, TRelatorioResultado::DadosEst);
        break;
    case pgDiarios:
        miIdentEst->SetVisible(true);
        miDiario->SetVisible(true);
        pnlButton1->SetCaption("   Dados Diários");
        MostraPainel(*pnlRelat);
        break;
    case pgGrafDiario:
        if (const auto& grafico = RelatoriosResultado().Grafico) {
            // An empty chart on paper says nothing of why it is empty.
            if (!GraficoDiarioTemDados()) {
                engine::MostraMensagem("Não há dados no período de " + PeriodoGraficoDiario() + ".");
                break;
            }
            VisualizarRelatorio([&] { grafico(*chatDiario, "Dados diários de " + edtData->Text()); });
        }
        break;
    case pgDuploAcul:
        if (const auto& graficos = RelatoriosResultado().Graficos)
            VisualizarRelatorio(
                [&] { graficos(*DBChartBrutos, *DBChartConsistidos, "Curvas Duplo-Acumulativas"); });
        break;
    case pgHietograma:
        if (const auto& graficos = RelatoriosResultado().Graficos) {
            // The annual hietogram is printed from its first page and shows the page it
            // showed again afterwards.
            const int pagina = chartHAnual->Page();
            chartHAnual->SetPage(1);
            try {
                VisualizarRelatorio([&] { graficos(*chartHMensais, *chartHAnual, "Hietogramas"); });
            } catch (...) {
                chartHAnual->SetPage(pagina);
                throw;
            }
            chartHAnual->SetPage(pagina);
        }
        break;
    case pgIndice:
        if (const auto& indice = RelatoriosResultado().Indice)
            VisualizarRelatorio([&] { indice(*dbcIndicePlu, "Índice Pluviométrico"); });
        break;
    case pgGrafMensais:
        if (const auto& grafico = RelatoriosResultado().Grafico)
            VisualizarRelatorio([&] { grafico(*chartDadosChuva, "Dados de Chuvas Mensais"); });
        break;
    case pgConsistidos:
        Pede(*this, TRelatorioResultado::Consistido);
        break;
    default:
        break;
    }
}

void TfrmResult::miDadosEstClick(plat::TObject*) { Pede(*this, TRelatorioResultado::DadosEst); }

void TfrmResult::miIdentEstClick(plat::TObject*) { Pede(*this, TRelatorioResultado::IdentEstacao); }

void TfrmResult::miSeriesAnalisadasClick(plat::TObject*) { Pede(*this, TRelatorioResultado::SeriesAnalisadas); }

void TfrmResult::miMemoriadeCalculoClick(plat::TObject*) { Pede(*this, TRelatorioResultado::MemoriaCalculo); }

void TfrmResult::miDiarioClick(plat::TObject*)
{
    const auto& pedido = RelatoriosResultado().Diario;
    if (!Enabled() || !pedido)
        return;
    FecharMapa();
    // The current month presets the range; the analysed period bounds the months offered.
    plat::TDateTime atual = PrimeiraData;
    if (adoqResultado->Active() && !adoqResultado->IsEmpty())
        atual = adoqResultado->FieldByName("Data")->AsDateTime();
    plat::TStringList meses;
    if (!EscolherMesesRelatorioDiario(meses, atual, atual, PrimeiraData, UltimaData))
        return;
    VisualizarRelatorio([&] { pedido(meses); });
}

// The pop-up panels -----------------------------------------------------------------------

void TfrmResult::EscondePaineis()
{
    DeixaDeVigiar();
    for (plat::TPanel* painel : {pnlRelat, pnlRelat2})
        if (painel != nullptr)
            painel->SetVisible(false);
}

namespace {

bool Dentro(const plat::TControl* controle, const plat::TControl& painel)
{
    for (const plat::TControl* c = controle; c != nullptr; c = c->Parent())
        if (c == &painel)
            return true;
    return false;
}

}  // namespace

void TfrmResult::MostraPainel(plat::TPanel& painel)
{
    EscondePaineis();
    painel.SetVisible(true);
    vigiaToques_ = plat::input::AddPressObserver([this, &painel](plat::TWinControl* sob, plat::TMouseButton) {
        if (!Dentro(sob, painel))
            EscondePaineis();
    });
    vigiaAtivacao_ = plat::AddActivationObserver([this](plat::TForm* form, bool ativa) {
        if (form == this && !ativa)
            EscondePaineis();
    });
}

void TfrmResult::DeixaDeVigiar()
{
    if (vigiaToques_ != 0)
        plat::input::RemovePressObserver(vigiaToques_);
    if (vigiaAtivacao_ != 0)
        plat::RemoveActivationObserver(vigiaAtivacao_);
    vigiaToques_ = 0;
    vigiaAtivacao_ = 0;
}

void TfrmResult::FormKeyDown(plat::TObject*, std::uint16_t& Key, plat::TShiftState Shift)
{
    // Esc takes a report panel away, as it closes a pop-up, and does nothing else then.
    if (Key == plat::VK_ESCAPE && Shift == 0 && (pnlRelat->Visible() || pnlRelat2->Visible())) {
        EscondePaineis();
        Key = 0;
    }
}

void TfrmResult::pnlButton1Click(plat::TObject* Sender)
{
    EscondePaineis();
    if (pcResultado->ActivePageIndex() == pgEstatisticos)
        miDadosEstClick(Sender);
    else if (pcResultado->ActivePageIndex() == pgDiarios)
        miDiarioClick(Sender);
}

void TfrmResult::pnlButton2Click(plat::TObject* Sender)
{
    EscondePaineis();
    miIdentEstClick(Sender);
}

void TfrmResult::pnlSeriesClick(plat::TObject* Sender)
{
    EscondePaineis();
    miSeriesAnalisadasClick(Sender);
}

void TfrmResult::pnlMemoriaClick(plat::TObject* Sender)
{
    EscondePaineis();
    miMemoriadeCalculoClick(Sender);
}

void TfrmResult::pnlBotaoMouseMove(plat::TObject* Sender, plat::TShiftState, int, int)
{
    auto* botao = dynamic_cast<plat::TPanel*>(Sender);
    if (botao == nullptr)
        return;
    const std::pair<plat::TPanel*, plat::TPanel*> pares[] = {{pnlButton1, pnlButton2}, {pnlSeries, pnlMemoria}};
    for (const auto& [um, outro] : pares) {
        if (botao == um || botao == outro) {
            Destaca(*botao, true);
            Destaca(botao == um ? *outro : *um, false);
        }
    }
}

void TfrmResult::pnlBotoesMouseMove(plat::TObject*, plat::TShiftState, int, int) { EscondePaineis(); }

void TfrmResult::Panel3MouseMove(plat::TObject*, plat::TShiftState, int, int) { EscondePaineis(); }

}  // namespace app

// The monthly chart window as its designer left it: the page control with the
// chart and the table of monthly rows, and below it the candidates' check list,
// the period, the display choices and the command buttons, with the query behind
// the table. Behaviour lives in GrafEstacao.cpp; here only controls are made,
// placed and wired to their handlers.
#include "app/analysis/stationchart/GrafEstacao.h"

#include "app/analysis/daily/CaixaMes.h"
#include "app/shell/shared/Componentes.h"
#include "app/shell/shared/MenuDaGrade.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/chart/Chart.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"

namespace app {

namespace {

plat::TRect Limites(int left, int top, int width, int height) { return plat::Bounds(left, top, width, height); }

plat::TCheckBox* NovaCaixa(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, const std::string& texto,
                           const plat::TRect& limites)
{
    auto* caixa = NovoControle<plat::TCheckBox>(form, pai, nome, limites);
    caixa->SetCaption(texto);
    return caixa;
}

// The table's three columns: field, heading, right-aligned.
struct ColunaChuvas {
    const char* campo;
    const char* titulo;
    bool direita;
};
constexpr ColunaChuvas ColunasChuvas[] = {{"EstacaoCodigo", "Código", true}, {"Data", "Data", false}, {"Total", "Total", true}};

}  // namespace

TfrmGrafEstacoes::TfrmGrafEstacoes(plat::TComponent* owner)
    : plat::TForm(owner), Codigos(std::make_unique<plat::TStringList>())
{
    SetName("frmGrafEstacoes");
    SetCaption("Análise dos Dados de Chuvas Mensais");
    SetPosition(plat::poScreenCenter);
    SetClientWidth(760);
    SetClientHeight(560);

    adoqChuvas = new plat::TADOQuery(this);
    adoqChuvas->SetName("adoqChuvas");
    adoqChuvas->SetFieldDisplayFormat("Total", "0.00");
    dsChuvas = new plat::TDataSource(this);
    dsChuvas->SetName("dsChuvas");
    dsChuvas->SetDataSet(adoqChuvas);

    CriaControles();
    OnShow = [this](plat::TObject* s) { FormActivate(s); };
    OnClose = [this](plat::TObject* s, plat::TCloseAction& a) { FormClose(s, a); };
    DoCreate();
}

void TfrmGrafEstacoes::CriaControles()
{
    CriaPainel();
    pcChuvas = NovoControle<plat::TPageControl>(*this, *this, "pcChuvas", Limites(0, 0, 760, 380));
    pcChuvas->SetAlign(plat::alClient);
    pcChuvas->OnChange = [this](plat::TObject* s) { pcChuvasChange(s); };
    pcChuvas->OnResize = [this](plat::TObject* s) { pcChuvasResize(s); };
    CriaGrafico();
    CriaTabela();
    pcChuvas->SetActivePage(tsGrafico);
    pcChuvasResize(pcChuvas);
}

void TfrmGrafEstacoes::CriaGrafico()
{
    tsGrafico = new plat::TTabSheet(this);
    tsGrafico->SetName("tsGrafico");
    tsGrafico->SetPageControl(pcChuvas);
    tsGrafico->SetCaption("Diagrama de Barras");

    chartEstacoes = NovoControle<plat::TChart>(*this, *tsGrafico, "chartEstacoes", Limites(0, 0, 752, 350));
    chartEstacoes->SetAlign(plat::alClient);
    chartEstacoes->Title().SetVisible(false);
    chartEstacoes->SetView3D(false);
    chartEstacoes->Legend().SetVisible(true);
    plat::TChartAxis& baixo = chartEstacoes->BottomAxis();
    baixo.SetDateTimeFormat("mm/yy");
    baixo.SetLabelsAngle(90);
    baixo.SetGridVisible(false);
    plat::TChartAxis& esquerdo = chartEstacoes->LeftAxis();
    esquerdo.SetInverted(true);
    esquerdo.SetGridVisible(false);

    btnZoom = NovoBotao(*this, *tsGrafico, "btnZoom", "Zoom Normal", Limites(0, 0, 90, 25),
                        [this](plat::TObject* s) { btnZoomClick(s); });

    PopupMenu1 = new plat::TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    Copiarparaareadetransferncia1 = new plat::TMenuItem(this);
    Copiarparaareadetransferncia1->SetName("Copiarparaareadetransferncia1");
    Copiarparaareadetransferncia1->SetCaption("&Copiar para a área de transferência");
    Copiarparaareadetransferncia1->OnClick = [this](plat::TObject* s) { Copiarparaareadetransferncia1Click(s); };
    PopupMenu1->Items().Add(Copiarparaareadetransferncia1);
    chartEstacoes->SetPopupMenu(PopupMenu1);
}

void TfrmGrafEstacoes::CriaTabela()
{
    tsTabela = new plat::TTabSheet(this);
    tsTabela->SetName("tsTabela");
    tsTabela->SetPageControl(pcChuvas);
    tsTabela->SetCaption("Dados Mensais");

    auto* busca = NovoControle<plat::TPanel>(*this, *tsTabela, "pnlLocalizar", Limites(0, 0, 752, 56));
    busca->SetAlign(plat::alTop);
    busca->SetBevelOuter(plat::bvNone);
    gbLocalizar = NovoControle<plat::TGroupBox>(*this, *busca, "gbLocalizar", Limites(4, 2, 520, 50));
    gbLocalizar->SetCaption("Localizar");
    NovoRotulo(*this, *gbLocalizar, "Data:", 8, 22);
    cbMesLoc = NovoMes(*this, *gbLocalizar, "cbMesLoc", Limites(40, 18, 56, 21));
    NovoRotulo(*this, *gbLocalizar, "de", 102, 22);
    AnoLoc = NovoControle<plat::TSpinEdit>(*this, *gbLocalizar, "AnoLoc", Limites(120, 18, 64, 22));
    AnoLoc->SetValue(1984);
    NovoRotulo(*this, *gbLocalizar, "Estação:", 196, 22);
    cbEstacoes = NovoControle<plat::TComboBox>(*this, *gbLocalizar, "cbEstacoes", Limites(244, 18, 120, 21));
    cbEstacoes->SetStyle(plat::csDropDownList);
    btnLocalizar = NovoBotao(*this, *gbLocalizar, "btnLocalizar", "&Localizar", Limites(376, 16, 90, 25),
                             [this](plat::TObject* s) { btnLocalizarClick(s); });

    dbgChuvas = NovoControle<grid::TtsCustomDBGrid>(*this, *tsTabela, "dbgChuvas", Limites(0, 56, 752, 294));
    dbgChuvas->SetAlign(plat::alClient);
    dbgChuvas->SetDatasetType(grid::dstStandard);
    // The rows are the base's monthly totals, shown: no key adds one to Chuvas.
    dbgChuvas->SetGridMode(grid::gmBrowse);
    dbgChuvas->SetAutoInsert(false);
    OferecerMenuDaGrade(*dbgChuvas, "ChuvasMensais");
    dbgChuvas->SetCellSelectMode(grid::cmNone);
    dbgChuvas->SetColSelectMode(grid::csNone);
    dbgChuvas->SetRowSelectMode(grid::rsNone);
    dbgChuvas->SetColMoving(false);
    dbgChuvas->SetRowBarWidth(12);
    dbgChuvas->SetDefaultRowHeight(17);
    dbgChuvas->SetFieldState(grid::fsCustomized);
    dbgChuvas->SetCols(static_cast<int>(std::size(ColunasChuvas)));
    for (std::size_t i = 0; i < std::size(ColunasChuvas); ++i) {
        const ColunaChuvas& c = ColunasChuvas[i];
        grid::TtsDBCol& col = *dbgChuvas->DBCol(static_cast<int>(i) + 1);
        col.SetFieldName(c.campo);
        col.SetHeading(c.titulo);
        col.SetHorzAlignment(c.direita ? grid::htaRight : grid::htaLeft);
        col.SetReadOnly(true);
    }
    dbgChuvas->SetDataSourceProp(dsChuvas);
}

void TfrmGrafEstacoes::CriaPainel()
{
    pnlInferior = NovoControle<plat::TPanel>(*this, *this, "pnlInferior", Limites(0, 380, 760, 180));
    pnlInferior->SetAlign(plat::alBottom);
    pnlInferior->OnClick = [this](plat::TObject* s) { cbVisualizarDadosClick(s); };
    plat::TPanel& p = *pnlInferior;

    cklbEstacoes = NovoControle<plat::TCheckListBox>(*this, p, "cklbEstacoes", Limites(8, 8, 280, 164));
    cklbEstacoes->OnClickCheck = [this](plat::TObject* s) { cklbEstacoesClickCheck(s); };
    btnMarcarTodas = NovoBotao(*this, p, "btnMarcarTodas", "&Marcar Todas", Limites(296, 8, 156, 25),
                               [this](plat::TObject* s) { btnMarcarTodasClick(s); });
    btnDesmarcarTodas = NovoBotao(*this, p, "btnDesmarcarTodas", "&Desmarcar Todas", Limites(296, 38, 156, 25),
                                  [this](plat::TObject* s) { btnDesmarcarTodasClick(s); });
    BitBtn1 = NovoBotao(*this, p, "BitBtn1", "&Marcar estações de apoio", Limites(296, 68, 156, 25),
                        [this](plat::TObject* s) { BitBtn1Click(s); });

    gbPeriodo = NovoControle<plat::TGroupBox>(*this, p, "gbPeriodo", Limites(456, 4, 296, 72));
    gbPeriodo->SetCaption("Período em análise");
    gbPeriodo->OnClick = [this](plat::TObject* s) { btnAtualizarClick(s); };
    const CaixasPeriodo periodo = NovoPeriodo(*this, *gbPeriodo);
    MesIni = periodo.MesIni;
    AnoIni = periodo.AnoIni;
    MesFim = periodo.MesFim;
    AnoFim = periodo.AnoFim;
    btnAtualizar = NovoBotao(*this, *gbPeriodo, "btnAtualizar", "&Atualizar", Limites(204, 28, 84, 25),
                             [this](plat::TObject* s) { btnAtualizarClick(s); });

    // Checked before its handler is bound: the window starts with the station shown.
    cbEstacaoPrincipal = NovaCaixa(*this, p, "cbEstacaoPrincipal", "Mostrar Dados da estação em análise",
                                   Limites(296, 100, 300, 17));
    cbEstacaoPrincipal->SetChecked(true);
    cbEstacaoPrincipal->OnClick = [this](plat::TObject* s) { cbEstacaoPrincipalClick(s); };
    cbVisualizarDados = NovaCaixa(*this, p, "cbVisualizarDados", "Visualizar dados mensais", Limites(296, 122, 220, 17));
    cbVisualizarDados->OnClick = [this](plat::TObject* s) { cbVisualizarDadosClick(s); };
    cbConsistidos = NovaCaixa(*this, p, "cbConsistidos", "Dados Consistidos", Limites(296, 144, 220, 17));
    cbConsistidos->OnClick = [this](plat::TObject* s) { btnAtualizarClick(s); };

    btnAjuda = NovoBotao(*this, p, "btnAjuda", "&Ajuda", Limites(528, 144, 70, 25), nullptr);
    btnRelatResult = NovoBotao(*this, p, "btnRelatResult", "Relatório...", Limites(604, 144, 74, 25),
                               [this](plat::TObject* s) { btnRelatResultClick(s); });
    btnFechar = NovoBotao(*this, p, "btnFechar", "&Fechar", Limites(684, 144, 68, 25),
                          [this](plat::TObject* s) { btnFecharClick(s); });
}

}  // namespace app

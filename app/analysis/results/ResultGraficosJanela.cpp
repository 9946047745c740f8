// The five chart pages of the results window as their designer left them: the
// daily chart with its month and day choosers and the station list, the two
// double-mass charts, the monthly and annual hietograms with the annual paging,
// the index chart beside its table, and the chart of the monthly series with its
// list. Each chart has its own pop-up menu that copies it; the monthly chart has a
// button instead. Behaviour lives in ResultGraficos.cpp and ResultGraficoDiario.cpp.
#include "app/analysis/results/Result.h"

#include "app/analysis/results/Ancoras.h"
#include "app/shell/shared/Componentes.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/PropCollections.h"
#include "platform/chart/BarSeries.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/UpDown.h"
#include "platform/ui/input/VirtualKeys.h"

namespace app {

namespace {

// A chart drawn flat, without a title unless one is given.
template <class C>
C* NovoGrafico(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, const plat::TRect& limites,
               const std::string& titulo)
{
    auto* grafico = NovoControle<C>(form, pai, nome, limites);
    grafico->SetView3D(false);
    grafico->Title().SetText(titulo);
    grafico->Title().SetVisible(!titulo.empty());
    return grafico;
}

// The chart's pop-up menu with its one item, which copies it.
plat::TMenuItem* MenuCopiar(plat::TForm& form, plat::TCustomChart& grafico, const std::string& menu,
                            const std::string& item, plat::TPopupMenu*& popup, plat::TNotifyEvent aoClicar)
{
    popup = new plat::TPopupMenu(&form);
    popup->SetName(menu);
    auto* copiar = new plat::TMenuItem(&form);
    copiar->SetName(item);
    copiar->SetCaption("&Copiar para a área de transferência");
    copiar->OnClick = std::move(aoClicar);
    popup->Items().Add(copiar);
    grafico.SetPopupMenu(popup);
    return copiar;
}

template <class S>
S* NovaSerie(plat::TForm& form, plat::TCustomChart& grafico, const std::string& nome)
{
    auto* serie = new S(&form);
    serie->SetName(nome);
    serie->SetParentChart(&grafico);
    return serie;
}

// The line series of the double-mass curves and the index: round markers of size 3.
void PontosRedondos(plat::TLineSeries& serie)
{
    serie.Pointer().SetVisible(true);
    serie.Pointer().SetStyle(plat::psCircle);
    serie.Pointer().SetHorizSize(3);
    serie.Pointer().SetVertSize(3);
    serie.Pointer().SetDraw3D(false);
}

}  // namespace

void TfrmResult::CriaGraficos()
{
    CriaGraficoDiario();
    CriaDuploAcumulativas();
    CriaHietogramas();
    CriaIndice();
    CriaGraficoMensal();
}

void TfrmResult::CriaGraficoDiario()
{
    plat::TTabSheet& p = *tsGrafDiario;
    NovoRotulo(*this, p, "Mês:", 8, 10);
    edtDataGraf = NovoControle<plat::TEdit>(*this, p, "edtDataGraf", plat::Bounds(36, 6, 56, 21));
    edtDataGraf->OnKeyDown = [this](plat::TObject*, std::uint16_t& tecla, plat::TShiftState) {
        if (tecla == plat::VK_RETURN) {
            tecla = 0;
            edtDataGrafConfirma();
        }
    };
    edtDataGraf->OnExit = [this](plat::TObject*) { edtDataGrafConfirma(); };
    UpDownData = NovoControle<plat::TUpDown>(*this, p, "UpDownData", plat::Bounds(92, 6, 16, 21));
    UpDownData->OnClick = [this](plat::TObject* s, plat::TUDBtnType b) {
        UpDownDataClick(s, b == plat::btNext ? 1 : -1);
    };
    dblkcbDataGraf = NovoControle<plat::TDBLookupComboBox>(*this, p, "dblkcbDataGraf", plat::Bounds(114, 6, 86, 21));
    dblkcbDataGraf->SetListSource(DSDatas);
    dblkcbDataGraf->SetKeyField("Data");
    dblkcbDataGraf->SetListField("Data");
    dblkcbDataGraf->OnClick = [this](plat::TObject* s) { dblkcbDataGrafClick(s); };

    NovoRotulo(*this, p, "Dias:", 206, 10);
    spedDiaIni = NovoControle<plat::TSpinEdit>(*this, p, "spedDiaIni", plat::Bounds(236, 6, 44, 22));
    spedDiaFim = NovoControle<plat::TSpinEdit>(*this, p, "spedDiaFim", plat::Bounds(296, 6, 44, 22));
    NovoRotulo(*this, p, "a", 284, 10);
    for (plat::TSpinEdit* dia : {spedDiaIni, spedDiaFim}) {
        dia->SetMinValue(1);
        dia->SetMaxValue(31);
    }
    spedDiaIni->SetValue(1);
    spedDiaFim->SetValue(5);
    spedDiaIni->OnChange = [this](plat::TObject* s) { spedDiaIniChange(s); };
    spedDiaFim->OnChange = [this](plat::TObject* s) { spedDiaIniChange(s); };
    btnMenosCinco = NovoBotao(*this, p, "btnMenosCinco", "<<", plat::Bounds(346, 5, 30, 24),
                              [this](plat::TObject* s) { btnMenosCincoClick(s); });
    btnMaisCinco = NovoBotao(*this, p, "btnMaisCinco", ">>", plat::Bounds(378, 5, 30, 24),
                             [this](plat::TObject* s) { btnMaisCincoClick(s); });
    btnZoom = NovoBotao(*this, p, "btnZoom", "Zoom Normal", plat::Bounds(416, 5, 84, 24),
                        [this](plat::TObject* s) { btnZoomClick(s); });

    chatDiario = NovoGrafico<plat::TChart>(*this, p, "chatDiario", plat::Bounds(4, 34, 432, 450), "");
    Ancora(*chatDiario, Esticado);
    chatDiario->Title().SetText("Dados Diários");
    chatDiario->Legend().SetVisible(true);
    chatDiario->BottomAxis().Title().SetText("Dia");
    chatDiario->LeftAxis().Title().SetText("mm");
    for (std::size_t r = 0; r < SeriesDiarias.size(); ++r) {
        SeriesDiarias[r] = NovaSerie<plat::TFastLineSeries>(*this, *chatDiario, "Series" + std::to_string(r));
        SeriesDiarias[r]->SetActive(false);
    }
    Copiarparaareadetransferncia1 = MenuCopiar(*this, *chatDiario, "pmGraficoDiario", "Copiarparaareadetransferncia1",
                                               pmGraficoDiario,
                                               [this](plat::TObject* s) { Copiarparaareadetransferncia1Click(s); });

    // Checked before its handler is bound: the station is shown from the start.
    cbEstacaoPrincipal = NovoControle<plat::TCheckBox>(*this, p, "cbEstacaoPrincipal", plat::Bounds(442, 36, 188, 17));
    cbEstacaoPrincipal->SetCaption("Mostrar estação em análise");
    cbEstacaoPrincipal->SetChecked(true);
    cbEstacaoPrincipal->OnClick = [this](plat::TObject* s) { cbEstacaoPrincipalClick(s); };
    cklbEstacoes = NovoControle<plat::TCheckListBox>(*this, p, "cklbEstacoes", plat::Bounds(442, 58, 186, 360));
    cklbEstacoes->OnClickCheck = [this](plat::TObject* s) { cklbEstacoesClickCheck(s); };
    btnTodasGrafD = NovoBotao(*this, p, "btnTodasGrafD", "&Marcar Todas", plat::Bounds(442, 424, 186, 25),
                              [this](plat::TObject* s) { btnTodasGrafDClick(s); });
    btnDMarcarGrafD = NovoBotao(*this, p, "btnDMarcarGrafD", "&Desmarcar Todas", plat::Bounds(442, 454, 186, 25),
                                [this](plat::TObject* s) { btnDMarcarGrafDClick(s); });
    Ancora(*cbEstacaoPrincipal, ADireita);
    Ancora(*cklbEstacoes, AltoADireita);
    Ancora(*btnTodasGrafD, EmbaixoADireita);
    Ancora(*btnDMarcarGrafD, EmbaixoADireita);
}

void TfrmResult::CriaDuploAcumulativas()
{
    plat::TTabSheet& p = *tsDuploAcul;
    DBChartBrutos = NovoGrafico<plat::TDBChart>(*this, p, "DBChartBrutos", plat::Bounds(4, 4, 310, 400), "Dados Brutos");
    DBChartConsistidos = NovoGrafico<plat::TDBChart>(*this, p, "DBChartConsistidos", plat::Bounds(318, 4, 310, 400),
                                                     "Dados Consistidos");
    // Side by side: the raw curve keeps its width, the consisted one takes what the page gains.
    Ancora(*DBChartBrutos, Esquerda | Topo | Base);
    Ancora(*DBChartConsistidos, Esticado);
    SeriesBrutos = NovaSerie<plat::TLineSeries>(*this, *DBChartBrutos, "SeriesBrutos");
    SeriesConsistidos = NovaSerie<plat::TLineSeries>(*this, *DBChartConsistidos, "SeriesConsistidos");
    for (plat::TDBChart* g : {DBChartBrutos, DBChartConsistidos}) {
        g->Legend().SetVisible(false);
        g->LeftAxis().Title().SetText("mm");
        g->BottomAxis().Title().SetText("mm");
        g->BottomAxis().SetLabelStyle(plat::talValue);
        g->BottomAxis().SetAxisValuesFormat("0");
        g->LeftAxis().SetAxisValuesFormat("0");
    }
    for (plat::TLineSeries* s : {SeriesBrutos, SeriesConsistidos}) {
        s->SetSeriesColor(plat::clRed);
        PontosRedondos(*s);
        // The year of each point, shown on demand.
        s->Marks().SetStyle(plat::smsLabel);
        s->Marks().SetVisible(false);
    }
    MenuItem1 = MenuCopiar(*this, *DBChartBrutos, "pmBrutos", "MenuItem1", pmBrutos,
                           [this](plat::TObject* s) { MenuItem1Click(s); });
    MenuItem2 = MenuCopiar(*this, *DBChartConsistidos, "pmConsistidos", "MenuItem2", pmConsistidos,
                           [this](plat::TObject* s) { MenuItem2Click(s); });

    Ancora(*NovoRotulo(*this, p,
                       "Obs.: Os dados consistidos são os dados marcados na tabela da pasta de \"Correções Sugeridas\".",
                       8, 412),
           EmbaixoAEsquerda);
    cbVerAnos = NovoControle<plat::TCheckBox>(*this, p, "cbVerAnos", plat::Bounds(8, 440, 140, 17));
    Ancora(*cbVerAnos, EmbaixoAEsquerda);
    cbVerAnos->SetCaption("Visualizar os anos");
    cbVerAnos->OnClick = [this](plat::TObject* s) { cbVerAnosClick(s); };
    btnZoom2 = NovoBotao(*this, p, "btnZoom2", "Zoom Normal", plat::Bounds(540, 436, 88, 25),
                         [this](plat::TObject* s) { btnZoom2Click(s); });
    Ancora(*btnZoom2, EmbaixoADireita);
}

void TfrmResult::CriaHietogramas()
{
    plat::TTabSheet& p = *tsHietograma;
    pnlHietogramaMensal->SetAlign(plat::alTop);
    pnlHietogramaMensal->SetBevelOuter(plat::bvNone);
    chartHMensais = NovoGrafico<plat::TChart>(*this, *pnlHietogramaMensal, "chartHMensais",
                                              plat::Bounds(0, 0, 630, 240), "Hietograma das Médias Mensais");
    chartHMensais->SetAlign(plat::alClient);

    pnlPaginasAnos = NovoControle<plat::TPanel>(*this, p, "pnlPaginasAnos", plat::Bounds(0, 456, 630, 32));
    pnlPaginasAnos->SetAlign(plat::alBottom);
    pnlPaginasAnos->SetBevelOuter(plat::bvNone);
    lblAnos = NovoRotulo(*this, *pnlPaginasAnos, "Anos", 8, 9);
    lblAnos->SetName("lblAnos");
    btnPageAnt = NovoBotao(*this, *pnlPaginasAnos, "btnPageAnt", "<", plat::Bounds(44, 4, 30, 24),
                           [this](plat::TObject* s) { btnPageAntClick(s); });
    btnPageProx = NovoBotao(*this, *pnlPaginasAnos, "btnPageProx", ">", plat::Bounds(76, 4, 30, 24),
                            [this](plat::TObject* s) { btnPageProxClick(s); });

    chartHAnual = NovoGrafico<plat::TChart>(*this, p, "chartHAnual", plat::Bounds(0, 240, 630, 216),
                                            "Hietograma dos Totais Anuais");
    chartHAnual->SetAlign(plat::alClient);
    // Twelve years a page; the last page keeps the width of a full one.
    chartHAnual->SetMaxPointsPerPage(12);
    chartHAnual->SetScaleLastPage(false);

    seriesHMensal = NovaSerie<plat::TBarSeries>(*this, *chartHMensais, "seriesHMensal");
    seriesHAnual = NovaSerie<plat::TBarSeries>(*this, *chartHAnual, "seriesHAnual");
    for (plat::TChart* g : {chartHMensais, chartHAnual}) {
        g->Legend().SetVisible(false);
        g->SetAllowZoom(false);
    }
    for (plat::TBarSeries* s : {seriesHMensal, seriesHAnual}) {
        s->SetSeriesColor(plat::clBlue);
        s->Marks().SetStyle(plat::smsValue);
        s->Marks().SetBold(true);
        s->Marks().SetVisible(true);
        // Every bar's value with the same decimals, as the tables show millimetres.
        s->SetValueFormat("#,##0.0");
    }
    MenuItem3 = MenuCopiar(*this, *chartHMensais, "pmHMensais", "MenuItem3", pmHMensais,
                           [this](plat::TObject* s) { MenuItem3Click(s); });
    MenuItem4 = MenuCopiar(*this, *chartHAnual, "pmHAnual", "MenuItem4", pmHAnual,
                           [this](plat::TObject* s) { MenuItem4Click(s); });
}

void TfrmResult::CriaIndice()
{
    plat::TTabSheet& p = *tsIndicePlu;
    dbcIndicePlu = NovoGrafico<plat::TDBChart>(*this, p, "dbcIndicePlu", plat::Bounds(4, 4, 460, 480), "");
    Ancora(*dbcIndicePlu, Esticado);
    dbcIndicePlu->Legend().SetVisible(false);
    dbcIndicePlu->SetAllowZoom(false);
    // The years run along the bottom by value, whatever labels the gaps carry.
    dbcIndicePlu->BottomAxis().SetLabelStyle(plat::talValue);
    dbcIndicePlu->BottomAxis().SetAxisValuesFormat("#");
    dbcIndicePlu->BottomAxis().SetLabelsAngle(90);
    seriesIndicePlu = NovaSerie<plat::TLineSeries>(*this, *dbcIndicePlu, "seriesIndicePlu");
    seriesIndicePlu->SetSeriesColor(plat::clRed);
    PontosRedondos(*seriesIndicePlu);
    seriesIndicePlu1 = NovaSerie<plat::TLineSeries>(*this, *dbcIndicePlu, "seriesIndicePlu1");
    seriesIndicePlu1->SetTitle("Média");
    seriesIndicePlu1->SetSeriesColor(plat::clGreen);
    MenuItem5 = MenuCopiar(*this, *dbcIndicePlu, "pmIndice", "MenuItem5", pmIndice,
                           [this](plat::TObject* s) { MenuItem5Click(s); });

    sgIndPlu = NovoControle<grid::TtsGrid>(*this, p, "sgIndPlu", plat::Bounds(470, 4, 158, 480));
    Ancora(*sgIndPlu, AltoADireita);
    sgIndPlu->SetStoreData(true);
    sgIndPlu->SetCols(2);
    sgIndPlu->SetRows(0);
    const char* const titulos[] = {"Ano", "Índice"};
    for (int c = 1; c <= 2; ++c) {
        grid::TtsCol* col = sgIndPlu->GridCols().Item(c);
        col->SetHeading(titulos[c - 1]);
        col->SetReadOnly(true);
        col->SetHorzAlignment(grid::htaRight);
    }
}

void TfrmResult::CriaGraficoMensal()
{
    plat::TTabSheet& p = *tsGrafDadosMensais;
    // The chart across the page, so its legend leaves the plot room; the list below it
    // wide enough for a station's whole caption.
    chartDadosChuva = NovoGrafico<plat::TDBChart>(*this, p, "chartDadosChuva", plat::Bounds(4, 4, 624, 300), "");
    Ancora(*chartDadosChuva, Esticado);
    chartDadosChuva->Legend().SetVisible(true);
    chartDadosChuva->BottomAxis().SetLabelsAngle(90);
    chartDadosChuva->BottomAxis().SetDateTimeFormat("mm/yy");
    chartDadosChuva->LeftAxis().SetAxisValuesFormat("0.0");
    for (std::size_t j = 0; j < SeriesMensais.size(); ++j) {
        plat::TLineSeries* s = NovaSerie<plat::TLineSeries>(*this, *chartDadosChuva, "Series" + std::to_string(10 + j));
        s->XValues().SetDateTime(true);
        s->SetActive(j < 2);
        SeriesMensais[j] = s;
    }

    clbListaEstacao = NovoControle<plat::TCheckListBox>(*this, p, "clbListaEstacao", plat::Bounds(4, 308, 400, 176));
    clbListaEstacao->OnClickCheck = [this](plat::TObject* s) { clbListaEstacaoClickCheck(s); };
    btnMarcarGrafDados = NovoBotao(*this, p, "btnMarcarGrafDados", "&Marcar Todas", plat::Bounds(408, 308, 220, 25),
                                   [this](plat::TObject* s) { btnMarcarGrafDadosClick(s); });
    btnDesmarcarGrafDados = NovoBotao(*this, p, "btnDesmarcarGrafDados", "&Desmarcar Todas",
                                      plat::Bounds(408, 338, 220, 25),
                                      [this](plat::TObject* s) { btnDesmarcarGrafDadosClick(s); });
    btnAreaTransf = NovoBotao(*this, p, "btnAreaTransf", "&Copiar para a área de transferência",
                              plat::Bounds(408, 368, 220, 25), [this](plat::TObject* s) { btnAreaTransfClick(s); });
    btnZoom3 = NovoBotao(*this, p, "btnZoom3", "Zoom Normal", plat::Bounds(408, 398, 220, 25),
                         [this](plat::TObject* s) { btnZoom3Click(s); });
    Ancora(*clbListaEstacao, Esquerda | Direita | Base);
    for (plat::TControl* c : std::initializer_list<plat::TControl*>{btnMarcarGrafDados, btnDesmarcarGrafDados,
                                                                   btnAreaTransf, btnZoom3})
        Ancora(*c, EmbaixoADireita);
}

}  // namespace app

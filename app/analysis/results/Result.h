#pragma once
// The results window: the outcome of the last completed calculation, read from the
// working tables Resultado and Correl, with the suggested corrections and their
// marks, the statistics, the identification of the stations, a month of daily
// values and the consisted series year by year. The analyst marks the corrections
// to keep, edits second-correction values, saves the kept ones into the working
// table ChuvasTemp, reconciles daily values in the daily-value editor and, when
// closing, writes the accepted series back to Chuvas as consisted rows.
//
// ChuvasTemp outlives the window: it is built at the first opening after a
// calculation and kept, with whether corrections were saved into it, until another
// calculation completes or the set-up window closes, so a reopening finds what the
// analyst saved before. TempIdentificacao is rebuilt at every opening.
//
// The daily-value editor and the map window read the window through two small
// member objects, whose interfaces name methods as the window names its fields.
//
// Sources by concern: ResultJanela.cpp (controls), ResultCarga.cpp (loading and
// working tables), ResultPaginas.cpp (pages, colours, daily rows, consisted table),
// ResultMarcas.cpp (marks, saving, write-back), ResultGraficos*.cpp (the chart
// pages: ResultGraficosJanela.cpp their controls, ResultGraficos.cpp the charts
// built from Resultado, ResultGraficoDiario.cpp the daily chart),
// ResultExportarTexto.cpp and ResultExportarAccess.cpp (exports),
// ResultRelatorios.cpp (report requests).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/analysis/stationmap/Mapa.h"
#include "app/analysis/results/TabelasResultado.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/StringList.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/graphics/Graphics.h"

namespace plat {
class TBarSeries;
class TChart;
class TCheckBox;
class TCheckListBox;
class TCustomChart;
class TDBChart;
class TFastLineSeries;
class TLineSeries;
class TSpinEdit;
class TADOConnection;
class TADOQuery;
class TADOTable;
class TButton;
class TComboBox;
class TDataSet;
class TDataSource;
class TDBLookupComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPageControl;
class TPanel;
class TSpeedButton;
class TTabSheet;
class TUpDown;
class TMenuItem;
class TPopupMenu;
class TSaveDialog;
}  // namespace plat

namespace grid {
class TtsCombo;
class TtsCustomDBGrid;
class TtsGrid;
struct TtsDrawInfo;
}  // namespace grid

namespace app {

class TfrmMain;
struct TCalculoConcluido;

class TfrmResult : public plat::TForm {
public:
    explicit TfrmResult(plat::TComponent* owner);
    ~TfrmResult() override;

    void DefinirCamadaEstacoes(const std::string& nome) { CamadaEstacoes = nome; }
    // Loads the window over the working tables and shows it modally; returns when it
    // has closed. A statement that fails raises before anything is shown.
    void MostrarResultados();
    // Blue for the station under analysis, red for a tested support, else the
    // window text colour.
    plat::TColor CorDaEstacao(const std::string& codigo) const;
    void CriarChuvasTemp();
    void DestacarValores();
    void CarregarDadosDiarios();
    void PreencherConsistidos();
    // The write-back asked at closing; false when the window must stay open.
    bool GravarConsistencia();

    // --- State, read by the reports and the other windows ---
    bool CorrecoesSalvas = false;
    bool GraficosMontados = false;
    std::string CamadaEstacoes;
    std::string CodigoEstacao;
    plat::TDateTime PrimeiraData{};
    plat::TDateTime UltimaData{};
    std::string FiltroConsistidos;
    std::string FiltroApoios;
    plat::TStringList ApoiosConsistidos;
    plat::TStringList DatasConsistidas;
    std::string FiltroEstacoes;

    // --- Handlers ---
    void FormClose(plat::TObject* Sender, plat::TCloseAction& Action);
    void btnFecharClick(plat::TObject* Sender);
    void pcResultadoChange(plat::TObject* Sender);
    void cbMesChange(plat::TObject* Sender);
    void btnAntMesClick(plat::TObject* Sender);
    void btnProxMesClick(plat::TObject* Sender);
    void adoqResultadoAfterScroll(plat::TDataSet* DataSet);
    void dblkcbDataClick(plat::TObject* Sender);
    void UpDown1Click(plat::TObject* Sender, int Button);
    void dbgResultadoDblClick(plat::TObject* Sender);
    void dbgDadosDiariosDblClick(plat::TObject* Sender);
    void btnGraficoDiarioClick(plat::TObject* Sender);
    void btnMapaClick(plat::TObject* Sender);
    void dbgDadosEstGetDrawInfo(plat::TObject* Sender, int DataCol, const plat::Variant& DataRow,
                                grid::TtsDrawInfo& DrawInfo);
    void dbgEstacoesGetDrawInfo(plat::TObject* Sender, int DataCol, const plat::Variant& DataRow,
                                grid::TtsDrawInfo& DrawInfo);
    void dbgDadosDiariosGetDrawInfo(plat::TObject* Sender, int DataCol, const plat::Variant& DataRow,
                                    grid::TtsDrawInfo& DrawInfo);
    void dbgResultadoGetDrawInfo(plat::TObject* Sender, int DataCol, const plat::Variant& DataRow,
                                 grid::TtsDrawInfo& DrawInfo);
    // The data column of the click (the keep column is 10).
    void dbgResultadoClickCell(plat::TObject* Sender, int DataCol);
    // A second correction typed into the grid that no rainfall can have (negative,
    // or above any total ever recorded for a month, or a year in the annual type) is
    // refused naming the month before it reaches the row; the typed text stays.
    void dbgResultadoUpdateField(plat::TObject* Sender, int DataCol, const plat::Variant& DataRow,
                                 plat::Variant& Value, bool& Cancel);
    void adoqResultadoBeforePost(plat::TDataSet* DataSet);
    void adoqResultadoAfterPost(plat::TDataSet* DataSet);
    void btnMarcarTodasClick(plat::TObject* Sender);
    void btnDesmarcarTodasClick(plat::TObject* Sender);
    void btnSalvarCorrecoesClick(plat::TObject* Sender);
    void btnAlterarDadosDiariosClick(plat::TObject* Sender);

    // The rows of the two corrections in Correl summed up again from Resultado as it
    // stands (maximum, mean and deviation of each month the analysis summed), so the
    // statistics page and its report follow the edited, reconciled and saved values.
    void AtualizarEstatisticasCorrecoes();

    // --- Charts ---
    // The hietograms, the double-mass curves and the index with its table, from
    // the accepted series of Resultado; also sets PrimeiraData and UltimaData.
    void MontarGraficos();
    void MontarListaGraficoMensal();
    // Binds the monthly chart's series to Resultado (true) or lets them keep
    // their points and follow it no more (false).
    void LigarSeriesMensais(bool ligar);
    // The daily chart from the open daily rows: a missing day is a gap, and the
    // chart stops at the month's last day.
    void DesenharGraficoDiario();
    // The daily chart page shown: the daily rows follow the current month.
    void MostrarGraficoDiario();
    // The daily chart shows at least one value; and the days it covers, as a period.
    bool GraficoDiarioTemDados() const;
    std::string PeriodoGraficoDiario() const;
    // The series of the monthly chart for its list item j (Series10 + j).
    plat::TLineSeries* SerieMensal(int j) const;

    void cklbEstacoesClickCheck(plat::TObject* Sender);
    void cbEstacaoPrincipalClick(plat::TObject* Sender);
    void spedDiaIniChange(plat::TObject* Sender);
    void btnMenosCincoClick(plat::TObject* Sender);
    void btnMaisCincoClick(plat::TObject* Sender);
    void btnTodasGrafDClick(plat::TObject* Sender);
    void btnDMarcarGrafDClick(plat::TObject* Sender);
    void dblkcbDataGrafClick(plat::TObject* Sender);
    // The month typed into "Mês" (mm/aaaa), confirmed by Enter or by leaving the
    // box, becomes the chart's month; one the analysis does not have is refused in
    // words and the box shows the chart's month again.
    void edtDataGrafConfirma();
    void UpDownDataClick(plat::TObject* Sender, int Button);
    void btnZoomClick(plat::TObject* Sender);
    void btnZoom2Click(plat::TObject* Sender);
    void btnZoom3Click(plat::TObject* Sender);
    void cbVerAnosClick(plat::TObject* Sender);
    void btnPageAntClick(plat::TObject* Sender);
    void btnPageProxClick(plat::TObject* Sender);
    void clbListaEstacaoClickCheck(plat::TObject* Sender);
    void btnMarcarGrafDadosClick(plat::TObject* Sender);
    void btnDesmarcarGrafDadosClick(plat::TObject* Sender);
    void Copiarparaareadetransferncia1Click(plat::TObject* Sender);
    void MenuItem1Click(plat::TObject* Sender);
    void MenuItem2Click(plat::TObject* Sender);
    void MenuItem3Click(plat::TObject* Sender);
    void MenuItem4Click(plat::TObject* Sender);
    void MenuItem5Click(plat::TObject* Sender);
    void btnAreaTransfClick(plat::TObject* Sender);
    // --- Exports and report requests ---
    // Writes Resultado into the file chosen in sdResult, fields joined by Separador;
    // the file is written whole or not at all.
    void ExportarTexto(char Separador);
    // Appends the station's series to the table Chuvas of the export connection's
    // file, in one transaction: on failure nothing is appended and the message shown.
    void ExportarAccess();
    void Copiarparaareadetransferncia2Click(plat::TObject* Sender);
    void SalvarResultadosemArquivoTextoCSV1Click(plat::TObject* Sender);
    void BtnExportarDadosClick(plat::TObject* Sender);
    // Asks for a report: the map window closed first; while the preview is open the
    // window takes no commands and refuses to close.
    void VisualizarRelatorio(const std::function<void()>& pedido);
    void btnRelatResultClick(plat::TObject* Sender);
    void miDadosEstClick(plat::TObject* Sender);
    void miDiarioClick(plat::TObject* Sender);
    void miIdentEstClick(plat::TObject* Sender);
    void miSeriesAnalisadasClick(plat::TObject* Sender);
    void miMemoriadeCalculoClick(plat::TObject* Sender);
    void pnlButton1Click(plat::TObject* Sender);
    void pnlButton2Click(plat::TObject* Sender);
    void pnlSeriesClick(plat::TObject* Sender);
    void pnlMemoriaClick(plat::TObject* Sender);
    // Moving over a panel button highlights it and resets its neighbour.
    void pnlBotaoMouseMove(plat::TObject* Sender, plat::TShiftState Shift, int X, int Y);
    // Moving over the right-hand or the bottom part, or the grids, hides both panels.
    void pnlBotoesMouseMove(plat::TObject* Sender, plat::TShiftState Shift, int X, int Y);
    void Panel3MouseMove(plat::TObject* Sender, plat::TShiftState Shift, int X, int Y);
    void FormKeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState Shift);

    // The three rows of the second correction's drop-down.
    static const char* const MarcasA2[3];
    // Data columns of the corrections grid.
    enum ColunaResultado { colData = 1, colMes, colAno, colObservd, colBruCons, colOcorr1, colA1, colOcorr2, colA2,
                           colGravar, colPrimeiroApoio };

    // --- Controls ---
    plat::TPageControl* pcResultado;
    plat::TTabSheet* tsCorrecao;
    plat::TTabSheet* tsDadosEstatisticos;
    plat::TTabSheet* tsDadosDiarios;
    plat::TTabSheet* tsGrafDiario;
    plat::TTabSheet* tsDuploAcul;
    plat::TTabSheet* tsHietograma;
    plat::TTabSheet* tsIndicePlu;
    plat::TTabSheet* tsGrafDadosMensais;
    plat::TTabSheet* tsDadosConsistidos;
    plat::TPanel* pnlHietogramaMensal;
    grid::TtsCustomDBGrid* dbgResultado;
    grid::TtsCombo* cmbA2;
    plat::TPopupMenu* pmResultado;
    plat::TMenuItem* miExportarTexto;
    plat::TMenuItem* miExportarTextoTodos;
    plat::TLabel* lblMes;
    plat::TComboBox* cbMes;
    plat::TSpeedButton* btnAntMes;
    plat::TSpeedButton* btnProxMes;
    plat::TLabel* lblDadosEst;
    grid::TtsCustomDBGrid* dbgDadosEst;
    grid::TtsCustomDBGrid* dbgDadosEst2;
    grid::TtsCustomDBGrid* dbgEstacoes;
    plat::TDBLookupComboBox* dblkcbData;
    plat::TEdit* edtData;
    plat::TUpDown* UpDown1;
    plat::TButton* btnAlterarDadosDiarios;
    plat::TButton* btnGraficoDiario;
    grid::TtsCustomDBGrid* dbgDadosDiarios;
    grid::TtsCustomDBGrid* dbgEstacoes2;
    grid::TtsGrid* tsgConsistido;
    plat::TButton* btnMarcarTodas;
    plat::TButton* btnDesmarcarTodas;
    plat::TButton* btnSalvarCorrecoes;
    plat::TButton* btnMapa;
    plat::TButton* btnRelatorio;
    plat::TButton* btnExportar;
    plat::TGroupBox* gbLegenda;
    plat::TButton* btnFechar;
    plat::TButton* btnAjuda;

    // The daily chart page.
    plat::TChart* chatDiario;
    std::array<plat::TFastLineSeries*, 10> SeriesDiarias{};
    plat::TEdit* edtDataGraf;
    plat::TUpDown* UpDownData;
    plat::TDBLookupComboBox* dblkcbDataGraf;
    plat::TSpinEdit* spedDiaIni;
    plat::TSpinEdit* spedDiaFim;
    plat::TButton* btnMenosCinco;
    plat::TButton* btnMaisCinco;
    plat::TButton* btnZoom;
    plat::TCheckBox* cbEstacaoPrincipal;
    plat::TCheckListBox* cklbEstacoes;
    plat::TButton* btnTodasGrafD;
    plat::TButton* btnDMarcarGrafD;
    plat::TPopupMenu* pmGraficoDiario;
    plat::TMenuItem* Copiarparaareadetransferncia1;
    // The double-mass page.
    plat::TDBChart* DBChartBrutos;
    plat::TDBChart* DBChartConsistidos;
    plat::TLineSeries* SeriesBrutos;
    plat::TLineSeries* SeriesConsistidos;
    plat::TCheckBox* cbVerAnos;
    plat::TButton* btnZoom2;
    plat::TPopupMenu* pmBrutos;
    plat::TMenuItem* MenuItem1;
    plat::TPopupMenu* pmConsistidos;
    plat::TMenuItem* MenuItem2;
    // The hietograms page.
    plat::TChart* chartHMensais;
    plat::TChart* chartHAnual;
    plat::TBarSeries* seriesHMensal;
    plat::TBarSeries* seriesHAnual;
    plat::TPanel* pnlPaginasAnos;
    plat::TLabel* lblAnos;
    plat::TButton* btnPageAnt;
    plat::TButton* btnPageProx;
    plat::TPopupMenu* pmHMensais;
    plat::TMenuItem* MenuItem3;
    plat::TPopupMenu* pmHAnual;
    plat::TMenuItem* MenuItem4;
    // The index page.
    plat::TDBChart* dbcIndicePlu;
    plat::TLineSeries* seriesIndicePlu;
    plat::TLineSeries* seriesIndicePlu1;
    grid::TtsGrid* sgIndPlu;
    plat::TPopupMenu* pmIndice;
    plat::TMenuItem* MenuItem5;
    // The monthly data page.
    plat::TDBChart* chartDadosChuva;
    std::array<plat::TLineSeries*, 11> SeriesMensais{};
    plat::TCheckListBox* clbListaEstacao;
    plat::TButton* btnMarcarGrafDados;
    plat::TButton* btnDesmarcarGrafDados;
    plat::TButton* btnAreaTransf;
    plat::TButton* btnZoom3;

    plat::TADOQuery* adoqResultado;
    plat::TDataSource* DSResultado;
    plat::TADOQuery* adoqCorrel;
    plat::TDataSource* DSCorrel;
    plat::TADOQuery* adoqDadosEstacoes;
    plat::TDataSource* DSDadosEstacoes;
    plat::TADOQuery* adoqDadosDiarios;
    plat::TDataSource* DSDadosDiarios;
    plat::TADOQuery* adoqDatas;
    plat::TDataSource* DSDatas;
    plat::TADOTable* adotChuvas;
    plat::TADOTable* adotChuvasTemp;
    plat::TADOTable* adotEntidade;

    plat::TSaveDialog* sdResult;
    plat::TSaveDialog* SdExport;
    plat::TADOConnection* ADOCSalvaChuvas;
    plat::TPanel* pnlRelat = nullptr;
    plat::TPanel* pnlButton1;
    plat::TPanel* pnlButton2;
    plat::TPanel* pnlRelat2 = nullptr;
    plat::TPanel* pnlSeries;
    plat::TPanel* pnlMemoria;
    plat::TPopupMenu* PopupMenu1;
    plat::TMenuItem* miDadosEst;
    plat::TMenuItem* miDiario;
    plat::TMenuItem* miIdentEst;
    plat::TMenuItem* miSeriesAnalisadas;
    plat::TMenuItem* miMemoriadeCalculo;

    // What the daily-value editor writes through.
    TabelasResultado& Tabelas() { return tabelas_; }
    // What the map window reads in results mode.
    const FonteResultadosMapa& FonteMapa() const { return fonteMapa_; }

private:
    class TTabelas : public TabelasResultado {
    public:
        explicit TTabelas(TfrmResult& janela) : janela_(janela) {}
        plat::TDataSet& adotChuvasTemp() override;
        plat::TDataSet& adoqResultado() override;

    private:
        TfrmResult& janela_;
    };
    class TFonteMapa : public FonteResultadosMapa {
    public:
        explicit TFonteMapa(const TfrmResult& janela) : janela_(janela) {}
        std::string CodigoEstacao() const override { return janela_.CodigoEstacao; }
        std::string CamadaEstacoes() const override { return janela_.CamadaEstacoes; }
        bool DataAtual(plat::TDateTime& data) const override;

    private:
        const TfrmResult& janela_;
    };

    void CriaControles();
    void CriaDados();
    void CriaCorrecao();
    void CriaEstatisticos();
    void CriaDiarios();
    void CriaConsistidos();
    void CriaPainel();
    void CriaGraficos();
    void CriaGraficoDiario();
    void CriaDuploAcumulativas();
    void CriaHietogramas();
    void CriaIndice();
    void CriaGraficoMensal();
    // The daily rows and the daily chart of the current month of Resultado.
    void MesDoGraficoDiario();
    // The supports in the daily chart's list, checked, and each station's line in
    // its colour, titled with its code.
    void PrepararSeriesDiarias();
    // The annual hietogram on its first page, its paging shown when it has more.
    void MostrarPaginasAnos();
    void CriaRelatoriosEExportacoes();
    void CriaPainelRelatorio(plat::TPanel*& painel, plat::TPanel*& primeiro, plat::TPanel*& segundo,
                             const std::string& nome, const std::string& nome1, const std::string& texto1,
                             const std::string& nome2, const std::string& texto2);
    void EscondePaineis();
    // Shows one of the report panels as a pop-up: it goes, as a pop-up menu does, at
    // Esc, a press anywhere but on it, the window losing the activation, or a page
    // change, so it never stays over a chart or a legend.
    void MostraPainel(plat::TPanel& painel);
    // The watchers of presses and activation while a panel shows (0: none).
    int vigiaToques_ = 0;
    int vigiaAtivacao_ = 0;
    void DeixaDeVigiar();
    // The same as PercorreResultado, for the concerns in other files.
    void PercorreTodoResultado(const std::function<void(plat::TDataSet&)>& fn);
    void MontaColunasResultado();
    void MontaTempIdentificacao();
    // The Ocorr2 cell of the current row in bold or in the grid's font.
    void NegritoOcorr2(bool negrito);
    void NegritoCelula(int dataCol, bool negrito);
    // Runs fn over every row of Resultado with the grid's repainting suspended and
    // the current date made current again afterwards.
    template <class F>
    void PercorreResultado(F fn);
    void IrParaData(plat::TDateTime data);
    bool SalvaCorrecoes();
    // The keep mark of the current row as the table holds it (posted).
    bool GravarNaTabela();
    // ChuvasTemp's station rows back to the base's values before a save writes the kept ones.
    void DesfazCorrecoesSalvas(const std::string& coluna, const std::string& status);
    // Resultado read again as the database holds it, on the date that was current.
    void RelerResultado();
    // The grid's pending edit of the corrections posted, or refused with its message
    // (false).
    bool PostaEdicaoPendente();
    // The accepted series written to Chuvas as level 2: how many months, the first
    // and the last (in date order).
    struct MesesGravados {
        int meses = 0;
        plat::TDateTime primeiro{};
        plat::TDateTime ultimo{};
    };
    MesesGravados EscreveConsistencia();
    // The marks and values of Resultado put back to what the last save left.
    void VoltaAsCorrecoesSalvas();
    // Whether the base still holds the working tables of the calculation the window
    // shows; if not, says so (nothing is to be written).
    bool CalculoAindaNaBase();
    // Whether the marks or values of Resultado differ from what the last save wrote.
    bool MarcasDiferemDasSalvas();
    int TotalApoios() const;
    // The first days of the first and the last month the analysis covers.
    plat::TDateTime InicioDoPeriodo() const;
    plat::TDateTime FimDoPeriodo() const;
    TfrmMain& Main() const;
    // The calculation the window shows, as it ran.
    const TCalculoConcluido& Calculo() const;
    // A station code as the SQL integer it stands for.
    static std::string Numero(const std::string& codigo);

    TTabelas tabelas_{*this};
    TFonteMapa fonteMapa_{*this};
    // The row being posted again by the after-post rule.
    bool repostando_ = false;
    // The month the daily rows were read for; none while closed.
    plat::TDateTime mesDiario_{};
    // The daily grid's column is a day that month does not have (29 to 31 of
    // February by year, 31 of April): it shows no value, on the face colour.
    bool DiaForaDoMesDiario(int dataCol) const;
};

// The results window while one exists.
TfrmResult* frmResult();

// The results window's registration: created with the owner given, loaded and shown.
void RegistrarJanelaResultados();

}  // namespace app

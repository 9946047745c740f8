#pragma once
// The set-up window of one analysis: the station under analysis with its details,
// the candidate support stations correlated into the working table Apoios (best
// correlation first), the chosen supports and how many of them are tested, the
// period, the processing type, the parameters and the replacement limits. It
// validates the choices, runs the engine's calculation in a calculation window and
// opens the results window; it also opens the station map and the monthly chart.
//
// While it lives its fields are the analysis's shared state: the results window,
// the map window, the monthly chart and the reports read them through frmMain().
// The support lists are shared pointers only so that the map window can keep a
// guarded reference to them; the window is their one owner.
//
// Handlers are spread by concern over MainJanela.cpp (the controls), MainApoios.cpp
// (the support list), MainCorrelacao.cpp (station details, period, correlation and
// processing type) and MainCalculo.cpp (validation, the run and closing).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/core/Forms.h"

namespace plat {
class TADOQuery;
class TADOTable;
class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TDataSource;
class TEdit;
class TGroupBox;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TRadioGroup;
class TSpeedButton;
class TSpinEdit;
class TWinControl;
}  // namespace plat

namespace grid {
class TtsCustomDBGrid;
}

namespace app {

using TListaCodigos = std::shared_ptr<plat::TStringList>;

// The last completed calculation as it ran: its processing type, period, supports
// with their test flags and distances, and parameters. The results window, its
// write-back, the map of its results and the reports read these, not the set-up's
// controls and lists, which the analyst may have changed since.
struct TCalculoConcluido {
    int TipoCalculo = 0;
    plat::TDateTime DataInicial{};
    plat::TDateTime DataFinal{};
    TListaCodigos Apoios = std::make_shared<plat::TStringList>();
    TListaCodigos Participantes = std::make_shared<plat::TStringList>();
    TListaCodigos Distancias = std::make_shared<plat::TStringList>();
    std::string G1;
    std::string G2;
    std::string G5;
    // The mark the run left beside its working tables (engine/base/MarcaCalculo.h): while
    // the base holds another, another calculation has replaced them.
    std::string Marca;
};

class TfrmMain : public plat::TForm {
public:
    explicit TfrmMain(plat::TComponent* owner);
    ~TfrmMain() override;

    void DefinirCamadaEstacoes(const std::string& nome) { CamadaEstacoes = nome; }
    // Correlates the candidates and, when one is left, shows the window modally;
    // returns when it has closed, or at once.
    void Executar(int Codigo, const plat::TStrings& Candidatas, plat::TDateTime DataIni, plat::TDateTime DataFim);

    // --- The analysis's state, read by the other windows ---
    // Calendar years of the station's data, both ends counted (the period's years
    // when the station has no dated rows).
    int NumAnos = 0;
    TListaCodigos Candidatas;
    std::string CodigoEstacao;
    std::string NomeEstacao;
    std::string CamadaEstacoes;
    plat::TDateTime DataInicial{};
    plat::TDateTime DataFinal{};
    // The station's first and last rainfall dates; DadosConhecidos is false when
    // it has no dated rows.
    plat::TDateTime DadosInicio{};
    plat::TDateTime DadosFim{};
    bool DadosConhecidos = false;
    // The station's position; none when the register has none (nothing is shown
    // and no distance is measured from it).
    std::optional<double> Latitude;
    std::optional<double> Longitude;
    std::string Altitude;
    std::string SubBacia;
    TListaCodigos Apoios;
    TListaCodigos Participantes;
    TListaCodigos Distancias;
    int TipoCalculo = 0;
    // The calculation whose results "&Resultados" shows; empty before the first.
    const TCalculoConcluido& Calculo() const { return calculo_; }
    // The results window's working table ChuvasTemp holds the last completed
    // calculation's series, and whether corrections were saved into it: both live
    // from the first opening of the results until the next calculation completes.
    bool ChuvasTempMontada = false;
    bool CorrecoesSalvas = false;

    // --- Handlers ---
    void FormClose(plat::TObject* Sender, plat::TCloseAction& Action);
    void FormCloseQuery(plat::TObject* Sender, bool& CanClose);
    // Alt with a key of teclasAlt_ presses its button, as a caption's marked letter would.
    void FormKeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState Shift);
    void btnFecharClick(plat::TObject* Sender);
    void btnAdicionarClick(plat::TObject* Sender);
    void dbgApoiosDblClick(plat::TObject* Sender) { btnAdicionarClick(Sender); }
    void btnApagarClick(plat::TObject* Sender);
    void lbEstApoioKeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState Shift);
    void btnMoverUpClick(plat::TObject* Sender);
    void btnMoverDownClick(plat::TObject* Sender);
    void btnAddCorrelClick(plat::TObject* Sender);
    void miApagarTodasClick(plat::TObject* Sender);
    void lbEstApoioClickCheck(plat::TObject* Sender);
    void SpinEdit1Change(plat::TObject* Sender);
    void rgTipoCalculoClick(plat::TObject* Sender);
    void btnCorrelacaoClick(plat::TObject* Sender);
    void cbG5Click(plat::TObject* Sender);
    void btnSugeridosClick(plat::TObject* Sender);
    void btnCalcularClick(plat::TObject* Sender);
    void btnResultadosClick(plat::TObject* Sender);
    void btnMapaClick(plat::TObject* Sender);
    void btnGrafEstacaoClick(plat::TObject* Sender);

    // --- Own operations ---
    bool ObterPeriodo(plat::TDateTime& inicio, plat::TDateTime& fim);
    void CalcularCorrelacao();
    void CarregarDadosEstacao();
    void HabilitarBotoes(bool habilitar);
    // A calculation is running: the window takes no input and does not close.
    bool Calculando() const { return calculando_; }
    // The processing type the controls show.
    int TipoEscolhido() const;
    // The candidate's code cell is bold (it is a chosen support).
    bool CodigoEmNegrito(const std::string& codigo);
    // A reference that expires when the window is freed.
    std::weak_ptr<TfrmMain*> Referencia() const { return referencia_; }

    // --- Controls ---
    plat::TGroupBox* GroupBox3;
    grid::TtsCustomDBGrid* dbgApoios;
    plat::TCheckListBox* lbEstApoio;
    plat::TPopupMenu* pmListaApoio;
    plat::TMenuItem* miApagarTodas;
    plat::TButton* btnAdicionar;
    plat::TButton* btnApagar;
    plat::TButton* btnAddCorrel;
    plat::TButton* btnMoverUp;
    plat::TButton* btnMoverDown;
    plat::TSpinEdit* SpinEdit1;
    plat::TButton* btnGrafEstacao;
    plat::TButton* btnMapa;
    plat::TGroupBox* gbPeriodo;
    plat::TComboBox* MesIni;
    plat::TSpinEdit* AnoIni;
    plat::TComboBox* MesFim;
    plat::TSpinEdit* AnoFim;
    plat::TButton* btnCorrelacao;
    plat::TGroupBox* gbParametros;
    plat::TEdit* G1;
    plat::TEdit* G2;
    plat::TEdit* G5;
    plat::TCheckBox* cbG5;
    plat::TButton* btnSugeridos;
    plat::TRadioGroup* rgTipoCalculo;
    plat::TComboBox* cbTipoCalculo;
    plat::TGroupBox* gbLimites;
    plat::TEdit* MinPerCent;
    plat::TEdit* LimValue;
    plat::TGroupBox* gbEstacao;
    plat::TLabel* lblCodigo;
    plat::TLabel* lblNome;
    plat::TLabel* lblMunicipio;
    plat::TLabel* lblEntResp;
    plat::TLabel* lblLatitude;
    plat::TLabel* lblLongitude;
    plat::TLabel* lblAltitude;
    plat::TLabel* lblDadosIni;
    plat::TLabel* lblDadosFim;
    plat::TButton* btnCalcular;
    plat::TButton* btnResultados;
    plat::TButton* btnFechar;
    plat::TButton* btnAjuda;

    plat::TADOQuery* adoqApoios;
    plat::TDataSource* dsApoios;
    plat::TADOQuery* QDadosEstacoes;
    plat::TADOTable* adotMunicipio;
    plat::TADOTable* adotEntidade;

private:
    // Moves the chosen support one place up (-1) or down (1) in the list and in Apoios;
    // at either end nothing moves.
    void MoverApoio(int passo);
    void CriaControles();
    void CriaApoios(plat::TWinControl& pai);
    void CriaParametros();
    void CriaEstacao();
    void CriaDados();
    // The candidate grid's headings, alignments and widths, laid out again with
    // every opening of the candidates.
    void AjustaColunas();
    void AbreApoios();
    // Adds the current candidate; false (after its message) when refused.
    bool AdicionaAtual();
    void LimpaApoios();
    // The code cell of the current candidate in bold or in the grid's font.
    void MarcaCodigoAtual(bool negrito);
    void DesmarcaTodosCodigos();
    void TestadosPeloSpin();
    // "&Calcular" steps 1 to 9; false when a check failed (its message shown).
    bool ValidaCalculo();
    // A period beyond the station's data is run only when the analyst says so,
    // asked once for each period: the one the main window hands over it asked
    // about already.
    bool ConfirmaPeriodo();
    bool ValidaFaixa(plat::TEdit& edit, const std::string& nome, double minimo, double maximo);
    void Calcula();
    void FechaMapa();
    void DescartaChuvasTemp();

    // The state the running calculation was started with, copied.
    TCalculoConcluido CalculoAtual() const;

    std::shared_ptr<TfrmMain*> referencia_ = std::make_shared<TfrmMain*>(this);
    // The period the analyst has accepted, beyond the data or not.
    plat::TDateTime periodoAceitoInicio_{};
    plat::TDateTime periodoAceitoFim_{};
    TCalculoConcluido calculo_;
    bool calculando_ = false;
    // The spin edit's value when the running calculation started.
    int testadosNaExecucao_ = 2;
    // Every control that takes input, disabled as one while a calculation runs.
    std::vector<plat::TControl*> entradas_;
    // The support list's buttons whose captions have no letter to mark, each with
    // the key that Alt presses it by, named in its hint.
    std::vector<std::pair<std::uint16_t, plat::TButton*>> teclasAlt_;
};

std::vector<std::string> ListaParaVetor(const plat::TStrings& lista);

// The set-up window of the analysis in progress; none outside one.
TfrmMain* frmMain();

// The nine-station and two-station messages.
std::string MensagemNoveEstacoes();
std::string MensagemDuasEstacoes();

}  // namespace app

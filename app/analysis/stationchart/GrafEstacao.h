#pragma once
// The monthly chart window: helps the analyst choose support stations by showing,
// over a period, which months of the station under analysis and of each checked
// candidate have a total (a diagram of marks, one row per station) or the totals
// themselves (a line chart), and a table of the monthly rows with a search by
// station and month. It reads Chuvas of the working database at the raw or the
// consisted level. Modal over the set-up window, which makes it and frees it.
//
// The chart's series are "LineSeries0" for the station and "LineSeries1" on for
// the candidates in the order received; they are found by these names. Each
// drawing filters the one query of monthly rows on a station and walks the
// period month by month.
#include <memory>
#include <string>

#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/core/Forms.h"

namespace plat {
class TADOQuery;
class TButton;
class TChart;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TDataSource;
class TGroupBox;
class TLineSeries;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TSpinEdit;
class TTabSheet;
}  // namespace plat

namespace grid {
class TtsCustomDBGrid;
}

namespace app {

class TfrmGrafEstacoes : public plat::TForm {
public:
    explicit TfrmGrafEstacoes(plat::TComponent* owner);
    ~TfrmGrafEstacoes() override;

    // The station, the candidates' codes and their labels (same order) and the
    // period; loads the rows, draws the station and shows the window modally.
    void Executar(const std::string& Codigo, const plat::TStrings& Codigos, const plat::TStrings& Nomes,
                  plat::TDateTime DataIni, plat::TDateTime DataFim);

    // --- State ---
    std::string CodigoEstacao;
    std::unique_ptr<plat::TStringList> Codigos;
    plat::TDateTime DataInicial{};
    plat::TDateTime DataFinal{};
    std::string Filtro;

    // --- Own operations ---
    // The series "LineSeries" + Numero, owned by the window; none (after a message)
    // when it cannot be made.
    plat::TLineSeries* CriarSerieLinha(int Numero);
    // The series of that number, or none.
    plat::TLineSeries* Serie(int Numero) const;
    // Reads the period and the level from the controls and the rows again, then
    // redraws; an inverted period is refused and keeps what was shown.
    void CarregarDados();
    void AjustarModo();
    void PreencherApoios();
    void MostrarDadosMensais(const std::string& Serie, const std::string& Codigo, int Cor);
    void MostrarDiagrama(const std::string& Serie, const std::string& Codigo, int Cor);
    void MarcarTodas(bool marcar);
    // Line mode: "Visualizar dados mensais" is checked.
    bool ModoLinhas() const;
    // Whether a station shown has a month with a total in the period.
    bool MostraDados() const;

    // --- Handlers ---
    void cbVisualizarDadosClick(plat::TObject* Sender);
    void btnAtualizarClick(plat::TObject* Sender);
    void pcChuvasChange(plat::TObject* Sender);
    void cklbEstacoesClickCheck(plat::TObject* Sender);
    void btnMarcarTodasClick(plat::TObject* Sender);
    void btnDesmarcarTodasClick(plat::TObject* Sender);
    void BitBtn1Click(plat::TObject* Sender);
    void cbEstacaoPrincipalClick(plat::TObject* Sender);
    void btnLocalizarClick(plat::TObject* Sender);
    void btnZoomClick(plat::TObject* Sender);
    void pcChuvasResize(plat::TObject* Sender);
    void Copiarparaareadetransferncia1Click(plat::TObject* Sender);
    void btnRelatResultClick(plat::TObject* Sender);
    void FormActivate(plat::TObject* Sender);
    void FormClose(plat::TObject* Sender, plat::TCloseAction& Action);
    void btnFecharClick(plat::TObject* Sender);

    // --- Controls ---
    plat::TPageControl* pcChuvas;
    plat::TTabSheet* tsGrafico;
    plat::TChart* chartEstacoes;
    plat::TButton* btnZoom;
    plat::TPopupMenu* PopupMenu1;
    plat::TMenuItem* Copiarparaareadetransferncia1;
    plat::TTabSheet* tsTabela;
    plat::TGroupBox* gbLocalizar;
    plat::TComboBox* cbMesLoc;
    plat::TSpinEdit* AnoLoc;
    plat::TComboBox* cbEstacoes;
    plat::TButton* btnLocalizar;
    grid::TtsCustomDBGrid* dbgChuvas;
    plat::TPanel* pnlInferior;
    plat::TCheckListBox* cklbEstacoes;
    plat::TButton* btnMarcarTodas;
    plat::TButton* btnDesmarcarTodas;
    plat::TButton* BitBtn1;
    plat::TGroupBox* gbPeriodo;
    plat::TComboBox* MesIni;
    plat::TSpinEdit* AnoIni;
    plat::TComboBox* MesFim;
    plat::TSpinEdit* AnoFim;
    plat::TButton* btnAtualizar;
    plat::TCheckBox* cbEstacaoPrincipal;
    plat::TCheckBox* cbVisualizarDados;
    plat::TCheckBox* cbConsistidos;
    plat::TButton* btnAjuda;
    plat::TButton* btnRelatResult;
    plat::TButton* btnFechar;

    plat::TADOQuery* adoqChuvas;
    plat::TDataSource* dsChuvas;

private:
    void CriaControles();
    void CriaGrafico();
    void CriaTabela();
    void CriaPainel();
    // The first day of the month a month box and a year box show; the platform's
    // conversion error for a year no date has.
    static plat::TDateTime DataDe(const plat::TComboBox& mes, const plat::TSpinEdit& ano);
    static void MostrarData(plat::TDateTime data, plat::TComboBox& mes, plat::TSpinEdit& ano);
    // Walks the period over the rows of one station (the query filtered on it),
    // calling mes for each month with the row of that month, when there is one.
    // The series made visible in the colour entry Cor, titled with the code.
    plat::TLineSeries* SerieDaEstacao(int Numero, const std::string& Codigo, int Cor);
    template <class Mes>
    void PercorrerMeses(const std::string& Codigo, Mes mes);
};

// The window while it is open, as the program reaches it.
TfrmGrafEstacoes* frmGrafEstacoes();

class TfrmMain;

// Opening from the set-up window ("Diagrama de Barras"): made with it as owner,
// run and freed.
void AbrirGraficoEstacoes(TfrmMain& main, const std::string& codigo, const plat::TStrings& codigos,
                          const plat::TStrings& nomes, plat::TDateTime inicio, plat::TDateTime fim);

}  // namespace app

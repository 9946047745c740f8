#pragma once
// The main window: it lives for the whole run, owns both database connections,
// shows the basin map and the table of stations, takes the station under analysis
// and the candidate support stations, copies the rainfall rows into the local base
// when the connection keeps one, starts an analysis and asks for the report of the
// chosen stations. It is the engine's provider of the main-window services.
//
// Its handlers are spread by concern over PrincipalConexao.cpp (start-up and
// connection), PrincipalMapa.cpp (map levels and the entity filter),
// PrincipalEstacao.cpp (station and candidates), PrincipalImportacao.cpp (local
// base and progress window) and PrincipalComandos.cpp (the commands).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/principal/ServicosPrincipal.h"
#include "platform/map/MapGeometry.h"
#include "platform/map/Recordset.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/core/Forms.h"

namespace plat {
class TADOConnection;
class TADOQuery;
class TADOTable;
class TButton;
class TCheckBox;
class TComboBox;
class TDataSource;
class TDBEdit;
class TDBLookupComboBox;
class TEdit;
class TField;
class TGroupBox;
class TLabel;
class TListBox;
class TMainMenu;
class TMap;
class TMenuItem;
class TNotebook;
class TPanel;
class TRadioGroup;
class TSpinEdit;
class TToolBar;
class TToolButton;
class MapLayer;
}  // namespace plat

namespace grid {
class TtsCustomDBGrid;
}

namespace engine {
class TFrmProgresso;
}

namespace app {

// Map view levels.
enum TNivelVisao : std::uint8_t { nvPais = 0, nvBacia = 1, nvSubBacia = 2 };

// The station layer of the map, as the window names it to the analysis windows.
inline const std::string CamadaEstacoes = "pluviometricas";

class TFPrincipal : public plat::TForm, public engine::ServicosPrincipal {
public:
    explicit TFPrincipal(plat::TComponent* owner);
    ~TFPrincipal() override;

    // --- Services the engine and the analysis windows use ---
    plat::TADOConnection* ADOConnection1() const override { return adoConnection1_; }
    plat::TADOConnection* ADOConexaoAccess() const override { return adoConexaoAccess_; }
    bool UsaBaseLocal() const override { return usaBaseLocal_; }
    int NivelConsistencia() const override { return nivelConsistencia_; }
    void MostraProgresso(const std::string& legenda) override;
    void FechaProgresso() override;

    // --- Start-up and connection ---
    void FormCreate(plat::TObject* Sender);
    void FormShow(plat::TObject* Sender);
    // True when the chosen connection and the station list opened.
    bool ConectaBanco(const std::string& Nome, const std::string& Conta, const std::string& Senha, int Tipo);
    void GravaConexao(const std::string& Nome, int Tipo);
    void Conectar2Click(plat::TObject* Sender);
    void DefineMapaGerado(bool usa);
    bool UsaMapaGerado() const { return usaMapaGerado_; }
    // "mypluvio" once the generated station map was accepted, else "pluviometricas".
    std::string CamadaDeEstacoes() const;

    // --- Map ---
    void RefreshMap1();
    // The layer part of RefreshMap1: the map's layers made again from the folder "bd",
    // leaving the level, the candidates and the highlighted station as they are.
    void RecriaCamadas();
    void SelecionaBacia(plat::Recordset& registros);
    void SelecionaSubBacia(plat::Recordset& registros);
    void Map1MouseDown(plat::TObject* Sender, int Button, int Shift, int X, int Y);
    void Map1MouseMove(plat::TObject* Sender, int Button, int Shift, int X, int Y);
    void Map1AfterLayerDraw(plat::TObject* Sender, int index);
    void BtCampoDeVisaoClick(plat::TObject* Sender);
    void miCampoDeVisaoClick(plat::TObject* Sender) { BtCampoDeVisaoClick(Sender); }
    void BtMapaClick(plat::TObject* Sender);
    void BtTabelaClick(plat::TObject* Sender);
    void miMapaClick(plat::TObject* Sender);
    void miTabelaClick(plat::TObject* Sender);
    void miZoomClick(plat::TObject* Sender);
    void miPanClick(plat::TObject* Sender);
    void Bacias1Click(plat::TObject* Sender);
    void SubBacia101Click(plat::TObject* Sender);
    void CheckBox1Click(plat::TObject* Sender);
    void CheckBox10Click(plat::TObject* Sender);
    void btnTodasClick(plat::TObject* Sender);
    void btnDesmarcarTodasClick(plat::TObject* Sender);
    // The text of the station list for the current sub-basin and entity filter.
    std::string TextoEstacoesSubBacia() const;

    // --- Station under analysis and candidates ---
    void DBLookupComboBox1Click(plat::TObject* Sender);
    void AtualizaPeriodo();
    void BSelecionarRaioClick(plat::TObject* Sender);
    // The error dialog of "Selecionar" when no station is under analysis.
    void AvisaSemEstacao();
    // The code of the station under analysis; none, with AvisaSemEstacao shown, when
    // the list holds no station's code.
    std::optional<int> EstacaoEmAnalise();
    void SpinEdit1KeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState Shift);
    void Button2Click(plat::TObject* Sender);
    void EBuscaKeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState Shift);
    void SpeedButton2Click(plat::TObject* Sender);
    void DBGrid1DblClick(plat::TObject* Sender) { SpeedButton2Click(Sender); }
    void btnApagarClick(plat::TObject* Sender);
    void ListBox1KeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState Shift);
    void DSEstacaoDataChange(plat::TObject* Sender, plat::TField* Field);
    // True when the station is refused as a candidate (already in the list, or the
    // station under analysis itself).
    bool EstacaoJaSelecionada(const std::string& codigo);
    static std::string CorrigeNome(const std::string& nome);
    // Adds a candidate at the end of both lists and shows the count.
    void AdicionaCandidata(const std::string& codigo, const std::string& nome);
    void LimpaCandidatas();
    const plat::TStringList& Candidatas() const { return candidatas_; }

    // --- Local base ---
    // True when the local base holds the rows of the station and its candidates (or
    // there is no local base); false when the import failed and was rolled back, or
    // the analyst kept the local rows it would have lost.
    bool VerificaBaseLocal();
    bool ImportaChuvas();
    // The station and candidate codes of the import, comma-separated.
    std::string ListaEstacoesImportacao() const;
    // How many rows of the local rainfall table the import of these stations deletes
    // without bringing them back from the server as they are: rows of other stations,
    // rows (consisted ones written there) the server does not hold, and rows the
    // server holds with other values.
    int RegistrosPerdidosNaImportacao(const std::string& lista);
    bool Importando() const { return importando_; }
    engine::TFrmProgresso* Progresso() const { return frmProgresso_.get(); }

    // Widens the table page's columns where a heading or a value of the stations
    // read would be cut; called whenever the station table is read.
    void AjustaColunasTabela();

    // --- Commands ---
    void btnCalcularClick(plat::TObject* Sender);
    bool ObtemPeriodo(plat::TDateTime& inicio, plat::TDateTime& fim);
    // True when the period lies within the station's data, or the analyst goes on
    // with the months outside it estimated.
    bool ConfirmaPeriodoForaDosDados(plat::TDateTime inicio, plat::TDateTime fim);
    void btnRelatorioClick(plat::TObject* Sender);
    void Leiame1Click(plat::TObject* Sender);
    void BFecharClick(plat::TObject*) { Close(); }
    void btnFecharClick(plat::TObject*) { Close(); }
    void FormCloseQuery(plat::TObject* Sender, bool& CanClose);

    // --- State ---
    TNivelVisao NivelVisao() const { return nivelVisao_; }
    int Bacia() const { return bacia_; }
    int SubBacia() const { return subBacia_; }
    const std::string& FiltroEntidades() const { return filtroEntidades_; }
    bool Conectado() const;

    // --- Components other windows and the reports read ---
    plat::TMainMenu* MainMenu1;
    plat::TMenuItem* mnuBancoDados;
    plat::TMenuItem* Conectar2;
    plat::TMenuItem* Sair1;
    plat::TMenuItem* mnuExibir;
    plat::TMenuItem* miMapa;
    plat::TMenuItem* miTabela;
    plat::TMenuItem* miCampoDeVisao;
    plat::TMenuItem* mnuCampoDeVisao;
    plat::TMenuItem* mnuFerramentas;
    plat::TMenuItem* miZoom;
    plat::TMenuItem* miPan;
    plat::TMenuItem* mnuAjuda;
    plat::TMenuItem* Leiame1;

    plat::TPanel* PBarra;
    plat::TToolBar* tbFerramentas;
    plat::TToolButton* btCampoDeVisao;
    plat::TToolButton* btMapa;
    plat::TToolButton* btTabela;
    plat::TToolButton* btZoom;
    plat::TToolButton* btPan;
    plat::TEdit* Latitude;
    plat::TEdit* Longitude;
    plat::TPanel* PStatus;
    plat::TLabel* Label18;

    plat::TNotebook* Notebook1;
    plat::TPanel* pnlEntidades;
    plat::TCheckBox* CheckBox[10];  // CheckBox[1] to CheckBox[9] the entities, CheckBox[0] unused
    plat::TCheckBox* CheckBox10;
    plat::TButton* btnTodas;
    plat::TButton* btnDesmarcarTodas;
    plat::TMap* Map1;
    plat::TEdit* EBusca;
    plat::TButton* Button2;
    grid::TtsCustomDBGrid* tsDBGrid1;
    plat::TButton* SpeedButton2;

    plat::TPanel* pnlDireita;
    plat::TGroupBox* gbEstacaoPrincipal;
    plat::TDBLookupComboBox* DBLookupComboBox1;
    plat::TDBEdit* DBENome;
    plat::TEdit* lblMunicipio;
    plat::TEdit* lblEntResp;
    plat::TDBEdit* DBELatitude;
    plat::TDBEdit* DBELongitude;
    plat::TDBEdit* DBEAtualizacao;
    plat::TDBEdit* DBEdit1;
    plat::TDBEdit* DBEdit2;
    plat::TGroupBox* gbApoio;
    plat::TSpinEdit* SpinEdit1;
    plat::TButton* BSelecionarRaio;
    plat::TRadioGroup* RadioNivelConsistencia;
    plat::TListBox* ListBox1;
    plat::TButton* btnApagar;
    plat::TLabel* Label2;
    plat::TGroupBox* gbPeriodo;
    plat::TComboBox* MesIni;
    plat::TSpinEdit* AnoIni;
    plat::TComboBox* MesFim;
    plat::TSpinEdit* AnoFim;
    plat::TButton* btnRelatorio;
    plat::TButton* btnCalcular;
    plat::TButton* btnFechar;

    plat::TADOQuery* QEstacaoPrincipal;
    plat::TDataSource* DSEstacao;
    plat::TADOQuery* adoqEstacoes;
    plat::TDataSource* DataSource1;
    plat::TADOTable* adotMunicipio;
    plat::TADOTable* adotEntidade;
    plat::TADOQuery* qryPeriodo;
    plat::TDataSource* dsPeriodo;
    plat::TADOQuery* adoqMapEstacoes;
    plat::TADOQuery* qryChuvas;
    plat::TADOQuery* qryForChuvas;

private:
    struct ConexaoAnterior;
    void RestauraConexao(const ConexaoAnterior& anterior);
    void CriaMenus();
    void CriaBarras();
    void CriaPaginas();
    void CriaPainelDireito();
    void CriaDados();
    // The level-2 click: the station under the pointer becomes the station under analysis.
    void EscolheEstacaoNoMapa(int X, int Y);
    // Looks the municipality and the entity of the current station up.
    void AtualizaMunicipioEntidade();
    // Draws the station of code on the next refresh; false when the layer has none.
    bool DestacaEstacaoNoMapa(const std::string& codigo);
    std::shared_ptr<plat::MapLayer> Camada(const std::string& nome) const;
    void MostraNivel0();
    // Closes the station list and its period, and blanks the looked-up fields with it.
    void FechaEstacoes();
    // The entity filter of the ticked boxes, for the station layer and for the
    // station list's SQL; both empty while no box is ticked.
    void MontaFiltrosEntidades(std::string& filtroMapa, std::string& filtroSql) const;
    void ReabreEstacoes();
    // After the station list was read again: the chosen station stays when the list
    // still holds it, else the list's first becomes the station under analysis.
    void SegueEstacaoEscolhida(const plat::Variant& escolhida);
    // The list's first station (none for an empty list) becomes the one analysed.
    void EscolhePrimeiraEstacao();

    plat::TADOConnection* adoConnection1_;
    plat::TADOConnection* adoConexaoAccess_;
    bool usaBaseLocal_ = false;
    int nivelConsistencia_ = -1;
    TNivelVisao nivelVisao_ = nvPais;
    plat::TStringList candidatas_;
    int subBacia_ = 0;
    int bacia_ = 0;
    std::string filtroEntidades_;
    bool usaMapaGerado_ = false;
    // The map point of the station under analysis, drawn on every refresh while the
    // station stays chosen, and the flag of the one refresh that draws the search circle.
    // A station the station layer does not place (no latitude and longitude) has none.
    std::optional<plat::MapShape> pontoEstacao_;
    bool buscaPendente_ = false;
    bool destacaEstacao_ = false;
    // The circle of the last radius search, with the station when the search marked
    // it, and the map's size it was drawn at. A refresh of the map at another size
    // (the window resized) draws it again over the new extent, since the candidates
    // it found are still listed; any other refresh lets it go.
    struct TCirculoBusca {
        plat::MapShape circulo;
        std::optional<plat::MapShape> estacao;
        int largura = 0;
        int altura = 0;
    };
    std::optional<TCirculoBusca> circuloBusca_;
    void DesenhaCirculoBusca();
    int estadoMarcacao_ = 1;
    std::unique_ptr<engine::TFrmProgresso> frmProgresso_;
    bool importando_ = false;
};

// The main window of this run (none before it is made).
TFPrincipal* FPrincipal();

}  // namespace app

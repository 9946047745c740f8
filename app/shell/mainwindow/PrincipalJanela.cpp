// The main window as its designer left it: menus, the tool bar and the status
// line, the page book with the map and the table of stations, the right panel with
// the station under analysis and the candidates, the period and the command
// buttons, and the datasets behind them. Behaviour lives in the other Principal*
// files; here only controls are made, placed and wired to their handlers.
#include "app/shell/mainwindow/Principal.h"

#include <algorithm>
#include <array>
#include <utility>
#include <string>

#include "app/shell/shared/Componentes.h"
#include "app/shell/shared/MenuDaGrade.h"
#include "app/shell/stationlayer/CrShape.h"
#include "app/shell/mainwindow/Entidades.h"
#include "engine/janelas/UntProgresso.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/controls/DataSource.h"
#include "platform/map/TMap.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/FormConstraints.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/Shape.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/ToolButton.h"

namespace app {

namespace {

TFPrincipal* principalAtual = nullptr;

plat::TRect Limites(int left, int top, int width, int height) { return plat::Bounds(left, top, width, height); }

plat::TMenuItem* NovoItem(plat::TForm& form, plat::TMenuItem& pai, const std::string& nome, const std::string& texto,
                          plat::TNotifyEvent aoClicar = nullptr)
{
    auto* item = new plat::TMenuItem(&form);
    item->SetName(nome);
    item->SetCaption(texto);
    item->OnClick = std::move(aoClicar);
    pai.Add(item);
    return item;
}

plat::TToolButton* NovoBotaoFerramenta(plat::TForm& form, plat::TToolBar& barra, const std::string& nome,
                                       const std::string& texto, const std::string& dica, plat::TNotifyEvent aoClicar)
{
    auto* botao = new plat::TToolButton(&form);
    botao->SetName(nome);
    botao->SetCaption(texto);
    botao->SetHint(dica);
    botao->SetParent(&barra);
    botao->OnClick = std::move(aoClicar);
    return botao;
}

plat::TDBEdit* NovoCampo(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, plat::TDataSource* fonte,
                         const std::string& campo, const plat::TRect& limites)
{
    auto* edit = NovoControle<plat::TDBEdit>(form, pai, nome, limites);
    edit->SetDataSource(fonte);
    edit->SetDataField(campo);
    edit->SetReadOnly(true);
    return edit;
}

const char* const NomesBacias[] = {"Rio Amazonas",
                                   "Rio Tocantins",
                                   "Atlântico, Trecho Norte/Nordeste",
                                   "Rio São Francisco",
                                   "Atlântico, Trecho Leste",
                                   "Rio Paraná",
                                   "Rio Uruguai",
                                   "Atlântico, Trecho Sudeste"};

// The table page's columns as designed: read-only, without heading buttons; an
// empty heading shows the field name.
struct ColunaTabela {
    const char* campo;
    const char* titulo;
    int largura;
    grid::TtsHorzAlignment alinhamento;
    int maximo;
};
constexpr std::array<ColunaTabela, 9> ColunasTabela = {{{"Codigo", "Código", 56, grid::htaRight, 0},
                                                       {"Nome", "", 250, grid::htaLeft, 50},
                                                       {"BaciaCodigo", "Bacia", 37, grid::htaRight, 0},
                                                       {"SubBaciaCodigo", "SB", 26, grid::htaRight, 0},
                                                       {"ResponsavelCodigo", "Responsável", 70, grid::htaLeft, 15},
                                                       {"Latitude", "", 55, grid::htaRight, 0},
                                                       {"Longitude", "", 55, grid::htaRight, 0},
                                                       {"Altitude", "", 44, grid::htaRight, 0},
                                                       {"UltimaAtualizacao", "Última Atualização", 94, grid::htaLeft, 0}}};

// Made before the grid is bound, so the customised columns are the ones it keeps.
void DesenhaColunasTabela(grid::TtsCustomDBGrid& grade)
{
    grade.SetFieldState(grid::fsCustomized);
    grade.SetCols(static_cast<int>(ColunasTabela.size()));
    for (std::size_t i = 0; i < ColunasTabela.size(); ++i) {
        const ColunaTabela& c = ColunasTabela[i];
        grid::TtsDBCol& col = *grade.DBCol(static_cast<int>(i) + 1);
        col.SetFieldName(c.campo);
        col.SetHeading(c.titulo);
        col.SetWidth(c.largura);
        col.SetHorzAlignment(c.alinhamento);
        if (c.maximo > 0)
            col.SetMaxLength(c.maximo);
        col.SetReadOnly(true);
        col.SetHeadingButton(grid::cbNone);
    }
}

}  // namespace

void TFPrincipal::AjustaColunasTabela()
{
    // Each column as designed, or wider where its heading or the widest value of the
    // stations read needs it, so the table cuts none of what it shows.
    constexpr int Folga = 8;  // the cell's margins at both sides and its line
    plat::TCanvas& canvas = tsDBGrid1->Canvas();
    plat::TFont antes;
    antes.Assign(&canvas.Font());
    for (std::size_t i = 0; i < ColunasTabela.size(); ++i) {
        const int dataCol = static_cast<int>(i) + 1;
        grid::TtsDBCol& col = *tsDBGrid1->DBCol(dataCol);
        canvas.Font().Assign(&tsDBGrid1->HeadingFontOf(dataCol));
        const int titulo = canvas.TextWidth(col.GetHeading());
        const int valores = col.MaxCellTextWidth();
        col.SetWidth(std::max({ColunasTabela[i].largura, titulo + Folga, valores + Folga}));
    }
    canvas.Font().Assign(&antes);
}

TFPrincipal* FPrincipal() { return principalAtual; }

// Construction ---------------------------------------------------------------------

TFPrincipal::TFPrincipal(plat::TComponent* owner)
    : plat::TForm(owner),
      adoConnection1_(new plat::TADOConnection(this)),
      adoConexaoAccess_(new plat::TADOConnection(this))
{
    SetName("FPrincipal");
    SetCaption("TORVANE");
    SetPosition(plat::poScreenCenter);
    SetBounds(0, 0, 854, 615);
    plat::SetMinimumSize(*this, 800, 600);
    SetKeyPreview(true);
    adoConnection1_->SetName("ADOConnection1");
    adoConexaoAccess_->SetName("ADOConexaoAccess");
    CriaDados();
    CriaMenus();
    CriaBarras();
    CriaPainelDireito();
    CriaPaginas();
    OnCloseQuery = [this](plat::TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    OnShow = [this](plat::TObject* s) { FormShow(s); };
    principalAtual = this;
    engine::DefinirFPrincipal(this);
    OnCreate = [this](plat::TObject* s) { FormCreate(s); };
    DoCreate();
}

TFPrincipal::~TFPrincipal()
{
    frmProgresso_.reset();
    if (principalAtual == this)
        principalAtual = nullptr;
    if (engine::FPrincipal() == this)
        engine::DefinirFPrincipal(nullptr);
    // The controls bound to the datasets go first, while their sources still stand.
    while (ControlCount() > 0)
        delete Controls(ControlCount() - 1);
}

void TFPrincipal::CriaDados()
{
    auto consulta = [this](const std::string& nome, plat::TADOConnection* conexao, const std::string& sql) {
        auto* q = new plat::TADOQuery(this);
        q->SetName(nome);
        q->SetConnection(conexao);
        q->SetSQL(sql);
        return q;
    };
    auto fonte = [this](const std::string& nome, plat::TDataSet* dados) {
        auto* f = new plat::TDataSource(this);
        f->SetName(nome);
        f->SetDataSet(dados);
        return f;
    };
    QEstacaoPrincipal = consulta("QEstacaoPrincipal", adoConnection1_,
                                 "SELECT E.Codigo, E.Nome, E.MunicipioCodigo, E.ResponsavelCodigo, E.Latitude, "
                                 "E.Longitude, E.UltimaAtualizacao\nFROM Estacao E");
    QEstacaoPrincipal->SetFieldDisplayFormat("Latitude", "0.0000");
    QEstacaoPrincipal->SetFieldDisplayFormat("Longitude", "0.0000");
    DSEstacao = fonte("DSEstacao", QEstacaoPrincipal);
    DSEstacao->OnDataChange = [this](plat::TObject* s, plat::TField* f) { DSEstacaoDataChange(s, f); };
    adoqEstacoes = consulta(
        "adoqEstacoes", adoConnection1_,
        "SELECT Distinct E.Codigo as Codigo, E.Nome as Nome, E.BaciaCodigo as BaciaCodigo, E.SubBaciaCodigo as "
        "SubBaciaCodigo, Entidade.Sigla as ResponsavelCodigo, E.Latitude as Latitude, E.Longitude as Longitude, "
        "E.Altitude as Altitude, E.UltimaAtualizacao\nFROM Estacao E left join Entidade on E.ResponsavelCodigo = "
        "Entidade.Codigo\nWHERE E.Codigo in (select distinct estacaocodigo from chuvas) ");
    adoqEstacoes->SetFieldDisplayFormat("Latitude", "#0.0000");
    adoqEstacoes->SetFieldDisplayFormat("Longitude", "#0.0000");
    DataSource1 = fonte("DataSource1", adoqEstacoes);
    adotMunicipio = new plat::TADOTable(this);
    adotMunicipio->SetName("adotMunicipio");
    adotMunicipio->SetConnection(adoConnection1_);
    adotMunicipio->SetTableName("Municipio");
    adotEntidade = new plat::TADOTable(this);
    adotEntidade->SetName("adotEntidade");
    adotEntidade->SetConnection(adoConnection1_);
    adotEntidade->SetTableName("Entidade");
    qryPeriodo = consulta("qryPeriodo", adoConnection1_,
                          "Select C.EstacaoCodigo, Min(C.Data) as DadosInicio, Max(C.Data) as DadosFim \nFrom Chuvas C "
                          "\nWHERE C.EstacaoCodigo = :EstacaoCodigo\nGroup By C.EstacaoCodigo");
    // An integer: a text parameter of six characters would cut seven- and eight-digit codes.
    qryPeriodo->Parameters().ParamByName("EstacaoCodigo").SetDataType(plat::TFieldType::ftInteger);
    qryPeriodo->SetFieldDisplayFormat("DadosInicio", "mm/yyyy");
    qryPeriodo->SetFieldDisplayFormat("DadosFim", "mm/yyyy");
    dsPeriodo = fonte("dsPeriodo", qryPeriodo);
    adoqMapEstacoes = consulta("adoqMapEstacoes", adoConnection1_, SqlMapEstacoes);
    qryChuvas = consulta("qryChuvas", adoConnection1_, "select * from chuvas");
    qryForChuvas = consulta("qryForChuvas", adoConexaoAccess_, "select * from chuvas");
}

void TFPrincipal::CriaMenus()
{
    MainMenu1 = new plat::TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    MainMenu1->SetParent(this);
    plat::TMenuItem& raiz = MainMenu1->Items();
    mnuBancoDados = NovoItem(*this, raiz, "mnuBancoDados", "&Banco de Dados");
    Conectar2 = NovoItem(*this, *mnuBancoDados, "Conectar2", "&Conectar", [this](plat::TObject* s) { Conectar2Click(s); });
    NovoItem(*this, *mnuBancoDados, "N1", "-");
    Sair1 = NovoItem(*this, *mnuBancoDados, "Sair1", "&Sair", [this](plat::TObject* s) { BFecharClick(s); });

    mnuExibir = NovoItem(*this, raiz, "mnuExibir", "&Exibir");
    miMapa = NovoItem(*this, *mnuExibir, "miMapa", "&Mapa", [this](plat::TObject* s) { miMapaClick(s); });
    miTabela = NovoItem(*this, *mnuExibir, "miTabela", "&Tabela", [this](plat::TObject* s) { miTabelaClick(s); });
    NovoItem(*this, *mnuExibir, "N2", "-");
    miCampoDeVisao =
        NovoItem(*this, *mnuExibir, "miCampoDeVisao", "&Voltar", [this](plat::TObject* s) { miCampoDeVisaoClick(s); });
    miCampoDeVisao->SetEnabled(false);

    mnuCampoDeVisao = NovoItem(*this, raiz, "mnuCampoDeVisao", "Campo de &visão");
    for (int bacia = 1; bacia <= 8; ++bacia) {
        auto* itemBacia = NovoItem(*this, *mnuCampoDeVisao, "Bacia" + std::to_string(bacia),
                                   "Bacia " + std::to_string(bacia) + " - " + NomesBacias[bacia - 1]);
        // A basin with sub-basins opens them; its own entry goes to the basin.
        itemBacia->SetTag(bacia);
        auto* todaBacia = NovoItem(*this, *itemBacia, "Bacias" + std::to_string(bacia),
                                   "Bacia " + std::to_string(bacia) + " - " + NomesBacias[bacia - 1],
                                   [this](plat::TObject* s) { Bacias1Click(s); });
        todaBacia->SetTag(bacia);
        NovoItem(*this, *itemBacia, "NB" + std::to_string(bacia), "-");
        const int ultima = bacia == 8 ? 88 : 10 * bacia + 9;
        for (int sub = 10 * bacia; sub <= ultima; ++sub) {
            auto* itemSub = NovoItem(*this, *itemBacia, "SubBacia" + std::to_string(sub), "Sub bacia " + std::to_string(sub),
                                     [this](plat::TObject* s) { SubBacia101Click(s); });
            itemSub->SetTag(sub);
        }
    }

    mnuFerramentas = NovoItem(*this, raiz, "mnuFerramentas", "&Ferramentas");
    miZoom = NovoItem(*this, *mnuFerramentas, "miZoom", "&Zoom", [this](plat::TObject* s) { miZoomClick(s); });
    miPan = NovoItem(*this, *mnuFerramentas, "miPan", "&Arrastar", [this](plat::TObject* s) { miPanClick(s); });
    miZoom->SetEnabled(false);
    miPan->SetEnabled(false);

    mnuAjuda = NovoItem(*this, raiz, "mnuAjuda", "&Ajuda");
    // There is no help file: the help items stay in their place, greyed, rather
    // than answer a click with nothing.
    for (const auto& [nome, texto] : {std::pair{"Conteudo1", "&Conteúdo"}, std::pair{"ObterAjuda1", "&Obter Ajuda Sobre..."},
                                      std::pair{"ComoUsar1", "&Como Usar a Ajuda"}})
        NovoItem(*this, *mnuAjuda, nome, texto)->SetEnabled(false);
    NovoItem(*this, *mnuAjuda, "N3", "-");
    Leiame1 = NovoItem(*this, *mnuAjuda, "Leiame1", "&Sobre o TORVANE...", [this](plat::TObject* s) { Leiame1Click(s); });
}

void TFPrincipal::CriaBarras()
{
    PBarra = NovoControle<plat::TPanel>(*this, *this, "PBarra", Limites(0, 0, 846, 30));
    PBarra->SetAlign(plat::alTop);
    PBarra->SetBevelOuter(plat::bvNone);
    tbFerramentas = NovoControle<plat::TToolBar>(*this, *PBarra, "tbFerramentas", Limites(0, 2, 420, 26));
    btCampoDeVisao = NovoBotaoFerramenta(*this, *tbFerramentas, "btCampoDeVisao", "Voltar", "Voltar um nível",
                                         [this](plat::TObject* s) { BtCampoDeVisaoClick(s); });
    btCampoDeVisao->SetEnabled(false);
    btMapa = NovoBotaoFerramenta(*this, *tbFerramentas, "btMapa", "Seleção", "Selecionar no mapa",
                                 [this](plat::TObject* s) { BtMapaClick(s); });
    btTabela = NovoBotaoFerramenta(*this, *tbFerramentas, "btTabela", "Tabela", "Tabela de estações",
                                   [this](plat::TObject* s) { BtTabelaClick(s); });
    btZoom = NovoBotaoFerramenta(*this, *tbFerramentas, "btZoom", "Zoom", "Ampliar uma área do mapa",
                                 [this](plat::TObject* s) { BtMapaClick(s); });
    btPan = NovoBotaoFerramenta(*this, *tbFerramentas, "btPan", "Arrastar", "Arrastar o mapa",
                                [this](plat::TObject* s) { BtMapaClick(s); });
    for (plat::TToolButton* b : {btMapa, btTabela, btZoom, btPan}) {
        b->SetStyle(plat::tbsCheck);
        b->SetGrouped(true);
    }
    btMapa->SetDown(true);
    btZoom->SetEnabled(false);
    btPan->SetEnabled(false);
    NovoRotulo(*this, *PBarra, "Latitude:", 430, 8);
    Latitude = NovoControle<plat::TEdit>(*this, *PBarra, "Latitude", Limites(480, 4, 80, 21));
    NovoRotulo(*this, *PBarra, "Longitude:", 570, 8);
    Longitude = NovoControle<plat::TEdit>(*this, *PBarra, "Longitude", Limites(628, 4, 80, 21));
    for (plat::TEdit* e : {Latitude, Longitude}) {
        e->SetTabStop(false);
        e->SetReadOnly(true);
    }

    PStatus = NovoControle<plat::TPanel>(*this, *this, "PStatus", Limites(0, 540, 846, 20));
    PStatus->SetAlign(plat::alBottom);
    PStatus->SetBevelOuter(plat::bvLowered);
    PStatus->SetColor(plat::clGray);
    Label18 = NovoControle<plat::TLabel>(*this, *PStatus, "Label18", Limites(2, 2, 842, 16));
    Label18->SetAutoSize(false);
    // As wide as the bar, not as the window first drawn: at the window's smallest
    // size a fixed width ran past the bar's edge and cut the basin's name.
    Label18->SetAlign(plat::alClient);
    Label18->SetAlignment(plat::taCenter);
    Label18->Font().SetColor(plat::clWhite);
}

void TFPrincipal::CriaPaginas()
{
    Notebook1 = NovoControle<plat::TNotebook>(*this, *this, "Notebook1", Limites(0, 30, 566, 510));
    Notebook1->SetAlign(plat::alClient);

    // Page "Mapa": the entity panel at the left, the map filling the rest.
    plat::TPage* mapa = Notebook1->AddPage("Mapa");
    pnlEntidades = NovoControle<plat::TPanel>(*this, *mapa, "pnlEntidades", Limites(0, 0, 118, 510));
    pnlEntidades->SetAlign(plat::alLeft);
    NovoRotulo(*this, *pnlEntidades, "Entidades:", 8, 6);
    CheckBox[0] = nullptr;
    for (std::size_t i = 0; i < Entidades.size(); ++i) {
        const Entidade& e = Entidades[i];
        const int topo = 26 + 22 * e.linha;
        // The legend: a circle of the entity's colour on the map, a white square for the others.
        auto* legenda = NovoControle<plat::TShape>(*this, *pnlEntidades, "Shape" + std::to_string(i + 1),
                                                   Limites(6, topo + 3, 11, 11));
        const bool outras = i == EntidadesComCodigo;
        legenda->SetShape(outras ? plat::stSquare : plat::stCircle);
        legenda->Brush().SetColor(outras ? plat::clWhite : static_cast<plat::TColor>(e.cor));
        auto* box = NovoControle<plat::TCheckBox>(*this, *pnlEntidades, "CheckBox" + std::to_string(i + 1),
                                                  Limites(20, topo, 94, 17));
        box->SetCaption(e.sigla);
        box->SetTag(e.codigo);
        box->OnClick = [this](plat::TObject* s) { CheckBox1Click(s); };
        CheckBox[i + 1] = box;
    }
    btnTodas = NovoBotao(*this, *pnlEntidades, "btnTodas", "Marca Todas", Limites(4, 230, 110, 23),
                         [this](plat::TObject* s) { btnTodasClick(s); });
    btnDesmarcarTodas = NovoBotao(*this, *pnlEntidades, "btnDesmarcarTodas", "&Desmarcar Todas", Limites(4, 256, 110, 23),
                                  [this](plat::TObject* s) { btnDesmarcarTodasClick(s); });
    CheckBox10 = NovoControle<plat::TCheckBox>(*this, *pnlEntidades, "CheckBox10", Limites(8, 292, 106, 17));
    CheckBox10->SetCaption("Hidrografia");
    CheckBox10->OnClick = [this](plat::TObject* s) { CheckBox10Click(s); };
    Map1 = NovoControle<plat::TMap>(*this, *mapa, "Map1", Limites(118, 0, 448, 510));
    Map1->SetAlign(plat::alClient);
    Map1->OnMouseDown = [this](plat::TObject* s, int b, int sh, int x, int y) { Map1MouseDown(s, b, sh, x, y); };
    Map1->OnMouseMove = [this](plat::TObject* s, int b, int sh, int x, int y) { Map1MouseMove(s, b, sh, x, y); };
    Map1->OnAfterLayerDraw = [this](plat::TObject* s, int indice) { Map1AfterLayerDraw(s, indice); };

    // Page "Tabela": the search by code, the grid of every station with rainfall rows.
    plat::TPage* tabela = Notebook1->AddPage("Tabela");
    // The search row at the top, the grid taking the rest of the page as the window grows.
    auto* busca = NovoControle<plat::TPanel>(*this, *tabela, "pnlBusca", Limites(0, 0, 566, 34));
    busca->SetAlign(plat::alTop);
    busca->SetBevelOuter(plat::bvNone);
    NovoRotulo(*this, *busca, "Código:", 8, 10);
    EBusca = NovoControle<plat::TEdit>(*this, *busca, "EBusca", Limites(56, 6, 100, 21));
    EBusca->OnKeyDown = [this](plat::TObject* s, std::uint16_t& k, plat::TShiftState sh) { EBuscaKeyDown(s, k, sh); };
    Button2 = NovoBotao(*this, *busca, "Button2", "Consultar Estação", Limites(162, 5, 110, 23),
                        [this](plat::TObject* s) { Button2Click(s); });
    // A button the keyboard reaches by Tab, like the search beside it.
    SpeedButton2 = NovoControle<plat::TButton>(*this, *busca, "SpeedButton2", Limites(280, 5, 23, 23));
    SpeedButton2->SetCaption("+");
    SpeedButton2->SetHint("Adicionar estação de apoio");
    SpeedButton2->OnClick = [this](plat::TObject* s) { SpeedButton2Click(s); };
    tsDBGrid1 = NovoControle<grid::TtsCustomDBGrid>(*this, *tabela, "tsDBGrid1", Limites(0, 34, 566, 476));
    tsDBGrid1->SetAlign(plat::alClient);
    tsDBGrid1->SetDatasetType(grid::dstStandard);
    tsDBGrid1->SetGridMode(grid::gmListBox);
    // A list of the base's stations: picking one never adds a record.
    tsDBGrid1->SetAutoInsert(false);
    tsDBGrid1->SetCellSelectMode(grid::cmNone);
    tsDBGrid1->SetColSelectMode(grid::csNone);
    tsDBGrid1->SetRowSelectMode(grid::rsNone);
    tsDBGrid1->SetRowChangedIndicator(grid::riAutoReset);
    tsDBGrid1->SetRowMoving(false);
    tsDBGrid1->SetExactRowCount(true);
    tsDBGrid1->SetCheckBoxStyle(grid::stCheck);
    tsDBGrid1->SetExportDelimiter(",");
    OferecerMenuDaGrade(*tsDBGrid1, "Estacoes");
    tsDBGrid1->KeptSettings().ShowHint = true;
    DesenhaColunasTabela(*tsDBGrid1);
    tsDBGrid1->SetDataSourceProp(DataSource1);
    tsDBGrid1->OnDblClick = [this](plat::TObject* s) { DBGrid1DblClick(s); };
    Notebook1->SetActivePage("Mapa");
}

void TFPrincipal::CriaPainelDireito()
{
    pnlDireita = NovoControle<plat::TPanel>(*this, *this, "pnlDireita", Limites(566, 30, 280, 510));
    pnlDireita->SetAlign(plat::alRight);
    pnlDireita->SetBevelOuter(plat::bvNone);

    gbEstacaoPrincipal = NovoControle<plat::TGroupBox>(*this, *pnlDireita, "gbEstacaoPrincipal", Limites(4, 0, 272, 214));
    gbEstacaoPrincipal->SetCaption(" Estação Principal ");
    plat::TWinControl& g = *gbEstacaoPrincipal;
    NovoRotulo(*this, g, "Código:", 8, 22);
    DBLookupComboBox1 = NovoControle<plat::TDBLookupComboBox>(*this, g, "DBLookupComboBox1", Limites(104, 18, 160, 21));
    DBLookupComboBox1->SetListSource(DSEstacao);
    DBLookupComboBox1->SetKeyField("Codigo");
    DBLookupComboBox1->SetListField("Codigo;Nome");
    DBLookupComboBox1->SetDropDownRows(20);
    DBLookupComboBox1->OnClick = [this](plat::TObject* s) { DBLookupComboBox1Click(s); };
    NovoRotulo(*this, g, "Nome:", 8, 46);
    DBENome = NovoCampo(*this, g, "DBENome", DSEstacao, "Nome", Limites(104, 42, 160, 21));
    NovoRotulo(*this, g, "Município:", 8, 70);
    lblMunicipio = NovoControle<plat::TEdit>(*this, g, "lblMunicipio", Limites(104, 66, 160, 21));
    NovoRotulo(*this, g, "Entidade Responsável:", 8, 94);
    lblEntResp = NovoControle<plat::TEdit>(*this, g, "lblEntResp", Limites(160, 90, 104, 21));
    NovoRotulo(*this, g, "Latitude:", 8, 118);
    DBELatitude = NovoCampo(*this, g, "DBELatitude", DSEstacao, "Latitude", Limites(104, 114, 80, 21));
    NovoRotulo(*this, g, "Longitude:", 8, 142);
    DBELongitude = NovoCampo(*this, g, "DBELongitude", DSEstacao, "Longitude", Limites(104, 138, 80, 21));
    NovoRotulo(*this, g, "Última Atualização:", 8, 166);
    DBEAtualizacao = NovoCampo(*this, g, "DBEAtualizacao", DSEstacao, "UltimaAtualizacao", Limites(124, 162, 80, 21));
    NovoRotulo(*this, g, "Início dados:", 8, 190);
    DBEdit1 = NovoCampo(*this, g, "DBEdit1", dsPeriodo, "DadosInicio", Limites(84, 186, 60, 21));
    NovoRotulo(*this, g, "Fim:", 152, 190);
    DBEdit2 = NovoCampo(*this, g, "DBEdit2", dsPeriodo, "DadosFim", Limites(180, 186, 60, 21));
    for (plat::TEdit* e : {lblMunicipio, lblEntResp}) {
        e->SetTabStop(false);
        e->SetReadOnly(true);
    }

    gbApoio = NovoControle<plat::TGroupBox>(*this, *pnlDireita, "gbApoio", Limites(4, 216, 272, 200));
    gbApoio->SetCaption(" Estações de Apoio: ");
    plat::TWinControl& a = *gbApoio;
    NovoRotulo(*this, a, "Raio:", 8, 22);
    SpinEdit1 = NovoControle<plat::TSpinEdit>(*this, a, "SpinEdit1", Limites(44, 18, 60, 22));
    SpinEdit1->SetMinValue(1);
    SpinEdit1->SetMaxValue(1000);
    SpinEdit1->SetValue(1);
    SpinEdit1->OnKeyDown = [this](plat::TObject* s, std::uint16_t& k, plat::TShiftState sh) { SpinEdit1KeyDown(s, k, sh); };
    NovoRotulo(*this, a, "Km", 108, 22);
    BSelecionarRaio = NovoBotao(*this, a, "BSelecionarRaio", "Selecionar", Limites(184, 17, 80, 23),
                                [this](plat::TObject* s) { BSelecionarRaioClick(s); });
    NovoRotulo(*this, a, "Nível de Consistência dos dados a serem ", 8, 46);
    NovoRotulo(*this, a, "utilizado nos cálculos:", 8, 60);
    RadioNivelConsistencia = NovoControle<plat::TRadioGroup>(*this, a, "RadioNivelConsistencia", Limites(8, 74, 256, 36));
    RadioNivelConsistencia->SetColumns(2);
    RadioNivelConsistencia->SetItems({"Bruto", "Consistido"});
    RadioNivelConsistencia->SetItemIndex(0);
    ListBox1 = NovoControle<plat::TListBox>(*this, a, "ListBox1", Limites(8, 114, 224, 58));
    ListBox1->SetMultiSelect(true);
    ListBox1->OnKeyDown = [this](plat::TObject* s, std::uint16_t& k, plat::TShiftState sh) { ListBox1KeyDown(s, k, sh); };
    btnApagar = NovoBotao(*this, a, "btnApagar", "X", Limites(236, 114, 28, 23),
                          [this](plat::TObject* s) { btnApagarClick(s); });
    NovoRotulo(*this, a, "Total de Estações Selecionadas:", 8, 178);
    Label2 = NovoControle<plat::TLabel>(*this, a, "Label2", Limites(200, 178, 40, 13));
    Label2->Font().SetStyle(plat::fsBold);
    Label2->SetCaption("");

    gbPeriodo = NovoControle<plat::TGroupBox>(*this, *pnlDireita, "gbPeriodo", Limites(4, 418, 272, 90));
    gbPeriodo->SetCaption("Período em análise");
    plat::TWinControl& p = *gbPeriodo;
    auto meses = [this, &p](const std::string& nome, int top) {
        auto* caixa = NovoControle<plat::TComboBox>(*this, p, nome, Limites(44, top, 56, 21));
        caixa->SetStyle(plat::csDropDownList);
        for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
            caixa->Items().Add(mes);
        return caixa;
    };
    NovoRotulo(*this, p, "Início:", 8, 20);
    MesIni = meses("MesIni", 16);
    NovoRotulo(*this, p, "de", 104, 20);
    AnoIni = NovoControle<plat::TSpinEdit>(*this, p, "AnoIni", Limites(122, 16, 60, 22));
    AnoIni->SetValue(1984);
    NovoRotulo(*this, p, "Fim:", 8, 44);
    MesFim = meses("MesFim", 40);
    NovoRotulo(*this, p, "de", 104, 44);
    AnoFim = NovoControle<plat::TSpinEdit>(*this, p, "AnoFim", Limites(122, 40, 60, 22));
    AnoFim->SetValue(1985);
    btnRelatorio = NovoBotao(*this, p, "btnRelatorio", "Relatório", Limites(190, 12, 76, 23),
                             [this](plat::TObject* s) { btnRelatorioClick(s); });
    btnCalcular = NovoBotao(*this, p, "btnCalcular", "&Calcular", Limites(190, 37, 76, 23),
                            [this](plat::TObject* s) { btnCalcularClick(s); });
    btnFechar = NovoBotao(*this, p, "btnFechar", "&Sair", Limites(190, 62, 76, 23),
                          [this](plat::TObject* s) { btnFecharClick(s); });
}

}  // namespace app

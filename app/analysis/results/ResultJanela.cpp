// The results window as its designer left it: the nine pages with their grids, the
// right-hand panel of commands with the legend, and the datasets behind the grids.
// Behaviour lives in the other Result*.cpp files; here controls are made, placed and
// wired to their handlers, and the two member objects answer for the window.
#include <algorithm>
#include <type_traits>

#include "app/analysis/results/Result.h"

#include "app/analysis/results/Ancoras.h"
#include "app/analysis/setup/Main.h"
#include "app/shell/shared/Componentes.h"
#include "app/shell/shared/MenuDaGrade.h"
#include "engine/base/Funcoes.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/dataset/Field.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/UpDown.h"
#include "platform/ui/core/FormConstraints.h"
#include "platform/ui/input/VirtualKeys.h"

namespace app {

namespace {

TfrmResult* resultadoAtual = nullptr;

plat::TTabSheet* NovaPagina(plat::TForm& form, plat::TPageControl& paginas, const std::string& nome,
                            const std::string& titulo)
{
    auto* pagina = new plat::TTabSheet(&form);
    pagina->SetName(nome);
    pagina->SetPageControl(&paginas);
    pagina->SetCaption(titulo);
    return pagina;
}

// The corrections grid edits the months of the analysis and adds none: Ins is no
// command there, as moving past the last row is none (AutoInsert is off).
class GradeDeMeses final : public grid::TtsCustomDBGrid {
public:
    using grid::TtsCustomDBGrid::TtsCustomDBGrid;

    void KeyDownGrid(std::uint16_t& key, plat::TShiftState shift) override
    {
        if (key == plat::VK_INSERT && shift == 0) {
            key = 0;
            return;
        }
        grid::TtsCustomDBGrid::KeyDownGrid(key, shift);
    }
};

// A grid that shows and takes nothing but what the program puts in it. Its rows are
// the analysis's (months, stations, statistics, daily rows): no key adds one, and the
// grids nobody edits only browse.
template <class Grade = grid::TtsCustomDBGrid>
grid::TtsCustomDBGrid* NovaGradeDados(plat::TForm& form, plat::TWinControl& pai, const std::string& nome,
                                      const plat::TRect& limites, plat::TDataSource* fonte)
{
    auto* grade = NovoControle<Grade>(form, pai, nome, limites);
    grade->SetAutoInsert(false);
    if constexpr (std::is_same_v<Grade, grid::TtsCustomDBGrid>)
        grade->SetGridMode(grid::gmBrowse);
    grade->SetCellSelectMode(grid::cmNone);
    grade->SetColSelectMode(grid::csNone);
    grade->SetRowSelectMode(grid::rsNone);
    grade->SetColMoving(false);
    grade->SetRowMoving(false);
    // The export offers the grid's name without its kind.
    OferecerMenuDaGrade(*grade, nome.rfind("dbg", 0) == 0 ? nome.substr(3) : nome);
    grade->SetDataSourceProp(fonte);
    return grade;
}

// Headings, fields and widths of a grid's designed columns.
struct Coluna {
    const char* campo;
    const char* titulo;
};

void DefineColunas(grid::TtsCustomDBGrid& grade, std::initializer_list<Coluna> colunas)
{
    grade.SetFieldState(grid::fsCustomized);
    grade.SetCols(static_cast<int>(colunas.size()));
    int c = 0;
    for (const Coluna& coluna : colunas) {
        grid::TtsDBCol* col = grade.DBCol(++c);
        col->SetFieldName(coluna.campo);
        col->SetHeading(coluna.titulo);
        col->SetReadOnly(true);
    }
}

plat::TDataSource* NovaFonte(plat::TForm& form, const std::string& nome, plat::TDataSet* dados)
{
    auto* fonte = new plat::TDataSource(&form);
    fonte->SetName(nome);
    fonte->SetDataSet(dados);
    return fonte;
}

template <class T>
T* NovoDataset(plat::TForm& form, const std::string& nome)
{
    auto* dados = new T(&form);
    dados->SetName(nome);
    return dados;
}

const std::initializer_list<Coluna> ColunasEstacoes = {
    {"Codigo", "Código"},      {"Nome", "Nome"},           {"SB", "SB"},
    {"Altitude", "Altitude"},  {"Latitude", "Latitude"},   {"Longitude", "Longitude"},
    {"Distancia", "Distância"}, {"DadosInicio", "Data Inicial"}, {"DadosFim", "Data Final"},
    {"Entidade", "Entidade"}};

}  // namespace

const char* const TfrmResult::MarcasA2[3] = {"*", "", "d"};

TfrmResult* frmResult() { return resultadoAtual; }

TfrmResult::TfrmResult(plat::TComponent* owner) : plat::TForm(owner)
{
    SetName("frmResult");
    SetCaption("Resultados");
    SetPosition(plat::poScreenCenter);
    SetClientWidth(792);
    SetClientHeight(560);
    CriaDados();
    CriaControles();
    // Made smaller than this, the charts would squash and "Fechar" climb over the
    // legend: the size the window opens at is the least at which everything fits.
    plat::SetMinimumSize(*this, Width(), Height());
    OnClose = [this](plat::TObject* s, plat::TCloseAction& a) { FormClose(s, a); };
    resultadoAtual = this;
    DoCreate();
}

TfrmResult::~TfrmResult()
{
    DeixaDeVigiar();
    DoDestroy();
    if (resultadoAtual == this)
        resultadoAtual = nullptr;
}

void TfrmResult::CriaDados()
{
    adoqResultado = NovoDataset<plat::TADOQuery>(*this, "adoqResultado");
    adoqResultado->SetSQL("Select * from resultado\nOrder by Data");
    adoqResultado->BeforePost = [this](plat::TDataSet* d) { adoqResultadoBeforePost(d); };
    adoqResultado->AfterPost = [this](plat::TDataSet* d) { adoqResultadoAfterPost(d); };
    adoqResultado->AfterScroll = [this](plat::TDataSet* d) { adoqResultadoAfterScroll(d); };
    DSResultado = NovaFonte(*this, "DSResultado", adoqResultado);
    adoqCorrel = NovoDataset<plat::TADOQuery>(*this, "adoqCorrel");
    adoqCorrel->SetSQL("SELECT *\nFrom Correl\nOrder by EstacaoCodigo");
    for (const char* campo : {"Maximo", "Media", "DesvPadrao"})
        adoqCorrel->SetFieldDisplayFormat(campo, "0.0");
    DSCorrel = NovaFonte(*this, "DSCorrel", adoqCorrel);
    adoqDadosEstacoes = NovoDataset<plat::TADOQuery>(*this, "adoqDadosEstacoes");
    adoqDadosEstacoes->SetSQL("Select * From TempIdentificacao");
    adoqDadosEstacoes->SetFieldDisplayFormat("Latitude", "0.0000");
    adoqDadosEstacoes->SetFieldDisplayFormat("Longitude", "0.0000");
    adoqDadosEstacoes->SetFieldDisplayFormat("Distancia", "0.00");
    DSDadosEstacoes = NovaFonte(*this, "DSDadosEstacoes", adoqDadosEstacoes);
    adoqDadosDiarios = NovoDataset<plat::TADOQuery>(*this, "adoqDadosDiarios");
    DSDadosDiarios = NovaFonte(*this, "DSDadosDiarios", adoqDadosDiarios);
    // The months of Resultado the daily page offers, shown as month and year.
    adoqDatas = NovoDataset<plat::TADOQuery>(*this, "adoqDatas");
    adoqDatas->SetSQL("SELECT Data FROM Resultado ORDER BY Data");
    adoqDatas->SetFieldDisplayFormat("Data", "mm/yyyy");
    DSDatas = NovaFonte(*this, "DSDatas", adoqDatas);
    adotChuvas = NovoDataset<plat::TADOTable>(*this, "adotChuvas");
    adotChuvas->SetTableName("Chuvas");
    adotChuvasTemp = NovoDataset<plat::TADOTable>(*this, "adotChuvasTemp");
    adotChuvasTemp->SetTableName("ChuvasTemp");
    adotEntidade = NovoDataset<plat::TADOTable>(*this, "adotEntidade");
    adotEntidade->SetTableName("Entidade");
}

void TfrmResult::CriaControles()
{
    pcResultado = NovoControle<plat::TPageControl>(*this, *this, "pcResultado", plat::Bounds(4, 4, 640, 516));
    Ancora(*pcResultado, Esticado);
    pcResultado->OnChange = [this](plat::TObject* s) { pcResultadoChange(s); };
    tsCorrecao = NovaPagina(*this, *pcResultado, "tsCorrecao", "Correções Sugeridas");
    tsDadosEstatisticos = NovaPagina(*this, *pcResultado, "tsDadosEstatisticos", "Dados Estatísticos");
    tsDadosDiarios = NovaPagina(*this, *pcResultado, "tsDadosDiarios", "Dados Diários");
    tsGrafDiario = NovaPagina(*this, *pcResultado, "tsGrafDiario", "Gráfico dos Dados Diários");
    tsDuploAcul = NovaPagina(*this, *pcResultado, "tsDuploAcul", "Curvas Duplo-Acumulativas");
    tsHietograma = NovaPagina(*this, *pcResultado, "tsHietograma", "Hietogramas");
    tsIndicePlu = NovaPagina(*this, *pcResultado, "tsIndicePlu", "Índice Pluviométrico");
    tsGrafDadosMensais = NovaPagina(*this, *pcResultado, "tsGrafDadosMensais", "Gráfico dos Dados Mensais");
    tsDadosConsistidos = NovaPagina(*this, *pcResultado, "tsDadosConsistidos", "Dados Consistidos");
    pnlHietogramaMensal = NovoControle<plat::TPanel>(*this, *tsHietograma, "pnlHietogramaMensal",
                                                     plat::Bounds(0, 0, 630, 240));
    CriaCorrecao();
    CriaEstatisticos();
    CriaDiarios();
    CriaConsistidos();
    CriaGraficos();
    CriaPainel();
    CriaRelatoriosEExportacoes();
}

void TfrmResult::CriaCorrecao()
{
    dbgResultado = NovaGradeDados<GradeDeMeses>(*this, *tsCorrecao, "dbgResultado", plat::Bounds(4, 4, 624, 480), DSResultado);
    Ancora(*dbgResultado, Esticado);
    dbgResultado->SetVisible(false);
    DefineColunas(*dbgResultado, {{"Data", "Data"},
                                  {"Mes", "Mês"},
                                  {"Ano", "Ano"},
                                  {"Observd", "Bruto"},
                                  {"BruCons", "Consistido"},
                                  {"Ocorr1", "1a. Corr."},
                                  {"A1", " "},
                                  {"Ocorr2", "2a. Corr."},
                                  {"A2", " "},
                                  {"Gravar", " "}});
    for (int c : {colBruCons, colOcorr2, colA2, colGravar})
        dbgResultado->DBCol(c)->SetReadOnly(false);
    // BruCons is shown beside the analysed value but is never the analyst's to change.
    dbgResultado->DBCol(colBruCons)->SetReadOnly(true);
    dbgResultado->DBCol(colA1)->SetMaxLength(1);
    grid::TtsDBCol* a2 = dbgResultado->DBCol(colA2);
    a2->SetMaxLength(1);
    a2->SetButtonType(grid::btCombo);
    a2->CreateCombo();
    cmbA2 = a2->Combo();
    // The analyst's marks, the list's only values: inferred, none and doubtful.
    // A typed mark picks its row, so the list searches what is typed.
    grid::TtsBaseGrid& marcas = *cmbA2->ComboGrid();
    marcas.SetStoreData(true);
    marcas.SetRows(3);
    for (int i = 0; i < 3; ++i)
        marcas.SetCell(1, i + 1, plat::Variant(std::string(MarcasA2[i])));
    cmbA2->SetDropDownRows(3);
    cmbA2->SetAutoSearch(grid::asTop);
    cmbA2->SetDropDownStyle(grid::ddDropDownList);
    grid::TtsDBCol* gravar = dbgResultado->DBCol(colGravar);
    gravar->SetControlType(grid::ctCheck);
    gravar->SetCheckBoxValues("True|False");
    // Kept or not: a click never leaves the box grey, whatever the field allows.
    gravar->SetAllowGrayed(false);
    dbgResultado->OnGetDrawInfo = [this](plat::TObject* s, int c, const plat::Variant& r, grid::TtsDrawInfo& d) {
        dbgResultadoGetDrawInfo(s, c, r, d);
    };
    dbgResultado->OnClickCell = [this](plat::TObject* s, int colDown, const plat::Variant&, int colUp,
                                       const plat::Variant&, grid::TtsClickPosition, grid::TtsClickPosition) {
        if (colDown == colUp)
            dbgResultadoClickCell(s, colUp);
    };
    dbgResultado->OnUpdateField = [this](plat::TObject* s, int c, const plat::Variant& r, plat::Variant& v, bool& x) {
        dbgResultadoUpdateField(s, c, r, v, x);
    };
    dbgResultado->OnDblClick = [this](plat::TObject* s) { dbgResultadoDblClick(s); };

    // The text exports of the corrections grid's own menu.
    pmResultado = new plat::TPopupMenu(this);
    pmResultado->SetName("pmResultado");
    miExportarTexto = new plat::TMenuItem(this);
    miExportarTexto->SetName("miExportarTexto");
    miExportarTexto->SetCaption("Exportar para texto");
    pmResultado->Items().Add(miExportarTexto);
    miExportarTextoTodos = new plat::TMenuItem(this);
    miExportarTextoTodos->SetName("miExportarTextoTodos");
    miExportarTextoTodos->SetCaption("Exportar para texto (todas as colunas)");
    pmResultado->Items().Add(miExportarTextoTodos);
}

void TfrmResult::CriaEstatisticos()
{
    plat::TTabSheet& p = *tsDadosEstatisticos;
    lblMes = NovoRotulo(*this, p, "Mês:", 8, 10);
    lblMes->SetName("lblMes");
    cbMes = NovoControle<plat::TComboBox>(*this, p, "cbMes", plat::Bounds(40, 6, 120, 21));
    cbMes->SetStyle(plat::csDropDownList);
    cbMes->Items().Add("Geral");
    for (int m = 1; m <= 12; ++m)
        cbMes->Items().Add(engine::NomeDoMes(m));
    cbMes->OnChange = [this](plat::TObject* s) { cbMesChange(s); };
    btnAntMes = NovoControle<plat::TSpeedButton>(*this, p, "btnAntMes", plat::Bounds(166, 6, 23, 22));
    btnAntMes->SetCaption("<");
    btnAntMes->OnClick = [this](plat::TObject* s) { btnAntMesClick(s); };
    btnProxMes = NovoControle<plat::TSpeedButton>(*this, p, "btnProxMes", plat::Bounds(190, 6, 23, 22));
    btnProxMes->SetCaption(">");
    btnProxMes->OnClick = [this](plat::TObject* s) { btnProxMesClick(s); };
    lblDadosEst = NovoRotulo(*this, p, "Dados Estatísticos", 230, 10);
    lblDadosEst->SetName("lblDadosEst");
    lblDadosEst->Font().SetStyle(plat::fsBold);

    dbgDadosEst = NovaGradeDados(*this, p, "dbgDadosEst", plat::Bounds(4, 32, 624, 220), DSCorrel);
    DefineColunas(*dbgDadosEst, {{"EstacaoCodigo", "Código"},
                                 {"Maximo", "Máximo"},
                                 {"Media", "Média"},
                                 {"NDC", "NDC"},
                                 {"DesvPadrao", "Dsv. Pd"},
                                 {"R0", "RxS0"},
                                 {"R1", "RxS1"},
                                 {"R2", "RxS2"},
                                 {"F1", "F1"},
                                 {"F3", "F3"},
                                 {"F2", "F2"},
                                 {"F4", "F4"}});
    dbgDadosEst2 = NovaGradeDados(*this, p, "dbgDadosEst2", plat::Bounds(4, 32, 624, 220), DSCorrel);
    DefineColunas(*dbgDadosEst2, {{"EstacaoCodigo", "Código"},
                                  {"Maximo", "Máximo"},
                                  {"Media", "Média"},
                                  {"NDC", "NDC"},
                                  {"DesvPadrao", "Dsv. Pd"},
                                  {"R0", "RxS0"},
                                  {"F1", "Dsv. Pd RxS0"},
                                  {"R1", "RxS1"},
                                  {"F3", "Dsv. Pd RxS1"},
                                  {"R2", "RxS2"},
                                  {"F2", "Dsv. Pd RxS2"}});
    dbgDadosEst2->SetVisible(false);
    for (grid::TtsCustomDBGrid* g : {dbgDadosEst, dbgDadosEst2}) {
        Ancora(*g, EmLargura);
        g->OnGetDrawInfo = [this](plat::TObject* s, int c, const plat::Variant& r, grid::TtsDrawInfo& d) {
            dbgDadosEstGetDrawInfo(s, c, r, d);
        };
    }

    NovoRotulo(*this, p, "Identificação das Estações", 8, 260);
    dbgEstacoes = NovaGradeDados(*this, p, "dbgEstacoes", plat::Bounds(4, 276, 624, 208), DSDadosEstacoes);
    DefineColunas(*dbgEstacoes, ColunasEstacoes);
    Ancora(*dbgEstacoes, Esticado);
    dbgEstacoes->OnGetDrawInfo = [this](plat::TObject* s, int c, const plat::Variant& r, grid::TtsDrawInfo& d) {
        dbgEstacoesGetDrawInfo(s, c, r, d);
    };
}

void TfrmResult::CriaDiarios()
{
    plat::TTabSheet& p = *tsDadosDiarios;
    NovoRotulo(*this, p, "Dados diários referentes a:", 8, 10);
    dblkcbData = NovoControle<plat::TDBLookupComboBox>(*this, p, "dblkcbData", plat::Bounds(150, 6, 90, 21));
    dblkcbData->SetListSource(DSDatas);
    dblkcbData->SetKeyField("Data");
    dblkcbData->SetListField("Data");
    dblkcbData->OnClick = [this](plat::TObject* s) { dblkcbDataClick(s); };
    edtData = NovoControle<plat::TEdit>(*this, p, "edtData", plat::Bounds(250, 6, 60, 21));
    edtData->SetReadOnly(true);
    UpDown1 = NovoControle<plat::TUpDown>(*this, p, "UpDown1", plat::Bounds(310, 6, 16, 21));
    UpDown1->OnClick = [this](plat::TObject* s, plat::TUDBtnType b) { UpDown1Click(s, b == plat::btNext ? 1 : -1); };
    btnAlterarDadosDiarios = NovoBotao(*this, p, "btnAlterarDadosDiarios", "&Compatibilizar...",
                                       plat::Bounds(340, 4, 100, 25),
                                       [this](plat::TObject* s) { btnAlterarDadosDiariosClick(s); });
    btnGraficoDiario = NovoBotao(*this, p, "btnGraficoDiario", "&Gráfico...", plat::Bounds(446, 4, 90, 25),
                                 [this](plat::TObject* s) { btnGraficoDiarioClick(s); });

    dbgDadosDiarios = NovaGradeDados(*this, p, "dbgDadosDiarios", plat::Bounds(4, 36, 624, 230), DSDadosDiarios);
    Ancora(*dbgDadosDiarios, EmLargura);
    dbgDadosDiarios->SetFieldState(grid::fsCustomized);
    dbgDadosDiarios->SetCols(33);
    dbgDadosDiarios->DBCol(1)->SetFieldName("EstacaoCodigo");
    dbgDadosDiarios->DBCol(1)->SetHeading("Código");
    for (int dia = 1; dia <= 31; ++dia) {
        const std::string dd = (dia < 10 ? "0" : "") + std::to_string(dia);
        dbgDadosDiarios->DBCol(dia + 1)->SetFieldName("Chuva" + dd);
        dbgDadosDiarios->DBCol(dia + 1)->SetHeading("Dia " + dd);
    }
    dbgDadosDiarios->DBCol(33)->SetFieldName("Total");
    dbgDadosDiarios->DBCol(33)->SetHeading("Total");
    for (int c = 1; c <= 33; ++c)
        dbgDadosDiarios->DBCol(c)->SetReadOnly(true);
    dbgDadosDiarios->OnGetDrawInfo = [this](plat::TObject* s, int c, const plat::Variant& r, grid::TtsDrawInfo& d) {
        dbgDadosDiariosGetDrawInfo(s, c, r, d);
    };
    dbgDadosDiarios->OnCellLoaded = [this](plat::TObject*, int c, const plat::Variant&, plat::Variant& valor) {
        if (DiaForaDoMesDiario(c))
            valor = plat::Variant();
    };
    dbgDadosDiarios->OnDblClick = [this](plat::TObject* s) { dbgDadosDiariosDblClick(s); };

    dbgEstacoes2 = NovaGradeDados(*this, p, "dbgEstacoes2", plat::Bounds(4, 272, 624, 212), DSDadosEstacoes);
    DefineColunas(*dbgEstacoes2, ColunasEstacoes);
    Ancora(*dbgEstacoes2, Esticado);
    dbgEstacoes2->OnGetDrawInfo = [this](plat::TObject* s, int c, const plat::Variant& r, grid::TtsDrawInfo& d) {
        dbgEstacoesGetDrawInfo(s, c, r, d);
    };
}

void TfrmResult::CriaConsistidos()
{
    tsgConsistido = NovoControle<grid::TtsGrid>(*this, *tsDadosConsistidos, "tsgConsistido",
                                                plat::Bounds(4, 4, 624, 480));
    Ancora(*tsgConsistido, Esticado);
    tsgConsistido->SetStoreData(true);
    tsgConsistido->SetCols(14);
    tsgConsistido->SetRows(0);
    const char* const titulos[] = {"Ano",   "Janeiro",  "Fevereiro", "Março",    "Abril",    "Maio",     "Junho",
                                   "Julho", "Agosto",   "Setembro",  "Outubro",  "Novembro", "Dezembro", "Total"};
    for (int c = 1; c <= 14; ++c) {
        grid::TtsCol* col = tsgConsistido->GridCols().Item(c);
        col->SetHeading(titulos[c - 1]);
        col->SetReadOnly(true);
        col->SetHorzAlignment(grid::htaRight);
    }
}

void TfrmResult::CriaPainel()
{
    btnMarcarTodas = NovoBotao(*this, *this, "btnMarcarTodas", "&Marcar Todas", plat::Bounds(652, 28, 132, 26),
                               [this](plat::TObject* s) { btnMarcarTodasClick(s); });
    btnDesmarcarTodas = NovoBotao(*this, *this, "btnDesmarcarTodas", "&Desmarcar Todas",
                                  plat::Bounds(652, 60, 132, 26), [this](plat::TObject* s) { btnDesmarcarTodasClick(s); });
    btnSalvarCorrecoes = NovoBotao(*this, *this, "btnSalvarCorrecoes", "&Salvar Correções",
                                   plat::Bounds(652, 92, 132, 26),
                                   [this](plat::TObject* s) { btnSalvarCorrecoesClick(s); });
    btnMapa = NovoBotao(*this, *this, "btnMapa", "Mapa da Estação", plat::Bounds(652, 140, 132, 26),
                        [this](plat::TObject* s) { btnMapaClick(s); });
    // The report and the export are wired by their own concern.
    btnRelatorio = NovoBotao(*this, *this, "btnRelatorio", "Relatório...            ", plat::Bounds(652, 172, 132, 26),
                             nullptr);
    btnExportar = NovoBotao(*this, *this, "btnExportar", "&Exportar Dados ", plat::Bounds(652, 204, 132, 26), nullptr);

    gbLegenda = NovoControle<plat::TGroupBox>(*this, *this, "gbLegenda", plat::Bounds(652, 250, 132, 100));
    gbLegenda->SetCaption("Legenda");
    struct Item {
        plat::TColor cor;
        const char* texto;
        bool negrito;
    };
    const Item itens[] = {{plat::clBlue, "Estação em análise", false},
                          {plat::clRed, "Estações envolvidas nas críticas", false},
                          {plat::clBlack, "Dados Consistidos", true}};
    // The panel is as narrow as its buttons: a text longer than the box's width
    // wraps under itself, and the next swatch starts below it.
    int top = 20;
    for (const Item& item : itens) {
        auto* amostra = NovoControle<plat::TPanel>(*this, *gbLegenda, "", plat::Bounds(8, top, 12, 12));
        amostra->SetBevelOuter(plat::bvNone);
        amostra->SetColor(item.cor);
        plat::TLabel* rotulo = NovoRotulo(*this, *gbLegenda, "", 24, top - 1);
        rotulo->SetAutoSize(false);
        rotulo->SetWidth(gbLegenda->Width() - 24 - 6);
        rotulo->SetWordWrap(true);
        if (item.negrito)
            rotulo->Font().SetStyle(plat::fsBold);
        rotulo->SetCaption(item.texto);
        // Sized now, the text laid out in the width just given.
        rotulo->SetAutoSize(true);
        top = std::max(top + 24, rotulo->Top() + rotulo->Height() + 8);
    }
    gbLegenda->SetHeight(top);

    btnFechar = NovoBotao(*this, *this, "btnFechar", "&Fechar", plat::Bounds(652, 494, 132, 26),
                          [this](plat::TObject* s) { btnFecharClick(s); });
    // Help has no page to open.
    btnAjuda = NovoBotao(*this, *this, "btnAjuda", "&Ajuda", plat::Bounds(652, 526, 132, 26), nullptr);
    // The panel of commands keeps to the right edge, closing to the bottom corner.
    for (plat::TControl* c : std::initializer_list<plat::TControl*>{btnMarcarTodas, btnDesmarcarTodas,
                                                                   btnSalvarCorrecoes, btnMapa, btnRelatorio,
                                                                   btnExportar, gbLegenda})
        Ancora(*c, ADireita);
    Ancora(*btnFechar, EmbaixoADireita);
    Ancora(*btnAjuda, EmbaixoADireita);
}

// The window through its interfaces --------------------------------------------------

plat::TDataSet& TfrmResult::TTabelas::adotChuvasTemp() { return *janela_.adotChuvasTemp; }
plat::TDataSet& TfrmResult::TTabelas::adoqResultado() { return *janela_.adoqResultado; }

bool TfrmResult::TFonteMapa::DataAtual(plat::TDateTime& data) const
{
    plat::TADOQuery& resultado = *janela_.adoqResultado;
    if (!resultado.Active() || resultado.IsEmpty())
        return false;
    data = resultado.FieldByName("Data")->AsDateTime();
    return true;
}

}  // namespace app

// The set-up window as its designer left it: the station's details, the candidate
// grid with the support list beside its buttons, the period, the parameters, the
// processing type and the limits, the command buttons, and the datasets behind
// them. Behaviour lives in the other Main*.cpp files; here only controls are made,
// placed and wired to their handlers.
#include "app/analysis/setup/Main.h"

#include <string>

#include "app/analysis/daily/CaixaMes.h"
#include "app/shell/shared/Componentes.h"
#include "app/shell/shared/MenuDaGrade.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/input/VirtualKeys.h"

namespace app {

namespace {

TfrmMain* mainAtual = nullptr;

plat::TRect Limites(int left, int top, int width, int height) { return plat::Bounds(left, top, width, height); }

// A push button with its hint, reached by Tab.
plat::TButton* NovoBotaoComDica(plat::TForm& form, plat::TWinControl& pai, const std::string& nome,
                                const std::string& texto, const std::string& dica, const plat::TRect& limites,
                                plat::TNotifyEvent aoClicar)
{
    auto* botao = NovoControle<plat::TButton>(form, pai, nome, limites);
    botao->SetCaption(texto);
    botao->SetHint(dica);
    botao->OnClick = std::move(aoClicar);
    return botao;
}

plat::TLabel* NovoValor(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, int left, int top)
{
    auto* rotulo = NovoRotulo(form, pai, "", left, top);
    rotulo->SetName(nome);
    rotulo->Font().SetColor(plat::clBlue);
    rotulo->Font().SetStyle(plat::fsBold);
    return rotulo;
}

// The candidate grid's columns: heading (empty keeps the field name), right-aligned.
struct Coluna {
    const char* titulo;
    bool direita;
};
constexpr Coluna Colunas[] = {{"Código", false},     {"", false},          {"Máximo", true},       {"Média", true},
                              {"", true},            {"Desv. P", true},    {"Correlação", true},   {"", true},
                              {"", true},            {"", true},           {"", true},             {"Distância", true},
                              {"Data Inicial", false}, {"Data Final", false}, {"", false},         {"No. Pareado", true}};

}  // namespace

TfrmMain* frmMain() { return mainAtual; }

std::string MensagemNoveEstacoes() { return "São permitidas, no máximo, 9 estações para a análise."; }
std::string MensagemDuasEstacoes() { return "São necessárias, no mínimo, 2 estações para a análise."; }

TfrmMain::TfrmMain(plat::TComponent* owner)
    : plat::TForm(owner),
      Candidatas(std::make_shared<plat::TStringList>()),
      Apoios(std::make_shared<plat::TStringList>()),
      Participantes(std::make_shared<plat::TStringList>()),
      Distancias(std::make_shared<plat::TStringList>())
{
    SetName("frmMain");
    SetCaption("TORVANE");
    SetBorderStyle(plat::bsSingle);
    SetPosition(plat::poScreenCenter);
    SetClientWidth(784);
    SetClientHeight(560);
    CriaDados();
    CriaControles();
    OnClose = [this](plat::TObject* s, plat::TCloseAction& a) { FormClose(s, a); };
    OnCloseQuery = [this](plat::TObject* s, bool& pode) { FormCloseQuery(s, pode); };
    SetKeyPreview(true);
    OnKeyDown = [this](plat::TObject* s, std::uint16_t& k, plat::TShiftState sh) { FormKeyDown(s, k, sh); };
    mainAtual = this;

    // FormCreate: the parameters in the locale's format, the date columns' widths.
    G1->SetText(plat::FloatToStr(1.3));
    G2->SetText(plat::FloatToStr(1.2));
    G5->SetText(plat::FloatToStr(0.5));
    SpinEdit1->SetMinValue(1);
    SpinEdit1->SetMaxValue(9);
    btnResultados->SetEnabled(false);
    DoCreate();
}

TfrmMain::~TfrmMain()
{
    if (mainAtual == this)
        mainAtual = nullptr;
}

void TfrmMain::CriaDados()
{
    adoqApoios = new plat::TADOQuery(this);
    adoqApoios->SetName("adoqApoios");
    adoqApoios->SetSQL("Select * From Apoios\nOrder By R0 DESC");
    adoqApoios->SetFieldDisplayFormat("Maximo", "0.0");
    adoqApoios->SetFieldDisplayFormat("Media", "0.00");
    adoqApoios->SetFieldDisplayFormat("DesvPadrao", "0.00");
    adoqApoios->SetFieldDisplayFormat("R0", "0.00");
    adoqApoios->SetFieldDisplayFormat("Latitude", "0.0000");
    adoqApoios->SetFieldDisplayFormat("Longitude", "0.0000");
    adoqApoios->SetFieldDisplayFormat("Distancia", "0.0");
    adoqApoios->SetFieldDisplayFormat("DataInicio", "dd/mm/yyyy");
    adoqApoios->SetFieldDisplayFormat("DataFim", "dd/mm/yyyy");
    dsApoios = new plat::TDataSource(this);
    dsApoios->SetName("dsApoios");
    dsApoios->SetDataSet(adoqApoios);
    QDadosEstacoes = new plat::TADOQuery(this);
    QDadosEstacoes->SetName("QDadosEstacoes");
    adotMunicipio = new plat::TADOTable(this);
    adotMunicipio->SetName("adotMunicipio");
    adotMunicipio->SetTableName("Municipio");
    adotEntidade = new plat::TADOTable(this);
    adotEntidade->SetName("adotEntidade");
    adotEntidade->SetTableName("Entidade");
}

void TfrmMain::CriaControles()
{
    CriaEstacao();

    GroupBox3 = NovoControle<plat::TGroupBox>(*this, *this, "GroupBox3", Limites(8, 160, 768, 196));
    GroupBox3->SetCaption("Estações sugeridas para apoio.");
    dbgApoios = NovoControle<grid::TtsCustomDBGrid>(*this, *GroupBox3, "dbgApoios", Limites(8, 18, 752, 170));
    dbgApoios->SetCellSelectMode(grid::cmNone);
    dbgApoios->SetColSelectMode(grid::csNone);
    dbgApoios->SetRowSelectMode(grid::rsNone);
    dbgApoios->SetColMoving(false);
    dbgApoios->SetRowMoving(false);
    OferecerMenuDaGrade(*dbgApoios, "Apoios");
    // The candidates come from the correlation alone: the analyst browses them, and
    // neither Ins nor a move past the last row may add a record to "Apoios".
    dbgApoios->SetGridMode(grid::gmBrowse);
    dbgApoios->SetAutoInsert(false);
    dbgApoios->SetDataSourceProp(dsApoios);
    dbgApoios->OnDblClick = [this](plat::TObject* s) { dbgApoiosDblClick(s); };

    CriaApoios(*this);
    CriaParametros();

    btnCalcular = NovoBotao(*this, *this, "btnCalcular", "&Calcular", Limites(680, 370, 96, 28),
                            [this](plat::TObject* s) { btnCalcularClick(s); });
    btnResultados = NovoBotao(*this, *this, "btnResultados", "&Resultados", Limites(680, 404, 96, 28),
                              [this](plat::TObject* s) { btnResultadosClick(s); });
    btnFechar = NovoBotao(*this, *this, "btnFechar", "&Fechar", Limites(680, 438, 96, 28),
                          [this](plat::TObject* s) { btnFecharClick(s); });
    btnAjuda = NovoBotao(*this, *this, "btnAjuda", "&Ajuda", Limites(680, 472, 96, 28), nullptr);

    entradas_ = {dbgApoios, lbEstApoio,    btnAdicionar, btnApagar, btnAddCorrel,  btnMoverUp,  btnMoverDown,
                 SpinEdit1, btnGrafEstacao, btnMapa,     MesIni,    AnoIni,        MesFim,      AnoFim,
                 btnCorrelacao, G1,         G2,          G5,        cbG5,          btnSugeridos, rgTipoCalculo,
                 cbTipoCalculo, MinPerCent, LimValue,    btnCalcular, btnResultados, btnFechar, btnAjuda};
}

void TfrmMain::CriaEstacao()
{
    gbEstacao = NovoControle<plat::TGroupBox>(*this, *this, "gbEstacao", Limites(8, 4, 392, 152));
    gbEstacao->SetCaption(" Estação em Análise");
    // Caption, value label, and where each goes.
    struct Linha {
        const char* texto;
        const char* nome;
        plat::TLabel** valor;
        int left;
        int top;
        int leftValor;
    };
    const Linha linhas[] = {{"Código:", "lblCodigo", &lblCodigo, 8, 20, 138},
                            {"Nome:", "lblNome", &lblNome, 8, 38, 138},
                            {"Município:", "lblMunicipio", &lblMunicipio, 8, 56, 138},
                            {"Entidade Responsável:", "lblEntResp", &lblEntResp, 8, 74, 138},
                            {"Latitude:", "lblLatitude", &lblLatitude, 8, 92, 138},
                            {"Longitude:", "lblLongitude", &lblLongitude, 220, 92, 284},
                            {"Altitude:", "lblAltitude", &lblAltitude, 8, 110, 138},
                            {"Inicial:", "lblDadosIni", &lblDadosIni, 116, 128, 160},
                            {"Final:", "lblDadosFim", &lblDadosFim, 256, 128, 300}};
    NovoRotulo(*this, *gbEstacao, "Período de Dados:", 8, 128);
    for (const Linha& l : linhas) {
        NovoRotulo(*this, *gbEstacao, l.texto, l.left, l.top);
        *l.valor = NovoValor(*this, *gbEstacao, l.nome, l.leftValor, l.top);
    }
}

void TfrmMain::CriaApoios(plat::TWinControl& pai)
{
    NovoRotulo(*this, pai, "Estações de Apoio Selecionadas:", 8, 362);
    lbEstApoio = NovoControle<plat::TCheckListBox>(*this, pai, "lbEstApoio", Limites(8, 378, 260, 136));
    lbEstApoio->OnClickCheck = [this](plat::TObject* s) { lbEstApoioClickCheck(s); };
    lbEstApoio->OnKeyDown = [this](plat::TObject* s, std::uint16_t& k, plat::TShiftState sh) {
        lbEstApoioKeyDown(s, k, sh);
    };
    pmListaApoio = new plat::TPopupMenu(this);
    pmListaApoio->SetName("pmListaApoio");
    pmListaApoio->SetPopupComponent(lbEstApoio);
    miApagarTodas = new plat::TMenuItem(this);
    miApagarTodas->SetName("miApagarTodas");
    miApagarTodas->SetCaption("Apagar Todas");
    miApagarTodas->OnClick = [this](plat::TObject* s) { miApagarTodasClick(s); };
    pmListaApoio->Items().Add(miApagarTodas);
    lbEstApoio->OnMouseDown = [this](plat::TObject*, plat::TMouseButton botao, plat::TShiftState, int x, int y) {
        if (botao == plat::mbRight && !calculando_) {
            const plat::TPoint p = lbEstApoio->ClientToScreen(plat::Point(x, y));
            pmListaApoio->Popup(p.X, p.Y);
        }
    };

    // The support list's buttons: a person who works by the keyboard reaches them by
    // Tab, or presses them with Alt and the letter their hints name.
    btnAdicionar = NovoBotaoComDica(*this, pai, "btnAdicionar", ">", "Adicionar estação de apoio",
                                    Limites(274, 378, 28, 24), [this](plat::TObject* s) { btnAdicionarClick(s); });
    btnApagar = NovoBotaoComDica(*this, pai, "btnApagar", "<", "Eliminar estação de apoio", Limites(274, 406, 28, 24),
                                 [this](plat::TObject* s) { btnApagarClick(s); });
    btnAddCorrel = NovoBotaoComDica(*this, pai, "btnAddCorrel", "9",
                                    "Adiciona as 9 primeiras estações pelo critério da Correlação",
                                    Limites(274, 434, 28, 24), [this](plat::TObject* s) { btnAddCorrelClick(s); });
    teclasAlt_ = {{'I', btnAdicionar}, {'E', btnApagar}, {'9', btnAddCorrel}};
    for (const auto& [tecla, botao] : teclasAlt_)
        botao->SetHint(botao->Hint() + " (Alt+" + static_cast<char>(tecla) + ")");
    btnMoverUp = NovoBotao(*this, pai, "btnMoverUp", "", Limites(274, 462, 28, 24),
                           [this](plat::TObject* s) { btnMoverUpClick(s); });
    btnMoverDown = NovoBotao(*this, pai, "btnMoverDown", "", Limites(274, 490, 28, 24),
                             [this](plat::TObject* s) { btnMoverDownClick(s); });
    btnMoverUp->SetArrow(plat::baUp);
    btnMoverDown->SetArrow(plat::baDown);

    NovoRotulo(*this, pai, "N° de estações envolvidas no teste:", 8, 524);
    SpinEdit1 = NovoControle<plat::TSpinEdit>(*this, pai, "SpinEdit1", Limites(222, 520, 48, 22));
    SpinEdit1->SetValue(2);
    SpinEdit1->OnChange = [this](plat::TObject* s) { SpinEdit1Change(s); };
    btnGrafEstacao = NovoBotaoComDica(*this, pai, "btnGrafEstacao", "&Diagrama de Barras", "Verificar ausência de dados",
                                      Limites(312, 378, 130, 26), [this](plat::TObject* s) { btnGrafEstacaoClick(s); });
    btnMapa = NovoBotao(*this, pai, "btnMapa", "Mapa da Estação", Limites(312, 410, 130, 26),
                        [this](plat::TObject* s) { btnMapaClick(s); });
}

void TfrmMain::CriaParametros()
{
    gbPeriodo = NovoControle<plat::TGroupBox>(*this, *this, "gbPeriodo", Limites(408, 4, 368, 72));
    gbPeriodo->SetCaption("Período em análise");
    const CaixasPeriodo periodo = NovoPeriodo(*this, *gbPeriodo);
    MesIni = periodo.MesIni;
    AnoIni = periodo.AnoIni;
    MesFim = periodo.MesFim;
    AnoFim = periodo.AnoFim;
    btnCorrelacao = NovoBotao(*this, *gbPeriodo, "btnCorrelacao", "Correlação", Limites(240, 28, 96, 26),
                              [this](plat::TObject* s) { btnCorrelacaoClick(s); });

    gbParametros = NovoControle<plat::TGroupBox>(*this, *this, "gbParametros", Limites(408, 80, 184, 76));
    gbParametros->SetCaption("Parâmetros");
    NovoRotulo(*this, *gbParametros, "G1:", 8, 22);
    G1 = NovoControle<plat::TEdit>(*this, *gbParametros, "G1", Limites(30, 18, 40, 21));
    NovoRotulo(*this, *gbParametros, "G2:", 8, 48);
    G2 = NovoControle<plat::TEdit>(*this, *gbParametros, "G2", Limites(30, 44, 40, 21));
    NovoRotulo(*this, *gbParametros, "G5:", 80, 22);
    G5 = NovoControle<plat::TEdit>(*this, *gbParametros, "G5", Limites(102, 18, 40, 21));
    cbG5 = NovoControle<plat::TCheckBox>(*this, *gbParametros, "cbG5", Limites(102, 46, 72, 17));
    cbG5->SetCaption("Utilizar");
    cbG5->SetChecked(true);
    cbG5->OnClick = [this](plat::TObject* s) { cbG5Click(s); };
    btnSugeridos = NovoBotao(*this, *this, "btnSugeridos", "Sugeridos...", Limites(312, 442, 130, 26),
                             [this](plat::TObject* s) { btnSugeridosClick(s); });

    rgTipoCalculo = NovoControle<plat::TRadioGroup>(*this, *this, "rgTipoCalculo", Limites(600, 80, 176, 44));
    rgTipoCalculo->SetCaption("Tipo de Processamento");
    rgTipoCalculo->SetColumns(2);
    rgTipoCalculo->SetItems({"Mensal", "Anual"});
    rgTipoCalculo->SetItemIndex(0);
    rgTipoCalculo->OnClick = [this](plat::TObject* s) { rgTipoCalculoClick(s); };
    cbTipoCalculo = NovoControle<plat::TComboBox>(*this, *this, "cbTipoCalculo", Limites(600, 128, 176, 21));
    cbTipoCalculo->SetStyle(plat::csDropDownList);
    cbTipoCalculo->Items().Add("Médias de Longo Período");
    cbTipoCalculo->Items().Add("Médias Mensais");

    gbLimites = NovoControle<plat::TGroupBox>(*this, *this, "gbLimites", Limites(460, 370, 190, 72));
    gbLimites->SetCaption("Limites de correção");
    MinPerCent = NovoControle<plat::TEdit>(*this, *gbLimites, "MinPerCent", Limites(8, 18, 56, 21));
    MinPerCent->SetText("10");
    NovoRotulo(*this, *gbLimites, "%", 68, 22);
    LimValue = NovoControle<plat::TEdit>(*this, *gbLimites, "LimValue", Limites(8, 44, 56, 21));
    LimValue->SetText("10");
    NovoRotulo(*this, *gbLimites, "mm", 68, 48);
}

void TfrmMain::AjustaColunas()
{
    const int colunas = std::min<int>(dbgApoios->Cols(), static_cast<int>(std::size(Colunas)));
    for (int c = 1; c <= colunas; ++c) {
        grid::TtsDBCol* col = dbgApoios->DBCol(c);
        const Coluna& coluna = Colunas[c - 1];
        if (*coluna.titulo != '\0')
            col->SetHeading(coluna.titulo);
        col->SetHorzAlignment(coluna.direita ? grid::htaRight : grid::htaLeft);
        col->SetReadOnly(true);
    }
    if (colunas >= 15) {
        dbgApoios->DBCol(13)->SetWidth(63);
        dbgApoios->DBCol(14)->SetWidth(63);
        dbgApoios->DBCol(15)->SetWidth(100);
    }
}

}  // namespace app

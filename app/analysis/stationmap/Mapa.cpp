// The station map window. The sub-basin layer in white under the station layer,
// which a value renderer on CODIGO colours by role and a filter limits to the
// stations of the analysis; the view is the extent of those stations doubled. The
// layer holds plain numbers, so every "0"-prefixed code goes through an integer.
// The hint reads the month's total with bound values, at the analysed level for the
// station and at the consisted level (else the raw one) for a support.
#include "app/analysis/stationmap/Mapa.h"

#include <vector>

#include "app/analysis/setup/Main.h"
#include "app/shell/shared/Componentes.h"
#include "engine/base/Funcoes.h"
#include "engine/principal/ServicosPrincipal.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/map/DataConnection.h"
#include "platform/map/MapLayer.h"
#include "platform/map/TMap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Cursors.h"
#include "platform/ui/input/VirtualKeys.h"

namespace app {

namespace {

TFMapa* mapaAtual = nullptr;

std::vector<std::string> Conteudo(const TListaGuardada& lista)
{
    if (const auto l = lista.lock())
        return ListaParaVetor(*l);
    return {};
}

std::string Numero(const std::string& codigo) { return std::to_string(plat::StrToInt(plat::Trim(codigo))); }

plat::MapSymbol Simbolo(plat::MapColor cor, int estilo, int tamanho)
{
    plat::MapSymbol s;
    s.SymbolType = plat::moPointSymbol;
    s.Color = cor;
    s.Style = estilo;
    s.Size = tamanho;
    return s;
}

}  // namespace

TFMapa* FMapa() { return mapaAtual; }

void FecharMapa()
{
    if (mapaAtual != nullptr && mapaAtual->Visible())
        delete mapaAtual;
    mapaAtual = nullptr;
}

TFMapa::TFMapa(plat::TComponent* owner) : plat::TForm(owner)
{
    SetName("FMapa");
    SetCaption("Azul - Estações sugeridas  Vermelho - Estações selecionadas  Verde - Estações envolvidas no teste");
    SetPosition(plat::poScreenCenter);
    // An ordinary window: a click on the set-up window brings that one above the
    // map, so the map never keeps its buttons ("Calcular") out of reach.
    SetClientWidth(560);
    SetClientHeight(420);
    pnlLegenda = NovoControle<plat::TPanel>(*this, *this, "pnlLegenda", plat::Bounds(0, 396, 560, 24));
    pnlLegenda->SetAlign(plat::alBottom);
    pnlLegenda->SetBevelOuter(plat::bvNone);
    struct Papel {
        std::uint32_t cor;
        const char* texto;
    };
    int left = 8;
    for (const Papel& papel : {Papel{CorSugerida, "Estações sugeridas"}, Papel{CorNaoTestada, "Estações selecionadas"},
                               Papel{CorTestada, "Estações envolvidas no teste"}}) {
        auto* amostra = NovoControle<plat::TPanel>(*this, *pnlLegenda, "", plat::Bounds(left, 6, 12, 12));
        amostra->SetBevelOuter(plat::bvNone);
        amostra->SetColor(static_cast<plat::TColor>(papel.cor));
        const plat::TLabel* rotulo = NovoRotulo(*this, *pnlLegenda, papel.texto, left + 16, 5);
        left = rotulo->Left() + rotulo->Width() + 16;
    }
    Map1 = new plat::TMap(this);
    Map1->SetName("Map1");
    Map1->SetParent(this);
    Map1->SetAlign(plat::alClient);
    Map1->OnMouseMove = [this](plat::TObject* s, int b, int sh, int x, int y) { Map1MouseMove(s, b, sh, x, y); };
    PopupMenu1 = new plat::TPopupMenu(this);
    PopupMenu1->SetPopupComponent(Map1);
    Atualizar1 = new plat::TMenuItem(this);
    Atualizar1->SetName("Atualizar1");
    Atualizar1->SetCaption("&Atualizar");
    Atualizar1->SetShortCut(plat::VK_F5);
    Atualizar1->OnClick = [this](plat::TObject* s) { Atualizar1Click(s); };
    PopupMenu1->Items().Add(Atualizar1);
    Imprimirmapa1 = new plat::TMenuItem(this);
    Imprimirmapa1->SetName("Imprimirmapa1");
    Imprimirmapa1->SetCaption("&Imprimir mapa");
    Imprimirmapa1->SetShortCut(plat::VK_F10);
    Imprimirmapa1->OnClick = [this](plat::TObject* s) { Imprimirmapa1Click(s); };
    PopupMenu1->Items().Add(Imprimirmapa1);
    Map1->OnMouseDown = [this](plat::TObject*, int botao, int, int x, int y) {
        if (botao == plat::moRightButton) {
            const plat::TPoint p = Map1->ClientToScreen(plat::Point(x, y));
            PopupMenu1->Popup(p.X, p.Y);
        }
    };
    SetKeyPreview(true);
    OnKeyDown = [this](plat::TObject*, std::uint16_t& tecla, plat::TShiftState estado) {
        if (PopupMenu1->IsShortCut(tecla, estado))
            tecla = 0;
    };
    QryBuscaDados = new plat::TADOQuery(this);
    QryBuscaDados->SetName("QryBuscaDados");
    OnClose = [this](plat::TObject* s, plat::TCloseAction& a) { FormClose(s, a); };
    OnShow = [this](plat::TObject* s) { FormShow(s); };
    mapaAtual = this;
    DoCreate();
}

TFMapa::~TFMapa()
{
    if (mapaAtual == this)
        mapaAtual = nullptr;
}

// Opening -----------------------------------------------------------------------------

void AbrirMapaDaAnalise(TfrmMain& main)
{
    FecharMapa();
    auto* mapa = new TFMapa(nullptr);
    mapa->DefinirCamadaEstacoes(main.CamadaEstacoes);
    mapa->AcompanharAnalise(main);
    mapa->CodigoEstacao = main.CodigoEstacao;
    mapa->MostrarSugeridas = true;
    // A window that cannot read its folder or its station layer is never shown: it goes
    // at once, and with it the program's reference to it.
    if (!mapa->MostrarMapa())
        delete mapa;
}

void AbrirMapaDosResultados(TfrmMain& main, plat::TComponent* owner, const FonteResultadosMapa& resultados)
{
    FecharMapa();
    auto* mapa = new TFMapa(owner);
    mapa->DefinirCamadaEstacoes(resultados.CamadaEstacoes());
    mapa->Apoios = main.Calculo().Apoios;
    mapa->Participantes = main.Calculo().Participantes;
    mapa->CodigoEstacao = resultados.CodigoEstacao();
    mapa->Resultados = &resultados;
    mapa->MostrarSugeridas = false;
    mapa->MostrarTotalMensal = true;
    // A window that cannot read its folder or its station layer is never shown: it goes
    // at once, and with it the program's reference to it.
    if (!mapa->MostrarMapa())
        delete mapa;
}

void TFMapa::AcompanharAnalise(TfrmMain& main)
{
    analise_ = main.Referencia();
    Sugeridas = main.Candidatas;
    Apoios = main.Apoios;
    marcas_ = std::make_shared<plat::TStringList>();
    Participantes = marcas_;
    LeMarcas();
}

void TFMapa::LeMarcas()
{
    const auto main = analise_.lock();
    if (!marcas_)
        return;
    marcas_->Clear();
    if (!main)
        return;
    const plat::TCheckListBox& lista = *(*main)->lbEstApoio;
    for (int i = 0; i < lista.Items().Count(); ++i)
        marcas_->Add(lista.Checked(i) ? "True" : "False");
}

// Building the map --------------------------------------------------------------------

bool TFMapa::MostrarMapa()
{
    const plat::TCursor cursor = plat::Screen().Cursor();
    plat::Screen().SetCursor(plat::crHourGlass);
    Map1->Layers().Clear();
    plat::DataConnection conexao;
    conexao.SetDatabase(plat::Application().ProgramFolder() + "bd");
    const auto subbacias = conexao.Connect() ? conexao.FindGeoDataset("subbacias") : nullptr;
    const auto dados = conexao.Connected() ? conexao.FindGeoDataset(CamadaEstacoes) : nullptr;
    if (!subbacias || !dados) {
        plat::Screen().SetCursor(cursor);
        return false;
    }
    auto fundo = std::make_shared<plat::MapLayer>(subbacias);
    fundo->Symbol().Color = plat::MapRgb(255, 255, 255);
    Map1->Layers().Add(fundo);
    auto estacoes = std::make_shared<plat::MapLayer>(dados);
    estacoes->SetName(CamadaEstacoes);
    estacoes->Symbol() = Simbolo(CorSugerida, 0, 4);
    Map1->Layers().Add(estacoes);
    MontaEstacoes(*estacoes);
    plat::Screen().SetCursor(cursor);
    // Showing the window runs FormShow; a window already on the screen is not shown
    // again, so its view is set here.
    if (Visible())
        FormShow(this);
    else
        Show();
    return true;
}

void TFMapa::MontaEstacoes(plat::MapLayer& estacoes)
{
    const std::vector<std::string> sugeridas = Conteudo(Sugeridas);
    const std::vector<std::string> apoios = Conteudo(Apoios);
    const std::vector<std::string> participantes = Conteudo(Participantes);
    const std::vector<std::string>& mostradas = MostrarSugeridas ? sugeridas : apoios;
    // Green unless marked "False": a support the list has no mark for yet is shown as tested.
    auto testada = [&](std::size_t j) { return j >= participantes.size() || participantes[j] != "False"; };

    auto renderer = std::make_shared<plat::ValueRenderer>();
    renderer->SetUseDefault(false);
    renderer->SetSymbolType(plat::moPointSymbol);
    renderer->SetField("CODIGO");
    renderer->SetValueCount(static_cast<int>(mostradas.size()) + 1);
    const std::string estacao = Numero(CodigoEstacao);
    renderer->SetValue(0, estacao);
    renderer->Symbol(0) = Simbolo(CorEstacao, 2, 8);
    std::string filtro = "CODIGO = " + estacao;
    for (std::size_t i = 0; i < mostradas.size(); ++i) {
        const std::string numero = Numero(mostradas[i]);
        const int valor = static_cast<int>(i) + 1;
        renderer->SetValue(valor, numero);
        plat::MapColor cor = MostrarSugeridas ? CorSugerida : (testada(i) ? CorTestada : CorNaoTestada);
        if (MostrarSugeridas)
            for (std::size_t j = 0; j < apoios.size(); ++j)
                if (Numero(apoios[j]) == numero && j < participantes.size())
                    cor = participantes[j] == "False" ? CorNaoTestada : CorTestada;
        renderer->Symbol(valor) = Simbolo(cor, 0, 4);
        filtro += " or CODIGO = " + numero;
    }
    estacoes.SetRenderer(renderer);
    estacoes.SetFilterExpression(filtro);

    plat::MapShape::Part pontos;
    for (plat::Recordset r = estacoes.SearchExpression(filtro); !r.Eof(); r.MoveNext())
        pontos.push_back(r.Shape().AsPoint());
    Pontos = plat::MapShape();
    Pontos.AddPart(std::move(pontos));
}

std::shared_ptr<plat::MapLayer> TFMapa::CamadaDeEstacoes() const { return Map1->Layers().Find(CamadaEstacoes); }

void TFMapa::FormShow(plat::TObject*)
{
    plat::MapRectangle vista = Pontos.Extent();
    // No station found, or a single one, has no area to show: the sub-basins are shown.
    if (vista.Width() == 0 && vista.Height() == 0) {
        if (const auto fundo = Map1->Layers().Find("subbacias"))
            vista = fundo->Extent();
    }
    vista.ScaleRectangle(2.0);
    Map1->SetExtent(vista);
    plat::Screen().SetCursor(plat::crDefault);
}

void TFMapa::Atualizar1Click(plat::TObject* Sender)
{
    const auto estacoes = CamadaDeEstacoes();
    if (!estacoes)
        return;
    LeMarcas();
    MontaEstacoes(*estacoes);
    FormShow(Sender);
}

void TFMapa::Imprimirmapa1Click(plat::TObject*) { Map1->PrintMap("MyMap"); }

void TFMapa::FormClose(plat::TObject*, plat::TCloseAction& Action) { Action = plat::caFree; }

// The hint ----------------------------------------------------------------------------

void TFMapa::Map1MouseMove(plat::TObject*, int, int, int X, int Y)
{
    const auto estacoes = CamadaDeEstacoes();
    if (!estacoes) {
        Map1->SetHint("");
        return;
    }
    const plat::MapShape ponto = plat::MapShape::Point(Map1->ToMapPoint(X, Y));
    const plat::Recordset r = estacoes->SearchByDistance(ponto, Map1->ToMapDistance(4.0), "");
    std::string codigo, nome, altitude;
    try {
        if (r.Eof()) {
            Map1->SetHint("");
            return;
        }
        codigo = r.Fields("CODIGO").ValueAsString();
        nome = r.Fields("NOME").ValueAsString();
        altitude = r.Fields("ALTITUDE").ValueAsString();
    } catch (const plat::Exception&) {
        Map1->SetHint("");
        return;
    }
    std::string sufixo;
    int numero = 0;
    if (MostrarTotalMensal && plat::TryStrToInt(plat::Trim(codigo), numero))
        sufixo = TotalMensal(numero);
    Map1->SetHint(codigo + " - " + nome + " - ALTITUDE:" + altitude + sufixo);
}

std::string TFMapa::TotalMensal(int codigo)
{
    plat::TDateTime data;
    const engine::ServicosPrincipal* principal = engine::FPrincipal();
    if (Resultados == nullptr || !Resultados->DataAtual(data) || principal == nullptr)
        return "";
    int estacao = 0;
    const bool analisada = plat::TryStrToInt(plat::Trim(CodigoEstacao), estacao) && estacao == codigo;
    // The station at the analysed level; a support at the consisted level where it
    // has one for the month, else the raw one.
    QryBuscaDados->Close();
    QryBuscaDados->SetConnection(&engine::ConexaoTrabalho());
    QryBuscaDados->SetSQL("SELECT Total FROM Chuvas WHERE EstacaoCodigo = :Codigo AND Data = :Data" +
                          std::string(analisada ? " AND NivelConsistencia = :Nivel" : " AND NivelConsistencia IN (1, 2)") +
                          engine::FiltroRegistrosValidos("") + " ORDER BY NivelConsistencia DESC");
    QryBuscaDados->Parameters().ParamByName("Codigo").SetDataType(plat::TFieldType::ftInteger);
    QryBuscaDados->Parameters().ParamByName("Codigo").SetValue(plat::Variant(codigo));
    QryBuscaDados->Parameters().ParamByName("Data").SetDataType(plat::TFieldType::ftDateTime);
    QryBuscaDados->Parameters().ParamByName("Data").SetValue(plat::Variant(data));
    if (analisada) {
        QryBuscaDados->Parameters().ParamByName("Nivel").SetDataType(plat::TFieldType::ftInteger);
        QryBuscaDados->Parameters().ParamByName("Nivel").SetValue(plat::Variant(principal->NivelConsistencia()));
    }
    QryBuscaDados->Open();
    std::string sufixo;
    if (!QryBuscaDados->IsEmpty() && !QryBuscaDados->FieldByName("Total")->IsNull())
        sufixo = " - TOTAL MENSAL:" + plat::FormatFloat("#0.0", QryBuscaDados->FieldByName("Total")->AsFloat());
    QryBuscaDados->Close();
    return sufixo;
}

}  // namespace app

// The basin map of the main window: its layers from the folder "bd", the three
// view levels (country, basin, sub-basin) reached by clicks, menu items and the
// back command, the pointer tools, the coordinates and hints under the pointer,
// the hydrography switch and the filter of stations by responsible entity.
// Failures inside a level change leave the view where they left it.
#include "app/shell/mainwindow/Principal.h"

#include <array>

#include "app/shell/stationlayer/CrShape.h"
#include "app/shell/mainwindow/Entidades.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/DataConnection.h"
#include "platform/map/MapMousePointer.h"
#include "platform/map/TMap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"

namespace app {

namespace {

const char* const OutrasEntidades = "<> 1 and %s <> 2 and %s <> 5 and %s <> 11 and %s <> 52 and %s <> 58 and %s <> 10 and %s <> 4))";

// "(X <> 1 and X <> 2 ... and X <> 4))" for the field name X.
std::string FiltroOutras(const std::string& campo)
{
    std::string texto = "(" + campo + " " + OutrasEntidades;
    std::size_t at = 0;
    while ((at = texto.find("%s", at)) != std::string::npos)
        texto.replace(at, 2, campo);
    return texto;
}

plat::MapSymbol Simbolo(int tipo, plat::MapColor cor, int estilo = 0, int tamanho = 1)
{
    plat::MapSymbol s;
    s.SymbolType = tipo;
    s.Color = cor;
    s.Style = estilo;
    s.Size = tamanho;
    return s;
}

}  // namespace

std::shared_ptr<plat::MapLayer> TFPrincipal::Camada(const std::string& nome) const { return Map1->Layers().Find(nome); }

// Layers ---------------------------------------------------------------------------

void TFPrincipal::RefreshMap1()
{
    nivelVisao_ = nvPais;
    LimpaCandidatas();
    buscaPendente_ = false;
    destacaEstacao_ = false;
    for (const char* nome : {"bacias", "subbacias", "hidrografia", CamadaEstacoes.c_str(), MapaEstacoesGerado.c_str()})
        if (const auto camada = Camada(nome))
            camada->SetVisible(std::string(nome) == "bacias");
    RecriaCamadas();
    // The new station layer shows the entities the boxes tick, as the station list does.
    if (const auto estacoes = Camada(CamadaDeEstacoes())) {
        std::string filtroMapa;
        std::string filtroSql;
        MontaFiltrosEntidades(filtroMapa, filtroSql);
        estacoes->SetFilterExpression(filtroMapa);
    }
    if (CheckBox10->Checked())
        CheckBox10->SetChecked(false);  // the layer was hidden above
    Label18->SetCaption("");
}

void TFPrincipal::RecriaCamadas()
{
    // What the analyst has shown, hidden and filtered stays so on the new layers.
    struct Estado {
        bool visivel;
        std::string filtro;
    };
    auto estadoDe = [this](const std::string& nome, Estado padrao) {
        const auto camada = Camada(nome);
        return camada ? Estado{camada->Visible(), camada->FilterExpression()} : padrao;
    };
    const Estado bacias = estadoDe("bacias", {true, ""});
    const Estado subbacias = estadoDe("subbacias", {false, ""});
    const Estado hidrografia = estadoDe("hidrografia", {false, ""});
    Estado estacoes = estadoDe(CamadaEstacoes, {false, ""});
    if (Camada(MapaEstacoesGerado))
        estacoes = estadoDe(MapaEstacoesGerado, estacoes);

    Map1->Layers().Clear();
    plat::DataConnection conexao;
    conexao.SetDatabase(plat::Application().ProgramFolder() + "bd");
    if (!conexao.Connect())
        return;
    auto adiciona = [&](const std::string& nome, const plat::MapSymbol& simbolo, const Estado& estado) {
        auto dados = conexao.FindGeoDataset(nome);
        if (!dados)
            return std::shared_ptr<plat::MapLayer>();
        auto camada = std::make_shared<plat::MapLayer>(dados);
        camada->Symbol().Color = simbolo.Color;
        if (simbolo.SymbolType == plat::moPointSymbol)
            camada->Symbol() = simbolo;
        camada->SetVisible(estado.visivel);
        try {
            camada->SetFilterExpression(estado.filtro);
        } catch (const plat::Exception&) {
            // A filter on a field the new layer lacks: the layer shows everything.
        }
        Map1->Layers().Add(camada);
        return camada;
    };
    adiciona("bacias", Simbolo(plat::moFillSymbol, plat::MapRgb(192, 220, 192)), bacias);
    adiciona("subbacias", Simbolo(plat::moFillSymbol, plat::MapRgb(255, 255, 128)), subbacias);
    adiciona("hidrografia", Simbolo(plat::moLineSymbol, plat::MapRgb(0, 64, 128)), hidrografia);

    auto renderer = std::make_shared<plat::ValueRenderer>();
    renderer->SetUseDefault(true);
    renderer->SetField("RESPONSAVE");
    renderer->SetSymbolType(plat::moPointSymbol);
    // One colour per entity with a code; the others take the layer's own symbol.
    renderer->SetValueCount(static_cast<int>(EntidadesComCodigo));
    for (std::size_t i = 0; i < EntidadesComCodigo; ++i) {
        renderer->SetValue(static_cast<int>(i), std::to_string(Entidades[i].codigo));
        renderer->Symbol(static_cast<int>(i)) = Simbolo(plat::moPointSymbol, Entidades[i].cor, 0, 4);
    }
    const plat::MapColor outras = Entidades[EntidadesComCodigo].cor;
    if (auto camada = adiciona(CamadaDeEstacoes(), Simbolo(plat::moPointSymbol, outras, 0, 4), estacoes))
        camada->SetRenderer(renderer);
}

// Level changes -----------------------------------------------------------------------

void TFPrincipal::SelecionaBacia(plat::Recordset& registros)
{
    try {
        if (const auto estacoes = Camada(CamadaDeEstacoes()))
            estacoes->SetVisible(false);
        bacia_ = registros.Fields("BACIA").Value().AsInteger();
        const plat::MapShape& forma = registros.Shape();
        Map1->FlashShape(forma, 1);
        Map1->SetExtent(forma.Extent());
        const auto subbacias = Map1->Layers().Item("subbacias");
        subbacias->SetVisible(true);
        subbacias->SetFilterExpression("BACIA = " + std::to_string(bacia_));
        Map1->Refresh();
        nivelVisao_ = nvBacia;
        btCampoDeVisao->SetEnabled(true);
        miCampoDeVisao->SetEnabled(true);
        Label18->SetCaption(" Bacia " + std::to_string(bacia_));
    } catch (const std::exception&) {
        // Nothing found or no such layer: the view stays where it is.
    }
    for (plat::TToolButton* b : {btZoom, btPan})
        b->SetEnabled(false);
    miZoom->SetEnabled(false);
    miPan->SetEnabled(false);
    Map1->Refresh();
}

std::string TFPrincipal::TextoEstacoesSubBacia() const
{
    // The register's order, which a database file gives by itself: a server keeps none
    // (an updated row moves), and the first station of the list becomes the one analysed.
    return "SELECT E.Codigo, E.Nome, E.MunicipioCodigo, E.ResponsavelCodigo, E.Latitude, E.Longitude, "
           "E.UltimaAtualizacao FROM Estacao E WHERE (E.TipoEstacao = 2) and (E.SubBaciaCodigo = " +
           std::to_string(subBacia_) + ") " + filtroEntidades_ + " ORDER BY E.RegistroID";
}

void TFPrincipal::ReabreEstacoes()
{
    QEstacaoPrincipal->Close();
    QEstacaoPrincipal->SetSQL(TextoEstacoesSubBacia());
    QEstacaoPrincipal->Open();
}

void TFPrincipal::SelecionaSubBacia(plat::Recordset& registros)
{
    try {
        subBacia_ = registros.Fields("SUB_BACIA").Value().AsInteger();
        const plat::MapShape& forma = registros.Shape();
        Map1->FlashShape(forma, 1);
        Map1->SetExtent(forma.Extent());
        Map1->Layers().Item(CamadaDeEstacoes())->SetVisible(true);
        Map1->Refresh();
        ReabreEstacoes();
        EscolhePrimeiraEstacao();
        nivelVisao_ = nvSubBacia;
        btCampoDeVisao->SetEnabled(true);
        miCampoDeVisao->SetEnabled(true);
        for (plat::TToolButton* b : {btTabela, btMapa, btZoom, btPan})
            b->SetEnabled(true);
        for (plat::TMenuItem* m : {miTabela, miMapa, miZoom, miPan})
            m->SetEnabled(true);
        Label18->SetCaption(" Sub-bacia " + std::to_string(subBacia_));
    } catch (const std::exception&) {
        // Nothing found or no such layer: the view stays where it is.
    }
}

// Mouse ------------------------------------------------------------------------------

void TFPrincipal::Map1MouseDown(plat::TObject*, int, int, int X, int Y)
{
    if (importando_)
        return;
    if (!Conectado())
        return;
    if (btMapa->Down()) {
        plat::Screen().SetCursor(plat::crHourGlass);
        const plat::MapShape ponto = plat::MapShape::Point(Map1->ToMapPoint(X, Y));
        try {
            if (nivelVisao_ == nvPais) {
                if (const auto bacias = Camada("bacias")) {
                    plat::Recordset r = bacias->SearchShape(ponto, plat::moPointInPolygon, "");
                    SelecionaBacia(r);
                }
            } else if (nivelVisao_ == nvBacia) {
                if (const auto subbacias = Camada("subbacias")) {
                    plat::Recordset r = subbacias->SearchShape(ponto, plat::moPointInPolygon, "");
                    SelecionaSubBacia(r);
                }
            } else {
                EscolheEstacaoNoMapa(X, Y);
            }
        } catch (...) {
            plat::Screen().SetCursor(plat::crDefault);
            throw;
        }
        plat::Screen().SetCursor(plat::crDefault);
    } else if (btZoom->Down()) {
        const plat::MapRectangle area = Map1->TrackRectangle();
        if (!area.IsEmpty())
            Map1->SetExtent(area);
        Map1->SetMousePointer(plat::moZoom);
    } else if (btPan->Down()) {
        Map1->SetMousePointer(plat::moPan);
        Map1->Pan();
    }
}

void TFPrincipal::Map1MouseMove(plat::TObject*, int, int, int X, int Y)
{
    const plat::MapPoint ponto = Map1->ToMapPoint(X, Y);
    Latitude->SetText(plat::FormatFloat("#0.0000", ponto.Y));
    Longitude->SetText(plat::FormatFloat("#0.0000", ponto.X));
    std::string dica;
    try {
        const plat::MapShape forma = plat::MapShape::Point(ponto);
        if (nivelVisao_ == nvPais || nivelVisao_ == nvBacia) {
            const bool pais = nivelVisao_ == nvPais;
            if (const auto camada = Camada(pais ? "bacias" : "subbacias")) {
                const plat::Recordset r = camada->SearchShape(forma, plat::moPointInPolygon, "");
                if (!r.Eof())
                    dica = pais ? "Bacia " + r.Fields("BACIA").ValueAsString()
                                : "Sub-bacia " + r.Fields("SUB_BACIA").ValueAsString();
            }
        } else if (const auto estacoes = Camada(CamadaDeEstacoes())) {
            const plat::Recordset r = estacoes->SearchByDistance(forma, Map1->ToMapDistance(4.0), "");
            if (!r.Eof())
                dica = r.Fields("CODIGO").ValueAsString() + " - " + r.Fields("NOME").ValueAsString();
        }
    } catch (const plat::Exception&) {
        dica.clear();
    }
    Map1->SetHint(dica);
}

// Back, tools and menus --------------------------------------------------------------

void TFPrincipal::FechaEstacoes()
{
    // The panel follows the station list: with the list closed every field of the
    // station goes blank, the looked-up ones with those the list feeds, and the
    // candidates chosen around the station go with it.
    QEstacaoPrincipal->Close();
    LimpaCandidatas();
    destacaEstacao_ = false;
    pontoEstacao_.reset();
    qryPeriodo->Close();
    lblMunicipio->SetText("");
    lblEntResp->SetText("");
}

void TFPrincipal::MostraNivel0()
{
    FechaEstacoes();
    btCampoDeVisao->SetEnabled(false);
    miCampoDeVisao->SetEnabled(false);
    for (const std::string& nome : {CamadaDeEstacoes(), std::string("subbacias")})
        if (const auto camada = Camada(nome))
            camada->SetVisible(false);
    if (const auto bacias = Camada("bacias"))
        Map1->SetExtent(bacias->Extent());
    Label18->SetCaption("");
}

void TFPrincipal::BtCampoDeVisaoClick(plat::TObject*)
{
    if (importando_)
        return;
    plat::Screen().SetCursor(plat::crHourGlass);
    try {
        // Zoom and pan only move the view: the station stays chosen, and so does
        // every field of it in the panel.
        if (btZoom->Down()) {
            if (const auto subbacias = Camada("subbacias")) {
                const plat::Recordset r = subbacias->SearchExpression("SUB_BACIA = " + std::to_string(subBacia_));
                if (!r.Eof())
                    Map1->SetExtent(r.Shape().Extent());
            }
            Map1->SetMousePointer(plat::moZoom);
        } else if (btMapa->Down()) {
            const TNivelVisao anterior = nivelVisao_;
            if (nivelVisao_ > nvPais)
                nivelVisao_ = static_cast<TNivelVisao>(nivelVisao_ - 1);
            if (nivelVisao_ == nvPais) {
                MostraNivel0();
            } else if (nivelVisao_ == nvBacia) {
                FechaEstacoes();
                if (const auto estacoes = Camada(CamadaDeEstacoes()))
                    estacoes->SetVisible(false);
                // The basin of the sub-basin left, also when the sub-basin came from the menu.
                if (anterior == nvSubBacia)
                    if (const auto subbacias = Camada("subbacias")) {
                        const plat::Recordset r = subbacias->SearchExpression("SUB_BACIA = " + std::to_string(subBacia_));
                        if (!r.Eof())
                            bacia_ = r.Fields("BACIA").Value().AsInteger();
                    }
                if (const auto bacias = Camada("bacias")) {
                    const plat::Recordset r = bacias->SearchExpression("BACIA = " + std::to_string(bacia_));
                    if (!r.Eof())
                        Map1->SetExtent(r.Shape().Extent());
                }
                if (const auto subbacias = Camada("subbacias")) {
                    subbacias->SetVisible(true);
                    subbacias->SetFilterExpression("BACIA = " + std::to_string(bacia_));
                }
                Label18->SetCaption("Bacia " + std::to_string(bacia_));
            }
            for (plat::TToolButton* b : {btZoom, btPan})
                b->SetEnabled(false);
            miZoom->SetEnabled(false);
            miPan->SetEnabled(false);
            btMapa->SetDown(true);
            Map1->SetMousePointer(plat::moDefault);
            Notebook1->SetActivePage("Mapa");
        }
    } catch (...) {
        plat::Screen().SetCursor(plat::crDefault);
        throw;
    }
    plat::Screen().SetCursor(plat::crDefault);
}

void TFPrincipal::BtMapaClick(plat::TObject*)
{
    if (importando_)
        return;
    Notebook1->SetActivePage("Mapa");
    Map1->SetMousePointer(btZoom->Down() ? plat::moZoom : btPan->Down() ? plat::moPan : plat::moDefault);
}

void TFPrincipal::BtTabelaClick(plat::TObject*)
{
    if (importando_)
        return;
    Notebook1->SetActivePage("Tabela");
}

void TFPrincipal::miMapaClick(plat::TObject* Sender)
{
    if (importando_)
        return;
    btMapa->SetDown(true);
    BtMapaClick(Sender);
}

void TFPrincipal::miTabelaClick(plat::TObject*)
{
    if (importando_)
        return;
    btTabela->SetDown(true);
    Notebook1->SetActivePage("Tabela");
}

void TFPrincipal::miZoomClick(plat::TObject* Sender)
{
    if (importando_)
        return;
    btZoom->SetDown(true);
    BtMapaClick(Sender);
}

void TFPrincipal::miPanClick(plat::TObject* Sender)
{
    if (importando_)
        return;
    btPan->SetDown(true);
    BtMapaClick(Sender);
}

void TFPrincipal::Bacias1Click(plat::TObject* Sender)
{
    if (importando_)
        return;
    const auto* item = dynamic_cast<plat::TMenuItem*>(Sender);
    const auto bacias = Camada("bacias");
    if (item == nullptr || !bacias)
        return;
    plat::Recordset r = bacias->SearchExpression("Bacia = " + std::to_string(item->Tag()));
    SelecionaBacia(r);
}

void TFPrincipal::SubBacia101Click(plat::TObject* Sender)
{
    if (importando_)
        return;
    const auto* item = dynamic_cast<plat::TMenuItem*>(Sender);
    const auto subbacias = Camada("subbacias");
    if (item == nullptr || !subbacias)
        return;
    plat::Recordset r = subbacias->SearchExpression("sub_bacia = " + std::to_string(item->Tag()));
    SelecionaSubBacia(r);
}

// Hydrography and entities ------------------------------------------------------------

void TFPrincipal::CheckBox10Click(plat::TObject*)
{
    if (importando_)
        return;
    // The box says whether the layer is shown, so a rebuild that hid it cannot leave
    // the two inverted.
    if (const auto hidrografia = Camada("hidrografia"))
        hidrografia->SetVisible(CheckBox10->Checked());
    Map1->Refresh();
}

void TFPrincipal::MontaFiltrosEntidades(std::string& filtroMapa, std::string& filtroSql) const
{
    filtroMapa.clear();
    filtroSql.clear();
    bool algum = false;
    for (int i = 1; i <= 9; ++i)
        algum = algum || CheckBox[i]->Checked();
    if (!algum)
        return;  // no box ticked yet: the layer shows every station
    filtroMapa = "(";
    filtroSql = " and (";
    for (int i = 1; i <= 8; ++i)
        if (CheckBox[i]->Checked()) {
            const std::string codigo = std::to_string(CheckBox[i]->Tag());
            filtroMapa += "Responsave = " + codigo + " or ";
            filtroSql += "E.ResponsavelCodigo = " + codigo + " or ";
        }
    if (CheckBox[9]->Checked()) {
        filtroMapa += FiltroOutras("Responsave");
        filtroSql += FiltroOutras("E.ResponsavelCodigo");
    } else {
        filtroMapa = filtroMapa.substr(0, filtroMapa.size() - 4) + ")";
        filtroSql = filtroSql.substr(0, filtroSql.size() - 4) + ")";
    }
}

void TFPrincipal::CheckBox1Click(plat::TObject*)
{
    if (importando_)
        return;
    bool algum = false;
    for (int i = 1; i <= 9; ++i)
        algum = algum || CheckBox[i]->Checked();
    if (!algum) {
        engine::MostraMensagem("Por favor, marque no minino uma entidade.");
        CheckBox[1]->SetChecked(true);
        return;
    }
    plat::Screen().SetCursor(plat::crHourGlass);
    std::string filtroMapa;
    MontaFiltrosEntidades(filtroMapa, filtroEntidades_);
    try {
        if (const auto estacoes = Camada(CamadaDeEstacoes()))
            estacoes->SetFilterExpression(filtroMapa);
        Map1->Refresh();
        if (nivelVisao_ == nvSubBacia) {
            const plat::Variant escolhida = DBLookupComboBox1->KeyValue();
            ReabreEstacoes();
            SegueEstacaoEscolhida(escolhida);
        }
    } catch (...) {
        plat::Screen().SetCursor(plat::crDefault);
        throw;
    }
    plat::Screen().SetCursor(plat::crDefault);
}

void TFPrincipal::btnTodasClick(plat::TObject*)
{
    if (importando_)
        return;
    if (estadoMarcacao_ != 1)
        return;
    for (int i : {1, 4, 2, 3, 6, 5, 7, 8, 9})
        CheckBox[i]->SetChecked(true);
    estadoMarcacao_ = 2;
}

void TFPrincipal::btnDesmarcarTodasClick(plat::TObject*)
{
    if (importando_)
        return;
    if (estadoMarcacao_ != 2)
        return;
    for (int i : {1, 4, 2, 3, 6, 5, 7, 8, 9})
        CheckBox[i]->SetChecked(false);
    estadoMarcacao_ = 1;
}

}  // namespace app

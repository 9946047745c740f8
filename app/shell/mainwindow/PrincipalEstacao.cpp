// The station under analysis and the candidate support stations: the choice in
// the station box or on the map with its look-ups and period, the radius search
// drawn on the map, the table page's search and additions, and the candidate list
// with its rules. The list box and the code list always hold the same stations in
// the same order, and the count beside them says how many.
#include "app/shell/mainwindow/Principal.h"

#include <algorithm>

#include "engine/mensagens/MensagemDlgs.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/ComCtrls.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"

namespace app {

namespace {

// Degrees per kilometre on the map: one kilometre taken as 1/111.13327 degree in
// every direction, a planar approximation.
constexpr double GrausPorKm = 0.00899820525398556347;

plat::MapSymbol SimboloEstacao()
{
    plat::MapSymbol s;
    s.SymbolType = plat::moPointSymbol;
    s.Style = plat::moTriangleMarker;
    s.Size = 8;
    s.Color = plat::MapRgb(255, 255, 255);
    return s;
}

void SelecionaAno(plat::TComboBox& mes, plat::TSpinEdit& ano, plat::TDateTime data)
{
    int a = 0, m = 0, d = 0;
    plat::DecodeDate(data, a, m, d);
    ano.SetValue(a);
    mes.SetItemIndex(m - 1);
}

}  // namespace

// The station under analysis ----------------------------------------------------------

void TFPrincipal::DBLookupComboBox1Click(plat::TObject*)
{
    if (importando_)
        return;
    AtualizaMunicipioEntidade();
    AtualizaPeriodo();
    if (!DestacaEstacaoNoMapa(DBLookupComboBox1->Text()))
        Map1->Refresh();
}

void TFPrincipal::EscolhePrimeiraEstacao()
{
    const plat::Variant codigo = !QEstacaoPrincipal->Active() || QEstacaoPrincipal->IsEmpty()
                                     ? plat::Variant::Null()
                                     : QEstacaoPrincipal->ValueAt(0, QEstacaoPrincipal->FieldByName("Codigo")->Index());
    DBLookupComboBox1->SetKeyValue(codigo);
    AtualizaMunicipioEntidade();
    AtualizaPeriodo();
    if (!DestacaEstacaoNoMapa(plat::VarToStr(codigo)))
        Map1->Refresh();
}

void TFPrincipal::SegueEstacaoEscolhida(const plat::Variant& escolhida)
{
    // The reopened list rests on its first record while the box still names the
    // station chosen before: the fields must show the station "Calcular" takes.
    // A list read again starts without candidates, as after any change of station.
    LimpaCandidatas();
    DBLookupComboBox1->SetKeyValue(escolhida);
    if (DBLookupComboBox1->Text().empty())
        EscolhePrimeiraEstacao();
}

void TFPrincipal::AtualizaMunicipioEntidade()
{
    auto procura = [](plat::TADOTable& tabela, const plat::Variant& codigo, const std::string& campo) -> std::string {
        if (codigo.IsEmptyOrNull())
            return {};
        tabela.Open();
        const std::string texto = tabela.Locate("Codigo", codigo) ? tabela.FieldByName(campo)->AsString()
                                                                  : plat::VarToStr(codigo);
        tabela.Close();
        return texto;
    };
    if (!QEstacaoPrincipal->Active() || QEstacaoPrincipal->IsEmpty()) {
        lblMunicipio->SetText("");
        lblEntResp->SetText("");
        return;
    }
    lblMunicipio->SetText(procura(*adotMunicipio, QEstacaoPrincipal->FieldByName("MunicipioCodigo")->Value(), "Nome"));
    lblEntResp->SetText(procura(*adotEntidade, QEstacaoPrincipal->FieldByName("ResponsavelCodigo")->Value(), "Sigla"));
}

void TFPrincipal::AtualizaPeriodo()
{
    qryPeriodo->Close();
    qryPeriodo->Parameters().ParamByName("EstacaoCodigo").SetValue(DBLookupComboBox1->KeyValue());
    qryPeriodo->Open();
    if (qryPeriodo->IsEmpty())
        return;
    SelecionaAno(*MesIni, *AnoIni, qryPeriodo->FieldByName("DadosInicio")->AsDateTime());
    SelecionaAno(*MesFim, *AnoFim, qryPeriodo->FieldByName("DadosFim")->AsDateTime());
}

// The chosen station stays marked on the map through every later redraw (a zoom, a
// pan, a radius search) until another one is chosen or none is.
bool TFPrincipal::DestacaEstacaoNoMapa(const std::string& codigo)
{
    destacaEstacao_ = false;
    pontoEstacao_.reset();
    const auto estacoes = Camada(CamadaDeEstacoes());
    if (!estacoes || plat::Trim(codigo).empty())
        return false;
    const plat::Recordset r = estacoes->SearchExpression("CODIGO = " + plat::Trim(codigo));
    if (r.Eof())
        return false;
    pontoEstacao_ = r.Shape();
    destacaEstacao_ = true;
    Map1->Refresh();
    return true;
}

void TFPrincipal::EscolheEstacaoNoMapa(int X, int Y)
{
    const auto estacoes = Camada(CamadaDeEstacoes());
    bool achou = false;
    if (estacoes) {
        const plat::MapShape ponto = plat::MapShape::Point(Map1->ToMapPoint(X, Y));
        const plat::Recordset r = estacoes->SearchByDistance(ponto, Map1->ToMapDistance(4.0), "");
        if (!r.Eof() && !r.Fields("CODIGO").Value().IsNull()) {
            DBLookupComboBox1->SetKeyValue(r.Fields("CODIGO").Value());
            achou = !DBLookupComboBox1->Text().empty();
            if (achou) {
                AtualizaMunicipioEntidade();
                AtualizaPeriodo();
                pontoEstacao_ = r.Shape();
                destacaEstacao_ = true;
                Map1->Refresh();
            }
        }
    }
    if (!achou) {
        // A station that is not in the sub-basin's list (or none) leaves no station
        // chosen: the box, the details and the mark on the map go blank together,
        // and so do the candidates chosen around it, so "Calcular" never analyses a
        // station the panel no longer shows.
        DBLookupComboBox1->SetKeyValue(plat::Variant::Null());
        qryPeriodo->Close();
        destacaEstacao_ = false;
        pontoEstacao_.reset();
        LimpaCandidatas();
        for (plat::TControl* c : {static_cast<plat::TControl*>(DBELatitude), static_cast<plat::TControl*>(DBELongitude),
                                  static_cast<plat::TControl*>(lblMunicipio), static_cast<plat::TControl*>(DBEAtualizacao),
                                  static_cast<plat::TControl*>(lblEntResp), static_cast<plat::TControl*>(DBENome)})
            c->SetText("");
        Map1->Refresh();
    }
    btCampoDeVisao->SetEnabled(true);
    miCampoDeVisao->SetEnabled(true);
}

void TFPrincipal::DSEstacaoDataChange(plat::TObject*, plat::TField*) { LimpaCandidatas(); }

// Radius search ---------------------------------------------------------------------

void TFPrincipal::AvisaSemEstacao()
{
    engine::MensagemDlg("Selecionar a estação a ser analizada dentro da sub-bacia selecionada", engine::tmErro,
                        {engine::bmOK}, 0);
}

std::optional<int> TFPrincipal::EstacaoEmAnalise()
{
    int codigo = 0;
    if (plat::TryStrToInt(plat::Trim(DBLookupComboBox1->Text()), codigo))
        return codigo;
    AvisaSemEstacao();
    return std::nullopt;
}

void TFPrincipal::BSelecionarRaioClick(plat::TObject*)
{
    if (importando_)
        return;
    const std::string estacao = plat::Trim(DBLookupComboBox1->Text());
    if (estacao.empty()) {
        AvisaSemEstacao();
        return;
    }
    // Without a point there is no centre to search around: the point of the
    // station chosen before would give that station's neighbours.
    if (!pontoEstacao_) {
        engine::MensagemDlg("A estação " + estacao +
                                " não tem posição (latitude e longitude) no mapa: não há como buscar as estações "
                                "ao seu redor. Adicione as estações de apoio pela tabela.",
                            engine::tmAviso, {engine::bmOK}, 0);
        return;
    }
    plat::Screen().SetCursor(plat::crHourGlass);
    buscaPendente_ = true;
    try {
        Map1->Refresh();
    } catch (...) {
        buscaPendente_ = false;
        plat::Screen().SetCursor(plat::crDefault);
        throw;
    }
    buscaPendente_ = false;
    plat::Screen().SetCursor(plat::crDefault);
}

void TFPrincipal::SpinEdit1KeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState)
{
    if (importando_)
        return;
    if (Key == plat::VK_RETURN)
        BSelecionarRaioClick(Sender);
}

void TFPrincipal::Map1AfterLayerDraw(plat::TObject*, int index)
{
    if (buscaPendente_ && pontoEstacao_ && nivelVisao_ == nvSubBacia && (index == 0 || index == 2)) {
        const auto estacoes = Camada(CamadaDeEstacoes());
        if (!estacoes)
            return;
        const double distancia = SpinEdit1->Value() * GrausPorKm;
        plat::Recordset r = estacoes->SearchByDistance(*pontoEstacao_, distancia, "");
        if (index == 0) {
            const plat::MapPoint centro = pontoEstacao_->AsPoint();
            circuloBusca_ = TCirculoBusca{plat::MapShape::Ellipse(centro.X - distancia, centro.Y + distancia,
                                                                  centro.X + distancia, centro.Y - distancia),
                                          r.Eof() ? std::nullopt : pontoEstacao_, Map1->Width(), Map1->Height()};
            DesenhaCirculoBusca();
        } else if (!r.Eof()) {
            // The candidates in the layer's record order, not by distance.
            std::vector<std::pair<int, std::pair<std::string, std::string>>> achadas;
            for (r.MoveFirst(); !r.Eof(); r.MoveNext())
                achadas.push_back({r.FeatureIndex(), {r.Fields("CODIGO").ValueAsString(), r.Fields("NOME").ValueAsString()}});
            std::sort(achadas.begin(), achadas.end());
            LimpaCandidatas();
            const std::string principal = plat::Trim(DBLookupComboBox1->Text());
            for (const auto& [indice, estacao] : achadas)
                if (estacao.first != principal)
                    AdicionaCandidata(estacao.first, CorrigeNome(estacao.second));
            Label2->SetCaption(std::to_string(candidatas_.Count()));
        }
    }
    if (index == 0 && !buscaPendente_ && circuloBusca_) {
        if (Map1->Width() != circuloBusca_->largura || Map1->Height() != circuloBusca_->altura) {
            circuloBusca_->largura = Map1->Width();
            circuloBusca_->altura = Map1->Height();
            DesenhaCirculoBusca();
        } else {
            circuloBusca_.reset();
        }
    }
    if (destacaEstacao_ && pontoEstacao_ && index == 0)
        Map1->DrawShape(*pontoEstacao_, SimboloEstacao());
}

void TFPrincipal::DesenhaCirculoBusca()
{
    plat::MapSymbol simbolo;
    simbolo.SymbolType = plat::moFillSymbol;
    simbolo.Style = plat::moLightGrayFill;
    simbolo.Color = plat::MapRgb(0, 64, 128);
    Map1->DrawShape(circuloBusca_->circulo, simbolo);
    if (circuloBusca_->estacao)
        Map1->DrawShape(*circuloBusca_->estacao, SimboloEstacao());
}

// Candidates ----------------------------------------------------------------------------

std::string TFPrincipal::CorrigeNome(const std::string& nome)
{
    std::string corrigido;
    for (const char c : nome)
        corrigido += c == '-' ? "Í" : c == '+' ? "Ã" : std::string(1, c);
    return corrigido;
}

void TFPrincipal::LimpaCandidatas()
{
    candidatas_.Clear();
    ListBox1->Items().Clear();
    Label2->SetCaption("");
}

void TFPrincipal::AdicionaCandidata(const std::string& codigo, const std::string& nome)
{
    candidatas_.Add(codigo);
    ListBox1->Items().Add(codigo + "    " + nome);
    Label2->SetCaption(std::to_string(candidatas_.Count()));
}

bool TFPrincipal::EstacaoJaSelecionada(const std::string& codigo)
{
    const std::string principal = plat::Trim(DBLookupComboBox1->Text());
    const bool repetida = candidatas_.IndexOf(codigo) >= 0;
    // The station under analysis is no support of itself.
    if (repetida || (!principal.empty() && codigo == principal)) {
        engine::MostraMensagem("Estação já selecionada.");
        return true;
    }
    return false;
}

void TFPrincipal::Button2Click(plat::TObject*)
{
    if (importando_)
        return;
    const std::string texto = plat::Trim(EBusca->Text());
    int codigo = 0;
    const bool cabe = plat::TryStrToInt(texto, codigo);
    // Digits too many for a code still make a whole number, one that no station has.
    const std::size_t sinal = texto.starts_with('-') || texto.starts_with('+') ? 1 : 0;
    const bool algarismos = texto.size() > sinal && texto.find_first_not_of("0123456789", sinal) == std::string::npos;
    if (!cabe && !algarismos) {
        engine::MostraMensagem("O código da estação deve ser um número inteiro.");
        return;
    }
    if (adoqEstacoes->Active() && (!cabe || !adoqEstacoes->Locate("Codigo", plat::Variant(codigo))))
        engine::MostraMensagem("Nenhuma estação tem o código " + texto + ".");
}

void TFPrincipal::EBuscaKeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState)
{
    if (importando_)
        return;
    if (Key == plat::VK_RETURN)
        Button2Click(Sender);
}

void TFPrincipal::SpeedButton2Click(plat::TObject*)
{
    if (importando_)
        return;
    if (!adoqEstacoes->Active() || adoqEstacoes->IsEmpty())
        return;
    const std::string codigo = adoqEstacoes->FieldByName("Codigo")->AsString();
    if (EstacaoJaSelecionada(codigo))
        return;
    AdicionaCandidata(codigo, adoqEstacoes->FieldByName("Nome")->AsString());
}

void TFPrincipal::btnApagarClick(plat::TObject*)
{
    if (importando_)
        return;
    for (int i = ListBox1->Items().Count() - 1; i >= 0; --i)
        if (ListBox1->Selected(i)) {
            candidatas_.Delete(i);
            ListBox1->Items().Delete(i);
        }
    ListBox1->SetFocus();
    Label2->SetCaption(std::to_string(candidatas_.Count()));
}

void TFPrincipal::ListBox1KeyDown(plat::TObject* Sender, std::uint16_t& Key, plat::TShiftState)
{
    if (importando_)
        return;
    if (Key == plat::VK_DELETE)
        btnApagarClick(Sender);
}

}  // namespace app

#include "reports/tables/RpInicial.h"

// The labels are filled when the preview is generated (its OnPreview), so a print
// started from the preview repeats the texts last filled, as the analyst saw them.

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/shell/mainwindow/Principal.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/report/QRBand.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QRMemo.h"
#include "platform/report/QRShape.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "reports/shared/LacoVisualizacao.h"
#include "reports/shared/RotulosNaLinha.h"

namespace reports {

namespace {

plat::TQRLabel* Rotulo(TRepInicial& relatorio, plat::TQRBand* banda, const std::string& nome, const std::string& texto,
                       int left, int top)
{
    auto* rotulo = new plat::TQRLabel(&relatorio);
    rotulo->SetName(nome);
    rotulo->SetParent(banda);
    rotulo->SetCaption(texto);
    rotulo->SetLeft(left);
    rotulo->SetTop(top);
    return rotulo;
}

// The header's columns (code; latitude and longitude; entity and last update)
// stand where the report puts them while their texts fit the page. When the last
// column would run past the margin (a long entity name, a date in a wider form),
// the columns move left, each as little as it must and each column's labels
// together, but never over the texts before them; the station's name and
// municipality, which may be long, do not push them and are cut instead. A text
// that still does not fit its place ends in an ellipsis before its neighbour or
// at the margin.
constexpr int kColunaCodigo = 300;
constexpr int kColunaCoordenadas = 420;
constexpr int kColunaDireita = 560;
constexpr int kFolga = 4;

int Largura(const plat::TQRLabel& rotulo)
{
    return static_cast<int>(std::ceil(rotulo.PrintTextWidth(rotulo.Caption())));
}

// The label keeps its whole text up to fim, or ends in an ellipsis there.
void AteAqui(plat::TQRLabel& rotulo, int fim)
{
    const bool cabe = rotulo.Left() + Largura(rotulo) <= fim;
    rotulo.SetAutoSize(cabe);
    if (!cabe)
        rotulo.SetWidth(std::max(0, fim - rotulo.Left()));
}

void ColocaColunas(TRepInicial& r)
{
    const int codigo = Largura(*r.qrlCodigo);
    const int coordenadas = std::max(Largura(*r.qrlLatitude), Largura(*r.qrlLongitude));
    const int direita = std::max(Largura(*r.qrlEntidade), Largura(*r.qrlUltimaAtualizacao));
    // From the margin leftwards, as far as each column must go ...
    int c = std::min(kColunaDireita, kLarguraUtil - direita);
    int b = std::min(kColunaCoordenadas, c - kFolga - coordenadas);
    int a = std::min(kColunaCodigo, b - kFolga - codigo);
    // ... then rightwards, as far as the texts before each column need.
    const int nomes = std::max(r.qrlAnalise->Left() + Largura(*r.qrlAnalise), r.qrlLocal->Left() + Largura(*r.qrlLocal));
    a = std::max(a, std::min(kColunaCodigo, nomes + kFolga));
    b = std::min(kColunaCoordenadas, std::max(b, a + codigo + kFolga));
    c = std::min(kColunaDireita, std::max(c, b + coordenadas + kFolga));
    r.qrlCodigo->SetLeft(a);
    r.qrlLatitude->SetLeft(b);
    r.qrlLongitude->SetLeft(b);
    r.qrlEntidade->SetLeft(c);
    r.qrlUltimaAtualizacao->SetLeft(c);
    AteAqui(*r.qrlAnalise, a - kFolga);
    AteAqui(*r.qrlLocal, b - kFolga);
    AteAqui(*r.qrlCodigo, b - kFolga);
    AteAqui(*r.qrlLatitude, c - kFolga);
    AteAqui(*r.qrlLongitude, c - kFolga);
    AteAqui(*r.qrlEntidade, kLarguraUtil);
    AteAqui(*r.qrlUltimaAtualizacao, kLarguraUtil);
}

}  // namespace

TRepInicial::TRepInicial(plat::TComponent* owner, app::TFPrincipal& principal) : TRepDados(owner), principal_(principal)
{
    SetName("RepInicial");
    qrlTitulo->SetCaption("Estações Selecionadas");

    QRBand1 = new plat::TQRBand(this);
    QRBand1->SetName("QRBand1");
    QRBand1->SetParent(this);
    QRBand1->SetBandType(plat::rbTitle);
    QRBand1->SetHeight(80);
    qrlAnalise = Rotulo(*this, QRBand1, "qrlAnalise", "Nome:", 0, 6);
    qrlCodigo = Rotulo(*this, QRBand1, "qrlCodigo", "Código:", kColunaCodigo, 6);
    qrlLatitude = Rotulo(*this, QRBand1, "qrlLatitude", "Latitude:", kColunaCoordenadas, 6);
    qrlEntidade = Rotulo(*this, QRBand1, "qrlEntidade", "Entidade: ", kColunaDireita, 6);
    qrlLocal = Rotulo(*this, QRBand1, "qrlLocal", "Município:", 0, 26);
    qrlLongitude = Rotulo(*this, QRBand1, "qrlLongitude", "Longitude:", kColunaCoordenadas, 26);
    qrlUltimaAtualizacao = Rotulo(*this, QRBand1, "qrlUltimaAtualizacao", "Última Atualização:", kColunaDireita, 26);
    QRShape1 = NovaLinha(*QRBand1, "QRShape1", 46);
    QRLabel8 = Rotulo(*this, QRBand1, "QRLabel8", "Estações Selecionadas:", 0, 56);

    qrbDados->SetHeight(20);
    QRMemo1 = new plat::TQRMemo(this);
    QRMemo1->SetName("QRMemo1");
    QRMemo1->SetParent(qrbDados);
    QRMemo1->SetLeft(0);
    QRMemo1->SetTop(2);
    QRMemo1->SetWidth(700);
    QRMemo1->SetHeight(16);
    QRMemo1->SetAutoStretch(true);
    QRMemo1->SetWordWrap(true);

    OnPreview = [this](plat::TObject* sender) { QuickRepPreview(sender); };
}

void TRepInicial::QuickRepPreview(plat::TObject* Sender)
{
    TRepDados::QuickRepPreview(Sender);
    Preencher();
}

void TRepInicial::Preencher()
{
    app::TFPrincipal& p = principal_;
    qrlAnalise->SetCaption("Nome: " + p.DBENome->Text());
    qrlLocal->SetCaption("Município: " + p.lblMunicipio->Text());
    qrlCodigo->SetCaption("Código: " + p.DBLookupComboBox1->Text());
    qrlUltimaAtualizacao->SetCaption("Última Atualização: " + p.DBEAtualizacao->Text());
    qrlLatitude->SetCaption("Latitude: " + p.DBELatitude->Text());
    qrlLongitude->SetCaption("Longitude: " + p.DBELongitude->Text());
    qrlEntidade->SetCaption("Entidade Responsável: " + p.lblEntResp->Text());
    QRLabel8->SetCaption("Estações Selecionadas:");
    ColocaColunas(*this);
    QRMemo1->Lines().Clear();
    for (int i = 0; i < p.ListBox1->Items().Count(); ++i)
        QRMemo1->Lines().Add(p.ListBox1->Items().Strings(i));
}

void VisualizarRelatorioInicial(app::TFPrincipal& principal)
{
    TRepInicial relatorio(nullptr, principal);
    VisualizarRelatorio(relatorio);
}

}  // namespace reports

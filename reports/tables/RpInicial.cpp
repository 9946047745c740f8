#include "reports/tables/RpInicial.h"

// The labels are filled when the preview is generated (its OnPreview), so a print
// started from the preview repeats the texts last filled, as the analyst saw them.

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
    qrlCodigo = Rotulo(*this, QRBand1, "qrlCodigo", "Código:", 300, 6);
    qrlLatitude = Rotulo(*this, QRBand1, "qrlLatitude", "Latitude:", 420, 6);
    qrlEntidade = Rotulo(*this, QRBand1, "qrlEntidade", "Entidade: ", 560, 6);
    qrlLocal = Rotulo(*this, QRBand1, "qrlLocal", "Município:", 0, 26);
    qrlLongitude = Rotulo(*this, QRBand1, "qrlLongitude", "Longitude:", 420, 26);
    qrlUltimaAtualizacao = Rotulo(*this, QRBand1, "qrlUltimaAtualizacao", "Última Atualização:", 560, 26);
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

// The statistics report. The statistics block is filled once per preview from the
// results window's statistics dataset (its current order and filter, so a monthly
// analysis prints the month the window shows); the identification block's labels
// are filled each time its heading prints.
#include "reports/tables/RpDadosEst.h"

#include "app/analysis/setup/Main.h"
#include "app/analysis/results/Result.h"
#include "engine/calculo/TipoCalculo.h"
#include "engine/base/Funcoes.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/StdCtrls.h"

namespace reports {

namespace {

const char* const kTitulosTabela[5] = {"Estação", "Máxima", "Média", "NDC", "Dsv. Pd."};
// The first column holds "1a Correção" and "2a Correção" whole.
const int kColunasTabela[5] = {0, 86, 146, 198, 234};
const int kLargurasTabela[5] = {82, 56, 48, 32, 60};
const char* const kCamposTabela[5] = {"EstacaoCodigo", "Maximo", "Media", "NDC", "DesvPadrao"};

// The right-hand columns: correlations, then the two brackets of factors.
struct ColunaFator {
    const char* titulo;
    const char* campo;  // none for "<="
    int left;
    int width;
};
const ColunaFator kFatores[9] = {{"RxS0", "R0", 306, 56}, {"RxS1", "R1", 366, 56}, {"RxS2", "R2", 426, 56},
                                 {"F1", "F1", 484, 40},   {"<=", nullptr, 525, 24}, {"F3", "F3", 550, 44},
                                 {"F2", "F2", 596, 40},   {"<=", nullptr, 637, 24}, {"F4", "F4", 662, 44}};

}  // namespace

TRepDadosEst::TRepDadosEst(plat::TComponent* owner) : TRepDados(owner)
{
    SetName("RepDadosEst");
    qrlTitulo->SetCaption("Dados Estatísticos");
    app::TfrmResult* resultado = app::frmResult();
    plat::TDataSet* correl = resultado != nullptr ? resultado->adoqCorrel : nullptr;
    plat::TDataSet* estacoes = resultado != nullptr ? resultado->adoqDadosEstacoes : nullptr;
    qrbDados->SetHeight(0);

    // Statistics ---------------------------------------------------------------------
    QRBand1 = NovaBanda(*this, "QRBand1", plat::rbGroupHeader, 100);
    qrlEstAnalise = NovoRotulo(*QRBand1, "qrlEstAnalise", "Estação Analisada: ", 0, 4);
    qrlEstAnalise->Font().SetStyle(plat::fsBold);
    for (int c = 0; c < 5; ++c)
        NovoRotulo(*QRBand1, "", kTitulosTabela[c], kColunasTabela[c], 24, kLargurasTabela[c],
                   c == 0 ? plat::taLeftJustify : plat::taRightJustify);
    const char* const prefixos[5] = {"qrlEstacao", "qrlMaxima", "qrlMedia", "qrlNDC", "qrlDsvpd"};
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 5; ++c) {
            // The corrections have no count of days.
            const bool traco = c == 3 && l > 0;
            qrlTabela[l][c] = NovoRotulo(*QRBand1, traco ? "" : prefixos[c] + std::to_string(l + 1),
                                         traco ? "   -" : kTitulosTabela[c], kColunasTabela[c], 42 + 16 * l,
                                         kLargurasTabela[c], c == 0 ? plat::taLeftJustify : plat::taRightJustify);
        }
    NovaLinhaVertical(*QRBand1, "", 300, 22, 78);
    qrlVarProp = NovoRotulo(*QRBand1, "qrlVarProp", "", 306, 24);
    NovoRotulo(*QRBand1, "", "Período Estudo:", 306, 42);
    qrlInicio = NovoRotulo(*QRBand1, "qrlInicio", "", 414, 42);
    NovoRotulo(*QRBand1, "", "a", 474, 42);
    qrlFim = NovoRotulo(*QRBand1, "qrlFim", "", 488, 42);
    qrlG1 = NovoRotulo(*QRBand1, "qrlG1", "G1: ", 306, 60);
    qrlG2 = NovoRotulo(*QRBand1, "qrlG2", "G2: ", 396, 60);
    qrlG5 = NovoRotulo(*QRBand1, "qrlG5", "G5: ", 486, 60);
    for (int c = 0; c < 9; ++c)
        qrlColunas[c] = NovoRotulo(*QRBand1, "", kFatores[c].titulo, kFatores[c].left, 80, kFatores[c].width,
                                   kFatores[c].campo != nullptr ? plat::taRightJustify : plat::taCenter);

    QRSubDetail2 = NovoSubDetalhe(*this, "QRSubDetail2", this, 18);
    QRSubDetail2->SetDataSet(correl);
    QRSubDetail2->SetHeaderBand(QRBand1);
    for (int c = 0; c < 5; ++c) {
        plat::TQRDBText* texto = NovoTextoBD(*QRSubDetail2, "", correl, kCamposTabela[c], kColunasTabela[c], 1,
                                             kLargurasTabela[c], c == 0 ? plat::taLeftJustify : plat::taRightJustify);
        if (c == 0)
            qrdbtCodigo = texto;
    }
    NovaLinhaVertical(*QRSubDetail2, "", 300, 0, 18);
    for (const ColunaFator& f : kFatores)
        if (f.campo != nullptr)
            NovoTextoBD(*QRSubDetail2, "", correl, f.campo, f.left, 1, f.width, plat::taRightJustify);
    QRSubDetail2->BeforePrint = [this](plat::TQRBand*, bool&) {
        const app::TfrmResult* r = app::frmResult();
        plat::TDataSet* d = qrdbtCodigo->DataSet();
        if (r != nullptr && d != nullptr && d->Active() && !d->IsEmpty())
            qrdbtCodigo->Font().SetColor(r->CorDaEstacao(d->FieldByName("EstacaoCodigo")->AsString()));
    };

    // Identification -------------------------------------------------------------------
    QRBand3 = NovaBanda(*this, "QRBand3", plat::rbGroupHeader, 118);
    plat::TQRLabel* titulo = NovoRotulo(*QRBand3, "", "Relatório de Identificação das Estações", 0, 14);
    titulo->SetAlignToBand(true);
    titulo->SetAlignment(plat::taCenter);
    titulo->Font().SetStyle(plat::fsBold | plat::fsItalic);
    Cabecalho = CriarCabecalhoIdentificacao(*QRBand3, 40, "2");
    QRBand3->BeforePrint = [this](plat::TQRBand* b, bool& p) { QRBand3BeforePrint(b, p); };

    QRSubDetail1 = NovoSubDetalhe(*this, "QRSubDetail1", this, 20);
    QRSubDetail1->SetDataSet(estacoes);
    QRSubDetail1->SetHeaderBand(QRBand3);
    Linha = CriarLinhaIdentificacao(*QRSubDetail1, estacoes);
    QRSubDetail1->BeforePrint = [this](plat::TQRBand*, bool&) { ColorirLinhaIdentificacao(Linha); };
    QRBand5 = NovaBanda(*this, "QRBand5", plat::rbGroupFooter, 30);
    Rodape = CriarRodapeIdentificacao(*QRBand5);
    QRSubDetail1->SetFooterBand(QRBand5);
    QRBand2 = NovaBanda(*this, "QRBand2", plat::rbSummary, 0);

    OnPreview = [this](plat::TObject* sender) { QuickRepPreview(sender); };
}

void TRepDadosEst::QRBand3BeforePrint(plat::TQRBand*, bool&)
{
    PreencherCabecalhoIdentificacao(Cabecalho);
    PreencherRodapeIdentificacao(Rodape);
}

void TRepDadosEst::LinhaDaTabela(int linha, bool comNdc)
{
    plat::TDataSet& correl = *app::frmResult()->adoqCorrel;
    for (int c = 0; c < 5; ++c) {
        if (c == 3 && !comNdc)
            continue;
        const plat::TField* campo = correl.FieldByName(kCamposTabela[c]);
        qrlTabela[linha][c]->SetCaption(campo->IsNull() ? std::string() : campo->DisplayText());
    }
}

void TRepDadosEst::QuickRepPreview(plat::TObject* Sender)
{
    TRepDados::QuickRepPreview(Sender);
    const app::TfrmMain* main = app::frmMain();
    app::TfrmResult* resultado = app::frmResult();
    if (main == nullptr || resultado == nullptr)
        return;
    switch (main->Calculo().TipoCalculo) {
    case engine::tcMensalLongoPeriodo:
        qrlVarProp->SetCaption("Tipo de Processamento: Mensal -> Média de Longo Período");
        break;
    case engine::tcMensalMediasMensais:
        qrlVarProp->SetCaption("Tipo de Processamento: Mensal -> Média Mensal");
        qrlTitulo->SetCaption(resultado->lblDadosEst->Caption());
        break;
    default:
        qrlVarProp->SetCaption("Tipo de Processamento: Anual");
        break;
    }
    qrlInicio->SetCaption(engine::FormatarMesAno(resultado->PrimeiraData));
    qrlFim->SetCaption(engine::FormatarMesAno(resultado->UltimaData));
    qrlG1->SetCaption("G1: " + main->Calculo().G1);
    qrlG2->SetCaption("G2: " + main->Calculo().G2);
    qrlG5->SetCaption("G5: " + main->Calculo().G5);
    qrlEstAnalise->SetCaption("Estação Analisada: " + main->lblCodigo->Caption() + " - " + main->lblNome->Caption());

    plat::TDataSet& correl = *resultado->adoqCorrel;
    if (!correl.Active())
        return;
    if (correl.Locate("EstacaoCodigo", plat::Variant(resultado->CodigoEstacao)))
        LinhaDaTabela(0, true);
    try {
        if (correl.Locate("EstacaoCodigo", plat::Variant(std::string("1a Correção"))))
            LinhaDaTabela(1, false);
        if (correl.Locate("EstacaoCodigo", plat::Variant(std::string("2a Correção"))))
            LinhaDaTabela(2, false);
    } catch (const plat::Exception&) {
        // No corrections to show: their rows go blank and the right-hand columns
        // read as the deviations of the correlations.
        for (int l = 1; l < 3; ++l)
            for (plat::TQRLabel* rotulo : qrlTabela[l])
                rotulo->SetCaption("");
        const char* const desvios[6] = {"RxS0", "DP RxS0", "RxS1", "DP RxS1", "RxS2", "DP RxS2"};
        int k = 0;
        for (int c = 0; c < 9; ++c) {
            const bool fica = kFatores[c].campo != nullptr && c != 8;
            qrlColunas[c]->SetCaption(fica ? desvios[k++] : "");
        }
    }
}

}  // namespace reports

// The analysed series report over the results window's Resultado, one row per
// date in date order. The support columns beyond the analysis's supports are
// hidden and passed over, so their fields, which Resultado lacks, are never read.
#include "reports/tables/RpResult.h"

#include "app/analysis/setup/Main.h"
#include "app/analysis/results/Result.h"
#include "engine/Funcoes.h"
#include "engine/TipoCalculo.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/report/QRShape.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/StringList.h"

namespace reports {

namespace {

// A value column holds "9999,9" in bold (a corrected value) and "-999,9".
const int kValorLargura = 48;
const int kApoioLeft = 244;
const int kApoioPasso = 53;
const int kApoioLargura = 50;

std::string Marca(const plat::TDataSet& dados, const char* campo)
{
    const plat::TField* f = dados.FindField(campo);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

}  // namespace

std::string TextoTipoProcessamento()
{
    const app::TfrmMain* main = app::frmMain();
    const int tipo = main != nullptr ? main->TipoCalculo : engine::tcMensalLongoPeriodo;
    if (tipo == engine::tcMensalLongoPeriodo)
        return "Tipo de Processamento: Mensal -> Média de Longo Período";
    if (tipo == engine::tcMensalMediasMensais)
        return "Tipo de Processamento: Mensal -> Média Mensal";
    return "Tipo de Processamento: Anual";
}

// Form ---------------------------------------------------------------------------------

TRepResult::TRepResult(plat::TComponent* owner) : TRepDados(owner)
{
    SetName("RepResult");
    app::TfrmResult* resultado = app::frmResult();
    plat::TDataSet* dados = resultado != nullptr ? resultado->adoqResultado : nullptr;
    SetDataSet(dados);

    qrlTitulo->SetCaption("Séries Analisadas");
    qrbCabecalhoPag->SetHeight(52);
    qrlTipoSerie = NovoRotulo(*qrbCabecalhoPag, "qrlTipoSerie", "(Chuvas Mensais)", 0, 30);
    qrlTipoSerie->SetAlignToBand(true);
    qrlTipoSerie->SetAlignment(plat::taCenter);
    qrlTipoSerie->Font().SetStyle(plat::fsBold | plat::fsItalic);

    QRBand1 = NovaBanda(*this, "QRBand1", plat::rbTitle, 72);
    Estacao = CriarRotulosEstacao(*QRBand1, 6);
    NovaLinha(*QRBand1, "QRShape1", 46);
    qrlVarProp = NovoRotulo(*QRBand1, "qrlVarProp", "", 0, 52);

    QRBand2 = NovaBanda(*this, "QRBand2", plat::rbColumnHeader, 38);
    QRBand2->Frame().DrawBottom = true;
    QRBand2->Font().SetSize(8);
    const struct {
        const char* texto;
        int left;
        int width;
    } titulos[] = {{"Data", 0, 56}, {"Observd", 50, 52}, {"1a. Corr.", 106, 52}, {"2a. Corr.", 164, 52}};
    for (const auto& t : titulos)
        NovoRotulo(*QRBand2, "", t.texto, t.left, 18, t.width, t.left > 0 ? plat::taRightJustify : plat::taLeftJustify);
    NovaLinhaVertical(*QRBand2, "", 241, 0, 38);
    for (int k = 1; k <= 9; ++k) {
        const int left = kApoioLeft + (k - 1) * kApoioPasso;
        qrlApoioN[k - 1] = NovoRotulo(*QRBand2, "qrlApoioN" + std::to_string(k), "Apoio " + std::to_string(k), left, 2,
                                      kApoioLargura, plat::taRightJustify);
        qrlApoioN[k - 1]->Font().SetStyle(plat::fsBold);
        qrlApoio[k - 1] = NovoRotulo(*QRBand2, "qrlApoio" + std::to_string(k), "", left, 18, kApoioLargura,
                                     plat::taRightJustify);
    }

    plat::TQRBand& d = *qrbDados;
    d.SetHeight(17);
    d.Font().SetSize(9);
    const auto numero = [this](plat::TObject* s, std::string& v) { QRDBText2Print(s, v); };
    qrdbtData = NovoTextoBD(d, "qrdbtData", dados, "Data", 0, 1, 56);
    qrdbtData->OnPrint = [this](plat::TObject* s, std::string& v) { QRDBText1Print(s, v); };
    qrdbtObservd = NovoTextoBD(d, "qrdbtObservd", dados, "Observd", 58, 1, kValorLargura, plat::taRightJustify);
    qrdbtOcorr1 = NovoTextoBD(d, "qrdbtOcorr1", dados, "Ocorr1", 108, 1, kValorLargura, plat::taRightJustify);
    qrdbtA1 = NovoTextoBD(d, "qrdbtA1", dados, "A1", 158, 1, 7);
    qrdbtOcorr2 = NovoTextoBD(d, "qrdbtOcorr2", dados, "Ocorr2", 167, 1, kValorLargura, plat::taRightJustify);
    qrdbtA2 = NovoTextoBD(d, "qrdbtA2", dados, "A2", 217, 1, 8);
    for (plat::TQRDBText* t : {qrdbtObservd, qrdbtOcorr1, qrdbtOcorr2})
        t->OnPrint = numero;
    qrsGravar = new plat::TQRShape(this);
    qrsGravar->SetName("qrsGravar");
    qrsGravar->SetParent(&d);
    qrsGravar->SetBounds(226, 2, 13, 13);
    qrdbtGravar = NovoTextoBD(d, "qrdbtGravar", dados, "gravar", 227, 1, 12, plat::taCenter);
    qrdbtGravar->OnPrint = [this](plat::TObject* s, std::string& v) { QRDBText3Print(s, v); };
    NovaLinhaVertical(d, "", 241, 0, 17);
    for (int k = 1; k <= 9; ++k) {
        qrdbtApoio[k - 1] = NovoTextoBD(d, "qrdbtApoio" + std::to_string(k), dados, "Apoio" + std::to_string(k - 1),
                                        kApoioLeft + (k - 1) * kApoioPasso, 1, kApoioLargura, plat::taRightJustify);
        qrdbtApoio[k - 1]->OnPrint = numero;
        // The supports keep their own colour whatever the row's.
        qrdbtApoio[k - 1]->Font().SetColor(plat::clBlack);
        qrdbtApoio[k - 1]->SetParentFont(false);
    }
    d.BeforePrint = [this](plat::TQRBand* b, bool& p) { qrbDadosBeforePrint(b, p); };

    BeforePrint = [this](plat::TQuickRep*, bool&) { PrimeiraLinha = true; };
    OnPreview = [this](plat::TObject* sender) { QuickRepPreview(sender); };
}

// Run-time texts ------------------------------------------------------------------------

void TRepResult::QuickRepPreview(plat::TObject* Sender)
{
    TRepDados::QuickRepPreview(Sender);
    PrimeiraLinha = true;
    qrlTipoSerie->SetCaption("(Chuvas Mensais)");
    PreencherRotulosEstacao(Estacao);
    qrlVarProp->SetCaption(TextoTipoProcessamento());
    ColunasDeApoios(*this, qrlApoio, "qrdbtApoio");
}

void TRepResult::QRDBText1Print(plat::TObject*, std::string& Value)
{
    plat::TDateTime data;
    if (plat::TryStrToDate(Value, data)) {
        const std::string mes = AbreviaturaDoMes(plat::MonthOf(data));
        Value = PrimeiraLinha || plat::MonthOf(data) == 1 ? std::to_string(plat::YearOf(data)) + "/" + mes : mes;
    }
    PrimeiraLinha = false;
}

void TRepResult::QRDBText2Print(plat::TObject*, std::string& Value) { Value = NumeroDoTexto(Value, "0.0"); }

void TRepResult::QRDBText3Print(plat::TObject*, std::string& Value) { Value = Value == "True" ? "X" : ""; }

void TRepResult::qrbDadosBeforePrint(plat::TQRBand* Sender, bool&)
{
    plat::TDataSet* dados = DataSet();
    if (dados == nullptr)
        return;
    const std::string a2 = Marca(*dados, "A2");
    const bool corrigida = !a2.empty() && a2 != " ";
    Sender->Font().SetColor(corrigida ? plat::clBlue : plat::clBlack);
    // The date, the observed value and the corrections follow the band's colour.
    for (plat::TQRDBText* t : {qrdbtData, qrdbtObservd, qrdbtOcorr1, qrdbtA1, qrdbtOcorr2, qrdbtA2, qrdbtGravar})
        t->SetParentFont(true);
    qrdbtOcorr2->Font().SetStyle(static_cast<plat::TFontStyles>(corrigida ? plat::fsBold : 0));
    qrdbtOcorr1->Font().SetStyle(static_cast<plat::TFontStyles>(Marca(*dados, "A1").empty() ? 0 : plat::fsBold));

    const int apoios = NumeroDeApoios();
    for (int k = 0; k < apoios; ++k)
        qrdbtApoio[k]->Font().SetStyle(plat::TFontStyles{});
    const app::TfrmResult* resultado = app::frmResult();
    if (resultado == nullptr)
        return;
    const std::string data = plat::DateToStr(dados->FieldByName("Data")->AsDateTime());
    for (int j = 0; j < resultado->DatasConsistidas.Count(); ++j) {
        if (resultado->DatasConsistidas.Strings(j) != data || j >= resultado->ApoiosConsistidos.Count())
            continue;
        if (auto* t = dynamic_cast<plat::TQRDBText*>(FindComponent("qrdbtApoio" + resultado->ApoiosConsistidos.Strings(j))))
            t->Font().SetStyle(plat::fsBold);
    }
}

}  // namespace reports

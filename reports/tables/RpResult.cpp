// The analysed series report over the results window's Resultado, one row per
// date in date order. The support columns beyond the analysis's supports are
// hidden and passed over, so their fields, which Resultado lacks, are never read.
#include "reports/tables/RpResult.h"

#include <algorithm>
#include <cmath>

#include "app/analysis/setup/Main.h"
#include "app/analysis/results/Result.h"
#include "app/analysis/shared/LimitesChuva.h"
#include "engine/base/Funcoes.h"
#include "engine/principal/ServicosPrincipal.h"
#include "engine/calculo/TipoCalculo.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/report/QRShape.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/StringList.h"
#include "platform/rtl/text/SysUtils.h"
#include "reports/shared/RotulosNaLinha.h"

namespace reports {

namespace {

// The support columns share the line left of the analysed station's columns.
const int kApoios = 9;
const int kEspaco = 2;

std::string Marca(const plat::TDataSet& dados, const char* campo)
{
    const plat::TField* f = dados.FindField(campo);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

}  // namespace

std::string TextoTipoProcessamento()
{
    const app::TfrmMain* main = app::frmMain();
    const int tipo = main != nullptr ? main->Calculo().TipoCalculo : engine::tcMensalLongoPeriodo;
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
    // Placed by DimensionarColunas. The observed total is headed by its level, as in
    // the results window, when the pages are made.
    const char* const titulos[] = {"Data", "Bruto", "1a. Corr.", "2a. Corr."};
    for (int i = 0; i < 4; ++i)
        qrlTituloColuna[i] = NovoRotulo(*QRBand2, "", titulos[i], 0, 18, 52, i > 0 ? plat::taRightJustify : plat::taLeftJustify);
    qrsDivisaoTitulo = NovaLinhaVertical(*QRBand2, "", 0, 0, 38);
    for (int k = 1; k <= 9; ++k) {
        qrlApoioN[k - 1] = NovoRotulo(*QRBand2, "qrlApoioN" + std::to_string(k), "Apoio " + std::to_string(k), 0, 2, 50,
                                      plat::taRightJustify);
        qrlApoioN[k - 1]->Font().SetStyle(plat::fsBold);
        qrlApoio[k - 1] = NovoRotulo(*QRBand2, "qrlApoio" + std::to_string(k), "", 0, 18, 50, plat::taRightJustify);
    }

    plat::TQRBand& d = *qrbDados;
    d.SetHeight(17);
    d.Font().SetSize(9);
    const auto numero = [this](plat::TObject* s, std::string& v) { QRDBText2Print(s, v); };
    qrdbtData = NovoTextoBD(d, "qrdbtData", dados, "Data", 0, 1, 56);
    qrdbtData->OnPrint = [this](plat::TObject* s, std::string& v) { QRDBText1Print(s, v); };
    qrdbtObservd = NovoTextoBD(d, "qrdbtObservd", dados, "Observd", 0, 1, 48, plat::taRightJustify);
    qrdbtOcorr1 = NovoTextoBD(d, "qrdbtOcorr1", dados, "Ocorr1", 0, 1, 48, plat::taRightJustify);
    qrdbtA1 = NovoTextoBD(d, "qrdbtA1", dados, "A1", 0, 1, 7);
    qrdbtOcorr2 = NovoTextoBD(d, "qrdbtOcorr2", dados, "Ocorr2", 0, 1, 48, plat::taRightJustify);
    qrdbtA2 = NovoTextoBD(d, "qrdbtA2", dados, "A2", 0, 1, 8);
    for (plat::TQRDBText* t : {qrdbtObservd, qrdbtOcorr1, qrdbtOcorr2})
        t->OnPrint = numero;
    qrsGravar = new plat::TQRShape(this);
    qrsGravar->SetName("qrsGravar");
    qrsGravar->SetParent(&d);
    qrsGravar->SetBounds(0, 2, 13, 13);
    qrdbtGravar = NovoTextoBD(d, "qrdbtGravar", dados, "gravar", 0, 1, 12, plat::taCenter);
    qrdbtGravar->OnPrint = [this](plat::TObject* s, std::string& v) { QRDBText3Print(s, v); };
    qrsDivisao = NovaLinhaVertical(d, "", 0, 0, 17);
    for (int k = 1; k <= 9; ++k) {
        qrdbtApoio[k - 1] = NovoTextoBD(d, "qrdbtApoio" + std::to_string(k), dados, "Apoio" + std::to_string(k - 1), 0,
                                        1, 50, plat::taRightJustify);
        qrdbtApoio[k - 1]->OnPrint = numero;
        // The supports keep their own colour whatever the row's.
        qrdbtApoio[k - 1]->Font().SetColor(plat::clBlack);
        qrdbtApoio[k - 1]->SetParentFont(false);
    }
    DimensionarColunas();
    d.BeforePrint = [this](plat::TQRBand* b, bool& p) { qrbDadosBeforePrint(b, p); };

    BeforePrint = [this](plat::TQuickRep*, bool&) { PrimeiraLinha = true; };
    OnPreview = [this](plat::TObject* sender) { QuickRepPreview(sender); };
}

// Columns ------------------------------------------------------------------------------

// Every column as wide as the widest text it may print: a date with its year, a total
// as large as any the analysis accepts (a year's), bold as a corrected value or a
// consisted support prints, a heading, a support's code. The values and the headings
// print a point smaller at a time while the line would not fit the page, so nine
// supports fit it whole.
void TRepResult::DimensionarColunas()
{
    const std::string maior = plat::FormatFloat("0.0", app::kMaximoChuvaAnual);
    // A text measured in its own font at the size given: the first change to a
    // label's font ends its following the band's, so the size tried is set on it
    // here rather than left to the band (each label follows its band again below).
    const auto largura = [](plat::TQRCustomLabel& t, const std::string& texto, bool negrito, int tamanho) {
        t.Font().SetSize(tamanho);
        t.Font().SetStyle(negrito ? plat::fsBold : plat::TFontStyles{});
        return static_cast<int>(std::ceil(t.PrintTextWidth(texto))) + 1;
    };
    const int fixas = qrdbtA1->Width() + qrdbtA2->Width() + qrdbtGravar->Width() + 7 * kEspaco + 3;
    int larguraData = 0;
    int valor = 0;
    int apoio = 0;
    for (int tamanho = 9;; --tamanho) {
        // The headings, a point smaller than the values, shrink with them below that.
        const int cabecalho = std::min(tamanho, 8);
        qrbDados->Font().SetSize(tamanho);
        QRBand2->Font().SetSize(cabecalho);
        larguraData = 0;
        for (int mes = 1; mes <= 12; ++mes)
            larguraData = std::max(larguraData, largura(*qrdbtData, "2000/" + AbreviaturaDoMes(mes), false, tamanho));
        valor = largura(*qrdbtOcorr2, maior, true, tamanho);
        for (const char* titulo : {"Consistido", "1a. Corr.", "2a. Corr."})
            valor = std::max(valor, largura(*qrlTituloColuna[1], titulo, false, cabecalho));
        apoio = std::max({largura(*qrdbtApoio[8], maior, true, tamanho),
                          largura(*qrlApoioN[8], "Apoio 9", true, cabecalho),
                          largura(*qrlApoio[8], "00000000", false, cabecalho)});
        if (larguraData + 3 * valor + fixas + kApoios * (apoio + kEspaco) <= kLarguraUtil + kEspaco || tamanho <= 6)
            break;
    }
    // Every heading and value in its band's font again, the support headings bold.
    for (plat::TQRCustomLabel* t : std::initializer_list<plat::TQRCustomLabel*>{qrdbtData, qrdbtOcorr2})
        t->SetParentFont(true);
    for (plat::TQRLabel* t : qrlTituloColuna)
        t->SetParentFont(true);
    for (int k = 0; k < kApoios; ++k) {
        qrlApoio[k]->SetParentFont(true);
        qrlApoioN[k]->SetParentFont(true);
        qrlApoioN[k]->Font().SetStyle(plat::fsBold);
    }
    for (plat::TQRDBText* t : qrdbtApoio) {
        t->Font().SetSize(qrbDados->Font().Size());
        t->Font().SetStyle(plat::TFontStyles{});
        t->Font().SetColor(plat::clBlack);
    }
    int x = 0;
    const auto coluna = [&x](plat::TQRCustomLabel& texto, plat::TQRCustomLabel* titulo, int l) {
        texto.SetLeft(x);
        texto.SetWidth(l);
        if (titulo != nullptr) {
            titulo->SetLeft(x);
            titulo->SetWidth(l);
        }
        x += l + kEspaco;
    };
    coluna(*qrdbtData, qrlTituloColuna[0], larguraData);
    coluna(*qrdbtObservd, qrlTituloColuna[1], valor);
    coluna(*qrdbtOcorr1, qrlTituloColuna[2], valor);
    coluna(*qrdbtA1, nullptr, qrdbtA1->Width());
    coluna(*qrdbtOcorr2, qrlTituloColuna[3], valor);
    coluna(*qrdbtA2, nullptr, qrdbtA2->Width());
    qrsGravar->SetLeft(x);
    coluna(*qrdbtGravar, nullptr, qrdbtGravar->Width());
    qrsDivisao->SetLeft(x);
    qrsDivisaoTitulo->SetLeft(x);
    x += 3;
    const int passo = std::max(apoio + kEspaco, (kLarguraUtil - x + kEspaco) / kApoios);
    for (int k = 0; k < kApoios; ++k) {
        const int left = x + k * passo;
        for (plat::TQRCustomLabel* t : std::initializer_list<plat::TQRCustomLabel*>{qrdbtApoio[k], qrlApoioN[k], qrlApoio[k]}) {
            t->SetLeft(left);
            t->SetWidth(passo - kEspaco);
        }
    }
}

// Run-time texts ------------------------------------------------------------------------

void TRepResult::QuickRepPreview(plat::TObject* Sender)
{
    TRepDados::QuickRepPreview(Sender);
    PrimeiraLinha = true;
    qrlTipoSerie->SetCaption("(Chuvas Mensais)");
    PreencherRotulosEstacao(Estacao);
    qrlVarProp->SetCaption(TextoTipoProcessamento());
    const engine::ServicosPrincipal* principal = engine::FPrincipal();
    qrlTituloColuna[1]->SetCaption(principal != nullptr && principal->NivelConsistencia() == 2 ? "Consistido" : "Bruto");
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

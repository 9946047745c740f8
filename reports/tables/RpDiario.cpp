// The daily rainfall report, driven by need-data events: the report and the month
// band run while chosen months are left, the day band runs days 1 to 31 of each
// and then moves on to the next chosen month that has any daily row. The values
// come from the results window's ChuvasTemp, found by station and month.
#include "reports/tables/RpDiario.h"

#include <cstdio>

#include "app/analysis/setup/Main.h"
#include "app/analysis/results/LinhasConsistidas.h"
#include "app/analysis/results/Result.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/report/QRShape.h"
#include "platform/rtl/text/StringList.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/StdCtrls.h"

namespace reports {

namespace {

const int kValorLeft = 64;
const int kApoioLeft = 128;
const int kPasso = 65;
const int kLargura = 60;

int ColunaApoio(int k) { return kApoioLeft + (k - 1) * kPasso; }

std::string Valor(const plat::Variant& valor)
{
    return valor.IsEmptyOrNull() ? std::string() : plat::FormatFloat("0.0", valor.AsDouble());
}

std::string Valor(const plat::TField* campo) { return campo == nullptr ? std::string() : Valor(campo->Value()); }

std::string CampoDoDia(int dia)
{
    char nome[8];
    std::snprintf(nome, sizeof nome, "Chuva%02d", dia);
    return nome;
}

plat::TDataSet* ChuvasTemp()
{
    app::TfrmResult* r = app::frmResult();
    return r != nullptr ? r->adotChuvasTemp : nullptr;
}

bool Localiza(plat::TDataSet& dados, const std::string& codigo, plat::TDateTime data)
{
    if (!dados.Active())
        return false;
    return dados.Locate("EstacaoCodigo;Data",
                        plat::Variant(std::vector<plat::Variant>{plat::Variant(codigo), plat::Variant(data)}));
}

}  // namespace

// Form ---------------------------------------------------------------------------------

TRepDiario::TRepDiario(plat::TComponent* owner) : TRepDados(owner), Meses(std::make_unique<plat::TStringList>())
{
    SetName("RepDiario");
    qrlTitulo->SetCaption("Chuvas Diárias");
    // The detail band becomes the month band's header, never printed.
    qrbDados->SetBandType(plat::rbGroupHeader);
    qrbDados->SetEnabled(false);

    QRSubDetail1 = NovoSubDetalhe(*this, "QRSubDetail1", this, 92);
    QRSubDetail1->SetHeaderBand(qrbDados);
    QRSubDetail1->SetForceNewPage(true);
    plat::TQRBand& m = *QRSubDetail1;
    QRLabel1 = NovoRotulo(m, "QRLabel1", "Análise:", 0, 4);
    // The columns of the other analysis reports' header; the entity last, far enough
    // from the right margin for an agency's acronym.
    Estacao.qrlCodigo = NovoRotulo(m, "qrlCodigo", "", 270, 4);
    Estacao.qrlLatitude = NovoRotulo(m, "qrlLatitude", "", 390, 4);
    Estacao.qrlSB = NovoRotulo(m, "qrlSB", "", 530, 4);
    Estacao.qrlEntidade = NovoRotulo(m, "qrlEntidade", "", 576, 4);
    Estacao.qrlLocal = NovoRotulo(m, "qrlLocal", "", 0, 22);
    Estacao.qrlAltitude = NovoRotulo(m, "qrlAltitude", "", 270, 22);
    Estacao.qrlLongitude = NovoRotulo(m, "qrlLongitude", "", 390, 22);
    NovaLinha(m, "", 42);
    QRLabel9 = NovoRotulo(m, "QRLabel9", "Análise", kValorLeft, 48, kLargura, plat::taRightJustify);
    for (int k = 1; k <= 9; ++k) {
        qrlApoioN[k - 1] = NovoRotulo(m, "qrlApoioN" + std::to_string(k), "Apoio " + std::to_string(k), ColunaApoio(k),
                                      48, kLargura, plat::taRightJustify);
        qrlApoioN[k - 1]->Font().SetStyle(plat::fsBold);
    }
    NovaLinhaVertical(m, "", 60, 44, 48);
    NovaLinha(m, "", 66);
    qrlData = NovoRotulo(m, "qrlData", "", 0, 72);
    qrlAnalise = NovoRotulo(m, "qrlAnalise", "", kValorLeft, 72, kLargura, plat::taRightJustify);
    for (int k = 1; k <= 9; ++k)
        qrlApoio[k - 1] = NovoRotulo(m, "qrlApoio" + std::to_string(k), "", ColunaApoio(k), 72, kLargura,
                                     plat::taRightJustify);
    QRSubDetail1->OnNeedData = [this](plat::TObject* s, bool& mais) { QuickRepNeedData(s, mais); };
    QRSubDetail1->BeforePrint = [this](plat::TQRBand* b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    QRSubDetail2 = NovoSubDetalhe(*this, "QRSubDetail2", QRSubDetail1, 16);
    plat::TQRBand& d = *QRSubDetail2;
    qrlDia = NovoRotulo(d, "qrlDia", "", 0, 1, 40, plat::taRightJustify);
    NovaLinhaVertical(d, "", 60, 0, 16);
    qrlValPrinc = NovoRotulo(d, "qrlValPrinc", "", kValorLeft, 1, kLargura, plat::taRightJustify);
    for (int k = 1; k <= 9; ++k)
        qrlValApoio[k - 1] = NovoRotulo(d, "qrlValApoio" + std::to_string(k), "", ColunaApoio(k), 1, kLargura,
                                        plat::taRightJustify);
    QRSubDetail2->OnNeedData = [this](plat::TObject* s, bool& mais) { QRSubDetail2NeedData(s, mais); };
    QRSubDetail2->BeforePrint = [this](plat::TQRBand* b, bool& p) { QRSubDetail2BeforePrint(b, p); };

    QRBand1 = NovaBanda(*this, "QRBand1", plat::rbGroupFooter, 20);
    QRBand1->Frame().DrawTop = true;
    NovoRotulo(*QRBand1, "", "Total", 0, 3);
    NovaLinhaVertical(*QRBand1, "", 60, 0, 20);
    qrlTotalPrinc = NovoRotulo(*QRBand1, "qrlTotalPrinc", "", kValorLeft, 3, kLargura, plat::taRightJustify);
    for (int k = 1; k <= 9; ++k)
        qrlTotalApoio[k - 1] = NovoRotulo(*QRBand1, "qrlTotalApoio" + std::to_string(k), "", ColunaApoio(k), 3,
                                          kLargura, plat::taRightJustify);
    QRBand1->AfterPrint = [this](plat::TQRBand* b, bool p) { QRBand1AfterPrint(b, p); };
    QRSubDetail2->SetFooterBand(QRBand1);

    BeforePrint = [this](plat::TQuickRep* s, bool& p) { QuickRepBeforePrint(s, p); };
    OnNeedData = [this](plat::TObject* s, bool& mais) { QuickRepNeedData(s, mais); };
    OnPreview = [this](plat::TObject* sender) { QuickRepPreview(sender); };
}

TRepDiario::~TRepDiario() = default;

void TRepDiario::DefinirMeses(const plat::TStringList& meses)
{
    Meses = std::make_unique<plat::TStringList>();
    for (int i = 0; i < meses.Count(); ++i)
        Meses->Add(meses.Strings(i));
    NumMeses = Meses->Count();
}

void TRepDiario::LimpaTotais()
{
    qrlTotalPrinc->SetCaption("");
    qrlTotalPrinc->Font().SetStyle(plat::TFontStyles{});
    for (plat::TQRLabel* total : qrlTotalApoio)
        total->SetCaption("");
}

// Run-time texts --------------------------------------------------------------------------

void TRepDiario::QuickRepPreview(plat::TObject* Sender)
{
    TRepDados::QuickRepPreview(Sender);
    const app::TfrmMain* main = app::frmMain();
    if (main != nullptr) {
        qrlAnalise->SetCaption(main->lblCodigo->Caption());
        QRLabel1->SetCaption("Análise: " + main->lblNome->Caption());
    }
    PreencherRotulosEstacao(Estacao);
    ColunasDeApoios(*this, qrlApoio, "qrlValApoio");
    LimpaTotais();
}

void TRepDiario::QuickRepBeforePrint(plat::TQuickRep*, bool& PrintReport)
{
    PrintReport = true;
    MesAtual = 0;
    DataMes = NumMeses > 0 ? plat::StrToDate("01/" + Meses->Strings(0)) : plat::TDateTime{};
    Dia = 1;
}

void TRepDiario::QuickRepNeedData(plat::TObject*, bool& MoreData) { MoreData = MesAtual < NumMeses; }

void TRepDiario::QRSubDetail1BeforePrint(plat::TQRBand*, bool&)
{
    qrlData->SetCaption(std::to_string(plat::YearOf(DataMes)) + "/" + AbreviaturaDoMes(plat::MonthOf(DataMes)));
}

// Days ------------------------------------------------------------------------------------

void TRepDiario::QRSubDetail2NeedData(plat::TObject*, bool& MoreData)
{
    MoreData = Dia < 32;
    if (MoreData)
        return;
    // The month is complete: on to the next chosen month that has any daily row.
    ++MesAtual;
    plat::TDataSet* chuvas = ChuvasTemp();
    while (MesAtual < NumMeses) {
        DataMes = plat::StrToDate("01/" + Meses->Strings(MesAtual));
        if (chuvas != nullptr && chuvas->Active() && chuvas->Locate("Data", plat::Variant(DataMes)))
            break;
        ++MesAtual;
    }
    Dia = 1;
}

void TRepDiario::QRSubDetail2BeforePrint(plat::TQRBand*, bool&)
{
    const std::string campo = CampoDoDia(Dia);
    qrlDia->SetCaption(std::to_string(Dia));
    plat::TDataSet* chuvas = ChuvasTemp();
    if (chuvas != nullptr && Localiza(*chuvas, qrlAnalise->Caption(), DataMes)) {
        // The days the write-back writes: a corrected month not reconciled to its
        // total has none.
        qrlValPrinc->SetCaption(Valor(app::LinhaSalva(*chuvas, false).Valor(campo)));
        const plat::TField* total = chuvas->FindField("Total");
        qrlTotalPrinc->SetCaption(plat::FormatFloat("0.0", total != nullptr ? total->AsFloat() : 0.0));
        app::TfrmResult* resultado = app::frmResult();
        plat::TDataSet& serie = *resultado->adoqResultado;
        if (serie.Active() && serie.Locate("Data", plat::Variant(DataMes))) {
            const plat::TField* a2 = serie.FindField("A2");
            const std::string marca = a2 == nullptr || a2->IsNull() ? std::string() : a2->AsString();
            if (!marca.empty() && marca != " ")
                qrlTotalPrinc->Font().SetStyle(plat::fsBold);
        }
    } else {
        qrlValPrinc->SetCaption("");
    }
    const app::TfrmMain* main = app::frmMain();
    const int apoios = NumeroDeApoios();
    for (int i = 0; i < apoios; ++i) {
        if (chuvas != nullptr && Localiza(*chuvas, main->Calculo().Apoios->Strings(i), DataMes)) {
            qrlValApoio[i]->SetCaption(Valor(chuvas->FindField(campo)));
            qrlTotalApoio[i]->SetCaption(Valor(chuvas->FindField("Total")));
        } else {
            qrlValApoio[i]->SetCaption("");
        }
    }
    ++Dia;
}

void TRepDiario::QRBand1AfterPrint(plat::TQRBand*, bool) { LimpaTotais(); }

}  // namespace reports

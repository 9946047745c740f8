// The consisted totals report, driven by need-data events over the rows of the
// results window's consisted grid: rows 1 to n - 1 are the years, row n the
// means. The grid already holds the values formatted, so its cells print as
// they stand.
#include "reports/RpConsistido.h"

#include "app/analysis/results/Result.h"
#include "grid/control/plain/Grid.h"
#include "platform/rtl/Variant.h"

namespace reports {

namespace {

const int kMesLeft = 50;
const int kMesPasso = 50;
const int kMesLargura = 46;

grid::TtsGrid* Grade()
{
    app::TfrmResult* r = app::frmResult();
    return r != nullptr ? r->tsgConsistido : nullptr;
}

std::string Celula(int coluna, int linha)
{
    grid::TtsGrid* grade = Grade();
    return grade != nullptr ? plat::VarToStr(grade->Cell(coluna, linha)) : std::string();
}

}  // namespace

TRepConsistido::TRepConsistido(plat::TComponent* owner) : TRepDados(owner)
{
    SetName("RepConsistido");
    qrlTitulo->SetCaption("Totais Pluviométricos Mensais (em milímetros)");

    plat::TQRBand& h = *qrbDados;
    h.SetBandType(plat::rbGroupHeader);
    h.SetHeight(72);
    Estacao = CriarRotulosEstacao(h, 4);
    NovaLinha(h, "", 42);
    const char* const meses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",    "Maio",     "Junho",
                                   "Julho",   "Agosto",    "Setembro", "Outubro",  "Novembro", "Dezembro"};
    NovoRotulo(h, "", "Ano", 0, 50);
    NovaLinhaVertical(h, "", 44, 44, 28);
    for (int m = 0; m < 12; ++m) {
        plat::TQRLabel* titulo = NovoRotulo(h, "", meses[m], kMesLeft + m * kMesPasso, 50, kMesLargura, plat::taRightJustify);
        titulo->Font().SetSize(7);
    }
    NovaLinhaVertical(h, "", kMesLeft + 12 * kMesPasso, 44, 28);
    NovoRotulo(h, "", "Total Anual", kMesLeft + 12 * kMesPasso + 4, 50, 64, plat::taRightJustify);

    QRSubDetail2 = NovoSubDetalhe(*this, "QRSubDetail2", this, 17);
    QRSubDetail2->SetHeaderBand(qrbDados);
    qrlAno = NovoRotulo(*QRSubDetail2, "qrlAno", "", 0, 1, 42);
    for (int k = 0; k <= 12; ++k) {
        const int left = k < 12 ? kMesLeft + k * kMesPasso : kMesLeft + 12 * kMesPasso + 4;
        qrlValApoio[k] = NovoRotulo(*QRSubDetail2, "qrlValApoio" + std::to_string(k), "", left, 1,
                                    k < 12 ? kMesLargura : 64, plat::taRightJustify);
    }
    QRSubDetail2->OnNeedData = [this](plat::TObject* s, bool& mais) { QuickRepNeedData(s, mais); };
    QRSubDetail2->BeforePrint = [this](plat::TQRBand* b, bool& p) { QRSubDetail2BeforePrint(b, p); };

    qrbTotalMensal = NovaBanda(*this, "qrbTotalMensal", plat::rbGroupFooter, 20);
    qrbTotalMensal->Frame().DrawTop = true;
    NovoRotulo(*qrbTotalMensal, "", "Média", 0, 3);
    for (int k = 0; k < 12; ++k)
        qrlValTotal[k] = NovoRotulo(*qrbTotalMensal, "qrlValTotal" + std::to_string(k), "", kMesLeft + k * kMesPasso,
                                    3, kMesLargura, plat::taRightJustify);
    qrbTotalMensal->BeforePrint = [this](plat::TQRBand* b, bool& p) { qrbTotalMensalBeforePrint(b, p); };
    QRSubDetail2->SetFooterBand(qrbTotalMensal);
    QRBand1 = NovaBanda(*this, "QRBand1", plat::rbGroupHeader, 0);

    BeforePrint = [this](plat::TQuickRep* s, bool& p) { QuickRepBeforePrint(s, p); };
    OnNeedData = [this](plat::TObject* s, bool& mais) { QuickRepNeedData(s, mais); };
    OnPreview = [this](plat::TObject* sender) { QuickRepPreview(sender); };
}

void TRepConsistido::QuickRepPreview(plat::TObject* Sender)
{
    TRepDados::QuickRepPreview(Sender);
    PreencherRotulosEstacao(Estacao);
}

void TRepConsistido::QuickRepBeforePrint(plat::TQuickRep*, bool& PrintReport)
{
    PrintReport = true;
    Linha = 1;
    const grid::TtsGrid* grade = Grade();
    NumLinhas = grade != nullptr ? grade->Rows() : 0;
}

void TRepConsistido::QuickRepNeedData(plat::TObject*, bool& MoreData) { MoreData = Linha < NumLinhas; }

void TRepConsistido::QRSubDetail2BeforePrint(plat::TQRBand*, bool&)
{
    qrlAno->SetCaption(Celula(1, Linha));
    for (int k = 0; k <= 12; ++k)
        qrlValApoio[k]->SetCaption(Celula(k + 2, Linha));
    ++Linha;
}

void TRepConsistido::qrbTotalMensalBeforePrint(plat::TQRBand*, bool&)
{
    for (int k = 0; k < 12; ++k)
        qrlValTotal[k]->SetCaption(Celula(k + 2, Linha));
}

}  // namespace reports

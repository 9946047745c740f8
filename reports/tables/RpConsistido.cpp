// The consisted totals report, driven by need-data events over the rows of the
// results window's consisted grid: rows 1 to n - 1 are the years, row n the
// means. The grid already holds the values formatted, so its cells print as
// they stand.
#include "reports/tables/RpConsistido.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/analysis/results/Result.h"
#include "grid/control/plain/Grid.h"
#include "platform/report/QRShape.h"
#include "platform/rtl/variant/Variant.h"
#include "reports/shared/RotulosNaLinha.h"

namespace reports {

namespace {

// Between two columns, and on each side of a vertical line.
const int kFolga = 4;
// The values print in the report's 10 points, the month headings in 7; a table
// too wide for the page steps down to these.
const int kTamanhoValores = 10;
const int kTamanhoTitulos = 7;
const int kTamanhoMinimo = 6;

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

    // The columns are placed by DimensionarColunas before each run.
    plat::TQRBand& h = *qrbDados;
    h.SetBandType(plat::rbGroupHeader);
    h.SetHeight(72);
    Estacao = CriarRotulosEstacao(h, 4);
    NovaLinha(h, "", 42);
    const char* const meses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",    "Maio",     "Junho",
                                   "Julho",   "Agosto",    "Setembro", "Outubro",  "Novembro", "Dezembro"};
    qrlTituloAno = NovoRotulo(h, "qrlTituloAno", "Ano", 0, 50, 40);
    qrsLinhaAno = NovaLinhaVertical(h, "", 44, 44, 28);
    for (int m = 0; m < 12; ++m) {
        qrlTituloMes[m] = NovoRotulo(h, "qrlTituloMes" + std::to_string(m), meses[m], 0, 50, 40, plat::taRightJustify);
        qrlTituloMes[m]->Font().SetSize(kTamanhoTitulos);
    }
    qrsLinhaTotal = NovaLinhaVertical(h, "", 0, 44, 28);
    qrlTituloTotal = NovoRotulo(h, "qrlTituloTotal", "Total Anual", 0, 50, 40, plat::taRightJustify);

    QRSubDetail2 = NovoSubDetalhe(*this, "QRSubDetail2", this, 17);
    QRSubDetail2->SetHeaderBand(qrbDados);
    qrlAno = NovoRotulo(*QRSubDetail2, "qrlAno", "", 0, 1, 40);
    for (int k = 0; k <= 12; ++k)
        qrlValApoio[k] = NovoRotulo(*QRSubDetail2, "qrlValApoio" + std::to_string(k), "", 0, 1, 40,
                                    plat::taRightJustify);
    QRSubDetail2->OnNeedData = [this](plat::TObject* s, bool& mais) { QuickRepNeedData(s, mais); };
    QRSubDetail2->BeforePrint = [this](plat::TQRBand* b, bool& p) { QRSubDetail2BeforePrint(b, p); };

    qrbTotalMensal = NovaBanda(*this, "qrbTotalMensal", plat::rbGroupFooter, 20);
    qrbTotalMensal->Frame().DrawTop = true;
    qrlMedia = NovoRotulo(*qrbTotalMensal, "qrlMedia", "Média", 0, 3, 40);
    for (int k = 0; k < 12; ++k)
        qrlValTotal[k] = NovoRotulo(*qrbTotalMensal, "qrlValTotal" + std::to_string(k), "", 0, 3, 40,
                                    plat::taRightJustify);
    qrbTotalMensal->BeforePrint = [this](plat::TQRBand* b, bool& p) { qrbTotalMensalBeforePrint(b, p); };
    QRSubDetail2->SetFooterBand(qrbTotalMensal);
    QRBand1 = NovaBanda(*this, "QRBand1", plat::rbGroupHeader, 0);
    DimensionarColunas();

    BeforePrint = [this](plat::TQuickRep* s, bool& p) { QuickRepBeforePrint(s, p); };
    OnNeedData = [this](plat::TObject* s, bool& mais) { QuickRepNeedData(s, mais); };
    OnPreview = [this](plat::TObject* sender) { QuickRepPreview(sender); };
}

void TRepConsistido::DimensionarColunas()
{
    const grid::TtsGrid* grade = Grade();
    const int linhas = grade != nullptr ? grade->Rows() : 0;
    // Column 0 the year, 1 to 12 the months, 13 the annual total; each with the
    // labels printed in it, heading first.
    std::vector<plat::TQRLabel*> colunas[14];
    colunas[0] = {qrlTituloAno, qrlAno, qrlMedia};
    for (int m = 0; m < 12; ++m)
        colunas[m + 1] = {qrlTituloMes[m], qrlValApoio[m], qrlValTotal[m]};
    colunas[13] = {qrlTituloTotal, qrlValApoio[12]};
    const auto larguras = [&](int tamanho) {
        for (plat::TQRLabel* rotulo : colunas[0])
            rotulo->Font().SetSize(tamanho);
        for (int c = 1; c < 14; ++c)
            for (std::size_t i = 0; i < colunas[c].size(); ++i)
                colunas[c][i]->Font().SetSize(i == 0 && c < 13 ? std::min(tamanho, kTamanhoTitulos) : tamanho);
        std::vector<int> l(14, 0);
        for (int c = 0; c < 14; ++c) {
            double maior = colunas[c][0]->PrintTextWidth(colunas[c][0]->Caption());
            if (c == 0)
                maior = std::max(maior, qrlMedia->PrintTextWidth(qrlMedia->Caption()));
            // The grid's column c + 1 holds what this column prints, the means in its last row.
            for (int linha = 1; linha <= linhas; ++linha)
                maior = std::max(maior, colunas[c][1]->PrintTextWidth(Celula(c + 1, linha)));
            l[static_cast<std::size_t>(c)] = static_cast<int>(std::ceil(maior)) + 1;
        }
        return l;
    };
    std::vector<int> l;
    for (int tamanho = kTamanhoValores; tamanho >= kTamanhoMinimo; --tamanho) {
        l = larguras(tamanho);
        int total = 4 * kFolga;
        for (int w : l)
            total += w;
        total += 11 * kFolga;
        if (total <= kLarguraUtil)
            break;
    }
    int x = 0;
    const auto coloca = [&](int c) {
        for (plat::TQRLabel* rotulo : colunas[c]) {
            rotulo->SetLeft(x);
            rotulo->SetWidth(l[static_cast<std::size_t>(c)]);
        }
        x += l[static_cast<std::size_t>(c)];
    };
    coloca(0);
    qrsLinhaAno->SetLeft(x + kFolga);
    x += 2 * kFolga;
    for (int c = 1; c <= 12; ++c) {
        coloca(c);
        x += c < 12 ? kFolga : 0;
    }
    qrsLinhaTotal->SetLeft(x + kFolga);
    x += 2 * kFolga;
    coloca(13);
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
    DimensionarColunas();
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

// The index report. The table is read from the results window's grid of years and
// index values (its cells by data column 1 and 2, its data rows from 1), one line
// of four pairs per record of the sub-detail band; a grid without a year prints
// no line.
#include "reports/charts/RpGrafIndice.h"

#include "app/analysis/results/Result.h"
#include "grid/control/plain/Grid.h"
#include "platform/report/QRBand.h"
#include "platform/report/QRImage.h"
#include "platform/report/QRShape.h"
#include "reports/charts/RpGrafico.h"

namespace reports {

namespace {

plat::TQRLabel* Rotulo(plat::TQRBand& banda, const std::string& nome, const std::string& texto, int left)
{
    auto* rotulo = new plat::TQRLabel(banda.Owner());
    rotulo->SetName(nome);
    rotulo->SetParent(&banda);
    rotulo->SetLeft(left);
    rotulo->SetTop(2);
    rotulo->SetCaption(texto);
    return rotulo;
}

grid::TtsGrid* Tabela()
{
    app::TfrmResult* resultado = app::frmResult();
    return resultado != nullptr ? resultado->sgIndPlu : nullptr;
}

// A pair's place across the page: year, then index.
constexpr int LarguraPar = 180;
constexpr int RecuoIndice = 70;

}  // namespace

// Form -------------------------------------------------------------------------------

TRepGrafIndice::TRepGrafIndice(plat::TComponent* owner) : TRepDados(owner)
{
    SetName("RepGrafIndice");
    QRBand1 = NovaBandaTitulo(*this, 66, Estacao, QRShape1);
    QRImage1 = NovaImagemGrafico(*QRBand1, 56);

    QRBand2 = new plat::TQRBand(this);
    QRBand2->SetName("QRBand2");
    QRBand2->SetParent(this);
    QRBand2->SetBandType(plat::rbColumnHeader);
    QRBand2->SetHeight(22);
    QRBand2->Frame().DrawBottom = true;
    for (int i = 0; i < 4; ++i) {
        const std::string n = i == 0 ? "" : std::to_string(i + 1);
        Rotulo(*QRBand2, "qrlTituloAno" + n, "Ano", i * LarguraPar)->Font().SetStyle(plat::fsBold);
        Rotulo(*QRBand2, "qrlTituloIndice" + n, "Índice", i * LarguraPar + RecuoIndice)->Font().SetStyle(plat::fsBold);
    }

    QRSubDetail1 = new plat::TQRSubDetail(this);
    QRSubDetail1->SetName("QRSubDetail1");
    QRSubDetail1->SetParent(this);
    QRSubDetail1->SetMaster(this);
    QRSubDetail1->SetHeight(20);
    plat::TQRLabel** rotulos[4][2] = {{&qrlAno, &qrlIndice}, {&qrlAno2, &qrlIndice2}, {&qrlAno3, &qrlIndice3},
                                       {&qrlAno4, &qrlIndice4}};
    for (int i = 0; i < 4; ++i) {
        const std::string n = i == 0 ? "" : std::to_string(i + 1);
        *rotulos[i][0] = Rotulo(*QRSubDetail1, "qrlAno" + n, "", i * LarguraPar);
        *rotulos[i][1] = Rotulo(*QRSubDetail1, "qrlIndice" + n, "", i * LarguraPar + RecuoIndice);
    }
    QRSubDetail1->OnNeedData = [this](plat::TObject* s, bool& mais) { QRSubDetail1NeedData(s, mais); };
    QRSubDetail1->BeforePrint = [this](plat::TQRBand* b, bool& imprime) { QRSubDetail1BeforePrint(b, imprime); };
    OnNeedData = [this](plat::TObject* s, bool& mais) { QuickRepNeedData(s, mais); };
    OnPreview = [this](plat::TObject* s) { QuickRepPreview(s); };
    qrbDados->SetEnabled(false);
}

std::array<std::pair<plat::TQRLabel*, plat::TQRLabel*>, 4> TRepGrafIndice::Pares() const
{
    return {{{qrlAno, qrlIndice}, {qrlAno2, qrlIndice2}, {qrlAno3, qrlIndice3}, {qrlAno4, qrlIndice4}}};
}

// Preparation and run -------------------------------------------------------------------

void TRepGrafIndice::PrepararGrafico(plat::TCustomChart& Grafico, const std::string& Titulo)
{
    qrlTitulo->SetCaption(Titulo);
    SalvarGraficoEmBranco(Grafico);
}

int TRepGrafIndice::LinhasDaTabela()
{
    const grid::TtsGrid* tabela = Tabela();
    return tabela != nullptr ? tabela->Rows() + 1 : 0;
}

void TRepGrafIndice::Recomeca()
{
    Linha = 1;
    Fim = Linha >= LinhasDaTabela();
}

void TRepGrafIndice::Executar()
{
    PreencherRotulosEstacao(Estacao);
    CarregarGrafico(*QRImage1);
    Recomeca();
    ExecutarConformeModo();
}

// Events --------------------------------------------------------------------------------

void TRepGrafIndice::QuickRepPreview(plat::TObject* Sender)
{
    TRepDados::QuickRepPreview(Sender);
    Recomeca();
    for (const auto& [ano, indice] : Pares()) {
        ano->SetCaption("");
        indice->SetCaption("");
    }
    CarregarGrafico(*QRImage1);
}

void TRepGrafIndice::QuickRepNeedData(plat::TObject*, bool& MoreData) { MoreData = !Fim; }

void TRepGrafIndice::QRSubDetail1NeedData(plat::TObject*, bool& MoreData) { MoreData = !Fim; }

void TRepGrafIndice::QRSubDetail1BeforePrint(plat::TQRBand*, bool&)
{
    grid::TtsGrid* tabela = Tabela();
    const int linhas = LinhasDaTabela();
    for (const auto& [ano, indice] : Pares()) {
        if (tabela != nullptr && Linha < linhas) {
            ano->SetCaption(plat::VarToStr(tabela->Cell(1, Linha)));
            indice->SetCaption(plat::VarToStr(tabela->Cell(2, Linha)));
            ++Linha;
        } else {
            ano->SetCaption("");
            indice->SetCaption("");
        }
    }
    Fim = Linha >= linhas;
}

}  // namespace reports

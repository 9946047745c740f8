// The two-chart report. The pages come from need-data events: the report's one
// record runs the sub-detail band, whose records are the chart pages, each forced
// onto a page of its own; the picture is saved and loaded just before its band
// prints, so the annual hietogram, moved a page after each, prints page by page.
#include "reports/charts/RpGrafico2.h"

#include "app/analysis/setup/Main.h"
#include "engine/calculo/TipoCalculo.h"
#include "platform/chart/Chart.h"
#include "platform/report/QRBand.h"
#include "platform/report/QRImage.h"
#include "platform/report/QRShape.h"
#include "reports/charts/RpGrafico.h"

namespace reports {

namespace {
const char* const TituloHietogramas = "Hietogramas";
}

// Form -------------------------------------------------------------------------------

TRepGrafico2::TRepGrafico2(plat::TComponent* owner) : TRepDados(owner)
{
    SetName("RepGrafico2");
    QRBand1 = NovaBandaTitulo(*this, 56, Estacao, QRShape1);

    QRSubDetail1 = new plat::TQRSubDetail(this);
    QRSubDetail1->SetName("QRSubDetail1");
    QRSubDetail1->SetParent(this);
    QRSubDetail1->SetMaster(this);
    QRSubDetail1->SetHeight(20);
    // One chart a page.
    QRSubDetail1->SetForceNewPage(true);
    QRImage1 = NovaImagemGrafico(*QRSubDetail1, 10);
    QRSubDetail1->OnNeedData = [this](plat::TObject* s, bool& mais) { QRSubDetail1NeedData(s, mais); };
    QRSubDetail1->BeforePrint = [this](plat::TQRBand* b, bool& imprime) { QRSubDetail1BeforePrint(b, imprime); };
    OnNeedData = [this](plat::TObject* s, bool& mais) { QuickRepNeedData(s, mais); };
    qrbDados->SetHeight(0);
}

// Preparation and run -------------------------------------------------------------------

void TRepGrafico2::PrepararGraficos(plat::TCustomChart& Grafico1_, plat::TCustomChart& Grafico2_,
                                    const std::string& Titulo)
{
    qrlTitulo->SetCaption(Titulo);
    Grafico1 = &Grafico1_;
    Grafico2 = &Grafico2_;
    // The pages save their charts as they print; a picture that cannot be written
    // is told now, before a preview opens, with the first chart saved once.
    SalvarGraficoEmBranco(Grafico1_);
}

bool TRepGrafico2::Hietogramas() const { return qrlTitulo->Caption() == TituloHietogramas; }

void TRepGrafico2::Executar()
{
    PreencherRotulosEstacao(Estacao);
    Pagina = 1;
    if (!Hietogramas() || Grafico2 == nullptr) {
        UltimaPagina = 2;
    } else {
        UltimaPagina = Grafico2->NumPages() + 1;
        Grafico2->SetPage(1);
        const app::TfrmMain* main = app::frmMain();
        if (main != nullptr && main->Calculo().TipoCalculo == engine::tcAnual)
            Pagina = 2;
    }
    ExecutarConformeModo();
}

// Events --------------------------------------------------------------------------------

void TRepGrafico2::QuickRepNeedData(plat::TObject*, bool& MoreData) { MoreData = UltimaPagina >= Pagina; }

void TRepGrafico2::QRSubDetail1NeedData(plat::TObject*, bool& MoreData) { MoreData = UltimaPagina >= Pagina; }

void TRepGrafico2::QRSubDetail1BeforePrint(plat::TQRBand*, bool& PrintBand)
{
    plat::TCustomChart* grafico = Pagina == 1 ? Grafico1 : Grafico2;
    if (grafico == nullptr) {
        // A report never prepared has no chart to print.
        PrintBand = false;
        ++Pagina;
        return;
    }
    SalvarGraficoEmBranco(*grafico);
    CarregarGrafico(*QRImage1);
    if (Pagina > 1 && Hietogramas())
        grafico->NextPage();
    ++Pagina;
}

}  // namespace reports

// The charts the results window builds from Resultado: the monthly and annual
// hietograms, the double-mass curves of the raw and the consisted series against
// the mean of the supports, the pluviometric index with its table, and the chart
// of the monthly series bound to Resultado while its page is shown; with their
// controls and the copies to the clipboard.
//
// The accepted series is the analyst's: a row marked to be saved counts with its
// second-correction value, any other with the station's value. A month's mean is
// its sum divided by the values that were really there for it, so a period that
// starts late in a year, or lies inside one, gives true means and an empty bar for
// a month without values. A year with an empty value is incomplete: an empty bar,
// no index, but its values still count in the double-mass sums.
#include "app/analysis/results/Result.h"

#include <algorithm>
#include <vector>

#include "app/analysis/shared/CoresEstacoes.h"
#include "app/analysis/setup/Main.h"
#include "engine/principal/ServicosPrincipal.h"
#include "grid/control/plain/Grid.h"
#include "platform/chart/BarSeries.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/StdCtrls.h"

namespace app {

namespace {

// At most twelve year labels along an axis.
int PassoDosAnos(int anos)
{
    for (const int passo : {1, 2, 5, 10})
        if (anos <= 12 * passo)
            return passo;
    return (anos + 119) / 120 * 10;
}

const char* const MesesAbreviados[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                          "jul", "ago", "set", "out", "nov", "dez"};

bool Vazio(const plat::TField* campo) { return campo == nullptr || campo->IsNull(); }

// What a year of the period gathered.
struct Ano {
    double total = 0;      // accepted series
    bool completo = true;  // no accepted value missing
    double bruto = 0;      // the station's own values
    double apoios = 0;     // every support's values
};

}  // namespace

// Building ------------------------------------------------------------------------------

void TfrmResult::MontarGraficos()
{
    for (plat::TChartSeries* s : std::initializer_list<plat::TChartSeries*>{
             seriesHMensal, seriesHAnual, SeriesBrutos, SeriesConsistidos, seriesIndicePlu, seriesIndicePlu1})
        s->Clear();
    sgIndPlu->ClearStoredData();
    sgIndPlu->SetStoreData(true);
    sgIndPlu->SetRows(0);
    if (!adoqResultado->Active() || adoqResultado->IsEmpty())
        return;

    const plat::TBookmark atual = adoqResultado->GetBookmark();
    adoqResultado->DisableControls();
    adoqResultado->Last();
    UltimaData = adoqResultado->FieldByName("Data")->AsDateTime();
    adoqResultado->First();
    PrimeiraData = adoqResultado->FieldByName("Data")->AsDateTime();
    const int ano1 = plat::YearOf(PrimeiraData);
    const int anos = plat::YearOf(UltimaData) - ano1 + 1;

    std::vector<Ano> porAno(static_cast<std::size_t>(anos));
    double somaMes[13] = {};
    int contaMes[13] = {};
    const int nApoios = TotalApoios();
    std::vector<const plat::TField*> apoios;
    for (int i = 0; i < nApoios; ++i)
        apoios.push_back(adoqResultado->FindField("Apoio" + std::to_string(i)));
    const plat::TField* data = adoqResultado->FieldByName("Data");
    const plat::TField* gravar = adoqResultado->FieldByName("Gravar");
    const plat::TField* observd = adoqResultado->FieldByName("Observd");
    const plat::TField* ocorr2 = adoqResultado->FieldByName("Ocorr2");
    for (; !adoqResultado->Eof(); adoqResultado->Next()) {
        const int m = plat::MonthOf(data->AsDateTime());
        const int k = plat::YearOf(data->AsDateTime()) - ano1;
        if (k < 0 || k >= anos)
            continue;
        Ano& ano = porAno[static_cast<std::size_t>(k)];
        const plat::TField* valor = !gravar->IsNull() && gravar->AsBoolean() ? ocorr2 : observd;
        if (Vazio(valor)) {
            ano.completo = false;
        } else {
            somaMes[m] += valor->AsFloat();
            ++contaMes[m];
            ano.total += valor->AsFloat();
        }
        if (!Vazio(observd))
            ano.bruto += observd->AsFloat();
        for (const plat::TField* apoio : apoios)
            if (!Vazio(apoio))
                ano.apoios += apoio->AsFloat();
    }
    if (adoqResultado->BookmarkValid(atual))
        adoqResultado->GotoBookmark(atual);
    adoqResultado->EnableControls();

    for (int m = 1; m <= 12; ++m) {
        if (contaMes[m] > 0)
            seriesHMensal->Add(somaMes[m] / contaMes[m], MesesAbreviados[m - 1], plat::clBlue);
        else
            seriesHMensal->AddNull(MesesAbreviados[m - 1]);
    }

    double soma = 0;
    int completos = 0;
    for (const Ano& ano : porAno)
        if (ano.completo) {
            soma += ano.total;
            ++completos;
        }
    const double media = completos > 0 ? soma / completos : 0;

    sgIndPlu->SetRows(anos);
    double ct = 0;
    double cb = 0;
    double cs = 0;
    bool acimaDeDois = false;
    for (int k = 0; k < anos; ++k) {
        const Ano& ano = porAno[static_cast<std::size_t>(k)];
        const int y = ano1 + k;
        const std::string rotulo = std::to_string(y);
        ct += ano.total;
        cb += ano.bruto;
        cs += nApoios > 0 ? ano.apoios / nApoios : 0;
        sgIndPlu->SetCell(1, k + 1, plat::Variant(rotulo));
        if (ano.completo) {
            seriesHAnual->Add(ano.total, rotulo, plat::clBlue);
            if (media > 0) {
                const double indice = ano.total / media;
                seriesIndicePlu->AddXY(y, indice);
                sgIndPlu->SetCell(2, k + 1, plat::Variant(plat::FormatFloat("0.00", indice)));
                acimaDeDois = acimaDeDois || indice > 2;
            }
        } else {
            seriesHAnual->AddNull(rotulo);
            seriesIndicePlu->AddNullXY(y, 0, rotulo);
            sgIndPlu->SetCell(2, k + 1, plat::Variant(std::string()));
        }
        SeriesBrutos->AddXY(cs, cb, rotulo, plat::clRed);
        SeriesConsistidos->AddXY(cs, ct, rotulo, plat::clRed);
    }

    // Years a person can read side by side: every year up to a dozen, else every
    // second, fifth or tenth; the double-mass curves mark their years alike.
    const int passo = PassoDosAnos(anos);
    plat::TChartAxis& anosIndice = dbcIndicePlu->BottomAxis();
    anosIndice.SetMinMax(ano1, ano1 + anos - 1);
    anosIndice.SetIncrement(passo);
    for (plat::TLineSeries* s : {SeriesBrutos, SeriesConsistidos})
        s->Marks().SetDrawEvery(passo);
    seriesIndicePlu1->AddXY(ano1, 1);
    seriesIndicePlu1->AddXY(ano1 + anos - 1, 1);
    if (acimaDeDois)
        dbcIndicePlu->LeftAxis().SetAutomatic(true);
    else
        dbcIndicePlu->LeftAxis().SetMinMax(0, 2);
    for (plat::TCustomChart* g : std::initializer_list<plat::TCustomChart*>{
             chartHMensais, chartHAnual, DBChartBrutos, DBChartConsistidos, dbcIndicePlu})
        g->ScheduleRedraw();
}

// The monthly chart ---------------------------------------------------------------------

plat::TLineSeries* TfrmResult::SerieMensal(int j) const
{
    return j >= 0 && j < static_cast<int>(SeriesMensais.size()) ? SeriesMensais[static_cast<std::size_t>(j)] : nullptr;
}

void TfrmResult::MontarListaGraficoMensal()
{
    const TfrmMain& main = Main();
    plat::TCheckListItems& lista = clbListaEstacao->Items();
    lista.Clear();
    lista.Add(CodigoEstacao + " - " + main.NomeEstacao + " - Dados Brutos");
    lista.Add(CodigoEstacao + " - " + main.NomeEstacao + " - Dados Consistidos");
    SeriesMensais[0]->SetTitle("Bruto");
    SeriesMensais[0]->SetSeriesColor(plat::clGray);
    SeriesMensais[1]->SetTitle("Consistido");
    SeriesMensais[1]->SetSeriesColor(CoresEstacoes[0]);
    plat::TADOQuery nomes(nullptr);
    nomes.SetConnection(&engine::ConexaoTrabalho());
    nomes.SetSQL("SELECT Codigo, Nome FROM TempIdentificacao");
    nomes.Open();
    const int n = std::min(TotalApoios(), static_cast<int>(SeriesMensais.size()) - 2);
    for (int i = 0; i < n; ++i) {
        const std::string codigo = main.Calculo().Apoios->Strings(i);
        std::string nome;
        if (nomes.Locate("Codigo", plat::Variant(static_cast<std::int64_t>(plat::StrToInt64(plat::Trim(codigo))))))
            nome = nomes.FieldByName("Nome")->AsString();
        lista.Add(codigo + " - " + nome);
        plat::TLineSeries* s = SerieMensal(i + 2);
        s->SetTitle(codigo);
        s->SetSeriesColor(CoresEstacoes[static_cast<std::size_t>(i + 1)]);
    }
    for (int j = 0; j < lista.Count(); ++j)
        clbListaEstacao->SetChecked(j, j == 1);
    clbListaEstacaoClickCheck(clbListaEstacao);
}

void TfrmResult::LigarSeriesMensais(bool ligar)
{
    const int itens = clbListaEstacao->Items().Count();
    for (int j = 0; j < itens; ++j) {
        plat::TLineSeries* s = SerieMensal(j);
        if (s == nullptr)
            continue;
        std::string campo;
        if (ligar)
            campo = j == 0 ? "Observd" : j == 1 ? "Ocorr2" : "Apoio" + std::to_string(j - 2);
        s->XValues().SetDateTime(true);
        s->XValues().SetValueSource(ligar ? "Data" : "");
        s->YValues().SetValueSource(campo);
        s->SetDataSource(ligar ? static_cast<plat::TDataSet*>(adoqResultado) : nullptr);
        if (ligar)
            s->CheckDataSource();
    }
    chartDadosChuva->ScheduleRedraw();
}

void TfrmResult::clbListaEstacaoClickCheck(plat::TObject*)
{
    for (int j = 0; j < clbListaEstacao->Items().Count(); ++j)
        if (plat::TLineSeries* s = SerieMensal(j))
            s->SetActive(clbListaEstacao->Checked(j));
}

void TfrmResult::btnMarcarGrafDadosClick(plat::TObject* Sender)
{
    for (int j = 0; j < clbListaEstacao->Items().Count(); ++j)
        clbListaEstacao->SetChecked(j, true);
    clbListaEstacaoClickCheck(Sender);
}

void TfrmResult::btnDesmarcarGrafDadosClick(plat::TObject* Sender)
{
    for (int j = 0; j < clbListaEstacao->Items().Count(); ++j)
        clbListaEstacao->SetChecked(j, false);
    clbListaEstacaoClickCheck(Sender);
}

void TfrmResult::btnZoom3Click(plat::TObject*) { chartDadosChuva->UndoZoom(); }

// The double-mass curves and the hietograms ---------------------------------------------

void TfrmResult::cbVerAnosClick(plat::TObject*)
{
    for (plat::TLineSeries* s : {SeriesBrutos, SeriesConsistidos})
        s->Marks().SetVisible(cbVerAnos->Checked());
    DBChartBrutos->ScheduleRedraw();
    DBChartConsistidos->ScheduleRedraw();
}

void TfrmResult::btnZoom2Click(plat::TObject*)
{
    DBChartBrutos->UndoZoom();
    DBChartConsistidos->UndoZoom();
}

void TfrmResult::MostrarPaginasAnos()
{
    chartHAnual->SetPage(1);
    const bool paginas = chartHAnual->NumPages() > 1;
    for (plat::TControl* c : std::initializer_list<plat::TControl*>{lblAnos, btnPageAnt, btnPageProx})
        c->SetVisible(paginas);
    btnPageAnt->SetEnabled(false);
    btnPageProx->SetEnabled(true);
}

void TfrmResult::btnPageProxClick(plat::TObject*)
{
    chartHAnual->NextPage();
    btnPageProx->SetEnabled(chartHAnual->Page() < chartHAnual->NumPages());
    btnPageAnt->SetEnabled(true);
}

void TfrmResult::btnPageAntClick(plat::TObject*)
{
    chartHAnual->PreviousPage();
    btnPageAnt->SetEnabled(chartHAnual->Page() > 1);
    btnPageProx->SetEnabled(true);
}

// Copies --------------------------------------------------------------------------------

void TfrmResult::Copiarparaareadetransferncia1Click(plat::TObject*) { chatDiario->CopyToClipboardBitmap(); }
void TfrmResult::MenuItem1Click(plat::TObject*) { DBChartBrutos->CopyToClipboardBitmap(); }
void TfrmResult::MenuItem2Click(plat::TObject*) { DBChartConsistidos->CopyToClipboardBitmap(); }
void TfrmResult::MenuItem3Click(plat::TObject*) { chartHMensais->CopyToClipboardBitmap(); }
void TfrmResult::MenuItem4Click(plat::TObject*) { chartHAnual->CopyToClipboardBitmap(); }
void TfrmResult::MenuItem5Click(plat::TObject*) { dbcIndicePlu->CopyToClipboardBitmap(); }
void TfrmResult::btnAreaTransfClick(plat::TObject*) { chartDadosChuva->CopyToClipboardBitmap(); }

}  // namespace app

// The monthly chart window's behaviour: loading the monthly rows of the station
// and its candidates for the period and level chosen, drawing each station as a
// row of marks or as a line of totals, and the table's search.
//
// Both drawings walk the period one month at a time beside the station's rows,
// which the query gives in date order. A row is matched to its month by year and
// month, and rows that fall behind the walk (a second row of a month, a date
// that is not a first day) are passed over, so one odd row cannot hide every
// month after it.
#include "app/analysis/stationchart/GrafEstacao.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/analysis/shared/CoresEstacoes.h"
#include "app/analysis/shared/CursorDeEspera.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/hooks/RegistroRelatorios.h"
#include "app/analysis/shared/RelatorioEmCurso.h"
#include "engine/base/Funcoes.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "engine/principal/ServicosPrincipal.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"

namespace app {

namespace {

TfrmGrafEstacoes* grafAtual = nullptr;

// Months counted from year 0, so that months compare and step as numbers.
int MesAbsoluto(plat::TDateTime data) { return plat::YearOf(data) * 12 + plat::MonthOf(data) - 1; }

plat::TDateTime PrimeiroDia(int mesAbsoluto) { return plat::EncodeDate(mesAbsoluto / 12, mesAbsoluto % 12 + 1, 1); }

// A station code as the statements and filters take it: a number, never the text.
std::string CodigoNumerico(const std::string& codigo) { return std::to_string(plat::StrToInt(plat::Trim(codigo))); }

// The dataset's filter on, restored to off however the drawing ends.
class FiltroAtivo {
public:
    FiltroAtivo(plat::TDataSet& dados, const std::string& filtro) : dados_(dados)
    {
        dados_.SetFilter(filtro);
        dados_.SetFiltered(true);
    }
    ~FiltroAtivo() { dados_.SetFiltered(false); }
    FiltroAtivo(const FiltroAtivo&) = delete;
    FiltroAtivo& operator=(const FiltroAtivo&) = delete;

private:
    plat::TDataSet& dados_;
};

}  // namespace

TfrmGrafEstacoes* frmGrafEstacoes() { return grafAtual; }

TfrmGrafEstacoes::~TfrmGrafEstacoes()
{
    if (grafAtual == this)
        grafAtual = nullptr;
}

// Opening ---------------------------------------------------------------------------

void AbrirGraficoEstacoes(TfrmMain& main, const std::string& codigo, const plat::TStrings& codigos,
                          const plat::TStrings& nomes, plat::TDateTime inicio, plat::TDateTime fim)
{
    const auto janela = std::make_unique<TfrmGrafEstacoes>(&main);
    janela->Executar(codigo, codigos, nomes, inicio, fim);
}

void TfrmGrafEstacoes::Executar(const std::string& Codigo, const plat::TStrings& CodigosRecebidos,
                                const plat::TStrings& Nomes, plat::TDateTime DataIni, plat::TDateTime DataFim)
{
    grafAtual = this;
    CodigoEstacao = Codigo;
    DataInicial = DataIni;
    MostrarData(DataIni, *MesIni, *AnoIni);
    DataFinal = DataFim;
    MostrarData(DataFim, *MesFim, *AnoFim);
    cbMesLoc->SetItemIndex(0);

    cbEstacoes->Items().Clear();
    cbEstacoes->Items().Add(Codigo);
    Codigos = std::make_unique<plat::TStringList>();
    cklbEstacoes->Items().Clear();
    chartEstacoes->FreeAllSeries();
    if (plat::TLineSeries* serie = CriarSerieLinha(0))
        chartEstacoes->AddSeries(serie);
    Filtro = "EstacaoCodigo = " + CodigoNumerico(Codigo) + " or ";
    for (int i = 0; i < CodigosRecebidos.Count(); ++i) {
        const std::string codigo = CodigosRecebidos.Strings(i);
        Codigos->Add(codigo);
        cklbEstacoes->Items().Add(i < Nomes.Count() ? Nomes.Strings(i) : codigo);
        Filtro += "EstacaoCodigo = " + CodigoNumerico(codigo) + " or ";
        cbEstacoes->Items().Add(codigo);
        if (plat::TLineSeries* serie = CriarSerieLinha(i + 1))
            chartEstacoes->AddSeries(serie);
    }
    Filtro.erase(Filtro.size() - 3);
    CarregarDados();
    ShowModal();
}

plat::TLineSeries* TfrmGrafEstacoes::CriarSerieLinha(int Numero)
{
    try {
        auto serie = std::make_unique<plat::TLineSeries>(this);
        serie->SetName("LineSeries" + std::to_string(Numero));
        serie->Marks().SetVisible(false);
        serie->XValues().SetDateTime(true);
        serie->Pointer().SetDraw3D(false);
        return serie.release();  // the window owns it from here
    } catch (const plat::Exception&) {
        engine::MostraMensagem("Problemas ao criar LineSeries" + std::to_string(Numero));
        return nullptr;
    }
}

plat::TLineSeries* TfrmGrafEstacoes::Serie(int Numero) const
{
    return dynamic_cast<plat::TLineSeries*>(FindComponent("LineSeries" + std::to_string(Numero)));
}

plat::TDateTime TfrmGrafEstacoes::DataDe(const plat::TComboBox& mes, const plat::TSpinEdit& ano)
{
    return plat::EncodeDate(ano.Value(), mes.ItemIndex() + 1, 1);
}

void TfrmGrafEstacoes::MostrarData(plat::TDateTime data, plat::TComboBox& mes, plat::TSpinEdit& ano)
{
    mes.SetItemIndex(plat::MonthOf(data) - 1);
    ano.SetValue(plat::YearOf(data));
}

// Loading ---------------------------------------------------------------------------

void TfrmGrafEstacoes::CarregarDados()
{
    adoqChuvas->SetConnection(&engine::ConexaoTrabalho());
    const plat::TDateTime inicio = DataDe(*MesIni, *AnoIni);
    const plat::TDateTime fim = DataDe(*MesFim, *AnoFim);
    if (inicio.Value > fim.Value) {
        // An inverted period would read no row and clear the chart without a word.
        engine::MostraMensagem("A data inicial deve ser anterior à data final.");
        return;
    }
    DataInicial = inicio;
    DataFinal = fim;
    const std::string nivel = cbConsistidos->Checked() ? "2" : "1";
    adoqChuvas->Close();
    adoqChuvas->SetFiltered(false);
    adoqChuvas->SetSQL(" Select EstacaoCodigo, Data, Total From Chuvas  Where Data >= " +
                       engine::FormatarDataSQL(DataInicial) + " and Data <= " + engine::FormatarDataSQL(DataFinal) +
                       engine::FiltroRegistrosValidos("") + " and NivelConsistencia = " + nivel + " and (" + Filtro +
                       ")" + " Order By EstacaoCodigo, Data");
    adoqChuvas->Open();
    cbVisualizarDadosClick(this);
}

// Drawing ---------------------------------------------------------------------------

bool TfrmGrafEstacoes::ModoLinhas() const { return cbVisualizarDados->Checked(); }

void TfrmGrafEstacoes::cbVisualizarDadosClick(plat::TObject*)
{
    // The table would follow every filtering and walk of the drawings.
    dbgChuvas->SetVisible(false);
    plat::TLineSeries* estacao = Serie(0);
    if (estacao != nullptr) {
        estacao->SetActive(false);
        estacao->Clear();
    }
    AjustarModo();
    if (estacao != nullptr) {
        if (ModoLinhas())
            MostrarDadosMensais("0", CodigoEstacao, 0);
        else
            MostrarDiagrama("0", CodigoEstacao, 0);
        estacao->SetActive(cbEstacaoPrincipal->Checked());
    }
    chartEstacoes->LeftAxis().SetInverted(!ModoLinhas());
    // The axis spans the period asked for, from its first month to its last, not
    // the months that have data: a station without its first or last months shows
    // them as gaps too, and a period without data shows its own dates.
    plat::TChartAxis& inferior = chartEstacoes->BottomAxis();
    inferior.SetAutomatic(false);
    inferior.SetMinMax(DataInicial.Value, DataFinal.Value);
    PreencherApoios();
    dbgChuvas->SetVisible(true);
}

void TfrmGrafEstacoes::AjustarModo()
{
    plat::TChartAxis& esquerdo = chartEstacoes->LeftAxis();
    const bool linhas = ModoLinhas();
    if (linhas) {
        esquerdo.SetAutomatic(true);
        esquerdo.SetIncrement(0);
        esquerdo.SetAxisValuesFormat("##0.0");
        esquerdo.SetLabels(true);
        tsGrafico->SetCaption("Gráfico de Chuvas Mensais");
    } else {
        esquerdo.SetAutomatic(false);
        esquerdo.SetMaximum(10);
        esquerdo.SetAxisValuesFormat("");
        esquerdo.SetLabels(false);
        tsGrafico->SetCaption("Diagrama de Barras");
    }
    for (int i = 0; i < chartEstacoes->SeriesCount(); ++i) {
        auto* serie = dynamic_cast<plat::TLineSeries*>(chartEstacoes->Series(i));
        if (serie == nullptr)
            continue;
        // The diagram's marks are the line itself, cut flat where its months end
        // (see MostrarDiagrama); the points would bury the gaps between them.
        serie->LinePen().SetWidth(linhas ? 1 : 4);
        serie->LinePen().SetVisible(true);
        serie->LinePen().SetEndStyle(linhas ? plat::esSquare : plat::esFlat);
        serie->Pointer().SetVisible(false);
    }
    chartEstacoes->ScheduleRedraw();
}

void TfrmGrafEstacoes::PreencherApoios()
{
    const CursorDeEspera espera(plat::crHourGlass);
    for (int n = 1; n < chartEstacoes->SeriesCount(); ++n) {
        plat::TChartSeries* serie = chartEstacoes->Series(n);
        serie->SetActive(false);
        serie->Clear();
    }
    int n = 1;
    for (int i = 0; i < cklbEstacoes->Items().Count() && i < Codigos->Count(); ++i) {
        if (!cklbEstacoes->Checked(i))
            continue;
        if (ModoLinhas())
            MostrarDadosMensais(std::to_string(n), Codigos->Strings(i), n % 10);
        else
            MostrarDiagrama(std::to_string(n), Codigos->Strings(i), n % 10);
        ++n;
    }
    if (!ModoLinhas())
        chartEstacoes->LeftAxis().SetMaximum(n + 1);
}

template <class Mes>
void TfrmGrafEstacoes::PercorrerMeses(const std::string& Codigo, Mes mes)
{
    if (!adoqChuvas->Active())
        return;
    const FiltroAtivo filtro(*adoqChuvas, "EstacaoCodigo = " + CodigoNumerico(Codigo));
    adoqChuvas->First();
    const plat::TField* data = adoqChuvas->FieldByName("Data");
    const plat::TField* total = adoqChuvas->FieldByName("Total");
    const int ultimo = MesAbsoluto(DataFinal);
    for (int atual = MesAbsoluto(DataInicial); atual <= ultimo; ++atual) {
        while (!adoqChuvas->Eof() && (data->IsNull() || MesAbsoluto(data->AsDateTime()) < atual))
            adoqChuvas->Next();
        const bool temLinha = !adoqChuvas->Eof() && MesAbsoluto(data->AsDateTime()) == atual;
        mes(PrimeiroDia(atual), temLinha ? data : nullptr, temLinha ? total : nullptr);
        if (temLinha)
            adoqChuvas->Next();
    }
}

plat::TLineSeries* TfrmGrafEstacoes::SerieDaEstacao(int Numero, const std::string& Codigo, int Cor)
{
    plat::TLineSeries* serie = Serie(Numero);
    if (serie != nullptr) {
        serie->SetActive(true);
        serie->SetSeriesColor(CoresEstacoes[static_cast<std::size_t>(Cor) % CoresEstacoes.size()]);
        serie->SetTitle(Codigo);
    }
    return serie;
}

void TfrmGrafEstacoes::MostrarDadosMensais(const std::string& SerieNome, const std::string& Codigo, int Cor)
{
    plat::TLineSeries* serie = SerieDaEstacao(plat::StrToInt(SerieNome), Codigo, Cor);
    if (serie == nullptr)
        return;
    const plat::TColor cor = serie->SeriesColor();
    PercorrerMeses(Codigo, [&](plat::TDateTime mes, const plat::TField* data, const plat::TField* total) {
        if (data == nullptr)
            serie->AddNullXY(mes.Value, 0);  // a month without a row is a gap
        else if (!total->IsNull())
            serie->AddXY(data->AsDateTime().Value, total->AsFloat(), "", cor);
        else
            serie->AddNullXY(data->AsDateTime().Value, 0);
    });
}

void TfrmGrafEstacoes::MostrarDiagrama(const std::string& SerieNome, const std::string& Codigo, int Cor)
{
    const int numero = plat::StrToInt(SerieNome);
    plat::TLineSeries* serie = SerieDaEstacao(numero, Codigo, Cor);
    if (serie == nullptr)
        return;
    const plat::TColor cor = serie->SeriesColor();
    const double linha = numero + 1;
    // Each run of months with a total is one bar, from nine days before its first
    // month's date to nine days after its last month's, so a month without a
    // total leaves a gap of some six weeks however many months share the chart's
    // width: a mark per month would be wider than its month once the period is
    // long, and would bury the single gaps.
    constexpr double Folga = 9;  // days
    double inicio = 0, fim = 0;
    bool aberta = false;
    const auto fechar = [&] {
        if (!aberta)
            return;
        serie->AddXY(inicio - Folga, linha, Codigo, cor);
        serie->AddXY(fim + Folga, linha, Codigo, cor);
        serie->AddNullXY(fim + Folga, linha);
        aberta = false;
    };
    PercorrerMeses(Codigo, [&](plat::TDateTime mes, const plat::TField* data, const plat::TField* total) {
        if (data == nullptr || total->IsNull()) {
            fechar();
            return;
        }
        if (!aberta)
            inicio = mes.Value;
        fim = mes.Value;
        aberta = true;
    });
    fechar();
}

// Handlers --------------------------------------------------------------------------

void TfrmGrafEstacoes::btnAtualizarClick(plat::TObject* Sender)
{
    CarregarDados();
    pcChuvasChange(Sender);
}

void TfrmGrafEstacoes::pcChuvasChange(plat::TObject*)
{
    if (pcChuvas->ActivePageIndex() == 0)
        PreencherApoios();
}

void TfrmGrafEstacoes::cklbEstacoesClickCheck(plat::TObject* Sender) { pcChuvasChange(Sender); }

void TfrmGrafEstacoes::MarcarTodas(bool marcar)
{
    for (int i = 0; i < cklbEstacoes->Items().Count(); ++i)
        cklbEstacoes->SetChecked(i, marcar);
    pcChuvasChange(this);
}

void TfrmGrafEstacoes::btnMarcarTodasClick(plat::TObject*) { MarcarTodas(true); }
void TfrmGrafEstacoes::btnDesmarcarTodasClick(plat::TObject*) { MarcarTodas(false); }

void TfrmGrafEstacoes::BitBtn1Click(plat::TObject* Sender)
{
    std::vector<int> apoios;
    if (TfrmMain* main = frmMain())
        for (int i = 0; i < main->Apoios->Count(); ++i) {
            int codigo = 0;
            if (plat::TryStrToInt(plat::Trim(main->Apoios->Strings(i)), codigo))
                apoios.push_back(codigo);
        }
    for (int i = 0; i < cklbEstacoes->Items().Count() && i < Codigos->Count(); ++i) {
        int codigo = 0;
        const bool apoio = plat::TryStrToInt(plat::Trim(Codigos->Strings(i)), codigo) &&
                           std::find(apoios.begin(), apoios.end(), codigo) != apoios.end();
        cklbEstacoes->SetChecked(i, apoio);
    }
    pcChuvasChange(Sender);
}

void TfrmGrafEstacoes::cbEstacaoPrincipalClick(plat::TObject*)
{
    if (plat::TLineSeries* estacao = Serie(0))
        estacao->SetActive(cbEstacaoPrincipal->Checked());
}

void TfrmGrafEstacoes::btnLocalizarClick(plat::TObject*)
{
    if (cbEstacoes->Items().Count() == 0)
        return;
    if (cbEstacoes->ItemIndex() < 0)
        cbEstacoes->SetItemIndex(0);
    const plat::TDateTime data = DataDe(*cbMesLoc, *AnoLoc);
    const std::string texto = plat::DateToStr(data);
    if (data.Value < DataInicial.Value || data.Value > DataFinal.Value) {
        engine::MostraMensagem("A data " + texto + " está fora do período de análise.");
        return;
    }
    const std::string codigo = cbEstacoes->Items().Strings(cbEstacoes->ItemIndex());
    const plat::Variant chave(
        std::vector<plat::Variant>{plat::Variant(plat::StrToInt(plat::Trim(codigo))), plat::Variant(data)});
    if (!adoqChuvas->Active() || !adoqChuvas->Locate("EstacaoCodigo;Data", chave))
        engine::MostraMensagem("Não existe dados para a estação " + codigo + " na data " + texto + ".");
}

bool TfrmGrafEstacoes::MostraDados() const
{
    for (int n = 0; n < chartEstacoes->SeriesCount(); ++n) {
        const plat::TChartSeries* serie = chartEstacoes->Series(n);
        if (serie->Active())
            for (int i = 0; i < serie->Count(); ++i)
                if (!serie->IsNull(i))
                    return true;
    }
    return false;
}

void TfrmGrafEstacoes::btnZoomClick(plat::TObject*) { chartEstacoes->UndoZoom(); }

void TfrmGrafEstacoes::pcChuvasResize(plat::TObject*)
{
    // Measured from the page control, as designed, but never below the page that
    // holds it, where its lower part would be cut off.
    btnZoom->SetLeft(std::min(pcChuvas->Width() - 100, tsGrafico->Width() - btnZoom->Width() - 4));
    btnZoom->SetTop(std::min(pcChuvas->Height() - 50, tsGrafico->Height() - btnZoom->Height() - 4));
}

void TfrmGrafEstacoes::Copiarparaareadetransferncia1Click(plat::TObject*) { chartEstacoes->CopyToClipboardBitmap(); }

void TfrmGrafEstacoes::btnRelatResultClick(plat::TObject*)
{
    const TRelatorioGraficoEstacoes& relatorio = RelatorioGraficoEstacoes();
    if (!relatorio || !Enabled())
        return;
    // An empty chart on paper says nothing of why it is empty.
    if (!MostraDados()) {
        engine::MostraMensagem("Não há dados no período de " + engine::FormatarMesAno(DataInicial) + " a " +
                               engine::FormatarMesAno(DataFinal) + ".");
        return;
    }
    const TRelatorioEmCurso emCurso(*this);
    relatorio(*chartEstacoes, tsGrafico->Caption());
}

void TfrmGrafEstacoes::FormActivate(plat::TObject*)
{
    if (dbgChuvas->Cols() >= 1)
        dbgChuvas->DBCol(1)->SetWidth(63);
    pcChuvas->SetActivePage(tsGrafico);
}

void TfrmGrafEstacoes::FormClose(plat::TObject*, plat::TCloseAction&)
{
    Codigos->Clear();
    chartEstacoes->FreeAllSeries();
}

void TfrmGrafEstacoes::btnFecharClick(plat::TObject*) { Close(); }

}  // namespace app

// The daily chart of the results window: one line per station over a range of days
// of one month, read from the daily rows the daily page shows (ChuvasTemp), with
// the range moved in standard five-day windows and the month moved through
// Resultado.
//
// A day without a value is a gap in its line, not a fall to zero, and the chart
// ends at the month's last day: a range running past it (30 February) draws the
// days the month has.
#include "app/analysis/results/Result.h"

#include <algorithm>
#include <optional>

#include "app/analysis/shared/CoresEstacoes.h"
#include "app/analysis/setup/Main.h"
#include "engine/base/Funcoes.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/SpinEdit.h"

namespace app {

namespace {

std::string DoisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The first day of the month a text "mm/aaaa" (or "m/aaaa") names; none for any other text.
std::optional<plat::TDateTime> MesDigitado(const std::string& texto)
{
    const std::size_t barra = texto.find('/');
    if (barra == std::string::npos)
        return std::nullopt;
    const std::string mes = texto.substr(0, barra);
    const std::string ano = texto.substr(barra + 1);
    const auto digitos = [](const std::string& t, std::size_t de, std::size_t ate) {
        return t.size() >= de && t.size() <= ate && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digitos(mes, 1, 2) || !digitos(ano, 4, 4))
        return std::nullopt;
    const int m = std::stoi(mes);
    if (m < 1 || m > 12)
        return std::nullopt;
    return plat::EncodeDate(std::stoi(ano), m, 1);
}

// 1-5, 6-10, ... 21-25 and 26-31.
bool JanelaPadrao(int ini, int fim) { return (ini % 5 == 1 && fim == ini + 4) || (ini == 26 && fim == 31); }

// Both days set quietly, so the step draws once.
void DefineDias(plat::TSpinEdit& primeiro, plat::TSpinEdit& ultimo, int ini, int fim)
{
    const plat::TNotifyEvent aoMudar = primeiro.OnChange;
    primeiro.OnChange = nullptr;
    ultimo.OnChange = nullptr;
    primeiro.SetValue(ini);
    ultimo.SetValue(fim);
    primeiro.OnChange = aoMudar;
    ultimo.OnChange = aoMudar;
}

}  // namespace

// Drawing -------------------------------------------------------------------------------

void TfrmResult::DesenharGraficoDiario()
{
    for (plat::TFastLineSeries* s : SeriesDiarias) {
        s->SetActive(false);
        s->Clear();
    }
    if (spedDiaIni->Value() < 1)
        spedDiaIni->SetValue(1);
    if (spedDiaFim->Value() > 31)
        spedDiaFim->SetValue(31);
    if (!adoqDadosDiarios->Active() || adoqDadosDiarios->IsEmpty()) {
        chatDiario->ScheduleRedraw();
        return;
    }
    const int primeiro = spedDiaIni->Value();
    const int ultimo = std::min(spedDiaFim->Value(),
                                plat::DaysInAMonth(plat::YearOf(mesDiario_), plat::MonthOf(mesDiario_)));
    int estacao = 0;
    plat::TryStrToInt(plat::Trim(CodigoEstacao), estacao);

    const plat::TBookmark atual = adoqDadosDiarios->GetBookmark();
    adoqDadosDiarios->DisableControls();
    std::array<bool, 10> desenhada{};
    for (adoqDadosDiarios->First(); !adoqDadosDiarios->Eof(); adoqDadosDiarios->Next()) {
        const plat::TField* codigo = adoqDadosDiarios->FieldByName("EstacaoCodigo");
        if (codigo->IsNull())
            continue;
        const int numero = static_cast<int>(codigo->AsInteger());
        int r = -1;
        bool ativa = false;
        if (numero == estacao) {
            r = 0;
            ativa = cbEstacaoPrincipal->Checked();
        } else {
            for (int i = 0; i < cklbEstacoes->Items().Count() && i + 1 < static_cast<int>(SeriesDiarias.size()); ++i) {
                int apoio = 0;
                if (plat::TryStrToInt(plat::Trim(cklbEstacoes->Items().Strings(i)), apoio) && apoio == numero) {
                    r = i + 1;
                    ativa = cklbEstacoes->Checked(i);
                    break;
                }
            }
        }
        // A station's line is drawn from its first row of the month.
        if (r < 0 || desenhada[static_cast<std::size_t>(r)])
            continue;
        desenhada[static_cast<std::size_t>(r)] = true;
        plat::TFastLineSeries& serie = *SeriesDiarias[static_cast<std::size_t>(r)];
        serie.SetActive(ativa);
        for (int d = primeiro; d <= ultimo; ++d) {
            const plat::TField* valor = adoqDadosDiarios->FindField("Chuva" + DoisDigitos(d));
            if (valor == nullptr || valor->IsNull())
                serie.AddNull(DoisDigitos(d));
            else
                serie.Add(valor->AsFloat(), DoisDigitos(d));
        }
    }
    if (adoqDadosDiarios->BookmarkValid(atual))
        adoqDadosDiarios->GotoBookmark(atual);
    adoqDadosDiarios->EnableControls();
    chatDiario->ScheduleRedraw();
}

bool TfrmResult::GraficoDiarioTemDados() const
{
    for (const plat::TFastLineSeries* s : SeriesDiarias)
        if (s->Active())
            for (int i = 0; i < s->Count(); ++i)
                if (!s->IsNull(i))
                    return true;
    return false;
}

std::string TfrmResult::PeriodoGraficoDiario() const
{
    const int ano = plat::YearOf(mesDiario_);
    const int mes = plat::MonthOf(mesDiario_);
    const int ultimo = std::min(spedDiaFim->Value(), plat::DaysInAMonth(ano, mes));
    const auto data = [&](int dia) { return DoisDigitos(dia) + "/" + DoisDigitos(mes) + "/" + std::to_string(ano); };
    return data(std::max(1, spedDiaIni->Value())) + " a " + data(std::max(1, ultimo));
}

void TfrmResult::PrepararSeriesDiarias()
{
    const TfrmMain& main = Main();
    cklbEstacoes->Items().Clear();
    for (int i = 0; i < main.Calculo().Apoios->Count(); ++i) {
        cklbEstacoes->Items().Add(main.Calculo().Apoios->Strings(i));
        cklbEstacoes->SetChecked(i, true);
    }
    for (std::size_t r = 0; r < SeriesDiarias.size(); ++r) {
        SeriesDiarias[r]->SetSeriesColor(CoresEstacoes[r]);
        if (r == 0)
            SeriesDiarias[r]->SetTitle(CodigoEstacao);
        else if (static_cast<int>(r) <= main.Calculo().Apoios->Count())
            SeriesDiarias[r]->SetTitle(main.Calculo().Apoios->Strings(static_cast<int>(r) - 1));
    }
}

void TfrmResult::MostrarGraficoDiario()
{
    if (adoqResultado->IsEmpty())
        return;
    const plat::TDateTime atual = adoqResultado->FieldByName("Data")->AsDateTime();
    const plat::Variant& mesDoGrafico = dblkcbDataGraf->KeyValue();
    if (adoqDadosDiarios->Active() && mesDiario_.Value == atual.Value && !mesDoGrafico.IsEmptyOrNull() &&
        mesDoGrafico.AsDateTime().Value == atual.Value)
        DesenharGraficoDiario();
    else
        MesDoGraficoDiario();
}

void TfrmResult::MesDoGraficoDiario()
{
    if (adoqResultado->IsEmpty())
        return;
    const plat::Variant data = adoqResultado->FieldByName("Data")->Value();
    dblkcbData->SetKeyValue(data);
    dblkcbDataGraf->SetKeyValue(data);
    CarregarDadosDiarios();
    DesenharGraficoDiario();
}

// Controls ------------------------------------------------------------------------------

void TfrmResult::spedDiaIniChange(plat::TObject*) { DesenharGraficoDiario(); }
void TfrmResult::cklbEstacoesClickCheck(plat::TObject*) { DesenharGraficoDiario(); }

void TfrmResult::cbEstacaoPrincipalClick(plat::TObject*)
{
    // Only a line that was drawn can be shown again.
    SeriesDiarias[0]->SetActive(cbEstacaoPrincipal->Checked() && SeriesDiarias[0]->Count() > 0);
}

void TfrmResult::btnTodasGrafDClick(plat::TObject*)
{
    for (int i = 0; i < cklbEstacoes->Items().Count(); ++i)
        cklbEstacoes->SetChecked(i, true);
    DesenharGraficoDiario();
}

void TfrmResult::btnDMarcarGrafDClick(plat::TObject*)
{
    for (int i = 0; i < cklbEstacoes->Items().Count(); ++i)
        cklbEstacoes->SetChecked(i, false);
    DesenharGraficoDiario();
}

void TfrmResult::btnMenosCincoClick(plat::TObject*)
{
    int ini = spedDiaIni->Value();
    int fim = spedDiaFim->Value();
    if (JanelaPadrao(ini, fim)) {
        ini = std::max(1, ini - 5);
        fim = (fim == 31 ? 30 : fim) - 5;
        if (fim <= 4) {
            ini = 1;
            fim = 5;
        }
    } else {
        ini = 1;
        fim = 5;
    }
    DefineDias(*spedDiaIni, *spedDiaFim, ini, fim);
    DesenharGraficoDiario();
}

void TfrmResult::btnMaisCincoClick(plat::TObject*)
{
    int ini = spedDiaIni->Value();
    int fim = spedDiaFim->Value();
    if (JanelaPadrao(ini, fim)) {
        ini = std::min(26, ini + 5);
        fim += 5;
        if (fim >= 30)
            fim = 31;
    } else {
        ini = 1;
        fim = 5;
    }
    DefineDias(*spedDiaIni, *spedDiaFim, ini, fim);
    DesenharGraficoDiario();
}

void TfrmResult::UpDownDataClick(plat::TObject*, int Button)
{
    if (Button > 0)
        adoqResultado->Next();
    else
        adoqResultado->Prior();
    MesDoGraficoDiario();
}

void TfrmResult::dblkcbDataGrafClick(plat::TObject*)
{
    if (dblkcbDataGraf->KeyValue().IsEmptyOrNull())
        return;
    adoqResultado->Locate("Data", dblkcbDataGraf->KeyValue());
    MesDoGraficoDiario();
}

void TfrmResult::edtDataGrafConfirma()
{
    if (adoqResultado->IsEmpty())
        return;
    const std::string mostrado = engine::FormatarMesAno(adoqResultado->FieldByName("Data")->AsDateTime());
    const std::string digitado = plat::Trim(edtDataGraf->Text());
    if (digitado == mostrado)
        return;
    if (const auto mes = MesDigitado(digitado); mes && adoqResultado->Locate("Data", plat::Variant(*mes))) {
        MesDoGraficoDiario();
        return;
    }
    // Put back first: the message takes the focus out of the box, which confirms again.
    edtDataGraf->SetText(mostrado);
    const std::string faixa = PrimeiraData.Value == 0 ? std::string()
                                                      : " de " + engine::FormatarMesAno(PrimeiraData) + " a " +
                                                            engine::FormatarMesAno(UltimaData);
    engine::MostraMensagem("\"" + digitado + "\" não é um mês da análise: informe o mês e o ano (mm/aaaa)" + faixa + ".");
}

void TfrmResult::btnZoomClick(plat::TObject*) { chatDiario->UndoZoom(); }

}  // namespace app

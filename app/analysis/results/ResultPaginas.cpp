// The pages of the results window: the page rule (which commands show where, the
// daily rows following the current month), the statistics month chooser, the daily
// page, the consisted series year by year, the station colours of the grids, the
// map window in results mode, and closing.
#include "app/analysis/results/Result.h"

#include <array>
#include <map>

#include "app/analysis/shared/Ampulheta.h"
#include "app/analysis/setup/Main.h"
#include "engine/base/Funcoes.h"
#include "engine/principal/ServicosPrincipal.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Cursors.h"
#include "platform/ui/core/application/Application.h"

namespace app {

namespace {

plat::Variant Valor(grid::TtsCustomDBGrid& grade, int dataCol, const plat::Variant& dataRow)
{
    plat::Variant valor;
    grade.ReadCellValue(dataCol, dataRow, valor);
    return valor;
}

std::string Texto(const plat::TField& campo) { return campo.IsNull() ? std::string() : campo.AsString(); }

}  // namespace

// Colours -------------------------------------------------------------------------------

plat::TColor TfrmResult::CorDaEstacao(const std::string& codigo) const
{
    int numero = 0;
    if (!plat::TryStrToInt(plat::Trim(codigo), numero))
        return plat::clWindowText;
    if (codigo == CodigoEstacao)
        return plat::clBlue;
    const TfrmMain* main = frmMain();
    if (main == nullptr)
        return plat::clWindowText;
    for (int i = 0; i < main->Calculo().Apoios->Count(); ++i) {
        int apoio = 0;
        if (plat::TryStrToInt(plat::Trim(main->Calculo().Apoios->Strings(i)), apoio) && apoio == numero)
            return i < main->Calculo().Participantes->Count() && main->Calculo().Participantes->Strings(i) == "True" ? plat::clRed
                                                                                                   : plat::clWindowText;
    }
    return plat::clWindowText;
}

void TfrmResult::dbgDadosEstGetDrawInfo(plat::TObject* Sender, int, const plat::Variant& DataRow,
                                        grid::TtsDrawInfo& DrawInfo)
{
    auto* grade = dynamic_cast<grid::TtsCustomDBGrid*>(Sender);
    if (grade == nullptr || DrawInfo.Font == nullptr || !grade->DataActive())
        return;
    DrawInfo.Font->SetColor(CorDaEstacao(plat::VarToStr(Valor(*grade, 1, DataRow))));
}

void TfrmResult::dbgEstacoesGetDrawInfo(plat::TObject* Sender, int, const plat::Variant& DataRow,
                                        grid::TtsDrawInfo& DrawInfo)
{
    auto* grade = dynamic_cast<grid::TtsCustomDBGrid*>(Sender);
    if (grade == nullptr || DrawInfo.Font == nullptr || !grade->DataActive())
        return;
    DrawInfo.Font->SetColor(CorDaEstacao("0" + plat::VarToStr(Valor(*grade, 1, DataRow))));
}

void TfrmResult::dbgDadosDiariosGetDrawInfo(plat::TObject* Sender, int DataCol, const plat::Variant& DataRow,
                                            grid::TtsDrawInfo& DrawInfo)
{
    dbgEstacoesGetDrawInfo(Sender, DataCol, DataRow, DrawInfo);
    if (DiaForaDoMesDiario(DataCol))
        DrawInfo.Color = plat::clBtnFace;
}

bool TfrmResult::DiaForaDoMesDiario(int dataCol) const
{
    // Data column 1 is the station's code, then the days from 1.
    const int dia = dataCol - 1;
    return dia > 28 && dia <= 31 && mesDiario_.Value != 0 &&
           dia > plat::DaysInAMonth(plat::YearOf(mesDiario_), plat::MonthOf(mesDiario_));
}

void TfrmResult::dbgResultadoGetDrawInfo(plat::TObject*, int, const plat::Variant& DataRow, grid::TtsDrawInfo& DrawInfo)
{
    if (!dbgResultado->DataActive())
        return;
    const std::string a2 = plat::VarToStr(Valor(*dbgResultado, colA2, DataRow));
    DrawInfo.Color = !a2.empty() && a2 != " " ? plat::RGB(255, 255, 128) : plat::clWindow;
}

// The page rule -------------------------------------------------------------------------

void TfrmResult::pcResultadoChange(plat::TObject*)
{
    const Ampulheta ampulheta;
    // A report panel belongs to the page it was asked on.
    EscondePaineis();
    plat::TTabSheet* pagina = pcResultado->ActivePage();
    const bool correcoes = pagina == tsCorrecao;
    for (plat::TControl* c : std::initializer_list<plat::TControl*>{btnSalvarCorrecoes, btnMarcarTodas,
                                                                    btnDesmarcarTodas, btnExportar})
        c->SetVisible(correcoes);
    gbLegenda->SetVisible(correcoes || pagina == tsDadosEstatisticos || pagina == tsDadosDiarios);
    if (pagina == tsDadosDiarios && !adoqResultado->IsEmpty()) {
        const plat::TDateTime atual = adoqResultado->FieldByName("Data")->AsDateTime();
        if (!adoqDadosDiarios->Active() || mesDiario_.Value != atual.Value) {
            dblkcbData->SetKeyValue(plat::Variant(atual));
            CarregarDadosDiarios();
        }
    } else if (pagina == tsGrafDiario) {
        MostrarGraficoDiario();
    } else if (pagina == tsDuploAcul || pagina == tsHietograma || pagina == tsIndicePlu) {
        if (!GraficosMontados)
            MontarGraficos();
        GraficosMontados = true;
    } else if (correcoes) {
        GraficosMontados = false;
    } else if (pagina == tsDadosConsistidos) {
        PreencherConsistidos();
    } else if (pagina == tsDadosEstatisticos) {
        AtualizarEstatisticasCorrecoes();
    }
    LigarSeriesMensais(pagina == tsGrafDadosMensais);
}

void TfrmResult::dbgResultadoDblClick(plat::TObject*)
{
    if (Calculo().TipoCalculo == engine::tcAnual)
        return;
    pcResultado->SetActivePage(tsDadosDiarios);
    pcResultadoChange(pcResultado);
}

void TfrmResult::btnGraficoDiarioClick(plat::TObject*)
{
    pcResultado->SetActivePage(tsGrafDiario);
    pcResultadoChange(pcResultado);
}

// Statistics ----------------------------------------------------------------------------

void TfrmResult::cbMesChange(plat::TObject*)
{
    const int indice = cbMes->ItemIndex();
    btnAntMes->SetEnabled(indice > 0);
    btnProxMes->SetEnabled(indice < cbMes->Items().Count() - 1);
    if (cbMes->Visible()) {
        adoqCorrel->SetFilter("Mes = " + std::to_string(indice));
        const bool geral = indice == 0;
        dbgDadosEst2->SetVisible(geral);
        dbgDadosEst->SetVisible(!geral);
        lblDadosEst->SetCaption(geral ? "Dados Estatísticos Gerais" : "Dados Estatísticos de " + cbMes->Text());
    } else {
        adoqCorrel->SetFilter("Mes = 1");
        dbgDadosEst2->SetVisible(false);
        dbgDadosEst->SetVisible(true);
    }
    adoqCorrel->SetFiltered(true);
}

void TfrmResult::btnAntMesClick(plat::TObject* Sender)
{
    if (cbMes->ItemIndex() > 0) {
        cbMes->SetItemIndex(cbMes->ItemIndex() - 1);
        cbMesChange(Sender);
    }
}

void TfrmResult::btnProxMesClick(plat::TObject* Sender)
{
    if (cbMes->ItemIndex() < cbMes->Items().Count() - 1) {
        cbMes->SetItemIndex(cbMes->ItemIndex() + 1);
        cbMesChange(Sender);
    }
}

// Daily data ----------------------------------------------------------------------------

void TfrmResult::adoqResultadoAfterScroll(plat::TDataSet* DataSet)
{
    if (DataSet == nullptr || DataSet->IsEmpty())
        return;
    const plat::TDateTime data = DataSet->FieldByName("Data")->AsDateTime();
    const std::string mes = engine::FormatarMesAno(data);
    edtData->SetText(mes);
    edtDataGraf->SetText(mes);
}

void TfrmResult::UpDown1Click(plat::TObject*, int Button)
{
    if (Button > 0)
        adoqResultado->Next();
    else
        adoqResultado->Prior();
    if (adoqResultado->IsEmpty())
        return;
    dblkcbData->SetKeyValue(adoqResultado->FieldByName("Data")->Value());
    CarregarDadosDiarios();
}

void TfrmResult::dblkcbDataClick(plat::TObject*)
{
    if (dblkcbData->KeyValue().IsEmptyOrNull())
        return;
    adoqResultado->Locate("Data", dblkcbData->KeyValue());
    CarregarDadosDiarios();
}

void TfrmResult::CarregarDadosDiarios()
{
    const Ampulheta ampulheta;
    const plat::Variant escolhida = dblkcbData->KeyValue();
    const plat::TDateTime data = escolhida.IsEmptyOrNull() ? mesDiario_ : escolhida.AsDateTime();
    adoqDadosDiarios->Close();
    adoqDadosDiarios->SetConnection(&engine::ConexaoTrabalho());
    adoqDadosDiarios->SetSQL("SELECT * From ChuvasTemp X Where " + engine::FormatarDataSQL(data) +
                             " = X.Data and (X.EstacaoCodigo = " + Numero(CodigoEstacao) + " or " +
                             FiltroEstacoes + ") Order by X.EstacaoCodigo");
    // Known before the rows paint: the grid greys the days the month does not have.
    mesDiario_ = data;
    adoqDadosDiarios->Open();
}

void TfrmResult::dbgDadosDiariosDblClick(plat::TObject* Sender)
{
    if (btnAlterarDadosDiarios->Enabled())
        btnAlterarDadosDiariosClick(Sender);
}

// Consisted data ------------------------------------------------------------------------

void TfrmResult::PreencherConsistidos()
{
    const int ano1 = plat::YearOf(PrimeiraData);
    const int ano2 = plat::YearOf(UltimaData);
    const int anos = ano2 - ano1 + 1;
    // Every fill starts from empty cells.
    tsgConsistido->ClearStoredData();
    tsgConsistido->SetStoreData(true);
    tsgConsistido->SetRows(anos + 1);
    std::array<double, 13> somaMes{};
    std::array<int, 13> contaMes{};
    std::vector<double> somaAno(static_cast<std::size_t>(anos), 0.0);
    std::vector<bool> marcaAno(static_cast<std::size_t>(anos), false);
    for (int a = 0; a < anos; ++a)
        tsgConsistido->SetCell(1, a + 1, plat::Variant(std::to_string(ano1 + a)));
    tsgConsistido->SetCell(1, anos + 1, plat::Variant(std::string("Média")));

    const plat::TBookmark atual = adoqResultado->GetBookmark();
    adoqResultado->DisableControls();
    for (adoqResultado->First(); !adoqResultado->Eof(); adoqResultado->Next()) {
        const plat::TDateTime data = adoqResultado->FieldByName("Data")->AsDateTime();
        const int m = plat::MonthOf(data);
        const int linha = plat::YearOf(data) - ano1;
        if (linha < 0 || linha >= anos)
            continue;
        const auto l = static_cast<std::size_t>(linha);
        const plat::TField& gravar = *adoqResultado->FieldByName("Gravar");
        std::string texto;
        if (!gravar.IsNull() && gravar.AsBoolean()) {
            const plat::TField& ocorr2 = *adoqResultado->FieldByName("Ocorr2");
            texto = Texto(ocorr2) + " " + Texto(*adoqResultado->FieldByName("A2"));
            const double v = ocorr2.IsNull() ? 0 : ocorr2.AsFloat();
            somaMes[m] += v;
            somaAno[l] += v;
            ++contaMes[m];
            marcaAno[l] = true;
        } else {
            const plat::TField& observd = *adoqResultado->FieldByName("Observd");
            texto = Texto(observd) + "  ";
            if (!observd.IsNull()) {
                somaMes[m] += observd.AsFloat();
                somaAno[l] += observd.AsFloat();
                ++contaMes[m];
            }
        }
        tsgConsistido->SetCell(m + 1, linha + 1, plat::Variant(texto));
    }
    if (adoqResultado->BookmarkValid(atual))
        adoqResultado->GotoBookmark(atual);
    adoqResultado->EnableControls();
    for (int m = 1; m <= 12; ++m)
        tsgConsistido->SetCell(m + 1, anos + 1,
                               plat::Variant(contaMes[m] != 0 ? plat::FormatFloat("0.0", somaMes[m] / contaMes[m]) + "  "
                                                              : std::string()));
    for (int a = 0; a < anos; ++a) {
        const auto l = static_cast<std::size_t>(a);
        tsgConsistido->SetCell(14, a + 1,
                               plat::Variant(plat::FormatFloat("0.0", somaAno[l]) + " " + (marcaAno[l] ? "*" : " ")));
    }
}

// The map -------------------------------------------------------------------------------

void TfrmResult::btnMapaClick(plat::TObject*)
{
    FecharMapa();
    AbrirMapaDosResultados(Main(), this, fonteMapa_);
}

// Closing -------------------------------------------------------------------------------

bool TfrmResult::PostaEdicaoPendente()
{
    if (!adoqResultado->Active())
        return true;
    try {
        return dbgResultado->CheckEndEdit(-1, -1, true);
    } catch (const std::exception& e) {
        plat::Application().ShowException(e);
        return false;
    }
}

void TfrmResult::btnFecharClick(plat::TObject*) { Close(); }

void TfrmResult::FormClose(plat::TObject*, plat::TCloseAction& Action)
{
    FecharMapa();
    // Every way of closing comes here: what is typed in the grid is posted first, so
    // the questions and the write-back see it; a refused value keeps the window open.
    if (!PostaEdicaoPendente() || !GravarConsistencia()) {
        Action = plat::caNone;
        return;
    }
    // ChuvasTemp stays for the next opening over the same calculation.
    adotChuvasTemp->Close();
    adoqResultado->Close();
    adoqCorrel->Close();
    Action = plat::caHide;
}

}  // namespace app

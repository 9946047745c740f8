// The calculation memory report over the results window's Resultado. A row not
// kept prints nothing and takes no room. The years analysed are counted as the
// set-up window counts them, both ends included.
#include "reports/tables/RpMemoria.h"

#include "app/analysis/setup/Main.h"
#include "app/analysis/results/Result.h"
#include "engine/calculo/TipoCalculo.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/report/QRShape.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/controls/StdCtrls.h"

namespace reports {

namespace {

bool Anual()
{
    const app::TfrmMain* main = app::frmMain();
    return main != nullptr && main->Calculo().TipoCalculo == engine::tcAnual;
}

// A caption and, on its line, the named label the preview fills.
plat::TQRLabel* RotuloComValor(plat::TQRBand& banda, const std::string& legenda, int left, const std::string& nome,
                               int leftValor, int top)
{
    NovoRotulo(banda, "", legenda, left, top);
    return NovoRotulo(banda, nome, "", leftValor, top);
}

}  // namespace

// Form ---------------------------------------------------------------------------------

TRepMemoria::TRepMemoria(plat::TComponent* owner) : TRepDados(owner)
{
    SetName("RepMemoria");
    app::TfrmResult* resultado = app::frmResult();
    plat::TDataSet* dados = resultado != nullptr ? resultado->adoqResultado : nullptr;
    SetDataSet(dados);
    SetPrintIfEmpty(false);
    qrlTitulo->SetCaption("Memória de Cálculo");

    plat::TQRBand& c = *qrbCabecalhoPag;
    c.SetHeight(244);
    NovaLinha(c, "", 40);
    qrlEstacao = RotuloComValor(c, "Código:", 0, "qrlEstacao", 64, 46);
    qrlNome = RotuloComValor(c, "Estação:", 150, "qrlNome", 216, 46);
    qrlSubBacia = RotuloComValor(c, "Sub-bacia:", 500, "qrlSubBacia", 580, 46);
    qrlTipoAnalise = RotuloComValor(c, "Análise:", 0, "qrlTipoAnalise", 64, 64);
    qrlPeriodo = RotuloComValor(c, "Período:", 400, "qrlPeriodo", 464, 64);
    NovaLinha(c, "", 84);
    NovoRotulo(c, "", "Estações Utilizadas como Apoios", 0, 90)->Font().SetStyle(plat::fsBold);
    for (int i = 0; i < 9; ++i) {
        const int left = i < 5 ? 0 : 300;
        const int top = 108 + 16 * (i < 5 ? i : i - 5);
        const std::string numero = std::to_string(i + 1);
        qrlApoio[i] = RotuloComValor(c, numero + " - ", left, "qrlApoio" + numero, left + 30, top);
    }
    NovaLinha(c, "", 192);
    NovoRotulo(c, "", "Alterações Realizadas", 0, 198)->Font().SetStyle(plat::fsBold);
    NovaLinha(c, "", 216);
    NovoRotulo(c, "", "Data", 0, 222);
    NovoRotulo(c, "", "Valor Original", 110, 222, 100, plat::taRightJustify);
    NovoRotulo(c, "", "Valor Corrigido", 230, 222, 100, plat::taRightJustify);

    plat::TQRBand& d = *qrbDados;
    d.SetHeight(19);
    qrdbtData = NovoTextoBD(d, "qrdbtData", dados, "Data", 0, 1, 100);
    qrdbtData->OnPrint = [this](plat::TObject* s, std::string& v) { QRDBText1Print(s, v); };
    qrdbtObservd = NovoTextoBD(d, "qrdbtObservd", dados, "Observd", 110, 1, 100, plat::taRightJustify);
    qrdbtOcorr2 = NovoTextoBD(d, "qrdbtOcorr2", dados, "Ocorr2", 230, 1, 100, plat::taRightJustify);
    qrdbtA2 = NovoTextoBD(d, "qrdbtA2", dados, "A2", 336, 1, 12);
    for (plat::TQRDBText* t : {qrdbtObservd, qrdbtOcorr2})
        t->OnPrint = [](plat::TObject*, std::string& v) { v = NumeroDoTexto(v, "0.0"); };
    d.BeforePrint = [this](plat::TQRBand* b, bool& p) { qrbDadosBeforePrint(b, p); };

    plat::TQRBand& r = *qrbRodapePag;
    r.SetHeight(72);
    NovoRotulo(r, "", "* : Valor Inferido               D: Valor Duvidoso", 0, 4)->Font().SetStyle(plat::fsBold);
    NovaLinha(r, "", 22);
    qrlNAnos = RotuloComValor(r, "Anos Analisados:", 0, "qrlNAnos", 124, 28);
    qrlFalhas = RotuloComValor(r, "Preenchimento de Falhas:", 200, "qrlFalhas", 376, 28);
    qrlSubstituidos = RotuloComValor(r, "Dados Substituídos:", 450, "qrlSubstituidos", 592, 28);
    NovaLinha(r, "", 46);
    qrsDataHora->SetTop(52);
    qrsNumPag->SetTop(52);

    OnPreview = [this](plat::TObject* sender) { QuickRepPreview(sender); };
}

// Run-time texts and counts --------------------------------------------------------------

void TRepMemoria::QuickRepPreview(plat::TObject* Sender)
{
    TRepDados::QuickRepPreview(Sender);
    const app::TfrmMain* main = app::frmMain();
    if (main == nullptr)
        return;
    qrlNome->SetCaption(main->lblNome->Caption());
    qrlEstacao->SetCaption(main->lblCodigo->Caption());
    qrlSubBacia->SetCaption(main->SubBacia);
    switch (main->Calculo().TipoCalculo) {
    case engine::tcMensalLongoPeriodo:
        qrlTipoAnalise->SetCaption("Mensal -> Média de Longo Período");
        break;
    case engine::tcMensalMediasMensais:
        qrlTipoAnalise->SetCaption("Mensal -> Média Mensal");
        break;
    default:
        qrlTipoAnalise->SetCaption("Anual");
        break;
    }
    const std::string formato = Anual() ? "yyyy" : "mm/yyyy";
    qrlPeriodo->SetCaption(plat::FormatDateTime(formato, main->Calculo().DataInicial) + " - " +
                           plat::FormatDateTime(formato, main->Calculo().DataFinal));
    for (int i = 0; i < 9; ++i)
        qrlApoio[i]->SetCaption(i < main->Calculo().Apoios->Count() ? main->Calculo().Apoios->Strings(i) : std::string());
    qrlNAnos->SetCaption(std::to_string(plat::YearOf(main->Calculo().DataFinal) - plat::YearOf(main->Calculo().DataInicial) + 1));

    Substituidos = 0;
    Falhas = 0;
    if (plat::TDataSet* dados = DataSet(); dados != nullptr && dados->Active()) {
        dados->DisableControls();
        try {
            for (dados->First(); !dados->Eof(); dados->Next()) {
                if (!dados->FieldByName("Gravar")->AsBoolean())
                    continue;
                if (dados->FieldByName("Observd")->IsNull())
                    ++Falhas;
                else
                    ++Substituidos;
            }
        } catch (...) {
            dados->EnableControls();
            throw;
        }
        dados->EnableControls();
    }
    qrlSubstituidos->SetCaption(std::to_string(Substituidos));
    qrlFalhas->SetCaption(std::to_string(Falhas));
}

void TRepMemoria::qrbDadosBeforePrint(plat::TQRBand*, bool& PrintBand)
{
    const plat::TDataSet* dados = DataSet();
    PrintBand = dados != nullptr && dados->FieldByName("Gravar")->AsBoolean();
}

void TRepMemoria::QRDBText1Print(plat::TObject*, std::string& Value)
{
    plat::TDateTime data;
    if (!plat::TryStrToDate(Value, data))
        return;
    Value = Anual() ? std::to_string(plat::YearOf(data))
                    : AbreviaturaDoMes(plat::MonthOf(data)) + "/" + std::to_string(plat::YearOf(data));
}

}  // namespace reports

// Opening an analysis: the station's details from the chosen connection, the
// period the controls show, and the correlation of the candidates that fills the
// working table Apoios (run again by "Correlação" and by a change of processing
// type, which empties the support list chosen over the old candidates).
#include "app/analysis/setup/Main.h"

#include <memory>
#include <vector>

#include "app/analysis/shared/CursorDeEspera.h"
#include "app/analysis/shared/MensagemDeFalha.h"
#include "app/shell/shared/PeriodoEscolhido.h"
#include "engine/janelas/FrmCalculo.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "engine/principal/ServicosPrincipal.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Cursors.h"

namespace app {

namespace {

// The rainfall dates arrive as dates or as the database's text of them.
bool LeData(const plat::TField& campo, plat::TDateTime& data)
{
    if (campo.IsNull())
        return false;
    if (plat::TryIsoToDate(campo.AsString(), data))
        return true;
    try {
        data = campo.AsDateTime();
        return true;
    } catch (const plat::Exception&) {
        return false;
    }
}

// The date as the locale writes it; a text that is no date, as it stands.
std::string TextoData(const plat::TField& campo)
{
    if (campo.IsNull())
        return "";
    plat::TDateTime data;
    return LeData(campo, data) ? plat::DateToStr(data) : campo.AsString();
}

}  // namespace

std::vector<std::string> ListaParaVetor(const plat::TStrings& lista)
{
    std::vector<std::string> v;
    v.reserve(static_cast<std::size_t>(lista.Count()));
    for (int i = 0; i < lista.Count(); ++i)
        v.push_back(lista.Strings(i));
    return v;
}

// Opening ---------------------------------------------------------------------------

void TfrmMain::Executar(int Codigo, const plat::TStrings& candidatas, plat::TDateTime DataIni, plat::TDateTime DataFim)
{
    CodigoEstacao = "0" + std::to_string(Codigo);
    cbTipoCalculo->SetItemIndex(0);
    Candidatas->Clear();
    for (int i = 0; i < candidatas.Count(); ++i)
        Candidatas->Add("0" + candidatas.Strings(i));
    int ano = 0, mes = 0, dia = 0;
    DataInicial = DataIni;
    plat::DecodeDate(DataIni, ano, mes, dia);
    AnoIni->SetValue(ano);
    MesIni->SetItemIndex(mes - 1);
    DataFinal = DataFim;
    plat::DecodeDate(DataFim, ano, mes, dia);
    AnoFim->SetValue(ano);
    MesFim->SetItemIndex(mes - 1);
    periodoAceitoInicio_ = DataIni;
    periodoAceitoFim_ = DataFim;
    CarregarDadosEstacao();
    CalcularCorrelacao();
    SetCaption("TORVANE. Estação em análise: " + CodigoEstacao + " - " + NomeEstacao);
    if (adoqApoios->Active() && !adoqApoios->IsEmpty()) {
        // "Anual" asks whether the station has ten years of data, whatever period
        // the main window chose (the period has its own rule).
        NumAnos = DadosConhecidos ? plat::YearOf(DadosFim) - plat::YearOf(DadosInicio) + 1
                                  : plat::YearOf(DataFim) - plat::YearOf(DataIni) + 1;
        ShowModal();
    } else {
        Candidatas->Clear();
    }
}

void TfrmMain::CarregarDadosEstacao()
{
    QDadosEstacoes->Close();
    QDadosEstacoes->SetConnection(engine::FPrincipal()->ADOConnection1());
    QDadosEstacoes->SetSQL(
        " Select T.Codigo, T.Nome, E.DadosInicio, E.DadosFim, T.Latitude, T.Longitude, T.SubBaciaCodigo as SB,"
        " T.Altitude, T.MunicipioCodigo, T.ResponsavelCodigo, T.UltimaAtualizacao  From Estacao T, (Select "
        "C.EstacaoCodigo, Min(C.Data) as DadosInicio, Max(C.Data) as DadosFim from Chuvas C Group By C.Estacaocodigo) "
        "as E Where T.Codigo = " + CodigoEstacao + " and E.EstacaoCodigo = T.Codigo");
    QDadosEstacoes->Open();
    NomeEstacao = QDadosEstacoes->FieldByName("Nome")->AsString();
    const plat::TField* latitude = QDadosEstacoes->FieldByName("Latitude");
    const plat::TField* longitude = QDadosEstacoes->FieldByName("Longitude");
    Latitude = latitude->IsNull() ? std::nullopt : std::optional<double>(latitude->AsFloat());
    Longitude = longitude->IsNull() ? std::nullopt : std::optional<double>(longitude->AsFloat());
    lblCodigo->SetCaption(CodigoEstacao);
    lblNome->SetCaption(NomeEstacao);
    SubBacia = QDadosEstacoes->FieldByName("SB")->AsString();
    Altitude = QDadosEstacoes->FieldByName("Altitude")->AsString();

    // A code the register names is shown by its name, any other as it stands.
    auto procura = [](plat::TADOTable& tabela, const plat::TField& codigo, const std::string& campo) {
        if (codigo.IsNull() || codigo.AsString().empty())
            return std::string();
        tabela.SetConnection(engine::FPrincipal()->ADOConnection1());
        tabela.Open();
        const bool achou = tabela.Locate("Codigo", codigo.AsVariant());
        const std::string texto = achou ? tabela.FieldByName(campo)->AsString() : codigo.AsString();
        tabela.Close();
        return texto;
    };
    lblMunicipio->SetCaption(procura(*adotMunicipio, *QDadosEstacoes->FieldByName("MunicipioCodigo"), "Nome"));
    lblEntResp->SetCaption(procura(*adotEntidade, *QDadosEstacoes->FieldByName("ResponsavelCodigo"), "Sigla"));
    lblLatitude->SetCaption(Latitude ? plat::FormatFloat("0.0000", *Latitude) : std::string());
    lblLongitude->SetCaption(Longitude ? plat::FormatFloat("0.0000", *Longitude) : std::string());
    lblAltitude->SetCaption(Altitude);
    DadosConhecidos = LeData(*QDadosEstacoes->FieldByName("DadosInicio"), DadosInicio) &&
                      LeData(*QDadosEstacoes->FieldByName("DadosFim"), DadosFim);
    lblDadosIni->SetCaption(TextoData(*QDadosEstacoes->FieldByName("DadosInicio")));
    lblDadosFim->SetCaption(TextoData(*QDadosEstacoes->FieldByName("DadosFim")));
    QDadosEstacoes->Close();
}

// Period ------------------------------------------------------------------------------

bool TfrmMain::ObterPeriodo(plat::TDateTime& inicio, plat::TDateTime& fim)
{
    return PeriodoEscolhido(*MesIni, *AnoIni, *MesFim, *AnoFim, inicio, fim);
}

int TfrmMain::TipoEscolhido() const
{
    if (rgTipoCalculo->ItemIndex() == 1)
        return engine::tcAnual;
    return cbTipoCalculo->ItemIndex() == 1 ? engine::tcMensalMediasMensais : engine::tcMensalLongoPeriodo;
}

// Correlation -------------------------------------------------------------------------

void TfrmMain::CalcularCorrelacao()
{
    adoqApoios->Close();
    plat::TDateTime inicio;
    plat::TDateTime fim;
    if (!ObterPeriodo(inicio, fim))
        return;
    if (G1->Text().empty() || G2->Text().empty() || (cbG5->Checked() && G5->Text().empty())) {
        engine::MostraMensagem("Os parâmetros não estão corretamente cadastrados.");
        return;
    }
    {
        const CursorDeEspera espera(plat::crHourGlass);
        Invalidate();
        TipoCalculo = TipoEscolhido();
        auto calculo = std::make_unique<engine::TfrmCalculo>(this);
        engine::frmCalculo = calculo.get();
        struct Libera {
            ~Libera() { engine::frmCalculo = nullptr; }
        } libera;
        try {
            calculo->CalcularCorrelacoes(CodigoEstacao, TipoCalculo, inicio, fim, Latitude, Longitude,
                                         ListaParaVetor(*Candidatas), &engine::ConexaoTrabalho());
        } catch (const plat::EDatabaseError& e) {
            // The database's refusal in the analyst's words (another program writing it
            // longer than the wait, a full disk); no candidate is listed.
            MostraFalha("calcular as correlações no banco de dados", BancoDaConexao(engine::ConexaoTrabalho()), e);
            return;
        }
    }
    AbreApoios();
    if (lbEstApoio->Items().Count() > 0)
        LimpaApoios();
}

void TfrmMain::AbreApoios()
{
    adoqApoios->Close();
    adoqApoios->SetConnection(&engine::ConexaoTrabalho());
    adoqApoios->Open();
    AjustaColunas();
}

void TfrmMain::btnCorrelacaoClick(plat::TObject*)
{
    if (calculando_)
        return;
    CalcularCorrelacao();
}

void TfrmMain::rgTipoCalculoClick(plat::TObject*)
{
    if (calculando_) {
        // The radio group was moved under a running calculation: it goes back.
        rgTipoCalculo->SetItemIndex(TipoCalculo == engine::tcAnual ? 1 : 0);
        return;
    }
    cbTipoCalculo->SetVisible(rgTipoCalculo->ItemIndex() == 0);
    if (rgTipoCalculo->ItemIndex() == 1) {
        std::string recusa;
        if (NumAnos <= 9)
            recusa = "A estação principal possui menos de 10 anos de dados.";
        else if (AnoFim->Value() - AnoIni->Value() <= 9)
            recusa = "O período de análise deve ter um período mínimo de 10 anos.";
        if (!recusa.empty()) {
            engine::MostraMensagem(recusa);
            // Going back to "Mensal" clicks again, and that click correlates.
            rgTipoCalculo->SetItemIndex(0);
            return;
        }
    }
    CalcularCorrelacao();
}

}  // namespace app

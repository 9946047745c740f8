// The commands of the main window: the start of an analysis with its checks in the
// order the analyst can act on them (station, candidates, period, then the import
// and the set-up window), the report of the chosen stations, the About window, and the hooks through which the program registers
// the set-up window and the report, which are built above this folder.
#include "app/shell/mainwindow/Principal.h"
#include "app/shell/shared/PeriodoEscolhido.h"
#include "app/shell/mainwindow/Registro.h"
#include "app/shell/startup/Sobre.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/map/TMap.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"

namespace app {

// Registration ---------------------------------------------------------------------------

namespace {

TAbreAnalise& abreAnalise()
{
    static TAbreAnalise abre;
    return abre;
}

TRelatorioInicial& relatorioInicial()
{
    static TRelatorioInicial relatorio;
    return relatorio;
}

}  // namespace

void RegistrarAbreAnalise(TAbreAnalise abre) { abreAnalise() = std::move(abre); }
void RegistrarRelatorioInicial(TRelatorioInicial relatorio) { relatorioInicial() = std::move(relatorio); }
const TAbreAnalise& AbreAnalise() { return abreAnalise(); }
const TRelatorioInicial& RelatorioInicial() { return relatorioInicial(); }

// Analysis ------------------------------------------------------------------------------

bool TFPrincipal::ObtemPeriodo(plat::TDateTime& inicio, plat::TDateTime& fim)
{
    return PeriodoEscolhido(*MesIni, *AnoIni, *MesFim, *AnoFim, inicio, fim);
}

bool TFPrincipal::ConfirmaPeriodoForaDosDados(plat::TDateTime inicio, plat::TDateTime fim)
{
    if (!qryPeriodo->Active() || qryPeriodo->IsEmpty())
        return true;
    plat::TField* dadosInicio = qryPeriodo->FieldByName("DadosInicio");
    plat::TField* dadosFim = qryPeriodo->FieldByName("DadosFim");
    if (dadosInicio->IsNull() || dadosFim->IsNull())
        return true;
    return ConfirmaPeriodoAlemDosDados(inicio, fim, dadosInicio->AsDateTime(), dadosFim->AsDateTime());
}

void TFPrincipal::btnCalcularClick(plat::TObject*)
{
    if (importando_)
        return;
    // Without a station under analysis nothing starts and nothing changes.
    const std::optional<int> codigo = EstacaoEmAnalise();
    if (!codigo)
        return;
    if (RadioNivelConsistencia->ItemIndex() == 0)
        nivelConsistencia_ = 1;
    else if (RadioNivelConsistencia->ItemIndex() == 1)
        nivelConsistencia_ = 2;
    if (candidatas_.Count() == 0) {
        engine::MostraMensagem("É necessário selecionar pelo menos uma estação de apoio.");
        return;
    }
    plat::TDateTime inicio;
    plat::TDateTime fim;
    if (!ObtemPeriodo(inicio, fim))
        return;
    if (!ConfirmaPeriodoForaDosDados(inicio, fim))
        return;
    if (!VerificaBaseLocal())
        return;
    if (const TAbreAnalise& abre = AbreAnalise())
        abre(*this, CamadaDeEstacoes(), *codigo, candidatas_, inicio, fim);
}

// Report and About ---------------------------------------------------------------------

void TFPrincipal::btnRelatorioClick(plat::TObject*)
{
    if (importando_)
        return;
    // The report describes the station under analysis: without one it would be empty.
    if (!EstacaoEmAnalise())
        return;
    // The report prints no map: no picture of it is written, so none is left behind.
    if (const TRelatorioInicial& relatorio = RelatorioInicial()) {
        try {
            relatorio(*this);
        } catch (const std::exception&) {
            // A report that fails while its pages are made ends the request quietly.
        }
    }
}

void TFPrincipal::Leiame1Click(plat::TObject*)
{
    if (importando_)
        return;
    TfrmAbout sobre(nullptr);
    sobre.ShowModal();
}

}  // namespace app

// The rainfall rows of the station under analysis and of its candidates, copied
// from the chosen database into the local base before an analysis when the
// connection keeps one, and the progress window shown meanwhile. The copy is one
// transaction of the local base: it is kept whole or not at all, and a failure is
// reported and stops the analysis instead of leaving a partial local table behind.
#include "app/shell/Principal.h"

#include "engine/MensagemDlgs.h"
#include "engine/UntProgresso.h"
#include "platform/data/ADOConnection.h"
#include "platform/data/ADODataSet.h"
#include "platform/data/DBLookupComboBox.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/controls/ExtCtrls.h"

namespace app {

namespace {

const char* const LegendaImportacao = "Importando Dados de Chuva do Servidor Corporativo, por favor aguarde...";

}  // namespace

// Progress window ---------------------------------------------------------------------

void TFPrincipal::MostraProgresso(const std::string& legenda)
{
    frmProgresso_ = std::make_unique<engine::TFrmProgresso>(nullptr);
    frmProgresso_->Timer1->SetEnabled(true);
    frmProgresso_->SetCaption(legenda);
    frmProgresso_->Show();
}

void TFPrincipal::FechaProgresso()
{
    if (!frmProgresso_)
        return;
    frmProgresso_->Timer1->SetEnabled(false);
    frmProgresso_.reset();
}

// Import --------------------------------------------------------------------------------

std::string TFPrincipal::ListaEstacoesImportacao() const
{
    // Every code goes through a number, so only digits reach the statement.
    std::string lista = std::to_string(plat::StrToInt64(plat::Trim(DBLookupComboBox1->Text())));
    for (int i = 0; i < candidatas_.Count(); ++i)
        lista += "," + std::to_string(plat::StrToInt64(plat::Trim(candidatas_.Strings(i))));
    return lista;
}

bool TFPrincipal::VerificaBaseLocal() { return !usaBaseLocal_ || ImportaChuvas(); }

bool TFPrincipal::ImportaChuvas()
{
    const std::string lista = ListaEstacoesImportacao();
    importando_ = true;
    MostraProgresso(LegendaImportacao);
    plat::TADOConnection& local = *adoConexaoAccess_;
    try {
        local.BeginTrans();
        qryForChuvas->Close();
        qryForChuvas->SetSQL("delete from chuvas");
        qryForChuvas->ExecSQL();
        qryChuvas->Close();
        qryChuvas->SetSQL("select * from chuvas where estacaocodigo in(" + lista + ") and NivelConsistencia in(1,2)");
        qryChuvas->Open();
        qryChuvas->First();
        qryForChuvas->Close();
        qryForChuvas->SetSQL("select * from chuvas");
        qryForChuvas->Open();
        while (!qryChuvas->Eof()) {
            qryForChuvas->Append();
            for (int i = 0; i < qryChuvas->FieldCount(); ++i) {
                const plat::TField* origem = qryChuvas->Fields(i);
                qryForChuvas->FieldByName(origem->FieldName())->SetValue(origem->Value());
            }
            qryForChuvas->Post();
            qryChuvas->Next();
            plat::Application().ProcessMessages();
        }
        local.CommitTrans();
        qryForChuvas->Close();
    } catch (const std::exception& e) {
        if (local.InTransaction()) {
            try {
                local.RollbackTrans();
            } catch (const std::exception&) {
                // The connection is gone; nothing of the import was committed.
            }
        }
        qryForChuvas->Close();
        FechaProgresso();
        importando_ = false;
        engine::MostraMensagem(e.what());
        return false;
    }
    FechaProgresso();
    importando_ = false;
    return true;
}

void TFPrincipal::FormCloseQuery(plat::TObject*, bool& CanClose)
{
    // The import pumps messages: the window stays until it ends.
    CanClose = !importando_;
}

}  // namespace app

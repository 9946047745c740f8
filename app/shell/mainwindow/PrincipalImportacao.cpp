// The rainfall rows of the station under analysis and of its candidates, copied
// from the chosen database into the local base before an analysis when the
// connection keeps one, and the progress window shown meanwhile. The copy is one
// transaction of the local base: it is kept whole or not at all, and a failure is
// reported and stops the analysis instead of leaving a partial local table behind.
// The local table is the analysis' working copy, emptied before each import; rows
// it holds that the import would not bring back (other stations, consisted rows
// written there) go only after the analyst said yes to losing them.
#include "app/shell/mainwindow/Principal.h"

#include <initializer_list>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "engine/mensagens/MensagemDlgs.h"
#include "engine/janelas/UntProgresso.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/ExtCtrls.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/rtl/files/SystemErrors.h"

namespace app {

namespace {

const char* const LegendaImportacao = "Importando Dados de Chuva do Servidor Corporativo, por favor aguarde...";

// While the import lets window messages run, the window takes no command: its
// menus, tool bar, pages and right panel are greyed, and every handler refuses
// while the import is marked as running. The previous states come back after it.
class TravaImportacao {
public:
    TravaImportacao(bool& importando, plat::TMainMenu& menu, std::initializer_list<plat::TControl*> controles)
        : importando_(importando)
    {
        importando_ = true;
        for (int i = 0; i < menu.Items().Count(); ++i) {
            plat::TMenuItem* item = menu.Items().Items(i);
            itens_.emplace_back(item, item->Enabled());
            item->SetEnabled(false);
        }
        for (plat::TControl* c : controles) {
            controles_.emplace_back(c, c->Enabled());
            c->SetEnabled(false);
        }
    }
    ~TravaImportacao()
    {
        for (auto& [item, habilitado] : itens_)
            item->SetEnabled(habilitado);
        for (auto& [controle, habilitado] : controles_)
            controle->SetEnabled(habilitado);
        importando_ = false;
    }
    TravaImportacao(const TravaImportacao&) = delete;
    TravaImportacao& operator=(const TravaImportacao&) = delete;

private:
    bool& importando_;
    std::vector<std::pair<plat::TMenuItem*, bool>> itens_;
    std::vector<std::pair<plat::TControl*, bool>> controles_;
};

// A value as the kind of the local column it goes into, so that values equal there
// compare equal here: a number the same whether a driver gives it as an integer or a
// real, a date by its day and time, a flag by its truth.
std::string ValorComparavel(const plat::Variant& valor, plat::TFieldType tipo)
{
    if (valor.IsEmptyOrNull())
        return "N";
    try {
        char numero[32];
        switch (tipo) {
        case plat::TFieldType::ftString:
        case plat::TFieldType::ftMemo:
            return "T" + valor.AsString();
        case plat::TFieldType::ftBoolean:
            return valor.AsBoolean() ? "V" : "F";
        case plat::TFieldType::ftDateTime:
        case plat::TFieldType::ftDate:
        case plat::TFieldType::ftTime:
            std::snprintf(numero, sizeof numero, "D%.9f", valor.AsDateTime().Value);
            return numero;
        case plat::TFieldType::ftBlob:
        case plat::TFieldType::ftGraphic:
        case plat::TFieldType::ftBytes:
        case plat::TFieldType::ftVarBytes:
            return "B" + valor.AsString();
        default:
            std::snprintf(numero, sizeof numero, "R%.15g", valor.AsDouble());
            return numero;
        }
    } catch (const plat::Exception&) {
        // Not of the column's kind: compared as it reads.
        return "X" + valor.AsString();
    }
}

}  // namespace

// Progress window ---------------------------------------------------------------------

void TFPrincipal::MostraProgresso(const std::string& legenda)
{
    FechaProgresso();
    frmProgresso_ = std::make_unique<engine::TFrmProgresso>(nullptr);
    frmProgresso_->Mostra(legenda);
}

void TFPrincipal::FechaProgresso()
{
    if (!frmProgresso_)
        return;
    frmProgresso_->Fecha();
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

int TFPrincipal::RegistrosPerdidosNaImportacao(const std::string& lista)
{
    // A local row is lost unless the import brings back one just like it: the same
    // values in every column, the key's and the others alike (a consisted total
    // corrected here is not the server's). Each value is compared as the kind the
    // local column holds, whatever kind the server's driver hands it over as.
    plat::TADOQuery locais(nullptr);
    locais.SetConnection(adoConexaoAccess_);
    locais.SetSQL("select * from chuvas");
    locais.Open();
    plat::TADOQuery trazidas(nullptr);
    trazidas.SetConnection(adoConnection1_);
    trazidas.SetSQL("select * from chuvas where estacaocodigo in(" + lista + ") and NivelConsistencia in(1,2)");
    trazidas.Open();
    // A local column the server lacks stays empty in every row the import brings.
    std::vector<std::pair<plat::TFieldType, const plat::TField*>> colunas;
    for (int i = 0; i < locais.FieldCount(); ++i)
        colunas.emplace_back(locais.Fields(i)->DataType(), trazidas.FindField(locais.Fields(i)->FieldName()));
    auto linha = [&colunas](auto&& valor) {
        std::string texto;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            texto += ValorComparavel(valor(i), colunas[i].first) + '\x1f';
        return texto;
    };
    std::multiset<std::string> trazidos;
    for (trazidas.First(); !trazidas.Eof(); trazidas.Next())
        trazidos.insert(linha([&](std::size_t i) {
            return colunas[i].second == nullptr ? plat::Variant::Null() : colunas[i].second->Value();
        }));
    int perdidas = 0;
    for (locais.First(); !locais.Eof(); locais.Next()) {
        const auto igual = trazidos.find(linha([&](std::size_t i) { return locais.Fields(static_cast<int>(i))->Value(); }));
        if (igual == trazidos.end())
            ++perdidas;
        else
            trazidos.erase(igual);
    }
    return perdidas;
}

bool TFPrincipal::VerificaBaseLocal() { return !usaBaseLocal_ || ImportaChuvas(); }

bool TFPrincipal::ImportaChuvas()
{
    const std::string lista = ListaEstacoesImportacao();
    int perdidas = 0;
    try {
        perdidas = RegistrosPerdidosNaImportacao(lista);
    } catch (const std::exception& e) {
        engine::MostraMensagem(plat::ExceptionText(e));
        return false;
    }
    if (perdidas > 0 &&
        engine::MensagemDlg("A base local \"" + plat::Application().ProgramFolder() + "Vazel.mdb\" tem " +
                                std::to_string(perdidas) + (perdidas == 1 ? " registro" : " registros") +
                                " de chuva que a importação não trará de volta do servidor (de outras estações ou "
                                "consistidos nela): a importação esvazia a tabela de chuvas dessa base antes de "
                                "copiar. Deseja continuar?",
                            engine::tmConfirmacao, {engine::bmSim, engine::bmNao}, 0) != plat::mrYes)
        return false;
    const TravaImportacao trava(importando_, *MainMenu1, {tbFerramentas, Notebook1, pnlDireita});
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
        engine::MostraMensagem(plat::ExceptionText(e));
        return false;
    }
    FechaProgresso();
    return true;
}

void TFPrincipal::FormCloseQuery(plat::TObject*, bool& CanClose)
{
    // The import pumps messages: the window stays until it ends.
    CanClose = !importando_;
}

}  // namespace app

// The Access export of the station's series: a new file made from the template
// "Dados.mdb" beside the program (copied straight to the chosen name, never over
// another file, and removed again when the copy fails), or an existing file chosen as it is, receives in its table Chuvas
// one row per date of Resultado. The rows go in one transaction: a failure rolls
// them back, closes the progress window and shows the database's message, and a
// file the export made is removed again, so nothing half-written stays behind.
#include "app/analysis/results/Result.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/analysis/results/LinhasConsistidas.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/shared/MensagemDeFalha.h"
#include "app/analysis/shared/RegistrosChuvas.h"
#include "app/shell/shared/PastasUsadas.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "engine/principal/ServicosPrincipal.h"
#include "engine/calculo/TipoCalculo.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/files/SystemErrors.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/dialogs/Dialogs.h"

namespace app {

namespace fs = std::filesystem;

namespace {

bool MesmaPasta(const std::string& a, const std::string& b)
{
    std::error_code erro;
    return fs::equivalent(fs::path(a), fs::path(b), erro);
}

std::string ConexaoAccess(const std::string& arquivo)
{
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + arquivo + ";" +
           "User ID= Admin ; Password= \"\" ; Locale Identifier=1033;Persist Security Info=True;";
}

std::string CampoDoDia(int dia, const char* sufixo)
{
    return std::string("Chuva") + (dia < 10 ? "0" : "") + std::to_string(dia) + sufixo;
}

// The target already holds a record the export copies: the series was exported there.
class RegistrosJaExportados : public plat::Exception {
public:
    RegistrosJaExportados() : plat::Exception("registros já exportados") {}
};

bool TemRegistro(plat::TADOConnection& conexao, const plat::Variant& id)
{
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(&conexao);
    consulta.SetSQL("select count(*) from chuvas where RegistroID = :id");
    consulta.Parameters().ParamByName("id").SetDataType(plat::TFieldType::ftFloat);
    consulta.Parameters().ParamByName("id").SetValue(id);
    consulta.Open();
    return consulta.Fields(0)->AsInteger() > 0;
}

}  // namespace

// The command -----------------------------------------------------------------------------

void TfrmResult::BtnExportarDadosClick(plat::TObject*)
{
    if (!Enabled())
        return;
    if (!EscolherArquivo(*SdExport, PastaExportacaoAccess))
        return;
    std::string arquivo = SdExport->FileName();
    bool criado = false;
    if (!plat::FileExists(arquivo)) {
        if (plat::AnsiCompareText(plat::ExtractFileExt(arquivo), ".mdb") != 0)
            arquivo += ".mdb";
    }
    if (!plat::FileExists(arquivo)) {
        const std::string pasta = plat::Application().ProgramFolder();
        if (MesmaPasta(plat::ExtractFilePath(arquivo), pasta)) {
            engine::MostraMensagem("Por favor, informe outro caminho.");
            return;
        }
        const std::string modelo = pasta + "Dados.mdb";
        if (!plat::FileExists(modelo)) {
            engine::MensagemDlg("Arquivo não encontrado: " + modelo, engine::tmErro, {engine::bmOK}, 0);
            return;
        }
        std::error_code erro;
        if (!fs::copy_file(modelo, arquivo, fs::copy_options::none, erro)) {
            // The copy makes the file before it writes a byte: a copy that failed (a
            // full disk) would leave an empty or partial file under the chosen name.
            // One that was there already is not the export's to remove.
            if (erro != std::errc::file_exists) {
                std::error_code removido;
                fs::remove(arquivo, removido);
            }
            engine::MensagemDlg("Não foi possível criar o arquivo " + arquivo + ": " + plat::SystemErrorText(erro), engine::tmErro,
                                {engine::bmOK}, 0);
            return;
        }
        criado = true;
    }
    try {
        ADOCSalvaChuvas->Close();
        ADOCSalvaChuvas->SetConnectionString(ConexaoAccess(arquivo));
        ADOCSalvaChuvas->Open();
        ExportarAccess();
        ADOCSalvaChuvas->Close();
    } catch (const RegistrosJaExportados&) {
        ADOCSalvaChuvas->Close();
        engine::MensagemDlg("O arquivo \"" + arquivo + "\" já contém estes registros da estação " + CodigoEstacao +
                                ". Nada foi exportado.",
                            engine::tmErro, {engine::bmOK}, 0);
        return;
    } catch (const std::exception& e) {
        ADOCSalvaChuvas->Close();
        if (criado) {
            std::error_code erro;
            fs::remove(arquivo, erro);
        }
        MostraFalha("exportar os dados para o arquivo", arquivo, e);
        return;
    }
    engine::MostraMensagem("Arquivo gerado com sucesso !");
}

// The rows --------------------------------------------------------------------------------

void TfrmResult::ExportarAccess()
{
    plat::TADOConnection& trabalho = engine::ConexaoTrabalho();
    plat::TADOQuery resultado(nullptr);
    resultado.SetConnection(&trabalho);
    resultado.SetSQL("select * from resultado order by Data");
    // The station's rows at the level it was analysed at, as ChuvasTemp holds them.
    plat::TADOQuery temp(nullptr);
    temp.SetConnection(&trabalho);
    temp.SetSQL("select * from chuvastemp where nivelconsistencia = " +
                plat::SqlInteger(engine::FPrincipal()->NivelConsistencia()) +
                " and estacaocodigo = " + plat::SqlInteger(plat::StrToInt64(plat::Trim(CodigoEstacao))));
    // A month the analyst does not keep goes out as the analysis read it, as the
    // write-back writes it.
    plat::TADOQuery base(nullptr);
    base.SetConnection(&trabalho);
    base.SetSQL("select * from ChuvasAnalisadas");
    plat::TADOQuery destino(nullptr);
    destino.SetConnection(ADOCSalvaChuvas);
    destino.SetSQL("select * from chuvas where 1 = 0");

    const bool anual = frmMain() != nullptr && frmMain()->Calculo().TipoCalculo == engine::tcAnual;
    const char* const total = anual ? "TotalAnual" : "Total";
    const std::string statusTotal = std::string(total) + "Status";
    resultado.Open();
    temp.Open();
    base.Open();
    destino.Open();
    // A supplied month is numbered past the target's rows and every row copied into it.
    double proximo = ProximoRegistro(*ADOCSalvaChuvas, "chuvas");
    for (temp.First(); !temp.Eof(); temp.Next())
        proximo = std::max(proximo, temp.FieldByName("RegistroID")->AsFloat() + 1);

    // The rows first, so that an annual total can be the sum of the months beside it.
    struct Saida {
        LinhaChuvas linha;
        bool fornecida;
    };
    std::vector<Saida> saidas;
    for (; !resultado.Eof(); resultado.Next()) {
        // A row without a date is no month of the analysis.
        if (resultado.FieldByName("Data")->IsNull())
            continue;
        const plat::TField& id = *resultado.FieldByName("registroID");
        const plat::TField& a2 = *resultado.FieldByName("A2");
        const std::string marca = a2.IsNull() ? std::string() : a2.AsString();
        const int status = marca == "d" ? StatusDuvidoso : StatusInferido;
        const bool mantida = resultado.FieldByName("Gravar")->AsBoolean() && (marca == "*" || marca == "d");
        const plat::Variant corrigido = resultado.FieldByName("Ocorr2")->Value();
        const bool temLinha = !id.IsNull() && temp.Locate("RegistroID", id.Value());
        if (!temLinha) {
            // A month the calculation supplied: a row of its own, numbered after the target's.
            LinhaChuvas linha;
            for (int dia = 1; dia <= 31; ++dia) {
                linha.Define(CampoDoDia(dia, ""), plat::Variant::Null());
                linha.Define(CampoDoDia(dia, "Status"), plat::Variant(StatusInferido));
            }
            linha.Define("RegistroID", plat::Variant(proximo));
            proximo += 1;
            linha.Define("EstacaoCodigo", plat::Variant(static_cast<std::int64_t>(plat::StrToInt64(plat::Trim(CodigoEstacao)))));
            linha.Define("Data", resultado.FieldByName("Data")->Value());
            linha.Define("TipoMedicaoChuvas", plat::Variant(1));
            linha.Define(total, corrigido);
            linha.Define(statusTotal, plat::Variant(status));
            linha.Define("corrigido", plat::Variant(1));
            saidas.push_back({std::move(linha), true});
        } else if (mantida) {
            LinhaChuvas linha = LinhaChuvas::Le(temp);
            linha.Define(total, corrigido);
            linha.Define(statusTotal, plat::Variant(status));
            const plat::TField* compatibilizado = temp.FindField("compatibilizar");
            AplicaCorrecaoMensal(linha, compatibilizado != nullptr && !compatibilizado->IsNull() &&
                                            compatibilizado->AsInteger() == 1);
            linha.Define("corrigido", plat::Variant(1));
            saidas.push_back({std::move(linha), false});
        } else {
            LinhaChuvas linha = LinhaChuvas::Le(base.Locate("RegistroID", id.Value()) ? base : temp);
            // What the last save marked in ChuvasTemp is not what the analyst keeps now.
            linha.Define("corrigido", plat::Variant(0));
            saidas.push_back({std::move(linha), false});
        }
    }
    if (!anual) {
        std::vector<LinhaChuvas> linhas;
        for (Saida& s : saidas)
            linhas.push_back(std::move(s.linha));
        AcertaTotaisAnuais(linhas, OndeFicamTotaisAnuaisNaBase(
                                       trabalho, plat::SqlInteger(plat::StrToInt64(plat::Trim(CodigoEstacao)))));
        for (std::size_t i = 0; i < linhas.size(); ++i)
            saidas[i].linha = std::move(linhas[i]);
    }

    engine::FPrincipal()->MostraProgresso("Exportando dados...");
    plat::Variant copiado;
    ADOCSalvaChuvas->BeginTrans();
    try {
        for (const Saida& s : saidas) {
            copiado = s.fornecida ? plat::Variant() : s.linha.Valor("RegistroID");
            destino.Append();
            try {
                s.linha.Grava(destino);
                if (s.fornecida)
                    ZeraMarcasDeImportacao(destino);
                destino.FieldByName("NivelConsistencia")->SetAsInteger(2);
                destino.Post();
            } catch (...) {
                destino.Cancel();
                throw;
            }
            plat::Application().ProcessMessages();
        }
        ADOCSalvaChuvas->CommitTrans();
    } catch (...) {
        if (ADOCSalvaChuvas->InTransaction())
            ADOCSalvaChuvas->RollbackTrans();
        engine::FPrincipal()->FechaProgresso();
        if (!copiado.IsEmptyOrNull() && TemRegistro(*ADOCSalvaChuvas, copiado))
            throw RegistrosJaExportados();
        throw;
    }
    engine::FPrincipal()->FechaProgresso();
}

}  // namespace app

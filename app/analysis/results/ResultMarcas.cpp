// The analyst's decisions on the corrections page: the post rules that keep the marks
// consistent (a second-correction value that differs from the observed one is an
// inferred value; only a row marked "*" or "d" may be kept), the keep column, marking
// and unmarking all, saving the kept corrections into ChuvasTemp, the daily-value
// editor, and the write-back of the accepted series to Chuvas at closing.
//
// Saving and the write-back each run in one transaction of the working connection:
// a row the database refuses rolls back everything the step wrote, the database's
// message is shown, and the window stays as it was.
#include "app/analysis/results/Result.h"

#include <cmath>
#include <map>
#include <vector>

#include "app/analysis/results/LinhasConsistidas.h"
#include "app/analysis/shared/MensagemDeFalha.h"

#include "app/analysis/shared/Ampulheta.h"
#include "app/analysis/daily/Diario.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/shared/RegistrosChuvas.h"
#include "engine/base/Funcoes.h"
#include "engine/base/MarcaCalculo.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "engine/principal/ServicosPrincipal.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Cursors.h"
#include "platform/rtl/files/SystemErrors.h"

namespace app {

namespace {

std::string Marca(plat::TDataSet& d, const char* campo)
{
    const plat::TField& f = *d.FieldByName(campo);
    return f.IsNull() ? std::string() : f.AsString();
}

bool Corrigida(const std::string& a2) { return a2 == "*" || a2 == "d"; }
bool Examinada(const std::string& marca) { return !marca.empty() && marca != " "; }

double Numero0(plat::TDataSet& d, const char* campo)
{
    const plat::TField& f = *d.FieldByName(campo);
    return f.IsNull() ? 0 : f.AsFloat();
}

bool Gravar(plat::TDataSet& d)
{
    const plat::TField& f = *d.FieldByName("Gravar");
    return !f.IsNull() && f.AsBoolean();
}

int Pergunta(const std::string& texto, engine::TBotoesMensagem botoes)
{
    return engine::MensagemDlg(texto, engine::tmConfirmacao, botoes, 0);
}

// A refusal of the working database, named by what the analyst asked and the database's file.
void MostraErro(const std::string& acao, const std::exception& e)
{
    MostraFalha(acao, BancoDaConexao(engine::ConexaoTrabalho()), e);
}

}  // namespace

// Post rules ----------------------------------------------------------------------------

namespace {

// A second correction that differs from the observed value is an inferred value.
void MarcaValorDigitado(plat::TDataSet& d)
{
    if (Numero0(d, "Ocorr2") != Numero0(d, "Observd") && !Corrigida(Marca(d, "A2")))
        d.FieldByName("A2")->SetAsString("*");
}

}  // namespace

void TfrmResult::adoqResultadoBeforePost(plat::TDataSet* DataSet)
{
    // The bold value follows the post (AfterPost): a post the database refuses leaves
    // the cell as the database holds the row.
    MarcaValorDigitado(*DataSet);
}

void TfrmResult::adoqResultadoAfterPost(plat::TDataSet* DataSet)
{
    plat::TDataSet& d = *DataSet;
    if (Corrigida(Marca(d, "A2"))) {
        NegritoOcorr2(true);
        return;
    }
    NegritoOcorr2(false);
    if (Gravar(d)) {
        d.Edit();
        d.FieldByName("Gravar")->SetAsBoolean(false);
        d.Post();
    }
}

bool TfrmResult::GravarNaTabela()
{
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(&engine::ConexaoTrabalho());
    consulta.SetSQL("SELECT Gravar FROM Resultado WHERE Data = " +
                    engine::FormatarDataSQL(adoqResultado->FieldByName("Data")->AsDateTime()));
    consulta.Open();
    return !consulta.IsEmpty() && Gravar(consulta);
}

void TfrmResult::dbgResultadoClickCell(plat::TObject* Sender, int DataCol)
{
    if (DataCol != colGravar || !adoqResultado->Active() || adoqResultado->IsEmpty())
        return;
    // The grid turns the box of the cell it is editing, the turn still its pending cell
    // edit until the cell's edit ends. A click that only made the keep cell current
    // (from another row, or from another cell of a row being edited) turned nothing and
    // leaves the box to us: the person clicked the box, so it turns at this first
    // click, as any check box does. Whether it turned is what the row holds against
    // what the table holds.
    if (dbgResultado->DataCellEditPending() && !dbgResultado->EndCellEdit(true))
        return;
    if (Gravar(*adoqResultado) == GravarNaTabela()) {
        if (adoqResultado->State() == plat::TDataSetState::dsBrowse)
            adoqResultado->Edit();
        adoqResultado->FieldByName("Gravar")->SetAsBoolean(!Gravar(*adoqResultado));
    }
    // A value typed into the row and not posted yet marks it as its post will: the box
    // is judged by that mark, and the value is never cancelled with the box.
    if (adoqResultado->State() != plat::TDataSetState::dsBrowse)
        MarcaValorDigitado(*adoqResultado);
    if (Examinada(Marca(*adoqResultado, "A2"))) {
        if (adoqResultado->State() != plat::TDataSetState::dsBrowse)
            adoqResultado->Post();
        // An annual row stands for a whole year: no month's daily values can match it.
        if (Gravar(*adoqResultado) && Calculo().TipoCalculo != engine::tcAnual &&
            Pergunta("Deseja compatibilizar os dados diários?", {engine::bmSim, engine::bmNao}) == plat::mrYes)
            btnAlterarDadosDiariosClick(Sender);
    } else if (adoqResultado->State() != plat::TDataSetState::dsBrowse) {
        adoqResultado->Cancel();
    }
}

// Marking -------------------------------------------------------------------------------

template <class F>
void TfrmResult::PercorreResultado(F fn)
{
    const Ampulheta ampulheta;
    const plat::Variant data = adoqResultado->IsEmpty() ? plat::Variant() : adoqResultado->FieldByName("Data")->Value();
    dbgResultado->EnableRedraw(false);
    adoqResultado->DisableControls();
    auto termina = [&] {
        if (!data.IsEmptyOrNull())
            adoqResultado->Locate("Data", data);
        adoqResultado->EnableControls();
        dbgResultado->EnableRedraw(true);
        dbgResultado->Invalidate();
    };
    try {
        for (adoqResultado->First(); !adoqResultado->Eof(); adoqResultado->Next())
            fn(*adoqResultado);
    } catch (...) {
        if (adoqResultado->State() != plat::TDataSetState::dsBrowse)
            adoqResultado->Cancel();
        termina();
        throw;
    }
    termina();
}

void TfrmResult::PercorreTodoResultado(const std::function<void(plat::TDataSet&)>& fn) { PercorreResultado(fn); }

void TfrmResult::IrParaData(plat::TDateTime data) { adoqResultado->Locate("Data", plat::Variant(data)); }

void TfrmResult::btnMarcarTodasClick(plat::TObject*)
{
    if (Pergunta("Deseja implementar todas as correções sugeridas pelo programa?", {engine::bmSim, engine::bmNao}) !=
        plat::mrYes)
        return;
    // All rows or none: a row the database refuses rolls back those marked before it,
    // and the rows are read again as the database holds them.
    plat::TADOConnection& conexao = engine::ConexaoTrabalho();
    conexao.BeginTrans();
    try {
        PercorreResultado([](plat::TDataSet& d) {
            if (Marca(d, "A1").empty() && !Examinada(Marca(d, "A2")))
                return;
            d.Edit();
            d.FieldByName("Gravar")->SetAsBoolean(true);
            d.Post();
        });
        conexao.CommitTrans();
    } catch (const plat::Exception& e) {
        if (conexao.InTransaction())
            conexao.RollbackTrans();
        RelerResultado();
        MostraErro("marcar as correções no banco de dados", e);
    }
}

void TfrmResult::RelerResultado()
{
    const plat::Variant data = adoqResultado->IsEmpty() ? plat::Variant() : adoqResultado->FieldByName("Data")->Value();
    adoqResultado->Requery();
    if (!data.IsEmptyOrNull())
        adoqResultado->Locate("Data", data);
    dbgResultado->Invalidate();
}

void TfrmResult::btnDesmarcarTodasClick(plat::TObject*)
{
    PercorreResultado([](plat::TDataSet& d) {
        if (!Gravar(d))
            return;
        d.Edit();
        d.FieldByName("Gravar")->SetAsBoolean(false);
        d.Post();
    });
}

// Saving --------------------------------------------------------------------------------

void TfrmResult::btnSalvarCorrecoesClick(plat::TObject*)
{
    FecharMapa();
    if (Pergunta("Confirmar a gravação das correções marcadas na tabela?", {engine::bmSim, engine::bmNao}) !=
        plat::mrYes)
        return;
    if (SalvaCorrecoes())
        engine::MostraMensagem("Correções gravadas com sucesso.");
}

// The working tables are the base's: another analyst's calculation in the same base
// replaces them behind this window, and what a save or a write-back would read then
// is that calculation's, not the one the window shows.
bool TfrmResult::CalculoAindaNaBase()
{
    if (engine::CalculoNaBase(engine::ConexaoTrabalho(), Calculo().Marca))
        return true;
    engine::MensagemDlg("Outro cálculo, feito depois deste na mesma base de dados, substituiu as tabelas de trabalho "
                        "destes resultados. Nada foi gravado: calcule a análise novamente para gravá-la.",
                        engine::tmAviso, {engine::bmOK}, 0);
    return false;
}

bool TfrmResult::SalvaCorrecoes()
{
    if (!CalculoAindaNaBase())
        return false;
    const bool anual = Calculo().TipoCalculo > engine::tcMensalMediasMensais;
    const char* const coluna = anual ? "TotalAnual" : "Total";
    const std::string status = std::string(coluna) + "Status";
    plat::TADOConnection& conexao = engine::ConexaoTrabalho();
    plat::TADOTable& temp = *adotChuvasTemp;
    conexao.BeginTrans();
    try {
        DesfazCorrecoesSalvas(coluna, status);
        temp.Close();
        temp.Open();
        double proximo = ProximoRegistro(conexao, "ChuvasTemp");
        PercorreResultado([&](plat::TDataSet& d) {
            const std::string a2 = Marca(d, "A2");
            // A row without a date is no month of the analysis.
            if (!Gravar(d) || !Corrigida(a2) || d.FieldByName("Data")->IsNull())
                return;
            const plat::TDateTime data = d.FieldByName("Data")->AsDateTime();
            const plat::Variant valor = d.FieldByName("Ocorr2")->Value();
            const int estado = a2 == "*" ? StatusInferido : StatusDuvidoso;
            const int primeiro = anual ? 1 : plat::MonthOf(data);
            const int ultimo = anual ? 12 : plat::MonthOf(data);
            for (int m = primeiro; m <= ultimo; ++m) {
                const plat::TDateTime dia = plat::EncodeDate(plat::YearOf(data), m, plat::DayOf(data));
                const plat::Variant chave(std::vector<plat::Variant>{plat::Variant(CodigoEstacao), plat::Variant(dia)});
                if (temp.Locate("EstacaoCodigo;Data", chave)) {
                    temp.Edit();
                } else {
                    temp.Append();
                    temp.FieldByName("EstacaoCodigo")->SetValue(plat::Variant(static_cast<std::int64_t>(plat::StrToInt64(plat::Trim(CodigoEstacao)))));
                    temp.FieldByName("RegistroID")->SetAsFloat(proximo);
                    proximo += 1;
                    ZeraMarcasDeImportacao(temp);
                    temp.FieldByName("Data")->SetAsDateTime(dia);
                }
                try {
                    temp.FieldByName(coluna)->SetValue(valor);
                    temp.FieldByName(status)->SetAsInteger(estado);
                    temp.FieldByName("corrigido")->SetAsInteger(1);
                    temp.Post();
                } catch (...) {
                    temp.Cancel();
                    throw;
                }
            }
        });
        conexao.CommitTrans();
    } catch (const plat::Exception& e) {
        if (conexao.InTransaction())
            conexao.RollbackTrans();
        // The table's rows read again as the database holds them after the rollback.
        temp.Close();
        temp.Open();
        MostraErro("salvar as correções no banco de dados", e);
        return false;
    }
    CorrecoesSalvas = true;
    if (TfrmMain* main = frmMain())
        main->CorrecoesSalvas = true;
    return true;
}

// ChuvasTemp outlives the window, so what an earlier save wrote is still there: each
// save starts again from the station's rows as the analysis read them and writes the rows
// kept now, so a correction unkept since is taken out and never written back. A month
// reconciled in the daily-value editor keeps what the analyst confirmed there.
void TfrmResult::DesfazCorrecoesSalvas(const std::string& coluna, const std::string& status)
{
    plat::TADOConnection& conexao = engine::ConexaoTrabalho();
    const std::string estacao = Numero(CodigoEstacao);
    const auto original = [](const std::string& c) {
        return "(SELECT C." + c + " FROM ChuvasAnalisadas C WHERE C.RegistroID = ChuvasTemp.RegistroID)";
    };
    conexao.Execute("UPDATE ChuvasTemp SET " + coluna + " = " + original(coluna) + ", " + status + " = " +
                    original(status) + " WHERE EstacaoCodigo = " + estacao +
                    " AND coalesce(compatibilizar, 0) <> 1 AND EXISTS (SELECT 1 FROM ChuvasAnalisadas C WHERE C.RegistroID = "
                    "ChuvasTemp.RegistroID)");
    // A month the base has no row of was appended by saving, without a level.
    conexao.Execute("DELETE FROM ChuvasTemp WHERE EstacaoCodigo = " + estacao + " AND NivelConsistencia IS NULL");
    conexao.Execute("UPDATE ChuvasTemp SET corrigido = 0 WHERE EstacaoCodigo = " + estacao);
}

namespace {

// A month as the last save left it in ChuvasTemp.
struct Salvo {
    bool corrigido = false;
    plat::Variant valor;
    int estado = 0;
};

// The station's months as the last save left them, by date.
std::map<double, Salvo> MesesSalvos(const std::string& estacao, bool anual)
{
    const char* const coluna = anual ? "TotalAnual" : "Total";
    const std::string status = std::string(coluna) + "Status";
    std::map<double, Salvo> salvos;
    plat::TADOQuery temp(nullptr);
    temp.SetConnection(&engine::ConexaoTrabalho());
    temp.SetSQL("SELECT Data, corrigido, " + std::string(coluna) + ", " + status +
                " FROM ChuvasTemp WHERE Data IS NOT NULL AND EstacaoCodigo = " + estacao);
    temp.Open();
    for (; !temp.Eof(); temp.Next()) {
        Salvo& s = salvos[temp.FieldByName("Data")->AsDateTime().Value];
        s.corrigido = !temp.FieldByName("corrigido")->IsNull() && temp.FieldByName("corrigido")->AsInteger() == 1;
        s.valor = temp.FieldByName(coluna)->Value();
        s.estado = temp.FieldByName(status)->IsNull() ? 0 : temp.FieldByName(status)->AsInteger();
    }
    return salvos;
}

const Salvo* SalvoEm(const std::map<double, Salvo>& salvos, plat::TDateTime data)
{
    const auto s = salvos.find(data.Value);
    return s != salvos.end() && s->second.corrigido ? &s->second : nullptr;
}

}  // namespace

// What the last save wrote, compared with the marks and values the table shows now:
// a month kept now and not saved kept, or saved with another value or mark, or the
// other way round.
bool TfrmResult::MarcasDiferemDasSalvas()
{
    const bool anual = Calculo().TipoCalculo > engine::tcMensalMediasMensais;
    const std::map<double, Salvo> salvos = MesesSalvos(Numero(CodigoEstacao), anual);
    plat::TADOQuery resultado(nullptr);
    resultado.SetConnection(&engine::ConexaoTrabalho());
    resultado.SetSQL("SELECT Data, Ocorr2, A2, Gravar FROM Resultado WHERE Data IS NOT NULL");
    resultado.Open();
    for (; !resultado.Eof(); resultado.Next()) {
        const std::string a2 = Marca(resultado, "A2");
        const bool mantida = Gravar(resultado) && Corrigida(a2);
        const plat::Variant valor = resultado.FieldByName("Ocorr2")->Value();
        const plat::TDateTime data = resultado.FieldByName("Data")->AsDateTime();
        const int primeiro = anual ? 1 : plat::MonthOf(data);
        const int ultimo = anual ? 12 : plat::MonthOf(data);
        for (int m = primeiro; m <= ultimo; ++m) {
            const Salvo* salvo = SalvoEm(salvos, plat::EncodeDate(plat::YearOf(data), m, plat::DayOf(data)));
            if ((salvo != nullptr) != mantida)
                return true;
            if (!mantida)
                continue;
            if (salvo->valor.IsEmptyOrNull() != valor.IsEmptyOrNull() ||
                (!valor.IsEmptyOrNull() && std::abs(salvo->valor.AsDouble() - valor.AsDouble()) > 1e-9) ||
                salvo->estado != (a2 == "*" ? StatusInferido : StatusDuvidoso))
                return true;
        }
    }
    return false;
}

// The changes since the last save, left out of the write-back by the analyst, leave
// the table too: the results opened again show the corrections as saved and written,
// a month kept since unkept, a value typed since replaced by the saved one.
void TfrmResult::VoltaAsCorrecoesSalvas()
{
    const bool anual = Calculo().TipoCalculo > engine::tcMensalMediasMensais;
    const std::map<double, Salvo> salvos = MesesSalvos(Numero(CodigoEstacao), anual);
    plat::TADOQuery resultado(nullptr);
    resultado.SetConnection(&engine::ConexaoTrabalho());
    resultado.SetSQL("SELECT * FROM Resultado WHERE Data IS NOT NULL");
    resultado.Open();
    for (; !resultado.Eof(); resultado.Next()) {
        // An annual row stands for its year by its own date (December's).
        const Salvo* salvo = SalvoEm(salvos, resultado.FieldByName("Data")->AsDateTime());
        const bool mantida = Gravar(resultado) && Corrigida(Marca(resultado, "A2"));
        if (salvo == nullptr && !mantida)
            continue;
        resultado.Edit();
        try {
            if (salvo != nullptr) {
                resultado.FieldByName("Ocorr2")->SetValue(salvo->valor);
                resultado.FieldByName("A2")->SetAsString(salvo->estado == StatusInferido ? "*" : "d");
            }
            resultado.FieldByName("Gravar")->SetAsBoolean(salvo != nullptr);
            resultado.Post();
        } catch (...) {
            resultado.Cancel();
            throw;
        }
    }
}

// The daily-value editor ----------------------------------------------------------------

void TfrmResult::btnAlterarDadosDiariosClick(plat::TObject*)
{
    FecharMapa();
    if (!adoqResultado->Active() || adoqResultado->IsEmpty() || !Corrigida(Marca(*adoqResultado, "A2"))) {
        engine::MostraMensagem("Não foi sugerida correção para esta data.");
        return;
    }
    {
        const auto editor = std::make_unique<TfrmDiario>(this, tabelas_);
        frmDiario = editor.get();
        editor->AbrirDadosDiarios(CodigoEstacao, adoqResultado->FieldByName("Data")->AsDateTime());
    }
    if (pcResultado->ActivePageIndex() != 0)
        CarregarDadosDiarios();
}

// Write-back ----------------------------------------------------------------------------

bool TfrmResult::GravarConsistencia()
{
    const int resposta =
        Pergunta("Confirmar a gravação da consistência realizada?", {engine::bmSim, engine::bmNao, engine::bmCancelar});
    if (resposta == plat::mrNo)
        return true;
    if (resposta != plat::mrYes)
        return false;
    // Nothing of another calculation is written in this one's name; the window closes,
    // as its tables are gone.
    if (!CalculoAindaNaBase())
        return true;
    if (!CorrecoesSalvas &&
        Pergunta("Não foram salvas as correções sugeridas.\n Deseja confirmar a consistência com os dados brutos?",
                 {engine::bmSim, engine::bmNao}) != plat::mrYes)
        return false;
    bool descartadas = false;
    try {
        // What is written back is what was saved: marks changed since are the
        // analyst's to save first, or to leave out knowingly.
        if (CorrecoesSalvas && MarcasDiferemDasSalvas()) {
            const int salvar = Pergunta(
                "As correções marcadas na tabela foram alteradas depois de salvas.\n Deseja salvá-las antes de gravar a "
                "consistência?\n (Não: grava as correções salvas antes; Cancelar: volta à tabela.)",
                {engine::bmSim, engine::bmNao, engine::bmCancelar});
            if (salvar != plat::mrYes && salvar != plat::mrNo)
                return false;
            if (salvar == plat::mrYes && !SalvaCorrecoes())
                return false;
            descartadas = salvar == plat::mrNo;
        }
        plat::TADOQuery existentes(nullptr);
        existentes.SetConnection(&engine::ConexaoTrabalho());
        existentes.SetSQL("SELECT count(*) FROM Chuvas WHERE " + FiltroConsistidos);
        existentes.Open();
        // Overwriting is the analyst's call; anything but Yes writes nothing, and the
        // window closes as after No to the first question (its saved corrections stay
        // in ChuvasTemp for the next opening).
        if (existentes.Fields(0)->AsInteger() > 0 &&
            Pergunta("Já existem dados consistidos para esse período. Deseja sobrepor?",
                     {engine::bmSim, engine::bmNao}) != plat::mrYes) {
            if (descartadas)
                VoltaAsCorrecoesSalvas();
            return true;
        }
        const MesesGravados gravados = EscreveConsistencia();
        if (descartadas)
            VoltaAsCorrecoesSalvas();
        // Said, so that a write-back is never taken for a plain close: the months
        // written, not the period asked for.
        const std::string estacao = " da estação " + Numero(CodigoEstacao);
        engine::MostraMensagem(
            gravados.meses == 0
                ? "Consistência gravada: nenhum mês" + estacao + " tem dados no período."
                : "Consistência gravada: " + plat::IntToStr(gravados.meses) + (gravados.meses == 1 ? " mês" : " meses") +
                      estacao + ", de " + engine::FormatarMesAno(gravados.primeiro) + " a " +
                      engine::FormatarMesAno(gravados.ultimo) + ".");
    } catch (const plat::Exception& e) {
        MostraErro("gravar a consistência no banco de dados", e);
        return false;
    }
    return true;
}

// The rows are all built before Chuvas is touched: a month the analyst did not keep
// is written as the analysis read it, whatever the daily-value editor did to it in
// ChuvasTemp and whatever an earlier write-back over the consisted series put in its
// place; a kept month as the last save left it.
TfrmResult::MesesGravados TfrmResult::EscreveConsistencia()
{
    const Ampulheta ampulheta;
    plat::TADOConnection& conexao = engine::ConexaoTrabalho();
    const bool anual = Calculo().TipoCalculo > engine::tcMensalMediasMensais;
    const std::string estacao = Numero(CodigoEstacao);
    plat::TADOQuery origem(nullptr);
    origem.SetConnection(&conexao);
    // Only the months of the period: a row without a date, or outside it, is no
    // month of this analysis, and no later overwrite would ever take it out.
    origem.SetSQL("SELECT * FROM ChuvasTemp WHERE EstacaoCodigo = " + estacao + " AND Data >= " +
                  engine::FormatarDataSQL(InicioDoPeriodo()) + " AND Data <= " + engine::FormatarDataSQL(FimDoPeriodo()) +
                  " ORDER BY Data");
    plat::TADOQuery base(nullptr);
    base.SetConnection(&conexao);
    base.SetSQL("SELECT * FROM ChuvasAnalisadas");
    plat::TADOQuery destino(nullptr);
    destino.SetConnection(&conexao);
    destino.SetSQL("SELECT * FROM Chuvas WHERE 1 = 0");
    std::vector<LinhaChuvas> linhas;
    conexao.BeginTrans();
    try {
        origem.Open();
        base.Open();
        for (; !origem.Eof(); origem.Next()) {
            const plat::TField* corrigido = origem.FindField("corrigido");
            if (corrigido != nullptr && !corrigido->IsNull() && corrigido->AsInteger() == 1) {
                linhas.push_back(LinhaSalva(origem, anual));
            } else if (base.Locate("RegistroID", origem.FieldByName("RegistroID")->Value())) {
                linhas.push_back(LinhaChuvas::Le(base));
            }
        }
        base.Close();
        if (!anual)
            AcertaTotaisAnuais(linhas, OndeFicamTotaisAnuaisNaBase(conexao, estacao));
        conexao.Execute("DELETE FROM Chuvas WHERE " + FiltroConsistidos);
        double proximo = ProximoRegistro(conexao, "Chuvas");
        destino.Open();
        for (const LinhaChuvas& linha : linhas) {
            destino.Append();
            try {
                linha.Grava(destino);
                destino.FieldByName("RegistroID")->SetAsFloat(proximo);
                proximo += 1;
                ZeraMarcasDeImportacao(destino);
                destino.FieldByName("NivelConsistencia")->SetAsInteger(2);
                destino.Post();
            } catch (...) {
                destino.Cancel();
                throw;
            }
        }
        conexao.CommitTrans();
    } catch (...) {
        if (conexao.InTransaction())
            conexao.RollbackTrans();
        throw;
    }
    MesesGravados gravados;
    gravados.meses = static_cast<int>(linhas.size());
    if (!linhas.empty()) {
        gravados.primeiro = linhas.front().Data();
        gravados.ultimo = linhas.back().Data();
    }
    return gravados;
}

}  // namespace app

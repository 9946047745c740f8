// The statistics of the two corrected series. The calculation sums them up once,
// but the analyst changes the second correction afterwards (a typed value, a month
// reconciled in the daily-value editor): the maximum, mean and deviation printed
// and shown must be those of the series as it stands, so they are summed up again
// from Resultado with the calculation's own statement whenever they are shown.
#include "app/analysis/results/Result.h"

#include <string>

#include "app/analysis/setup/Main.h"
#include "engine/base/Registros.h"
#include "engine/principal/ServicosPrincipal.h"
#include "engine/calculo/TipoCalculo.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/data/sql/SqlLiterals.h"

namespace app {

void TfrmResult::AtualizarEstatisticasCorrecoes()
{
    if (!adoqCorrel->Active())
        return;
    plat::TADOConnection& conexao = engine::ConexaoTrabalho();
    plat::TADOQuery meses(nullptr);
    meses.SetConnection(&conexao);
    meses.SetSQL("SELECT DISTINCT Mes FROM Correl WHERE EstacaoCodigo = '1a Correção' or EstacaoCodigo = '2a Correção'");
    meses.Open();
    const engine::Registros passes = engine::LerRegistros(meses);
    meses.Close();
    // Month by month, each month's rows; otherwise the one pass covers the whole series.
    const bool porMes = Calculo().TipoCalculo == engine::tcMensalMediasMensais;
    for (std::size_t i = 0; i < passes.Quantidade(); ++i) {
        const std::string mes = plat::SqlInteger(passes.Valor(i, "Mes").AsInt64());
        plat::TADOQuery resumo(nullptr);
        resumo.SetConnection(&conexao);
        resumo.SetSQL("SELECT Max(Ocorr1) as Max1, Max(Ocorr2) as Max2, Avg(Ocorr1) as Media1, Avg(Ocorr2) as Media2, "
                      "StDev(Ocorr1) as Desvio1, StDev(Ocorr2) as Desvio2 FROM Resultado" +
                      (porMes ? " WHERE Mes = " + mes : std::string()));
        resumo.Open();
        const engine::Registros r = engine::LerRegistros(resumo);
        resumo.Close();
        if (r.Vazio())
            continue;
        for (const char* n : {"1", "2"})
            conexao.Execute("UPDATE Correl SET Maximo = " + engine::NumeroOuNull(r.Valor(0, std::string("Max") + n)) +
                            ", Media = " + engine::NumeroOuNull(r.Valor(0, std::string("Media") + n)) +
                            ", DesvPadrao = " + engine::NumeroOuNull(r.Valor(0, std::string("Desvio") + n)) +
                            " WHERE EstacaoCodigo = '" + n + "a Correção' and Mes = " + mes);
    }
    // The window's row stays the one it was.
    const plat::Variant codigo = adoqCorrel->IsEmpty() ? plat::Variant() : adoqCorrel->FieldByName("EstacaoCodigo")->Value();
    adoqCorrel->Requery();
    if (!codigo.IsEmptyOrNull())
        adoqCorrel->Locate("EstacaoCodigo", codigo);
}

}  // namespace app

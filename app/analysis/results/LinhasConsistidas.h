#pragma once
// The consisted rows the results window hands out, as the write-back to Chuvas and
// the Access export both build them, so the two outputs of one analysis agree: a
// month whose correction is kept carries the corrected total, and its days only when
// they were reconciled to that total (else they are emptied, and with them what is
// derived from them); a row that carries an annual total carries the sum of its
// year's monthly totals when all twelve are written, and none otherwise; a year the
// analysis completed gets one where the station keeps them.
#include <map>
#include <string>
#include <vector>

#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {
class TADOConnection;
class TDataSet;
}  // namespace plat

namespace app {

// A row of Chuvas before it is written: its values by column name, whatever case
// the column is written in.
class LinhaChuvas {
public:
    // Every field of the dataset's current record.
    static LinhaChuvas Le(const plat::TDataSet& d);
    // Each field of destino the row has a value for takes it.
    void Grava(plat::TDataSet& destino) const;

    bool Tem(const std::string& coluna) const;
    plat::Variant Valor(const std::string& coluna) const;
    bool Vazio(const std::string& coluna) const { return Valor(coluna).IsEmptyOrNull(); }
    void Define(const std::string& coluna, const plat::Variant& valor);
    plat::TDateTime Data() const;

private:
    std::map<std::string, plat::Variant> valores_;
};

// A kept monthly correction: the total and its status as saved, and the days kept when
// the daily-value editor reconciled them to it, with the maximum taken from them;
// otherwise the days are emptied with the inferred status and the values derived from
// them go too.
void AplicaCorrecaoMensal(LinhaChuvas& linha, bool compatibilizada);

// A row of ChuvasTemp as the write-back writes it when its month is kept: a correction
// saved by a monthly analysis as AplicaCorrecaoMensal leaves it, any other row as it
// stands.
LinhaChuvas LinhaSalva(const plat::TDataSet& temp, bool anual);

// Whether the days present add up to the row's total, to the printed decimal (a month
// without days has nothing that disagrees).
bool DiasSomamTotal(const LinhaChuvas& linha);

// Where a station keeps its annual totals: on December's row, on every month's, or
// nowhere.
struct OndeFicamTotaisAnuais {
    bool emDezembro = false;
    bool emTodoMes = false;
};
// As the station's rows in the base show it (estacao: its code as an SQL integer):
// a year an analysis completes may have had no total in any year of its period.
OndeFicamTotaisAnuais OndeFicamTotaisAnuaisNaBase(plat::TADOConnection& conexao, const std::string& estacao);

// The annual totals of monthly rows: where the station keeps them (as the base shows,
// or as the rows themselves do) a year whose twelve monthly totals are all there
// carries their sum; any other row carries none (nor a status). A sum that differs
// from the total the row had is no gauge's: it takes the status of the year's
// corrected months (rows whose column corrigido is 1), doubtful when one of them is,
// else inferred; a total the months still add up to keeps its status.
void AcertaTotaisAnuais(std::vector<LinhaChuvas>& linhas, OndeFicamTotaisAnuais onde);

}  // namespace app

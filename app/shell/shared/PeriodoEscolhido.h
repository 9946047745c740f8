#pragma once
// The analysis period as both windows that ask for it read it: a month box and a year
// spin for each end, the first day of each month.
#include "platform/rtl/text/DateTime.h"

namespace plat {
class TComboBox;
class TSpinEdit;
}

namespace app {

// The years a date of the period can hold.
constexpr int AnoMinimo = 1;
constexpr int AnoMaximo = 9999;

// False when a month is unchosen or a date cannot be made; a year text that is no
// whole number or a year outside AnoMinimo..AnoMaximo says so (the box keeps what
// was typed), and an end before the start says "A data inicial deve ser anterior à
// data final.".
bool PeriodoEscolhido(const plat::TComboBox& mesIni, const plat::TSpinEdit& anoIni, const plat::TComboBox& mesFim,
                      const plat::TSpinEdit& anoFim, plat::TDateTime& inicio, plat::TDateTime& fim);

// A period that reaches beyond the station's data (its first and last dates) asks
// "O período escolhido (…) vai além dos dados da estação (…): os meses sem dados
// serão estimados. Deseja continuar?": the months outside would be written back as
// estimates. True when the period lies within the data or the analyst says Yes.
bool ConfirmaPeriodoAlemDosDados(plat::TDateTime inicio, plat::TDateTime fim, plat::TDateTime dadosInicio,
                                 plat::TDateTime dadosFim);

}  // namespace app

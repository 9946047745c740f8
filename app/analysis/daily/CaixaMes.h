#pragma once
// The month box of the analysis windows' periods: "Jan" to "Dez", chosen from the
// list only, so that its item index is the month less one; and the period the
// set-up window and the monthly chart window share, start over end, each a month
// box and a year spin.
#include <string>

#include "platform/ui/core/Forms.h"

namespace plat {
class TComboBox;
class TSpinEdit;
}  // namespace plat

namespace app {

plat::TComboBox* NovoMes(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, const plat::TRect& limites);

struct CaixasPeriodo {
    plat::TComboBox* MesIni;
    plat::TSpinEdit* AnoIni;
    plat::TComboBox* MesFim;
    plat::TSpinEdit* AnoFim;
};

// "Início:" and "Fim:" rows in the group, named MesIni, AnoIni, MesFim, AnoFim.
CaixasPeriodo NovoPeriodo(plat::TForm& form, plat::TWinControl& grupo);

}  // namespace app

// The main window checks the period before it imports; the set-up window checks it
// again before it correlates or calculates, since the analyst can change it there.
#include "app/shell/shared/PeriodoEscolhido.h"

#include "engine/MensagemDlgs.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"

#include <string>

namespace app {

bool PeriodoEscolhido(const plat::TComboBox& mesIni, const plat::TSpinEdit& anoIni, const plat::TComboBox& mesFim,
                      const plat::TSpinEdit& anoFim, plat::TDateTime& inicio, plat::TDateTime& fim)
{
    if (mesIni.ItemIndex() < 0 || mesFim.ItemIndex() < 0)
        return false;
    // A year no date can hold would otherwise end the request without a word.
    for (const plat::TSpinEdit* ano : {&anoIni, &anoFim})
        if (ano->Value() < AnoMinimo || ano->Value() > AnoMaximo) {
            engine::MostraMensagem("O ano " + std::to_string(ano->Value()) + " não é válido: informe um ano entre " +
                                   std::to_string(AnoMinimo) + " e " + std::to_string(AnoMaximo) + ".");
            return false;
        }
    if (!plat::TryEncodeDate(anoIni.Value(), mesIni.ItemIndex() + 1, 1, inicio) ||
        !plat::TryEncodeDate(anoFim.Value(), mesFim.ItemIndex() + 1, 1, fim))
        return false;
    if (inicio.Value > fim.Value) {
        engine::MostraMensagem("A data inicial deve ser anterior à data final.");
        return false;
    }
    return true;
}

}  // namespace app

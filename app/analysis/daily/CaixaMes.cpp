// One month box for every period of the analysis windows that shows months by name.
#include "app/analysis/daily/CaixaMes.h"

#include "app/shell/shared/Componentes.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"

namespace app {

plat::TComboBox* NovoMes(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, const plat::TRect& limites)
{
    auto* mes = NovoControle<plat::TComboBox>(form, pai, nome, limites);
    mes->SetStyle(plat::csDropDownList);
    for (const char* abreviado : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        mes->Items().Add(abreviado);
    mes->SetDropDownCount(12);
    return mes;
}

CaixasPeriodo NovoPeriodo(plat::TForm& form, plat::TWinControl& grupo)
{
    CaixasPeriodo p{};
    NovoRotulo(form, grupo, "Início:", 8, 22);
    p.MesIni = NovoMes(form, grupo, "MesIni", plat::Bounds(48, 18, 56, 21));
    NovoRotulo(form, grupo, "de", 110, 22);
    p.AnoIni = NovoControle<plat::TSpinEdit>(form, grupo, "AnoIni", plat::Bounds(128, 18, 64, 22));
    NovoRotulo(form, grupo, "Fim:", 8, 46);
    p.MesFim = NovoMes(form, grupo, "MesFim", plat::Bounds(48, 42, 56, 21));
    NovoRotulo(form, grupo, "de", 110, 46);
    p.AnoFim = NovoControle<plat::TSpinEdit>(form, grupo, "AnoFim", plat::Bounds(128, 42, 64, 22));
    return p;
}

}  // namespace app

// The main window checks the period before it imports; the set-up window checks it
// again before it correlates or calculates, since the analyst can change it there.
#include "app/shell/shared/PeriodoEscolhido.h"

#include "engine/mensagens/MensagemDlgs.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"

#include <string>

namespace app {

namespace {

// The year a box holds; a year no date can hold, or a text that is no year, is
// said (the box keeps what was typed for the analyst to mend), as it would
// otherwise end the request without a word or run it over another year.
bool AnoDaCaixa(const plat::TSpinEdit& caixa, int& ano)
{
    const std::string faixa = "um ano entre " + std::to_string(AnoMinimo) + " e " + std::to_string(AnoMaximo) + ".";
    const std::string texto = plat::Trim(caixa.Text());
    if (!plat::TryStrToInt(texto, ano)) {
        engine::MostraMensagem(texto.empty() ? "Informe " + faixa : "\"" + texto + "\" não é um ano: informe " + faixa);
        return false;
    }
    if (ano < AnoMinimo || ano > AnoMaximo) {
        engine::MostraMensagem("O ano " + std::to_string(ano) + " não é válido: informe " + faixa);
        return false;
    }
    return true;
}

plat::TDateTime PrimeiroDiaDoMes(plat::TDateTime data)
{
    int a = 0, m = 0, d = 0;
    plat::DecodeDate(data, a, m, d);
    return plat::EncodeDate(a, m, 1);
}

}  // namespace

bool PeriodoEscolhido(const plat::TComboBox& mesIni, const plat::TSpinEdit& anoIni, const plat::TComboBox& mesFim,
                      const plat::TSpinEdit& anoFim, plat::TDateTime& inicio, plat::TDateTime& fim)
{
    if (mesIni.ItemIndex() < 0 || mesFim.ItemIndex() < 0)
        return false;
    int anoInicial = 0;
    int anoFinal = 0;
    if (!AnoDaCaixa(anoIni, anoInicial) || !AnoDaCaixa(anoFim, anoFinal))
        return false;
    if (!plat::TryEncodeDate(anoInicial, mesIni.ItemIndex() + 1, 1, inicio) ||
        !plat::TryEncodeDate(anoFinal, mesFim.ItemIndex() + 1, 1, fim))
        return false;
    if (inicio.Value > fim.Value) {
        engine::MostraMensagem("A data inicial deve ser anterior à data final.");
        return false;
    }
    return true;
}

bool ConfirmaPeriodoAlemDosDados(plat::TDateTime inicio, plat::TDateTime fim, plat::TDateTime dadosInicio,
                                 plat::TDateTime dadosFim)
{
    const plat::TDateTime primeiro = PrimeiroDiaDoMes(dadosInicio);
    const plat::TDateTime ultimo = PrimeiroDiaDoMes(dadosFim);
    if (inicio.Value >= primeiro.Value && fim.Value <= ultimo.Value)
        return true;
    // The months outside the record would be filled with estimates, every year alike.
    auto mes = [](plat::TDateTime data) { return plat::FormatDateTime("mm/yyyy", data); };
    const std::string texto = "O período escolhido (" + mes(inicio) + " a " + mes(fim) +
                              ") vai além dos dados da estação (" + mes(primeiro) + " a " + mes(ultimo) +
                              "): os meses sem dados serão estimados. Deseja continuar?";
    return engine::MensagemDlg(texto, engine::tmConfirmacao, {engine::bmSim, engine::bmNao}, 0) == plat::mrYes;
}

}  // namespace app

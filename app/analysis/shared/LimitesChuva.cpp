// The refusal texts of rainfall values: one sentence naming the day or month
// and the text as typed, so that the analyst finds the box at once.
#include "app/analysis/shared/LimitesChuva.h"

#include <cmath>

#include "platform/rtl/text/SysUtils.h"

namespace app {

std::string RecusaDeChuva(const std::string& quem, const std::string& texto, double maximo)
{
    double valor = 0;
    if (texto.empty() || !plat::TryStrToFloat(texto, valor) || !std::isfinite(valor))
        return {};
    const std::string inicio = "O valor " + quem + " (\"" + texto + "\") ";
    if (valor < 0)
        return inicio + "não pode ser negativo.";
    if (valor > maximo)
        return inicio + "passa de " + plat::FormatFloat("#,##0", maximo, ',', '.') +
               " mm, mais do que qualquer chuva já registrada.";
    return {};
}

}  // namespace app

#include "engine/calculo/RegraSubstituicao.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double DiferencaRelativa(double total, double estimativa, double limValue)
{
    const double diferenca = std::fabs(estimativa - total);
    const double base = std::max(total, limValue);
    if (base <= 0.0)
        return diferenca == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    return diferenca / base;
}

bool DeveSubstituir(std::optional<double> total, double estimativa, double limPerCent, double limValue)
{
    if (!total)
        return true;
    const double t = *total;
    if (!(t >= limValue || estimativa >= t))
        return false;
    const double base = std::max(t, limValue);
    const double relativa = DiferencaRelativa(t, estimativa, limValue);
    // Nothing to compare against (a total of 0 under a limit of 0) and nothing changed: keep.
    if (base <= 0.0 && relativa == 0.0)
        return false;
    return relativa >= limPerCent / 100.0;
}

}  // namespace engine

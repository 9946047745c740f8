#pragma once
// Whether an estimate replaces the station's total in a correction.
#include <optional>

namespace engine {

// total: the station's total on the date (nullopt when it has no row or a Null total);
// estimativa: the weighted estimate Xn; limites in percent and millimetres.
// A total below the millimetre limit is never replaced by a smaller estimate.
bool DeveSubstituir(std::optional<double> total, double estimativa, double limPerCent, double limValue);

// |estimativa - total| / max(total, limValue); 0 when both the difference and the
// divisor are 0, infinite when only the divisor is.
double DiferencaRelativa(double total, double estimativa, double limValue);

}  // namespace engine

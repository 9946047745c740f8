#pragma once
// What a rainfall value typed by the analyst may be: never negative, and never
// above what any rain gauge has recorded (a day's record is under 2,000 mm, a
// month's under 10,000 mm, a year's under 30,000 mm). A value past these is a
// slip of the keyboard, not rain, and would corrupt the consisted series.
#include <string>

namespace app {

constexpr double kMaximoChuvaDiaria = 2000;
constexpr double kMaximoChuvaMensal = 10000;
constexpr double kMaximoChuvaAnual = 30000;

// Why the value typed as texto cannot be the rainfall of what quem names ("do dia
// 06", "de 2a. Corr. de 05/1993"), or "" when it can. Only numbers are judged: a
// text that is no number is left to the field that converts it.
std::string RecusaDeChuva(const std::string& quem, const std::string& texto, double maximo);

}  // namespace app

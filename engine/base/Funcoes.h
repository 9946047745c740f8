#pragma once
// Literals for the Access SQL the system builds as text, the condition that keeps
// out the rainfall rows marked unusable, and month names and labels for reports.
#include <string>

#include "platform/rtl/text/DateTime.h"

namespace engine {

// " and P.Importado = 0  and P.Temporario = 0  and P.Removido = 0  and
// P.ImportadoRepetido = 0 " for the prefix P; the bare column names for "".
std::string FiltroRegistrosValidos(const std::string& prefixo);

// The value with Decimais decimals (at least one) and a point, halves away from zero.
std::string FormatarValorSQLDecimais(double valor, int decimais);
// One decimal.
std::string FormatarValorSQL(double valor);
// "#m/d/yyyy#" without leading zeros.
std::string FormatarDataSQL(plat::TDateTime data);

// "janeiro" .. "dezembro" for 1 .. 12, "nenhum" for any other number.
std::string NomeDoMes(int mes);
// "mm/yyyy".
std::string FormatarMesAno(plat::TDateTime data);

}  // namespace engine

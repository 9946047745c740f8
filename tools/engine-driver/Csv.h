#pragma once
// Working tables printed as CSV: a header row with the column names in table order,
// dates as YYYY-MM-DD, numbers with a point, Null as an empty field.
#include <ostream>
#include <string>

#include "engine/base/Registros.h"
#include "platform/rtl/variant/Variant.h"

namespace tools {

std::string CampoCsv(const plat::Variant& valor);
void ImprimirTabela(std::ostream& saida, const std::string& titulo, const engine::Registros& tabela);

}  // namespace tools

#pragma once
// Literal helpers for Access SQL text. No caller may build SQL from a value that has
// not passed through one of these: text through SqlQuote, numbers through SqlInteger
// or SqlFloat, dates through SqlDate. Anything typed by a person reaches SQL only so.
#include <cstdint>
#include <string>

#include "platform/rtl/text/DateTime.h"

namespace plat {

// 'text' with every quote doubled: SqlQuote("d'Oeste") == "'d''Oeste'".
std::string SqlQuote(const std::string& text);
// Decimal digits of an integer.
std::string SqlInteger(std::int64_t value);
// A real number with a point as the decimal separator; decimals < 0 keeps full precision.
std::string SqlFloat(double value, int decimals = -1);
// An Access date literal, month, day and year without leading zeros: #12/31/2004#.
std::string SqlDate(TDateTime date);

}  // namespace plat

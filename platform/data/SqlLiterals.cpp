#include "platform/data/SqlLiterals.h"

#include <cmath>
#include <cstdio>

#include "platform/rtl/Exceptions.h"

namespace plat {

std::string SqlQuote(const std::string& text)
{
    std::string result;
    result.reserve(text.size() + 2);
    result += '\'';
    for (const char c : text) {
        if (c == '\'')
            result += '\'';
        result += c;
    }
    result += '\'';
    return result;
}

std::string SqlInteger(std::int64_t value)
{
    return std::to_string(value);
}

std::string SqlFloat(double value, int decimals)
{
    // A NaN or infinity has no SQL literal; writing one would corrupt the statement.
    if (!std::isfinite(value))
        throw EConvertError("Valor numérico inválido para SQL");
    char buffer[64];
    if (decimals >= 0)
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    else
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;  // "C" locale formatting: the point is the decimal separator
}

std::string SqlDate(TDateTime date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    return "#" + std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year) + "#";
}

}  // namespace plat

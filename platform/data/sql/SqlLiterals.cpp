#include "platform/data/sql/SqlLiterals.h"

#include <charconv>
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
    if (decimals >= 0) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        return buffer;  // "C" locale formatting: the point is the decimal separator
    }
    // The shortest text that reads back as the same double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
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

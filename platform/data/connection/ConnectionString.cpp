#include "platform/data/connection/ConnectionString.h"

#include <algorithm>

#include "platform/rtl/text/SysUtils.h"

namespace plat {

TConnectionString::TConnectionString(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t eq = text.find('=', i);
        if (eq == std::string::npos)
            break;
        const std::string key = LowerCase(Trim(text.substr(i, eq - i)));
        std::size_t j = eq + 1;
        while (j < text.size() && text[j] == ' ')
            ++j;
        std::string value;
        if (j < text.size() && text[j] == '{') {
            // Braced: runs to the first "}" not doubled.
            std::size_t k = j + 1;
            for (; k < text.size(); ++k) {
                if (text[k] != '}')
                    value += text[k];
                else if (k + 1 < text.size() && text[k + 1] == '}')
                    value += text[++k];
                else
                    break;
            }
            const std::size_t semi = text.find(';', std::min(k + 1, text.size()));
            i = semi == std::string::npos ? text.size() : semi + 1;
        } else if (j < text.size() && (text[j] == '"' || text[j] == '\'')) {
            const char quote = text[j];
            const std::size_t close = text.find(quote, j + 1);
            value = text.substr(j + 1, close == std::string::npos ? std::string::npos : close - j - 1);
            j = close == std::string::npos ? text.size() : close + 1;
            const std::size_t semi = text.find(';', j);
            i = semi == std::string::npos ? text.size() : semi + 1;
        } else {
            const std::size_t semi = text.find(';', j);
            value = Trim(text.substr(j, semi == std::string::npos ? std::string::npos : semi - j));
            i = semi == std::string::npos ? text.size() : semi + 1;
        }
        if (!key.empty())
            values_[key] = value;
    }
}

std::string TConnectionString::QuoteValue(const std::string& value)
{
    const bool plain = value.find_first_of(";{}\"'") == std::string::npos &&
                       (value.empty() || (value.front() != ' ' && value.back() != ' '));
    return plain ? value : "{" + StringReplaceAll(value, "}", "}}") + "}";
}

std::string TConnectionString::Pair(const std::string& key, const std::string& value)
{
    return key + "=" + QuoteValue(value) + ";";
}

std::string TConnectionString::Value(const std::string& key) const
{
    const auto it = values_.find(LowerCase(key));
    return it == values_.end() ? std::string() : it->second;
}

bool TConnectionString::Has(const std::string& key) const
{
    return values_.count(LowerCase(key)) != 0;
}

std::string TConnectionString::UserId() const
{
    return Has("User ID") ? Value("User ID") : Value("UID");
}

std::string TConnectionString::Password() const
{
    return Has("Password") ? Value("Password") : Value("PWD");
}

}  // namespace plat

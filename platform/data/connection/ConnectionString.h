#pragma once
// The connection strings the system stores and builds:
// "Provider=...;Data Source=...;User ID=...;Password=...". Keys are case-insensitive;
// a value may be enclosed in double quotes, or in braces with every "}" inside
// doubled, when it holds a ';'. Strings built here brace what needs it, so a ";"
// in a password or a path can neither add nor break an attribute.
#include <map>
#include <string>

namespace plat {

class TConnectionString {
public:
    TConnectionString() = default;
    explicit TConnectionString(const std::string& text);

    // The value as it may stand in a string: as it is when it needs nothing, else in
    // braces with "}" doubled.
    static std::string QuoteValue(const std::string& value);
    // "key=value;" with the value quoted as needed.
    static std::string Pair(const std::string& key, const std::string& value);

    // The value of key (any case), "" when absent.
    std::string Value(const std::string& key) const;
    bool Has(const std::string& key) const;

    std::string Provider() const { return Value("Provider"); }
    std::string DataSource() const { return Value("Data Source"); }
    std::string UserId() const;    // "User ID" or "UID"
    std::string Password() const;  // "Password" or "PWD"

private:
    std::map<std::string, std::string> values_;  // keys lower-cased
};

}  // namespace plat

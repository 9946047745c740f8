#pragma once
// The connection strings the system stores and builds:
// "Provider=...;Data Source=...;User ID=...;Password=...". Keys are case-insensitive;
// a value may be enclosed in double quotes when it holds a ';'.
#include <map>
#include <string>

namespace plat {

class TConnectionString {
public:
    TConnectionString() = default;
    explicit TConnectionString(const std::string& text);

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

#include "platform/rtl/text/ResourceStrings.h"

#include <map>

namespace plat {

namespace {

std::map<int, std::string>& Table()
{
    static std::map<int, std::string> table;
    return table;
}

}  // namespace

void RegisterResourceString(int id, const std::string& text) { Table()[id] = text; }

std::string LoadResString(int id)
{
    const auto it = Table().find(id);
    return it == Table().end() ? std::string() : it->second;
}

}  // namespace plat

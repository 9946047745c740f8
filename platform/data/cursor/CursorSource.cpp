// Lists of field names, as index, master and key field properties write them.

#include "platform/data/cursor/CursorSource.h"

#include "platform/rtl/text/SysUtils.h"

namespace plat {

std::vector<std::string> FieldNameList(const std::string& names)
{
    std::vector<std::string> list;
    for (const std::string& name : SplitString(names, ';'))
        if (!Trim(name).empty())
            list.push_back(Trim(name));
    return list;
}

}  // namespace plat

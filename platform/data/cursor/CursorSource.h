#pragma once
// What an engine cursor is opened over: one table of a database, in the order of an
// index, limited by a filter and by a range of master values.
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/variant/Variant.h"

namespace plat {

struct TCursorSource {
    std::string Table;
    // The order, as the class library's IndexFieldNames: "Codigo;Data". Empty: the
    // order of the table's primary key.
    std::string IndexFieldNames;
    // A filter in the datasets' syntax (FilterExpression.h), applied when Filtered.
    std::string Filter;
    bool Filtered = false;
    bool FilterCaseInsensitive = false;
    // Detail field = master value, every one of them; a Null master value matches Null.
    std::vector<std::pair<std::string, Variant>> Range;
};

// The names of a ";" list of fields ("Codigo; Data"), trimmed, empty ones left out.
std::vector<std::string> FieldNameList(const std::string& names);

}  // namespace plat

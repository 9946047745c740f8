#pragma once
// The rows a statement returned, held in memory: the snapshot every dataset keeps.
#include <string>
#include <vector>

#include "platform/data/FieldTypes.h"
#include "platform/rtl/Variant.h"

namespace plat {

struct TColumnInfo {
    std::string Name;
    TFieldType Type = TFieldType::ftUnknown;
    std::string DeclaredType;
    // Columns the dataset adds for itself (the row id used to write a row back).
    bool Hidden = false;
};

struct TRowSet {
    std::vector<TColumnInfo> Columns;
    std::vector<std::vector<Variant>> Rows;
};

}  // namespace plat

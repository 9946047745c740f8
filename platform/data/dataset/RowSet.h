#pragma once
// The rows a statement returned, held in memory: the snapshot every dataset keeps.
#include <string>
#include <vector>

#include "platform/data/dataset/FieldTypes.h"
#include "platform/rtl/variant/Variant.h"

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

namespace plat {

// Gives every column its field type and stores its values as that type: dates read
// from ISO text as TDateTime, booleans from 0/1, integers and reals as numbers. A
// column without a declared type (an expression) takes the kind its values share;
// ISO date texts make it a date column.
void TypeRowSet(TRowSet& rows);

}  // namespace plat

#pragma once
// Kinds of field values, named as the class library names them.
#include <cstdint>
#include <string>

namespace plat {

enum class TFieldType : std::uint8_t {
    ftUnknown,
    ftString,
    ftInteger,
    ftLargeint,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftDateTime,
    ftMemo,
    ftBlob,     // bytes the dataset does not interpret
    ftGraphic,  // a blob holding a picture
    // The kinds only the engine's cursors give (platform/data/cursor/CursorFieldKinds.h).
    ftSmallint,  // 16-bit signed integer
    ftWord,      // 16-bit unsigned integer
    ftAutoInc,   // integer the database numbers itself
    ftBCD,       // exact decimal (TBcd)
    ftBytes,     // bytes of a fixed length
    ftVarBytes,  // bytes up to a length
    ftDate,      // a date without a time
    ftTime,      // a time of day
};

// The kind a column declared with this type holds (SQLite declared types as our
// translator writes them, Access type names, and the usual SQL type names).
TFieldType FieldTypeFromDeclared(const std::string& declaredType);

// The length a text column is declared with ("VARCHAR(40)", "TEXT (10)"); 0 when none.
int DeclaredTextSize(const std::string& declaredType);

}  // namespace plat

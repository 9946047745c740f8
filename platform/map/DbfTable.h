#pragma once
// The attribute table of a shapefile, read whole into memory: small layers of a
// country's basins and stations, searched and drawn many times per session.
#include <string>
#include <vector>

#include "platform/rtl/variant/Variant.h"

namespace plat {

enum class DbfFieldKind { Text, Integer, Real, Logical, Date };

struct DbfField {
    std::string Name;
    DbfFieldKind Kind = DbfFieldKind::Text;
    int Width = 0;
    int Decimals = 0;
    bool IsNumeric() const { return Kind == DbfFieldKind::Integer || Kind == DbfFieldKind::Real; }
};

class DbfTable {
public:
    DbfTable() = default;
    // Reads path (found without regard to case); texts are decoded to UTF-8 from
    // the file's code page. EInOutError when the file cannot be opened.
    static DbfTable Load(const std::string& dbfPath);

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    const DbfField& Field(int index) const { return fields_.at(static_cast<std::size_t>(index)); }
    // Index of the field named name (case-insensitive), -1 when none.
    int FieldIndex(const std::string& name) const;

    // Integer fields (numbers without decimals) give integers, other numbers doubles,
    // texts UTF-8 strings, logicals booleans, dates "YYYYMMDD" texts; blanks give Null.
    const Variant& Value(int record, int field) const;
    // The value as the map shows it: integral numbers without decimals, reals with
    // the system's decimal separator, Null as an empty text.
    std::string Text(int record, int field) const;

    const std::string& Encoding() const { return encoding_; }

private:
    std::vector<DbfField> fields_;
    std::vector<std::vector<Variant>> rows_;
    std::string encoding_;
};

}  // namespace plat

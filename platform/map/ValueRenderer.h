#pragma once
// Draws each feature with the symbol of its value of one field: features whose
// field equals value i use symbol i; others use the default symbol, or are not
// drawn when UseDefault is off.
#include <string>
#include <vector>

#include "platform/map/MapSymbol.h"

namespace plat {

class DbfTable;

class ValueRenderer {
public:
    const std::string& Field() const { return field_; }
    void SetField(const std::string& field) { field_ = field; }

    int ValueCount() const { return static_cast<int>(values_.size()); }
    // Grows or shrinks the value list; new values are empty with the default symbol's look.
    void SetValueCount(int count);
    const std::string& Value(int index) const;
    void SetValue(int index, const std::string& value);
    MapSymbol& Symbol(int index);
    const MapSymbol& Symbol(int index) const;

    // The type given to every value's symbol (point, line or fill).
    int SymbolType() const { return symbolType_; }
    void SetSymbolType(int type);

    bool UseDefault() const { return useDefault_; }
    void SetUseDefault(bool use) { useDefault_ = use; }
    MapSymbol& DefaultSymbol() { return defaultSymbol_; }
    const MapSymbol& DefaultSymbol() const { return defaultSymbol_; }

    // The symbol for record of table, fieldIndex being the renderer's field in it;
    // null when the record is not drawn. Numbers match numerically ("1" matches 1.0).
    const MapSymbol* SymbolFor(const DbfTable& table, int fieldIndex, int record) const;

private:
    std::size_t Checked(int index) const;

    std::string field_;
    std::vector<std::string> values_;
    std::vector<MapSymbol> symbols_;
    int symbolType_ = moFillSymbol;
    bool useDefault_ = true;
    MapSymbol defaultSymbol_;
};

}  // namespace plat

#include "platform/map/ValueRenderer.h"

#include "platform/map/DbfTable.h"
#include "platform/map/MapErrors.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

bool SameValue(const std::string& fieldText, bool fieldNumeric, double fieldNumber, const std::string& value) {
    if (fieldNumeric) {
        double v = 0.0;
        if (TryStrToFloat(Trim(value), v)) return v == fieldNumber;
        const std::string dotted = StringReplaceAll(Trim(value), ".", ",");
        if (TryStrToFloat(dotted, v)) return v == fieldNumber;
    }
    return fieldText == value;
}

}  // namespace

void ValueRenderer::SetValueCount(int count) {
    if (count < 0) throw EMapError("O número de valores não pode ser negativo.");
    MapSymbol fresh = defaultSymbol_;
    fresh.SymbolType = symbolType_;
    values_.resize(static_cast<std::size_t>(count));
    symbols_.resize(static_cast<std::size_t>(count), fresh);
}

std::size_t ValueRenderer::Checked(int index) const {
    if (index < 0 || index >= ValueCount()) throw EMapError("Índice de valor da legenda fora dos limites: " + IntToStr(index));
    return static_cast<std::size_t>(index);
}

const std::string& ValueRenderer::Value(int index) const { return values_[Checked(index)]; }

void ValueRenderer::SetValue(int index, const std::string& value) { values_[Checked(index)] = value; }

MapSymbol& ValueRenderer::Symbol(int index) { return symbols_[Checked(index)]; }

const MapSymbol& ValueRenderer::Symbol(int index) const { return symbols_[Checked(index)]; }

void ValueRenderer::SetSymbolType(int type) {
    symbolType_ = type;
    defaultSymbol_.SymbolType = type;
    for (auto& s : symbols_) s.SymbolType = type;
}

const MapSymbol* ValueRenderer::SymbolFor(const DbfTable& table, int fieldIndex, int record) const {
    const auto& v = table.Value(record, fieldIndex);
    if (!v.IsNull()) {
        const bool numeric = table.Field(fieldIndex).IsNumeric();
        const double number = numeric ? v.AsDouble() : 0.0;
        const std::string text = table.Text(record, fieldIndex);
        for (std::size_t i = 0; i < values_.size(); ++i)
            if (SameValue(text, numeric, number, values_[i])) return &symbols_[i];
    }
    return useDefault_ ? &defaultSymbol_ : nullptr;
}

}  // namespace plat

#include "platform/rtl/variant/Variant.h"

#include <cmath>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

Currency Currency::FromDouble(double value)
{
    Currency c;
    c.Scaled = std::llround(value * 10000.0);
    return c;
}

Variant Variant::Null() { return Variant(TVarType::varNull, std::monostate{}); }
Variant Variant::Smallint(std::int16_t value) { return Variant(TVarType::varSmallint, static_cast<std::int64_t>(value)); }
Variant Variant::Byte(std::uint8_t value) { return Variant(TVarType::varByte, static_cast<std::int64_t>(value)); }
Variant Variant::Single(float value) { return Variant(TVarType::varSingle, static_cast<double>(value)); }
Variant Variant::Object(TObject* object) { return Variant(TVarType::varObject, object); }

bool Variant::IsNumeric() const
{
    switch (type_) {
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varSingle:
    case TVarType::varDouble:
    case TVarType::varCurrency:
    case TVarType::varByte:
        return true;
    default:
        return false;
    }
}

bool Variant::IsOrdinal() const
{
    switch (type_) {
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varByte:
    case TVarType::varBoolean:
        return true;
    default:
        return false;
    }
}

std::string Variant::TypeName(TVarType type)
{
    switch (type) {
    case TVarType::varEmpty: return "Empty";
    case TVarType::varNull: return "Null";
    case TVarType::varSmallint: return "Smallint";
    case TVarType::varInteger: return "Integer";
    case TVarType::varInt64: return "Int64";
    case TVarType::varSingle: return "Single";
    case TVarType::varDouble: return "Double";
    case TVarType::varCurrency: return "Currency";
    case TVarType::varDate: return "Date";
    case TVarType::varString: return "String";
    case TVarType::varBoolean: return "Boolean";
    case TVarType::varByte: return "Byte";
    case TVarType::varObject: return "Object";
    case TVarType::varArray: return "Array";
    }
    return "Unknown";
}

namespace {

// The kind of a value as the analyst names it, for a conversion refused on screen.
std::string KindName(TVarType type)
{
    switch (type) {
    case TVarType::varEmpty: return "vazio";
    case TVarType::varNull: return "nulo";
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varByte: return "número inteiro";
    case TVarType::varSingle:
    case TVarType::varDouble:
    case TVarType::varCurrency: return "número";
    case TVarType::varDate: return "data";
    case TVarType::varString: return "texto";
    case TVarType::varBoolean: return "lógico";
    case TVarType::varObject: return "objeto";
    case TVarType::varArray: return "lista";
    }
    return "desconhecido";
}

}  // namespace

void Variant::CastError(TVarType to) const
{
    throw EVariantError("Não é possível converter um valor do tipo " + KindName(type_) + " no tipo " + KindName(to) +
                        ".");
}

double Variant::AsDouble() const
{
    switch (type_) {
    case TVarType::varEmpty: return 0.0;
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varByte: return static_cast<double>(std::get<std::int64_t>(value_));
    case TVarType::varCurrency: return Currency{std::get<std::int64_t>(value_)}.ToDouble();
    case TVarType::varSingle:
    case TVarType::varDouble:
    case TVarType::varDate: return std::get<double>(value_);
    case TVarType::varBoolean: return std::get<bool>(value_) ? -1.0 : 0.0;
    case TVarType::varString: {
        double v = 0;
        if (!TryStrToFloat(std::get<std::string>(value_), v))
            CastError(TVarType::varDouble);
        return v;
    }
    default: CastError(TVarType::varDouble);
    }
}

std::int64_t Variant::AsInt64() const
{
    switch (type_) {
    case TVarType::varEmpty: return 0;
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varByte: return std::get<std::int64_t>(value_);
    case TVarType::varBoolean: return std::get<bool>(value_) ? -1 : 0;
    case TVarType::varCurrency:
    case TVarType::varSingle:
    case TVarType::varDouble:
    case TVarType::varDate: return Round(AsDouble());
    case TVarType::varString: {
        long long v = 0;
        if (TryStrToInt64(std::get<std::string>(value_), v))
            return v;
        double d = 0;
        if (!TryStrToFloat(std::get<std::string>(value_), d))
            CastError(TVarType::varInt64);
        return Round(d);
    }
    default: CastError(TVarType::varInt64);
    }
}

int Variant::AsInteger() const
{
    const std::int64_t v = AsInt64();
    if (v < INT32_MIN || v > INT32_MAX)
        throw EVariantError("O valor passa dos limites do tipo.");
    return static_cast<int>(v);
}

bool Variant::AsBoolean() const
{
    switch (type_) {
    case TVarType::varEmpty: return false;
    case TVarType::varBoolean: return std::get<bool>(value_);
    case TVarType::varString: {
        const std::string& s = std::get<std::string>(value_);
        if (SameText(s, "True"))
            return true;
        if (SameText(s, "False"))
            return false;
        double d = 0;
        if (!TryStrToFloat(s, d))
            CastError(TVarType::varBoolean);
        return d != 0.0;
    }
    case TVarType::varNull:
    case TVarType::varObject:
    case TVarType::varArray: CastError(TVarType::varBoolean);
    default: return AsDouble() != 0.0;
    }
}

std::string Variant::AsString() const
{
    switch (type_) {
    case TVarType::varEmpty: return "";
    case TVarType::varString: return std::get<std::string>(value_);
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varByte: return IntToStr(std::get<std::int64_t>(value_));
    case TVarType::varSingle:
    case TVarType::varDouble: return FloatToStr(std::get<double>(value_));
    case TVarType::varCurrency: return FloatToStr(AsDouble());
    case TVarType::varDate: return DateTimeToStr(TDateTime(std::get<double>(value_)));
    case TVarType::varBoolean: return std::get<bool>(value_) ? "True" : "False";
    default: CastError(TVarType::varString);
    }
}

TDateTime Variant::AsDateTime() const
{
    switch (type_) {
    case TVarType::varDate: return TDateTime(std::get<double>(value_));
    case TVarType::varString: {
        TDateTime d;
        const std::string& s = std::get<std::string>(value_);
        if (TryStrToDateTime(s, d) || TryIsoToDate(s, d))
            return d;
        CastError(TVarType::varDate);
    }
    case TVarType::varNull:
    case TVarType::varObject:
    case TVarType::varArray: CastError(TVarType::varDate);
    default: return TDateTime(AsDouble());
    }
}

Currency Variant::AsCurrency() const
{
    if (type_ == TVarType::varCurrency)
        return Currency{std::get<std::int64_t>(value_)};
    return Currency::FromDouble(AsDouble());
}

TObject* Variant::AsObject() const
{
    if (type_ == TVarType::varObject)
        return std::get<TObject*>(value_);
    if (type_ == TVarType::varEmpty)
        return nullptr;
    CastError(TVarType::varObject);
}

const std::vector<Variant>& Variant::Elements() const
{
    if (type_ != TVarType::varArray)
        CastError(TVarType::varArray);
    return std::get<std::vector<Variant>>(value_);
}

std::vector<Variant>& Variant::Elements()
{
    if (type_ != TVarType::varArray)
        CastError(TVarType::varArray);
    return std::get<std::vector<Variant>>(value_);
}

bool Variant::operator==(const Variant& other) const { return type_ == other.type_ && value_ == other.value_; }

std::string VarToStr(const Variant& value) { return value.IsEmptyOrNull() ? std::string() : value.AsString(); }

}  // namespace plat

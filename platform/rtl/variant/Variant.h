#pragma once
// The class library's variant: a value of one of a few kinds, or Empty (no value)
// or Null (a database null). Empty and Null are different states and stay so.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/rtl/text/DateTime.h"

namespace plat {

class TObject;

enum class TVarType : std::uint8_t {
    varEmpty,
    varNull,
    varSmallint,
    varInteger,
    varInt64,
    varSingle,
    varDouble,
    varCurrency,
    varDate,
    varString,
    varBoolean,
    varByte,
    varObject,
    varArray,
};

// Currency: a fixed-point number with four decimals, held as an integer count of 1/10000.
struct Currency {
    std::int64_t Scaled = 0;
    static Currency FromDouble(double value);
    double ToDouble() const { return static_cast<double>(Scaled) / 10000.0; }
    auto operator<=>(const Currency&) const = default;
};

class Variant {
public:
    Variant() = default;  // Empty
    Variant(int value) : type_(TVarType::varInteger), value_(static_cast<std::int64_t>(value)) {}
    Variant(std::int64_t value) : type_(TVarType::varInt64), value_(value) {}
    Variant(double value) : type_(TVarType::varDouble), value_(value) {}
    Variant(bool value) : type_(TVarType::varBoolean), value_(value) {}
    Variant(const char* value) : type_(TVarType::varString), value_(std::string(value)) {}
    Variant(std::string value) : type_(TVarType::varString), value_(std::move(value)) {}
    Variant(TDateTime value) : type_(TVarType::varDate), value_(value.Value) {}
    Variant(Currency value) : type_(TVarType::varCurrency), value_(value.Scaled) {}
    Variant(std::vector<Variant> elements) : type_(TVarType::varArray), value_(std::move(elements)) {}

    static Variant Null();
    static Variant Smallint(std::int16_t value);
    static Variant Byte(std::uint8_t value);
    static Variant Single(float value);
    static Variant Object(TObject* object);

    TVarType Type() const { return type_; }
    bool IsEmpty() const { return type_ == TVarType::varEmpty; }
    bool IsNull() const { return type_ == TVarType::varNull; }
    bool IsEmptyOrNull() const { return IsEmpty() || IsNull(); }
    bool IsNumeric() const;  // integer kinds, reals, currency (not dates or booleans)
    bool IsOrdinal() const;  // integer kinds and booleans
    bool IsArray() const { return type_ == TVarType::varArray; }

    // Conversions as the class library does them: Empty gives 0, "" or False;
    // Null raises EVariantError; text is read with FormatSettings.
    std::int64_t AsInt64() const;
    int AsInteger() const;
    double AsDouble() const;
    bool AsBoolean() const;
    std::string AsString() const;
    TDateTime AsDateTime() const;
    Currency AsCurrency() const;
    TObject* AsObject() const;
    const std::vector<Variant>& Elements() const;  // EVariantError unless an array
    std::vector<Variant>& Elements();

    // Same kind and same value (Empty equals Empty, Null equals Null).
    bool operator==(const Variant& other) const;

    // A readable name of the kind, for messages.
    static std::string TypeName(TVarType type);

private:
    using Storage = std::variant<std::monostate, std::int64_t, double, bool, std::string, TObject*, std::vector<Variant>>;
    Variant(TVarType type, Storage value) : type_(type), value_(std::move(value)) {}
    [[noreturn]] void CastError(TVarType to) const;

    TVarType type_ = TVarType::varEmpty;
    Storage value_;
};

// Text of a variant, "" for Empty and Null (the class library's VarToStr).
std::string VarToStr(const Variant& value);
inline bool VarIsNull(const Variant& value) { return value.IsNull(); }
inline bool VarIsEmpty(const Variant& value) { return value.IsEmpty(); }

}  // namespace plat

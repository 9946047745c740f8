#include "platform/rtl/variant/VarCompare.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

template <typename T>
TVariantRelationship Relate(const T& a, const T& b)
{
    if (a < b)
        return TVariantRelationship::vrLessThan;
    if (b < a)
        return TVariantRelationship::vrGreaterThan;
    return TVariantRelationship::vrEqual;
}

bool IsIntegral(const Variant& v)
{
    switch (v.Type()) {
    case TVarType::varEmpty:
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varByte:
    case TVarType::varBoolean: return true;
    default: return false;
    }
}

bool IsText(const Variant& v) { return v.Type() == TVarType::varString; }

}  // namespace

TVariantRelationship VarCompareValue(const Variant& a, const Variant& b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull() ? TVariantRelationship::vrEqual : TVariantRelationship::vrNotEqual;
    if (a.IsArray() || b.IsArray())
        throw EVariantError("Operação inválida entre os valores.");
    if (a.Type() == TVarType::varObject || b.Type() == TVarType::varObject) {
        const bool same = a.Type() == b.Type() && a.AsObject() == b.AsObject();
        return same ? TVariantRelationship::vrEqual : TVariantRelationship::vrNotEqual;
    }
    if ((IsText(a) || a.IsEmpty()) && (IsText(b) || b.IsEmpty())) {
        const int c = AnsiCompareStr(a.AsString(), b.AsString());
        return Relate(c, 0);
    }
    if (IsIntegral(a) && IsIntegral(b))
        return Relate(a.AsInt64(), b.AsInt64());
    return Relate(a.AsDouble(), b.AsDouble());
}

}  // namespace plat

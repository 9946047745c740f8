#include "grid/support/common/VariantRoutines.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/text/ResourceStrings.h"
#include "platform/rtl/variant/VarCompare.h"

namespace grid {

using plat::TVarType;
using plat::Variant;

plat::TObject* tsVarToObject(const Variant& value)
{
    return value.Type() == TVarType::varObject ? value.AsObject() : nullptr;
}

Variant tsObjectToVar(plat::TObject* object) { return Variant::Object(object); }

bool tsIsNumericVariant(const Variant& value) { return value.IsNumeric(); }

bool tsVarSame(const Variant& a, const Variant& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() && b.IsEmpty();
    return a.Type() == b.Type() && (a.IsNull() || a == b);
}

bool tsVarEqual(const Variant& a, const Variant& b)
{
    if (tsVarSame(a, b))
        return true;
    return a.Type() != b.Type() && tsIsNumericVariant(a) && tsIsNumericVariant(b) &&
           plat::VarCompareValue(a, b) == plat::TVariantRelationship::vrEqual;
}

int tsCompareVariants(const Variant& a, const Variant& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() ? (b.IsEmpty() ? 0 : -1) : 1;
    if (a.IsNull() || b.IsNull())
        return a.IsNull() ? (b.IsNull() ? 0 : -1) : 1;
    if (a.IsArray() || b.IsArray()) {
        // Element by element over the common length; a value that is no array has
        // no elements to offer, which the platform reports as an error.
        const std::size_t na = a.IsArray() ? a.Elements().size() : 0;
        const std::size_t nb = b.IsArray() ? b.Elements().size() : 0;
        if ((!a.IsArray() && nb > 0) || (!b.IsArray() && na > 0))
            throw plat::EVariantError("Operação inválida entre os valores.");
        for (std::size_t i = 0; i < std::min(na, nb); ++i)
            if (const int c = tsCompareVariants(a.Elements()[i], b.Elements()[i]))
                return c;
        if (na != nb && a.IsArray() && b.IsArray())
            return na < nb ? -1 : 1;  // a prefix sorts first
        const int dimsA = a.IsArray() ? 1 : 0;
        const int dimsB = b.IsArray() ? 1 : 0;
        return dimsA < dimsB ? -1 : (dimsA > dimsB ? 1 : 0);
    }
    switch (plat::VarCompareValue(a, b)) {
    case plat::TVariantRelationship::vrLessThan: return -1;
    case plat::TVariantRelationship::vrGreaterThan: return 1;
    default: return 0;
    }
}

void tsWriteVariant(plat::TWriter& writer, const Variant& value)
{
    switch (value.Type()) {
    case TVarType::varEmpty: writer.WriteIdent("Empty"); break;
    case TVarType::varNull: writer.WriteIdent("Null"); break;
    // Record keys may be 64-bit or byte values: written whole, not dropped.
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varByte: writer.WriteInteger(value.AsInt64()); break;
    case TVarType::varSingle:
    case TVarType::varDouble:
    case TVarType::varDate:
    case TVarType::varCurrency: writer.WriteFloat(value.AsDouble()); break;
    case TVarType::varString: writer.WriteString(value.AsString()); break;
    case TVarType::varBoolean: writer.WriteBoolean(value.AsBoolean()); break;
    default: writer.WriteString(""); break;
    }
}

Variant tsReadVariant(plat::TReader& reader)
{
    switch (reader.NextValue()) {
    case plat::TValueType::vaIdent:
    case plat::TValueType::vaNil:
    case plat::TValueType::vaNullVariant:
        return reader.ReadIdent() == "Null" ? Variant::Null() : Variant();
    case plat::TValueType::vaInt8:
    case plat::TValueType::vaInt16:
    case plat::TValueType::vaInt32: return Variant(static_cast<int>(reader.ReadInt64()));
    case plat::TValueType::vaInt64: return Variant(reader.ReadInt64());
    case plat::TValueType::vaDouble: return Variant(reader.ReadFloat());
    case plat::TValueType::vaString: return Variant(reader.ReadString());
    case plat::TValueType::vaFalse:
    case plat::TValueType::vaTrue: return Variant(reader.ReadBoolean());
    default: reader.SkipValue(); return Variant();
    }
}

std::string tsVarToDisplayText(const Variant& value)
{
    switch (value.Type()) {
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varByte: return plat::LoadResString(value.AsInteger());
    default: return plat::VarToStr(value);
    }
}

}  // namespace grid

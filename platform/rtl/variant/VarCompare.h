#pragma once
// The relational operators of variants, as the class library applies them.
#include "platform/rtl/variant/Variant.h"

namespace plat {

enum class TVariantRelationship { vrEqual, vrLessThan, vrGreaterThan, vrNotEqual };

// Null equals only Null and is otherwise not comparable (vrNotEqual); Empty reads
// as 0 or ""; two texts compare case-sensitively; a text against a number (dates
// and booleans included) is read as a number, EVariantError when it is none;
// arrays raise EVariantError; object references are only equal or not.
TVariantRelationship VarCompareValue(const Variant& a, const Variant& b);

}  // namespace plat

#pragma once
// Variant helpers of the grid library: object references, sameness and order of
// cell values, and their form in component streams.
#include <string>

#include "platform/rtl/variant/Variant.h"

namespace plat {
class TReader;
class TWriter;
}  // namespace plat

namespace grid {

// An object (a picture) kept in a variant, and back; nullptr for any other kind.
plat::TObject* tsVarToObject(const plat::Variant& value);
plat::Variant tsObjectToVar(plat::TObject* object);
inline plat::Variant tsBitmapRefToVar(plat::TObject* picture) { return tsObjectToVar(picture); }

// Integer kinds, reals, currency and byte (not dates, not booleans).
bool tsIsNumericVariant(const plat::Variant& value);
// When either is Empty, both are; else the same kind and both Null or equal.
bool tsVarSame(const plat::Variant& a, const plat::Variant& b);
// tsVarSame, or two numbers of different kinds with the same value.
bool tsVarEqual(const plat::Variant& a, const plat::Variant& b);
// -1, 0 or 1: Empty first, then Null, arrays element by element, else by value.
// EVariantError when the values cannot be compared (an array against a value).
int tsCompareVariants(const plat::Variant& a, const plat::Variant& b);

// One value in a component stream: Empty and Null as identifiers, whole numbers
// as integers, reals and dates as floats, texts as strings, booleans as booleans;
// anything else as an empty string.
void tsWriteVariant(plat::TWriter& writer, const plat::Variant& value);
// Empty for an identifier other than "Null" and for values of other kinds.
plat::Variant tsReadVariant(plat::TReader& reader);

// The text to show for a value; an integer names a resource string.
std::string tsVarToDisplayText(const plat::Variant& value);

}  // namespace grid

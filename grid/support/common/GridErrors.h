#pragma once
// The grid library's exception and the messages the grid base raises.
#include <string>

#include "platform/rtl/Exceptions.h"

namespace grid {

class EInvalidGridOperation : public plat::Exception {
public:
    explicit EInvalidGridOperation(const std::string& message) : plat::Exception(message) {}
};

inline constexpr const char* SIndexOutOfRange = "Grid index out of range";
inline constexpr const char* SFixedColTooBig = "Fixed column count must be less than column count";
inline constexpr const char* SFixedRowTooBig = "Fixed row count must be less than row count";
inline constexpr const char* STooManyDeleted = "Too many rows or columns deleted";
inline constexpr const char* SGridTooLarge = "Grid too large for operation";

[[noreturn]] void InvalidGridOp(const char* message);

}  // namespace grid

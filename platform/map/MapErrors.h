#pragma once
// Errors of the map control: a bad filter or search expression, an unknown
// field, an unsupported export or search code, a file that cannot be written.
#include "platform/rtl/Exceptions.h"

namespace plat {

class EMapError : public Exception {
public:
    explicit EMapError(const std::string& message) : Exception(message) {}
};

class EMapExpressionError : public EMapError {
public:
    explicit EMapExpressionError(const std::string& message) : EMapError(message) {}
};

}  // namespace plat

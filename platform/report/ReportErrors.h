#pragma once
#include <string>

#include "platform/rtl/Exceptions.h"

namespace plat {

// A report that cannot be generated or printed.
class EReportError : public Exception {
public:
    explicit EReportError(const std::string& message) : Exception(message) {}
};

}  // namespace plat

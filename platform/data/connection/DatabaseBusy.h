#pragma once
// The refusal of a statement because another connection held the file's lock longer
// than the statement waits: the same work may succeed once the other program is done.
#include "platform/rtl/Exceptions.h"

namespace plat {

class EDatabaseBusy : public EDatabaseError {
public:
    explicit EDatabaseBusy(const std::string& message) : EDatabaseError(message) {}
};

}  // namespace plat

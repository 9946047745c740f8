#pragma once
// The class library's exception hierarchy. Every error raised by the platform
// layer and by the system derives from plat::Exception and carries a UTF-8 text.
#include <stdexcept>
#include <string>

namespace plat {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

#define PLAT_EXCEPTION(Name, Base)                                    \
    class Name : public Base {                                        \
    public:                                                           \
        explicit Name(const std::string& message) : Base(message) {} \
    }

PLAT_EXCEPTION(EConvertError, Exception);
PLAT_EXCEPTION(EVariantError, Exception);
PLAT_EXCEPTION(EListError, Exception);
PLAT_EXCEPTION(EInvalidOperation, Exception);
PLAT_EXCEPTION(EInvalidPointer, Exception);
PLAT_EXCEPTION(EAbort, Exception);
PLAT_EXCEPTION(EStreamError, Exception);
PLAT_EXCEPTION(EReadError, EStreamError);
PLAT_EXCEPTION(EWriteError, EStreamError);
PLAT_EXCEPTION(EFOpenError, EStreamError);
PLAT_EXCEPTION(EFCreateError, EStreamError);
PLAT_EXCEPTION(EInOutError, Exception);
PLAT_EXCEPTION(EDatabaseError, Exception);
PLAT_EXCEPTION(ERangeError, Exception);

#undef PLAT_EXCEPTION

// Ends the current operation silently: the application's handler shows nothing for it.
[[noreturn]] void Abort();

}  // namespace plat

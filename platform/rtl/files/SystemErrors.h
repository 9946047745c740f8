#pragma once
// The reason the system gives for a failed file operation, as the analyst reads it.

#include <exception>
#include <string>
#include <system_error>

namespace plat {

// The reason of the C library's error number: the common ones a person meets with
// files in Portuguese, any other as the system words it.
std::string SystemErrorText(int error);

// The same for an error code of the standard library (file copies, folders).
std::string SystemErrorText(const std::error_code& error);

// What a failure says to the analyst: its message as it stands, except a file
// operation of the standard library, said by its file and its reason, and a lack of
// memory, whose English texts name neither.
std::string ExceptionText(const std::exception& error);

}  // namespace plat

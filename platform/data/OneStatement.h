#pragma once
// One text given to Execute or a query is one statement. A second one after a ";" is
// refused, never run or dropped, so a value pasted into a text cannot add a statement
// of its own; every backend refuses it with the same error.
#include <string>

namespace plat {

// EDatabaseError "Mais de uma instrução na SQL [sql]".
[[noreturn]] void RefuseSecondStatement(const std::string& sql);

// Refuses sql when a statement follows a ";" in it (blanks, comments and more ";"
// are none), reading its texts, quoted names and comments as the tokenizer does.
void RequireOneStatement(const std::string& sql);

}  // namespace plat

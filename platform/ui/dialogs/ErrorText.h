#pragma once
// What a person reads of an error, and what goes to the log. The layers below name
// things for the developer: the database's messages end with the statement that
// failed in brackets ("... [UPDATE "Resultado" SET ...]") and the grid's start with
// the control's name ("dbgResultado: ..."). A person knows neither; the message
// window shows the sentence without them, and the whole text goes to the log on
// standard error, where whoever looks into the failure finds the statement and
// the names.
#include <exception>
#include <string>

namespace plat {

// text without a leading control's name ("dbgResultado: ", "dbgResultado.Combo: ")
// and without a trailing statement in brackets.
std::string PersonText(const std::string& text);

// The error's text as a person reads it (PersonText of its text in Portuguese);
// when that leaves something out, the whole text is written to the log first.
std::string ErrorTextForPerson(const std::exception& error);

// One line on standard error for whoever looks into a failure later.
void LogError(const std::string& text);

}  // namespace plat

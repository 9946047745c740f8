// Splitting an error's text into the person's sentence and the developer's detail.
// The statement is recognised by the data layer's convention, a blank, an opening
// bracket and a statement's first word at the end of the text; a bracket inside a
// sentence (a file "dados[1].mdb") is not one. A control's name is a single word
// in the class library's naming (no blank, a capital or a digit after its first
// letter) before ": " at the start, so a sentence opening with "Atenção: " keeps it.
#include "platform/ui/dialogs/ErrorText.h"

#include <iostream>
#include <regex>

#include "platform/rtl/files/SystemErrors.h"

namespace plat {

namespace {

const std::regex& Statement()
{
    static const std::regex statement(
        R"( \[(SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|PRAGMA|WITH|BEGIN|COMMIT|ROLLBACK|REPLACE|SAVEPOINT|RELEASE)\b)",
        std::regex::icase);
    return statement;
}

const std::regex& ControlName()
{
    static const std::regex name(R"(^[A-Za-z_][a-z_]*[A-Z0-9][A-Za-z0-9_]*(\.Combo)?: )");
    return name;
}

}  // namespace

std::string PersonText(const std::string& text)
{
    std::string person = text;
    std::smatch found;
    if (!person.empty() && person.back() == ']' && std::regex_search(person, found, Statement()))
        person.erase(static_cast<std::size_t>(found.position(0)));
    while (std::regex_search(person, found, ControlName()))
        person.erase(0, static_cast<std::size_t>(found.length(0)));
    return person;
}

std::string ErrorTextForPerson(const std::exception& error)
{
    const std::string whole = ExceptionText(error);
    const std::string person = PersonText(whole);
    if (person != whole)
        LogError(whole);
    return person;
}

void LogError(const std::string& text) { std::cerr << "Torvane: " << text << std::endl; }

}  // namespace plat

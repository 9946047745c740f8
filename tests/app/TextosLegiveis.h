#pragma once
// Whether a text the program shows a person (a message, a caption) holds what a
// Portuguese user cannot read: whole English words (the platform's own reasons and
// the system's, "No such file or directory", "file is not a database"), a component's
// name as the program's windows name them (adoqApoios, dbgResultado, frmMain...), or
// a statement the program sent to the database. Header only, for the road's messages
// and the window walker's captions alike.
#include <regex>
#include <string>

namespace testsupport {

inline bool PareceIngles(const std::string& texto)
{
    static const std::regex ingles(
        R"(\b(the|cannot|could|not|found|invalid|error|failed|unable|file|record|variant|type|value|such|directory|denied|space|device|database|table|column|exists|unknown|stream|index|bounds|read|write|aborted)\b)",
        std::regex::icase);
    return std::regex_search(texto, ingles);
}

inline bool TemNomeInterno(const std::string& texto)
{
    static const std::regex nome(R"(\b(adoq|adoc|adot|ado|qry|tbl|dbg|ds|frm|btn|edt|lb|cb)[A-Z][A-Za-z0-9]*\b)");
    static const std::regex sql(R"(\[(SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|PRAGMA)\b)", std::regex::icase);
    return std::regex_search(texto, nome) || std::regex_search(texto, sql);
}

}  // namespace testsupport

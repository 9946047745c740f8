// The check runs on the backend's own text, after translation, and reads what the
// server reads: texts and quoted names (a doubled quote inside), "--" comments to the
// line's end and "/* */" comments (an open one runs to the end). A text the translation
// wrote holds no lone backslash (E'...' with each one doubled), so both readings of it
// agree; a text built past the translation may not, and is read both ways.
#include "platform/data/OneStatement.h"

#include <string_view>

#include "platform/rtl/Exceptions.h"

namespace plat {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The position after the text or quoted name that starts at start; in the escaping
// reading a backslash in a text takes the next character along.
std::size_t AfterQuoted(std::string_view sql, std::size_t start, bool backslashEscapes)
{
    const char quote = sql[start];
    std::size_t i = start + 1;
    while (i < sql.size()) {
        if (backslashEscapes && quote == '\'' && sql[i] == '\\') {
            i += 2;
        } else if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote)
                i += 2;
            else
                return i + 1;
        } else {
            ++i;
        }
    }
    return sql.size();
}

bool HoldsSecondStatement(std::string_view sql, bool backslashEscapes)
{
    bool ended = false;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        const char next = i + 1 < sql.size() ? sql[i + 1] : '\0';
        if (IsBlank(c)) {
            ++i;
        } else if (c == '-' && next == '-') {
            const std::size_t end = sql.find('\n', i);
            i = end == std::string_view::npos ? sql.size() : end;
        } else if (c == '/' && next == '*') {
            const std::size_t end = sql.find("*/", i + 2);
            i = end == std::string_view::npos ? sql.size() : end + 2;
        } else if (c == ';') {
            ended = true;
            ++i;
        } else if (ended) {
            return true;
        } else if (c == '\'' || c == '"') {
            i = AfterQuoted(sql, i, backslashEscapes);
        } else {
            ++i;
        }
    }
    return false;
}

}  // namespace

void RefuseSecondStatement(const std::string& sql)
{
    throw EDatabaseError("Mais de uma instrução na SQL [" + sql + "]");
}

void RequireOneStatement(const std::string& sql, bool backslashMayEscape)
{
    if (HoldsSecondStatement(sql, false) || (backslashMayEscape && HoldsSecondStatement(sql, true)))
        RefuseSecondStatement(sql);
}

}  // namespace plat

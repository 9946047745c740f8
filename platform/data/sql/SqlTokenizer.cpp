#include "platform/data/sql/SqlTokenizer.h"

#include "platform/rtl/Exceptions.h"

namespace plat {

namespace {

// ASCII classes written out: SQL keywords and names do not depend on the locale, and
// the engine's statements pass through here by the thousand.
bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsLetter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsWordStart(unsigned char c) { return IsLetter(c) || c == '_' || c >= 0x80; }
bool IsWordPart(unsigned char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '$' || c >= 0x80; }
unsigned char LowerAscii(unsigned char c) { return IsLetter(c) ? static_cast<unsigned char>(c | 0x20) : c; }

}  // namespace

bool TSqlToken::IsWord(std::string_view keyword) const
{
    if (Kind != TSqlTokenKind::Word || Text.size() != keyword.size())
        return false;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (LowerAscii(static_cast<unsigned char>(Text[i])) != LowerAscii(static_cast<unsigned char>(keyword[i])))
            return false;
    }
    return true;
}

std::vector<TSqlToken> TokenizeSql(std::string_view sql)
{
    std::vector<TSqlToken> tokens;
    tokens.reserve(sql.size() / 3 + 1);
    std::size_t i = 0;
    const std::size_t n = sql.size();
    const auto push = [&](TSqlTokenKind kind, std::size_t start, std::size_t end) {
        tokens.push_back(TSqlToken{kind, sql.substr(start, end - start)});
    };
    const auto closing = [&](std::size_t start, char close, const char* what) {
        std::size_t j = start + 1;
        for (;;) {
            if (j >= n)
                throw EDatabaseError(std::string(what) + " não terminado na SQL: " + std::string(sql));
            if (sql[j] == close) {
                // A doubled closing quote stands for itself inside texts.
                if (close != ']' && close != '#' && j + 1 < n && sql[j + 1] == close) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
    };
    while (i < n) {
        const auto c = static_cast<unsigned char>(sql[i]);
        const std::size_t start = i;
        if (IsSpace(c)) {
            while (i < n && IsSpace(static_cast<unsigned char>(sql[i])))
                ++i;
            push(TSqlTokenKind::Space, start, i);
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n')
                ++i;
            push(TSqlTokenKind::Space, start, i);
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            // Both backends read a block comment; one left open runs to the end.
            const std::size_t end = sql.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            push(TSqlTokenKind::Space, start, i);
        } else if (IsWordStart(c)) {
            while (i < n && IsWordPart(static_cast<unsigned char>(sql[i])))
                ++i;
            push(TSqlTokenKind::Word, start, i);
        } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(static_cast<unsigned char>(sql[i + 1])))) {
            while (i < n && IsDigit(static_cast<unsigned char>(sql[i])))
                ++i;
            if (i < n && sql[i] == '.') {
                ++i;
                while (i < n && IsDigit(static_cast<unsigned char>(sql[i])))
                    ++i;
            }
            if (i < n && (sql[i] == 'e' || sql[i] == 'E')) {
                std::size_t j = i + 1;
                if (j < n && (sql[j] == '+' || sql[j] == '-'))
                    ++j;
                if (j < n && IsDigit(static_cast<unsigned char>(sql[j]))) {
                    i = j;
                    while (i < n && IsDigit(static_cast<unsigned char>(sql[i])))
                        ++i;
                }
            }
            push(TSqlTokenKind::Number, start, i);
        } else if (c == '\'') {
            i = closing(i, '\'', "Texto");
            push(TSqlTokenKind::String, start, i);
        } else if (c == '"') {
            i = closing(i, '"', "Texto");
            push(TSqlTokenKind::Quoted, start, i);
        } else if (c == '[') {
            i = closing(i, ']', "Nome");
            push(TSqlTokenKind::Quoted, start, i);
        } else if (c == '#') {
            i = closing(i, '#', "Data");
            push(TSqlTokenKind::DateLiteral, start, i);
        } else {
            static constexpr std::string_view pairs[] = {"<>", "<=", ">=", "!=", "||", "=="};
            std::size_t length = 1;
            for (const auto pair : pairs) {
                if (sql.substr(i, 2) == pair)
                    length = 2;
            }
            i += length;
            push(TSqlTokenKind::Symbol, start, i);
        }
    }
    return tokens;
}

}  // namespace plat

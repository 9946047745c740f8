#pragma once
// Splits SQL text into tokens, keeping blanks, so a statement can be rewritten token by
// token and put back together unchanged where no rule applies.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class TSqlTokenKind : unsigned char {
    Space,        // blanks, line breaks and comments (-- to the line's end, /* */)
    Word,         // identifier or keyword
    Quoted,       // [identifier] or "text" (Access reads "..." as text)
    Number,       // 12, 1.5, .5, 1e3
    String,       // 'text' with '' inside
    DateLiteral,  // #12/31/2004#
    Symbol,       // operators and punctuation; <> <= >= != || are one token
};

struct TSqlToken {
    TSqlTokenKind Kind;
    std::string_view Text;
    bool Is(char symbol) const { return Kind == TSqlTokenKind::Symbol && Text.size() == 1 && Text[0] == symbol; }
    bool IsSymbol(std::string_view symbol) const { return Kind == TSqlTokenKind::Symbol && Text == symbol; }
    // A word equal to keyword, in any case.
    bool IsWord(std::string_view keyword) const;
};

// The tokens view into sql, which must outlive them. EDatabaseError for an
// unterminated text, identifier or date literal.
std::vector<TSqlToken> TokenizeSql(std::string_view sql);

}  // namespace plat

// The check runs on the backend's own text, after translation, and reads it as the
// server's own lexer does: whatever the server finds after a ";" outside a text, a
// quoted name or a comment it runs, so only the server's rules say where those end.
// - SQLite: '' "" `` with a doubled quote inside, [] names, "--" to the line feed, flat
//   "/* */" comments, and variables ($ @ : #) whose TCL-style "(...)" suffix runs to a
//   blank or ")" whatever it holds, quotes included.
// - PostgreSQL: '' texts, E'' texts (a backslash takes the next character along), B'' X''
//   U&'' texts (never), dollar quotes ($$...$$, $tag$...$tag$, the first closing tag
//   ends it), "" names, "--" to a line feed or carriage return, nested "/* */" comments,
//   and a text followed by a line break and another quote, which the server reads as one
//   text of the first one's kind. Letters, digits and "$" run together into one name, so
//   a prefix or a dollar quote counts only where a name could start.
// Whatever is left open runs to the end, where the server refuses the whole text. A
// text the translation wrote holds no lone backslash (E'...' with each one doubled), so
// both readings of a plain text agree; a text built past the translation may not, and
// is read both ways on PostgreSQL, whose reading of a backslash the connection itself
// can switch between two statements.
#include "platform/data/sql/OneStatement.h"

#include <string_view>

#include "platform/rtl/Exceptions.h"

namespace plat {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// What may start a name on both servers: an ASCII letter, "_" or any byte of a UTF-8 sequence.
bool IsNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return ((u | 0x20) >= 'a' && (u | 0x20) <= 'z') || c == '_' || u >= 0x80;
}
bool IsNamePart(char c) { return IsNameStart(c) || IsDigit(c) || c == '$'; }
char Lower(char c) { return IsNameStart(c) && static_cast<unsigned char>(c) < 0x80 ? static_cast<char>(c | 0x20) : c; }

class TStatementReader {
public:
    TStatementReader(std::string_view sql, TStatementSyntax syntax, bool backslashEscapes)
        : sql_(sql), postgres_(syntax == TStatementSyntax::Postgres), backslashEscapes_(backslashEscapes)
    {
    }

    bool HoldsSecondStatement()
    {
        bool ended = false;
        while (i_ < sql_.size()) {
            if (SkipBlankOrComment())
                continue;
            if (sql_[i_] == ';') {
                ended = true;
                ++i_;
                continue;
            }
            if (ended)
                return true;
            if (postgres_)
                SkipPostgresToken();
            else
                SkipSqliteToken();
        }
        return false;
    }

private:
    char At(std::size_t i) const { return i < sql_.size() ? sql_[i] : '\0'; }

    // ---------------------------------------------------------------------------
    // Blanks and comments

    bool SkipBlankOrComment()
    {
        const char c = sql_[i_];
        if (IsBlank(c)) {
            ++i_;
        } else if (c == '-' && At(i_ + 1) == '-') {
            SkipLineComment(i_);
        } else if (c == '/' && At(i_ + 1) == '*') {
            if (postgres_) {
                SkipNestedComment();
            } else {
                const std::size_t end = sql_.find("*/", i_ + 2);
                i_ = end == std::string_view::npos ? sql_.size() : end + 2;
            }
        } else {
            return false;
        }
        return true;
    }

    // From the "--" at i to the line's end; PostgreSQL ends the line at a carriage return too.
    void SkipLineComment(std::size_t& i) const
    {
        while (i < sql_.size() && sql_[i] != '\n' && !(postgres_ && sql_[i] == '\r'))
            ++i;
    }

    void SkipNestedComment()
    {
        int depth = 0;
        while (i_ < sql_.size()) {
            if (sql_[i_] == '/' && At(i_ + 1) == '*') {
                ++depth;
                i_ += 2;
            } else if (sql_[i_] == '*' && At(i_ + 1) == '/') {
                i_ += 2;
                if (--depth == 0)
                    return;
            } else {
                ++i_;
            }
        }
    }

    // ---------------------------------------------------------------------------
    // Quotes both servers share

    // From the opening quote at i_ past its closing one, a doubled one standing for itself.
    void SkipQuoted(char close, bool doubled)
    {
        for (++i_; i_ < sql_.size(); ++i_) {
            if (sql_[i_] != close)
                continue;
            if (doubled && At(i_ + 1) == close) {
                ++i_;
                continue;
            }
            ++i_;
            return;
        }
    }

    void SkipName()
    {
        while (i_ < sql_.size() && IsNamePart(sql_[i_]))
            ++i_;
    }

    // ---------------------------------------------------------------------------
    // SQLite

    void SkipSqliteToken()
    {
        const char c = sql_[i_];
        if (c == '\'' || c == '"' || c == '`')
            SkipQuoted(c, true);
        else if (c == '[')
            SkipQuoted(']', false);
        else if (c == '$' || c == '@' || c == ':' || c == '#')
            SkipSqliteVariable();
        else if (IsNameStart(c) || IsDigit(c))
            SkipName();  // a number running into letters is refused by SQLite whole
        else
            ++i_;
    }

    void SkipSqliteVariable()
    {
        int nameLength = 0;
        for (++i_; i_ < sql_.size();) {
            const char c = sql_[i_];
            if (IsNamePart(c)) {
                ++nameLength;
                ++i_;
            } else if (c == '(' && nameLength > 0) {
                do
                    ++i_;
                while (i_ < sql_.size() && !IsBlank(sql_[i_]) && sql_[i_] != ')');
                if (i_ < sql_.size() && sql_[i_] == ')')
                    ++i_;
                return;
            } else if (c == ':' && At(i_ + 1) == ':') {
                i_ += 2;
            } else {
                return;
            }
        }
    }

    // ---------------------------------------------------------------------------
    // PostgreSQL

    void SkipPostgresToken()
    {
        const char c = sql_[i_];
        const char next = At(i_ + 1);
        if (c == '\'') {
            SkipText(backslashEscapes_);
        } else if (c == '"') {
            SkipQuoted('"', true);
        } else if (c == '$') {
            if (IsDigit(next)) {
                ++i_;
                SkipDigits();
            } else if (!SkipDollarQuote()) {
                ++i_;
            }
        } else if (IsDigit(c)) {
            SkipNumber();
        } else if (IsNameStart(c)) {
            const char prefix = Lower(c);
            if (prefix == 'e' && next == '\'') {
                ++i_;
                SkipText(true);
            } else if ((prefix == 'b' || prefix == 'x') && next == '\'') {
                ++i_;
                SkipText(false);
            } else if (prefix == 'n' && next == '\'') {
                ++i_;
                SkipText(backslashEscapes_);
            } else if (prefix == 'u' && next == '&' && At(i_ + 2) == '\'') {
                i_ += 2;
                SkipText(false);
            } else if (prefix == 'u' && next == '&' && At(i_ + 2) == '"') {
                i_ += 2;
                SkipQuoted('"', true);
            } else {
                SkipName();
            }
        } else {
            ++i_;
        }
    }

    void SkipDigits()
    {
        while (i_ < sql_.size() && IsDigit(sql_[i_]))
            ++i_;
    }

    // A letter right after a number starts a token of its own (an "e" not followed by the
    // exponent's digits may start an E'' text), as older servers read it; newer ones
    // refuse the whole text there.
    void SkipNumber()
    {
        SkipDigits();
        if (At(i_) == '.') {
            ++i_;
            SkipDigits();
        }
        if (Lower(At(i_)) == 'e') {
            std::size_t j = i_ + 1;
            if (At(j) == '+' || At(j) == '-')
                ++j;
            if (IsDigit(At(j))) {
                i_ = j;
                SkipDigits();
            }
        }
    }

    // A text from its opening quote at i_, and the texts that continue it: each one that
    // follows after blanks or comments holding a line break is read as part of the first.
    void SkipText(bool escapes)
    {
        for (;;) {
            bool closed = false;
            for (++i_; i_ < sql_.size(); ++i_) {
                const char c = sql_[i_];
                if (escapes && c == '\\') {
                    ++i_;
                } else if (c == '\'') {
                    if (At(i_ + 1) == '\'') {
                        ++i_;
                        continue;
                    }
                    ++i_;
                    closed = true;
                    break;
                }
            }
            if (!closed) {
                i_ = sql_.size();
                return;
            }
            const std::size_t continued = ContinuingQuote(i_);
            if (continued == std::string_view::npos)
                return;
            i_ = continued;
        }
    }

    // The quote at which the server goes on with the text that ended before i: after
    // blanks and comments of the same line, a line break, then blanks and comments.
    std::size_t ContinuingQuote(std::size_t i) const
    {
        bool lineBreak = false;
        while (i < sql_.size()) {
            const char c = sql_[i];
            if (c == '\n' || c == '\r') {
                lineBreak = true;
                ++i;
            } else if (IsBlank(c)) {
                ++i;
            } else if (c == '-' && At(i + 1) == '-') {
                SkipLineComment(i);
            } else {
                break;
            }
        }
        return lineBreak && At(i) == '\'' ? i : std::string_view::npos;
    }

    // A dollar quote from the "$" at i_ to the first closing tag like its opening one.
    bool SkipDollarQuote()
    {
        std::size_t j = i_ + 1;
        if (IsNameStart(At(j))) {
            ++j;
            while (IsNameStart(At(j)) || IsDigit(At(j)))
                ++j;
        }
        if (At(j) != '$')
            return false;
        const std::string_view tag = sql_.substr(i_, j + 1 - i_);
        const std::size_t close = sql_.find(tag, j + 1);
        i_ = close == std::string_view::npos ? sql_.size() : close + tag.size();
        return true;
    }

    std::string_view sql_;
    std::size_t i_ = 0;
    bool postgres_;
    bool backslashEscapes_;
};

bool HoldsSecondStatement(std::string_view sql, TStatementSyntax syntax, bool backslashEscapes)
{
    return TStatementReader(sql, syntax, backslashEscapes).HoldsSecondStatement();
}

}  // namespace

void RefuseSecondStatement(const std::string& sql)
{
    throw EDatabaseError("Mais de uma instrução na SQL [" + sql + "]");
}

void RequireOneStatement(const std::string& sql, TStatementSyntax syntax)
{
    const bool eitherReading = syntax == TStatementSyntax::Postgres;
    if (HoldsSecondStatement(sql, syntax, false) || (eitherReading && HoldsSecondStatement(sql, syntax, true)))
        RefuseSecondStatement(sql);
}

}  // namespace plat

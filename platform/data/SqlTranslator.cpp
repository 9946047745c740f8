#include "platform/data/SqlTranslator.h"

#include <map>
#include <set>

#include "platform/data/SqlDialect.h"
#include "platform/data/SqlTokenizer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace plat {

namespace {

constexpr std::size_t MaxCachedTranslations = 512;

// Reads the inside of an Access date literal: m/d/yyyy (two-digit years 00-29 are
// 2000-2029, as Access reads them) or yyyy-mm-dd, with an optional h:nn[:ss].
TDateTime ParseAccessDate(std::string_view literal)
{
    const std::string text = Trim(std::string(literal.substr(1, literal.size() - 2)));
    const auto fail = [&]() -> TDateTime { throw EDatabaseError("Data inválida na SQL: " + std::string(literal)); };
    std::size_t pos = 0;
    const auto number = [&](int& value) {
        const std::size_t start = pos;
        value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 4)
            value = value * 10 + (text[pos++] - '0');
        return pos > start ? static_cast<int>(pos - start) : 0;
    };
    int a = 0, b = 0, c = 0;
    int year = 0, month = 0, day = 0;
    const int firstDigits = number(a);
    if (firstDigits == 0 || pos >= text.size())
        return fail();
    const char separator = text[pos++];
    if (separator != '/' && separator != '-')
        return fail();
    if (number(b) == 0 || pos >= text.size() || text[pos++] != separator)
        return fail();
    const int lastDigits = number(c);
    if (lastDigits == 0)
        return fail();
    if (firstDigits == 4) {
        year = a, month = b, day = c;
    } else {
        month = a, day = b, year = c;
        if (lastDigits <= 2)
            year += year < 30 ? 2000 : 1900;
    }
    TDateTime date;
    if (!TryEncodeDate(year, month, day, date))
        return fail();
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    if (pos < text.size()) {
        int hour = 0, minute = 0, second = 0;
        if (number(hour) == 0 || pos >= text.size() || text[pos++] != ':' || number(minute) == 0)
            return fail();
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (number(second) == 0)
                return fail();
        }
        if (pos != text.size())
            return fail();
        TDateTime time;
        if (!TryEncodeTime(hour, minute, second, 0, time))
            return fail();
        date = TDateTime(date.Value + time.Value);
    }
    return date;
}

std::string Unquoted(const TSqlToken& token)
{
    if (token.Kind == TSqlTokenKind::Quoted)
        return std::string(token.Text.substr(1, token.Text.size() - 2));
    return std::string(token.Text);
}

bool IsAggregate(const TSqlToken& token)
{
    for (const char* name : {"count", "sum", "avg", "min", "max", "stdev", "first", "last"}) {
        if (token.IsWord(name))
            return true;
    }
    return false;
}

class TTranslatorPass {
public:
    TTranslatorPass(const std::string& sql, const TSqlDialect& dialect)
        : tokens_(TokenizeSql(sql)), dialect_(dialect)
    {
    }

    TTranslation Run()
    {
        TTranslation result;
        result.Kind = StatementKind();
        if (result.Kind == TStatementKind::Create)
            PlanCreateTable();
        std::size_t fromAt = NoIndex;
        std::size_t insertSelectAt = NoIndex;
        if (result.Kind == TStatementKind::Select && ReadsOneTable()) {
            fromAt = fromIndex_;
            result.SingleTable = singleTable_;
        }
        if (result.Kind == TStatementKind::Insert)
            insertSelectAt = InsertSelectStart(result.InsertSelectTable);
        result.Text.reserve(sql_size() + 16);
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (i == insertSelectAt)
                result.InsertSelectOffset = result.Text.size();
            if (i == fromAt)
                result.FromOffset = result.Text.size();
            i = EmitToken(i, tokens_.size(), result.Text);
        }
        return result;
    }

private:
    static constexpr std::size_t NoIndex = static_cast<std::size_t>(-1);

    std::size_t sql_size() const
    {
        std::size_t size = 0;
        for (const auto& t : tokens_)
            size += t.Text.size();
        return size;
    }

    // Index of the n-th token that is not a blank (NoIndex when there are fewer).
    std::size_t Significant(std::size_t n) const
    {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (tokens_[i].Kind != TSqlTokenKind::Space && n-- == 0)
                return i;
        }
        return NoIndex;
    }

    std::size_t NextSignificant(std::size_t i) const
    {
        for (++i; i < tokens_.size(); ++i) {
            if (tokens_[i].Kind != TSqlTokenKind::Space)
                return i;
        }
        return NoIndex;
    }

    std::size_t PreviousSignificant(std::size_t i) const
    {
        while (i-- > 0) {
            if (tokens_[i].Kind != TSqlTokenKind::Space)
                return i;
        }
        return NoIndex;
    }

    std::size_t MatchingParen(std::size_t open) const
    {
        int depth = 0;
        for (std::size_t i = open; i < tokens_.size(); ++i) {
            if (tokens_[i].Is('('))
                ++depth;
            else if (tokens_[i].Is(')') && --depth == 0)
                return i;
        }
        throw EDatabaseError("Parênteses sem fechamento na SQL");
    }

    TStatementKind StatementKind() const
    {
        const std::size_t first = Significant(0);
        if (first == NoIndex)
            return TStatementKind::Other;
        const TSqlToken& t = tokens_[first];
        if (t.IsWord("select"))
            return TStatementKind::Select;
        if (t.IsWord("insert"))
            return TStatementKind::Insert;
        if (t.IsWord("update"))
            return TStatementKind::Update;
        if (t.IsWord("delete"))
            return TStatementKind::Delete;
        if (t.IsWord("create"))
            return TStatementKind::Create;
        if (t.IsWord("drop"))
            return TStatementKind::Drop;
        return TStatementKind::Other;
    }

    // Marks the column types of a CREATE TABLE for replacement and their sizes for removal.
    void PlanCreateTable()
    {
        const std::size_t second = Significant(1);
        if (second == NoIndex || !tokens_[second].IsWord("table"))
            return;
        std::size_t open = second;
        while (open < tokens_.size() && !tokens_[open].Is('('))
            ++open;
        if (open >= tokens_.size())
            return;
        const std::size_t close = MatchingParen(open);
        std::size_t i = open;
        while (i < close) {
            // i is at the '(' or ',' that starts an item.
            const std::size_t name = NextSignificant(i);
            if (name == NoIndex || name >= close)
                break;
            const TSqlToken& n = tokens_[name];
            const bool isConstraint = n.IsWord("primary") || n.IsWord("constraint") || n.IsWord("unique") ||
                                      n.IsWord("foreign") || n.IsWord("check") || n.IsWord("key");
            if (!isConstraint) {
                const std::size_t type = NextSignificant(name);
                if (type != NoIndex && type < close && tokens_[type].Kind == TSqlTokenKind::Word) {
                    if (const TSqlTypeRule* rule = dialect_.FindType(tokens_[type].Text)) {
                        replace_[type] = rule->Declared;
                        const std::size_t size = NextSignificant(type);
                        if (size != NoIndex && tokens_[size].Is('(')) {
                            const std::size_t sizeEnd = MatchingParen(size);
                            for (std::size_t k = type + 1; k <= sizeEnd; ++k)
                                skip_.insert(k);
                        }
                    }
                }
            }
            // Move to the next ',' at the item level.
            int depth = 0;
            std::size_t k = name;
            for (; k < close; ++k) {
                if (tokens_[k].Is('('))
                    ++depth;
                else if (tokens_[k].Is(')'))
                    --depth;
                else if (depth == 0 && tokens_[k].Is(','))
                    break;
            }
            i = k;
        }
    }

    // A select that reads one table with no join, grouping, aggregate, DISTINCT or UNION.
    bool ReadsOneTable()
    {
        int depth = 0;
        std::size_t from = NoIndex;
        const std::size_t select = Significant(0);
        const std::size_t afterSelect = NextSignificant(select);
        if (afterSelect == NoIndex || tokens_[afterSelect].IsWord("distinct") || tokens_[afterSelect].IsWord("top"))
            return false;
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const TSqlToken& t = tokens_[i];
            if (t.Is('('))
                ++depth;
            else if (t.Is(')'))
                --depth;
            if (depth != 0)
                continue;
            if (t.IsWord("union") || t.IsWord("group") || t.IsWord("having") || t.IsWord("join"))
                return false;
            if (from == NoIndex && IsAggregate(t)) {
                const std::size_t next = NextSignificant(i);
                if (next != NoIndex && tokens_[next].Is('('))
                    return false;
            }
            if (t.IsWord("from")) {
                if (from != NoIndex)
                    return false;
                from = i;
            } else if (from != NoIndex && t.Is(',')) {
                // A second table in the FROM list (commas in ORDER BY come after a keyword).
                bool inFromList = true;
                for (std::size_t k = from; k < i; ++k) {
                    if (tokens_[k].IsWord("where") || tokens_[k].IsWord("order"))
                        inFromList = false;
                }
                if (inFromList)
                    return false;
            }
        }
        if (from == NoIndex)
            return false;
        const std::size_t table = NextSignificant(from);
        if (table == NoIndex || (tokens_[table].Kind != TSqlTokenKind::Word && tokens_[table].Kind != TSqlTokenKind::Quoted))
            return false;
        singleTable_ = Unquoted(tokens_[table]);
        fromIndex_ = from;
        return true;
    }

    // For INSERT INTO t SELECT ...: the index of SELECT and the table name.
    std::size_t InsertSelectStart(std::string& table) const
    {
        const std::size_t into = Significant(1);
        if (into == NoIndex || !tokens_[into].IsWord("into"))
            return NoIndex;
        const std::size_t name = NextSignificant(into);
        if (name == NoIndex)
            return NoIndex;
        const std::size_t select = NextSignificant(name);
        if (select == NoIndex || !tokens_[select].IsWord("select"))
            return NoIndex;
        table = Unquoted(tokens_[name]);
        return select;
    }

    // Writes token i (or the construct that starts there) to out; answers the last token used.
    std::size_t EmitToken(std::size_t i, std::size_t end, std::string& out)
    {
        if (skip_.count(i))
            return i;
        if (const auto it = replace_.find(i); it != replace_.end()) {
            out += it->second;
            return i;
        }
        const TSqlToken& t = tokens_[i];
        switch (t.Kind) {
        case TSqlTokenKind::DateLiteral:
            out += dialect_.DateLiteral(ParseAccessDate(t.Text));
            return i;
        case TSqlTokenKind::Quoted:
            if (t.Text.front() == '[') {
                // The dialect's quote inside the name is doubled, or it would end the name.
                out += dialect_.IdentifierQuote;
                for (const char c : Unquoted(t)) {
                    out += c;
                    if (c == dialect_.IdentifierQuote)
                        out += c;
                }
                out += dialect_.IdentifierQuote;
            } else {
                // Access reads "..." as text.
                std::string text;
                for (std::size_t k = 1; k + 1 < t.Text.size(); ++k) {
                    if (t.Text[k] == '"' && t.Text[k + 1] == '"')
                        ++k;
                    if (t.Text[k] == '\'')
                        text += '\'';
                    text += t.Text[k];
                }
                out += "'" + text + "'";
            }
            return i;
        case TSqlTokenKind::Symbol:
            if (t.Is('/')) {
                out += dialect_.FloatDivision;
                out += '/';
                return i;
            }
            if (t.IsSymbol("<>")) {
                const std::size_t all = NextSignificant(i);
                if (all != NoIndex && all < end && tokens_[all].IsWord("all")) {
                    const std::size_t open = NextSignificant(all);
                    if (open != NoIndex && tokens_[open].Is('(')) {
                        out += dialect_.NotEqualAll;
                        return all;
                    }
                }
            }
            out += t.Text;
            return i;
        case TSqlTokenKind::Word: {
            const std::size_t previous = PreviousSignificant(i);
            const bool qualified = previous != NoIndex && tokens_[previous].Is('.');
            if (!qualified && t.IsWord("true")) {
                out += dialect_.TrueLiteral;
                return i;
            }
            if (!qualified && t.IsWord("false")) {
                out += dialect_.FalseLiteral;
                return i;
            }
            const std::size_t open = NextSignificant(i);
            if (!qualified && open != NoIndex && open < end && tokens_[open].Is('(')) {
                if (const TSqlFunctionRule* rule = dialect_.FindFunction(t.Text)) {
                    if (!rule->IsTemplate) {
                        out += rule->Replacement;
                        return i;
                    }
                    const std::size_t close = MatchingParen(open);
                    std::string argument;
                    for (std::size_t k = open + 1; k < close; ++k)
                        k = EmitToken(k, close, argument);
                    out += StringReplaceAll(rule->Replacement, "$1", argument);
                    return close;
                }
            }
            out += t.Text;
            return i;
        }
        default:
            out += t.Text;
            return i;
        }
    }

    std::vector<TSqlToken> tokens_;
    const TSqlDialect& dialect_;
    std::map<std::size_t, std::string> replace_;
    std::set<std::size_t> skip_;
    std::string singleTable_;
    std::size_t fromIndex_ = NoIndex;
};

}  // namespace

TTranslation TranslateSql(const std::string& accessSql, const TSqlDialect& dialect)
{
    return TTranslatorPass(accessSql, dialect).Run();
}

TSqlTranslator::TSqlTranslator(const TSqlDialect& dialect) : dialect_(dialect) {}

TSqlTranslator::~TSqlTranslator() = default;

const TTranslation& TSqlTranslator::Translate(const std::string& accessSql)
{
    if (const auto it = cache_.find(accessSql); it != cache_.end())
        return it->second;
    if (!seen_.CameBefore(accessSql)) {
        uncached_ = TranslateSql(accessSql, dialect_);
        return uncached_;
    }
    if (cache_.size() >= MaxCachedTranslations)
        cache_.clear();
    return cache_.emplace(accessSql, TranslateSql(accessSql, dialect_)).first->second;
}

}  // namespace plat

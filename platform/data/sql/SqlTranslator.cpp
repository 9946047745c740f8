#include "platform/data/sql/SqlTranslator.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/data/sql/SqlDialect.h"
#include "platform/data/sql/SqlTokenizer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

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

// ASCII as the tokenizer reads a word: it does not depend on the locale.
bool IsWordPart(unsigned char c)
{
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' || c == '$' || c >= 0x80;
}

// The text a quoted token stands for: between its quotes, the doubled quote undone.
std::string TextOf(const TSqlToken& token, char quote)
{
    std::string text;
    for (std::size_t k = 1; k + 1 < token.Text.size(); ++k) {
        if (token.Text[k] == quote && token.Text[k + 1] == quote)
            ++k;
        text += token.Text[k];
    }
    return text;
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
        if (result.Kind == TStatementKind::Analyze) {
            result.Text = StatisticsStatement();
            return result;
        }
        if (result.Kind == TStatementKind::Create)
            PlanCreateTable();
        if (dialect_.NamesSubqueries)
            PlanSubqueryNames();
        if (dialect_.FoldsNames)
            NoteNames(result);
        std::size_t fromAt = NoIndex;
        std::size_t insertSelectAt = NoIndex;
        if (result.Kind == TStatementKind::Select && ReadsOneTable()) {
            fromAt = fromIndex_;
            result.SingleTable = singleTable_;
        }
        if (result.Kind == TStatementKind::Insert)
            insertSelectAt = InsertSelectStart(result.InsertSelectTable);
        // The clause a dropped table or view takes goes after the statement's last
        // word, before the ";" and the comment that may end the text.
        const std::size_t what = result.Kind == TStatementKind::Drop && dialect_.DropCascades ? Significant(1) : NoIndex;
        const bool cascades = what != NoIndex && (tokens_[what].IsWord("table") || tokens_[what].IsWord("view"));
        const std::size_t last = cascades ? LastBeforeEnd() : NoIndex;
        std::size_t cascadeAt = 0;  // found below: the drop's own "table" or "view" comes before it
        result.Text.reserve(sql_size() + 16);
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (i == insertSelectAt)
                result.InsertSelectOffset = result.Text.size();
            if (i == fromAt)
                result.FromOffset = result.Text.size();
            const std::size_t first = i;
            i = EmitToken(i, tokens_.size(), result.Text);
            if (cascades && first <= last && last <= i)
                cascadeAt = result.Text.size();
        }
        if (cascades)
            result.Text.insert(cascadeAt, " CASCADE");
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

    // Index of the last token that is neither a blank nor a ";" (NoIndex when none is).
    std::size_t LastBeforeEnd() const
    {
        for (std::size_t i = tokens_.size(); i-- > 0;) {
            if (tokens_[i].Kind != TSqlTokenKind::Space && !tokens_[i].Is(';'))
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
        if (t.IsWord("analyze"))
            return TStatementKind::Analyze;
        return TStatementKind::Other;
    }

    // "ANALYZE table" in the dialect's words; the table is one name, plain or bracketed.
    std::string StatisticsStatement()
    {
        const std::size_t table = Significant(1);
        const bool named = table != NoIndex && (tokens_[table].Kind == TSqlTokenKind::Word ||
                                                (tokens_[table].Kind == TSqlTokenKind::Quoted &&
                                                 tokens_[table].Text.front() == '['));
        std::size_t end = table == NoIndex ? NoIndex : NextSignificant(table);
        if (end != NoIndex && tokens_[end].Is(';'))
            end = NextSignificant(end);
        if (!named || end != NoIndex)
            throw EDatabaseError("ANALYZE espera o nome de uma tabela");
        std::string name;
        EmitToken(table, tokens_.size(), name);
        return StringReplaceAll(dialect_.Statistics, "$1", name);
    }

    // The word after CREATE that says what is made (TABLE, VIEW, INDEX), past TEMPORARY:
    // "CREATE TEMPORARY TABLE" is ours, not Access SQL, for a copy that lives as long as
    // the connection's session and is seen by no other.
    std::size_t CreatedKind() const
    {
        const std::size_t what = Significant(1);
        if (what != NoIndex && (tokens_[what].IsWord("temporary") || tokens_[what].IsWord("temp")))
            return NextSignificant(what);
        return what;
    }

    // Marks the column types of a CREATE TABLE for replacement and their sizes for removal.
    void PlanCreateTable()
    {
        const std::size_t second = CreatedKind();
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
                createdColumns_.push_back(Unquoted(n));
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

    // What the connection needs to give folded names back their spelling.
    void NoteNames(TTranslation& result) const
    {
        const std::size_t first = Significant(0);
        if (result.Kind == TStatementKind::Select) {
            NoteSelect(first, result.ResultNames, result.FromTables);
            for (const TSqlToken& t : tokens_) {
                if (t.Kind == TSqlTokenKind::Word || (t.Kind == TSqlTokenKind::Quoted && t.Text.front() != '\''))
                    result.WrittenNames.push_back(Unquoted(t));
            }
            return;
        }
        if (result.Kind != TStatementKind::Create)
            return;
        const std::size_t what = CreatedKind();
        const std::size_t name = what == NoIndex ? NoIndex : NextSignificant(what);
        if (name == NoIndex)
            return;
        if (tokens_[what].IsWord("view")) {
            const std::size_t as = NextSignificant(name);
            const std::size_t select = as == NoIndex ? NoIndex : NextSignificant(as);
            if (select == NoIndex || !tokens_[select].IsWord("select"))
                return;
            std::vector<std::string> tables;
            NoteSelect(select, result.CreatedColumns, tables);
            result.CreatedName = Unquoted(tokens_[name]);
        } else if (tokens_[what].IsWord("table")) {
            result.CreatedName = Unquoted(tokens_[name]);
            result.CreatedColumns = createdColumns_;
        }
    }

    // The names of the select list that starts at select, and the tables of its FROM.
    void NoteSelect(std::size_t select, std::vector<std::string>& names, std::vector<std::string>& tables) const
    {
        std::vector<std::size_t> item;
        const auto endItem = [&] {
            std::string name;
            if (item.size() == 1 && tokens_[item[0]].Is('*'))
                name = "*";
            else if (item.size() == 3 && tokens_[item[1]].Is('.') && tokens_[item[2]].Is('*'))
                name = "*";
            else if (!item.empty()) {
                const TSqlToken& last = tokens_[item.back()];
                const bool keyword = last.IsWord("end") || last.IsWord("null") || last.IsWord("true") || last.IsWord("false");
                if ((last.Kind == TSqlTokenKind::Word || last.Kind == TSqlTokenKind::Quoted) && !keyword)
                    name = Unquoted(last);
            }
            names.push_back(name);
            item.clear();
        };
        int depth = 0;
        std::size_t i = NextSignificant(select);
        if (i != NoIndex && tokens_[i].IsWord("distinct"))
            i = NextSignificant(i);
        for (; i != NoIndex; i = NextSignificant(i)) {
            const TSqlToken& t = tokens_[i];
            if (t.Is('('))
                ++depth;
            else if (t.Is(')'))
                --depth;
            if (depth == 0 && t.IsWord("from"))
                break;
            if (depth == 0 && t.Is(','))
                endItem();
            else
                item.push_back(i);
        }
        endItem();
        if (i == NoIndex)
            return;
        // The FROM list: a name right after FROM, a comma or JOIN at this depth.
        bool expectTable = true;
        for (i = NextSignificant(i); i != NoIndex; i = NextSignificant(i)) {
            const TSqlToken& t = tokens_[i];
            if (t.Is('('))
                ++depth;
            else if (t.Is(')'))
                --depth;
            if (depth < 0 || (depth == 0 && (t.IsWord("where") || t.IsWord("group") || t.IsWord("order") ||
                                             t.IsWord("union") || t.IsWord("having"))))
                break;
            if (depth != 0)
                continue;
            if (expectTable && (t.Kind == TSqlTokenKind::Word || t.Kind == TSqlTokenKind::Quoted))
                tables.push_back(Unquoted(t));
            expectTable = t.Is(',') || t.IsWord("join");
        }
    }

    static bool EndsAFromItem(const TSqlToken& t)
    {
        for (const char* word : {"where", "group", "order", "having", "union", "join", "inner", "left", "right", "full",
                                 "cross", "on", "limit", "offset", "except", "intersect"}) {
            if (t.IsWord(word))
                return true;
        }
        return t.Kind != TSqlTokenKind::Word && t.Kind != TSqlTokenKind::Quoted;
    }

    // True when the "(" at open starts an item of a FROM list: it follows FROM or JOIN,
    // or a comma of a list whose clause, at the same depth, is FROM.
    bool StartsFromItem(std::size_t open) const
    {
        const std::size_t previous = PreviousSignificant(open);
        if (previous == NoIndex)
            return false;
        if (tokens_[previous].IsWord("from") || tokens_[previous].IsWord("join"))
            return true;
        if (!tokens_[previous].Is(','))
            return false;
        int depth = 0;
        for (std::size_t i = PreviousSignificant(previous); i != NoIndex; i = PreviousSignificant(i)) {
            const TSqlToken& t = tokens_[i];
            if (t.Is(')'))
                ++depth;
            else if (t.Is('(') && depth-- == 0)
                return false;
            if (depth != 0)
                continue;
            if (t.IsWord("from"))
                return true;
            for (const char* clause : {"select", "where", "group", "order", "having", "on", "set", "values"}) {
                if (t.IsWord(clause))
                    return false;
            }
        }
        return false;
    }

    // Gives every unnamed subquery of a FROM list a name of its own.
    void PlanSubqueryNames()
    {
        int named = 0;
        for (std::size_t open = 0; open < tokens_.size(); ++open) {
            if (!tokens_[open].Is('('))
                continue;
            const std::size_t first = NextSignificant(open);
            if (first == NoIndex || !tokens_[first].IsWord("select") || !StartsFromItem(open))
                continue;
            const std::size_t close = MatchingParen(open);
            const std::size_t after = NextSignificant(close);
            if (after == NoIndex || EndsAFromItem(tokens_[after]))
                replace_[close] = ") AS __subconsulta" + std::to_string(++named);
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
                // Access names are the same in any case; a server that folds unquoted
                // names holds them in lower case. The dialect's quote inside the name is
                // doubled, or it would end the name.
                out += dialect_.IdentifierQuote;
                for (const char c : dialect_.FoldsNames ? LowerCase(Unquoted(t)) : Unquoted(t)) {
                    out += c;
                    if (c == dialect_.IdentifierQuote)
                        out += c;
                }
                out += dialect_.IdentifierQuote;
            } else {
                // Access reads "..." as text.
                AppendText(TextOf(t, '"'), out);
            }
            return i;
        case TSqlTokenKind::String:
            // Most texts hold no backslash and are the same in every dialect.
            if (dialect_.BackslashMayEscape && t.Text.find('\\') != std::string_view::npos)
                AppendText(TextOf(t, '\''), out);
            else
                out += t.Text;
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
                    out += FillTemplate(*rule, Arguments(open, close));
                    return close;
                }
            }
            out += t.Text;
            return i;
        }
        case TSqlTokenKind::Space:
            if (dialect_.ReadsCommentsOtherwise && (t.Text.starts_with("--") || t.Text.starts_with("/*")))
                out += ' ';
            else
                out += t.Text;
            return i;
        default:
            out += t.Text;
            return i;
        }
    }

    // The dialect's literal for text; an E'' literal written right after a word ("LIKE'a\b'")
    // is kept apart from it, or the two would read as one name.
    void AppendText(const std::string& text, std::string& out) const
    {
        const std::string literal = dialect_.TextLiteral(text);
        if (literal.front() != '\'' && !out.empty() && IsWordPart(static_cast<unsigned char>(out.back())))
            out += ' ';
        out += literal;
    }

    // The translated arguments between the parentheses at open and close.
    std::vector<std::string> Arguments(std::size_t open, std::size_t close)
    {
        std::vector<std::string> arguments(1);
        int depth = 0;
        for (std::size_t k = open + 1; k < close; ++k) {
            if (tokens_[k].Is('('))
                ++depth;
            else if (tokens_[k].Is(')'))
                --depth;
            if (depth == 0 && tokens_[k].Is(',')) {
                arguments.emplace_back();
                continue;
            }
            k = EmitToken(k, close, arguments.back());
        }
        for (std::string& argument : arguments)
            argument = Trim(argument);
        return arguments;
    }

    // The rule's template with $n replaced by argument n, in one pass so that an
    // argument's own text is never read as a placeholder.
    static std::string FillTemplate(const TSqlFunctionRule& rule, const std::vector<std::string>& arguments)
    {
        const std::string& pattern = rule.Replacement;
        std::string text;
        std::size_t used = 0;
        for (std::size_t k = 0; k < pattern.size(); ++k) {
            if (pattern[k] == '$' && k + 1 < pattern.size() && pattern[k + 1] >= '1' && pattern[k + 1] <= '9') {
                const std::size_t n = static_cast<std::size_t>(pattern[++k] - '0');
                used = std::max(used, n);
                if (n <= arguments.size())
                    text += arguments[n - 1];
            } else {
                text += pattern[k];
            }
        }
        if (used != arguments.size())
            throw EDatabaseError("A função " + rule.AccessName + " espera " + std::to_string(used) +
                                 " argumento(s) na SQL");
        return text;
    }

    std::vector<TSqlToken> tokens_;
    const TSqlDialect& dialect_;
    std::map<std::size_t, std::string> replace_;
    std::set<std::size_t> skip_;
    std::string singleTable_;
    std::size_t fromIndex_ = NoIndex;
    std::vector<std::string> createdColumns_;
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

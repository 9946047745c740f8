#include "platform/map/FilterExpression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <variant>

#include "platform/map/DbfTable.h"
#include "platform/map/MapErrors.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

enum class CompareOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

struct FieldRef {
    int Slot = 0;
};
struct NumberLiteral {
    double Value = 0.0;
    std::string Text;
};
struct TextLiteral {
    std::string Value;
};
using Operand = std::variant<FieldRef, NumberLiteral, TextLiteral>;

enum class TokenKind { Identifier, Number, Text, Operator, OpenParen, CloseParen, End };

struct Token {
    TokenKind Kind = TokenKind::End;
    std::string Text;
    std::size_t Position = 0;
};

bool IsIdentStart(unsigned char c) { return std::isalpha(c) != 0 || c == '_' || c >= 0x80; }
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || std::isdigit(c) != 0; }

bool ParseNumber(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

struct FilterExpression::Node {
    enum class Kind { And, Or, Not, Compare } NodeKind = Kind::Compare;
    // The joined expressions of And and Or (a whole chain in one node, so that a
    // long list of alternatives is walked, not recursed), the negated one of Not.
    std::vector<std::shared_ptr<const Node>> Operands;
    CompareOp Op = CompareOp::Equal;
    Operand A;
    Operand B;
};

namespace {

class Parser {
public:
    Parser(const std::string& text, std::vector<std::string>& fieldNames) : text_(text), fieldNames_(fieldNames) {
        Tokenize();
    }

    std::shared_ptr<const FilterExpression::Node> ParseAll() {
        auto node = ParseOr();
        if (Peek().Kind != TokenKind::End) Fail("inesperado: " + Describe(Peek()));
        return node;
    }

private:
    using NodePtr = std::shared_ptr<const FilterExpression::Node>;
    using Node = FilterExpression::Node;

    [[noreturn]] void Fail(const std::string& what, std::size_t position) const {
        throw EMapExpressionError("Expressão inválida \"" + text_ + "\": " + what + " na posição " +
                                  IntToStr(static_cast<long long>(position + 1)));
    }
    [[noreturn]] void Fail(const std::string& what) const { Fail(what, Peek().Position); }

    static std::string Describe(const Token& t) {
        switch (t.Kind) {
        case TokenKind::End:
            return "o fim da expressão";
        case TokenKind::Text:
            return "o texto '" + t.Text + "'";
        default:
            return "'" + t.Text + "'";
        }
    }

    void Tokenize() {
        std::size_t i = 0;
        while (i < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[i]);
            const std::size_t start = i;
            if (std::isspace(c) != 0) {
                ++i;
            } else if (c == '(' || c == ')') {
                tokens_.push_back({c == '(' ? TokenKind::OpenParen : TokenKind::CloseParen, std::string(1, static_cast<char>(c)), start});
                ++i;
            } else if (c == '\'' || c == '"') {
                std::string value;
                ++i;
                bool closed = false;
                while (i < text_.size()) {
                    if (text_[i] == static_cast<char>(c)) {
                        if (i + 1 < text_.size() && text_[i + 1] == static_cast<char>(c)) {
                            value += static_cast<char>(c);
                            i += 2;
                            continue;
                        }
                        closed = true;
                        ++i;
                        break;
                    }
                    value += text_[i++];
                }
                if (!closed) Fail("texto sem fim", start);
                tokens_.push_back({TokenKind::Text, value, start});
            } else if (std::isdigit(c) != 0 || c == '.' ||
                       ((c == '-' || c == '+') && i + 1 < text_.size() &&
                        (std::isdigit(static_cast<unsigned char>(text_[i + 1])) != 0 || text_[i + 1] == '.'))) {
                ++i;
                while (i < text_.size()) {
                    const unsigned char d = static_cast<unsigned char>(text_[i]);
                    const bool exponentSign = (d == '-' || d == '+') && (text_[i - 1] == 'e' || text_[i - 1] == 'E');
                    if (std::isdigit(d) == 0 && d != '.' && d != 'e' && d != 'E' && !exponentSign) break;
                    ++i;
                }
                tokens_.push_back({TokenKind::Number, text_.substr(start, i - start), start});
            } else if (IsIdentStart(c)) {
                while (i < text_.size() && IsIdentChar(static_cast<unsigned char>(text_[i]))) ++i;
                tokens_.push_back({TokenKind::Identifier, text_.substr(start, i - start), start});
            } else if (c == '<' || c == '>' || c == '=' || c == '!') {
                std::string op(1, static_cast<char>(c));
                ++i;
                if (i < text_.size() && (text_[i] == '=' || (c == '<' && text_[i] == '>'))) op += text_[i++];
                if (op == "!") Fail("'!' inesperado", start);
                tokens_.push_back({TokenKind::Operator, op, start});
            } else {
                Fail("caractere inesperado '" + std::string(1, static_cast<char>(c)) + "'", start);
            }
        }
        tokens_.push_back({TokenKind::End, "", text_.size()});
    }

    const Token& Peek() const { return tokens_[pos_]; }
    Token Next() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }
    bool PeekKeyword(const char* word) const {
        return Peek().Kind == TokenKind::Identifier && SameText(Peek().Text, word);
    }

    // A chain of operands joined by keyword, read left to right.
    NodePtr ParseChain(const char* keyword, Node::Kind kind, NodePtr (Parser::*operand)()) {
        NodePtr first = (this->*operand)();
        if (!PeekKeyword(keyword)) return first;
        auto chain = std::make_shared<Node>();
        chain->NodeKind = kind;
        chain->Operands.push_back(std::move(first));
        while (PeekKeyword(keyword)) {
            Next();
            chain->Operands.push_back((this->*operand)());
        }
        return chain;
    }

    // Parentheses and "not" are read by recursion: a bound on their depth keeps an
    // absurd expression from exhausting the stack.
    class Nesting {
    public:
        explicit Nesting(Parser& parser) : parser_(parser) {
            if (++parser_.depth_ > kMaxNesting)
                parser_.Fail("parênteses ou \"not\" aninhados além de " + IntToStr(kMaxNesting));
        }
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };
    static constexpr int kMaxNesting = 256;

    NodePtr ParseOr() { return ParseChain("or", Node::Kind::Or, &Parser::ParseAnd); }
    NodePtr ParseAnd() { return ParseChain("and", Node::Kind::And, &Parser::ParseNot); }

    NodePtr ParseNot() {
        if (PeekKeyword("not")) {
            const Nesting nesting(*this);
            Next();
            auto node = std::make_shared<Node>();
            node->NodeKind = Node::Kind::Not;
            node->Operands.push_back(ParseNot());
            return node;
        }
        if (Peek().Kind == TokenKind::OpenParen) {
            const Nesting nesting(*this);
            Next();
            NodePtr inner = ParseOr();
            if (Peek().Kind != TokenKind::CloseParen) Fail("esperava ')' e encontrou " + Describe(Peek()));
            Next();
            return inner;
        }
        return ParseComparison();
    }

    Operand ParseOperand() {
        const Token t = Peek();
        switch (t.Kind) {
        case TokenKind::Identifier: {
            if (SameText(t.Text, "and") || SameText(t.Text, "or") || SameText(t.Text, "not"))
                Fail("esperava um campo ou um valor e encontrou " + Describe(t));
            Next();
            fieldNames_.push_back(t.Text);
            return FieldRef{static_cast<int>(fieldNames_.size() - 1)};
        }
        case TokenKind::Number: {
            double value = 0.0;
            if (!ParseNumber(t.Text, value)) Fail("número mal formado '" + t.Text + "'");
            Next();
            return NumberLiteral{value, t.Text};
        }
        case TokenKind::Text:
            Next();
            return TextLiteral{t.Text};
        default:
            Fail("esperava um campo ou um valor e encontrou " + Describe(t));
        }
    }

    NodePtr ParseComparison() {
        auto node = std::make_shared<Node>();
        node->A = ParseOperand();
        const Token op = Peek();
        if (op.Kind != TokenKind::Operator) Fail("esperava um operador de comparação e encontrou " + Describe(op));
        Next();
        if (op.Text == "=") node->Op = CompareOp::Equal;
        else if (op.Text == "<>" || op.Text == "!=") node->Op = CompareOp::NotEqual;
        else if (op.Text == "<") node->Op = CompareOp::Less;
        else if (op.Text == ">") node->Op = CompareOp::Greater;
        else if (op.Text == "<=") node->Op = CompareOp::LessEqual;
        else if (op.Text == ">=") node->Op = CompareOp::GreaterEqual;
        else Fail("operador desconhecido '" + op.Text + "'", op.Position);
        node->B = ParseOperand();
        return node;
    }

    const std::string& text_;
    std::vector<std::string>& fieldNames_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// A comparable value of one side: a number, a text, or a blank.
struct Value {
    bool Null = false;
    bool HasNumber = false;
    double Number = 0.0;
    std::string Text;
};

Value ValueOf(const Operand& operand, const DbfTable& table, int record, const std::vector<int>& indexes) {
    Value v;
    if (const auto* f = std::get_if<FieldRef>(&operand)) {
        const int field = indexes.at(static_cast<std::size_t>(f->Slot));
        if (table.Value(record, field).IsNull()) {
            v.Null = true;
            return v;
        }
        v.Text = table.Text(record, field);
        if (table.Field(field).IsNumeric()) {
            v.HasNumber = true;
            v.Number = table.Value(record, field).AsDouble();
        } else {
            v.HasNumber = ParseNumber(Trim(v.Text), v.Number);
        }
    } else if (const auto* n = std::get_if<NumberLiteral>(&operand)) {
        v.HasNumber = true;
        v.Number = n->Value;
        v.Text = n->Text;
    } else {
        v.Text = std::get<TextLiteral>(operand).Value;
        v.HasNumber = ParseNumber(Trim(v.Text), v.Number);
    }
    return v;
}

bool IsNumberOperand(const Operand& operand, const DbfTable& table, const std::vector<int>& indexes) {
    if (std::holds_alternative<NumberLiteral>(operand)) return true;
    if (const auto* f = std::get_if<FieldRef>(&operand))
        return table.Field(indexes.at(static_cast<std::size_t>(f->Slot))).IsNumeric();
    return false;
}

template <typename T>
bool Apply(CompareOp op, const T& a, const T& b) {
    switch (op) {
    case CompareOp::Equal: return a == b;
    case CompareOp::NotEqual: return a != b;
    case CompareOp::Less: return a < b;
    case CompareOp::Greater: return a > b;
    case CompareOp::LessEqual: return a <= b;
    case CompareOp::GreaterEqual: return a >= b;
    }
    return false;
}

bool Evaluate(const FilterExpression::Node& node, const DbfTable& table, int record, const std::vector<int>& indexes) {
    using Kind = FilterExpression::Node::Kind;
    switch (node.NodeKind) {
    case Kind::And:
        return std::all_of(node.Operands.begin(), node.Operands.end(),
                           [&](const auto& operand) { return Evaluate(*operand, table, record, indexes); });
    case Kind::Or:
        return std::any_of(node.Operands.begin(), node.Operands.end(),
                           [&](const auto& operand) { return Evaluate(*operand, table, record, indexes); });
    case Kind::Not:
        return !Evaluate(*node.Operands.front(), table, record, indexes);
    case Kind::Compare:
        break;
    }
    const Value a = ValueOf(node.A, table, record, indexes);
    const Value b = ValueOf(node.B, table, record, indexes);
    if (a.Null || b.Null) return false;
    // Numbers compare as numbers when one side is numeric by nature (a number or a
    // numeric field) and the other reads as a number; everything else as texts.
    const bool numeric = (IsNumberOperand(node.A, table, indexes) || IsNumberOperand(node.B, table, indexes)) &&
                         a.HasNumber && b.HasNumber;
    return numeric ? Apply(node.Op, a.Number, b.Number) : Apply(node.Op, a.Text, b.Text);
}

}  // namespace

FilterExpression::FilterExpression() = default;

FilterExpression FilterExpression::Parse(const std::string& text) {
    FilterExpression e;
    e.text_ = text;
    if (Trim(text).empty()) return e;
    Parser parser(text, e.fieldNames_);
    e.root_ = parser.ParseAll();
    return e;
}

FilterExpression FilterExpression::Bind(const DbfTable& table) const {
    FilterExpression bound = *this;
    bound.fieldIndexes_.clear();
    for (const auto& name : fieldNames_) {
        const int index = table.FieldIndex(name);
        if (index < 0) throw EMapExpressionError("Expressão inválida \"" + text_ + "\": a camada não tem o campo " + name);
        bound.fieldIndexes_.push_back(index);
    }
    return bound;
}

bool FilterExpression::Matches(const DbfTable& table, int record) const {
    if (!root_) return true;
    if (fieldIndexes_.size() != fieldNames_.size()) throw EMapExpressionError("A expressão \"" + text_ + "\" não está ligada a uma tabela.");
    return Evaluate(*root_, table, record, fieldIndexes_);
}

}  // namespace plat

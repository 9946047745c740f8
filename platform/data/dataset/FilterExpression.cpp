#include "platform/data/dataset/FilterExpression.h"

#include <cstdlib>
#include <vector>

#include "platform/data/sql/SqlTokenizer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

bool TextAsNumber(const std::string& text, double& value)
{
    const std::string trimmed = Trim(text);
    if (trimmed.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(trimmed.c_str(), &end);
    if (end != nullptr && *end == '\0')
        return true;
    return TryStrToFloat(trimmed, value);
}

bool AsDate(const Variant& v, double& value)
{
    if (v.Type() == TVarType::varDate || v.IsNumeric()) {
        value = v.AsDouble();
        return true;
    }
    if (v.Type() == TVarType::varString) {
        TDateTime date;
        if (TryIsoToDate(v.AsString(), date) || TryStrToDateTime(v.AsString(), date)) {
            value = date.Value;
            return true;
        }
    }
    return false;
}

bool AsNumber(const Variant& v, double& value)
{
    if (v.IsNumeric() || v.Type() == TVarType::varBoolean) {
        value = v.Type() == TVarType::varBoolean ? (v.AsBoolean() ? 1.0 : 0.0) : v.AsDouble();
        return true;
    }
    return v.Type() == TVarType::varString && TextAsNumber(v.AsString(), value);
}

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

}  // namespace

int CompareValues(const Variant& a, const Variant& b, bool caseInsensitive)
{
    const bool aNull = a.IsEmptyOrNull();
    const bool bNull = b.IsEmptyOrNull();
    if (aNull || bNull)
        return aNull && bNull ? 0 : (aNull ? -1 : 1);
    if (a.Type() == TVarType::varDate || b.Type() == TVarType::varDate) {
        double x = 0, y = 0;
        if (AsDate(a, x) && AsDate(b, y))
            return Sign(x - y);
    }
    if (a.Type() != TVarType::varString || b.Type() != TVarType::varString) {
        double x = 0, y = 0;
        if (AsNumber(a, x) && AsNumber(b, y))
            return Sign(x - y);
    }
    const std::string x = VarToStr(a);
    const std::string y = VarToStr(b);
    return Sign(caseInsensitive ? AnsiCompareText(x, y) : AnsiCompareStr(x, y));
}

struct TFilterNode {
    enum class Kind { And, Or, Not, Compare, IsNull } NodeKind = Kind::Compare;
    std::unique_ptr<TFilterNode> Left;
    std::unique_ptr<TFilterNode> Right;
    // Compare: a field against a literal or another field.
    int LeftField = -1;
    int RightField = -1;
    Variant LeftValue;
    Variant RightValue;
    std::string Operator;
    bool Negated = false;  // IS NOT NULL

    bool Evaluate(const TFilterExpression::ValueReader& values) const
    {
        switch (NodeKind) {
        case Kind::And:
            return Left->Evaluate(values) && Right->Evaluate(values);
        case Kind::Or:
            return Left->Evaluate(values) || Right->Evaluate(values);
        case Kind::Not:
            return !Left->Evaluate(values);
        case Kind::IsNull: {
            const bool isNull = (LeftField >= 0 ? values(LeftField) : LeftValue).IsEmptyOrNull();
            return Negated ? !isNull : isNull;
        }
        case Kind::Compare:
            break;
        }
        const Variant& a = LeftField >= 0 ? values(LeftField) : LeftValue;
        const Variant& b = RightField >= 0 ? values(RightField) : RightValue;
        if (a.IsEmptyOrNull() || b.IsEmptyOrNull()) {
            // "Field = Null" asks for a Null and "<>" is its negation; an ordering
            // comparison with Null fails.
            const bool bothNull = a.IsEmptyOrNull() && b.IsEmptyOrNull();
            if (Operator == "=")
                return bothNull;
            if (Operator == "<>")
                return !bothNull;
            return false;
        }
        const int c = CompareValues(a, b, false);
        if (Operator == "=")
            return c == 0;
        if (Operator == "<>")
            return c != 0;
        if (Operator == "<")
            return c < 0;
        if (Operator == "<=")
            return c <= 0;
        if (Operator == ">")
            return c > 0;
        return c >= 0;
    }
};

namespace {

class TFilterParser {
public:
    TFilterParser(const std::string& text, const TFilterExpression::FieldResolver& resolver)
        : text_(text), resolver_(resolver)
    {
        for (const TSqlToken& token : TokenizeSql(text_)) {
            if (token.Kind != TSqlTokenKind::Space)
                tokens_.push_back(token);
        }
    }

    std::unique_ptr<TFilterNode> Parse()
    {
        auto node = ParseOr();
        if (pos_ != tokens_.size())
            Fail();
        return node;
    }

private:
    [[noreturn]] void Fail() const { throw EDatabaseError("Expressão de filtro inválida: " + text_); }
    bool AtEnd() const { return pos_ >= tokens_.size(); }
    const TSqlToken& Peek() const { return tokens_[pos_]; }

    std::unique_ptr<TFilterNode> Join(TFilterNode::Kind kind, std::unique_ptr<TFilterNode> left,
                                      std::unique_ptr<TFilterNode> right)
    {
        auto node = std::make_unique<TFilterNode>();
        node->NodeKind = kind;
        node->Left = std::move(left);
        node->Right = std::move(right);
        return node;
    }

    std::unique_ptr<TFilterNode> ParseOr()
    {
        auto left = ParseAnd();
        while (!AtEnd() && Peek().IsWord("or")) {
            ++pos_;
            left = Join(TFilterNode::Kind::Or, std::move(left), ParseAnd());
        }
        return left;
    }

    std::unique_ptr<TFilterNode> ParseAnd()
    {
        auto left = ParseNot();
        while (!AtEnd() && Peek().IsWord("and")) {
            ++pos_;
            left = Join(TFilterNode::Kind::And, std::move(left), ParseNot());
        }
        return left;
    }

    std::unique_ptr<TFilterNode> ParseNot()
    {
        if (AtEnd())
            Fail();
        if (Peek().IsWord("not")) {
            ++pos_;
            return Join(TFilterNode::Kind::Not, ParseNot(), nullptr);
        }
        if (Peek().Is('(')) {
            ++pos_;
            auto inner = ParseOr();
            if (AtEnd() || !Peek().Is(')'))
                Fail();
            ++pos_;
            return inner;
        }
        auto node = std::make_unique<TFilterNode>();
        ParseOperand(node->LeftField, node->LeftValue);
        if (!AtEnd() && Peek().IsWord("is")) {
            ++pos_;
            node->NodeKind = TFilterNode::Kind::IsNull;
            if (!AtEnd() && Peek().IsWord("not")) {
                node->Negated = true;
                ++pos_;
            }
            if (AtEnd() || !Peek().IsWord("null"))
                Fail();
            ++pos_;
            return node;
        }
        if (AtEnd() || Peek().Kind != TSqlTokenKind::Symbol)
            Fail();
        node->Operator = std::string(Peek().Text);
        // One spelling per operator, so each compares Null the same way.
        if (node->Operator == "==")
            node->Operator = "=";
        else if (node->Operator == "!=")
            node->Operator = "<>";
        static const char* const operators[] = {"=", "<>", "<", "<=", ">", ">="};
        bool known = false;
        for (const char* op : operators)
            known = known || node->Operator == op;
        if (!known)
            Fail();
        ++pos_;
        ParseOperand(node->RightField, node->RightValue);
        return node;
    }

    // A field name or a literal; dates written d/m/yyyy are read with the short date format.
    void ParseOperand(int& field, Variant& value)
    {
        if (AtEnd())
            Fail();
        const TSqlToken& t = Peek();
        ++pos_;
        switch (t.Kind) {
        case TSqlTokenKind::Word:
            if (t.IsWord("null")) {
                value = Variant::Null();
            } else if (t.IsWord("true") || t.IsWord("false")) {
                value = Variant(t.IsWord("true"));
            } else {
                field = Resolve(std::string(t.Text));
            }
            return;
        case TSqlTokenKind::Quoted:
            if (t.Text.front() == '[') {
                field = Resolve(std::string(t.Text.substr(1, t.Text.size() - 2)));
            } else {
                value = Variant(StringReplaceAll(std::string(t.Text.substr(1, t.Text.size() - 2)), "\"\"", "\""));
            }
            return;
        case TSqlTokenKind::String:
            value = Variant(StringReplaceAll(std::string(t.Text.substr(1, t.Text.size() - 2)), "''", "'"));
            return;
        case TSqlTokenKind::Number: {
            // Tokens written together as 01/03/2000 form a date.
            if (pos_ + 2 < tokens_.size() && tokens_[pos_].Is('/') && tokens_[pos_ + 1].Kind == TSqlTokenKind::Number &&
                tokens_[pos_ + 2].Is('/') && pos_ + 3 < tokens_.size() &&
                tokens_[pos_ + 3].Kind == TSqlTokenKind::Number && Adjacent(pos_ - 1, pos_ + 3)) {
                const TSqlToken& last = tokens_[pos_ + 3];
                const std::string text(t.Text.data(),
                                       static_cast<std::size_t>(last.Text.data() + last.Text.size() - t.Text.data()));
                TDateTime date;
                if (!TryStrToDate(text, date))
                    Fail();
                value = Variant(date);
                pos_ += 4;
                return;
            }
            value = NumberValue(std::string(t.Text));
            return;
        }
        case TSqlTokenKind::Symbol:
            if ((t.Is('-') || t.Is('+')) && !AtEnd() && Peek().Kind == TSqlTokenKind::Number) {
                value = NumberValue(std::string(t.Text) + std::string(Peek().Text));
                ++pos_;
                return;
            }
            Fail();
        default:
            Fail();
        }
    }

    // The tokens from first to last stand in the text with nothing between them.
    bool Adjacent(std::size_t first, std::size_t last) const
    {
        for (std::size_t i = first; i < last; ++i) {
            if (tokens_[i].Text.data() + tokens_[i].Text.size() != tokens_[i + 1].Text.data())
                return false;
        }
        return true;
    }

    static Variant NumberValue(const std::string& text)
    {
        long long integer = 0;
        if (TryStrToInt64(text, integer))
            return Variant(static_cast<std::int64_t>(integer));
        return Variant(std::strtod(text.c_str(), nullptr));
    }

    int Resolve(const std::string& name)
    {
        TFieldType type = TFieldType::ftUnknown;
        const int index = resolver_(name, type);
        if (index < 0)
            throw EDatabaseError("Campo \"" + name + "\" não encontrado no filtro: " + text_);
        return index;
    }

    std::string text_;
    const TFilterExpression::FieldResolver& resolver_;
    std::vector<TSqlToken> tokens_;
    std::size_t pos_ = 0;
};

}  // namespace

TFilterExpression::TFilterExpression(const std::string& text, const FieldResolver& resolver)
    : root_(TFilterParser(text, resolver).Parse())
{
}

TFilterExpression::~TFilterExpression() = default;

bool TFilterExpression::Evaluate(const ValueReader& values) const
{
    return root_->Evaluate(values);
}

namespace {

bool IsDateKind(TFieldType type)
{
    return type == TFieldType::ftDateTime || type == TFieldType::ftDate || type == TFieldType::ftTime;
}

// other: the kind of the field on the other side of a comparison, ftUnknown when none;
// a literal compared with a date field is compared as a date, as Evaluate does.
std::string OperandSql(int field, const Variant& value, TFieldType other, const TFilterExpression::ColumnNamer& column,
                       std::vector<Variant>& values)
{
    if (field >= 0) {
        TFieldType type = TFieldType::ftUnknown;
        return column(field, type);
    }
    if (value.IsEmptyOrNull())
        return "NULL";
    TDateTime date;
    if (value.Type() == TVarType::varDate)
        values.emplace_back(DateToIso(value.AsDateTime()));
    else if (IsDateKind(other) && value.IsNumeric())
        values.emplace_back(DateToIso(TDateTime(value.AsDouble())));
    else if (IsDateKind(other) && value.Type() == TVarType::varString &&
             (TryIsoToDate(value.AsString(), date) || TryStrToDateTime(value.AsString(), date)))
        values.emplace_back(DateToIso(date));
    else if (value.Type() == TVarType::varBoolean)
        values.emplace_back(value.AsBoolean() ? 1 : 0);
    else
        values.push_back(value);
    return "?";
}

TFieldType KindOf(int field, const TFilterExpression::ColumnNamer& column)
{
    TFieldType type = TFieldType::ftUnknown;
    if (field >= 0)
        column(field, type);
    return type;
}

// "IS" and "IS NOT" give = and <> the answer Evaluate gives when a side is Null; an
// ordering with a Null is false, also under NOT, hence the coalesce.
std::string NodeSql(const TFilterNode& node, const TFilterExpression::ColumnNamer& column,
                    std::vector<Variant>& values, bool caseInsensitive)
{
    switch (node.NodeKind) {
    case TFilterNode::Kind::And:
    case TFilterNode::Kind::Or: {
        std::string left = NodeSql(*node.Left, column, values, caseInsensitive);
        std::string right = NodeSql(*node.Right, column, values, caseInsensitive);
        return "(" + left + (node.NodeKind == TFilterNode::Kind::And ? " AND " : " OR ") + right + ")";
    }
    case TFilterNode::Kind::Not:
        return "(NOT " + NodeSql(*node.Left, column, values, caseInsensitive) + ")";
    case TFilterNode::Kind::IsNull:
        return "(" + OperandSql(node.LeftField, node.LeftValue, TFieldType::ftUnknown, column, values) +
               (node.Negated ? " IS NOT NULL)" : " IS NULL)");
    case TFilterNode::Kind::Compare:
        break;
    }
    const std::string a = OperandSql(node.LeftField, node.LeftValue, KindOf(node.RightField, column), column, values);
    const std::string b = OperandSql(node.RightField, node.RightValue, KindOf(node.LeftField, column), column, values) +
                          (caseInsensitive ? " COLLATE NOCASE" : "");
    if (node.Operator == "=")
        return "(" + a + " IS " + b + ")";
    if (node.Operator == "<>")
        return "(" + a + " IS NOT " + b + ")";
    return "coalesce(" + a + " " + node.Operator + " " + b + ", 0)";
}

}  // namespace

std::string TFilterExpression::ToSql(const ColumnNamer& column, std::vector<Variant>& values,
                                     bool caseInsensitive) const
{
    return NodeSql(*root_, column, values, caseInsensitive);
}

}  // namespace plat

#pragma once
// The filter expressions of datasets: comparisons of fields with literals joined by
// AND, OR, NOT and parentheses. Dates are written as the short date format writes
// them (day first), unquoted or quoted; a date literal compares with a date field as
// a date.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/dataset/FieldTypes.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {

struct TFilterNode;

class TFilterExpression {
public:
    // Resolves a field name to its index and type (index -1 when unknown).
    using FieldResolver = std::function<int(const std::string& name, TFieldType& type)>;
    using ValueReader = std::function<const Variant&(int fieldIndex)>;

    // EDatabaseError for a syntax error or an unknown field.
    TFilterExpression(const std::string& text, const FieldResolver& resolver);
    ~TFilterExpression();

    bool Evaluate(const ValueReader& values) const;

    // The same condition in SQLite's SQL, for a cursor that reads only the records
    // it keeps: column gives the quoted column of a field and its kind, the literals
    // become "?" marks bound to values in order (dates, and literals compared with a
    // date field, as the ISO text the database stores; booleans as 1 and 0). Null
    // compares as Evaluate compares it; caseInsensitive compares texts without
    // regard to case.
    using ColumnNamer = std::function<std::string(int fieldIndex, TFieldType& type)>;
    std::string ToSql(const ColumnNamer& column, std::vector<Variant>& values, bool caseInsensitive) const;

private:
    std::unique_ptr<TFilterNode> root_;
};

// -1, 0 or 1; Null sorts first. Numbers compare as numbers, dates as dates, texts
// as texts (case-insensitive when asked); a text against a number compares as a
// number when the text is one.
int CompareValues(const Variant& a, const Variant& b, bool caseInsensitive = false);

}  // namespace plat

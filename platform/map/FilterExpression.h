#pragma once
// The filter and search expressions of the map's layers, such as
//   BACIA = 3
//   (Responsave = 1 or Responsave = 2) and NOME <> 'Itajubá'
// Comparisons (=, <>, <, >, <=, >=) of fields, numbers and quoted texts, joined by
// and, or, not and parentheses; "and" binds tighter than "or". Keywords and
// field names are matched without regard to case. A blank expression matches
// every record.
#include <memory>
#include <string>
#include <vector>

namespace plat {

class DbfTable;

class FilterExpression {
public:
    struct Node;

    // An expression matching every record.
    FilterExpression();
    // EMapExpressionError with the text and the place of the fault when malformed.
    static FilterExpression Parse(const std::string& text);

    // Resolves the field names against table; EMapExpressionError for a field it lacks.
    FilterExpression Bind(const DbfTable& table) const;

    bool MatchesAll() const { return root_ == nullptr; }
    const std::string& Text() const { return text_; }

    // True when record of table satisfies the expression; a comparison with a blank
    // (Null) value is false. The expression must have been bound to table.
    bool Matches(const DbfTable& table, int record) const;

private:
    std::string text_;
    std::shared_ptr<const Node> root_;
    std::vector<std::string> fieldNames_;  // one slot per field reference
    std::vector<int> fieldIndexes_;        // filled by Bind
};

}  // namespace plat

#pragma once
// The parameters of a query: ":Name" in its Access SQL text stands for a value that
// reaches the database bound, never pasted into the text, so a value from a person
// or a file cannot change the statement. Each parameter has a type: a value set is
// converted to it at once (an integer parameter refuses "12a"; a text parameter
// refuses a text longer than its declared size rather than cutting it).
#include <memory>
#include <string>
#include <vector>

#include "platform/data/dataset/FieldTypes.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {

class TParameter {
public:
    TParameter(std::string name, TFieldType dataType = TFieldType::ftUnknown, int size = 0);

    const std::string& Name() const { return name_; }
    TFieldType DataType() const { return dataType_; }
    // Changing the type converts the value held to it.
    void SetDataType(TFieldType dataType);
    // Longest text a text parameter takes (0: no limit).
    int Size() const { return size_; }
    void SetSize(int size) { size_ = size; }

    // Empty until a value is set; Null binds the database's NULL.
    const Variant& Value() const { return value_; }
    void SetValue(const Variant& value);

private:
    Variant Convert(const Variant& value) const;

    std::string name_;
    TFieldType dataType_;
    int size_;
    Variant value_;
};

class TParameters {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TParameter& Items(int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    // Case-insensitive; nullptr when absent.
    TParameter* FindParam(const std::string& name) const;
    // EDatabaseError when absent.
    TParameter& ParamByName(const std::string& name) const;
    TParameter& CreateParameter(const std::string& name, TFieldType dataType, int size = 0);
    void Clear() { items_.clear(); }

    // Makes the list the names of accessSql in order of first use; a parameter whose
    // name stays keeps its type and value.
    void ParseSQL(const std::string& accessSql);
    // The values to bind to the placeholders of a statement, in the order of names.
    // EDatabaseError for a parameter never given a value.
    std::vector<Variant> ValuesFor(const std::vector<std::string>& names) const;

private:
    std::vector<std::unique_ptr<TParameter>> items_;
};

// An Access SQL text with each ":Name" replaced by the placeholder "?", and the names
// in the order of the placeholders (a name used twice appears twice). Texts in quotes,
// bracketed names and date literals are left alone.
struct TBoundSql {
    std::string Text;
    std::vector<std::string> Names;
};
TBoundSql BindParameters(const std::string& accessSql);

}  // namespace plat

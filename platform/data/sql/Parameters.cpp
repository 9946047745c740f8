#include "platform/data/sql/Parameters.h"

// Placeholders are found with the SQL tokenizer, so a ":x" inside a text or a
// bracketed name is never taken for one; what the backends bind is the list of
// converted values in placeholder order.

#include <algorithm>

#include "platform/data/sql/SqlTokenizer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"

namespace plat {

// A parameter ------------------------------------------------------------------

TParameter::TParameter(std::string name, TFieldType dataType, int size)
    : name_(std::move(name)), dataType_(dataType), size_(size)
{
}

void TParameter::SetDataType(TFieldType dataType)
{
    dataType_ = dataType;
    value_ = Convert(value_);
}

void TParameter::SetValue(const Variant& value) { value_ = Convert(value); }

Variant TParameter::Convert(const Variant& value) const
{
    if (value.IsEmptyOrNull())
        return value;
    try {
        switch (dataType_) {
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
            if (value.Type() == TVarType::varString) {
                long long number = 0;
                if (!TryStrToInt64(Trim(value.AsString()), number))
                    throw EConvertError("\"" + value.AsString() + "\" não é um valor inteiro válido");
                return Variant(static_cast<std::int64_t>(number));
            }
            return Variant(value.AsInt64());
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            return Variant(value.AsDouble());
        case TFieldType::ftBoolean:
            return Variant(value.AsBoolean());
        case TFieldType::ftDateTime:
            return Variant(value.AsDateTime());
        case TFieldType::ftString:
        case TFieldType::ftMemo: {
            std::string text = value.AsString();
            if (size_ > 0 && Utf8Length(text) > static_cast<std::size_t>(size_))
                throw EDatabaseError("O valor \"" + text + "\" não cabe no parâmetro " + name_ + " (" +
                                     std::to_string(size_) + " caracteres).");
            return Variant(std::move(text));
        }
        default:
            return value;
        }
    } catch (const EVariantError& e) {
        throw EConvertError("Parâmetro " + name_ + ": " + e.Message());
    }
}

// The list ---------------------------------------------------------------------

TParameter* TParameters::FindParam(const std::string& name) const
{
    for (const auto& item : items_)
        if (SameText(item->Name(), name))
            return item.get();
    return nullptr;
}

TParameter& TParameters::ParamByName(const std::string& name) const
{
    if (TParameter* found = FindParam(name))
        return *found;
    throw EDatabaseError("Parâmetro '" + name + "' não encontrado");
}

TParameter& TParameters::CreateParameter(const std::string& name, TFieldType dataType, int size)
{
    if (TParameter* found = FindParam(name)) {
        found->SetSize(size);
        found->SetDataType(dataType);
        return *found;
    }
    items_.push_back(std::make_unique<TParameter>(name, dataType, size));
    return *items_.back();
}

void TParameters::ParseSQL(const std::string& accessSql)
{
    std::vector<std::string> names;
    for (const std::string& name : BindParameters(accessSql).Names)
        if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return SameText(n, name); }))
            names.push_back(name);
    std::vector<std::unique_ptr<TParameter>> kept;
    for (const std::string& name : names) {
        const auto it = std::find_if(items_.begin(), items_.end(),
                                     [&](const auto& item) { return item != nullptr && SameText(item->Name(), name); });
        kept.push_back(it != items_.end() ? std::move(*it) : std::make_unique<TParameter>(name));
    }
    items_ = std::move(kept);
}

std::vector<Variant> TParameters::ValuesFor(const std::vector<std::string>& names) const
{
    std::vector<Variant> values;
    values.reserve(names.size());
    for (const std::string& name : names) {
        const TParameter& parameter = ParamByName(name);
        if (parameter.Value().IsEmpty())
            throw EDatabaseError("Parâmetro sem valor na SQL: " + name);
        values.push_back(parameter.Value());
    }
    return values;
}

// Placeholders -------------------------------------------------------------------

TBoundSql BindParameters(const std::string& accessSql)
{
    TBoundSql bound;
    const std::vector<TSqlToken> tokens = TokenizeSql(accessSql);
    std::size_t copied = 0;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        // "::" is a cast in some dialects, never a parameter.
        const bool afterColon = i > 0 && tokens[i - 1].Is(':');
        if (!tokens[i].Is(':') || afterColon || tokens[i + 1].Kind != TSqlTokenKind::Word)
            continue;
        const auto start = static_cast<std::size_t>(tokens[i].Text.data() - accessSql.data());
        bound.Text.append(accessSql, copied, start - copied);
        bound.Text += '?';
        bound.Names.emplace_back(tokens[i + 1].Text);
        copied = start + 1 + tokens[i + 1].Text.size();
        ++i;
    }
    bound.Text.append(accessSql, copied, std::string::npos);
    return bound;
}

}  // namespace plat

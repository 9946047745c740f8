#include "platform/data/dataset/FieldTypes.h"

#include "platform/rtl/text/SysUtils.h"

namespace plat {

TFieldType FieldTypeFromDeclared(const std::string& declaredType)
{
    const std::string t = UpperCase(declaredType);
    const auto has = [&t](const char* part) { return t.find(part) != std::string::npos; };
    if (t.empty())
        return TFieldType::ftUnknown;
    if (has("DATE") || has("TIME"))
        return TFieldType::ftDateTime;
    if (has("BOOL") || has("LOGICAL") || has("YESNO") || t == "BIT")
        return TFieldType::ftBoolean;
    if (has("BIGINT") || has("INT8"))
        return TFieldType::ftLargeint;
    if (has("INT") || has("LONG") || has("BYTE") || has("COUNTER") || has("SHORT"))
        return TFieldType::ftInteger;
    if (has("CURRENCY") || has("MONEY"))
        return TFieldType::ftCurrency;
    if (has("REAL") || has("FLOA") || has("DOUB") || has("SINGLE") || has("NUMERIC") || has("DECIMAL"))
        return TFieldType::ftFloat;
    if (has("IMAGE") || has("GRAPHIC") || has("PICTURE"))
        return TFieldType::ftGraphic;
    if (has("BLOB") || has("BINARY") || has("OLEOBJECT"))
        return TFieldType::ftBlob;
    if (has("MEMO") || has("CLOB"))
        return TFieldType::ftMemo;
    if (has("CHAR") || has("TEXT") || has("STRING"))
        return TFieldType::ftString;
    return TFieldType::ftUnknown;
}

int DeclaredTextSize(const std::string& declaredType)
{
    const std::size_t open = declaredType.find('(');
    const std::size_t close = declaredType.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos)
        return 0;
    const std::string digits = Trim(declaredType.substr(open + 1, close - open - 1));
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(digits);
}

}  // namespace plat

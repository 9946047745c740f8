#include "grid/support/definitions/CheckBoxValues.h"

#include "grid/support/text/TextRoutines.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

bool tsSplitCheckBoxValues(const std::string& values, TtsCheckBoxValues& parts)
{
    parts = TtsCheckBoxValues{};
    if (values.empty())
        return true;
    std::string rest = values;
    if (values.find('|') == std::string::npos) {
        parts.Checked = values;
        return false;
    }
    parts.Checked = tsSplitFirst(rest, "|");
    const bool hasSecond = rest.find('|') != std::string::npos;
    parts.Unchecked = tsSplitFirst(rest, "|");
    if (!hasSecond)
        return !parts.Unchecked.empty();
    const bool hasThird = rest.find('|') != std::string::npos;
    parts.Grayed = tsSplitFirst(rest, "|");
    return !parts.Unchecked.empty() && !hasThird;
}

bool tsValidCheckBoxValues(const std::string& values)
{
    TtsCheckBoxValues parts;
    return tsSplitCheckBoxValues(values, parts);
}

plat::TCheckBoxState tsCheckStateOfText(const std::string& text, const std::string& values)
{
    if (values.empty())
        return plat::cbGrayed;
    TtsCheckBoxValues parts;
    tsSplitCheckBoxValues(values, parts);
    if (plat::AnsiCompareText(text, parts.Checked) == 0)
        return plat::cbChecked;
    if (plat::AnsiCompareText(text, parts.Unchecked) == 0)
        return plat::cbUnchecked;
    return plat::cbGrayed;
}

plat::Variant tsCheckValueOfState(int state, const std::string& values)
{
    if (values.empty())
        return plat::Variant::Byte(static_cast<std::uint8_t>(state));
    TtsCheckBoxValues parts;
    tsSplitCheckBoxValues(values, parts);
    std::string text;
    switch (state) {
    case plat::cbUnchecked: text = parts.Unchecked; break;
    case plat::cbChecked: text = parts.Checked; break;
    case plat::cbGrayed: text = parts.Grayed; break;
    default: break;
    }
    if (plat::SameText(text, "Null"))
        return plat::Variant::Null();
    return plat::Variant(text);
}

plat::TCheckBoxState tsCheckStateOfVar(const plat::Variant& value, const std::string& values)
{
    switch (value.Type()) {
    case plat::TVarType::varString: return tsCheckStateOfText(value.AsString(), values);
    case plat::TVarType::varSmallint:
    case plat::TVarType::varInteger:
    case plat::TVarType::varInt64:
    case plat::TVarType::varByte: {
        const std::int64_t state = value.AsInt64();
        return state == plat::cbChecked ? plat::cbChecked : (state == plat::cbUnchecked ? plat::cbUnchecked : plat::cbGrayed);
    }
    case plat::TVarType::varNull: {
        TtsCheckBoxValues parts;
        tsSplitCheckBoxValues(values, parts);
        if (parts.Checked == "Null")
            return plat::cbChecked;
        if (parts.Unchecked == "Null")
            return plat::cbUnchecked;
        return plat::cbGrayed;
    }
    default: return plat::cbGrayed;
    }
}

}  // namespace grid

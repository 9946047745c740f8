#pragma once
// The values of check-box cells: "checked|unchecked|grayed" texts that a cell
// value is compared with, "Null" standing for a Null value.
#include <string>

#include "platform/rtl/CheckBoxState.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

struct TtsCheckBoxValues {
    std::string Checked;
    std::string Unchecked;
    std::string Grayed;
};

// The three texts; the flag: an empty string, or a checked and a non-empty
// unchecked text with at most a grayed text after them.
bool tsSplitCheckBoxValues(const std::string& values, TtsCheckBoxValues& parts);
bool tsValidCheckBoxValues(const std::string& values);
// Compared ignoring case; grayed with no values or no match.
plat::TCheckBoxState tsCheckStateOfText(const std::string& text, const std::string& values);
// The state's number (a byte) without values; else the state's text, Null for "Null".
plat::Variant tsCheckValueOfState(int state, const std::string& values);
plat::TCheckBoxState tsCheckStateOfVar(const plat::Variant& value, const std::string& values);

}  // namespace grid

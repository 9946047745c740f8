#pragma once
// A mask component offering one mask, "Digitos", that lets only digits in while
// typing, as a concrete mask component's definition would say.
#include <string>

#include "grid/support/definitions/TSMask.h"

namespace grid::testing {

class DigitsMask : public TtsMaskDef {
public:
    unsigned Options() const override { return moCheckInput; }
    unsigned Flags() const override { return 0; }
    bool CheckInput(const std::string&, std::string& insert, bool, int, int) const override
    {
        return insert.find_first_not_of("0123456789") == std::string::npos;
    }
    bool CheckText(const std::string&, bool, std::string&) const override { return true; }
};

class DigitsMasks : public TtsMaskDefsComponent {
public:
    using TtsMaskDefsComponent::TtsMaskDefsComponent;
    TtsMaskDef* FindMask(const plat::Variant& name) const override
    {
        return plat::VarToStr(name) == "Digitos" ? const_cast<DigitsMask*>(&digits) : nullptr;
    }
    DigitsMask digits;
};

}  // namespace grid::testing

// A dataset's filter text, parsed against a row of one field of each kind and
// evaluated on it.
#include <array>

#include "fuzz/FuzzTarget.h"
#include "platform/data/dataset/FilterExpression.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/SysUtils.h"

namespace {

struct Column {
    const char* name;
    plat::TFieldType type;
};

constexpr std::array<Column, 5> kColumns{{
    {"Nome", plat::TFieldType::ftString},
    {"Codigo", plat::TFieldType::ftInteger},
    {"Total", plat::TFieldType::ftFloat},
    {"Data", plat::TFieldType::ftDateTime},
    {"Ativo", plat::TFieldType::ftBoolean},
}};

}  // namespace

void fuzz::FuzzOne(std::string_view input)
{
    const auto resolver = [](const std::string& name, plat::TFieldType& type) {
        for (std::size_t i = 0; i < kColumns.size(); ++i)
            if (plat::SameText(name, kColumns[i].name)) {
                type = kColumns[i].type;
                return static_cast<int>(i);
            }
        return -1;
    };
    const plat::TFilterExpression filter{std::string(input), resolver};
    const std::array<plat::Variant, 5> row{plat::Variant("São João"), plat::Variant(12345), plat::Variant(10.5),
                                           plat::Variant(plat::EncodeDate(1990, 3, 1)), plat::Variant(true)};
    const plat::Variant null = plat::Variant::Null();
    (void)filter.Evaluate([&](int field) -> const plat::Variant& { return row.at(static_cast<std::size_t>(field)); });
    (void)filter.Evaluate([&](int) -> const plat::Variant& { return null; });
}

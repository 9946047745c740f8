#include "platform/data/sql/RepeatedTexts.h"

#include <functional>

namespace plat {

namespace {
constexpr std::size_t SlotCount = 8192;  // a power of two
}  // namespace

TRepeatedTexts::TRepeatedTexts() : slots_(SlotCount, 0) {}

bool TRepeatedTexts::CameBefore(std::string_view text)
{
    const std::size_t hash = std::hash<std::string_view>{}(text);
    std::size_t& slot = slots_[hash & (SlotCount - 1)];
    if (slot == hash)
        return true;
    slot = hash;
    return false;
}

}  // namespace plat

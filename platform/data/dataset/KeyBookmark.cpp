// A key bookmark is a 62-bit hash of the place and the key's values in a form
// that does not depend on how a driver typed them (an integer key read as a
// double, a table named in another letter case), so the same record gets the
// same bookmark from any select of its table. Two keys that hash alike in one
// read are told apart by the dataset, which numbers the second by read order.
#include "platform/data/dataset/KeyBookmark.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

// ---- The key's values as text ---------------------------------------------------------

std::string Exact(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string ValueText(const Variant& value)
{
    switch (value.Type()) {
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varByte:
    case TVarType::varBoolean:
        return "i" + std::to_string(value.AsInt64());
    case TVarType::varSingle:
    case TVarType::varDouble:
    case TVarType::varCurrency: {
        // A whole number is the integer it holds, as another driver may read it.
        const double number = value.AsDouble();
        if (std::trunc(number) == number && std::fabs(number) < 9007199254740992.0)
            return "i" + std::to_string(static_cast<std::int64_t>(number));
        return "r" + Exact(number);
    }
    case TVarType::varDate:
        return "d" + Exact(value.AsDouble());
    default:
        return "s" + value.AsString();
    }
}

// ---- Hashing ----------------------------------------------------------------------------

// FNV-1a, fed part by part, each part after its length so that no two keys feed
// the same bytes; a finaliser then spreads every bit over the result.
constexpr std::uint64_t FnvOffset = 14695981039346656037ULL;

std::uint64_t Feed(std::uint64_t h, const std::string& part)
{
    const auto bytes = [&h](const std::string& text) {
        for (const char byte : text) {
            h ^= static_cast<unsigned char>(byte);
            h *= 1099511628211ULL;
        }
    };
    bytes(std::to_string(part.size()) + ":");
    bytes(part);
    return h;
}

std::uint64_t Finish(std::uint64_t h)
{
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBULL;
    h ^= h >> 31;
    return h;
}

}  // namespace

TKeyBookmarks::TKeyBookmarks(const std::string& source) : sourceHash_(Feed(FnvOffset, LowerCase(source))) {}

std::int64_t TKeyBookmarks::Of(const std::vector<Variant>& key) const
{
    std::uint64_t h = sourceHash_;
    for (const Variant& value : key)
        h = Feed(h, ValueText(value));
    const std::uint64_t low = Finish(h) & (static_cast<std::uint64_t>(KeyBookmarkBase) - 1);
    return KeyBookmarkBase | static_cast<std::int64_t>(low);
}

}  // namespace plat

#include "demo/Profile.h"

namespace demo {

std::optional<Profile> ProfileByName(const std::string& name)
{
    if (name == "full")
        return Profile{"full", 26, 1971, 30, 6, 5, 4, 12};
    if (name == "small")
        return Profile{"small", 9, 1989, 12, 2, 2, 2, 6};
    return std::nullopt;
}

}  // namespace demo

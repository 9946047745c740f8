#pragma once
// The seeds of a test of random action sequences: the fixed ones (each a seed that
// once failed, or one chosen to cover a case) and a number of fresh ones, which the
// environment variable TORVANE_SEEDS raises for a long run. Header only, so the
// tests of every folder can use it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace testsupport {

inline std::vector<std::uint32_t> Seeds(const std::vector<std::uint32_t>& fixed, int fresh)
{
    if (const char* more = std::getenv("TORVANE_SEEDS"))
        fresh = std::max(fresh, std::atoi(more));
    std::vector<std::uint32_t> seeds = fixed;
    for (int i = 0; i < fresh; ++i)
        seeds.push_back(1000u + static_cast<std::uint32_t>(i) * 7919u);
    return seeds;
}

}  // namespace testsupport

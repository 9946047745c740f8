#pragma once
// The seeds of a test of random action sequences: the fixed ones (each a seed that
// once failed, or one chosen to cover a case) and a run of fresh ones. The fresh run
// starts at TORVANE_RANDOM_BASE and holds TORVANE_RANDOM_COUNT seeds when the
// environment gives them, so a long run from another base is one command:
//   TORVANE_RANDOM_BASE=20270101 TORVANE_RANDOM_COUNT=3000 ctest -R Aleatori
// A failure names its seed; the seed alone replays it (base = seed, count = 1).
// Header only, so the tests of every folder can use it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport {

// The base of the fresh run: TORVANE_RANDOM_BASE, else the test's own default.
inline std::uint32_t RandomBase(std::uint32_t fallback = 1000u)
{
    if (const char* given = std::getenv("TORVANE_RANDOM_BASE"); given != nullptr && *given != '\0')
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    return fallback;
}

// The number of fresh seeds: TORVANE_RANDOM_COUNT, else the test's own share of the suite.
inline int RandomCount(int fallback)
{
    if (const char* given = std::getenv("TORVANE_RANDOM_COUNT"); given != nullptr && *given != '\0')
        return std::atoi(given);
    return fallback;
}

// The fixed seeds, then `fresh` seeds from the base on (both overridable from the
// environment). When the environment names a base, the fixed seeds still run first.
inline std::vector<std::uint32_t> Seeds(const std::vector<std::uint32_t>& fixed, int fresh,
                                        std::uint32_t base = 1000u)
{
    std::vector<std::uint32_t> seeds = fixed;
    const std::uint32_t first = RandomBase(base);
    const int count = RandomCount(fresh);
    for (int i = 0; i < count; ++i)
        seeds.push_back(first + static_cast<std::uint32_t>(i));
    return seeds;
}

// How to run one seed again, for a failure message.
inline std::string ReplayHint(std::uint32_t seed)
{
    return "replay: TORVANE_RANDOM_BASE=" + std::to_string(seed) + " TORVANE_RANDOM_COUNT=1";
}

}  // namespace testsupport

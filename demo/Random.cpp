#include "demo/Random.h"

#include <cmath>
#include <numbers>

namespace demo {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) : seed_(seed)
{
    std::uint64_t state = seed;
    for (auto& word : s_)
        word = SplitMix64(state);
}

std::uint64_t Random::Next()
{
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

double Random::Uniform()
{
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

double Random::Uniform(double low, double high)
{
    return low + (high - low) * Uniform();
}

int Random::Below(int n)
{
    return static_cast<int>(Uniform() * n);
}

double Random::Normal()
{
    if (hasSpare_) {
        hasSpare_ = false;
        return spare_;
    }
    // 1 - Uniform() lies in (0, 1], so the logarithm is finite.
    const double radius = std::sqrt(-2.0 * std::log(1.0 - Uniform()));
    const double angle = 2.0 * std::numbers::pi * Uniform();
    spare_ = radius * std::sin(angle);
    hasSpare_ = true;
    return radius * std::cos(angle);
}

bool Random::Chance(double probability)
{
    return Uniform() < probability;
}

Random Random::Fork(std::uint64_t purpose) const
{
    std::uint64_t state = seed_ ^ (purpose * 0xD1B54A32D192ED03ULL);
    return Random(SplitMix64(state));
}

}  // namespace demo

#pragma once
// The generator's own pseudo-random source. The demo folder must come out byte for
// byte the same on every run and with every standard library, so nothing here uses
// the library's engines or distributions, whose outputs are not pinned down.
#include <cstdint>

namespace demo {

class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t Next();                       // xoshiro256**
    double Uniform();                           // [0, 1), 53 bits
    double Uniform(double low, double high);    // [low, high)
    int Below(int n);                           // 0 .. n - 1, n > 0
    double Normal();                            // standard normal, Box-Muller
    bool Chance(double probability);

    // An independent stream for one purpose, so that adding draws to one part of
    // the generator does not shift the numbers of every other part.
    Random Fork(std::uint64_t purpose) const;

private:
    std::uint64_t s_[4];
    std::uint64_t seed_;
    bool hasSpare_ = false;
    double spare_ = 0.0;
};

}  // namespace demo

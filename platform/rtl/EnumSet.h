#pragma once
// The class library's small sets: a set of the members of an enumeration, one
// bit per member, with the member's value as its bit number.
#include <cstdint>
#include <initializer_list>

namespace plat {

template <typename E, typename Bits = std::uint32_t>
class TEnumSet {
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> members)
    {
        for (const E m : members)
            bits_ |= Bit(m);
    }
    static constexpr TEnumSet FromBits(Bits bits)
    {
        TEnumSet s;
        s.bits_ = bits;
        return s;
    }

    constexpr bool Contains(E m) const { return (bits_ & Bit(m)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr Bits ToBits() const { return bits_; }
    constexpr TEnumSet& Include(E m)
    {
        bits_ |= Bit(m);
        return *this;
    }
    constexpr TEnumSet& Exclude(E m)
    {
        bits_ &= static_cast<Bits>(~Bit(m));
        return *this;
    }
    constexpr TEnumSet operator+(TEnumSet o) const { return FromBits(bits_ | o.bits_); }
    constexpr TEnumSet operator-(TEnumSet o) const { return FromBits(bits_ & static_cast<Bits>(~o.bits_)); }
    constexpr TEnumSet operator*(TEnumSet o) const { return FromBits(bits_ & o.bits_); }
    friend constexpr bool operator==(TEnumSet, TEnumSet) = default;

private:
    static constexpr Bits Bit(E m) { return static_cast<Bits>(Bits{1} << static_cast<unsigned>(m)); }
    Bits bits_ = 0;
};

}  // namespace plat

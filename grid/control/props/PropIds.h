#pragma once
// The numbering the properties of columns, rows and cells share, their
// defaults, and the five-byte set over it that stored grid settings carry.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/rtl/variant/Variant.h"

namespace plat {
class TReader;
class TBitmap;
}  // namespace plat

namespace grid {

using TtsPropId = std::uint8_t;

enum : TtsPropId {
    prColor = 0, prFont = 1, prDisplayPos = 2, prWidth = 3, prHeight = 4, prReadOnly = 5, prAlignSet = 6,
    prAlignment = 7, prIs3D = 8, prSelected = 9, prVisible = 10, prRowChanged = 11, prHeadingButton = 12,
    prSortPicture = 13, prMaxLength = 14, prWordWrap = 15, prButtonType = 16, prDropDownStyle = 17,
    prCellReadOnly = 18, prNone = 19, prParentFont = 20, prMaskName = 21, prCombo = 22, prParentCombo = 23,
    prPicture = 24, prControlType = 25, prSpinOptions = 26, prSpinIncrement = 27, prHorzAlignment = 28,
    prVertAlignment = 29, prDateTimeDef = 30, prAttrInt = 31, prAttrObject = 32
};
inline constexpr TtsPropId prLastProp = prAttrObject;

// The kinds of the picture options (property prPicture).
enum : int { pkStretchPicture = 1, pkShrinkPicture = 2, pkCenterPicture = 3, pkKeepAspectRatio = 4 };

// The default of a property as a record reports it; Empty for a property no
// record holds and for identifiers past the last.
plat::Variant tsDefaultPropValue(TtsPropId id);

// Forty bits in five bytes: identifier n is bit n mod 8 of byte n div 8.
class TtsPropIdSet {
public:
    constexpr TtsPropIdSet() = default;
    constexpr TtsPropIdSet(std::initializer_list<TtsPropId> ids)
    {
        for (const TtsPropId id : ids)
            Include(id);
    }
    // Every property, 0 to the last.
    static TtsPropIdSet All();

    constexpr bool Contains(TtsPropId id) const
    {
        return id < 40 && (bytes_[id / 8] & (1u << (id % 8))) != 0;
    }
    constexpr void Include(TtsPropId id)
    {
        if (id < 40)
            bytes_[id / 8] = static_cast<std::uint8_t>(bytes_[id / 8] | (1u << (id % 8)));
    }
    constexpr void Exclude(TtsPropId id)
    {
        if (id < 40)
            bytes_[id / 8] = static_cast<std::uint8_t>(bytes_[id / 8] & ~(1u << (id % 8)));
    }
    const std::array<std::uint8_t, 5>& Bytes() const { return bytes_; }
    static TtsPropIdSet FromBytes(const std::array<std::uint8_t, 5>& bytes);
    friend bool operator==(const TtsPropIdSet&, const TtsPropIdSet&) = default;

private:
    std::array<std::uint8_t, 5> bytes_{};
};

// A stored alignment identifier ("taLeftJustify", "taRightJustify", "taCenter", in
// any case) as 0, 1 or 2; 0 for anything else.
int tsReadLegacyAlignment(plat::TReader& reader);

// A picture kept in a variant, both ways.
plat::TBitmap* tsVarToBitmap(const plat::Variant& value);
void tsBitmapToVar(plat::TBitmap* bitmap, plat::Variant& value);

struct TtsCoordRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TtsCoordRect&, const TtsCoordRect&) = default;
};
TtsCoordRect tsMakeCoordRect(int left, int top, int right, int bottom);

}  // namespace grid

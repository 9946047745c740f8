#pragma once
// The four picture options a column, row or cell record may set, by their kind
// (pkStretchPicture, pkShrinkPicture, pkCenterPicture, pkKeepAspectRatio).
#include <array>

#include "grid/control/common/GridTypes.h"
#include "grid/control/props/PropIds.h"

namespace grid {

class TtsDrawOptionSet {
public:
    // dopDefault for a kind that names no option.
    TtsDrawOption Get(int kind) const { return Known(kind) ? options_[Index(kind)] : dopDefault; }
    // The option of kind to write, or nullptr for a kind that names none.
    TtsDrawOption* Slot(int kind) { return Known(kind) ? &options_[Index(kind)] : nullptr; }
    bool IsDefault() const
    {
        for (const TtsDrawOption option : options_)
            if (option != dopDefault)
                return false;
        return true;
    }

private:
    static bool Known(int kind) { return kind >= pkStretchPicture && kind <= pkKeepAspectRatio; }
    static std::size_t Index(int kind) { return static_cast<std::size_t>(kind - pkStretchPicture); }

    std::array<TtsDrawOption, 4> options_{dopDefault, dopDefault, dopDefault, dopDefault};
};

}  // namespace grid

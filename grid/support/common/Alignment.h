#pragma once
// Horizontal and vertical alignment of the grid, with the "not set at this level"
// members that make a value come from the next level.
namespace grid {

enum TtsHorzAlignment { htaLeft, htaRight, htaCenter, htaDefault };
enum TtsVertAlignment { vtaTop, vtaBottom, vtaCenter, vtaDefault };

// The legacy pair (alignment 0 left, 1 right, 2 center; set flag) as one value.
inline TtsHorzAlignment tsHorzAlignOf(int alignment, bool alignSet)
{
    if (!alignSet)
        return htaDefault;
    switch (alignment) {
    case 0: return htaLeft;
    case 1: return htaRight;
    case 2: return htaCenter;
    default: return htaDefault;
    }
}

// Back to the legacy alignment; htaDefault reads as left.
inline int tsAlignOfHorz(TtsHorzAlignment align) { return align == htaRight ? 1 : (align == htaCenter ? 2 : 0); }

inline bool tsIsAlignSet(TtsHorzAlignment align) { return align != htaDefault; }

}  // namespace grid

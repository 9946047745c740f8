#pragma once
// The arithmetic of moves shared by columns and rows: where a position lands
// after one move, and the order in which a block move places the selected
// items so that they close up at the target in their old order.
#include "grid/control/selection/Selection.h"

namespace grid {

// Where a display position lands when the item at from is put at to and those
// between move one place toward from.
inline int MovedDisplayPosition(int pos, int from, int to)
{
    if (pos == from)
        return to;
    if (to < from && pos >= to && pos < from)
        return pos + 1;
    if (to > from && pos > from && pos <= to)
        return pos - 1;
    return pos;
}

// Moving back (to < from): the selected items before to, nearest first, go to
// to - 1, to - 2 ...; then those from to on, in display order, to to, to + 1
// .... Moving on: the selected items after to, nearest first, go to to + 1,
// to + 2 ...; then those up to to, from right to left, to to, to - 1 ....
// place(p, q) moves one item and its selection bit; positions on the side
// still to be walked never shift, so one walk per side finds them all.
template <typename Place>
void PlaceSelectedBlock(const TtsSelection& selection, int from, int to, int last, Place place)
{
    const int step = to < from ? -1 : 1;
    int target = to + step;
    for (int p = to + step; p >= 1 && p <= last; p += step) {
        if (selection.IsSelected(p)) {
            place(p, target);
            target += step;
        }
    }
    target = to;
    for (int p = to; p >= 1 && p <= last; p -= step) {
        if (selection.IsSelected(p)) {
            place(p, target);
            target -= step;
        }
    }
}

}  // namespace grid

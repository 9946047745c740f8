#pragma once
// A flat list of integers read as pairs (data column, data row).
#include "grid/support/sets/IntegerLists.h"

namespace grid {

class TtsCoordList : public TtsIntegerList {
public:
    void AddCoord(int col, int row);
    // Removes the first pair equal to (col, row).
    void RemoveCoord(int col, int row);
    // Overwrites the pair that starts at an even index below the length minus 1.
    void PutCoord(int index, int col, int row);
    // The pair at index, which then moves on by 2; false (and 0, 0) past the last pair.
    bool NextCoord(int& index, int& col, int& row) const;
};

}  // namespace grid

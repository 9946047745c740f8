#include "grid/control/props/CoordList.h"

namespace grid {

void TtsCoordList::AddCoord(int col, int row)
{
    Add(col);
    Add(row);
}

void TtsCoordList::RemoveCoord(int col, int row)
{
    for (int i = 0; i + 1 < Count(); i += 2) {
        if (Get(i) == col && Get(i + 1) == row) {
            Delete(i + 1);
            Delete(i);
            return;
        }
    }
}

void TtsCoordList::PutCoord(int index, int col, int row)
{
    if (index < Count() - 1) {
        Put(index, col);
        Put(index + 1, row);
    }
}

bool TtsCoordList::NextCoord(int& index, int& col, int& row) const
{
    if (index < Count() - 1) {
        col = Get(index);
        row = Get(index + 1);
        index += 2;
        return true;
    }
    col = 0;
    row = 0;
    return false;
}

}  // namespace grid

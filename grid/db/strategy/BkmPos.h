#pragma once
// Places in dataset order that stay valid while the grid's window moves: a
// record, a neighbour of a record (named without fetching it), or the ends.
#include <cstdint>
#include <string>

#include "grid/db/core/DBGridTypes.h"

namespace plat {
class TDataSet;
}

namespace grid {

struct TtsBkmPos {
    enum : std::uint8_t {
        BeforeFirst = 0,  // the bookmark is empty
        PriorOf = 1,      // the record before Bookmark
        RecordAt = 2,     // the record Bookmark
        NextOf = 3,       // the record after Bookmark
        AfterLast = 4,    // the bookmark is empty
    };
    std::string Bookmark;
    std::uint8_t Kind = BeforeFirst;
};

TtsBkmPos tsMakeBkmPos(const std::string& bookmark);
TtsBkmPos tsBkmPosBeforeFirst();
TtsBkmPos tsBkmPosAfterLast();

// Where the grid stood: the top window row's bookmark and the current window row.
struct TtsDatasetPosition {
    std::string Bookmark;
    int Row = 0;
};

// The order of two bookmarks: equal strings are equal; with bctDefault an empty
// bookmark comes first and the dataset orders the others, with bctAsString the
// bytes do. Without a dataset the bytes decide.
int tsCompareBookmarks(const plat::TDataSet* dataSet, const std::string& a, const std::string& b,
                       TtsBookmarkCompareType compareType);

}  // namespace grid

#pragma once
// The bookmark of a record that a key names in the place it is read from (a
// table's row id or primary key). It is made from the place and the key alone,
// so every dataset over that place, a requery and another session give the
// record the same bookmark, and what controls keep by bookmark (a saved layout,
// a selection) finds its record again after others inserted or deleted records
// before it. Records without a key are numbered in the order they are read.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/variant/Variant.h"

namespace plat {

// Key bookmarks fill the upper quarter of the positive ids, apart from read-order
// numbers, which count up from 1, and from the id of no record (-1).
inline constexpr std::int64_t KeyBookmarkBase = std::int64_t{1} << 62;

// The bookmarks of the records of one place: made once for the place, then asked
// for each record's key.
class TKeyBookmarks {
public:
    // source: the place and the key's columns as the database names them (letter
    // case aside).
    explicit TKeyBookmarks(const std::string& source = "");
    // key: one value per key column, none of them Null.
    std::int64_t Of(const std::vector<Variant>& key) const;

private:
    std::uint64_t sourceHash_;
};

}  // namespace plat

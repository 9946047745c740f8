#pragma once
// Look-ups of the cursor strategy move its cursor; this puts it back when the
// look-up ends, also on an exception, so the window's positions stay true.
#include <string>

#include "platform/data/cursor/EngineCursor.h"

namespace grid {

class TtsCursorPlaceGuard {
public:
    TtsCursorPlaceGuard(plat::TEngineCursor& cursor, int bookmarkSize)
        : cursor_(cursor), saved_(static_cast<std::size_t>(bookmarkSize), '\0')
    {
        valid_ = cursor_.GetBookmark(saved_.data()) == plat::dbiOk;
    }
    ~TtsCursorPlaceGuard()
    {
        if (valid_)
            cursor_.SetToBookmark(saved_.data());
    }
    TtsCursorPlaceGuard(const TtsCursorPlaceGuard&) = delete;
    TtsCursorPlaceGuard& operator=(const TtsCursorPlaceGuard&) = delete;

private:
    plat::TEngineCursor& cursor_;
    std::string saved_;
    bool valid_ = false;
};

}  // namespace grid

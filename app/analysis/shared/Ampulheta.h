#pragma once
// The hourglass while a window works, the cursor it had again however the work ends.
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Cursors.h"

namespace app {

class Ampulheta {
public:
    Ampulheta() : cursor_(plat::Screen().Cursor()) { plat::Screen().SetCursor(plat::crHourGlass); }
    ~Ampulheta() { plat::Screen().SetCursor(cursor_); }
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;

private:
    plat::TCursor cursor_;
};

}  // namespace app

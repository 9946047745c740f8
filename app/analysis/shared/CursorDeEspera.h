#pragma once
// The screen cursor of a piece of work, restored however the work ends.
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Cursors.h"

namespace app {

class CursorDeEspera {
public:
    explicit CursorDeEspera(plat::TCursor cursor) : anterior_(plat::Screen().Cursor()) { plat::Screen().SetCursor(cursor); }
    ~CursorDeEspera() { plat::Screen().SetCursor(anterior_); }
    CursorDeEspera(const CursorDeEspera&) = delete;
    CursorDeEspera& operator=(const CursorDeEspera&) = delete;

private:
    plat::TCursor anterior_;
};

}  // namespace app

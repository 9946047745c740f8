#pragma once
// The Qt pointer shape of a cursor number. Used only inside platform/ui.
#include <QCursor>

#include "platform/ui/graphics/Cursors.h"

namespace plat {

QCursor ToQCursor(TCursor cursor);

}  // namespace plat

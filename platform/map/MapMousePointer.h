#pragma once
// The map's mouse pointers, numbered as the windows set them.
#include <QCursor>

namespace plat {

enum MapMousePointer : int { moDefault = 0, moZoom = 50, moPan = 53 };

// The pointer shown for a MousePointer value: the arrow for selection (and any
// unknown number), a magnifier for zoom, an open hand for pan.
QCursor CursorForMousePointer(int mousePointer);

}  // namespace plat

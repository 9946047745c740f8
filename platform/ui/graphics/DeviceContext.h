#pragma once
// A drawing surface: an image with the device clip region. Windows and bitmaps
// own one each; canvases draw on the one they are attached to. Used only inside
// platform/ui; outside it is the opaque HDC.
#include <QImage>
#include <QRegion>
#include <functional>

#include "platform/ui/graphics/Canvas.h"

namespace plat {

struct TDeviceContext {
    QImage* image = nullptr;
    // The device clip (a window's update region while it paints, or what
    // SelectClipRect set); empty optional-like flag: hasClip false = no clip.
    QRegion clip;
    bool hasClip = false;
    // Told after drawing (a window then shows its image again).
    std::function<void()> onDrawn;

    QRect Bounds() const { return image != nullptr ? image->rect() : QRect(); }
    // Where drawing may land: the device clip within the image.
    QRegion Visible() const { return hasClip ? clip.intersected(Bounds()) : QRegion(Bounds()); }
    void Drawn() const
    {
        if (onDrawn)
            onDrawn();
    }
};

}  // namespace plat

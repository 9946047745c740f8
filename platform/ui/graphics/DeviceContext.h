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
    // Told before anything draws on, reads or clips the surface: a window makes its
    // image only then, so a window nobody draws on costs no pixels.
    std::function<void()> onUse;
    // The colour such a surface's image is made in: a window's colour when its size last
    // changed, as an image made then would have been.
    QRgb firstFill = 0xFFFFFFFFu;

    // The image to draw on or read, made first if the surface defers it.
    QImage* Surface() const
    {
        if (onUse)
            onUse();
        return image;
    }
    QRect Bounds() const
    {
        const QImage* surface = Surface();
        return surface != nullptr ? surface->rect() : QRect();
    }
    // Where drawing may land: the device clip within the image.
    QRegion Visible() const { return hasClip ? clip.intersected(Bounds()) : QRegion(Bounds()); }
    void Drawn() const
    {
        if (onDrawn)
            onDrawn();
    }
};

}  // namespace plat

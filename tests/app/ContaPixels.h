#pragma once
// The window pictures are checked by counting pixels of a colour in a region: the
// colours come from the program's own painting, so a small tolerance covers
// antialiased edges without letting another colour pass.
#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

// Pixels of img inside area whose colour is within 8 of (r, g, b) in each channel.
inline int Conta(const QImage& img, const QRect& area, int r, int g, int b)
{
    int n = 0;
    for (int y = std::max(0, area.top()); y <= std::min(img.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(img.width() - 1, area.right()); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += std::abs(c.red() - r) <= 8 && std::abs(c.green() - g) <= 8 && std::abs(c.blue() - b) <= 8;
        }
    return n;
}

}  // namespace testsupport

#include "ChartTestSupport.h"


#include "platform/ui/core/QtConvert.h"

namespace charttest {

ColourBox FindColour(const QImage& image, plat::TColor colour, int fromX, int toX)
{
    const QRgb wanted = plat::ToQColor(colour).rgb();
    if (toX < 0)
        toX = image.width();
    ColourBox box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < toX; ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) {
                ++box.Count;
                box.Left = std::min(box.Left, x);
                box.Right = std::max(box.Right, x);
                box.Top = std::min(box.Top, y);
                box.Bottom = std::max(box.Bottom, y);
            }
    return box;
}

}  // namespace charttest

#pragma once
// The screen as the system sees it: its size, the work area (without the task
// bar), the pixel density and the system fonts. Tests fix the size so that
// window layouts come out the same everywhere.
#include <optional>

#include "platform/ui/graphics/Font.h"
#include "platform/ui/core/Types.h"

namespace plat {

enum TCursor : int;

class TScreen {
public:
    TScreen();

    int Width() const;
    int Height() const;
    TRect WorkAreaRect() const;
    int WorkAreaLeft() const { return WorkAreaRect().Left; }
    int WorkAreaTop() const { return WorkAreaRect().Top; }
    int WorkAreaWidth() const { return WorkAreaRect().Width(); }
    int WorkAreaHeight() const { return WorkAreaRect().Height(); }
    int PixelsPerInch() const { return kPixelsPerInch; }

    // Fixes the metrics (the work area is the whole screen unless given).
    void SetFixedSize(int width, int height);
    void SetFixedSize(int width, int height, const TRect& workArea);
    void ClearFixedSize();

    // The font of the system's controls ("MS Sans Serif" 8, shown in DejaVu Sans)
    // and the font of message boxes (the same).
    const TFont& SystemFont() const { return systemFont_; }
    const TFont& MessageFont() const { return messageFont_; }

    // The pointer shape shown over every window while not crDefault.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

private:
    struct Fixed {
        int width;
        int height;
        TRect workArea;
    };
    std::optional<Fixed> fixed_;
    TFont systemFont_;
    TFont messageFont_;
    TCursor cursor_;
};

TScreen& Screen();

}  // namespace plat

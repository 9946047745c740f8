#pragma once
// The window scroll bars of a self-drawn control, with the platform's rules:
// the caller sets range, page and position (the bar never moves by itself), a
// bar whose range fits in its page hides itself (or only disables itself with
// SIF_DISABLENOSCROLL), and showing or hiding a bar shrinks or grows the client
// area (WM_SIZE follows). Positions are full integers; a caller with more than
// 32,767 steps scales them itself.
namespace plat {

class TWinControl;

enum : unsigned {
    SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8, SIF_TRACKPOS = 0x10,
    SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS
};
enum : unsigned { ESB_ENABLE_BOTH = 0, ESB_DISABLE_LTUP = 1, ESB_DISABLE_RTDN = 2, ESB_DISABLE_BOTH = 3 };

struct TScrollInfo {
    unsigned cbSize = sizeof(TScrollInfo);
    unsigned fMask = 0;
    int nMin = 0;
    int nMax = 0;
    unsigned nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// bar is SB_HORZ or SB_VERT (SB_BOTH where stated). The control must be a
// TCustomControl; others have no window scroll bars and the calls fail.
int SetScrollInfo(TWinControl* control, int bar, const TScrollInfo& info, bool redraw);
bool GetScrollInfo(TWinControl* control, int bar, TScrollInfo& info);
int SetScrollPos(TWinControl* control, int bar, int pos, bool redraw);
int GetScrollPos(TWinControl* control, int bar);
bool SetScrollRange(TWinControl* control, int bar, int min, int max, bool redraw);
bool GetScrollRange(TWinControl* control, int bar, int& min, int& max);
bool ShowScrollBar(TWinControl* control, int bar, bool show);  // SB_BOTH too
bool EnableScrollBar(TWinControl* control, int bar, unsigned arrows);  // SB_BOTH too

// What the bar shows now.
bool ScrollBarVisible(TWinControl* control, int bar);
unsigned ScrollBarDisabled(TWinControl* control, int bar);

}  // namespace plat

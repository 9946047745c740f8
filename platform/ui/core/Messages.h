#pragma once
// Window messages as the platform numbers them, the message record handed to a
// control's WndProc, and the message queue: SendMessage runs the handler now,
// PostMessage queues it for the event loop, PeekMessage lets a polling loop look
// at (and take) queued input. A UTF-8 character typed arrives as one WM_CHAR per
// byte, lead byte first, as double-byte characters did on the platform; a
// control's KeyPressText gets the character whole once its last byte came.
#include <cstdint>

#include "platform/ui/core/Types.h"
#include "platform/ui/input/VirtualKeys.h"

namespace plat {

class TWinControl;

enum : unsigned {
    WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003, WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A,
    WM_SETTEXT = 0x000C, WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_ERASEBKGND = 0x0014, WM_SHOWWINDOW = 0x0018,
    WM_CANCELMODE = 0x001F, WM_SETCURSOR = 0x0020, WM_NCHITTEST = 0x0084, WM_GETDLGCODE = 0x0087,
    WM_CONTEXTMENU = 0x007B,
    WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102, WM_SYSKEYDOWN = 0x0104, WM_SYSKEYUP = 0x0105,
    WM_SYSCHAR = 0x0106, WM_TIMER = 0x0113, WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115,
    WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206, WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208, WM_MBUTTONDBLCLK = 0x0209, WM_MOUSEWHEEL = 0x020A, WM_CAPTURECHANGED = 0x0215,
    WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303,
    WM_USER = 0x0400, WM_APP = 0x8000,
    WM_KEYFIRST = WM_KEYDOWN, WM_KEYLAST = 0x0108, WM_MOUSEFIRST = WM_MOUSEMOVE, WM_MOUSELAST = WM_MOUSEWHEEL,
    // The class library's component messages.
    CM_BASE = 0xB000, CM_ACTIVATE = CM_BASE + 0, CM_DEACTIVATE = CM_BASE + 1, CM_CANCELMODE = CM_BASE + 4,
    CM_DIALOGKEY = CM_BASE + 5, CM_DIALOGCHAR = CM_BASE + 6, CM_PARENTFONTCHANGED = CM_BASE + 8,
    CM_VISIBLECHANGED = CM_BASE + 11, CM_ENABLEDCHANGED = CM_BASE + 12, CM_COLORCHANGED = CM_BASE + 13,
    CM_FONTCHANGED = CM_BASE + 14, CM_CURSORCHANGED = CM_BASE + 15, CM_TEXTCHANGED = CM_BASE + 18,
    CM_MOUSEENTER = CM_BASE + 19, CM_MOUSELEAVE = CM_BASE + 20, CM_ENTER = CM_BASE + 26, CM_EXIT = CM_BASE + 27,
    CM_DESIGNHITTEST = CM_BASE + 28,
};

// Scroll-bar codes, bars and dialog codes.
enum : int {
    SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2, SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_LEFT = 6,
    SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8
};
enum : int { SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3 };
enum : unsigned {
    DLGC_WANTARROWS = 0x1, DLGC_WANTTAB = 0x2, DLGC_WANTALLKEYS = 0x4, DLGC_WANTMESSAGE = 0x4,
    DLGC_HASSETSEL = 0x8, DLGC_WANTCHARS = 0x80
};
// Mouse key flags of mouse messages, hit-test codes, and the size kinds.
enum : unsigned { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8, MK_MBUTTON = 0x10 };
enum : int { HTNOWHERE = 0, HTCLIENT = 1, HTHSCROLL = 6, HTVSCROLL = 7, HTBORDER = 18 };
enum : unsigned { SIZE_RESTORED = 0 };
inline constexpr int WHEEL_DELTA = 120;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct TMessage {
    unsigned Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// A queued message as PeekMessage hands it out.
struct TMsg {
    TWinControl* hwnd = nullptr;
    unsigned message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::uint32_t time = 0;
    TPoint pt;  // screen position of the mouse
};

inline constexpr std::uint16_t LoWord(std::uintptr_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
inline constexpr std::uint16_t HiWord(std::uintptr_t v) { return static_cast<std::uint16_t>((v >> 16) & 0xFFFF); }
inline constexpr LPARAM MakeLParam(int lo, int hi)
{
    return static_cast<LPARAM>(static_cast<std::uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
inline constexpr WPARAM MakeWParam(int lo, int hi) { return static_cast<WPARAM>(MakeLParam(lo, hi)); }
// Signed coordinates of a mouse message.
inline constexpr int XOfLParam(LPARAM l) { return static_cast<std::int16_t>(LoWord(static_cast<std::uintptr_t>(l))); }
inline constexpr int YOfLParam(LPARAM l) { return static_cast<std::int16_t>(HiWord(static_cast<std::uintptr_t>(l))); }
inline constexpr int WheelDeltaOf(WPARAM w) { return static_cast<std::int16_t>(HiWord(w)); }

// Runs the control's WndProc now and returns its result (nothing for none).
LRESULT SendMessage(TWinControl* control, unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message; the event loop (or ProcessMessages) delivers it later.
bool PostMessage(TWinControl* control, unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);

enum : unsigned { PM_NOREMOVE = 0, PM_REMOVE = 1 };
// Looks for a queued message for control (any control when nullptr) between
// filterMin and filterMax (all when both are 0); input that arrives while a
// loop polls is queued rather than handled. With the fake clock each poll that
// finds nothing moves time by the clock's idle step.
bool PeekMessage(TMsg& msg, TWinControl* control, unsigned filterMin, unsigned filterMax, unsigned remove);
void DispatchMessage(const TMsg& msg);
// Delivers every queued message.
void DispatchPendingMessages();

// Whether the key (or mouse button, VK_LBUTTON...) is held: the high bit is set
// (the value is negative) while it is down.
std::int16_t GetKeyState(int vk);
std::int16_t GetAsyncKeyState(int vk);
// The shift state from the key table.
unsigned char KeyboardShiftState();

// The mouse position on the screen, as last seen.
TPoint GetCursorPos();

}  // namespace plat

#pragma once
// The drawing surface of windows and bitmaps. A canvas draws on the device
// context (HDC) it is attached to: a window's retained image, a bitmap's image,
// or nothing (then it still measures text in its font). Lines of width 1 leave
// out their end point, fills and frames are pixel-exact, and the raster
// operations are the platform's.
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/objects/Component.h"
#include "platform/ui/graphics/Font.h"
#include "platform/ui/graphics/PenBrush.h"
#include "platform/ui/core/Types.h"

namespace plat {

struct TDeviceContext;
using HDC = TDeviceContext*;
class TBitmap;

// DrawText format flags.
enum : unsigned {
    DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_TABSTOP = 0x80, DT_NOCLIP = 0x100,
    DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800, DT_INTERNAL = 0x1000,
    DT_EDITCONTROL = 0x2000, DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000, DT_MODIFYSTRING = 0x10000,
    DT_RTLREADING = 0x20000, DT_WORD_ELLIPSIS = 0x40000, DT_NOFULLWIDTHCHARBREAK = 0x80000,
    DT_HIDEPREFIX = 0x100000, DT_PREFIXONLY = 0x200000
};

// Raster operations (the platform's ternary codes).
enum : unsigned {
    SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
    SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008, NOTSRCERASE = 0x001100A6, MERGECOPY = 0x00C000CA,
    MERGEPAINT = 0x00BB0226, PATCOPY = 0x00F00021, PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049,
    DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062
};
using TCopyMode = unsigned;
inline constexpr TCopyMode cmSrcCopy = SRCCOPY;
inline constexpr TCopyMode cmSrcAnd = SRCAND;
inline constexpr TCopyMode cmSrcPaint = SRCPAINT;
inline constexpr TCopyMode cmSrcInvert = SRCINVERT;
inline constexpr TCopyMode cmMergeCopy = MERGECOPY;
inline constexpr TCopyMode cmPatCopy = PATCOPY;
inline constexpr TCopyMode cmDstInvert = DSTINVERT;

// Background modes of text, and ExtTextOut options.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : unsigned { ETO_OPAQUE = 2, ETO_CLIPPED = 4 };

// DrawEdge borders, edges and flags.
enum : unsigned {
    BDR_RAISEDOUTER = 1, BDR_SUNKENOUTER = 2, BDR_RAISEDINNER = 4, BDR_SUNKENINNER = 8,
    BDR_OUTER = 3, BDR_INNER = 12,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER, EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER, EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
    BF_LEFT = 1, BF_TOP = 2, BF_RIGHT = 4, BF_BOTTOM = 8, BF_TOPLEFT = 3, BF_BOTTOMRIGHT = 12, BF_RECT = 15,
    BF_MIDDLE = 0x800, BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000, BF_MONO = 0x8000
};

// The font's text metrics in pixels.
struct TTextMetric {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmOverhang = 0;
};

class TCanvas : public TPersistent {
public:
    TCanvas();
    ~TCanvas() override;

    // The surface drawn on; SetHandle attaches the canvas to another one
    // (nullptr detaches it).
    HDC Handle() const { return dc_; }
    void SetHandle(HDC dc) { dc_ = dc; }
    bool HandleAllocated() const { return dc_ != nullptr; }

    TFont& Font() { return font_; }
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }
    TCopyMode CopyMode() const { return copyMode_; }
    void SetCopyMode(TCopyMode mode) { copyMode_ = mode; }

    // Lines: from the pen position to the point, the point itself left out.
    TPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = Point(x, y); }
    void LineTo(int x, int y);
    void Polyline(const std::vector<TPoint>& points);
    void Polygon(const std::vector<TPoint>& points);

    // Outline with the pen on the rectangle's inside edge, inside with the brush.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(const TRect& r);
    void FillRect(const TRect& r);
    // A one-pixel frame in the brush.
    void FrameRect(const TRect& r);
    void InvertRect(const TRect& r);
    // The rectangle against the brush with a raster operation (PATCOPY, PATINVERT, DSTINVERT, ...).
    void PatBlt(const TRect& r, unsigned rop);
    // The dotted focus frame, drawn by inverting: drawing it twice restores the picture.
    void DrawFocusRect(const TRect& r);
    // 3-D borders in the system colours; with BF_ADJUST r shrinks by them.
    void DrawEdge(TRect& r, unsigned edge, unsigned flags);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // Text with its top-left at (x, y) in the font's colour; the background is
    // the brush's colour unless the brush is clear (or the mode TRANSPARENT).
    void TextOut(int x, int y, const std::string& text);
    // The same, clipped to r, r filled with the brush first unless it is clear.
    void TextRect(const TRect& r, int x, int y, const std::string& text);
    void ExtTextOut(int x, int y, unsigned options, const TRect* r, const std::string& text);
    int BkMode() const;
    // Returns the previous mode.
    int SetBkMode(int mode);

    TSize TextExtent(const std::string& text);
    int TextWidth(const std::string& text) { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) { return TextExtent(text).cy; }
    TTextMetric TextMetrics();

    // Lays text out in rect and draws it. With DT_CALCRECT nothing is drawn and
    // rect becomes the size the text takes. Returns the height.
    int DrawText(const std::string& text, TRect& rect, unsigned format);

    // The bounding box of where drawing may land.
    TRect ClipRect() const;
    void SetClipRect(const TRect& r);
    void IntersectClipRect(const TRect& r);
    void ExcludeClipRect(const TRect& r);
    void ResetClip();

    // Copies (stretching when the sizes differ) with CopyMode.
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
    void Draw(int x, int y, TBitmap& bitmap);
    void StretchDraw(const TRect& dest, TBitmap& bitmap);
    // Copies source, leaving out the pixels of the transparent colour.
    void TransparentCopy(const TRect& dest, TCanvas& source, const TRect& sourceRect, TColor transparent);
    // Copies source, putting this canvas's brush where it has the given colour.
    void BrushCopy(const TRect& dest, TBitmap& source, const TRect& sourceRect, TColor color);

protected:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    TFont font_;
    TPen pen_;
    TBrush brush_;
    HDC dc_ = nullptr;
    TCopyMode copyMode_ = cmSrcCopy;
    TPoint penPos_;
    int bkMode_ = 0;  // 0: from the brush's style
};

// Block transfer between surfaces, with no brush (the pattern reads as black).
void BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, unsigned rop);
// The device clip of a surface: GetClipBox gives its bounding box (the whole
// surface when unclipped); SelectClipRect(nullptr) removes it.
TRect GetClipBox(HDC dc);
void SelectClipRect(HDC dc, const TRect* r);

}  // namespace plat

#include "platform/ui/graphics/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/DeviceContext.h"
#include "platform/ui/graphics/FontFace.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/graphics/Raster.h"
#include "platform/ui/graphics/TextLayout.h"

namespace plat {

namespace {

using Hatch = std::array<std::uint8_t, 8>;
constexpr Hatch kHorizontal = {0, 0, 0, 0xFF, 0, 0, 0, 0};
constexpr Hatch kVertical = {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
constexpr Hatch kFDiagonal = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
constexpr Hatch kBDiagonal = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
constexpr Hatch kCross = {0x10, 0x10, 0x10, 0xFF, 0x10, 0x10, 0x10, 0x10};
constexpr Hatch kDiagCross = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

QRect ToQ(const TRect& r) { return ToQRect(r); }

std::uint32_t Rgb(TColor c) { return raster::FromColorRef(ColorToRGB(c)); }

}  // namespace

// The face of the canvas font (FontFace.h), looked up again only when the font changed:
// painters set the canvas font for every cell, mostly to the one it has. A face keeps
// the widths of the texts measured with it, since a grid measures the same texts on
// every paint (in its heading font and its cell font by turns) and Qt shapes a text
// anew each time.
struct TCanvas::Impl {
    static constexpr std::size_t MaxFonts = 8;

    std::shared_ptr<TFontFace> face;
    bool fontStale = true;
    // The faces measured with lately, the current one first: a painter that sets the
    // canvas font's style for a heading and back finds the face it had.
    std::vector<std::shared_ptr<TFontFace>> recent;

    void FontChanged() { fontStale = true; }
    TFontFace& Face(const TFont& font);
    const QFont& Font(const TFont& font) { return *Face(font).qfont; }
    const QFontMetrics& Metrics(const TFont& font) { return *Face(font).metrics; }
    int Width(const TFont& font, const std::string& text) { return Face(font).Width(text); }
};

TFontFace& TCanvas::Impl::Face(const TFont& font)
{
    if (!fontStale && face)
        return *face;
    fontStale = false;
    std::shared_ptr<TFontFace> wanted = font.Face();
    if (wanted->Filled() && !wanted->key.Matches(font)) {
        wanted = std::make_shared<TFontFace>();
        font.AdoptFace(wanted);
    }
    if (!wanted->Filled()) {
        const auto known = std::find_if(recent.begin(), recent.end(),
                                        [&](const std::shared_ptr<TFontFace>& f) { return f->key.Matches(font); });
        if (known != recent.end()) {
            wanted = *known;
            font.AdoptFace(wanted);
        } else {
            wanted->Fill(font);
        }
    }
    if (const auto at = std::find(recent.begin(), recent.end(), wanted); at != recent.end()) {
        std::rotate(recent.begin(), at, at + 1);
    } else {
        if (recent.size() >= MaxFonts)
            recent.pop_back();
        recent.insert(recent.begin(), wanted);
    }
    face = std::move(wanted);
    return *face;
}

TCanvas::TCanvas() : impl_(std::make_unique<Impl>())
{
    Application();
    font_.OnChange = [this](TObject*) { impl_->FontChanged(); };
    brush_.OnChange = [this](TObject*) { bkMode_ = 0; };
}

TCanvas::~TCanvas()
{
    font_.OnChange = nullptr;
    brush_.OnChange = nullptr;
}

// --- helpers ---------------------------------------------------------------

namespace {

raster::Pattern PatternOf(TBrush& brush)
{
    raster::Pattern p;
    p.color = Rgb(brush.Color());
    if (brush.Bitmap() != nullptr && !brush.Bitmap()->Empty()) {
        p.tile = &brush.Bitmap()->Image();
        return p;
    }
    switch (brush.Style()) {
    case bsHorizontal: p.hatch = &kHorizontal; break;
    case bsVertical: p.hatch = &kVertical; break;
    case bsFDiagonal: p.hatch = &kFDiagonal; break;
    case bsBDiagonal: p.hatch = &kBDiagonal; break;
    case bsCross: p.hatch = &kCross; break;
    case bsDiagCross: p.hatch = &kDiagCross; break;
    case bsSolid:
    case bsClear: break;
    }
    return p;
}

bool BrushPaints(const TBrush& brush) { return brush.Style() != bsClear || brush.Bitmap() != nullptr; }

QPainter::CompositionMode CompositionOf(TPenMode mode)
{
    switch (mode) {
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

}  // namespace

// Runs paint with a painter on the surface, clipped to where drawing may land.
template <class F>
static void Paint(HDC dc, F&& paint)
{
    if (dc == nullptr || dc->Surface() == nullptr || dc->image->isNull())
        return;
    {
        QPainter p(dc->image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipRegion(dc->Visible());
        paint(p);
    }
    dc->Drawn();
}

// --- lines and shapes ------------------------------------------------------

void TCanvas::LineTo(int x, int y)
{
    if (dc_ != nullptr && dc_->Surface() != nullptr && pen_.Style() != psClear) {
        if (pen_.Width() <= 1) {
            raster::Line(*dc_->image, dc_->Visible(), penPos_.X, penPos_.Y, x, y, Rgb(pen_.Color()), pen_.Mode(),
                         pen_.Style());
            dc_->Drawn();
        } else {
            const QPoint from(penPos_.X, penPos_.Y);
            Paint(dc_, [&](QPainter& p) {
                p.setCompositionMode(CompositionOf(pen_.Mode()));
                p.setPen(QPen(ToQColor(pen_.Color()), pen_.Width(), Qt::SolidLine, Qt::RoundCap));
                p.drawLine(from, QPoint(x, y));
            });
        }
    }
    penPos_ = Point(x, y);
}

void TCanvas::Polyline(const std::vector<TPoint>& points)
{
    if (points.empty())
        return;
    const TPoint saved = penPos_;
    MoveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].X, points[i].Y);
    penPos_ = saved;
}

void TCanvas::Polygon(const std::vector<TPoint>& points)
{
    if (points.size() < 2)
        return;
    QPolygon poly;
    for (const TPoint& pt : points)
        poly << QPoint(pt.X, pt.Y);
    if (BrushPaints(brush_))
        Paint(dc_, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(brush_.Color()));
            p.drawPolygon(poly);
        });
    std::vector<TPoint> closed = points;
    closed.push_back(points.front());
    Polyline(closed);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    if (pen_.Style() == psClear || pen_.Mode() == pmNop) {
        if (BrushPaints(brush_))
            FillRect(Rect(left, top, right - 1, bottom - 1));
        return;
    }
    const int w = pen_.Width() <= 1 ? 1 : pen_.Width();
    if (BrushPaints(brush_))
        FillRect(Rect(left + w, top + w, right - w, bottom - w));
    if (w == 1) {
        const TPoint saved = penPos_;
        Polyline({Point(left, top), Point(right - 1, top), Point(right - 1, bottom - 1), Point(left, bottom - 1),
                  Point(left, top)});
        penPos_ = saved;
    } else {
        TBrush outline;
        outline.SetColor(pen_.Color());
        const TRect r = Rect(left, top, right, bottom);
        const raster::Pattern pat = PatternOf(outline);
        if (dc_ != nullptr && dc_->Surface() != nullptr) {
            QRegion frame(ToQ(r));
            frame -= QRegion(ToQ(Rect(left + w, top + w, right - w, bottom - w)));
            raster::PatBlt(*dc_->image, frame.intersected(dc_->Visible()), PATCOPY, pat);
            dc_->Drawn();
        }
    }
}

void TCanvas::Ellipse(const TRect& r)
{
    Paint(dc_, [&](QPainter& p) {
        if (pen_.Style() == psClear)
            p.setPen(Qt::NoPen);
        else
            p.setPen(QPen(ToQColor(pen_.Color()), pen_.Width() <= 1 ? 0 : pen_.Width()));
        if (BrushPaints(brush_))
            p.setBrush(ToQColor(brush_.Color()));
        p.drawEllipse(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    });
}

void TCanvas::FillRect(const TRect& r)
{
    if (BrushPaints(brush_))
        PatBlt(r, PATCOPY);
}

void TCanvas::FrameRect(const TRect& r)
{
    if (r.IsEmpty() || !BrushPaints(brush_))
        return;
    QRegion frame(ToQ(r));
    frame -= QRegion(ToQ(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1)));
    if (dc_ != nullptr && dc_->Surface() != nullptr) {
        raster::PatBlt(*dc_->image, frame.intersected(dc_->Visible()), PATCOPY, PatternOf(brush_));
        dc_->Drawn();
    }
}

void TCanvas::InvertRect(const TRect& r) { PatBlt(r, DSTINVERT); }

void TCanvas::PatBlt(const TRect& r, unsigned rop)
{
    if (dc_ == nullptr || dc_->Surface() == nullptr || r.IsEmpty())
        return;
    raster::PatBlt(*dc_->image, dc_->Visible().intersected(ToQ(r)), rop, PatternOf(brush_));
    dc_->Drawn();
}

void TCanvas::DrawFocusRect(const TRect& r)
{
    if (dc_ == nullptr || dc_->Surface() == nullptr || r.IsEmpty())
        return;
    raster::FocusFrame(*dc_->image, dc_->Visible(), ToQ(r));
    dc_->Drawn();
}

void TCanvas::DrawEdge(TRect& r, unsigned edge, unsigned flags)
{
    struct Border {
        unsigned bits;
        TColor topLeft;
        TColor bottomRight;
    };
    // Outer border first, then the inner one a pixel further in.
    const Border outer[] = {{BDR_RAISEDOUTER, cl3DLight, cl3DDkShadow}, {BDR_SUNKENOUTER, clBtnShadow, clBtnHighlight}};
    const Border inner[] = {{BDR_RAISEDINNER, clBtnHighlight, clBtnShadow}, {BDR_SUNKENINNER, cl3DDkShadow, cl3DLight}};
    auto draw = [&](const Border* choices, bool isOuter) {
        for (int i = 0; i < 2; ++i) {
            if (!(edge & choices[i].bits))
                continue;
            TColor tl = choices[i].topLeft;
            TColor br = choices[i].bottomRight;
            if (flags & BF_MONO)
                tl = br = isOuter ? clWindowFrame : clWindow;
            else if (flags & BF_FLAT)
                tl = br = isOuter ? clBtnShadow : clBtnFace;
            const TColor savedPen = pen_.Color();
            const TPenMode savedMode = pen_.Mode();
            const TPoint savedPos = penPos_;
            pen_.SetMode(pmCopy);
            // Bottom and right win the corners they share with top and left.
            if (flags & BF_LEFT) {
                pen_.SetColor(tl);
                MoveTo(r.Left, r.Bottom - 2);
                LineTo(r.Left, r.Top - 1);
            }
            if (flags & BF_TOP) {
                pen_.SetColor(tl);
                MoveTo(r.Left, r.Top);
                LineTo(r.Right - 1, r.Top);
            }
            if (flags & BF_RIGHT) {
                pen_.SetColor(br);
                MoveTo(r.Right - 1, r.Top);
                LineTo(r.Right - 1, r.Bottom);
            }
            if (flags & BF_BOTTOM) {
                pen_.SetColor(br);
                MoveTo(r.Left, r.Bottom - 1);
                LineTo(r.Right, r.Bottom - 1);
            }
            pen_.SetColor(savedPen);
            pen_.SetMode(savedMode);
            penPos_ = savedPos;
        }
    };
    TRect inside = r;
    const bool hasOuter = (edge & BDR_OUTER) != 0;
    const bool hasInner = (edge & BDR_INNER) != 0;
    draw(outer, true);
    auto shrink = [&](TRect& x) {
        if (flags & BF_LEFT) ++x.Left;
        if (flags & BF_TOP) ++x.Top;
        if (flags & BF_RIGHT) --x.Right;
        if (flags & BF_BOTTOM) --x.Bottom;
    };
    if (hasOuter)
        shrink(inside);
    const TRect saved = r;
    r = inside;
    draw(inner, false);
    r = saved;
    if (hasInner)
        shrink(inside);
    if (flags & BF_MIDDLE) {
        const TColor savedBrush = brush_.Color();
        const TBrushStyle savedStyle = brush_.Style();
        brush_.SetColor(clBtnFace);
        FillRect(inside);
        brush_.SetColor(savedBrush);
        brush_.SetStyle(savedStyle);
    }
    if (flags & BF_ADJUST)
        r = inside;
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (dc_ == nullptr || dc_->Surface() == nullptr || !dc_->image->rect().contains(x, y))
        return clNone;
    return raster::ToColorRef(dc_->image->pixel(x, y) & 0xFFFFFF);
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    if (dc_ == nullptr || dc_->Surface() == nullptr || !dc_->Visible().contains(QPoint(x, y)))
        return;
    dc_->image->setPixel(x, y, 0xFF000000u | Rgb(color));
    dc_->Drawn();
}

// --- text ------------------------------------------------------------------

int TCanvas::BkMode() const
{
    if (bkMode_ != 0)
        return bkMode_;
    return brush_.Style() == bsClear ? TRANSPARENT : OPAQUE;
}

int TCanvas::SetBkMode(int mode)
{
    const int old = BkMode();
    bkMode_ = mode;
    return old;
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    ExtTextOut(x, y, 0, nullptr, text);
    penPos_ = Point(x + TextWidth(text), y);
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text)
{
    ExtTextOut(x, y, ETO_CLIPPED | (brush_.Style() != bsClear ? ETO_OPAQUE : 0u), &r, text);
}

void TCanvas::ExtTextOut(int x, int y, unsigned options, const TRect* r, const std::string& text)
{
    const QFont& qfont = impl_->Font(font_);
    const QFontMetrics& fm = impl_->Metrics(font_);
    const QString s = plat::ToQ(text);
    Paint(dc_, [&](QPainter& p) {
        if (r != nullptr && (options & ETO_CLIPPED))
            p.setClipRegion(dc_->Visible().intersected(ToQ(*r)));
        if (r != nullptr && (options & ETO_OPAQUE))
            p.fillRect(ToQ(*r), ToQColor(brush_.Color()));
        if (BkMode() == OPAQUE && !(r != nullptr && (options & ETO_OPAQUE)))
            p.fillRect(QRect(x, y, impl_->Width(font_, text), fm.height()), ToQColor(brush_.Color()));
        p.setFont(qfont);
        p.setPen(ToQColor(font_.Color()));
        p.drawText(QPoint(x, y + fm.ascent()), s);
    });
}

TSize TCanvas::TextExtent(const std::string& text)
{
    const QFontMetrics& fm = impl_->Metrics(font_);
    return TSize{impl_->Width(font_, text), fm.height()};
}

TTextMetric TCanvas::TextMetrics()
{
    TFontFace& face = impl_->Face(font_);
    if (face.textMetric)
        return *face.textMetric;
    const QFontMetrics& fm = *face.metrics;
    TTextMetric tm;
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmHeight = fm.height();
    tm.tmInternalLeading = std::max(0, fm.height() - face.qfont->pixelSize());
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    tm.tmOverhang = 0;
    face.textMetric = tm;
    return tm;
}

int TCanvas::DrawText(const std::string& text, TRect& rect, unsigned format)
{
    const QFontMetrics& fm = impl_->Metrics(font_);
    const auto lines = LayOutText(fm, plat::ToQ(text), rect.Width(), format);
    const int lineHeight = fm.height();
    const int height = static_cast<int>(lines.size()) * lineHeight;
    if (format & DT_CALCRECT) {
        int width = 0;
        for (const LaidOutLine& l : lines)
            width = std::max(width, l.width);
        rect.Right = rect.Left + width;
        rect.Bottom = rect.Top + height;
        return height;
    }
    int y = rect.Top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect.Top + (rect.Height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect.Bottom - lineHeight;
    }
    const QFont& qfont = impl_->Font(font_);
    const TRect clip = rect;
    Paint(dc_, [&](QPainter& p) {
        if (!(format & DT_NOCLIP))
            p.setClipRegion(dc_->Visible().intersected(ToQ(clip)));
        p.setFont(qfont);
        const QColor color = ToQColor(font_.Color());
        for (const LaidOutLine& l : lines) {
            int x = clip.Left;
            if (format & DT_CENTER)
                x = clip.Left + (clip.Width() - l.width) / 2;
            else if (format & DT_RIGHT)
                x = clip.Right - l.width;
            if (BkMode() == OPAQUE)
                p.fillRect(QRect(x, y, l.width, lineHeight), ToQColor(brush_.Color()));
            p.setPen(color);
            p.drawText(QPoint(x, y + fm.ascent()), l.text);
            if (l.accel >= 0 && !(format & DT_HIDEPREFIX)) {
                const int ux = x + fm.horizontalAdvance(l.text.left(l.accel));
                const int uw = fm.horizontalAdvance(l.text.mid(l.accel, 1));
                p.fillRect(QRect(ux, y + fm.ascent() + 1, uw, 1), color);
            }
            y += lineHeight;
        }
    });
    return height;
}

// --- clipping --------------------------------------------------------------

TRect TCanvas::ClipRect() const { return GetClipBox(dc_); }

void TCanvas::SetClipRect(const TRect& r) { SelectClipRect(dc_, &r); }

void TCanvas::IntersectClipRect(const TRect& r)
{
    if (dc_ == nullptr)
        return;
    dc_->clip = dc_->Visible().intersected(ToQ(r));
    dc_->hasClip = true;
}

void TCanvas::ExcludeClipRect(const TRect& r)
{
    if (dc_ == nullptr)
        return;
    dc_->clip = dc_->Visible().subtracted(ToQ(r));
    dc_->hasClip = true;
}

void TCanvas::ResetClip() { SelectClipRect(dc_, nullptr); }

TRect GetClipBox(HDC dc)
{
    if (dc == nullptr || dc->Surface() == nullptr)
        return TRect{};
    return FromQRect(dc->Visible().boundingRect());
}

void SelectClipRect(HDC dc, const TRect* r)
{
    if (dc == nullptr)
        return;
    dc->hasClip = r != nullptr;
    dc->clip = r != nullptr ? QRegion(ToQRect(*r)) : QRegion();
}

// --- copies ----------------------------------------------------------------

namespace {

// The part of source to copy, at the destination's size.
QImage SourceAt(const QImage& source, const TRect& sourceRect, const TRect& dest, QPoint& origin)
{
    if (sourceRect.Width() == dest.Width() && sourceRect.Height() == dest.Height()) {
        origin = QPoint(sourceRect.Left, sourceRect.Top);
        return source;
    }
    origin = QPoint(0, 0);
    QImage part = source.copy(ToQRect(sourceRect));
    const bool flipX = dest.Width() < 0;
    const bool flipY = dest.Height() < 0;
    part = part.scaled(std::abs(dest.Width()), std::abs(dest.Height()), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (flipX || flipY)
        part = part.mirrored(flipX, flipY);
    return part;
}

}  // namespace

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect)
{
    if (dc_ == nullptr || dc_->Surface() == nullptr || source.dc_ == nullptr || source.dc_->Surface() == nullptr)
        return;
    QPoint origin;
    const QImage src = SourceAt(*source.dc_->image, sourceRect, dest, origin);
    raster::BitBlt(*dc_->image, ToQ(dest).normalized(), dc_->Visible(), src, origin, copyMode_, PatternOf(brush_));
    dc_->Drawn();
}

void TCanvas::Draw(int x, int y, TBitmap& bitmap)
{
    if (bitmap.Empty())
        return;
    const TRect dest = Bounds(x, y, bitmap.Width(), bitmap.Height());
    if (bitmap.Transparent())
        TransparentCopy(dest, bitmap.Canvas(), Rect(0, 0, bitmap.Width(), bitmap.Height()), bitmap.TransparentColor());
    else
        CopyRect(dest, bitmap.Canvas(), Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

void TCanvas::StretchDraw(const TRect& dest, TBitmap& bitmap)
{
    if (bitmap.Empty())
        return;
    if (bitmap.Transparent())
        TransparentCopy(dest, bitmap.Canvas(), Rect(0, 0, bitmap.Width(), bitmap.Height()), bitmap.TransparentColor());
    else
        CopyRect(dest, bitmap.Canvas(), Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

void TCanvas::TransparentCopy(const TRect& dest, TCanvas& source, const TRect& sourceRect, TColor transparent)
{
    if (dc_ == nullptr || dc_->Surface() == nullptr || source.dc_ == nullptr || source.dc_->Surface() == nullptr)
        return;
    QPoint origin;
    const QImage src = SourceAt(*source.dc_->image, sourceRect, dest, origin);
    raster::TransparentBlt(*dc_->image, ToQ(dest), dc_->Visible(), src, origin, Rgb(transparent));
    dc_->Drawn();
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap& source, const TRect& sourceRect, TColor color)
{
    if (dc_ == nullptr || dc_->Surface() == nullptr || source.Empty())
        return;
    QPoint origin;
    QImage src = SourceAt(source.Image(), sourceRect, dest, origin).copy();
    // Where the source has the colour, the brush shows.
    const raster::Pattern pattern = PatternOf(brush_);
    const std::uint32_t key = Rgb(color);
    const QPoint delta = origin - QPoint(dest.Left, dest.Top);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if ((src.pixel(x, y) & 0xFFFFFF) == key)
                src.setPixel(x, y, 0xFF000000u | pattern.At(x - delta.x(), y - delta.y()));
    raster::BitBlt(*dc_->image, ToQ(dest), dc_->Visible(), src, origin, SRCCOPY, pattern);
    dc_->Drawn();
}

void BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, unsigned rop)
{
    if (dest == nullptr || dest->Surface() == nullptr)
        return;
    static const QImage kNone;
    const QImage& src = source != nullptr && source->Surface() != nullptr ? *source->image : kNone;
    raster::Pattern black;
    black.color = 0;
    raster::BitBlt(*dest->image, QRect(x, y, width, height), dest->Visible(), src, QPoint(sx, sy), rop, black);
    dest->Drawn();
}

}  // namespace plat

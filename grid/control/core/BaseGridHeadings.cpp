// The fixed parts of the grid: the grid lines, the heading, row-bar and corner
// cells with their edges, the heading text with its sort glyph and button, and
// the row-bar indicators.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"

#include "grid/control/props/Columns.h"
#include "grid/control/core/GridGlyphs.h"
#include "grid/control/props/VisibleItems.h"
#include "grid/support/text/TextDrawing.h"
#include "grid/support/text/TextRoutines.h"

namespace grid {

using plat::TColor;
using plat::TRect;

namespace {

constexpr TColor LineShadow = 0x808080;

// Restores the canvas pen when it goes.
class PenKeeper {
public:
    explicit PenKeeper(plat::TCanvas& canvas) : canvas_(canvas) { saved_.Assign(&canvas.Pen()); }
    ~PenKeeper() { canvas_.Pen().Assign(&saved_); }
    PenKeeper(const PenKeeper&) = delete;
    PenKeeper& operator=(const PenKeeper&) = delete;

private:
    plat::TCanvas& canvas_;
    plat::TPen saved_;
};

void Line(plat::TCanvas& canvas, TColor color, int x1, int y1, int x2, int y2)
{
    canvas.Pen().SetColor(color);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// The last shown one of the fixed display positions 1 to fixed - 1; 0 when none.
int LastShownFixed(const TtsVisibleItems& visible, int fixed)
{
    if (fixed <= 1)
        return 0;
    bool found = false;
    const int pos = visible.Find(fixed - 1, found);
    if (found)
        return fixed - 1;
    return pos > 1 ? visible.Get(pos - 1) : 0;
}

// Walks the visible positions crossed by a line: the fixed ones first, then
// those from the left column (top row) on; the ones scrolled out between are skipped.
template <typename F>
void WalkLinePositions(const TtsVisibleItems& visible, int fixed, int firstScrolled, int firstPos, F&& step)
{
    int pos = fixed < 2 ? firstPos : 1;
    while (pos <= visible.ItemCount()) {
        const int d = visible.Get(pos);
        if (d >= fixed && d < firstScrolled && pos < firstPos) {
            pos = firstPos;
            continue;
        }
        if (!step(d))
            return;
        ++pos;
    }
}

}  // namespace

// Grid lines.

void TtsBaseGrid::DrawGridLines(const TRect& area, int colPos, int rowPos)
{
    plat::TCanvas& canvas = Canvas();
    canvas.Pen().SetStyle(plat::psSolid);
    canvas.Pen().SetMode(plat::pmCopy);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(LineColor());
    DrawHorzLines(area, colPos, rowPos);
    DrawVertLines(area, colPos, rowPos);
}

void TtsBaseGrid::DrawHorzLines(TRect area, int colPos, int rowPos) { DrawAxisLines(false, area, colPos, rowPos); }

void TtsBaseGrid::DrawVertLines(TRect area, int colPos, int rowPos) { DrawAxisLines(true, area, colPos, rowPos); }

// The lines under the rows (beside the columns): the fixed ones from the first
// data position, then the visible ones from the top row (left column) on.
void TtsBaseGrid::DrawAxisLines(bool vertical, TRect area, int colPos, int rowPos)
{
    area.Left = std::max(area.Left, GetColWidths(0));
    area.Top = std::max(area.Top, GetRowHeights(0));
    const TtsVisibleItems& visible = vertical ? VisibleCols() : VisibleRows();
    const int fixed = vertical ? FixedCols() : FixedRows();
    const int end = vertical ? area.Right : area.Bottom;
    const int start = vertical ? area.Left : area.Top;
    const auto size = [&](int d) { return vertical ? GetColWidths(d) : GetRowHeights(d); };
    const int lastFixed = LastShownFixed(visible, fixed);
    const bool shown = GridLines() == (vertical ? glVertLines : glHorzLines) || GridLines() == glBoth;
    const auto segments = [&](int d, int at, bool fixedLine) {
        if (vertical)
            DrawVertLineSegments(d, at, area, fixedLine, rowPos);
        else
            DrawHorzLineSegments(d, at, area, fixedLine, colPos);
    };
    int pos = size(0);
    for (int d = 1; d < fixed && pos < end; ++d) {
        const int extent = size(d);
        if (extent > 0 && pos + extent > start)
            segments(d, pos + extent - 1, d == lastFixed && FixedLineColor() != plat::clNone && shown);
        pos += extent;
    }
    for (int i = vertical ? colPos : rowPos; i <= visible.ItemCount() && pos < end; ++i) {
        const int d = visible.Get(i);
        const int extent = size(d);
        if (pos + extent > start)
            segments(d, pos + extent - 1, false);
        pos += extent;
    }
}

void TtsBaseGrid::DrawHorzLineSegments(int displayRow, int y, const TRect& area, bool fixedLine, int colPos)
{
    DrawLineSegments(false, displayRow, y, area, fixedLine, colPos);
}

void TtsBaseGrid::DrawVertLineSegments(int displayCol, int x, const TRect& area, bool fixedLine, int rowPos)
{
    DrawLineSegments(true, displayCol, x, area, fixedLine, rowPos);
}

// One line drawn in runs of one colour, across the columns for a horizontal
// line and down the rows for a vertical one: a 3-D cell shows its line in gray
// also where the grid shows no lines.
void TtsBaseGrid::DrawLineSegments(bool vertical, int item, int at, const TRect& area, bool fixedLine, int firstPos)
{
    plat::TCanvas& canvas = Canvas();
    const bool shown = GridLines() == (vertical ? glVertLines : glHorzLines) || GridLines() == glBoth;
    const int end = vertical ? area.Bottom : area.Right;
    int pos = vertical ? GetRowHeights(0) : GetColWidths(0);
    int start = pos;
    bool first = true;
    bool prev3D = false;
    TColor prevColor = plat::clNone;
    const auto flush = [&](int to) {
        if (to <= start || !(prev3D || shown))
            return;
        if (vertical)
            Line(canvas, prevColor, at, start, at, to);
        else
            Line(canvas, prevColor, start, at, to, at);
    };
    const auto step = [&](int d) {
        if (pos >= end)
            return false;
        const int col = vertical ? item : d;
        const int row = vertical ? d : item;
        const bool is3D = !fixedLine && CellIs3D(DataColnr(col), DataRownr(row));
        const TColor color = fixedLine ? FixedLineColor() : is3D ? LineShadow : LineColor();
        if (!first && (is3D != prev3D || color != prevColor)) {
            flush(pos);
            start = pos;
        }
        first = false;
        prev3D = is3D;
        prevColor = color;
        pos = std::min(pos + (vertical ? GetRowHeights(d) : GetColWidths(d)), end);
        return true;
    };
    if (vertical)
        WalkLinePositions(VisibleRows(), FixedRows(), TopRow(), firstPos, step);
    else
        WalkLinePositions(VisibleCols(), FixedCols(), LeftCol(), firstPos, step);
    if (!first)
        flush(pos);
}

// Heading, row-bar and corner cells.

void TtsBaseGrid::PaintHeadingBackground(TRect rect, int displayCol)
{
    if (rect.IsEmpty())
        return;
    rect.Right -= 1;
    rect.Bottom -= 1;
    const int dataCol = displayCol >= 1 ? DataColnr(displayCol) : 0;
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(dataCol >= 1 ? CellColor(dataCol, 0, false) : HeadingColor());
    canvas.FillRect(rect);
    if (dataCol >= 1 && HeadingShowsBodyPress(dataCol))
        canvas.DrawEdge(rect, plat::BDR_SUNKENINNER, plat::BF_TOPLEFT);
    else if (Heading3D())
        canvas.DrawEdge(rect, plat::BDR_RAISEDINNER, plat::BF_TOPLEFT);
}

void TtsBaseGrid::PaintGridLine(const TRect& rect, TColor color)
{
    plat::TCanvas& canvas = Canvas();
    PenKeeper keep(canvas);
    canvas.Pen().SetStyle(plat::psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(color);
    canvas.MoveTo(rect.Left, rect.Bottom - 1);
    canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
    canvas.LineTo(rect.Right - 1, rect.Top - 1);
}

void TtsBaseGrid::PaintFixedArea(TRect rect)
{
    rect.Right -= 1;
    rect.Bottom -= 1;
    if (rect.IsEmpty())
        return;
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(HeadingColor());
    canvas.FillRect(rect);
    canvas.PatBlt(rect, plat::DSTINVERT);
    if (Heading3D())
        canvas.DrawEdge(rect, plat::BDR_SUNKENINNER, plat::BF_TOPLEFT);
}

void TtsBaseGrid::PaintEmptyArea(TRect rect)
{
    rect.Right -= 1;
    rect.Bottom -= 1;
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(rect);
}

void TtsBaseGrid::PaintHeadingText(int displayCol, const TRect&)
{
    const int dataCol = DataColnr(displayCol);
    const TtsCol* column = GridCols().Item(dataCol);
    if (column == nullptr || !column->Visible())
        return;
    int accel = 0;
    const std::string text = tsStripAccelerator(column->GetHeading(), accel);
    if (text.empty() && !HeadingHasButton(displayCol) && !HeadingIsButton(displayCol) &&
        column->SortPicture() == spNone)
        return;
    TtsCellDrawRecord record;
    GetCellDrawInfo(displayCol, 0, true, record);
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(record.Color);
    if (record.Font != nullptr)
        canvas.Font().Assign(record.Font);
    if (!text.empty() && record.ContentRect.Right - record.ContentRect.Left >= 3) {
        TRect textRect = record.ContentRect;
        if ((record.HorzAlignment == htaRight || record.HorzAlignment == htaCenter) &&
            !HeadingHasButton(displayCol) && headingPressedNow_)
            textRect.Right += 1;
        tsDrawCellText(canvas, text, HeadingHeight(), textRect, textRect.Left + 3, textRect.Top, record.HorzAlignment,
                       record.VertAlignment, record.WordWrap != wwOff, accel);
    }
    PaintHeadingDecorations(canvas, record);
}

void TtsBaseGrid::PaintHeadingDecorations(plat::TCanvas& canvas, const TtsCellDrawRecord& record)
{
    if (record.Is3D && (!headingPressedNow_ || headingPressOnButton_) &&
        (headingPressCol_ < 0 || headingPressCol_ == record.DataCol)) {
        TRect edge = record.CellRect;
        canvas.DrawEdge(edge, plat::BDR_RAISEDINNER, plat::BF_TOPLEFT);
    }
    PaintHeadingCell(canvas, record.DisplayCol, record);
}

plat::TBitmap* TtsBaseGrid::GetSortGlyph(TtsSortPicture picture) const
{
    switch (picture) {
    case spUp: return &tsGlyphSortUp();
    case spDown: return &tsGlyphSortDown();
    case spBullet: return &tsGlyphSortBullet();
    default: return nullptr;
    }
}

void TtsBaseGrid::PaintHeadingCell(plat::TCanvas& canvas, int, const TtsCellDrawRecord& record)
{
    if (!record.HasButton || record.ContentRect.Right >= record.CellRect.Right)
        return;
    const int dataCol = record.DataCol;
    const TtsCol* column = GridCols().Item(dataCol);
    const bool right = record.HorzAlignment == htaRight;
    const TRect& button = record.ButtonRect;
    const bool sortButton = HeadingHasButton(record.DisplayCol);
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(CellColor(dataCol, 0, false));
    if (sortButton) {
        const int d = right ? -1 : 1;
        canvas.FillRect(plat::Rect(button.Left - d, button.Top, std::min(button.Right + 1, record.CellRect.Right),
                                   button.Bottom - 1));
    }
    const int p = headingPressedNow_ ? 1 : 0;
    plat::TBitmap* glyph = column != nullptr ? GetSortGlyph(column->SortPicture()) : nullptr;
    if (glyph != nullptr) {
        const int s = right && column->SortPicture() != spBullet ? 1 : 0;
        plat::TBitmap& bitmap = EnsureDrawBitmapSize(*glyph);
        const int width = std::min(button.Right - button.Left - p - 2, 11);
        const int height = std::min(13 - p, button.Bottom - button.Top - p - 1);
        if (width > 0 && height > 0) {
            const int x = button.Left + p - s + 2;
            const int y = button.Top + p;
            canvas.BrushCopy(plat::Rect(x, y, x + width, y + height), bitmap, plat::Rect(0, 0, width, height),
                             plat::clBlack);
        }
    }
    if (sortButton) {
        PenKeeper keep(canvas);
        canvas.Pen().SetStyle(plat::psSolid);
        canvas.Pen().SetMode(plat::pmCopy);
        canvas.Pen().SetWidth(1);
        if (headingPressOnButton_ && headingPressedNow_)
            PressedSortFrame(canvas, record);
        else
            RaisedSortFrame(canvas, record);
    }
}

// The sort button's frames; the heading row starts at y = 0, so their lowest
// points are absolute.
void TtsBaseGrid::RaisedSortFrame(plat::TCanvas& canvas, const TtsCellDrawRecord& record)
{
    const TRect& b = record.ButtonRect;
    const int l = b.Left;
    const int t = b.Top;
    const int w = b.Right - b.Left;
    const int h = b.Bottom - b.Top;
    const bool right = record.HorzAlignment == htaRight;
    if (!right)
        Line(canvas, plat::clBtnFace, l - 1, t - 1, l - 1, std::min(h, 14));
    else if (w >= 14)
        Line(canvas, plat::clBtnFace, b.Right - 1, t - 1, b.Right - 1, std::min(h, 14));
    Line(canvas, plat::clWhite, l, t, l, std::min(h, 13));
    Line(canvas, plat::clWhite, l, t - 1, l + std::min(w, 13), t - 1);
    if (h < 3 || w < 2)
        return;
    if (h > 13)
        Line(canvas, plat::clBtnShadow, l, t + 12, l + std::min(w, 13), t + 12);
    if (w >= 14 && !(headingPressCol_ == record.DataCol && !headingPressOnButton_))
        Line(canvas, plat::clBtnShadow, l + 13, t + 12, l + 13, t - 1);
}

void TtsBaseGrid::PressedSortFrame(plat::TCanvas& canvas, const TtsCellDrawRecord& record)
{
    const TRect& b = record.ButtonRect;
    const int l = b.Left;
    const int t = b.Top;
    const int w = b.Right - b.Left;
    const int h = b.Bottom - b.Top;
    const bool right = record.HorzAlignment == htaRight;
    Line(canvas, plat::clBlack, l + std::min(w, right ? 13 : 14), t - 1, l, t - 1);
    Line(canvas, plat::clBlack, l, t - 1, l, std::min(h, 14));
    if (right && record.CellRect.Right >= l + 13 && !(headingPressCol_ == record.DataCol && !headingPressOnButton_))
        Line(canvas, plat::clBtnShadow, l + 13, t + 12, l + 13, t - 1);
    if (t + 14 < b.Bottom)
        Line(canvas, plat::clBtnShadow, l + 1, t + 12, l + 1 + std::min(w, 13), t + 12);
}

plat::TBitmap& TtsBaseGrid::EnsureDrawBitmapSize(plat::TBitmap& glyph)
{
    if (!drawBitmap_)
        drawBitmap_ = std::make_unique<plat::TBitmap>(glyph.Width(), glyph.Height());
    if (drawBitmap_->Width() < glyph.Width() || drawBitmap_->Height() < glyph.Height())
        drawBitmap_->SetSize(std::max(drawBitmap_->Width(), glyph.Width()),
                             std::max(drawBitmap_->Height(), glyph.Height()));
    plat::TCanvas& canvas = drawBitmap_->Canvas();
    canvas.SetCopyMode(plat::cmSrcCopy);
    canvas.CopyRect(plat::Rect(0, 0, glyph.Width(), glyph.Height()), glyph.Canvas(),
                    plat::Rect(0, 0, glyph.Width(), glyph.Height()));
    return *drawBitmap_;
}

// The row bar.

void TtsBaseGrid::DrawRowBarCell(int displayRow)
{
    TRect rect = CellBounds(0, displayRow);
    rect.Right += VertLineWidth();
    rect.Bottom += HorzLineWidth();
    if (painting_ || !RowSelection().IsSelected(displayRow))
        PaintHeadingBackground(rect, -1);
    else
        PaintFixedArea(rect);
}

void TtsBaseGrid::RedrawRowBarCell(int displayRow)
{
    if (!RowBarOn() || !RowBarCellShown(displayRow))
        return;
    if (!CanPaintNow()) {
        InvalidateCell(0, displayRow);
        return;
    }
    DrawRowBarCell(displayRow);
    if (IsNewInsertRow(displayRow))
        DrawInsertRowIndicator();
}

bool TtsBaseGrid::RowChangedShown(int dataRow) const
{
    // The modified mark of the current row's edit belongs to that row only.
    const bool currentModified = currentRowPending_ && dataRow == CurrentDataRow();
    switch (RowChangedIndicator()) {
    case riOn: return RowChangedBit(dataRow) || currentModified;
    case riAutoReset: return currentModified;
    default: return false;
    }
}

void TtsBaseGrid::DrawRowIndicator(int displayRow) { DrawRowIndicatorWith(displayRow, plat::MERGECOPY); }

// On a selected row the glyph's black turns white on the inverted cell.
void TtsBaseGrid::DrawRowIndicatorSelected(int displayRow) { DrawRowIndicatorWith(displayRow, plat::MERGEPAINT); }

void TtsBaseGrid::DrawRowIndicatorWith(int displayRow, unsigned rop)
{
    if (!RowBarIndicator())
        return;
    if (RowChangedShown(DataRownr(displayRow)))
        DrawRowBarImage(displayRow, tsGlyphChangedRow(), true, rop);
    else if (DesignRowIndicator())
        DrawInsertRowIndicator();
    else
        DrawRowBarImage(displayRow, tsGlyphDotArrowRight(), true, rop);
}

void TtsBaseGrid::DrawInsertRowIndicator()
{
    const int row = RowCount() - 1;
    const unsigned rop = !RowSelection().IsSelected(row) || painting_ ? plat::MERGECOPY : plat::MERGEPAINT;
    DrawRowBarImage(row, tsGlyphInsertRow(), false, rop);
}

int TtsBaseGrid::RowBarGlyphOffset(int rowHeight, int glyphHeight)
{
    const TtsVertAlignment alignment = RowBarAlignment() == vtaDefault ? VertAlignment() : RowBarAlignment();
    if (alignment == vtaCenter)
        return std::max(rowHeight / 2 - glyphHeight / 2, 1);
    plat::TCanvas measure;
    measure.Font().Assign(&Font());
    const int x = measure.TextHeight("X");
    if (alignment == vtaBottom)
        return rowHeight + (x / 2 - glyphHeight / 2) - x - 1;
    return std::max(x / 2 - glyphHeight / 2, 1);
}

void TtsBaseGrid::DrawRowBarImage(int displayRow, plat::TBitmap& glyph, bool repaintFirst, unsigned rop)
{
    if (!RowBarOn() || !RowBarCellShown(displayRow))
        return;
    if (!CanPaintNow()) {
        InvalidateCell(0, displayRow);
        return;
    }
    if (repaintFirst && IsNewInsertRow(displayRow))
        DrawRowBarCell(displayRow);
    TRect target = CellBounds(0, displayRow);
    if (HorzLineWidth() == 0)
        target.Right -= 1;
    if (VertLineWidth() == 0)
        target.Bottom -= 1;
    if (target.IsEmpty())
        return;
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(HeadingColor());
    const int glyphWidth = glyph.Width();
    const int glyphHeight = glyph.Height();
    const int cellTop = target.Top;
    target.Left = std::max(1, (target.Right - target.Left - 1) / 2 - glyphWidth / 2 + 1);
    target.Top += RowBarGlyphOffset(GetRowHeights(displayRow), glyphHeight);
    target.Top = std::max(target.Top, cellTop + 1);
    target.Right = std::min(target.Left + glyphWidth, target.Right);
    target.Bottom = std::min(target.Top + glyphHeight, target.Bottom);
    if (target.Right <= target.Left || target.Bottom <= target.Top)
        return;
    TRect source = plat::Rect(0, 0, std::min(glyphWidth, target.Right - target.Left), target.Bottom - target.Top);
    if (glyphHeight > source.Bottom && VertAlignment() == vtaBottom) {
        source.Top += glyphHeight - source.Bottom;
        source.Bottom = glyphHeight;
    }
    plat::TBitmap& bitmap = EnsureDrawBitmapSize(glyph);
    canvas.SetCopyMode(rop);
    canvas.CopyRect(target, bitmap.Canvas(), source);
    canvas.SetCopyMode(plat::SRCCOPY);
}

}  // namespace grid

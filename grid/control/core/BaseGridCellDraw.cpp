// The content of data cells: text, check boxes and pictures with their margin,
// selection and focus colours and 3-D edge, and the focus frame of the current cell.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/incell/CheckGridControl.h"

#include "grid/control/selection/CurrentCell.h"
#include "grid/control/incell/GridCheckBox.h"
#include "grid/support/definitions/CheckBoxValues.h"
#include "grid/support/definitions/PictureFit.h"
#include "grid/support/text/TextDrawing.h"

namespace grid {

using plat::TColor;
using plat::TRect;

namespace {

// The left margin beside the text, the check box and the picture.
constexpr int CellMargin = 3;
// Destination AND pattern.
constexpr unsigned RopDPa = 0x00A000C9;

// White where x + y is odd, black where it is even: AND-ed under a pattern it
// blackens the pixels the pattern then paints.
plat::TBitmap& MaskBitmap()
{
    static plat::TBitmap mask(8, 8);
    static const bool painted = [] {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                mask.Canvas().SetPixel(x, y, (x + y) % 2 != 0 ? plat::clWhite : plat::clBlack);
        return true;
    }();
    (void)painted;
    return mask;
}

void RaisedEdge(plat::TCanvas& canvas, TRect rect)
{
    canvas.DrawEdge(rect, plat::BDR_RAISEDINNER, plat::BF_TOPLEFT);
}

// A border colour left at clNone draws as the window text would.
TColor BorderColor(TColor color) { return color == plat::clNone ? plat::clWindowText : color; }

}  // namespace

void TtsBaseGrid::SelectionColors(const TtsCellDrawRecord& record, bool selected, TColor& brush, TColor& font)
{
    brush = record.Color;
    font = record.Font != nullptr ? record.Font->Color() : Font().Color();
    if (selected && UseSelectionColor()) {
        brush = SelectionColor();
        if (SelectionFontColor() != plat::clNone)
            font = SelectionFontColor();
    } else if (!selected && NeedFocusPaint(record.DisplayCol, record.DisplayRow, true)) {
        if (FocusColor() != plat::clNone)
            brush = FocusColor();
        if (FocusFontColor() != plat::clNone)
            font = FocusFontColor();
    }
}

// Text.

void TtsBaseGrid::PaintTextCell(const std::string& text, TtsCellDrawRecord& record, bool selected)
{
    if (!CanPaintNow()) {
        InvalidateCell(record.DisplayCol, record.DisplayRow);
        return;
    }
    if (record.CellRect.Left >= record.CellRect.Right)
        return;
    if (record.ContentRect.Left + CellMargin < record.ContentRect.Right)
        PaintCellText(text, record, selected);
    else
        PaintCellEdge(ctText, record, selected);
    PaintCellBackground(record, selected);
    PaintFocusIfNeeded(record.DisplayCol, record.DisplayRow);
    if ((GridMode() != gmListBox && CellFocusable(record.DataCol, record.DataRow)) || AlwaysDetectButton())
        PaintButtonPart(record, selected);
    lastContentPainted_ = {record.DisplayCol, record.DisplayRow};
}

void TtsBaseGrid::PaintCellText(const std::string& text, TtsCellDrawRecord& record, bool selected)
{
    plat::TCanvas& canvas = Canvas();
    if (record.Font != nullptr)
        canvas.Font().Assign(record.Font);
    TColor brush = record.Color;
    TColor font = canvas.Font().Color();
    SelectionColors(record, selected, brush, font);
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(brush);
    canvas.Font().SetColor(font);
    if (record.EditorInCell) {
        PaintEditorInCell(record, selected);
        return;
    }
    const TRect& content = record.ContentRect;
    tsDrawCellText(canvas, text, GetRowHeights(record.DisplayRow) - HorzLineWidth(), content,
                   content.Left + CellMargin, content.Top, record.HorzAlignment, record.VertAlignment,
                   record.WordWrap != wwOff, 0);
    if (record.Is3D)
        RaisedEdge(canvas, content);
}

// Check boxes.

TRect TtsBaseGrid::PlaceCheckGlyph(bool is3D, const TRect& content, const TRect& source, int margin)
{
    const int glyphWidth = source.Right - source.Left;
    const int glyphHeight = source.Bottom - source.Top;
    const int x = std::max(content.Left + margin - 1 + (content.Right - content.Left - margin - glyphWidth) / 2,
                           content.Left + margin);
    const int y =
        std::max(content.Top + (content.Bottom - content.Top - glyphHeight) / 2 + (is3D ? 1 : 0), content.Top);
    return plat::Rect(x, y, std::min(x + glyphWidth, content.Right), std::min(y + glyphHeight, content.Bottom));
}

void TtsBaseGrid::CopyGlyph(const TRect& target, plat::TBitmap& bitmap, TRect source, plat::TCopyMode mode)
{
    source.Right = source.Left + (target.Right - target.Left);
    source.Bottom = source.Top + (target.Bottom - target.Top);
    plat::TCanvas& canvas = Canvas();
    const plat::TCopyMode before = canvas.CopyMode();
    canvas.SetCopyMode(mode);
    canvas.CopyRect(target, bitmap.Canvas(), source);
    canvas.SetCopyMode(before);
}

void TtsBaseGrid::PaintCheckBoxCell(const plat::Variant& value, TtsCellDrawRecord& record, bool selected)
{
    if (!CanPaintNow()) {
        InvalidateCell(record.DisplayCol, record.DisplayRow);
        return;
    }
    if (record.CellRect.Left >= record.CellRect.Right)
        return;
    plat::TCanvas& canvas = Canvas();
    TColor brush = record.Color;
    TColor font = plat::clNone;
    SelectionColors(record, selected, brush, font);
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(brush);
    const TRect& content = record.ContentRect;
    if (content.Left + CellMargin < content.Right) {
        if (record.EditorInCell) {
            PaintEditorInCell(record, selected);
        } else if (checkAdapter_) {
            canvas.FillRect(content);
            const int state = tsCheckStateOfVar(value, CellCheckBoxValues(record.DataCol, record.DataRow));
            // The check box's own pictures, copied as the box copies them.
            plat::TCopyMode mode = plat::cmSrcCopy;
            TRect source;
            plat::TBitmap& strip = CheckAdapter().CheckBitmap(state, mode, false, source);
            const TRect target = PlaceCheckGlyph(record.Is3D, content, source, CellMargin);
            CopyGlyph(target, strip, source, mode);
            if (record.Is3D)
                RaisedEdge(canvas, content);
        } else {
            // A grid that only holds settings has no box to take the pictures from.
            canvas.FillRect(content);
        }
    } else {
        // Too narrow for the box: the margin is painted as a text cell's is, so
        // that nothing of an earlier paint stays beside the button.
        PaintCellEdge(ctCheck, record, selected);
    }
    PaintCellBackground(record, selected);
    PaintFocusIfNeeded(record.DisplayCol, record.DisplayRow);
    PaintButtonPart(record, selected);
    lastContentPainted_ = {record.DisplayCol, record.DisplayRow};
}

// Pictures.

TtsImageItem* TtsBaseGrid::ImageOf(const plat::Variant& value) const
{
    TtsImageListComponent* list = ImageList();
    if (list == nullptr || !list->HasImage(value))
        return nullptr;
    return list->GetImage(value);
}

TColor TtsBaseGrid::PictureTransparentColor(plat::TBitmap* bitmap, TtsImageItem* entry)
{
    if (entry != nullptr)
        return entry->Transparent() ? entry->TransparentColor() : plat::clNone;
    if (bitmap != nullptr && bitmap->Transparent())
        SetTransparentColor(bitmap->TransparentColor());
    return plat::clNone;
}

void TtsBaseGrid::PaintPicture(plat::TBitmap* bitmap, TtsImageItem* entry, TtsCellDrawRecord& record,
                               bool selected)
{
    if (!CanPaintNow()) {
        InvalidateCell(record.DisplayCol, record.DisplayRow);
        return;
    }
    if (record.CellRect.Left >= record.CellRect.Right)
        return;
    if (bitmap == nullptr || bitmap->Empty()) {
        // The empty cell draws its button area, focus and button itself.
        PaintEmptyCell(record, selected);
        return;
    }
    if (record.ContentRect.Left + CellMargin < record.ContentRect.Right)
        PaintPictureCell(bitmap, entry, record, selected);
    else
        PaintCellEdge(ctPicture, record, selected);
    lastContentPainted_ = {record.DisplayCol, record.DisplayRow};
    PaintCellBackground(record, selected);
    PaintFocusIfNeeded(record.DisplayCol, record.DisplayRow);
    PaintButtonPart(record, selected);
}

void TtsBaseGrid::PaintPictureCell(plat::TBitmap* bitmap, TtsImageItem* entry, TtsCellDrawRecord& record,
                                   bool selected)
{
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(record.Is3D ? plat::clBtnFace : record.Color);
    const TRect& content = record.ContentRect;
    if (content.Right < content.Left || content.Bottom < content.Top)
        return;
    const bool editedCurrent = IsCurrentCell(record.DisplayCol, record.DisplayRow) &&
                               CurrentCell().IsEditValueAt(record.DataCol, record.DataRow);
    const TtsPictureOptions options = PictureOptionsOf(record.DataCol, record.DataRow, editedCurrent);
    TColor transparent = record.TransparentColor;
    if (transparent == plat::clDefault) {
        transparent = PictureTransparentColor(bitmap, entry);
        if (transparent == plat::clNone)
            transparent = editedCurrent ? CurrentCell().TransparentColor() : TransparentColor();
    }
    tsDrawPicture(canvas, content, bitmap, options.stretch, options.shrink, options.center, options.keepAspect,
                  transparent);
    if (selected && UseSelectionColor())
        PatternFill(content, SelectionColor());
    else if (!selected && FocusColor() != plat::clNone && NeedFocusPaint(record.DisplayCol, record.DisplayRow, true))
        PatternFill(content, FocusColor());
    if (record.Is3D)
        RaisedEdge(canvas, content);
}

// Empty cells and the margin.

void TtsBaseGrid::PaintEmptyCell(TtsCellDrawRecord& record, bool selected)
{
    if (!CanPaintNow() || record.CellRect.Left >= record.CellRect.Right)
        return;
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(Color());
    if (record.ContentRect.Right >= record.ContentRect.Left) {
        FillCellArea(record, record.ContentRect, selected);
        if (record.Is3D)
            RaisedEdge(canvas, record.ContentRect);
    }
    PaintCellBackground(record, selected);
    PaintFocusIfNeeded(record.DisplayCol, record.DisplayRow);
    PaintButtonPart(record, selected);
    lastContentPainted_ = {record.DisplayCol, record.DisplayRow};
}

void TtsBaseGrid::PaintCellEdge(TtsControlType controlType, TtsCellDrawRecord& record, bool selected)
{
    if (!CanPaintNow() || InDesignMode())
        return;
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(Color());
    TRect rect = record.CellRect;
    rect.Right = std::min(rect.Left + CellMargin, rect.Right);
    if (record.Is3D)
        rect.Bottom += HorzLineWidth() - 1;
    FillCellArea(record, rect, selected);
    if (record.Is3D && !(record.EditorInCell && controlType == ctText))
        RaisedEdge(canvas, rect);
}

void TtsBaseGrid::FillCellArea(const TtsCellDrawRecord& record, TRect rect, bool selected)
{
    TColor fill = record.Color;
    TColor stipple = plat::clNone;
    TColor chosen = plat::clNone;
    if (selected && UseSelectionColor())
        chosen = SelectionColor();
    else if (!selected && FocusColor() != plat::clNone && NeedFocusPaint(record.DisplayCol, record.DisplayRow, true))
        chosen = FocusColor();
    if (chosen != plat::clNone) {
        if (record.ControlType == ctPicture)
            stipple = chosen;
        else
            fill = chosen;
    }
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(fill);
    canvas.FillRect(rect);
    if (stipple != plat::clNone) {
        // The stipple keeps its phase with the cell's left edge.
        rect.Left -= (rect.Left - record.CellRect.Left) % 8;
        PatternFill(rect, stipple);
    }
}

void TtsBaseGrid::PatternFill(const TRect& rect, TColor color)
{
    CheckPatternBitmap(color);
    if (!patternBitmap_)
        return;
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetBitmap(&MaskBitmap());
    canvas.PatBlt(rect, RopDPa);
    canvas.Brush().SetBitmap(patternBitmap_.get());
    canvas.PatBlt(rect, plat::PATINVERT);
    canvas.Brush().SetBitmap(nullptr);
}

void TtsBaseGrid::CheckPatternBitmap(TColor color)
{
    UpdateFocusBitmap(true);
    if (!patternBitmap_)
        return;
    const TColor rgb = plat::ColorToRGB(color);
    if (rgb == patternColor_)
        return;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            patternBitmap_->Canvas().SetPixel(x, y, (x + y) % 2 == 0 ? rgb : plat::clBlack);
    patternColor_ = rgb;
}

void TtsBaseGrid::UpdateFocusBitmap(bool create)
{
    if (SelectionColor() == plat::clNone && FocusColor() == plat::clNone) {
        patternBitmap_.reset();
        patternColor_ = plat::clNone;
    } else if (create && !patternBitmap_) {
        patternBitmap_ = std::make_unique<plat::TBitmap>(8, 8);
        patternColor_ = plat::clNone;
    }
}

// The focus.

bool TtsBaseGrid::FocusVisible() const
{
    return FocusBorder() != fbNone || FocusColor() != plat::clNone || FocusFontColor() != plat::clNone;
}

bool TtsBaseGrid::ShowFocusRect() const
{
    return FocusVisible() && GridMode() != gmListBox && GridStatus() == grNormal;
}

bool TtsBaseGrid::FocusAllowedOnCell(int displayCol, int displayRow)
{
    if (displayCol < 1 || displayRow < 1)
        return false;
    if (!IsEditing() || CurrentReadOnly())
        return true;
    const TtsControlType type = CellControlType(DataColnr(displayCol), DataRownr(displayRow));
    const bool editsInPlace = type == ctText || type == ctCheck;
    if (!IsCurrentCell(displayCol, displayRow))
        return !editsInPlace;
    const bool editorAllowed = ColSelection().Count() == 0 && (GridMode() == gmEdit || GridMode() == gmEditInsert) &&
                               !CurrentReadOnly() && !CurrentSelected();
    const bool editorTakesIt = editsInPlace && editorAllowed;
    if (InDesignMode())
        return !editorTakesIt;
    if (editorTakesIt)
        return false;
    return !EditControlVisible(type);
}

bool TtsBaseGrid::FocusCellVisible(int displayCol, int displayRow, bool onlyWhenFocused)
{
    if (InternalLocked() || displayCol < 1 || displayRow < 1)
        return false;
    return ShowFocusRect() && (!onlyWhenFocused || AlwaysShowFocus() || Focused()) &&
           FocusAllowedOnCell(displayCol, displayRow);
}

bool TtsBaseGrid::NeedFocusPaint(int displayCol, int displayRow, bool onlyWhenFocused)
{
    if (!IsCurrentCell(displayCol, displayRow) || displayCol > Cols() || displayRow > RowCount() - 1)
        return false;
    return FocusCellVisible(displayCol, displayRow, onlyWhenFocused);
}

void TtsBaseGrid::PaintFocusIfNeeded(int displayCol, int displayRow)
{
    if (NeedFocusPaint(displayCol, displayRow, true))
        PaintFocus(Canvas(), displayCol, displayRow);
}

void TtsBaseGrid::PaintFocus(plat::TCanvas& canvas, int displayCol, int displayRow)
{
    focusReachRows_ = false;
    focusReachCols_ = false;
    const TRect range = CellRangeRect(displayCol, displayRow, displayCol, displayRow);
    if (range.IsEmpty())
        return;
    const int width = GetColWidths(displayCol);
    const int height = GetRowHeights(displayRow);
    switch (FocusBorder()) {
    case fbDot:
    case fbDash: {
        const TColor fontColor = canvas.Font().Color();
        canvas.Brush().SetStyle(plat::bsSolid);
        if (FocusColor() == plat::clNone || FocusFontColor() == plat::clNone) {
            canvas.Brush().SetColor(Color());
            canvas.Font().SetColor(Font().Color());
        } else {
            canvas.Brush().SetColor(FocusColor());
            canvas.Font().SetColor(FocusFontColor());
        }
        const int right = range.Left + width - VertLineWidth();
        const int bottom = range.Top + height - HorzLineWidth();
        if (FocusBorder() == fbDot) {
            canvas.DrawFocusRect(plat::Rect(range.Left, range.Top, right, bottom));
        } else {
            plat::TPen before;
            before.Assign(&canvas.Pen());
            canvas.Pen().SetColor(BorderColor(FocusBorderColor()));
            canvas.Pen().SetStyle(plat::psDash);
            canvas.Pen().SetWidth(1);
            canvas.Polyline({plat::Point(range.Left + 1, range.Top), plat::Point(right - 1, range.Top),
                             plat::Point(right - 1, bottom - 1), plat::Point(range.Left + 1, bottom - 1),
                             plat::Point(range.Left + 1, range.Top)});
            canvas.Pen().Assign(&before);
        }
        canvas.Font().SetColor(fontColor);
        break;
    }
    case fbSingle:
    case fbDouble: {
        const plat::TBrushStyle style = canvas.Brush().Style();
        canvas.Brush().SetStyle(plat::bsSolid);
        canvas.Brush().SetColor(BorderColor(FocusBorderColor()));
        const TRect outer = plat::Rect(range.Left + 1, range.Top, range.Left + width - 1, range.Top + height - 1);
        canvas.FrameRect(outer);
        if (FocusBorder() == fbDouble)
            canvas.FrameRect(plat::Rect(range.Left + 1, range.Top + 1, range.Left + width - 2, range.Top + height - 2));
        focusReachRows_ = FixedAreaHeight() >= outer.Top;
        focusReachCols_ = FixedAreaWidth() >= outer.Left;
        canvas.Brush().SetStyle(style);
        break;
    }
    case fbNone: break;
    }
}

void TtsBaseGrid::InvertIfPaintable(const TRect& rect)
{
    if (CanPaintNow())
        Canvas().PatBlt(rect, plat::DSTINVERT);
    else
        plat::InvalidateRect(this, &rect, false);
}

}  // namespace grid

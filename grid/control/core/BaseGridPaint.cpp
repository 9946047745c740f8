// The grid's painting: the window's paint through the shared off-screen canvas,
// the walk over the rows and columns that meet the clip, the dispatch of each
// cell and the draw record that carries a cell's attributes to the drawing.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"

#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/props/VisibleItems.h"
#include "grid/support/customgrid/MemoryCanvas.h"
#include "platform/rtl/CheckBoxState.h"
#include "platform/ui/core/application/Application.h"
#include "grid/support/common/WindowRoutines.h"

namespace grid {

using plat::TRect;
using plat::Variant;

namespace {

int PositionOf(const TtsVisibleItems& visible, int display)
{
    bool found = false;
    return visible.Find(display, found);
}

}  // namespace

TtsMemoryCanvas& TtsBaseGrid::GridMemoryCanvas()
{
    static TtsMemoryCanvas canvas;
    return canvas;
}

// The window's paint: the first one goes straight to the window, every later
// one through the shared canvas, which reaches the window in one copy.
void TtsBaseGrid::Paint()
{
    // What a handler throws while the window paints goes to the application,
    // as it did from the window system's paint, also when a program's Update
    // or Repaint asked for the paint.
    plat::GuardedCall([this] {
        PaintGridWindow();
        AfterPaintActivate();
    });
}

void TtsBaseGrid::PaintGridWindow()
{
    ForgetLoadedRow();
    struct Painting {
        bool& flag;
        ~Painting() { flag = false; }
    } painting{painting_};
    painting_ = true;
    paintWindowDC_ = WindowDC();
    plat::TCanvas& canvas = Canvas();
    if (!paintedOnce_) {
        tsInitCanvas(canvas);
        PaintGrid();
        DoPaint();
        paintedOnce_ = true;
        return;
    }
    TtsMemoryCanvas& shared = GridMemoryCanvas();
    shared.Lock(this);
    struct Unlock {
        TtsMemoryCanvas& shared;
        plat::TCanvas& canvas;
        plat::HDC window;
        ~Unlock()
        {
            canvas.SetHandle(window);
            shared.Unlock();
        }
    } unlock{shared, canvas, paintWindowDC_};
    PrepareMemoryCanvas(paintWindowDC_);
    const TRect clip = plat::GetClipBox(paintWindowDC_);
    shared.SetClip(clip);
    canvas.SetHandle(shared.Handle());
    if (canvasNeedsInit_) {
        tsInitCanvas(canvas);
        canvasNeedsInit_ = false;
    }
    PaintGrid();
    DoPaint();
    const TRect shown = plat::IntersectRect(clip, plat::Rect(0, 0, ClientWidth(), ClientHeight()));
    if (!shown.IsEmpty())
        plat::BitBlt(paintWindowDC_, shown.Left, shown.Top, shown.Right - shown.Left, shown.Bottom - shown.Top,
                     shared.Handle(), shown.Left, shown.Top, plat::SRCCOPY);
}

void TtsBaseGrid::PrepareMemoryCanvas(plat::HDC dc)
{
    TtsMemoryCanvas& shared = GridMemoryCanvas();
    if (!memoryCanvasHeld_) {
        shared.Acquire(dc, Width(), Height());
        memoryCanvasHeld_ = true;
    } else {
        shared.Grow(dc, Width(), Height());
    }
}

void TtsBaseGrid::ReleaseMemoryCanvas()
{
    if (!memoryCanvasHeld_)
        return;
    TtsMemoryCanvas& shared = GridMemoryCanvas();
    shared.Lock(this);
    shared.Release();
    shared.Unlock();
    memoryCanvasHeld_ = false;
}

void TtsBaseGrid::SelectCanvasTarget()
{
    const plat::HDC memory = GridMemoryCanvas().Handle();
    if (memory != nullptr && paintedOnce_ && painting_ && Canvas().Handle() != memory)
        Canvas().SetHandle(memory);
}

bool TtsBaseGrid::BeginBufferedPaint(const TRect& rect)
{
    if (painting_)
        return false;
    TtsMemoryCanvas& shared = GridMemoryCanvas();
    shared.Lock(this);
    PrepareMemoryCanvas(WindowDC());
    // What the paint leaves alone keeps the window's pixels when it is copied back.
    plat::BitBlt(shared.Handle(), rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top, WindowDC(),
                 rect.Left, rect.Top, plat::SRCCOPY);
    shared.SetClip(rect);
    Canvas().SetHandle(shared.Handle());
    if (canvasNeedsInit_) {
        tsInitCanvas(Canvas());
        canvasNeedsInit_ = false;
    }
    painting_ = true;
    return true;
}

void TtsBaseGrid::EndBufferedPaint(const TRect& rect)
{
    TtsMemoryCanvas& shared = GridMemoryCanvas();
    const bool attached = Canvas().Handle() == shared.Handle();
    if (rect.Right >= rect.Left && rect.Bottom >= rect.Top && attached) {
        const TRect shown = plat::IntersectRect(rect, plat::Rect(0, 0, ClientWidth(), ClientHeight()));
        if (!shown.IsEmpty())
            plat::BitBlt(WindowDC(), shown.Left, shown.Top, shown.Right - shown.Left, shown.Bottom - shown.Top,
                         shared.Handle(), shown.Left, shown.Top, plat::SRCCOPY);
    }
    shared.Unlock();
    painting_ = false;
    if (attached)
        Canvas().SetHandle(WindowDC());
}

void TtsBaseGrid::DrawValueNow(int displayCol, int displayRow, const Variant& value)
{
    if (displayCol < 1 || displayRow < 1)
        return;
    if (valueRequest_.active && valueRequest_.col == DataColnr(displayCol) &&
        valueRequest_.row == DataRownr(displayRow)) {
        valueRequest_.value = value;
        return;
    }
    const TRect rect = CellBounds(displayCol, displayRow);
    if (rect.IsEmpty() || !CanPaintNow())
        return;
    // A window not yet drawn on or shown paints the cell with the rest when it first is:
    // drawing the one cell now would make its whole window image.
    if (WindowImage().isNull()) {
        plat::InvalidateRect(this, &rect, false);
        return;
    }
    if (!BeginBufferedPaint(rect))
        return;
    struct End {
        TtsBaseGrid& grid;
        TRect rect;
        ~End() { grid.EndBufferedPaint(rect); }
    } end{*this, rect};
    TtsCellDrawRecord record;
    GetCellDrawInfo(displayCol, displayRow, false, record);
    PaintCellContent(record, CellSelected(displayCol, displayRow), value, nullptr);
}

// The walk.

void TtsBaseGrid::PaintGrid()
{
    const TRect clip = Canvas().ClipRect();
    const TRect area = plat::Rect(std::max(clip.Left, 0), std::max(clip.Top, 0), std::min(clip.Right, ClientWidth()),
                                  std::min(clip.Bottom, ClientHeight()));
    const int colPos = PositionOf(VisibleCols(), LeftCol());
    const int rowPos = PositionOf(VisibleRows(), TopRow());
    DrawGridLines(area, colPos, rowPos);
    int paintedWidth = 0;
    int paintedHeight = 0;
    PaintRows(area, colPos, rowPos, paintedWidth, paintedHeight);
    PaintBackground(paintedWidth, paintedHeight);
}

void TtsBaseGrid::PaintRows(const TRect& area, int colPos, int rowPos, int& paintedWidth, int& paintedHeight)
{
    paintedWidth = ClientWidth() + 1;
    paintedHeight = ClientHeight() + 1;
    int y = 0;
    for (int row = 0; row < FixedRows() && y < area.Bottom; ++row) {
        const int height = GetRowHeights(row);
        if (height > 0 && y + height > area.Top)
            PaintRow(row, y, area, colPos, paintedWidth);
        y += height;
    }
    const TtsVisibleItems& visible = VisibleRows();
    int pos = rowPos;
    for (; pos <= visible.ItemCount() && y < area.Bottom; ++pos) {
        const int row = visible.Get(pos);
        const int height = GetRowHeights(row);
        if (y + height > area.Top)
            PaintRow(row, y, area, colPos, paintedWidth);
        y += height;
    }
    if (pos > visible.ItemCount() && y < paintedHeight)
        paintedHeight = y;
}

void TtsBaseGrid::PaintRow(int displayRow, int y, const TRect& area, int colPos, int& paintedWidth)
{
    const int height = GetRowHeights(displayRow);
    int x = 0;
    const auto paint = [&](int col) {
        const int width = GetColWidths(col);
        if (width > 0 && x + width > area.Left)
            DrawGridCell(col, displayRow, plat::Rect(x, y, x + width, y + height), TGridDrawState());
        x += width;
    };
    for (int col = 0; col < FixedCols() && x < area.Right; ++col)
        paint(col);
    const TtsVisibleItems& visible = VisibleCols();
    int pos = colPos;
    for (; pos <= visible.ItemCount() && x < area.Right; ++pos)
        paint(visible.Get(pos));
    if (pos > visible.ItemCount() && x < paintedWidth)
        paintedWidth = x;
}

void TtsBaseGrid::PaintBackground(int x, int y)
{
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(Color());
    if (x < ClientWidth())
        canvas.FillRect(plat::Rect(x, 0, ClientWidth(), y));
    if (y < ClientHeight())
        canvas.FillRect(plat::Rect(0, y, ClientWidth(), ClientHeight()));
}

void TtsBaseGrid::DrawGridCell(int col, int row, const TRect& rect, TGridDrawState)
{
    PaintCell(col, row, rect, CellSelected(col, row));
}

void TtsBaseGrid::PaintCell(int displayCol, int displayRow, TRect rect, bool selected)
{
    const int dataCol = DataColnr(displayCol);
    const int dataRow = DataRownr(displayRow);
    const TtsCol* column = GridCols().Item(dataCol);
    if ((column != nullptr && !column->Visible()) || !GetRowVisible(dataRow))
        return;
    if (FixedAreaHeight() >= rect.Top && FixedAreaHeight() <= rect.Bottom && displayCol == Col())
        focusReachRows_ = false;
    if (FixedAreaWidth() >= rect.Left && FixedAreaWidth() <= rect.Right && displayRow == Row())
        focusReachCols_ = false;

    const bool heading = displayCol < 1 || displayRow < 1;
    if (heading) {
        PaintHeadingBackground(rect, displayCol == 0 ? -1 : displayCol);
        PaintGridLine(rect, Heading3D() ? plat::TColor(0x808080) : plat::TColor(0));
    } else if (InDesignMode() && (displayCol < FixedCols() || displayRow < FixedRows())) {
        PaintEmptyArea(rect);
    }
    if (rect.Left + GetColWidths(displayCol) <= ClientWidth())
        rect.Right -= VertLineWidth();
    if (rect.Top + GetRowHeights(displayRow) <= ClientHeight())
        rect.Bottom -= HorzLineWidth();

    TtsCellDrawRecord record;
    GetCellDrawInfo(displayCol, displayRow, false, record);
    if (!PaintCellCustom(record, rect, selected)) {
        if (!heading) {
            if (record.ControlType == ctNone || IsNewInsertRow(displayRow))
                PaintCellValue(record, selected);
            else
                PaintCellFromValue(record, selected);
        } else if (displayRow == 0 && displayCol >= 1) {
            PaintHeadingText(displayCol, rect);
        } else if (displayCol == 0 && displayRow >= 1) {
            // In an insert mode grid with only the insert row, that row is not the current one.
            const bool currentShows = !(gridMode_ == gmEditInsert && RowCount() <= 2);
            const bool isCurrent = currentShows && displayRow == Row();
            if (IsNewInsertRow(displayRow) && !(isCurrent && !DesignRowIndicator()))
                DrawInsertRowIndicator();
            else if (isCurrent)
                DrawRowIndicator(displayRow);
        }
    }
    if (InDesignMode() && IsCurrentCell(displayCol, displayRow))
        PaintFocusIfNeeded(displayCol, displayRow);
    if (selected && (heading || !UseSelectionColor()))
        InvertIfPaintable(rect);
}

void TtsBaseGrid::PaintCellFromValue(TtsCellDrawRecord& record, bool selected)
{
    const Variant value = GetCell(record.DataCol, record.DataRow);
    PaintCellContent(record, selected, value, nullptr);
}

// The draw record.

void TtsBaseGrid::GetCellDrawInfo(int displayCol, int displayRow, bool withAttributes, TtsCellDrawRecord& record)
{
    record = TtsCellDrawRecord();
    record.DisplayCol = displayCol;
    record.DisplayRow = displayRow;
    record.DataCol = DataColnr(displayCol);
    record.DataRow = DataRownr(displayRow);
    record.EditorInCell = false;
    record.Is3D = CellIs3D(record.DataCol, record.DataRow);
    record.ControlType = CellControlType(record.DataCol, record.DataRow);
    if (withAttributes) {
        record.HorzAlignment = CellDrawAlignment(record.DataCol, record.DataRow);
        record.VertAlignment = CellVertAlignment(record.DataCol, record.DataRow);
        record.Color = CellColor(record.DataCol, record.DataRow, record.Is3D);
        record.Font = &CellFont(record.DataCol, record.DataRow);
        record.WordWrap = CellWordWrap(record.DataCol, record.DataRow);
        record.TransparentColor = plat::clDefault;
    }
    record.PaintRect = TRect();
    record.CellRect = CellBounds(displayCol, displayRow);
    if (record.CellRect.IsEmpty()) {
        record.ContentRect = record.CellRect;
        record.ButtonRect = record.CellRect;
        record.ButtonType = CellButtonType(record.DataCol, record.DataRow, record.DropDownStyle);
        record.HasButton = record.ButtonType != btNone;
        return;
    }
    if (withAttributes && displayCol >= 1 && displayRow >= 1 && displayRow <= Rows())
        ApplyDrawInfo(record);
    TRect& cell = record.CellRect;
    record.PaintRect = plat::Rect(cell.Left, cell.Top, cell.Right + VertLineWidth(), cell.Bottom + HorzLineWidth());
    cell.Right = cell.Left + GetColWidths(displayCol) - VertLineWidth();
    cell.Bottom = cell.Top + GetRowHeights(displayRow) - HorzLineWidth();
    record.ContentRect = cell;
    AdjustDrawRects(record);
}

void TtsBaseGrid::FillDrawRecord(TtsCellDrawRecord& record, bool editorInCell)
{
    const bool was3D = record.Is3D;
    record.Is3D = CellIs3D(record.DataCol, record.DataRow);
    record.HorzAlignment = CellDrawAlignment(record.DataCol, record.DataRow);
    record.VertAlignment = CellVertAlignment(record.DataCol, record.DataRow);
    record.WordWrap = CellWordWrap(record.DataCol, record.DataRow);
    record.Color = CellColor(record.DataCol, record.DataRow, record.Is3D);
    record.Font = &CellFont(record.DataCol, record.DataRow);
    record.TransparentColor = plat::clDefault;
    if (record.DisplayCol >= 1 && record.DisplayRow >= 1 && record.DisplayRow <= Rows())
        ApplyDrawInfo(record);
    if (editorInCell && IsCurrentCell(record.DisplayCol, record.DisplayRow) && record.ControlType == ctText &&
        record.DataRow >= 1) {
        if (EditColor() != plat::clNone)
            record.Color = EditColor();
        if (EditFontColor() != plat::clNone) {
            EnsureOwnFont(record);
            privateFont_->SetColor(EditFontColor());
        }
    }
    record.EditorInCell = editorInCell;
    if (was3D != record.Is3D && record.DisplayRow != 0 && !record.CellRect.IsEmpty()) {
        record.ContentRect = record.CellRect;
        AdjustDrawRects(record);
    }
}

void TtsBaseGrid::AdjustDrawRects(TtsCellDrawRecord& record)
{
    if (record.Is3D) {
        if (VertLineWidth() == 0)
            record.ContentRect.Right -= 1;
        if (HorzLineWidth() == 0)
            record.ContentRect.Bottom -= 1;
    }
    if (record.DisplayRow == 0) {
        HeadingDrawRects(record);
        return;
    }
    record.ButtonType = CellButtonType(record.DataCol, record.DataRow, record.DropDownStyle);
    record.HasButton = record.ButtonType != btNone;
    record.ButtonRect = TRect();
    placedButton_ = record.HasButton ? GetButtonObject(record.DisplayCol, record.ButtonType) : nullptr;
    if (placedButton_ != nullptr) {
        const int outer = placedButton_->OuterWidth();
        const int oldRight = record.ContentRect.Right;
        record.ContentRect.Right -= outer;
        record.ButtonRect = plat::Rect(std::max(record.ContentRect.Left + 3, oldRight - outer), record.ContentRect.Top,
                                       oldRight, record.ContentRect.Bottom);
    }
}

bool TtsBaseGrid::HeadingShowsBodyPress(int dataCol) const
{
    return headingPressCol_ == dataCol && !headingPressOnButton_ && headingPressedNow_;
}

void TtsBaseGrid::HeadingDrawRects(TtsCellDrawRecord& record)
{
    TRect& cell = record.CellRect;
    TRect& content = record.ContentRect;
    if (VertLineWidth() == 0) {
        cell.Right -= 1;
        if (!record.Is3D)
            content.Right -= 1;
    }
    if (HorzLineWidth() == 0) {
        cell.Bottom -= 1;
        if (!record.Is3D)
            content.Bottom -= 1;
    }
    const int dataCol = record.DataCol;
    if (HeadingShowsBodyPress(dataCol)) {
        content.Left += 1;
        content.Top += 1;
    }
    content.Right -= 1;
    const TtsCol* column = dataCol >= 1 ? GridCols().Item(dataCol) : nullptr;
    const bool sortButton = HeadingHasButton(record.DisplayCol);
    record.HasButton =
        sortButton || (HeadingIsButton(record.DisplayCol) && column != nullptr && column->SortPicture() != spNone);
    if (!record.HasButton)
        return;
    int start = 0;
    int width = 0;
    if (CellDrawAlignment(dataCol, 0) == htaRight) {
        content.Left += 12;
        start = cell.Left;
        width = std::min(cell.Right - cell.Left, 14);
    } else {
        content.Right -= 13;
        start = std::max(cell.Left + 3, content.Right);
        width = cell.Right - start;
    }
    int bottomLimit = std::min(cell.Bottom + 1, cell.Top + HeadingHeight() - 1);
    if (headingPressCol_ == dataCol && !headingPressOnButton_) {
        width += 1;
        bottomLimit -= 1;
    }
    record.ButtonRect = plat::Rect(start, cell.Top + 1, start + width, bottomLimit + 1);
}

void TtsBaseGrid::EnsureOwnFont(TtsCellDrawRecord& record)
{
    if (privateFont_ && record.Font == privateFont_.get())
        return;
    if (!privateFont_)
        privateFont_ = std::make_unique<plat::TFont>();
    if (record.Font != nullptr)
        privateFont_->Assign(record.Font);
    record.Font = privateFont_.get();
}

void TtsBaseGrid::ApplyDrawInfo(TtsCellDrawRecord& record)
{
    if (!HasDrawInfoHandler())
        return;
    // A handler that changes the font changes a copy, never a shared font.
    EnsureOwnFont(record);
    TtsDrawInfo info;
    info.Font = privateFont_.get();
    info.Color = record.Color;
    info.WordWrap = record.WordWrap;
    info.TransparentColor = record.TransparentColor;
    info.VertAlignment = record.VertAlignment;
    info.HorzAlignment = record.HorzAlignment;
    GetDrawInfo(record.DataCol, record.DataRow, info);
    if (info.HorzAlignment == htaDefault)
        info.HorzAlignment = htaLeft;
    record.Font = info.Font != nullptr ? info.Font : privateFont_.get();
    record.Color = info.Color;
    record.WordWrap = info.WordWrap;
    record.TransparentColor = info.TransparentColor;
    record.VertAlignment = info.VertAlignment;
    record.HorzAlignment = info.HorzAlignment;
}

Variant TtsBaseGrid::EmptyValueOf(TtsControlType controlType)
{
    switch (controlType) {
    case ctText: return Variant(std::string());
    case ctCheck: return Variant::Byte(plat::cbGrayed);
    case ctPicture: return Variant(0);
    default: return {};
    }
}

void TtsBaseGrid::PaintCellValue(TtsCellDrawRecord& record, bool selected)
{
    const Variant value = EmptyValueOf(record.ControlType);
    if (value.IsEmpty()) {
        FillDrawRecord(record, false);
        PaintEmptyCell(record, selected);
    } else {
        PaintCellContent(record, selected, value, nullptr);
    }
}

void TtsBaseGrid::PaintCellContent(TtsCellDrawRecord& record, bool selected, const Variant& value,
                                   const std::string* text)
{
    const int displayCol = record.DisplayCol;
    const int displayRow = record.DisplayRow;
    if (valueRequest_.active && valueRequest_.col == record.DataCol && valueRequest_.row == record.DataRow) {
        valueRequest_.value = text != nullptr ? Variant(*text) : value;
        return;
    }
    const TtsCol* column = GridCols().Item(record.DataCol);
    if ((column != nullptr && !column->Visible()) || !GetRowVisible(record.DataRow))
        return;
    const bool editorInCell = SyncEditorWithCell(record, selected, value, text);
    SelectCanvasTarget();
    if (!record.CellRect.IsEmpty()) {
        if (RectInClip(record.CellRect)) {
            FillDrawRecord(record, editorInCell);
            if (IsCurrentCell(displayCol, displayRow) && (showAfterPaint_ || record.EditorInCell))
                ApplyEditorAttributes(record);
            if (text != nullptr) {
                PaintTextCell(*text, record, selected);
            } else {
                switch (record.ControlType) {
                case ctText: PaintTextCell(value.IsEmptyOrNull() ? std::string() : value.AsString(), record, selected); break;
                case ctCheck: {
                    Variant checkValue;
                    NormalizeCheckValue(value, checkValue);
                    PaintCheckBoxCell(checkValue, record, selected);
                    break;
                }
                case ctPicture: {
                    TtsImageItem* entry = value.Type() == plat::TVarType::varString ? ImageOf(value) : nullptr;
                    plat::TBitmap* bitmap = entry != nullptr ? entry->Picture()
                                            : value.Type() == plat::TVarType::varObject
                                                ? dynamic_cast<plat::TBitmap*>(value.AsObject())
                                                : nullptr;
                    PaintPicture(bitmap, entry, record, selected);
                    break;
                }
                default: PaintEmptyCell(record, selected); break;
                }
            }
            if (record.EditorInCell)
                PaintCellEdge(record.ControlType, record, selected);
        } else if (IsCurrentCell(displayCol, displayRow)) {
            PaintFocusIfNeeded(displayCol, displayRow);
        }
    }
    lastContentPainted_ = {displayCol, displayRow};
}

TtsPaintCellState TtsBaseGrid::CellDrawState(int displayCol, int displayRow)
{
    TtsPaintCellState state;
    if (IsCurrentCell(displayCol, displayRow))
        state.Include(psCurrent);
    if (CellSelected(displayCol, displayRow))
        state.Include(psSelected);
    if (displayCol < FixedCols() || displayRow < FixedRows())
        state.Include(psFixed);
    return state;
}

}  // namespace grid

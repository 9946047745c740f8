#include "grid/support/customgrid/CustomGrid.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "grid/support/common/GridErrors.h"
#include "grid/support/customgrid/InplaceEdit.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/controls/EditMessages.h"
#include "platform/ui/core/ScrollBars.h"

namespace grid {

using plat::TRect;

TCustomGrid_ts::TCustomGrid_ts(plat::TComponent* owner) : TCustomGrid_ts(owner, ssBoth) {}

TCustomGrid_ts::TCustomGrid_ts(plat::TComponent* owner, TScrollStyle scrollBars)
    : plat::TCustomControl(owner), scrollBars_(scrollBars)
{
    fixedColor_ = plat::clBtnFace;
    SetControlStyle(plat::csCaptureMouse | plat::csOpaque | plat::csDoubleClicks);
    SetColor(plat::clWindow);
    SetTabStop(true);
    // Only what a resize uncovers is painted again, never the whole window.
    SetRedrawOnResize(false);
    ApplyWindowStyle();
    SetBounds(0, 0, colCount_ * defaultColWidth_, rowCount_ * defaultRowHeight_);
    ResetCells();
}

TCustomGrid_ts::~TCustomGrid_ts() = default;

void TCustomGrid_ts::ResetCells()
{
    topLeft_ = {fixedCols_, fixedRows_};
    current_ = topLeft_;
    anchor_ = topLeft_;
    if (options_.Contains(goRowSelect))
        anchor_.X = colCount_ - 1;
}

TGridRect TCustomGrid_ts::Selection() const
{
    return {std::min(current_.X, anchor_.X), std::min(current_.Y, anchor_.Y), std::max(current_.X, anchor_.X),
            std::max(current_.Y, anchor_.Y)};
}

// Counts and sizes.

void TCustomGrid_ts::SetColCount(int count)
{
    if (count == colCount_)
        return;
    count = std::max(count, 1);
    if (fixedCols_ >= count)
        fixedCols_ = count - 1;
    ChangeSize(count, rowCount_);
    if (options_.Contains(goRowSelect)) {
        anchor_.X = colCount_ - 1;
        InvalidateGrid();
    }
}

void TCustomGrid_ts::SetRowCount(int count)
{
    if (count == rowCount_)
        return;
    count = std::max(count, 1);
    if (fixedRows_ >= count)
        fixedRows_ = count - 1;
    ChangeSize(colCount_, count);
}

void TCustomGrid_ts::SetFixedCols(int count) { SetFixedCount(fixedCols_, count, colCount_, SFixedColTooBig); }

void TCustomGrid_ts::SetFixedRows(int count) { SetFixedCount(fixedRows_, count, rowCount_, SFixedRowTooBig); }

void TCustomGrid_ts::SetFixedCount(int& fixed, int count, int cells, const char* tooBig)
{
    if (count == fixed)
        return;
    if (count < 0)
        InvalidGridOp(SIndexOutOfRange);
    if (count >= cells)
        InvalidGridOp(tooBig);
    fixed = count;
    ResetCells();
    UpdateScrollRange();
    InvalidateGrid();
}

void TCustomGrid_ts::SetDefaultColWidth(int width)
{
    colWidths_.Clear();
    defaultColWidth_ = width;
    ColWidthsChangedNotify();
    InvalidateGrid();
}

void TCustomGrid_ts::SetDefaultRowHeight(int height)
{
    rowHeights_.Clear();
    defaultRowHeight_ = height;
    RowHeightsChangedNotify();
    InvalidateGrid();
}

int TCustomGrid_ts::GetColWidths(int index) const
{
    return index < colCount_ ? colWidths_.Value(index, defaultColWidth_) : defaultColWidth_;
}

int TCustomGrid_ts::GetRowHeights(int index) const
{
    return index < rowCount_ ? rowHeights_.Value(index, defaultRowHeight_) : defaultRowHeight_;
}

bool TCustomGrid_ts::GetTabStops(int index) const
{
    return index >= colCount_ || tabStops_.Value(index, 1) != 0;
}

void TCustomGrid_ts::SetColWidths(int index, int width)
{
    if (SetExtent(colWidths_, colCount_, defaultColWidth_, index, width))
        ColWidthsChangedNotify();
}

void TCustomGrid_ts::SetRowHeights(int index, int height)
{
    if (SetExtent(rowHeights_, rowCount_, defaultRowHeight_, index, height))
        RowHeightsChangedNotify();
}

bool TCustomGrid_ts::SetExtent(TGridExtents& extents, int count, int def, int index, int value)
{
    if (index < 0 || index >= count)
        InvalidGridOp(SIndexOutOfRange);
    extents.Create(count, def);
    if (extents.Value(index, def) == value)
        return false;
    extents.Set(index, value);
    InvalidateGrid();
    return true;
}

void TCustomGrid_ts::SetTabStops(int index, bool on)
{
    if (index < 0 || index >= colCount_)
        InvalidGridOp(SIndexOutOfRange);
    tabStops_.Create(colCount_, 1);
    tabStops_.Set(index, on ? 1 : 0);
}

void TCustomGrid_ts::SetGridLineWidth(int width)
{
    if (width == gridLineWidth_)
        return;
    gridLineWidth_ = width;
    InvalidateGrid();
}

void TCustomGrid_ts::SetOptions(TGridOptions options)
{
    if (options.Contains(goRowSelect))
        options.Exclude(goAlwaysShowEditor);
    if (options == options_)
        return;
    options_ = options;
    if (!editorMode_) {
        if (options_.Contains(goAlwaysShowEditor))
            SetEditorMode(true);
        else
            HideEditor();
    }
    if (options_.Contains(goRowSelect))
        MoveCurrent(current_.X, current_.Y, true, false);
    InvalidateGrid();
}

void TCustomGrid_ts::SetScrollBars(TScrollStyle style)
{
    if (style == scrollBars_)
        return;
    scrollBars_ = style;
    ApplyWindowStyle();
    UpdateScrollRange();
    InvalidateGrid();
}

void TCustomGrid_ts::SetBorderStyle(plat::TFormBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    ApplyWindowStyle();
    InvalidateGrid();
}

void TCustomGrid_ts::SetFixedColor(plat::TColor color)
{
    if (color == fixedColor_)
        return;
    fixedColor_ = color;
    InvalidateGrid();
}

void TCustomGrid_ts::ApplyWindowStyle()
{
    // A single border is the sunken client edge of three-dimensional controls.
    SetBorderWidth(borderStyle_ == plat::bsSingle ? 2 : 0);
    // A new window starts with empty bars; the scroll range shows those the
    // style allows once the window stands (not from the size changes on the way).
    updatingScrollRange_ = true;
    for (const int bar : {plat::SB_HORZ, plat::SB_VERT}) {
        plat::SetScrollRange(this, bar, 0, 0, false);
        SetBarVisible(bar, false);
    }
    updatingScrollRange_ = false;
}

// Changing the counts.

void TCustomGrid_ts::ChangeSize(int newColCount, int newRowCount)
{
    const int oldCols = colCount_;
    const int oldRows = rowCount_;
    const int oldFixedCols = fixedCols_;
    const int oldFixedRows = fixedRows_;
    TGridDrawInfo oldInfo;
    CalcDrawInfo(oldInfo);
    try {
        colCount_ = newColCount;
        rowCount_ = newRowCount;
        fixedCols_ = std::min(fixedCols_, colCount_ - 1);
        fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
        SizesChanged(oldCols, oldRows, oldInfo);
    } catch (...) {
        colCount_ = oldCols;
        rowCount_ = oldRows;
        fixedCols_ = oldFixedCols;
        fixedRows_ = oldFixedRows;
        SizesChanged(oldCols, oldRows, oldInfo);
        InvalidateGrid();
        throw;
    }
}

void TCustomGrid_ts::SizesChanged(int oldColCount, int oldRowCount, const TGridDrawInfo& oldInfo)
{
    colWidths_.SetCount(colCount_, defaultColWidth_);
    tabStops_.SetCount(colCount_, 1);
    rowHeights_.SetCount(rowCount_, defaultRowHeight_);

    current_.X = std::min(current_.X, colCount_ - 1);
    current_.Y = std::min(current_.Y, rowCount_ - 1);
    anchor_.X = std::min(anchor_.X, colCount_ - 1);
    anchor_.Y = std::min(anchor_.Y, rowCount_ - 1);

    const TGridCoord oldTopLeft = topLeft_;
    topLeft_.X = std::clamp(topLeft_.X, fixedCols_, std::max(fixedCols_, colCount_ - 1));
    topLeft_.Y = std::clamp(topLeft_.Y, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    if (topLeft_ != oldTopLeft) {
        InvalidateGrid();
    } else {
        TGridDrawInfo info;
        CalcDrawInfo(info);
        const int width = ClientWidth();
        const int height = ClientHeight();
        const int h1 = std::min(oldInfo.Horz.GridBoundary, info.Horz.GridBoundary);
        const int h2 = std::max(oldInfo.Horz.GridBoundary, info.Horz.GridBoundary);
        const int v1 = std::min(oldInfo.Vert.GridBoundary, info.Vert.GridBoundary);
        const int v2 = std::max(oldInfo.Vert.GridBoundary, info.Vert.GridBoundary);
        if (h1 != h2)
            InvalidateRect(plat::Rect(h1, 0, h2, height));
        if (v1 != v2)
            InvalidateRect(plat::Rect(0, v1, width, v2));
    }
    UpdateScrollRange();
    CountsChangedNotify(oldColCount, oldRowCount);
}

void TCustomGrid_ts::ShiftColsRows(int index, int amount, bool rows)
{
    const int count = rows ? rowCount_ : colCount_;
    if (amount < 0 && -amount > count - index)
        InvalidGridOp(STooManyDeleted);
    const int oldCols = colCount_;
    const int oldRows = rowCount_;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const TGridAxisDrawInfo& axis = rows ? info.Vert : info.Horz;
    const int start = index < axis.FixedCellCount || index >= axis.FirstGridCell ? axis.CellStart(index) : -1;
    int shift = 0;
    if (amount > 0)
        shift = amount * (rows ? defaultRowHeight_ : defaultColWidth_) + amount * axis.EffectiveLineWidth;
    else
        shift = -CellsExtent(rows, index, index - amount - 1);

    if (rows) {
        rowHeights_.Resize(index, amount, defaultRowHeight_);
        rowCount_ += amount;
    } else {
        colWidths_.Resize(index, amount, defaultColWidth_);
        tabStops_.Resize(index, amount, 1);
        colCount_ += amount;
    }

    const TGridCoord oldCurrent = current_;
    const auto shifted = [&](int pos, int first, int last) {
        if (pos >= index)
            pos = std::max(index, pos + amount);
        return std::clamp(pos, first, std::max(first, last));
    };
    if (rows) {
        current_.Y = shifted(current_.Y, 0, rowCount_ - 1);
        anchor_.Y = shifted(anchor_.Y, 0, rowCount_ - 1);
        topLeft_.Y = shifted(topLeft_.Y, fixedRows_, rowCount_ - 1);
    } else {
        current_.X = shifted(current_.X, 0, colCount_ - 1);
        anchor_.X = shifted(anchor_.X, 0, colCount_ - 1);
        topLeft_.X = shifted(topLeft_.X, fixedCols_, colCount_ - 1);
    }

    if (start >= 0) {
        const TRect area = rows ? plat::Rect(0, start, ClientWidth(), ClientHeight())
                                : plat::Rect(start, 0, ClientWidth(), ClientHeight());
        ScrollWindowEx(rows ? 0 : shift, rows ? shift : 0, &area, &area, true);
    }
    UpdateScrollRange();
    CountsChangedNotify(oldCols, oldRows);
    if (current_ != oldCurrent)
        MoveCurrent(current_.X, current_.Y, true, true);
}

int TCustomGrid_ts::CellsExtent(bool rows, int from, int to) const
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const TGridAxisDrawInfo& axis = rows ? info.Vert : info.Horz;
    int sum = 0;
    for (int i = from; i <= to; ++i)
        sum += axis.GetExtent(i) + axis.EffectiveLineWidth;
    return sum;
}

// The current cell and moving columns and rows.

void TCustomGrid_ts::MoveCurrent(int col, int row, bool moveAnchor, bool show)
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_)
        InvalidGridOp(SIndexOutOfRange);
    if (!CanSelectCell(col, row))
        return;
    const TGridRect oldSel = Selection();
    const TGridCoord oldCurrent = current_;
    current_ = {col, row};
    if (!options_.Contains(goAlwaysShowEditor))
        HideEditor();
    if (moveAnchor || !options_.Contains(goRangeSelect))
        anchor_ = current_;
    if (options_.Contains(goRowSelect)) {
        anchor_.X = colCount_ - 1;
        current_.X = fixedCols_;
    }
    if (show)
        ClampInView(current_.X, current_.Y);
    InvalidateSelectionChange(oldSel, Selection());
    InvalidateOneCell(oldCurrent.X, oldCurrent.Y);
    InvalidateOneCell(current_.X, current_.Y);
}

void TCustomGrid_ts::ClampInView(int col, int row)
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const bool colShows = col < fixedCols_ || (col >= topLeft_.X && col <= info.Horz.LastFullVisibleCell);
    const bool rowShows = row < fixedRows_ || (row >= topLeft_.Y && row <= info.Vert.LastFullVisibleCell);
    if (colShows && rowShows)
        return;
    Update();
    const TGridCoord previous = topLeft_;
    if (col >= fixedCols_) {
        if (col < topLeft_.X)
            topLeft_.X = col;
        else if (col > info.Horz.LastFullVisibleCell)
            topLeft_.X = info.Horz.LargestTopLeftFor(col);
    }
    if (row >= fixedRows_) {
        if (row < topLeft_.Y)
            topLeft_.Y = row;
        else if (row > info.Vert.LastFullVisibleCell)
            topLeft_.Y = info.Vert.LargestTopLeftFor(row);
    }
    if (topLeft_ != previous)
        AfterTopLeftShift(previous);
}

namespace {

// Where a position goes when the item at from moves to to.
int MovedPosition(int pos, int from, int to)
{
    if (pos == from)
        return to;
    if (from < to && pos > from && pos <= to)
        return pos - 1;
    if (to < from && pos >= to && pos < from)
        return pos + 1;
    return pos;
}

}  // namespace

void TCustomGrid_ts::MoveColumn(int from, int to)
{
    if (from == to)
        return;
    if (from < 0 || to < 0 || from >= colCount_ || to >= colCount_)
        InvalidGridOp(SIndexOutOfRange);
    colWidths_.Move(from, to);
    tabStops_.Move(from, to);
    current_.X = MovedPosition(current_.X, from, to);
    anchor_.X = MovedPosition(anchor_.X, from, to);
    if (editorCol_ >= 0)
        editorCol_ = MovedPosition(editorCol_, from, to);
    InvalidateCellRange({std::min(from, to), 0, std::max(from, to), rowCount_ - 1});
    ColMovedNotify(from, to);
    if (colWidths_.Exists())
        ColWidthsChangedNotify();
    UpdateEditor();
}

void TCustomGrid_ts::MoveRow(int from, int to)
{
    if (from == to)
        return;
    if (from < 0 || to < 0 || from >= rowCount_ || to >= rowCount_)
        InvalidGridOp(SIndexOutOfRange);
    rowHeights_.Move(from, to);
    current_.Y = MovedPosition(current_.Y, from, to);
    anchor_.Y = MovedPosition(anchor_.Y, from, to);
    if (editorRow_ >= 0)
        editorRow_ = MovedPosition(editorRow_, from, to);
    InvalidateCellRange({0, std::min(from, to), colCount_ - 1, std::max(from, to)});
    RowMovedNotify(from, to);
    if (rowHeights_.Exists())
        RowHeightsChangedNotify();
    UpdateEditor();
}

void TCustomGrid_ts::RemoveColumnAt(int index)
{
    MoveColumn(index, colCount_ - 1);
    SetColCount(colCount_ - 1);
}

void TCustomGrid_ts::RemoveRowAt(int index)
{
    MoveRow(index, rowCount_ - 1);
    SetRowCount(rowCount_ - 1);
}

// Overridable notifications and their base behaviour.

bool TCustomGrid_ts::CanSelectCell(int, int) { return true; }
bool TCustomGrid_ts::EditAcceptsChar(char) { return true; }
bool TCustomGrid_ts::GridAcceptsKey(std::uint16_t, plat::TShiftState) { return true; }
bool TCustomGrid_ts::EditModifyAllowed() { return editModify_; }
std::string TCustomGrid_ts::EditTextOf(int, int) { return {}; }
void TCustomGrid_ts::StoreEditText(int, int, const std::string&) {}
int TCustomGrid_ts::EditMaxLength() { return 0; }
std::string TCustomGrid_ts::EditMaskOf(int, int) { return {}; }
void TCustomGrid_ts::ColMovedNotify(int, int) {}
void TCustomGrid_ts::RowMovedNotify(int, int) {}
void TCustomGrid_ts::CountsChangedNotify(int, int) {}
void TCustomGrid_ts::TopLeftShifted() { UpdateEditor(); }

void TCustomGrid_ts::ColWidthsChangedNotify()
{
    UpdateScrollRange();
    UpdateEditor();
}

void TCustomGrid_ts::RowHeightsChangedNotify()
{
    UpdateScrollRange();
    UpdateEditor();
}

bool TCustomGrid_ts::BeginColumnDrag(int&, int&) { return true; }
bool TCustomGrid_ts::CheckColumnDrag(int&, int&) { return true; }
bool TCustomGrid_ts::EndColumnDrag(int&, int&) { return true; }
bool TCustomGrid_ts::BeginRowDrag(int&, int&) { return true; }
bool TCustomGrid_ts::CheckRowDrag(int&, int&) { return true; }
bool TCustomGrid_ts::EndRowDrag(int&, int&) { return true; }

void TCustomGrid_ts::TimedScrollStep(TScrollDirections directions)
{
    TGridCoord target = anchor_;
    if (directions.Contains(sdLeft) && target.X > fixedCols_)
        --target.X;
    if (directions.Contains(sdRight) && target.X < colCount_ - 1)
        ++target.X;
    if (directions.Contains(sdUp) && target.Y > fixedRows_)
        --target.Y;
    if (directions.Contains(sdDown) && target.Y < rowCount_ - 1)
        ++target.Y;
    if (target != anchor_)
        MoveAnchor(target);
}

void TCustomGrid_ts::MoveAnchor(TGridCoord cell)
{
    if (!options_.Contains(goRangeSelect)) {
        MoveCurrent(cell.X, cell.Y, true, true);
        return;
    }
    const TGridRect oldSel = Selection();
    anchor_ = cell;
    if (options_.Contains(goRowSelect))
        anchor_.X = colCount_ - 1;
    ClampInView(cell.X, cell.Y);
    InvalidateSelectionChange(oldSel, Selection());
}

void TCustomGrid_ts::NotifyFormDesigner()
{
    // Forms are not designed in this program: there is no designer to tell.
}

// Window and streaming.

unsigned TCustomGrid_ts::DialogCode() const
{
    unsigned code = plat::DLGC_WANTARROWS;
    if (options_.Contains(goRowSelect))
        return code;
    if (options_.Contains(goTabs))
        code |= plat::DLGC_WANTTAB;
    if (options_.Contains(goEditing))
        code |= plat::DLGC_WANTCHARS;
    return code;
}

void TCustomGrid_ts::WndProc(plat::TMessage& message)
{
    switch (message.Msg) {
    case plat::WM_GETDLGCODE:
        message.Result = static_cast<plat::LRESULT>(DialogCode());
        return;
    case plat::WM_HSCROLL:
    case plat::WM_VSCROLL:
        ScrollBarMessage(message.Msg == plat::WM_VSCROLL ? plat::SB_VERT : plat::SB_HORZ,
                         plat::LoWord(message.WParam), static_cast<std::int16_t>(plat::HiWord(message.WParam)));
        return;
    case plat::WM_SETCURSOR:
        SetCursorMessage(message);
        return;
    case plat::WM_CHAR:
        // Typing into the grid starts editing with that character.
        if (options_.Contains(goEditing) &&
            (message.WParam == plat::VK_BACK || (message.WParam & 0xFF) >= 0x20)) {
            ShowEditor();
            if (editor_ != nullptr)
                plat::PostMessage(editor_, plat::WM_CHAR, message.WParam & 0xFF, 0);
            return;
        }
        break;
    case plat::WM_COMMAND:
        if (editor_ != nullptr && message.LParam == reinterpret_cast<plat::LPARAM>(editor_) &&
            plat::HiWord(message.WParam) == plat::EN_CHANGE)
            EditorChanged();
        return;
    case plat::WM_TIMER:
        if (message.WParam == 1)
            TimerStep();
        return;
    case plat::CM_CANCELMODE:
        if (editor_ != nullptr)
            editor_->Perform(plat::CM_CANCELMODE);
        break;
    default:
        break;
    }
    plat::TCustomControl::WndProc(message);
    switch (message.Msg) {
    case plat::WM_CANCELMODE:
    case plat::CM_CANCELMODE:
        CancelMode();
        break;
    case plat::WM_SETFOCUS:
    case plat::WM_KILLFOCUS:
        FocusMessage(message);
        break;
    case plat::WM_LBUTTONDOWN:
        if (editor_ != nullptr)
            editor_->GridClicked();
        break;
    case plat::WM_SIZE:
        UpdateScrollRange();
        break;
    case plat::CM_VISIBLECHANGED:
        if (Visible())
            UpdateScrollRange();
        break;
    default:
        break;
    }
}

namespace {

void WriteExtents(plat::TStream& stream, const TGridExtents& extents, int count, int def)
{
    for (int i = 0; i < count; ++i) {
        const std::int32_t value = extents.Value(i, def);
        stream.WriteBuffer(&value, sizeof value);
    }
}

// The widest column or tallest row a stream may give; the grid's pixel arithmetic
// adds sizes up, and a hostile value must not reach it.
constexpr std::int32_t kMaxStoredExtent = 32767;

// The values a stream holds, of which a grid takes as many as it has columns
// (rows): a layout saved with more of them must not write past the end. A size
// outside 0 to kMaxStoredExtent is a stream error naming the property, raised
// before any size is taken.
std::vector<std::int32_t> ReadExtents(plat::TStream& stream, const std::string& property)
{
    std::vector<std::int32_t> values(static_cast<std::size_t>((stream.Size() - stream.Position()) / 4));
    for (auto& value : values) {
        stream.ReadBuffer(&value, sizeof value);
        if (value < 0 || value > kMaxStoredExtent)
            throw plat::EReadError("Valor inválido da propriedade " + property + ": " + std::to_string(value));
    }
    return values;
}

}  // namespace

void TCustomGrid_ts::DeclareStreamProperties(plat::TFiler& filer)
{
    plat::TCustomControl::DeclareStreamProperties(filer);
    if (!saveSizes_)
        return;
    // One value per column (row): the counts must be read before the sizes.
    filer.DefineBinaryProperty(
        "ColWidths",
        [this](plat::TStream& s) {
            const auto values = ReadExtents(s, "ColWidths");
            for (int i = 0; i < std::min(colCount_, static_cast<int>(values.size())); ++i)
                SetColWidths(i, values[static_cast<std::size_t>(i)]);
        },
        [this](plat::TStream& s) { WriteExtents(s, colWidths_, colCount_, defaultColWidth_); }, colWidths_.Exists());
    filer.DefineBinaryProperty(
        "RowHeights",
        [this](plat::TStream& s) {
            const auto values = ReadExtents(s, "RowHeights");
            for (int i = 0; i < std::min(rowCount_, static_cast<int>(values.size())); ++i)
                SetRowHeights(i, values[static_cast<std::size_t>(i)]);
        },
        [this](plat::TStream& s) { WriteExtents(s, rowHeights_, rowCount_, defaultRowHeight_); },
        rowHeights_.Exists());
}

}  // namespace grid

// The mouse of a grid base used on its own: the grid state machine of
// selecting, sizing and moving, its timer, the sizing cursor, and the focus
// and cancel messages that end or follow it.
#include <algorithm>

#include "grid/support/customgrid/CustomGrid.h"
#include "grid/support/customgrid/InplaceEdit.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/core/application/WindowTimers.h"

namespace grid {

namespace {

// Timer 1 drives auto-scrolling while selecting or moving.
constexpr unsigned ScrollTimer = 1;
constexpr unsigned ScrollTimerMs = 60;
constexpr int MoveIndicatorWidth = 5;

}  // namespace

void TCustomGrid_ts::MouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    GridMouseDown(button, shift, x, y);
}

void TCustomGrid_ts::MouseMove(plat::TShiftState shift, int x, int y) { GridMouseMove(shift, x, y); }

void TCustomGrid_ts::MouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    GridMouseUp(button, shift, x, y);
}

void TCustomGrid_ts::GridMouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    HideEdit();
    if (!Designing() && (CanFocus() || ParentForm() == nullptr)) {
        SetFocus();
        if (!GridFocused()) {
            if (plat::GetCapture() == this)
                plat::ReleaseCapture();
            return;
        }
    }
    if (button == plat::mbLeft && (shift & plat::ssDouble)) {
        DblClick();
    } else if (button == plat::mbLeft) {
        TGridDrawInfo info;
        CalcDrawInfo(info);
        gridState_ = FindSizingZone(x, y, info, sizingIndex_, sizingPos_, sizingOfs_);
        if (gridState_ != gsNormal) {
            Update();
            DrawSizingLine(info);
            return;
        }
        const TGridCoord hit = CellAtPoint(x, y);
        if (hit.X >= fixedCols_ && hit.Y >= fixedRows_) {
            if (options_.Contains(goEditing)) {
                if (hit == current_) {
                    ShowEditor();
                } else {
                    MoveCurrent(hit.X, hit.Y, true, true);
                    UpdateEditor();
                }
                Click();
            } else {
                gridState_ = gsSelecting;
                plat::SetTimer(this, ScrollTimer, ScrollTimerMs);
                if (shift & plat::ssShift)
                    MoveAnchor(hit);
                else
                    MoveCurrent(hit.X, hit.Y, true, true);
            }
        } else {
            const bool rowDrag = options_.Contains(goRowMoving) && hit.X >= 0 && hit.X < fixedCols_ &&
                                 hit.Y >= fixedRows_;
            const bool colDrag = !rowDrag && options_.Contains(goColMoving) && hit.Y >= 0 && hit.Y < fixedRows_ &&
                                 hit.X >= fixedCols_;
            if (rowDrag || colDrag) {
                moveIndex_ = rowDrag ? hit.Y : hit.X;
                movePos_ = moveIndex_;
                if (rowDrag ? BeginRowDrag(moveIndex_, movePos_) : BeginColumnDrag(moveIndex_, movePos_)) {
                    gridState_ = rowDrag ? gsRowMoving : gsColMoving;
                    Update();
                    DrawMove();
                    plat::SetTimer(this, ScrollTimer, ScrollTimerMs);
                }
            }
        }
    }
    try {
        plat::TCustomControl::MouseDown(button, shift, x, y);
    } catch (...) {
        CancelMode();
        throw;
    }
}

void TCustomGrid_ts::GridMouseMove(plat::TShiftState shift, int x, int y)
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    switch (gridState_) {
    case gsSelecting: {
        const TGridCoord hit = CellAtPoint(x, y);
        if (hit.X >= fixedCols_ && hit.Y >= fixedRows_ && hit.X <= info.Horz.LastFullVisibleCell + 1 &&
            hit.Y <= info.Vert.LastFullVisibleCell + 1 && hit != anchor_)
            MoveAnchor(hit);
        break;
    }
    case gsRowSizing:
    case gsColSizing:
        DrawSizingLine(info);
        sizingPos_ = (gridState_ == gsRowSizing ? y : x) + sizingOfs_;
        DrawSizingLine(info);
        break;
    case gsColMoving:
        MoveAndScroll(x, false);
        break;
    case gsRowMoving:
        MoveAndScroll(y, true);
        break;
    case gsNormal:
        break;
    }
    plat::TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid_ts::GridMouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    struct BackToNormal {
        TGridState& state;
        ~BackToNormal() { state = gsNormal; }
    } backToNormal{gridState_};
    switch (gridState_) {
    case gsSelecting:
        GridMouseMove(shift, x, y);
        plat::KillTimer(this, ScrollTimer);
        UpdateEditor();
        Click();
        break;
    case gsRowSizing:
    case gsColSizing: {
        TGridDrawInfo info;
        CalcDrawInfo(info);
        DrawSizingLine(info);
        const bool rows = gridState_ == gsRowSizing;
        sizingPos_ = (rows ? y : x) + sizingOfs_;
        const int size = ResizedExtent(rows ? info.Vert : info.Horz);
        // A cell dragged shut would be lost from sight: such a release changes nothing.
        if (size > 1) {
            if (rows)
                SetRowHeights(sizingIndex_, size);
            else
                SetColWidths(sizingIndex_, size);
            NotifyFormDesigner();
        }
        break;
    }
    case gsColMoving:
    case gsRowMoving: {
        DrawMove();
        plat::KillTimer(this, ScrollTimer);
        const bool rows = gridState_ == gsRowMoving;
        if ((rows ? EndRowDrag(moveIndex_, movePos_) : EndColumnDrag(moveIndex_, movePos_)) &&
            moveIndex_ != movePos_) {
            if (rows)
                MoveRow(moveIndex_, movePos_);
            else
                MoveColumn(moveIndex_, movePos_);
            NotifyFormDesigner();
        }
        UpdateEditor();
        break;
    }
    case gsNormal:
        UpdateEditor();
        break;
    }
    plat::TCustomControl::MouseUp(button, shift, x, y);
}

int TCustomGrid_ts::ResizedExtent(const TGridAxisDrawInfo& axis) const
{
    // The sized cell is fixed or visible: its start is a sum of the cells before it as shown.
    int start = 0;
    const int first = sizingIndex_ < axis.FixedCellCount ? 0 : axis.FirstGridCell;
    if (sizingIndex_ >= axis.FixedCellCount)
        start = axis.FixedBoundary;
    for (int i = first; i < sizingIndex_; ++i)
        start += axis.GetExtent(i) + axis.EffectiveLineWidth;
    return sizingPos_ - start;
}

void TCustomGrid_ts::MoveAndScroll(int mouse, bool rows)
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const TGridAxisDrawInfo* axis = rows ? &info.Vert : &info.Horz;
    int hit = axis->CellAt(mouse);
    if (hit == movePos_ || (movePos_ == axis->FixedCellCount && mouse < axis->FixedBoundary) ||
        (movePos_ == axis->GridCellCount - 1 && mouse > axis->GridBoundary))
        return;
    DrawMove();
    if (mouse < axis->FixedBoundary) {
        if (axis->FirstGridCell > axis->FixedCellCount) {
            ScrollFor(rows, plat::SB_LINEUP, 0);
            Update();
            CalcDrawInfo(info);
        }
        hit = axis->FirstGridCell;
    } else if (mouse >= axis->FullVisBoundary) {
        if (movePos_ == axis->LastFullVisibleCell && axis->LastFullVisibleCell < axis->GridCellCount - 1) {
            ScrollFor(rows, plat::SB_LINEDOWN, 0);
            Update();
            CalcDrawInfo(info);
        }
        hit = axis->LastFullVisibleCell;
    } else if (hit < 0) {
        hit = movePos_;
    }
    if (rows ? CheckRowDrag(moveIndex_, hit) : CheckColumnDrag(moveIndex_, hit))
        movePos_ = hit;
    DrawMove();
}

void TCustomGrid_ts::TimerStep()
{
    if (gridState_ != gsSelecting && gridState_ != gsColMoving && gridState_ != gsRowMoving)
        return;
    const plat::TPoint p = ScreenToClient(plat::GetCursorPos());
    if (gridState_ == gsColMoving) {
        MoveAndScroll(p.X, false);
        return;
    }
    if (gridState_ == gsRowMoving) {
        MoveAndScroll(p.Y, true);
        return;
    }
    TGridDrawInfo info;
    CalcDrawInfo(info);
    TScrollDirections directions;
    if (p.X < info.Horz.FixedBoundary)
        directions.Include(sdLeft);
    else if (p.X > info.Horz.GridBoundary)
        directions.Include(sdRight);
    if (p.Y < info.Vert.FixedBoundary)
        directions.Include(sdUp);
    else if (p.Y > info.Vert.GridBoundary)
        directions.Include(sdDown);
    if (!directions.Empty())
        TimedScrollStep(directions);
}

void TCustomGrid_ts::CancelMode()
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    switch (gridState_) {
    case gsSelecting:
        plat::KillTimer(this, ScrollTimer);
        break;
    case gsRowSizing:
    case gsColSizing:
        DrawSizingLine(info);
        break;
    case gsRowMoving:
    case gsColMoving:
        DrawMove();
        plat::KillTimer(this, ScrollTimer);
        break;
    case gsNormal:
        break;
    }
    gridState_ = gsNormal;
}

void TCustomGrid_ts::XorLine(bool horizontal, int pos, int width, int length)
{
    plat::TCanvas& canvas = Canvas();
    plat::TPen saved;
    saved.Assign(&canvas.Pen());
    canvas.Pen().SetColor(plat::clWhite);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(plat::psDot);
    canvas.Pen().SetMode(plat::pmXor);
    for (int i = 0; i < width; ++i) {
        const int at = pos - width / 2 + i;
        if (horizontal) {
            canvas.MoveTo(0, at);
            canvas.LineTo(length, at);
        } else {
            canvas.MoveTo(at, 0);
            canvas.LineTo(at, length);
        }
    }
    canvas.Pen().Assign(&saved);
}

void TCustomGrid_ts::DrawSizingLine(const TGridDrawInfo& info)
{
    if (gridState_ == gsRowSizing)
        XorLine(true, sizingPos_, 1, info.Horz.GridBoundary);
    else if (gridState_ == gsColSizing)
        XorLine(false, sizingPos_, 1, info.Vert.GridBoundary);
}

void TCustomGrid_ts::DrawMove()
{
    const bool rows = gridState_ == gsRowMoving;
    const plat::TRect r = rows ? CellRect(0, movePos_) : CellRect(movePos_, 0);
    const bool after = movePos_ > moveIndex_;
    if (rows)
        XorLine(true, after ? r.Bottom : r.Top, MoveIndicatorWidth, ClientWidth());
    else
        XorLine(false, after ? r.Right : r.Left, MoveIndicatorWidth, ClientHeight());
}

void TCustomGrid_ts::SetCursorMessage(plat::TMessage& message)
{
    TGridState state = gridState_;
    if (plat::LoWord(static_cast<plat::WPARAM>(message.LParam)) == plat::HTCLIENT) {
        hitTest_ = ScreenToClient(plat::GetCursorPos());
        if (state == gsNormal) {
            TGridDrawInfo info;
            CalcDrawInfo(info);
            int index = 0;
            int pos = 0;
            int ofs = 0;
            state = FindSizingZone(hitTest_.X, hitTest_.Y, info, index, pos, ofs);
        }
    } else {
        state = gsNormal;
    }
    if (state == gsRowSizing || state == gsColSizing) {
        plat::ShowCursor(this, state == gsRowSizing ? plat::crVSplit : plat::crHSplit);
        message.Result = 1;
        return;
    }
    plat::TCustomControl::WndProc(message);
}

void TCustomGrid_ts::FocusMessage(plat::TMessage& message)
{
    const auto* other = reinterpret_cast<const plat::TWinControl*>(message.WParam);
    const bool editorTakesPart = editor_ != nullptr && other == editor_;
    if (message.Msg == plat::WM_SETFOCUS) {
        if (!editorTakesPart) {
            InvalidateCellRange(Selection());
            UpdateEditor();
        }
        return;
    }
    InvalidateCellRange(Selection());
    if (editor_ != nullptr && !editorTakesPart)
        HideEdit();
}

}  // namespace grid

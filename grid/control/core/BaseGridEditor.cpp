// Where the in-cell editor stands and when. The grid keeps one adapter active,
// the one of the current cell's control type. Showing the editor places and
// configures that control on the current cell while it is still invisible;
// the current cell is then painted with the control's look, and the paint that
// drew it makes the control visible and focuses it, so the cell never flickers
// between its painted and its edited look. Every move hides the control and
// shows it again on the new cell.
#include <algorithm>
#include <utility>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/incell/DefaultGridControl.h"
#include "grid/control/incell/EditGridControl.h"
#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/core/Messages.h"

namespace grid {

using plat::TColor;

// --- the adapters ----------------------------------------------------------

namespace {

// A handler that hands an editor's event to the grid's own method. It holds the
// grid alone, so the event's function keeps it in place: two adapters of every
// grid bind some twenty handlers each, and a bound member pointer would take a
// block of memory apiece.
template <auto Method>
auto ToGrid(TtsBaseGrid* grid)
{
    return [grid](auto&&... args) { return (grid->*Method)(std::forward<decltype(args)>(args)...); };
}

// The grid's client point (x, y) in the control's own client; false where it lies
// outside the control (in the cell's margin beside it, say).
bool PointInControl(TtsBaseGrid& grid, TtsCustomGridControl& control, int x, int y, plat::TPoint& at)
{
    at = control.ScreenToClient(grid.ClientToScreen(plat::TPoint{x, y}));
    return at.X >= 0 && at.Y >= 0 && at.X < control.GetWidth() && at.Y < control.GetHeight();
}

}  // namespace

void TtsBaseGrid::CreateCellControls()
{
    editAdapter_ = std::make_unique<TtsEditGridControl>(this);
    editAdapter_->SetGrid(this);
    editAdapter_->SetTop(-(editAdapter_->GetHeight() + 1));
    editAdapter_->SetLeftOffset(3);
    editAdapter_->SetCursor(Cursor());
    BindEditorHandlers(*editAdapter_);

    checkAdapter_ = std::make_unique<TtsCheckGridControl>(this);
    checkAdapter_->SetGrid(this);
    checkAdapter_->SetTop(-(checkAdapter_->GetHeight() + 1));
    checkAdapter_->SetLeftOffset(3);
    checkAdapter_->SetCursor(Cursor());
    checkBoxStyle_ = stCheck;
    checkAdapter_->SetAllowGrayed(false);
    checkAdapter_->SetCheckBoxStyle(checkBoxStyle_);
    checkAdapter_->SetCheckBoxValues(checkBoxValues_);
    BindEditorHandlers(*checkAdapter_);

    // The controls that edit stand on the grid from the start; the platform
    // makes their windows with the grid's.
    editAdapter_->SetParent(this);
    checkAdapter_->SetParent(this);
    activeControl_ = editAdapter_.get();
}

void TtsBaseGrid::BindEditorHandlers(TtsCustomGridControl& control)
{
    control.SetOnAfterKeyDown(ToGrid<&TtsBaseGrid::EditorProcessKey>(this));
    control.SetOnAfterKeyPress(ToGrid<&TtsBaseGrid::EditorKeyChar>(this));
    control.SetOnChange(ToGrid<&TtsBaseGrid::EditorChanged>(this));
    control.SetOnEdited([this](plat::TObject*, bool edited, bool byUser, bool fromKeyboard) {
        NoteCellModified(edited, byUser, fromKeyboard);
    });
    control.SetOnStartEdit(ToGrid<&TtsBaseGrid::EditorStartEdit>(this));
    control.SetOnReadOnlyQuery(ToGrid<&TtsBaseGrid::EditorReadOnlyQuery>(this));
    control.SetOnExitEdit(ToGrid<&TtsBaseGrid::EditorExit>(this));
    control.SetOnKeyDown(ToGrid<&TtsBaseGrid::EditorKeyDown>(this));
    control.SetOnKeyUp(ToGrid<&TtsBaseGrid::EditorKeyUp>(this));
    control.SetOnKeyPress(ToGrid<&TtsBaseGrid::EditorKeyPress>(this));
    control.SetOnClick(ToGrid<&TtsBaseGrid::EditorClick>(this));
    control.SetOnDblClick(ToGrid<&TtsBaseGrid::EditorDblClick>(this));
    control.SetOnMouseDown(ToGrid<&TtsBaseGrid::EditorMouseDown>(this));
    control.SetOnMouseUp(ToGrid<&TtsBaseGrid::EditorMouseUp>(this));
    control.SetOnMouseMove(ToGrid<&TtsBaseGrid::EditorMouseMove>(this));
    control.SetOnDragDrop(ToGrid<&TtsBaseGrid::EditorDragDrop>(this));
    control.SetOnDragOver(ToGrid<&TtsBaseGrid::EditorDragOver>(this));
    control.SetOnEndDrag(ToGrid<&TtsBaseGrid::EditorEndDrag>(this));
    control.SetOnStartDrag(ToGrid<&TtsBaseGrid::EditorStartDrag>(this));
    control.SetOnKillFocus(ToGrid<&TtsBaseGrid::EditorKillFocus>(this));
    control.SetOnWantsEscape(ToGrid<&TtsBaseGrid::EditorWantsEscape>(this));
    control.SetOnInvalidKeys(ToGrid<&TtsBaseGrid::EditorInvalidKeys>(this));
    control.SetOnTextResized(ToGrid<&TtsBaseGrid::EditorTextResized>(this));
}

TtsCustomGridControl* TtsBaseGrid::GetEditControl(TtsControlType controlType) const
{
    switch (controlType) {
    case ctText: return editAdapter_.get();
    case ctCheck: return checkAdapter_.get();
    case ctPicture: return DefaultAdapter(pictureAdapter_);
    default: return DefaultAdapter(noneAdapter_);
    }
}

TtsCustomGridControl* TtsBaseGrid::DefaultAdapter(std::unique_ptr<TtsDefaultGridControl>& adapter) const
{
    // A grid without in-cell controls (one made to hold settings) has none of these either.
    // Asked of a const grid all the same: the adapter is the grid's own from the start, only
    // made late, and its control is the grid's component like the edit and check boxes.
    if (!adapter && editAdapter_ && !Destroying())
        adapter = std::make_unique<TtsDefaultGridControl>(const_cast<TtsBaseGrid*>(this));
    return adapter.get();
}

void TtsBaseGrid::WindowCreated()
{
    TCustomGrid_ts::WindowCreated();
    if (activeControl_ == nullptr)
        return;
    activeControl_->Hide();
    ResetEditorSelectMode();
    ShowCellEditor();
}

// --- whether an editor may stand on the current cell --------------------------

bool TtsBaseGrid::CurrentCellInView() const
{
    const int col = Col();
    const int row = Row();
    const bool rowShows = row < FixedRows() || (row >= TopRow() && row <= LastVisibleRow());
    const bool colShows = col < FixedCols() || (col >= LeftCol() && col <= LastVisibleCol());
    return rowShows && colShows && col >= 1 && row >= 1;
}

bool TtsBaseGrid::EditorAllowed()
{
    return ColSelection().Count() == 0 && (gridMode_ == gmEdit || gridMode_ == gmEditInsert) && !CurrentReadOnly() &&
           !CurrentSelected();
}

bool TtsBaseGrid::EditorShowable() { return !InDesignMode() && CurrentCellInView() && EditorAllowed(); }

bool TtsBaseGrid::IsEditing() const
{
    auto* self = const_cast<TtsBaseGrid*>(this);
    return CanShowEditor() && editing_ && self->EditorAllowed();
}

bool TtsBaseGrid::EditorHasFocus() const
{
    // A press of the grid that is still down on the current cell may yet become
    // a drag: the editor it showed takes the focus only once it is released.
    const bool pressStillDown = pressedByGrid_ && mouseDownCell_.X == Col() && mouseDownCell_.Y == Row();
    if (activeControl_ == nullptr || InDesignMode() || !activeControl_->GetVisible() || GridKeyStillDown() ||
        pressStillDown)
        return false;
    return Focused() || activeControl_->Focused();
}

// --- hiding and showing --------------------------------------------------------

void TtsBaseGrid::HideEditorControl(bool repaint)
{
    if (!HandleAllocated() || Updating() || activeControl_ == nullptr || hidingControl_)
        return;
    hidingControl_ = true;
    const bool hadFocus = activeControl_->Focused();
    const plat::TPoint corner{activeControl_->GetLeft(), activeControl_->GetTop()};
    activeControl_->Hide();
    if (hadFocus && Visible())
        FocusGrid();
    parkedForShow_ = !repaint;
    if (repaint) {
        const TGridCoord cell = XYToCell(corner.X, corner.Y);
        if (cell.X >= 0 && cell.Y >= 0 && !Painting())
            InvalidateOneCell(std::max(cell.X, 1), std::max(cell.Y, 1));
    }
    hidingControl_ = false;
}

void TtsBaseGrid::HideCellEditor(bool repaint)
{
    if (InDesignMode() || !HandleAllocated() || Updating() || Destroying())
        return;
    editorPending_ = true;
    editorShown_ = false;
    HideEditorControl(repaint);
}

bool TtsBaseGrid::HideEditorIfShown(bool force)
{
    const bool wasShown = editorShown_;
    if (!Updating() && (force || editorShown_))
        HideCellEditor(force);
    return wasShown;
}

void TtsBaseGrid::RefreshEditor()
{
    if (Destroying() || activeControl_ == nullptr)
        return;
    HideEditorIfShown(true);
    ShowCellEditor();
}

void TtsBaseGrid::ParkEditorControl()
{
    activeControl_->SetLeft(-activeControl_->GetWidth());
    activeControl_->SetTop(-activeControl_->GetHeight());
}

void TtsBaseGrid::ShowCellEditor()
{
    if (InDesignMode() || !HandleAllocated() || Updating() || Destroying() || activeControl_ == nullptr)
        return;
    editorPending_ = false;
    if (!EditorShowable()) {
        // A cell no editor shows still changes its kind of editor: the value
        // the old one loaded goes with it, or the cell shows it as its own.
        // The control takes the cell's settings all the same (whether it takes
        // typing): a key that brings the cell back into view types into it
        // before any paint places it.
        SelectEditorControl(CurrentControlType());
        UpdateEditorControl(*activeControl_);
        ParkEditorControl();
        ApplyEditorMask();
        return;
    }
    const bool wasShown = editorShown_;
    editorShown_ = true;
    SelectEditorControl(CurrentControlType());
    if (activeControl_->GetVisible() || wasShown) {
        // The control leaves the cell it stood on, which shows its value again.
        const TGridCoord old = XYToCell(activeControl_->GetLeft(), activeControl_->GetTop());
        HideEditorControl(false);
        if (!movedWithoutRepaint_ && old.X >= 1 && old.Y >= 1 && !IsCurrentCell(old.X, old.Y) && !Painting())
            InvalidateOneCell(old.X, old.Y);
    }
    UpdateEditorControl(*activeControl_);
    ApplyEditorMask();
    if (!Painting())
        InvalidateOneCell(Col(), Row());
    movedWithoutRepaint_ = false;
}

void TtsBaseGrid::ActivateEditor()
{
    if (InDesignMode() || !HandleAllocated() || activeControl_ == nullptr)
        return;
    if ((gridMode_ != gmEdit && gridMode_ != gmEditInsert) || !editing_)
        return;
    if (!CurrentCellInView())
        return;
    editorShown_ = true;
    activeControl_->SetVisible(true);
    if (EditorHasFocus() && !InEnter())
        activeControl_->SetFocus();
    activeControl_->Repaint();
}

void TtsBaseGrid::SelectEditorControl(TtsControlType controlType)
{
    TtsCustomGridControl* control = GetEditControl(controlType);
    if (control == activeControl_)
        return;
    HideEditorControl(true);
    // The value pending in the control left belongs to another kind of editor.
    if (activeControl_ != nullptr)
        ResetCurrentCell();
    activeControl_ = control;
}

// --- configuring the control ---------------------------------------------------

void TtsBaseGrid::UpdateEditorControl(TtsCustomGridControl& control)
{
    if (!HandleAllocated() || InDesignMode())
        return;
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    const bool is3D = CellIs3D(dataCol, dataRow);
    const plat::TFont& font = CellFont(dataCol, dataRow);
    TColor color = CellColor(dataCol, dataRow, is3D);
    TColor fontColor = font.Color();
    if (control.HasText()) {
        if (editColor_ != plat::clNone)
            color = editColor_;
        if (editFontColor_ != plat::clNone)
            fontColor = editFontColor_;
    }
    const int left = ColLeft(Col());
    const int top = RowTop(Row());
    int width = GetColWidths(Col()) - vertLineWidth_ - 3;
    int height = GetRowHeights(Row()) - horzLineWidth_;
    TtsDropDownStyle style = ddDropDown;
    const TtsButtonType button = CellButtonType(dataCol, dataRow, style);
    const bool dropsDown = button == btCombo || button == btDateTimeDropDown || button == btDateTimePopup;
    control.SetEditable(CellTakesTyping(dataCol, dataRow));
    control.SetSelectable(!dropsDown || style != ddDropDownList);
    const bool noVertLines = gridLines_ == glNone || gridLines_ == glHorzLines;
    const bool noHorzLines = gridLines_ == glNone || gridLines_ == glVertLines;
    if (button != btNone) {
        width = std::max(width - CellButtonOuterWidth(button, dataCol), 0);
    } else if (is3D && noVertLines) {
        width -= 1;
    }
    if (is3D && noHorzLines)
        height -= 1;
    if (EditorShowable()) {
        control.SetLeft(left + 3);
        control.SetTop(top);
        control.SetWidth(width);
        control.SetHeight(height);
    }
    control.SetColor(color);
    control.SetFont(font);
    if (auto* wrapped = &control.Control(); wrapped->Font().Color() != fontColor)
        wrapped->Font().SetColor(fontColor);
    control.SetCtl3D(is3D);
    control.SetAlignment(CellDrawAlignment(dataCol, dataRow));
    control.SetVertAlignment(CellVertAlignment(dataCol, dataRow));
    control.SetWordWrap(CellWordWrap(dataCol, dataRow));
    const TtsCol* column = dataCol >= 1 && dataCol <= Cols() ? GridCols().Item(dataCol) : nullptr;
    control.SetMaxLength(column != nullptr ? column->MaxLength() : 0);
    control.SetWantTabs(wantTabs_);
    control.SetAlwaysShowFocus(alwaysShowFocus_);
    if (&control == checkAdapter_.get()) {
        checkAdapter_->SetAllowGrayed(column != nullptr && column->AllowGrayed());
        checkAdapter_->SetCheckBoxValues(CurrentCheckBoxValues());
    }
}

void TtsBaseGrid::ApplyEditorAttributes(const TtsCellDrawRecord& record)
{
    if (activeControl_ == nullptr)
        return;
    if (activeControl_->GetColor() != record.Color)
        activeControl_->SetColor(record.Color);
    if (record.Font != nullptr && !activeControl_->GetFont().SameAs(*record.Font))
        activeControl_->SetFont(*record.Font);
    if (activeControl_->GetAlignment() != record.HorzAlignment)
        activeControl_->SetAlignment(record.HorzAlignment);
    if (activeControl_->GetVertAlignment() != record.VertAlignment)
        activeControl_->SetVertAlignment(record.VertAlignment);
    if (activeControl_->GetWordWrap() != record.WordWrap)
        activeControl_->SetWordWrap(record.WordWrap);
}

void TtsBaseGrid::SetWantTabs(bool on)
{
    wantTabs_ = on;
    if (activeControl_ != nullptr)
        activeControl_->SetWantTabs(on);
}

void TtsBaseGrid::UpdateEditorMaxLength(int displayCol, int maxLength)
{
    if (displayCol == Col() && IsEditing() && activeControl_ != nullptr)
        activeControl_->SetMaxLength(maxLength);
}

// --- the editing state ---------------------------------------------------------

void TtsBaseGrid::SetEditing(bool value, bool refresh, int selectMode)
{
    if (value == editing_)
        return;
    editing_ = value;
    if (IsEditing()) {
        editorSelectMode_ = selectMode;
        if (selectMode == 0)
            CurrentCell().SelectAll();
        else if (selectMode == 2)
            CurrentCell().SetSelLength(0);
    }
    if (refresh)
        RefreshEditor();
}

bool TtsBaseGrid::StartEditing(int selectMode, bool updateNow)
{
    if (CanShowEditor() && !editing_ && EditorAllowed()) {
        bool cancel = false;
        DoShowEditor(CurrentDataCol(), plat::Variant(CurrentDataRow()), cancel);
        if (!cancel) {
            HideFocus(false);
            SetEditing(true, true, selectMode);
            if (updateNow)
                Update();
        }
    }
    return editing_;
}

bool TtsBaseGrid::StartEditingByKey(bool updateNow)
{
    if (!EditorAllowed() || !CanShowEditor())
        return false;
    // The edit begins before the editor shows, so that a refused start shows
    // none, and a cell without a control of its own to ask (a picture) gets
    // its start events and its row's copy for the undo.
    if (!CanModifyRow(CurrentDataCol(), true) || !CommitEdit())
        return false;
    return editing_ || StartEditing(0, updateNow);
}

bool TtsBaseGrid::StopEditing()
{
    if (!editing_ || alwaysShowEditor_)
        return false;
    // Leaving the editing state ends the cell edit alone: the target differs
    // from the current cell by its column only.
    if (!CheckEndEdit(0, CurrentDataRow(), true))
        return false;
    SetEditing(alwaysShowEditor_, true, editorSelectMode_);
    ShowFocus(false);
    Update();
    return true;
}

void TtsBaseGrid::SetAlwaysShowEditor(bool on)
{
    if (on == alwaysShowEditor_)
        return;
    alwaysShowEditor_ = on;
    if (!NotLoading()) {
        editing_ = on;
        return;
    }
    if (CellEditPending())
        return;
    if (on) {
        HideFocus(false);
        SetEditing(true, true, 0);
    } else {
        SetEditing(false, true, 0);
        CurrentCell().SelectAll();
        ShowFocus(false);
    }
}

int TtsBaseGrid::RowMoveSelectMode()
{
    const int dataCol = CurrentDataCol();
    const TtsCol* column = dataCol >= 1 && dataCol <= Cols() ? GridCols().Item(dataCol) : nullptr;
    return column != nullptr && column->ReadOnly() && !ShowFocusRect() ? 2 : 1;
}

void TtsBaseGrid::PassMouseDownToEditor(int x, int y, bool doubleClick)
{
    if (activeControl_ == nullptr || !activeControl_->GetVisible())
        return;
    // A press in the cell's margin beside the control places no caret, but
    // the control takes the focus all the same.
    if (plat::TPoint at; PointInControl(*this, *activeControl_, x, y, at)) {
        const plat::TMouseEvent bound = activeControl_->GetOnMouseDown();
        if (doubleClick)
            activeControl_->SetOnMouseDown(nullptr);
        const plat::WPARAM buttons = doubleClick ? 0U : static_cast<unsigned>(plat::MK_LBUTTON);
        plat::SendMessage(&activeControl_->Control(), plat::WM_LBUTTONDOWN, buttons,
                          plat::MakeLParam(at.X, at.Y));
        activeControl_->SetOnMouseDown(bound);
        if (activeControl_->Focused())
            activeControl_->SetMouseCapture(true);
    }
    if (!activeControl_->Focused())
        activeControl_->SetFocus();
}

void TtsBaseGrid::PlaceEditorCaretAt(int x, int y)
{
    if (activeControl_ == nullptr || !editorShown_ || CurrentControlType() != ctText)
        return;
    CurrentCell().LoadValue();
    if (plat::TPoint at; PointInControl(*this, *activeControl_, x, y, at))
        activeControl_->PlaceCaretAt(at.X, at.Y);
}

void TtsBaseGrid::ChangeEditorLock(bool release)
{
    if (!release)
        ++editorLock_;
    else if (editorLock_ > 0)
        --editorLock_;
}

// --- what painting asks of the editor -----------------------------------------

bool TtsBaseGrid::EditControlVisible(TtsControlType controlType) const
{
    // A picture or none adapter not made yet is not shown either: painting makes none.
    const TtsCustomGridControl* control = controlType == ctText || controlType == ctCheck ? GetEditControl(controlType)
                                          : controlType == ctPicture                     ? pictureAdapter_.get()
                                                                                         : noneAdapter_.get();
    return control != nullptr && control->GetVisible();
}

bool TtsBaseGrid::CellTakesTyping(int dataCol, int dataRow)
{
    TtsDropDownStyle style = ddDropDown;
    const TtsButtonType button = CellButtonType(dataCol, dataRow, style);
    if (button == btCombo || button == btDateTimeDropDown || button == btDateTimePopup)
        return style != ddDropDownList;
    if (IsSpinButtonType(button))
        return CellSpinOptions(dataCol, dataRow).Contains(spoKeyEdit);
    return true;
}

}  // namespace grid

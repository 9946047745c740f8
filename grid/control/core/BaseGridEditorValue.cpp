// Loading the current cell's value into its in-cell control, and what the
// painting of the current cell asks of that control: whether it shows the
// cell, its look drawn into the cell, and the focus frame it replaces.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/incell/DefaultGridControl.h"
#include "grid/control/incell/EditGridControl.h"
#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"
#include "grid/support/common/VariantRoutines.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

using plat::Variant;

namespace {

// The control stands this far right of the cell's left edge, past the cell's margin.
constexpr int EditorLeftOffset = 3;

}  // namespace

// --- loading a value -----------------------------------------------------------

void TtsBaseGrid::SetEditorValue(const Variant& value, bool asEditValue, bool byUser)
{
    if (activeControl_ == nullptr || !CanShowEditorBrowse())
        return;
    const TtsControlType controlType = CurrentControlType();
    // A value read again into the editor (the records read again, the program's
    // refresh) stays whole-selected when it stood so: nobody typed in it, and what
    // is typed next still takes its place.
    const bool wholeSelected =
        editorSelectMode_ == 1 && activeControl_->HasText() && activeControl_->GetSelStart() == 0 &&
        activeControl_->GetSelLength() > 0 &&
        activeControl_->GetSelLength() == static_cast<int>(plat::Utf8Length(plat::VarToStr(activeControl_->GetValue())));
    SelectEditorControl(controlType);
    UpdateEditorControl(*activeControl_);
    Variant loaded;
    LoadEditorValueOut(controlType, value, asEditValue, byUser, loaded);
    ApplyEditorMask();
    if (!loaded.IsEmptyOrNull() && controlType != ctPicture && activeControl_->HasText()) {
        if (editorSelectMode_ == 0 || wholeSelected)
            activeControl_->SelectAll();
        else if (editorSelectMode_ == 2)
            activeControl_->SetSelLength(0);
    }
    editorSelectMode_ = 1;
}

void TtsBaseGrid::LoadEditorValue(TtsControlType controlType, const Variant& value, bool asEditValue, bool byUser)
{
    Variant loaded;
    LoadEditorValueOut(controlType, value, asEditValue, byUser, loaded);
}

void TtsBaseGrid::LoadEditorValueOut(TtsControlType controlType, const Variant& value, bool asEditValue,
                                     bool byUser, Variant& loaded)
{
    const Variant toLoad = value.IsEmpty() ? EmptyValueOf(controlType) : value;
    loaded = toLoad;
    if (toLoad.IsEmpty())
        return;
    TtsCustomGridControl* control = GetEditControl(controlType);
    if (control == nullptr)
        return;
    const auto give = [&](const Variant& v) {
        if (asEditValue)
            control->EditValue(v, byUser);
        else
            control->SetValue(v);
    };
    switch (controlType) {
    case ctText:
        if (!toLoad.IsNull())
            give(toLoad);
        break;
    case ctCheck: {
        Variant normalized;
        NormalizeCheckValue(toLoad, normalized);
        give(normalized);
        break;
    }
    case ctPicture: {
        if (toLoad.IsNull())
            break;
        TtsCurrentCell& current = CurrentCell();
        if (toLoad.Type() == plat::TVarType::varString) {
            current.SetEditValue(toLoad, false);
        } else if (const plat::TBitmap* picture = tsVarToBitmap(toLoad)) {
            // The current cell keeps a copy of its own, whoever frees the original.
            auto copy = std::make_unique<plat::TBitmap>();
            copy->Assign(picture);
            current.SetEditValue(Variant::Object(copy.release()), true);
        }
        current.SetStretchPicture(stretchPicture_);
        current.SetShrinkPicture(shrinkPicture_);
        current.SetCenterPicture(centerPicture_);
        current.SetKeepAspectRatio(keepAspectRatio_);
        current.SetTransparentColor(transparentColor_);
        NoteCellModified(asEditValue, byUser, false);
        break;
    }
    default: break;
    }
}

void TtsBaseGrid::NormalizeCheckValue(const Variant& value, Variant& normalized)
{
    switch (value.Type()) {
    case plat::TVarType::varInteger:
    case plat::TVarType::varNull:
    case plat::TVarType::varString: normalized = value; break;
    default: normalized = Variant::Byte(plat::cbGrayed); break;
    }
}

void TtsBaseGrid::ApplyEditorMask()
{
    if (activeControl_ == nullptr || Destroying())
        return;
    activeControl_->SetMaskDefs(MaskDefs());
    activeControl_->SetMaskName(CurrentMaskName());
}

bool TtsBaseGrid::CheckBoxValuesChanged()
{
    if (activeControl_ == nullptr || activeControl_ != checkAdapter_.get())
        return false;
    const std::string values = CurrentCheckBoxValues();
    if (checkAdapter_->GetCheckBoxValues() == values)
        return false;
    checkAdapter_->SetCheckBoxValues(values);
    return true;
}

// --- painting the current cell -------------------------------------------------

bool TtsBaseGrid::SyncEditorWithCell(const TtsCellDrawRecord& record, bool selected, const Variant& value,
                                     const std::string* text)
{
    if (selected || !EditModeActive() || !IsCurrentCell(record.DisplayCol, record.DisplayRow) ||
        activeControl_ == nullptr)
        return false;
    const Variant shown = text != nullptr ? Variant(*text) : value;
    TtsCurrentCell& current = CurrentCell();
    if (!current.IsEditValueAt(record.DataCol, record.DataRow) || !tsVarSame(current.GetEditValue(), shown))
        SetEditorValue(shown, false, false);
    if (record.ControlType == ctPicture)
        return false;
    if (!activeControl_->GetVisible() && editorShown_)
        showAfterPaint_ = true;
    return EditorDrawnInCell(record, selected);
}

void TtsBaseGrid::PaintEditorInCell(const TtsCellDrawRecord& record, bool)
{
    TtsCustomGridControl* control = GetEditControl(record.ControlType);
    if (control == nullptr)
        return;
    const plat::TRect& content = record.ContentRect;
    const int height = GetRowHeights(record.DisplayRow) - HorzLineWidth();
    bool focused = Focused();
    if (record.ControlType == ctCheck) {
        control->SetCtl3D(record.Is3D);
        focused = focused || AlwaysShowFocus();
    }
    control->PaintInCell(Canvas(), height, content, content.Left + EditorLeftOffset, content.Top, focused);
}

void TtsBaseGrid::AfterPaintActivate()
{
    if (!showAfterPaint_)
        return;
    showAfterPaint_ = false;
    ActivateEditor();
}

// --- the focus frame -------------------------------------------------------------

void TtsBaseGrid::InvalidateFocusAt(int displayCol, int displayRow, bool frameOnly)
{
    if (Updating() || !HandleAllocated())
        return;
    if (!frameOnly && FocusBorder() != fbSingle && FocusBorder() != fbDouble) {
        InvalidateOneCell(displayCol, displayRow);
        return;
    }
    const plat::TRect cell = CellRangeRect(displayCol, displayRow, displayCol, displayRow);
    if (cell.IsEmpty())
        return;
    const plat::TRect area = plat::Rect(cell.Left - 1, cell.Top - 1, cell.Left + GetColWidths(displayCol),
                                        cell.Top + GetRowHeights(displayRow));
    plat::InvalidateRect(this, &area, false);
}

void TtsBaseGrid::HideFocus(bool repaintNow)
{
    if (!NeedFocusPaint(Col(), Row(), false))
        return;
    ChangeInternalLock(true);
    InvalidateFocusAt(Col(), Row(), false);
    if (repaintNow && CanPaintNow())
        TCustomGrid_ts::Update();
    ChangeInternalLock(false);
}

void TtsBaseGrid::ShowFocus(bool repaintNow)
{
    if (!NeedFocusPaint(Col(), Row(), false))
        return;
    InvalidateFocusAt(Col(), Row(), false);
    if (repaintNow && CanPaintNow())
        TCustomGrid_ts::Update();
}

void TtsBaseGrid::RepaintPending(bool withoutFocus)
{
    if (withoutFocus)
        ChangeInternalLock(true);
    TCustomGrid_ts::Update();
    if (withoutFocus)
        ChangeInternalLock(false);
}

// --- the editor's clipboard --------------------------------------------------------

bool TtsBaseGrid::EditorEditable() const { return activeControl_ != nullptr && activeControl_->GetEditable(); }

void TtsBaseGrid::EditorCopyToClipboard()
{
    CurrentCell().LoadValue();
    GetEditControl(ctText)->CopyToClipboard();
}

void TtsBaseGrid::EditorCutToClipboard()
{
    CurrentCell().LoadValue();
    GetEditControl(ctText)->CutToClipboard(true);
}

void TtsBaseGrid::EditorPasteText(const std::string&)
{
    CurrentCell().LoadValue();
    GetEditControl(ctText)->PasteFromClipboard(true);
}

// --- definition components that go away ----------------------------------------

void TtsBaseGrid::RemoveDateTimeDef(TtsDateTimeDefComponent* component)
{
    if (component == nullptr)
        return;
    if (dateTimeDef_ == component) {
        dateTimeDef_ = nullptr;
        dateTimeLink_->Detach(component);
    }
    for (int i = 0; i < GridCols().Count(); ++i)
        if (TtsCol* column = GridCols().Item(i); column != nullptr && column->DateTimeDef() == component)
            column->SetDateTimeDef(nullptr);
    for (int i = 0; i < GridRows().Count(); ++i) {
        TtsRow* row = GridRows().Item(i);
        if (row == nullptr || row->DateTimeDef() != component)
            continue;
        if (i >= 1 && i <= Rows())
            SetRowDateTimeDef(i, nullptr);  // a row left all default goes
        else
            row->SetDateTimeDef(nullptr);
    }
    if (cellProps_->Count() > 0) {
        const auto list = cellProps_->ToList();
        for (int i = 1; i <= list->Count(); ++i) {
            auto* element = static_cast<TtsCustomPropElement*>(static_cast<TtsSetElement*>(list->Get(i)));
            if (element->DateTimeDef() == component)
                cellProps_->ResetProps(element, {prDateTimeDef}, false);
        }
    }
    ClearRowDateTimeDefs(component);
    ClearCellDateTimeDefs(component);
    ResetDateTimeState();
}

}  // namespace grid

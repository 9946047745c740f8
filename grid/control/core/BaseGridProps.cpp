// The setters of the grid-wide settings. Each does nothing when the value is
// already the current one, and repaints no more than what shows the setting.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/support/common/Alignment.h"
#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/common/Guards.h"
#include "grid/support/definitions/CheckBoxValues.h"

namespace grid {

void TtsBaseGrid::RepaintAndRefreshEditor()
{
    Invalidate();
    RefreshEditor();
}

void TtsBaseGrid::InvalidateHeading() { InvalidateCellRange({0, 0, ColCount() - 1, 0}); }

// A hidden heading row has nothing to show the heading's look.
void TtsBaseGrid::RedrawHeadingIfShown()
{
    if (HeadingOn())
        InvalidateHeading();
}

void TtsBaseGrid::InvalidateRowBar() { InvalidateCellRange({0, 0, 0, RowCount() - 1}); }

void TtsBaseGrid::SetAlwaysShowFocus(bool on)
{
    if (!Change(alwaysShowFocus_, on))
        return;
    if (ActiveControl() != nullptr)
        ActiveControl()->SetAlwaysShowFocus(on);
    // Without the focus the frame shows only as the setting says.
    if (!Focused()) {
        RefreshEditor();
        RefreshFocus();
    }
}

void TtsBaseGrid::SetAlwaysShowScrollBar(TScrollStyle style)
{
    if (!Change(alwaysShowScrollBar_, style))
        return;
    UpdateScrollBars();
    // A list's size counts the bars it always shows.
    SizeDropDown(false);
}

bool TtsBaseGrid::AutoScale() const
{
    if (comboGrid_ && parentGrid_ != nullptr)
        return parentGrid_->AutoScale();
    return autoScale_;
}

// A drop-down list scales as the grid it belongs to.
void TtsBaseGrid::SetAutoScale(bool on)
{
    if (!comboGrid_)
        autoScale_ = on;
}

void TtsBaseGrid::SetButtonEdgeWidth(int width)
{
    if (Change(buttonEdgeWidth_, width))
        RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetDefaultButtonHeight(int height)
{
    if (!Change(defaultButtonHeight_, height))
        return;
    ReleaseCellButtons();
    RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetDefaultButtonWidth(int width)
{
    if (!Change(defaultButtonWidth_, width))
        return;
    ReleaseCellButtons();
    RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetSpinButtonHeight(int height)
{
    if (!Change(spinButtonHeight_, height))
        return;
    ReleaseSpinButtons();
    RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetSpinButtonWidth(int width)
{
    if (!Change(spinButtonWidth_, width))
        return;
    ReleaseSpinButtons();
    RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetInactiveButtonState(TtsInactiveButtonState state)
{
    if (Change(inactiveButtonState_, state))
        RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetFlatButtons(bool on)
{
    if (Change(flatButtons_, on))
        Invalidate();
}

void TtsBaseGrid::SetHeadingButton(TtsHeadingButton button)
{
    if (Change(headingButton_, button))
        InvalidateHeading();
}

// While the grid paints, a draw-info handler may set these: the value is kept
// but nothing is repainted from inside the paint.
// While the grid paints, a handler's change of a picture setting applies to
// that painting only: the edited picture keeps its settings and nothing repaints.
void TtsBaseGrid::SetPictureOption(bool& field, bool on, void (TtsCurrentCell::*copy)(bool))
{
    if (!Change(field, on) || painting_)
        return;
    (CurrentCell().*copy)(on);
    Invalidate();
}

void TtsBaseGrid::SetCenterPicture(bool on) { SetPictureOption(centerPicture_, on, &TtsCurrentCell::SetCenterPicture); }

void TtsBaseGrid::SetKeepAspectRatio(bool on)
{
    SetPictureOption(keepAspectRatio_, on, &TtsCurrentCell::SetKeepAspectRatio);
}

void TtsBaseGrid::SetShrinkPicture(bool on) { SetPictureOption(shrinkPicture_, on, &TtsCurrentCell::SetShrinkPicture); }

void TtsBaseGrid::SetStretchPicture(bool on)
{
    SetPictureOption(stretchPicture_, on, &TtsCurrentCell::SetStretchPicture);
}

void TtsBaseGrid::SetTransparentColor(plat::TColor color)
{
    if (!Change(transparentColor_, color) || painting_)
        return;
    CurrentCell().SetTransparentColor(color);
    Invalidate();
}

void TtsBaseGrid::SetCheckBoxStyle(TtsCheckBoxStyle style)
{
    if (!Change(checkBoxStyle_, style))
        return;
    if (checkAdapter_)
        checkAdapter_->SetCheckBoxStyle(style);
    RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetCheckBoxValues(const std::string& values)
{
    if (values == checkBoxValues_)
        return;
    if (!tsValidCheckBoxValues(values))
        GridError("Invalid CheckBoxValues. CheckBoxValues have the format 'Checked|Unchecked|Grayed'. The Grayed "
                  "value is optional");
    checkBoxValues_ = values;
    CheckBoxValuesChanged();
    Invalidate();
}

void TtsBaseGrid::SetDateTimeDef(TtsDateTimeDefComponent* component)
{
    if (component == dateTimeDef_)
        return;
    if (dateTimeDef_ != nullptr)
        dateTimeLink_->Detach(dateTimeDef_);
    dateTimeDef_ = component;
    if (dateTimeDef_ != nullptr)
        dateTimeLink_->Attach(dateTimeDef_);
}

void TtsBaseGrid::SetDrawOverlap(TtsDrawOverlap overlap)
{
    if (!Change(drawOverlap_, overlap))
        return;
    RepaintAndRefreshEditor();
    // The control type a cell resolves to may have changed with the order.
    CheckStoredKinds(0, 0);
}

void TtsBaseGrid::SetEditColor(plat::TColor color)
{
    if (Change(editColor_, color))
        RefreshEditor();
}

void TtsBaseGrid::SetEditFontColor(plat::TColor color)
{
    if (Change(editFontColor_, color))
        RefreshEditor();
}

void TtsBaseGrid::SetFixedLineColor(plat::TColor color)
{
    if (Change(fixedLineColor_, color))
        Invalidate();
}

void TtsBaseGrid::SetHeadingColor(plat::TColor color)
{
    if (Change(headingColor_, color))
        Invalidate();
}

void TtsBaseGrid::SetLineColor(plat::TColor color)
{
    if (Change(lineColor_, color))
        Invalidate();
}

void TtsBaseGrid::SetFocusBorder(TtsFocusBorder border)
{
    if (Change(focusBorder_, border))
        RefreshFocus();
}

void TtsBaseGrid::SetFocusBorderColor(plat::TColor color)
{
    if (Change(focusBorderColor_, color))
        RefreshFocus();
}

void TtsBaseGrid::SetFocusColor(plat::TColor color)
{
    if (Change(focusColor_, color))
        RefreshFocus();
}

void TtsBaseGrid::SetFocusFontColor(plat::TColor color)
{
    if (Change(focusFontColor_, color))
        RefreshFocus();
}

void TtsBaseGrid::SetGridLines(TtsGridLines lines)
{
    if (lines == gridLines_)
        return;
    horzLineWidth_ = lines == glHorzLines || lines == glBoth ? 1 : 0;
    vertLineWidth_ = lines == glVertLines || lines == glBoth ? 1 : 0;
    gridLines_ = lines;
    RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetHeading3D(bool on)
{
    if (!Change(heading3D_, on))
        return;
    InvalidateHeading();
    Update();
    InvalidateRowBar();
    Update();
}

void TtsBaseGrid::SetHeadingFont(const plat::TFont& font)
{
    headingFont_->Assign(&font);
    headingParentFont_ = false;
}

// A heading font of the grid's own: the marked columns that keep copies of it
// take it again, and the heading no longer follows the parent's font.
void TtsBaseGrid::HeadingFontChanged()
{
    if (cols_) {
        for (int i = 0; i < selectedColList_.Count(); ++i)
            if (const int c = selectedColList_.Get(i); c >= 0 && c < cols_->Count())
                if (TtsCol* column = cols_->Item(c))
                    column->RefreshHeadingFont();
    }
    headingParentFont_ = false;
    RedrawHeadingIfShown();
}

void TtsBaseGrid::SetHeadingParentFont(bool on)
{
    if (!Change(headingParentFont_, on) || !on || Parent() == nullptr)
        return;
    headingFont_->Assign(&Parent()->Font());
    headingParentFont_ = true;
}

void TtsBaseGrid::SetHeadingHorzAlignment(TtsHorzAlignment alignment)
{
    if (!Change(headingHorzAlignment_, alignment))
        return;
    headingAlignment_ = tsAlignOfHorz(alignment);
    RedrawHeadingIfShown();
}

void TtsBaseGrid::SetHeadingAlignment(int alignment)
{
    if (!Change(headingAlignment_, alignment))
        return;
    const TtsHorzAlignment horz = tsHorzAlignOf(alignment, true);
    headingHorzAlignment_ = horz == htaLeft ? htaDefault : horz;
    RedrawHeadingIfShown();
}

void TtsBaseGrid::SetHeadingVertAlignment(TtsVertAlignment alignment)
{
    if (Change(headingVertAlignment_, alignment))
        RedrawHeadingIfShown();
}

void TtsBaseGrid::SetHeadingWordWrap(TtsWordWrap wrap)
{
    if (Change(headingWordWrap_, wrap))
        RedrawHeadingIfShown();
}

void TtsBaseGrid::SetHorzAlignment(TtsHorzAlignment alignment)
{
    if (Change(horzAlignment_, alignment))
        RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetVertAlignment(TtsVertAlignment alignment)
{
    if (Change(vertAlignment_, alignment))
        RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetRowBarAlignment(TtsVertAlignment alignment)
{
    if (Change(rowBarAlignment_, alignment))
        InvalidateRowBar();
}

void TtsBaseGrid::SetRowBarIndicator(bool on)
{
    if (Change(rowBarIndicator_, on))
        InvalidateRowBar();
}

TtsImageListComponent* TtsBaseGrid::ImageList() const
{
    if (comboGrid_ && parentGrid_ != nullptr)
        return parentGrid_->ImageList();
    return imageLink_.ImageList();
}

// A drop-down list shows the pictures of the grid it belongs to.
void TtsBaseGrid::SetImageList(TtsImageListComponent* component)
{
    if (comboGrid_ || component == imageLink_.ImageList())
        return;
    imageLink_.SetImageList(component);
    Invalidate();
}

void TtsBaseGrid::SetIs3D(bool on)
{
    if (Change(is3D_, on))
        RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetReadOnlyButton(bool on)
{
    if (Change(readOnlyButton_, on))
        RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetWordWrap(TtsWordWrap wrap)
{
    if (Change(wordWrap_, wrap))
        RepaintAndRefreshEditor();
}

void TtsBaseGrid::SetMaskDefs(TtsMaskDefsComponent* component)
{
    if (component == maskLink_.MaskDefs())
        return;
    maskLink_.SetMaskDefs(component);
    ApplyEditorMask();
}

void TtsBaseGrid::SetRowChangedIndicator(TtsRowChangedIndicator indicator)
{
    if (!Change(rowChangedIndicator_, indicator) || indicator == riOn)
        return;
    // Without the indicator, or with one that resets itself, no row stays marked.
    if (std::find(rowChanged_.begin(), rowChanged_.end(), true) == rowChanged_.end())
        return;
    std::fill(rowChanged_.begin(), rowChanged_.end(), false);
    InvalidateRowBar();
}

// The list of a drop-down keeps the selection its owner gives it.
// Selection settings: a row selection the new mode does not allow goes (in
// rsSingle all but a selected current row), repainted at once and reported.
void TtsBaseGrid::SetRowSelectMode(TtsRowSelectMode mode)
{
    if ((comboGrid_ && !InDesignMode() && !listStyling_) || mode == rowSelectMode_)
        return;
    if (HideEditorIfShown(false))
        Update();
    rowSelectMode_ = mode;
    if (gridStatus_ == grRowSelect) {
        if (mode == rsSingle && rowSelection_.IsSelected(Row()))
            WithSelectionLock([this] { DeselectRowsOutside(Row(), Row(), false); });
        else if (mode != rsMulti || InDesignMode())
            SetSelectionMode({grRowSelect}, false);
    }
    AfterSelectSettingChange();
}

void TtsBaseGrid::SetSelectFixed(bool on)
{
    if (!Change(selectFixed_, on) || on)
        return;
    const int lastFixed = EffectiveFixedRows();
    if (lastFixed >= 1 && gridStatus_ == grRowSelect)
        WithSelectionLock([this, lastFixed] {
            PaintRowsSelected(1, lastFixed, false);
            RemoveRowsFromSelection(1, lastFixed);
        });
    if (Row() >= 1 && Row() <= lastFixed && IsListBoxSingle())
        GotoRow(Row(), false, true, SkipReadOnlyActive());
    AfterSelectSettingChange();
}

void TtsBaseGrid::AfterSelectSettingChange()
{
    ShowCellEditor();
    SelectCurrentRow(false);
    FlushSelectChanged(false);
    UpdateGridStatus();
}

void TtsBaseGrid::SetSelectionColor(plat::TColor color)
{
    if (Change(selectionColor_, color) && gridStatus_ != grNormal)
        Invalidate();
}

void TtsBaseGrid::SetSelectionFontColor(plat::TColor color)
{
    if (Change(selectionFontColor_, color) && gridStatus_ != grNormal)
        Invalidate();
}

void TtsBaseGrid::SetSelectionType(TtsSelectionType type)
{
    if (Change(selectionType_, type) && gridStatus_ != grNormal)
        Invalidate();
}

void TtsBaseGrid::SetSkipReadOnly(bool on)
{
    if (!Change(skipReadOnly_, on))
        return;
    // The current column may now be one the moves pass over.
    GotoCol(Col(), false, false, SkipReadOnlyActive());
    RefreshTopLeft(false);
}

void TtsBaseGrid::SetThumbTracking(bool on)
{
    if (!Change(thumbTracking_, on))
        return;
    TGridOptions options = Options();
    if (on)
        options.Include(goThumbTracking);
    else
        options.Exclude(goThumbTracking);
    SetOptions(options);
}

void TtsBaseGrid::SetGridScrollBars(TScrollStyle style)
{
    if (!Change(gridScrollBars_, style))
        return;
    UpdateScrollBars();
    SyncScrollBars();
}

}  // namespace grid

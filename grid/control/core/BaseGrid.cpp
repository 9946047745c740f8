#include "grid/control/core/BaseGrid.h"
#include "grid/control/stream/GridStreamComponent.h"
#include "grid/control/menu/GridReport.h"
#include "platform/ui/controls/Menus.h"
#include "grid/control/mouse/GridCursors.h"


#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/incell/DefaultGridControl.h"
#include "grid/control/incell/EditGridControl.h"
#include "grid/control/props/Columns.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/dropdown/DropDownState.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/props/PropCollections.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"
#include "grid/control/props/VisibleItems.h"
#include "grid/support/common/VariantRoutines.h"
#include "grid/support/common/GridErrors.h"

namespace grid {

namespace {

constexpr int DefaultRowBarWidth = 14;
constexpr int DefaultHeadingHeight = 15;
constexpr int GridRowHeight = 14;
constexpr int GridColWidth = 64;

void ResizeIdentity(std::vector<int>& map, int count)
{
    const int old = static_cast<int>(map.size());
    map.resize(static_cast<std::size_t>(count));
    for (int i = old; i < count; ++i)
        map[static_cast<std::size_t>(i)] = i;
}

}  // namespace

// The grid manages its scroll bars itself; the base control shows none.
TtsBaseGrid::TtsBaseGrid(plat::TComponent* owner, TtsGridUse use) : TCustomGrid_ts(owner, ssNone)
{
    // A grid most often stands in the font of the form that made it: it and its
    // in-cell controls share what the text engine made of that font.
    if (const auto* form = dynamic_cast<const plat::TControl*>(owner))
        Font().ShareFace(form->Font());
    cellCache_ = {};
    // The columns and rows carry their sizes in the grid's own collections.
    SetSaveSizes(false);
    ResizeIdentity(displayColMap_, ColCount());
    ResizeIdentity(displayRowMap_, RowCount());
    // Virtual calls from here reach this class's own factories.
    cols_ = CreateGridCols(ColCount());
    rows_ = CreateGridRows(RowCount());
    cellIndexByCol_.SetCount(ColCount());
    cellIndexByRow_.SetCount(RowCount());
    cellProps_ = std::make_unique<TtsCellPropSet>(this);
    dateTimeLink_ = std::make_unique<TtsGridDateTimeLink>(*this);
    visibleCols_ = std::make_unique<TtsVisibleItems>();
    visibleRows_ = std::make_unique<TtsVisibleItems>();
    InitDefaults();
    rowSelection_.SetSize(RowCount());
    colSelection_.SetSize(ColCount());
    visibleCols_->SetCount(Cols(), 1);
    visibleRows_->SetCount(Rows(), 1);
    rowChanged_.assign(static_cast<std::size_t>(RowCount()), false);
    memoryCanvas_ = &GridMemoryCanvas();
    if (use == TtsGridUse::Shown)
        CreateCellControls();
    // The grid fires OnClick and OnDblClick from its own mouse handling.
    SetControlStyle(ControlStyle() & ~plat::csClickEvents);
    RegisterGridCursors();
}

void TtsBaseGrid::InitDefaults()
{
    initializing_ = true;
    drawOverlap_ = doDrawColOnTop;
    // The grid draws, sizes, moves and edits itself: the base's own ways stay off.
    SetOptions({});
    gridMode_ = gmEdit;
    colSelectMode_ = csMulti;
    rowSelectMode_ = rsMulti;
    cellSelectMode_ = cmRange;
    colMoving_ = true;
    rowMoving_ = true;
    resizeRows_ = rrAll;
    resizeCols_ = rcSingle;
    resizeRowsInGrid_ = false;
    resizeColsInGrid_ = false;
    gridLines_ = glBoth;
    SetDefaultRowHeight(GridRowHeight);
    SetDefaultColWidth(GridColWidth);
    SetCursor(plat::crDefault);
    // A constructor reaches no descendant's counts: a new grid has the grid control's.
    SetColCount(TtsBaseGrid::DefaultColCount() + 1);
    SetRowCount(TtsBaseGrid::DefaultRowCount() + 1);
    SetFixedCols(1);
    SetFixedRows(1);
    SetRowBarWidth(DefaultRowBarWidth);
    SetHeadingHeight(DefaultHeadingHeight);
    fixedColCount_ = 0;
    fixedRowCount_ = 0;
    fixedColsEff_ = 0;
    fixedRowsEff_ = 0;
    insertRowCount_ = 0;
    prevInsertRowCount_ = 0;
    editModeCompat_ = 1;
    rememberedColWidth_ = GridColWidth;
    rememberedRowHeight_ = GridRowHeight;
    RecalcFixedAreaWidth();
    RecalcFixedAreaHeight();
    selectFixed_ = true;
    // The grid draws its own lines, one pixel each way.
    SetGridLineWidth(0);
    horzLineWidth_ = 1;
    vertLineWidth_ = 1;
    editColor_ = plat::clNone;
    editFontColor_ = plat::clNone;
    lineColor_ = 0xC0C0C0;
    headingColor_ = plat::clBtnFace;
    selectedAreaCursor_ = plat::crDefault;
    fixedLineColor_ = 0;
    scrollSpeed_ = spVariable;
    thumbTracking_ = false;
    is3D_ = false;
    heading3D_ = true;
    inactiveButtonState_ = ibsBackGround;
    buttonEdgeWidth_ = 2;
    defaultButtonWidth_ = 11;
    defaultButtonHeight_ = 9;
    spinButtonWidth_ = 11;
    spinButtonHeight_ = 9;
    spinStartDelay_ = 500;
    spinRepeatDelay_ = 80;
    headingButton_ = hbNone;
    headingHorzAlignment_ = htaDefault;
    headingVertAlignment_ = vtaDefault;
    horzAlignment_ = htaDefault;
    vertAlignment_ = vtaDefault;
    rowBarAlignment_ = vtaDefault;
    headingWordWrap_ = wwDefault;
    headingFont_ = std::make_unique<plat::TFont>();
    headingFont_->Assign(&Font());
    headingFont_->OnChange = [this](plat::TObject*) { HeadingFontChanged(); };
    headingParentFont_ = true;
    initializing_ = false;
    if (scrollBarsPending_)
        UpdateScrollBars();
}

TtsBaseGrid::~TtsBaseGrid()
{
    SetState(plat::TComponentStateFlag::Destroying, true);
    // No watcher may reach a grid that goes, nor its list be left on the screen.
    tsRemoveDropDownHooks(this);
    if (dropDown_ && dropDown_->comboForm)
        dropDown_->comboForm->SetVisible(false);
    KillHotTrackTimer();
    KillSpinTimer();
    // The in-cell controls go while the grid they report to is whole.
    activeControl_ = nullptr;
    editAdapter_.reset();
    checkAdapter_.reset();
    pictureAdapter_.reset();
    noneAdapter_.reset();
    ReleaseMemoryCanvas();
    if (parentGrid_ != nullptr)
        parentGrid_->RemoveFreeNotification(this);
    if (dateTimeDef_ != nullptr)
        dateTimeLink_->Detach(dateTimeDef_);
    currentCell_.reset();
    // The records tell the grid about their combos and date-time definitions as they go.
    cols_.reset();
    rows_.reset();
    cellProps_.reset();
    dropDown_.reset();
}

void TtsBaseGrid::CountsChangedNotify(int oldColCount, int oldRowCount)
{
    TCustomGrid_ts::CountsChangedNotify(oldColCount, oldRowCount);
    AfterCountsChange(oldColCount, oldRowCount);
}

void TtsBaseGrid::AfterCountsChange(int oldColCount, int oldRowCount)
{
    ResizeIdentity(displayColMap_, ColCount());
    ResizeIdentity(displayRowMap_, RowCount());
    ResizeCellPropIndex(oldColCount, oldRowCount);
    SizeRowChangedBits();
    rowSelection_.SetSize(RowCount());
    colSelection_.SetSize(ColCount());
    CountsChangedForColsRows(oldColCount, oldRowCount);
    SetStorageSize(Cols(), Rows());
    CheckButtonCells();
    const int oldInsertRows = prevInsertRowCount_;
    prevInsertRowCount_ = insertRowCount_;
    if (!initializing_) {
        if (oldColCount != ColCount())
            DoColCountChanged(oldColCount - 1, ColCount() - 1);
        if (oldRowCount != RowCount())
            RowCountChanged(oldRowCount - 1 - oldInsertRows, RowCount() - 1 - insertRowCount_);
    }
    UpdateScrollBars();
}

void TtsBaseGrid::ResizeCellPropIndex(int, int)
{
    cellIndexByCol_.SetCount(ColCount());
    cellIndexByRow_.SetCount(RowCount());
}

void TtsBaseGrid::SizeRowChangedBits() { rowChanged_.resize(static_cast<std::size_t>(RowCount()), false); }

int TtsBaseGrid::CurrentDataCol() const { return Col() > 0 && Col() < ColCount() ? DataColOf(Col()) : 0; }

int TtsBaseGrid::CurrentDataRow() const { return Row() > 0 && Row() < RowCount() ? DataRowOf(Row()) : 0; }

bool TtsBaseGrid::InDesignMode() const
{
    if (comboGrid_)
        return parentGrid_ != nullptr && parentGrid_->InDesignMode();
    return Designing() || copiedFromDesign_;
}

void TtsBaseGrid::SetParentGrid(TtsBaseGrid* grid)
{
    if (grid == parentGrid_)
        return;
    if (parentGrid_ != nullptr)
        parentGrid_->RemoveFreeNotification(this);
    parentGrid_ = grid;
    if (parentGrid_ != nullptr)
        parentGrid_->FreeNotification(this);
}

void TtsBaseGrid::Notification(plat::TComponent* component, plat::TOperation operation)
{
    TCustomGrid_ts::Notification(component, operation);
    if (operation != plat::TOperation::opRemove)
        return;
    if (component == parentGrid_)
        parentGrid_ = nullptr;
    if (component == gridReport_)
        gridReport_ = nullptr;
    if (component == gridMenu_)
        gridMenu_ = nullptr;
}

void TtsBaseGrid::SetName(const std::string& name)
{
    if (!loadingGrid_)
        TCustomGrid_ts::SetName(name);
}

bool TtsBaseGrid::CanFocusGrid() const
{
    if (!comboGrid_)
        return true;
    return parentGrid_ != nullptr && parentGrid_->ComboDropDownVisible() && parentGrid_->InDesignMode();
}

void TtsBaseGrid::SetFocus()
{
    const CounterGuard entering(enterCount_);
    if (CanFocusGrid())
        TCustomGrid_ts::SetFocus();
}

void TtsBaseGrid::FocusGrid()
{
    if (CanFocusGrid())
        SetFocus();
}

void TtsBaseGrid::InvalidateCellCache() { cellCache_ = {}; }

TtsCellElement* TtsBaseGrid::FindCellElement(int dataCol, int dataRow, bool checked)
{
    // The range is checked before the cache answers: a getter may have cached a
    // cell outside the grid, and a setter must not make a record for it.
    if (checked) {
        CheckIndex(ikCol, dataCol, 1, Cols());
        CheckIndex(ikRow, dataRow, 1, Rows());
    }
    TtsCustomPropElement* cached = nullptr;
    if (CellCacheHolds(dataCol, plat::Variant(dataRow), cached))
        return static_cast<TtsCellElement*>(cached);
    if (cellProps_->Count() == 0)
        return nullptr;
    if (checked && (dataCol >= cellIndexByCol_.Count() || cellIndexByCol_.GetSet(dataCol) == nullptr) &&
        (dataRow >= cellIndexByRow_.Count() || cellIndexByRow_.GetSet(dataRow) == nullptr))
        return nullptr;
    ++cellLookups_;
    auto* element = static_cast<TtsCellElement*>(cellProps_->Find({plat::Variant(dataCol), plat::Variant(dataRow)}));
    CellCacheStore(dataCol, plat::Variant(dataRow), element);
    return element;
}

bool TtsBaseGrid::CellCacheHolds(int dataCol, const plat::Variant& key, TtsCustomPropElement*& element) const
{
    if (!cellCache_.valid || cellCache_.col != dataCol || !tsVarEqual(cellCache_.key, key))
        return false;
    element = cellCache_.element;
    return true;
}

void TtsBaseGrid::CellCacheStore(int dataCol, const plat::Variant& key, TtsCustomPropElement* element)
{
    cellCache_ = {true, dataCol, key, element};
}

void TtsBaseGrid::InvalidateCell(int displayCol, int displayRow) { InvalidateOneCell(displayCol, displayRow); }

bool TtsBaseGrid::IsCurrentCell(int displayCol, int displayRow) const
{
    return displayCol == Col() && displayRow == Row();
}

void TtsBaseGrid::InvalidateFocus() { InvalidateOneCell(Col(), Row()); }

void TtsBaseGrid::CellValueChanged(int dataCol, int dataRow)
{
    if (IsCurrentCell(DisplayColOf(dataCol), DisplayRowOf(dataRow)))
        RefreshEditor();
}

}  // namespace grid

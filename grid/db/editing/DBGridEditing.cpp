// Editing records through the grid. The base grid owns the edit of the current
// cell and its row; the bound grid makes the dataset follow it: the first change
// puts the record into edit, leaving the cell writes the typed value into its
// field, leaving the row posts the record, Esc cancels the cell and then the
// record. The dataset's own change of editing state (an edit, an insert inside
// the data, an append, a post, a cancel) comes back through EditingChanged.
//
// A value the field refuses, a post the database refuses and a value the mask
// refuses are raised as the grid's errors, its name in front; the record stays
// in edit, the typed text stays in the editor and the current cell stays.
#include <exception>
#include <string>
#include <utility>

#include "grid/control/common/Guards.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/props/PropIds.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/fields/DBField.h"
#include "grid/support/common/GridErrors.h"
#include "grid/support/definitions/TSMask.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {

// ---- Keys and errors ----------------------------------------------------------------

namespace {

// The row a person sees the cell in: the headings and texts of the first two
// shown columns before the cell's own ("Mês 5, Ano 1990"), read from the record
// being edited.
std::string RowSeen(TtsCustomDBGrid& grid, int dataCol)
{
    std::string row;
    int named = 0;
    for (int display = 1; display <= grid.Cols() && named < 2; ++display) {
        const int other = grid.DataColOf(display);
        TtsDBCol* col = other >= 1 && other != dataCol ? grid.DBCol(other) : nullptr;
        if (other == dataCol)
            break;
        if (col == nullptr || !col->Visible() || col->FieldWrapper() == nullptr)
            continue;
        std::string text;
        try {
            text = col->FieldWrapper()->GetDisplayText();
        } catch (const plat::Exception&) {
            continue;
        }
        row += (named++ > 0 ? ", " : "") + col->GetHeading() + " " + text;
    }
    return row;
}

// A value the cell's field refuses, said with the column's heading and the row as
// the person sees them rather than the field's name.
std::string CellErrorText(TtsCustomDBGrid& grid, TtsDBCol& col, int dataCol, std::string message)
{
    const std::string field = col.FieldWrapper() != nullptr ? col.FieldWrapper()->Field().DisplayLabel() : "";
    const std::string heading = "\"" + col.GetHeading() + "\"";
    bool named = false;
    for (const auto& [ofField, ofColumn] : {std::pair<std::string, std::string>{"para o campo ", "na coluna "},
                                           {"do campo ", "da coluna "},
                                           {"o campo ", "a coluna "}}) {
        const std::string said = ofField + "\"" + field + "\"";
        for (std::size_t at = message.find(said); !field.empty() && at != std::string::npos; at = message.find(said)) {
            message.replace(at, said.size(), ofColumn + heading);
            named = true;
        }
    }
    if (!named)
        message = "Coluna " + heading + ": " + message;
    const std::string row = RowSeen(grid, dataCol);
    if (row.empty())
        return message;
    while (!message.empty() && (message.back() == '.' || message.back() == ' '))
        message.pop_back();
    return message + " (" + row + ").";
}

}  // namespace

plat::Variant TtsCustomDBGrid::EditKey()
{
    SetActiveRow(-1);
    return GetCurrentDataRow();
}

void TtsCustomDBGrid::RethrowAsGridError() const
{
    try {
        throw;
    } catch (const EInvalidGridOperation&) {
        throw;
    } catch (const EtsMaskError&) {
        throw;
    } catch (const plat::Exception& error) {
        RaiseGridError(error.Message());
    }
}

bool TtsCustomDBGrid::FireStartCellEdit(int dataCol, const plat::Variant& key)
{
    bool cancel = false;
    DoStartCellEdit(dataCol, key, cancel);
    return !cancel;
}

bool TtsCustomDBGrid::FireEndCellEdit(int dataCol, const plat::Variant& key)
{
    bool cancel = false;
    DoEndCellEdit(dataCol, key, cancel);
    return !cancel;
}

bool TtsCustomDBGrid::FireStartRowEdit(const plat::Variant& key)
{
    bool cancel = false;
    DoStartRowEdit(key, cancel);
    return !cancel;
}

bool TtsCustomDBGrid::FireEndRowEdit(const plat::Variant& key)
{
    bool cancel = false;
    DoEndRowEdit(key, cancel);
    return !cancel;
}

// ---- Starting an edit ----------------------------------------------------------------

// An edit already open is not asked about again, and without active data there
// is no record to refuse it.
bool TtsCustomDBGrid::CanStartRowEdit()
{
    if (!dataBound_)
        return TtsBaseGrid::CanStartRowEdit();
    if (RowEditPending() || !dataActive_)
        return true;
    const FlagGuard mark(inStartEdit_);
    return FireStartRowEdit(EditKey());
}

bool TtsCustomDBGrid::CanStartCellEdit()
{
    if (!dataBound_)
        return TtsBaseGrid::CanStartCellEdit();
    if (TtsBaseGrid::CellEditPending() || !dataActive_)
        return true;
    // A field the dataset will not change is not edited, but for a drop-down writing
    // the keys of a looked-up field.
    if (const TtsDBCol* col = DBCol(CurrentDataCol()); col != nullptr && col->FieldWrapper() != nullptr &&
                                                       !col->FieldWrapper()->CanModify() && !inAutoLookupWrite_)
        return false;
    const FlagGuard mark(inStartEdit_);
    return FireStartCellEdit(CurrentDataCol(), EditKey());
}

// A read-only dataset, cell or column refuses; a cell set roOff is written in a
// read-only column. A column with a field puts the record into edit.
bool TtsCustomDBGrid::CanModifyRow(int dataCol, bool markCellPending)
{
    if (!dataBound_)
        return TtsBaseGrid::CanModifyRow(dataCol, markCellPending);
    if (!dataActive_)
        return false;
    TtsDBCol* col = dataCol >= 1 && dataCol <= Cols() ? DBCol(dataCol) : nullptr;
    const TtsReadOnly readOnly = col != nullptr ? GetCellReadOnlyByKey(dataCol, GetCurrentRowKey()) : roDefault;
    const bool allowed =
        !IsReadOnlyDataset() && readOnly != roOn && (col == nullptr || !col->GetReadOnly() || readOnly == roOff);
    if (allowed && col != nullptr && col->FieldWrapper() != nullptr)
        EditRecord(markCellPending);
    return allowed;
}

void TtsCustomDBGrid::EditRecord(bool markCellPending)
{
    try {
        dataLink_->Edit();
    } catch (...) {
        RethrowAsGridError();
    }
    if (dataLink_->Editing() && GetRows() >= CurrentDataRow()) {
        if (markCellPending)
            cellEditPending_ = true;
        if (GridMode() == gmEditInsert && IsInsertRowMode())
            AddInsertRow();
    }
    pendingBookmark_ = currentBookmark_;
}

bool TtsCustomDBGrid::CommitEditSlot()
{
    if (!TtsBaseGrid::CommitEditSlot())
        return false;
    if (dataBound_ && dataActive_)
        EditRecord(false);
    return true;
}

void TtsCustomDBGrid::StoreEditedValue(int dataCol, int dataRow, bool byUser)
{
    if (!dataBound_) {
        TtsBaseGrid::StoreEditedValue(dataCol, dataRow, byUser);
        return;
    }
    if (dataActive_)
        DoCellEdit(dataCol, EditKey(), byUser);
}

// ---- Leaving a cell or a row -----------------------------------------------------------

bool TtsCustomDBGrid::CheckEndEdit(int dataCol, int dataRow, bool byUser)
{
    if (!dataBound_)
        return TtsBaseGrid::CheckEndEdit(dataCol, dataRow, byUser);
    if (EndEditChecking())
        return true;
    const FlagGuard guard = HoldEndEditCheck();
    if (!dataActive_)
        return true;
    const bool otherRow = dataRow == -1 || dataRow != CurrentDataRow();
    if (TtsBaseGrid::CellEditPending() || RowEditPending()) {
        if (otherRow)
            return EndEdit(byUser);
        return dataCol == CurrentDataCol() || EndCellEdit(byUser);
    }
    // A record put into edit or insert without anything typed is let go.
    if (editing_ && otherRow) {
        try {
            GetDataSet()->Cancel();
        } catch (...) {
            RethrowAsGridError();
        }
    }
    return true;
}

bool TtsCustomDBGrid::CanEndCellEdit()
{
    if (!dataBound_)
        return TtsBaseGrid::CanEndCellEdit();
    if (!dataActive_)
        return true;
    // A handler's error reaches the caller as it was raised: the cell stays, and
    // the user learns why.
    const bool allowed = FireEndCellEdit(CurrentDataCol(), EditKey());
    if (allowed && editing_)
        UpdateData();
    return allowed;
}

// The record is posted; a post the database refuses raises its message, and one
// that leaves the dataset in edit keeps the row.
bool TtsCustomDBGrid::CanEndRowEdit()
{
    if (!dataBound_)
        return TtsBaseGrid::CanEndRowEdit();
    if (!dataActive_)
        return true;
    const bool allowed = FireEndRowEdit(EditKey());
    if (!allowed || !editing_)
        return allowed;
    plat::TDataSet* dataSet = GetDataSet();
    try {
        UpdateData();
        dataSet->Post();
    } catch (const EInvalidGridOperation&) {
        throw;
    } catch (const plat::EDatabaseError& error) {
        // The database's refusal of the row, named by the row the person sees.
        const std::string row = RowSeen(*this, 0);
        RaiseGridError("Não foi possível gravar a linha" + (row.empty() ? std::string() : " (" + row + ")") + ": " +
                       error.Message());
    } catch (...) {
        RethrowAsGridError();
    }
    return dataSet->State() == plat::TDataSetState::dsBrowse;
}

// ---- Writing the edited cell ----------------------------------------------------------------

void TtsCustomDBGrid::UpdateData()
{
    if (!dataBound_)
        return;
    const plat::TDataSet* dataSet = GetDataSet();
    recordModified_ = cellEditPending_ || (dataSet != nullptr && dataSet->Modified());
    if (!browseModeAsked_)
        rowModified_ = recordModified_;
    if (!cellEditPending_)
        return;
    TtsDBCol* col = DBCol(CurrentDataCol());
    if (col == nullptr) {
        cellEditPending_ = false;
        return;
    }
    const TtsControlType controlType = CurrentControlType();
    plat::Variant value;
    const TtsCurrentCell& cell = CurrentCell();
    if (!cell.IsEmpty()) {
        if (TtsBaseGrid::CellEditPending() && !CheckingEndEdit() && !ValidateMask())
            RaiseMaskError("Invalid value for field '" + col->FieldName() + "'");
        value = cell.GetEditValue();
        if (controlType == ctPicture) {
            const plat::TBitmap* bitmap = tsVarToBitmap(value);
            if (bitmap == nullptr || bitmap->Empty())
                value = plat::Variant::Null();
        }
    }
    bool handled = false;
    DoUpdateField(CurrentDataCol(), EditKey(), value, handled);
    if (!handled) {
        try {
            WriteFieldValue(*col, controlType, value);
        } catch (const plat::EDatabaseError& error) {
            RaiseGridError(CellErrorText(*this, *col, CurrentDataCol(), error.Message()));
        } catch (...) {
            RethrowAsGridError();
        }
    }
    cellEditPending_ = false;
}

// ---- Undoing -----------------------------------------------------------------------------

bool TtsCustomDBGrid::UndoCellEdit(bool byUser)
{
    if (!dataBound_)
        return TtsBaseGrid::UndoCellEdit(byUser);
    if (!dataActive_)
        return true;
    bool cancel = false;
    DoUndoCellEdit(CurrentDataCol(), EditKey(), byUser, cancel);
    // The typed value is dropped: it must not reach its field when the row ends.
    if (!cancel)
        cellEditPending_ = false;
    return !cancel;
}

bool TtsCustomDBGrid::CanUndoRowEdit(bool cellOnly)
{
    return TtsBaseGrid::CanUndoRowEdit(cellOnly) && (!dataBound_ || editing_);
}

bool TtsCustomDBGrid::UndoRowEdit(bool byUser, bool needed)
{
    if (!dataBound_)
        return TtsBaseGrid::UndoRowEdit(byUser, needed);
    if (!dataActive_)
        return true;
    undoReplacedRecord_ = false;
    bool cancel = false;
    if (needed)
        DoUndoRowEdit(EditKey(), byUser, cancel);
    if (cancel)
        return false;
    plat::TDataSet* dataSet = GetDataSet();
    const bool inserting = editKind_ == 2 || editKind_ == 3;
    if (editing_) {
        try {
            dataSet->Cancel();
        } catch (...) {
            RethrowAsGridError();
        }
    }
    const bool browsing = dataSet->State() == plat::TDataSetState::dsBrowse;
    // A cancelled insert leaves another record under the cell: its editor is
    // loaded from that record, not given back the new record's text.
    undoReplacedRecord_ = inserting && browsing;
    return browsing;
}

// ---- The dataset's editing state ------------------------------------------------------------

void TtsCustomDBGrid::EditingChanged()
{
    if (!dataBound_ || dataLink_->Editing() == editing_)
        return;
    const plat::TDataSet* dataSet = GetDataSet();
    wasEditing_ = editing_;
    nowEditing_ = editing_ = dataLink_->Editing();
    lastState_ = static_cast<std::uint8_t>(dataSet != nullptr ? dataSet->State() : plat::TDataSetState::dsInactive);
    if (editing_) {
        if (dataSet != nullptr && dataSet->State() == plat::TDataSetState::dsInsert) {
            CloseDropDown(false);
            ClearRowCaches();
            if (dataSet->Eof())
                BeginAppend();
            else
                BeginInsert();
        } else {
            editKind_ = 1;
            pendingBookmark_ = currentBookmark_;
        }
    } else {
        // A record changed through another control on the dataset marked the current
        // row as changed (RecordChanged) with no row edit of this grid to end: the
        // mark goes with the dataset's edit, or it would follow the current row.
        if (!RowEditPending()) {
            SetCurrentRowPending(false);
            InvalidateCurrentRow();
        }
        FinishRowEdit(CurrentDataRow());
        lastEditModified_ = recordModified_ && rowModified_;
        const std::uint8_t kind = editKind_;
        switch (kind) {
        case 1: EndRecordEdit(); break;
        case 2: EndAppend(); break;
        case 3: EndInsert(); break;
        default: break;
        }
        // What was set on the new record before it had a bookmark goes with its insert.
        if (kind != 1)
            ClearRowChangedMarks();
        editKind_ = 0;
        ResetCurrentCellEditor();
        ResetEditingState();
    }
    ShowFocus(false);
    recordModified_ = rowModified_ = browseModeAsked_ = false;
}

// With the standard strategy the link's window already holds what the dataset
// shows; the grid only reads its window again.
void TtsCustomDBGrid::BeginInsert()
{
    editKind_ = 3;
    if (!isStandard_) {
        BeginBufferedInsert();
        return;
    }
    ResetCurrentCellEditor();
    UpdateRowCount(true);
    Invalidate();
}

void TtsCustomDBGrid::BeginAppend()
{
    editKind_ = 2;
    if (!isStandard_) {
        BeginBufferedAppend();
        return;
    }
    ResetCurrentCellEditor();
    UpdateRowCount(true);
    // The window now ends with the new record: the current row is its row.
    StoreRecordCell(Col(), gridData_->GetCurrentRow());
    Invalidate();
    if (RowCount() > 1)
        InvalidateRowCells(RowCount() - 1);
    NotifyTopLeft(false);
}

void TtsCustomDBGrid::EndRecordEdit()
{
    keepWindow_ = true;
    if (!isStandard_) {
        EndBufferedEdit();
        return;
    }
    InvalidateCurrentRow();
}

void TtsCustomDBGrid::EndAppend()
{
    keepWindow_ = true;
    if (!isStandard_) {
        EndBufferedInsert(true);
        editKind_ = 0;
        return;
    }
    Invalidate();
    editKind_ = 0;
}

void TtsCustomDBGrid::EndInsert()
{
    keepWindow_ = true;
    if (!isStandard_) {
        EndBufferedInsert(false);
        return;
    }
    UpdateRowCount(false);
    Invalidate();
    editKind_ = 0;
}

bool TtsCustomDBGrid::InsertRowBeyondView() const
{
    return GridMode() == gmEditInsert && GetRows() < TopRow() + VisibleRowCount() - 1;
}

bool TtsCustomDBGrid::CurrentRowBeyondView() const
{
    return TopRow() > 1 && GetRows() - 1 < TopRow() + VisibleRowCount() - 1;
}

// ---- The editor ---------------------------------------------------------------------------

void TtsCustomDBGrid::ResetEditingState()
{
    SetEditing(AlwaysShowEditor(), true, EditorSelectMode());
}

// A field of the current record changed under the editor: a text editor takes
// the field's new value unless it already holds it; anything else starts afresh.
void TtsCustomDBGrid::RefreshEditorFromField(plat::TField* field)
{
    TtsDBCol* col = dataActive_ ? DBCol(CurrentDataCol()) : nullptr;
    if (field == nullptr || col == nullptr || col->FieldWrapper() == nullptr || &col->FieldWrapper()->Field() != field)
        return;
    const TtsCurrentCell& cell = CurrentCell();
    if (cell.IsEmpty())
        return;
    if (CurrentControlType() != ctText) {
        ResetCurrentCellEditor();
        return;
    }
    try {
        plat::Variant value;
        {
            const LockCount reading(fieldReadLock_);
            const TtsActiveRowGuard guard(*gridData_);
            gridData_->SetActiveRecord(CurrentDataRow());
            value = col->FieldWrapper()->GetAsVariant();
            if (!value.IsNull())
                value = plat::Variant(col->FieldWrapper()->GetEditText());
        }
        if (!value.IsNull() && plat::VarToStr(value) == plat::VarToStr(cell.GetEditValue()))
            return;
        if (value.IsNull())
            ResetCurrentCellEditor();
        else
            SetEditorValue(value, false, false);
    } catch (const std::exception&) {
        ResetCurrentCellEditor();
    }
}

// ---- Properties of a record not yet posted ------------------------------------------------

void TtsCustomDBGrid::ClearRowChangedMarks()
{
    if (!dataBound_)
        return;
    const plat::Variant noRecord = UsingRecordIds() ? plat::Variant::Null() : plat::Variant(std::string());
    TtsCustomPropElement* row = FindRowElement(noRecord);
    rowProps_->ResetProps(row, TtsPropIdSet::All(), true);
    for (int dataCol = 1; dataCol <= Cols(); ++dataCol) {
        const plat::Variant searchKey[] = {plat::Variant(dataCol), noRecord};
        auto* cell = static_cast<TtsCustomPropElement*>(cellProps_->Find(searchKey));
        cellProps_->ResetProps(cell, TtsPropIdSet::All(), true);
    }
    ClearRowElementCache();
    InvalidateCellCache();
}

}  // namespace grid

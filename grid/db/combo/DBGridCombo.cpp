// The data-aware grid's side of its combos: it makes data-aware combos and
// lists, sets a list up with its own record settings, binds the list of a
// lookup column to the field's lookup dataset, sizes a list on data by its
// records, opens it on its first records, and takes a value from the list's
// current record. A list that is not bound to data runs the grid control's
// steps unchanged (its cells by row number); one bound to data that is closed
// takes and gives nothing.
#include <string>
#include <utility>
#include <vector>

#include "grid/control/common/Guards.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/combo/DBCombo.h"
#include "grid/db/fields/DBField.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/graphics/Font.h"

namespace grid {

namespace {

// The lookup field a column is bound to; none for any other column.
plat::TField* LookupFieldOf(const TtsDBCol* col)
{
    if (col == nullptr || col->FieldWrapper() == nullptr)
        return nullptr;
    plat::TField& field = col->FieldWrapper()->Field();
    return field.Lookup() ? &field : nullptr;
}

std::vector<std::string> FieldNamesOf(const std::string& names)
{
    std::vector<std::string> result;
    std::string name;
    for (const char c : names + ";") {
        if (c != ';') {
            name += c;
            continue;
        }
        if (const std::string trimmed = plat::Trim(name); !trimmed.empty())
            result.push_back(trimmed);
        name.clear();
    }
    return result;
}

// The lookup dataset's key values of its record under the list's active row:
// one value, or an array for several key fields.
plat::Variant LookupKeysOf(const TtsCustomDBGrid& list, const plat::TField& field)
{
    plat::TDataSet* dataSet = list.GetDataSet();
    if (dataSet == nullptr)
        return plat::Variant();
    std::vector<plat::Variant> values;
    for (const std::string& name : FieldNamesOf(field.LookupKeyFields()))
        values.push_back(dataSet->FieldByName(name)->Value());
    if (values.empty())
        return plat::Variant();
    return values.size() == 1 ? values.front() : plat::Variant(std::move(values));
}

// All the keys or none: a key field that refuses its value raises the
// dataset's own error after the keys written before it took back their values,
// so the record never names a lookup record made of two others' halves.
void WriteLookupKeys(plat::TDataSet& dataSet, const std::vector<std::string>& keys, const plat::Variant& value)
{
    const bool several = keys.size() > 1;
    std::vector<std::pair<plat::TField*, plat::Variant>> written;
    try {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            plat::TField* field = dataSet.FieldByName(keys[i]);
            const plat::Variant before = field->Value();
            field->SetValue(several ? value.Elements()[i] : value);
            written.emplace_back(field, before);
        }
    } catch (...) {
        for (auto it = written.rbegin(); it != written.rend(); ++it) {
            try {
                it->first->SetValue(it->second);
            } catch (...) {
                // The field took this value before: the error that stopped the write is the one to tell.
            }
        }
        throw;
    }
}

}  // namespace

// --- factories and set-up ---------------------------------------------------------------

std::unique_ptr<TtsCombo> TtsCustomDBGrid::CreateCombo() { return std::make_unique<TtsDBCombo>(this); }

std::unique_ptr<TtsBaseGrid> TtsCustomDBGrid::CreateComboGrid() { return std::make_unique<TtsDBComboGrid>(nullptr); }

void TtsCustomDBGrid::InitCombo(TtsCombo& combo)
{
    if (auto* list = dynamic_cast<TtsDBComboGrid*>(combo.ComboGrid())) {
        list->SetDataSource(nullptr);
        list->SetAutoLookupFlag(true);
        list->SetDatasetType(datasetType_);
        list->SetBookmarkType(bookmarkType_);
        list->SetBookmarkCompareType(bookmarkCompareType_);
        list->SetRecordSelection(GetRecordSelection());
    }
    TtsBaseGrid::InitCombo(combo);
}

TtsCustomDBGrid* TtsCustomDBGrid::DataDropDown() const
{
    auto* list = dynamic_cast<TtsCustomDBGrid*>(DropDownGrid());
    return list != nullptr && list->DataBound() ? list : nullptr;
}

// --- automatic lookup -------------------------------------------------------------------

void TtsCustomDBGrid::ComboLoaded(bool keepLayout)
{
    if (!dataBound_) {
        TtsBaseGrid::ComboLoaded(keepLayout);
        return;
    }
    TtsCombo& combo = GetCombo();
    auto* list = dynamic_cast<TtsCustomDBGrid*>(combo.ComboGrid());
    const plat::TField* field = LookupFieldOf(DBCol(CurrentDataCol()));
    if (list == nullptr || field == nullptr || field->LookupDataSet() == nullptr || list->GetDataSource() != nullptr ||
        list->StoreData() || !combo.AutoLookup())
        return;
    list->SetAutoLookupDataSet(field->LookupDataSet());
    if (keepLayout)
        return;
    list->SetFieldState(fsCustomized);
    list->SetCols(0);
    list->SetColFieldName(1, field->LookupResultField());
    combo.SetAutoSearch(asTop);
    combo.SetDropDownCols(1);
}

void TtsCustomDBGrid::SetupAutoLookup()
{
    if (!InDesignMode() || !Visible() || !IsComboGrid() || GetDataSource() != nullptr || StoreData() || !AutoLookup())
        return;
    auto* parent = dynamic_cast<TtsCustomDBGrid*>(ParentGrid());
    if (parent == nullptr)
        return;
    if (const plat::TField* field = LookupFieldOf(parent->DBCol(parent->CurrentDataCol()));
        field != nullptr && field->LookupDataSet() != nullptr)
        SetAutoLookupDataSet(field->LookupDataSet());
}

// --- sizing and opening -----------------------------------------------------------------

bool TtsCustomDBGrid::ComboAutoSize() const
{
    if (!dataBound_)
        return TtsBaseGrid::ComboAutoSize();
    const auto* list = dynamic_cast<const TtsCustomDBGrid*>(DropDownGrid());
    return list == nullptr || list->GetDataSource() == nullptr || list->GetDataSource() != GetDataSource();
}

int TtsCustomDBGrid::RowsExtent(int rows) const
{
    if (!dataBound_ || rows <= 0)
        return TtsBaseGrid::RowsExtent(rows);
    int border = 2 * BorderWidth();
    if (HeadingOn())
        border += HeadingHeight();
    // The window holds as many records as the list shows rows; a list of fewer
    // records is only as tall as they are.
    auto& self = const_cast<TtsCustomDBGrid&>(*this);
    bool grew = false;
    self.gridData_->SetBufferSize(rows, grew);
    self.UpdateRowCount(false);
    self.gridData_->SetEofFlag(false);
    const int buffered = gridData_->GetRecordCount();
    const int shown = buffered < rows ? std::max(1, buffered) : rows;
    return shown * DefaultRowHeight() + border;
}

void TtsCustomDBGrid::ComboDropDownNotify(int dataCol, int dataRow)
{
    TtsCustomDBGrid* list = DataDropDown();
    if (list == nullptr) {
        TtsBaseGrid::ComboDropDownNotify(dataCol, dataRow);
        return;
    }
    if (DropDownDataCol() >= 0)
        return;
    if (list->DataActive() && ComboAutoSize()) {
        list->GotoFirstRecords();
        if (list->GridData().GetRecordCount() > 0)
            list->SetCurrentDataRow(plat::Variant(list->GridData().GetRowBookmark(1)));
    }
    TtsBaseGrid::ComboDropDownNotify(dataCol, dataRow);
}

// --- taking and writing the value -------------------------------------------------------

void TtsCustomDBGrid::ComboGetValue(int valueCol, plat::Variant& value)
{
    value = plat::Variant();
    TtsCustomDBGrid* list = DataDropDown();
    if (list == nullptr) {
        TtsBaseGrid::ComboGetValue(valueCol, value);
        return;
    }
    if (!list->DataActive())
        return;
    TtsGridData& data = list->GridData();
    const std::string bookmark = list->GetCurrentDataRow().AsString();
    if (bookmark.empty())
        return;
    int row = data.BookmarkRow(bookmark);
    if (row == 0) {
        data.GotoBookmarkTop(bookmark);
        row = data.BookmarkRow(bookmark);
    }
    if (row <= 0)
        return;
    const TtsActiveRowGuard guard(data);
    data.SetActiveRecord(row);
    DoComboGetValueByKey(CurrentDataCol(), GetCurrentDataRow(), plat::Variant(bookmark), value);
    const TtsControlType controlType = CurrentControlType();
    if (!value.IsEmpty()) {
        if (controlType == ctText)
            value = ValueAsText(controlType, value);
        return;
    }
    if (controlType == ctNone || valueCol == 0)
        return;
    if (!LookupListValue(*list, bookmark, value))
        list->ReadCellValue(valueCol, plat::Variant(bookmark), value);
}

bool TtsCustomDBGrid::LookupListValue(TtsCustomDBGrid& list, const std::string& bookmark, plat::Variant& value)
{
    const plat::TField* field = LookupFieldOf(DBCol(CurrentDataCol()));
    if (field == nullptr || list.AutoLookupSourceRef() == nullptr || list.GetDataSource() != list.AutoLookupSourceRef())
        return false;
    TtsGridData& data = list.GridData();
    const int row = data.BookmarkRow(bookmark);
    if (row <= 0)
        return true;
    const TtsActiveRowGuard guard(data);
    data.SetActiveRecord(row);
    value = LookupKeysOf(list, *field);
    return true;
}

void TtsCustomDBGrid::ComboSetValue(const plat::Variant& value)
{
    TtsCustomDBGrid* list = DataDropDown();
    if (list == nullptr) {
        TtsBaseGrid::ComboSetValue(value);
        return;
    }
    if (!list->DataActive())
        return;
    const plat::TField* field = LookupFieldOf(DBCol(CurrentDataCol()));
    if (field == nullptr || list->AutoLookupSourceRef() == nullptr ||
        list->GetDataSource() != list->AutoLookupSourceRef()) {
        TtsBaseGrid::ComboSetValue(value);
        return;
    }
    if (value.IsEmpty())
        return;
    // The looked-up field takes no typing; its keys are written in its stead.
    const std::vector<std::string> keys = FieldNamesOf(field->KeyFields());
    if (keys.size() > 1 && (!value.IsArray() || value.Elements().size() != keys.size()))
        RaiseGridError("The value of a lookup on " + std::to_string(keys.size()) + " key fields needs " +
                       std::to_string(keys.size()) + " values");
    const FlagGuard writing(inAutoLookupWrite_);
    if (!StartEditingByKey(true))
        return;
    WriteLookupKeys(*GetDataSet(), keys, value);
    ResetCurrentCellEditor();
    InvalidateCurrentRow();
}

// --- events by record --------------------------------------------------------------------

void TtsCustomDBGrid::DoComboGetValueByKey(int gridDataCol, const plat::Variant& gridDataRow,
                                           const plat::Variant& comboDataRow, plat::Variant& value)
{
    if (OnComboGetValue)
        OnComboGetValue(this, DropDownGrid(), gridDataCol, EventRowKey(gridDataRow), comboDataRow, value);
}

void TtsCustomDBGrid::DoComboCellLoaded(TtsBaseGrid* combo, int dataCol, const plat::Variant& dataRow,
                                        plat::Variant& value)
{
    if (OnComboCellLoaded)
        OnComboCellLoaded(this, combo, dataCol, dataRow, value);
}

// --- the drop-down grids of records' combos ---------------------------------------------

void TtsCustomDBGrid::SetComboGridColWidth(TtsCombo& combo, int width)
{
    // The width comes whole, the list's margin over the column already added.
    if (TtsBaseGrid* list = combo.ComboGrid())
        list->SetDefaultColWidth(width);
}

void TtsCustomDBGrid::ScaleComboGrid(TtsCombo& combo, int num, int den)
{
    // The list is no child of the form the grid scales with: its font and
    // sizes follow the grid's here.
    TtsBaseGrid* list = combo.ComboGrid();
    if (list == nullptr || num == den)
        return;
    list->Font().SetSize(plat::MulDiv(list->Font().Size(), num, den));
    list->SetDefaultRowHeight(plat::MulDiv(list->DefaultRowHeight(), num, den));
    list->SetDefaultColWidth(plat::MulDiv(list->DefaultColWidth(), num, den));
}

// --- the drop-down grid's hooks ---------------------------------------------------------

void TtsCustomDBGrid::DropDownGridBound(const plat::TDataSource* previous)
{
    SizeDropDown(false);
    const plat::TDataSource* const source = GetDataSource();
    if (previous != nullptr && previous == autoLookupSource_ && source != autoLookupSource_) {
        // Bound elsewhere, the list lets its own source go and stops looking up by itself.
        FreeAutoLookupSource();
        if (source != nullptr)
            SetAutoLookup(false);
    } else if (source == nullptr) {
        SetupAutoLookup();
    }
}

}  // namespace grid

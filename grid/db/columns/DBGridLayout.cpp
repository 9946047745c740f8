// Which columns a bound grid has and which field each one shows.
#include <memory>

#include "grid/control/props/Columns.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/columns/DBGridCols.h"
#include "grid/db/fields/DBField.h"
#include "platform/data/dataset/DataSet.h"

namespace grid {

namespace {

// Clears a flag when the scope ends, also on an exception.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

void TtsCustomDBGrid::AdoptDBCols()
{
    TtsGridCols& cols = GridCols();
    for (int i = 1; i < cols.Count(); ++i) {
        const TtsCol* plain = cols.Item(i);
        if (plain == nullptr || dynamic_cast<const TtsDBCol*>(plain) != nullptr)
            continue;
        auto col = std::make_unique<TtsDBCol>(this, plain->DisplayCol());
        col->TakeOver(*plain);
        cols.PutCol(i, std::move(col));
    }
}

void TtsCustomDBGrid::SetCols(int count)
{
    TtsBaseGrid::SetCols(count);
    AdoptDBCols();
}

TtsDBCol* TtsCustomDBGrid::DBCol(int dataCol)
{
    if (dataCol < 1 || dataCol >= GridCols().Count())
        return nullptr;
    auto* col = dynamic_cast<TtsDBCol*>(GridCols().Item(dataCol));
    if (col == nullptr) {
        AdoptDBCols();
        col = dynamic_cast<TtsDBCol*>(GridCols().Item(dataCol));
    }
    return col;
}

TtsDBGridCols& TtsCustomDBGrid::GetGridCols() const
{
    return static_cast<TtsDBGridCols&>(GridCols());
}

TtsDBCol* TtsCustomDBGrid::GetCol(const plat::Variant& value)
{
    TtsCol* col = ColByVariant(value);
    return col != nullptr ? DBCol(col->DataCol()) : nullptr;
}

TtsDBCol* TtsCustomDBGrid::FindFieldCol(const plat::TField* field)
{
    for (int i = 1; i <= Cols(); ++i) {
        TtsDBCol* col = DBCol(i);
        if (col != nullptr && col->GetField() == field)
            return col;
    }
    return nullptr;
}

TtsDBField* TtsCustomDBGrid::FindFieldLayout(const plat::Variant& value) const
{
    if (value.Type() == plat::TVarType::varString)
        return fieldList_->FindByName(value.AsString());
    if (!value.IsOrdinal() || value.Type() == plat::TVarType::varBoolean)
        return nullptr;
    const int n = value.AsInteger();
    return n >= 1 && n <= fieldList_->Count() ? fieldList_->Items(n - 1) : nullptr;
}

void TtsCustomDBGrid::SetFieldState(TtsFieldState state)
{
    if (state == fieldState_)
        return;
    fieldState_ = state;
    if (state == fsDefault) {
        LayoutColumns(true, false, false);
        DoFieldLayoutChange();
    }
}

void TtsCustomDBGrid::ClearColFields(bool clearNames)
{
    for (int i = 1; i < GridCols().Count(); ++i)
        if (TtsDBCol* col = DBCol(i))
            col->UnbindField(clearNames);
}

void TtsCustomDBGrid::BuildFieldMap()
{
    TtsGridDataLink& link = *dataLink_;
    if (fieldState_ == fsCustomized) {
        link.SetSparseMap(true);
        for (int i = 1; i <= Cols(); ++i)
            link.AddMapping(DBCol(i)->FieldName(), nullptr);
        return;
    }
    link.SetSparseMap(false);
    const plat::TDataSet* dataSet = GetDataSet();
    if (dataSet == nullptr)
        return;
    for (int i = 0; i < dataSet->FieldCount(); ++i)
        link.AddMapping(dataSet->Fields(i)->FieldName(), dataSet->Fields(i));
}

void TtsCustomDBGrid::LayoutColumns(bool withFields, bool namesChanged, bool rebuildFields)
{
    if (!dataBound_ || layoutBusy_)
        return;
    const FlagScope busy(layoutBusy_);
    const LayoutLock lock(*this);
    const bool linkActive = dataLink_->Active();
    dataLink_->ClearMapping();
    if (linkActive)
        BuildFieldMap();
    if (rebuildFields || namesChanged) {
        ClearColFields(false);
        fieldList_->Build();
    }
    if (fieldState_ == fsCustomized)
        LayoutCustomColumns(withFields, linkActive);
    else
        LayoutDefaultColumns(withFields, namesChanged, linkActive);
    if (Cols() == 0 && (!withFields || !linkActive) && fieldState_ == fsDefault)
        SetCols(DefaultColCount());
    Invalidate();
}

// The platform's datasets have their fields only while open, so a closed one
// leaves every customised column unbound, keeping its name.
void TtsCustomDBGrid::LayoutCustomColumns(bool withFields, bool linkActive)
{
    plat::TDataSet* dataSet = GetDataSet();
    if (!withFields || dataSet == nullptr || !linkActive) {
        ClearColFields(true);
        return;
    }
    for (int i = 1; i <= Cols(); ++i) {
        TtsDBCol* col = DBCol(i);
        col->UnbindField(false);
        if (!col->FieldName().empty())
            col->SetField(dataSet->FindField(col->FieldName()));
        col->ApplyFieldDefaults();
    }
}

void TtsCustomDBGrid::LayoutDefaultColumns(bool withFields, bool namesChanged, bool linkActive)
{
    plat::TDataSet* dataSet = GetDataSet();
    const bool useFields = withFields && linkActive && dataSet != nullptr;
    if (!namesChanged && useFields) {
        int i = 1;
        while (i <= Cols()) {
            TtsDBCol* col = DBCol(i);
            plat::TField* field = col->FieldName().empty() ? nullptr : dataSet->FindField(col->FieldName());
            if (field == nullptr) {
                DeleteCols(i, i);
                continue;
            }
            col->UnbindField(false);
            col->SetField(field);
            ++i;
        }
    } else {
        SetCols(0);
    }
    if (!useFields)
        return;
    const int n = dataLink_->Count();
    if (Cols() == 0) {
        SetCols(n);
        for (int i = 0; i < n; ++i) {
            TtsDBCol* col = DBCol(i + 1);
            col->SetField(dataLink_->GetMappedField(i));
            col->ApplyFieldDefaults();
            DoInsertCol(i + 1, false);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        plat::TField* field = dataLink_->GetMappedField(i);
        if (TtsDBCol* col = FindFieldCol(field)) {
            col->ApplyFieldWidth();
            col->ApplyFieldVisible();
            continue;
        }
        // The new field's own column is the one added, whatever data column
        // number the field's position would give.
        if (!InsertColAt(i + 1))
            continue;
        TtsDBCol* col = DBCol(Cols());
        col->SetField(field);
        col->ApplyFieldDefaults();
        DoInsertCol(Cols(), false);
    }
}

void TtsCustomDBGrid::UnbindLayout()
{
    const FlagScope busy(layoutBusy_);
    HideCellEditor();
    if (fieldState_ == fsDefault) {
        SetCols(DefaultColCount());
        for (int i = 1; i <= Cols(); ++i)
            DBCol(i)->TtsCol::SetWidth(DefaultColWidth());
    }
    SetRows(DefaultRowCount());
    ClearColFields(true);
    if (ColCount() > 1 && RowCount() > 1)
        MoveCurrent(1, 1, true, false);
    ShowCellEditor();
    Invalidate();
}

void TtsCustomDBGrid::SetColFieldName(int displayPos, const std::string& fieldName)
{
    if (!CheckIndex(ikCol, displayPos, 1, Cols() + 1))
        return;
    if (!InsertColAt(displayPos))
        return;
    TtsDBCol* col = DBCol(Cols());
    col->TtsCol::SetFieldName(fieldName);
    if (plat::TDataSet* dataSet = GetDataSet()) {
        col->SetField(fieldName.empty() ? nullptr : dataSet->FindField(fieldName));
        col->ApplyFieldDefaults();
    }
    DoInsertCol(Cols(), false);
}

// A width the grid takes from the user or the program stops following the field,
// already when the resize is reported. A copy of another grid takes the
// source's flags with each column, whatever its own widths did meanwhile.
void TtsCustomDBGrid::ColResized(int dataCol)
{
    if (!constructing_ && !layoutBusy_ && !AssigningGrid() && dataCol >= 1 && dataCol < GridCols().Count()) {
        auto* col = dynamic_cast<TtsDBCol*>(GridCols().Item(dataCol));
        if (col != nullptr && !col->ApplyingWidth())
            col->MarkAssigned(dbaWidth);
    }
    TtsBaseGrid::ColResized(dataCol);
}

// The default column widths are measured in the grid's font; the application
// hears that the layout may have changed, as after any change of the fields.
void TtsCustomDBGrid::FontChanged()
{
    TtsBaseGrid::FontChanged();
    LayoutColumns(true, false, false);
    DoFieldLayoutChange();
}

}  // namespace grid

#include "grid/db/columns/DBCol.h"

#include <algorithm>

#include "grid/control/common/Guards.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/fields/DBField.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/ui/graphics/Canvas.h"

namespace grid {

namespace {

TtsHorzAlignment HorzOfField(plat::TAlignment alignment)
{
    switch (alignment) {
    case plat::taRightJustify:
        return htaRight;
    case plat::taCenter:
        return htaCenter;
    default:
        return htaLeft;
    }
}

}  // namespace

TtsDBCol::TtsDBCol(TtsCustomDBGrid* grid, int displayCol) : TtsCol(grid, displayCol), dbGrid_(grid) {}

TtsDBCol::~TtsDBCol()
{
    if (fieldWrapper_ != nullptr && fieldWrapper_->Col() == this)
        fieldWrapper_->SetCol(nullptr);
}

void TtsDBCol::TakeOver(const TtsCol& plain)
{
    InitSize(plain.DesignedWidth());
    StoreSize(plain.Width());
    TtsCol::AssignProps(plain);
    // Nothing was set on a column the table had just made.
    assignedValues_ = 0;
}

plat::TField* TtsDBCol::GetField() const { return fieldWrapper_ != nullptr ? &fieldWrapper_->Field() : nullptr; }

bool TtsDBCol::SetField(plat::TField* field)
{
    if (field == GetField())
        return false;
    UnbindField(true);
    if (field != nullptr) {
        const int index = dbGrid_->FieldList().IndexOfField(field);
        if (index >= 0) {
            fieldWrapper_ = dbGrid_->FieldList().Items(index);
            fieldWrapper_->SetCol(this);
            TtsCol::SetFieldName(field->FieldName());
        }
    }
    return true;
}

void TtsDBCol::UnbindField(bool clearName)
{
    if (fieldWrapper_ != nullptr && fieldWrapper_->Col() == this)
        fieldWrapper_->SetCol(nullptr);
    fieldWrapper_ = nullptr;
    if (clearName && dbGrid_->FieldState() != fsCustomized)
        TtsCol::SetFieldName(std::string());
}

bool TtsDBCol::IsLookup() const { return fieldWrapper_ != nullptr && fieldWrapper_->IsLookup(); }

void TtsDBCol::ReadAssignedValues(const std::string& text)
{
    assignedValues_ = text.empty() ? 0 : static_cast<std::uint8_t>(text[0]);
    ApplyFieldDefaults();
}

void TtsDBCol::DeclareStreamProperties(plat::TFiler& filer)
{
    TtsCol::DeclareStreamProperties(filer);
    filer.DefineProperty(
        "AssignedValues", [this](plat::TReader& reader) { ReadAssignedValues(reader.ReadString()); },
        [this](plat::TWriter& writer) { writer.WriteString(WriteAssignedValues()); }, true);
}

int TtsDBCol::CalcDefaultWidth()
{
    if (fieldWrapper_ == nullptr)
        return dbGrid_->DefaultColWidth();
    plat::TCanvas& canvas = dbGrid_->Canvas();
    plat::TFont saved;
    saved.Assign(&canvas.Font());
    const plat::TFont* font = Font();
    canvas.Font().Assign(font != nullptr && !ParentFont() ? font : &dbGrid_->Font());
    const int overhang = canvas.TextMetrics().tmOverhang;
    int width = (canvas.TextWidth("0") - overhang) * fieldWrapper_->GetDisplayWidth() + overhang + 6;
    if (dbGrid_->HeadingOn())
        width = std::max(width, canvas.TextWidth(GetHeading()) + 6);
    canvas.Font().Assign(&saved);
    return width;
}

void TtsDBCol::ApplyFieldWidth()
{
    if (fieldWrapper_ == nullptr || IsAssigned(dbaWidth))
        return;
    applyingWidth_ = true;
    try {
        SetWidth(CalcDefaultWidth());
    } catch (...) {
        applyingWidth_ = false;
        throw;
    }
    applyingWidth_ = false;
}

void TtsDBCol::ApplyFieldVisible()
{
    if (fieldWrapper_ != nullptr && !IsAssigned(dbaVisible))
        TtsCol::SetVisible(fieldWrapper_->GetVisible());
}

void TtsDBCol::ApplyFieldControlType()
{
    if (fieldWrapper_ != nullptr && !IsAssigned(dbaControlType))
        TtsCol::SetControlType(fieldWrapper_->GetDefaultControlType());
}

void TtsDBCol::ApplyFieldMaxLength()
{
    if (fieldWrapper_ != nullptr && !IsAssigned(dbaMaxLength))
        TtsCol::SetMaxLength(fieldWrapper_->GetMaxLength());
}

// The platform's fields carry no Required flag: every boolean field may be left unset.
void TtsDBCol::ApplyFieldAllowGrayed()
{
    if (fieldWrapper_ != nullptr && !IsAssigned(dbaAllowGrayed) && fieldWrapper_->IsBoolean())
        TtsCol::SetAllowGrayed(true);
}

void TtsDBCol::ApplyFieldDefaults()
{
    if (fieldWrapper_ == nullptr)
        return;
    ApplyFieldWidth();
    ApplyFieldVisible();
    ApplyFieldControlType();
    ApplyFieldMaxLength();
    ApplyFieldAllowGrayed();
}

bool TtsDBCol::ClearAssigned(TtsDBColAssigned bit)
{
    if (!IsAssigned(bit))
        return false;
    assignedValues_ &= static_cast<std::uint8_t>(~bit);
    return true;
}

void TtsDBCol::ResetAlignment()
{
    if (ClearAssigned(dbaAlignment))
        RepaintWithEditor();
}

void TtsDBCol::ResetWidth()
{
    if (ClearAssigned(dbaWidth))
        ApplyFieldWidth();
}

void TtsDBCol::ResetVisible()
{
    if (ClearAssigned(dbaVisible))
        ApplyFieldVisible();
}

void TtsDBCol::ResetMaxLength()
{
    if (ClearAssigned(dbaMaxLength))
        ApplyFieldMaxLength();
}

void TtsDBCol::ResetAllowGrayed()
{
    if (ClearAssigned(dbaAllowGrayed))
        ApplyFieldAllowGrayed();
}

int TtsDBCol::GetAlignment() const
{
    if (fieldWrapper_ == nullptr || IsAssigned(dbaAlignment))
        return TtsCol::Alignment();
    return tsAlignOfHorz(HorzOfField(fieldWrapper_->GetAlignment()));
}

TtsHorzAlignment TtsDBCol::GetHorzAlignment() const
{
    if (fieldWrapper_ == nullptr || IsAssigned(dbaAlignment))
        return TtsCol::HorzAlignment();
    return HorzOfField(fieldWrapper_->GetAlignment());
}

void TtsDBCol::SetAlignment(int value)
{
    const TtsHorzAlignment before = GetHorzAlignment();
    if (!resetting_)
        MarkAssigned(dbaAlignment);
    TtsCol::SetAlignment(value);
    AlignmentChanged(before);
}

void TtsDBCol::SetHorzAlignment(TtsHorzAlignment value)
{
    const TtsHorzAlignment before = GetHorzAlignment();
    if (!resetting_)
        MarkAssigned(dbaAlignment);
    TtsCol::SetHorzAlignment(value);
    AlignmentChanged(before);
}

void TtsDBCol::SetControlType(TtsControlType value)
{
    if (!resetting_)
        MarkAssigned(dbaControlType);
    TtsCol::SetControlType(value);
}

void TtsDBCol::SetAllowGrayed(bool value)
{
    if (!resetting_)
        MarkAssigned(dbaAllowGrayed);
    TtsCol::SetAllowGrayed(value);
}

// The grid takes a width set through the column for the user's (ColResized);
// a width applied from the field is not.
void TtsDBCol::SetWidth(int width)
{
    if (!applyingWidth_ && !resetting_)
        MarkAssigned(dbaWidth);
    TtsCol::SetWidth(width);
}

void TtsDBCol::AlignmentChanged(TtsHorzAlignment before)
{
    if (GetHorzAlignment() != before)
        RepaintWithEditor();
}

void TtsDBCol::RepaintWithEditor() { RedrawAndRefresh(); }

bool TtsDBCol::GetReadOnly() const
{
    return TtsCol::ReadOnly() || (fieldWrapper_ != nullptr && fieldWrapper_->GetReadOnly());
}

bool TtsDBCol::UsesCheckBoxValues() const
{
    return fieldWrapper_ == nullptr || (!fieldWrapper_->IsInteger() && !fieldWrapper_->IsBoolean());
}

std::string TtsDBCol::GetHeading() const
{
    if (IsHeadingStored())
        return TtsCol::GetHeading();
    if (fieldWrapper_ != nullptr)
        return fieldWrapper_->GetDisplayLabel();
    return FieldName();
}

void TtsDBCol::SetVisible(bool value)
{
    if (!resetting_)
        MarkAssigned(dbaVisible);
    TtsCol::SetVisible(value);
}

void TtsDBCol::SetMaxLength(int value)
{
    if (!resetting_)
        MarkAssigned(dbaMaxLength);
    TtsCol::SetMaxLength(value);
}

void TtsDBCol::SetFieldName(const std::string& name)
{
    if (name == FieldName())
        return;
    plat::TField* field = nullptr;
    plat::TDataSet* dataSet = dbGrid_->GetDataSet();
    const bool lookUp = dataSet != nullptr && dbGrid_->NotLoading();
    if (lookUp && !name.empty())
        field = dataSet->FindField(name);
    TtsCol::SetFieldName(name);
    if (lookUp)
        SetField(field);
    RepaintWithEditor();
}

bool TtsDBCol::IsDefault() const { return TtsCol::IsDefault() && assignedValues_ == 0; }

void TtsDBCol::AssignProps(const TtsCol& source)
{
    if (&source == this)
        return;
    TtsCol::AssignProps(source);
    if (const auto* dbSource = dynamic_cast<const TtsDBCol*>(&source)) {
        SetField(dbSource->GetField());
        TtsCol::SetFieldName(dbSource->FieldName());
        assignedValues_ = dbSource->assignedValues_;
    }
}

void TtsDBCol::ResetProps(const TtsPropIdSet& props)
{
    {
        const FlagGuard resetting(resetting_);
        TtsCol::ResetProps(props);
    }
    // The plain reset ran quietly, so it marked nothing as set through the column
    // and put the plain defaults in (visible, no maximum length) also where the
    // column followed its field: each reset property follows the field again,
    // whether or not it had been set through the column.
    if (props.Contains(prWidth)) {
        ClearAssigned(dbaWidth);
        ApplyFieldWidth();
    }
    if (props.Contains(prVisible)) {
        ClearAssigned(dbaVisible);
        ApplyFieldVisible();
    }
    if (props.Contains(prAlignment))
        ResetAlignment();
    if (props.Contains(prMaxLength)) {
        ClearAssigned(dbaMaxLength);
        ApplyFieldMaxLength();
    }
}

// The data source of the column's drop-down grid; a column without a combo has
// none, and ignores a write.
plat::TDataSource* TtsDBCol::GetComboDatasource() const
{
    const auto* list = Combo() != nullptr ? dynamic_cast<const TtsCustomDBGrid*>(Combo()->ComboGrid()) : nullptr;
    return list != nullptr ? list->GetDataSource() : nullptr;
}

void TtsDBCol::SetComboDatasource(plat::TDataSource* source)
{
    if (auto* list = Combo() != nullptr ? dynamic_cast<TtsCustomDBGrid*>(Combo()->ComboGrid()) : nullptr)
        list->SetDataSource(source);
}

// Every record is measured with the dataset's controls off; the grid's top and
// current records and its redrawing come back also after an error.
int TtsDBCol::MaxCellTextWidth() const
{
    if (fieldWrapper_ == nullptr)
        return TtsCol::MaxCellTextWidth();
    plat::TDataSet* dataSet = dbGrid_->GetDataSet();
    if (dataSet == nullptr || !dataSet->Active())
        return 0;
    plat::TCanvas& canvas = dbGrid_->Canvas();
    plat::TFont saved;
    saved.Assign(&canvas.Font());
    const plat::TFont* font = const_cast<TtsDBCol*>(this)->Font();
    canvas.Font().Assign(font != nullptr && !ParentFont() ? font : &dbGrid_->Font());
    const TtsDatasetPosition position = dbGrid_->SaveDatasetPosition();
    dbGrid_->EnableRedraw(false);
    const AtExit restore([&] {
        dbGrid_->RestoreDatasetPosition(position, true);
        dbGrid_->EnableRedraw(true);
        canvas.Font().Assign(&saved);
    });
    dbGrid_->GridData().DisableControls();
    int widest = 0;
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
        plat::Variant value;
        dbGrid_->ReadCellValue(DataCol(), plat::Variant(dataSet->Bookmark()), value);
        widest = std::max(widest, canvas.TextWidth(plat::VarToStr(value)));
    }
    return widest;
}

}  // namespace grid

#include "grid/db/DBCol.h"

#include <algorithm>

#include "grid/db/CustomDBGrid.h"
#include "grid/db/DBField.h"
#include "platform/data/DataSet.h"
#include "platform/rtl/Filer.h"
#include "platform/ui/Canvas.h"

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
        SetControlType(fieldWrapper_->GetDefaultControlType());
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
        SetAllowGrayed(true);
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
        return Alignment();
    return tsAlignOfHorz(HorzOfField(fieldWrapper_->GetAlignment()));
}

TtsHorzAlignment TtsDBCol::GetHorzAlignment() const
{
    if (fieldWrapper_ == nullptr || IsAssigned(dbaAlignment))
        return HorzAlignment();
    return HorzOfField(fieldWrapper_->GetAlignment());
}

void TtsDBCol::SetDBAlignment(int value)
{
    const TtsHorzAlignment before = GetHorzAlignment();
    MarkAssigned(dbaAlignment);
    SetAlignment(value);
    AlignmentChanged(before);
}

void TtsDBCol::SetDBHorzAlignment(TtsHorzAlignment value)
{
    const TtsHorzAlignment before = GetHorzAlignment();
    MarkAssigned(dbaAlignment);
    SetHorzAlignment(value);
    AlignmentChanged(before);
}

void TtsDBCol::SetDBControlType(TtsControlType value)
{
    MarkAssigned(dbaControlType);
    SetControlType(value);
}

void TtsDBCol::SetDBAllowGrayed(bool value)
{
    MarkAssigned(dbaAllowGrayed);
    SetAllowGrayed(value);
}

void TtsDBCol::AlignmentChanged(TtsHorzAlignment before)
{
    if (GetHorzAlignment() != before)
        RepaintWithEditor();
}

void TtsDBCol::RepaintWithEditor() { RedrawAndRefresh(); }

bool TtsDBCol::GetReadOnly() const { return ReadOnly() || (fieldWrapper_ != nullptr && fieldWrapper_->GetReadOnly()); }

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
    MarkAssigned(dbaVisible);
    TtsCol::SetVisible(value);
}

void TtsDBCol::SetMaxLength(int value)
{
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
    TtsCol::ResetProps(props);
    if (props.Contains(prWidth))
        ResetWidth();
    if (props.Contains(prVisible))
        ResetVisible();
    if (props.Contains(prAlignment))
        ResetAlignment();
    if (props.Contains(prMaxLength))
        ResetMaxLength();
}

}  // namespace grid

#include "grid/control/props/PropElement.h"

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/props/OwnFont.h"
#include "grid/control/common/Guards.h"
#include "grid/support/common/VariantRoutines.h"

namespace grid {

using plat::Variant;

namespace {

Variant Byte(int value) { return Variant::Byte(static_cast<std::uint8_t>(value)); }

template <typename E>
E EnumOf(const Variant& value)
{
    return static_cast<E>(value.AsInteger());
}

}  // namespace

void TtsCustomElement::AssignProps(const TtsCustomElement&) {}
void TtsCustomElement::Assign(const TtsCustomElement&) {}

TtsCustomPropElement::TtsCustomPropElement(TtsBaseGrid* grid) : TtsCustomElement(grid) {}

TtsCustomPropElement::~TtsCustomPropElement()
{
    if (combo_ && grid_ != nullptr)
        grid_->ComboRemoved(combo_.get());
    if (dateTimeDef_ != nullptr && grid_ != nullptr) {
        grid_->ResetDateTimeState();
        grid_->DateTimeLink().Detach(dateTimeDef_);
    }
}

Variant TtsCustomPropElement::GetProp(TtsPropId id, int kind) const
{
    switch (id) {
    case prColor: return Variant(static_cast<int>(color_));
    case prFont: return tsObjectToVar(font_.get());
    case prReadOnly: return Variant(readOnly_);
    case prAlignSet: return Variant(alignSet_);
    case prAlignment: return Byte(alignment_);
    case prIs3D: return Variant(is3D_);
    case prWordWrap: return Byte(wordWrap_);
    case prButtonType: return Byte(buttonType_);
    case prDropDownStyle: return Byte(DropDownStyle());
    case prCellReadOnly: return Byte(cellReadOnly_);
    case prParentFont: return Variant(parentFont_);
    case prMaskName: return Variant(maskName_);
    case prCombo: return tsObjectToVar(combo_.get());
    case prParentCombo: return Variant(parentCombo_);
    case prPicture: return Byte(PictureOption(kind));
    case prControlType: return Byte(controlType_);
    case prSpinOptions: return Byte(spinOptions_.ToBits());
    case prSpinIncrement: return Variant(spinIncrement_);
    case prHorzAlignment: return Byte(horzAlignment_);
    case prVertAlignment: return Byte(vertAlignment_);
    case prDateTimeDef: return tsObjectToVar(dateTimeDef_);
    case prAttrInt: return Variant(attrInt_);
    case prAttrObject: return tsObjectToVar(attrObject_);
    default: return Variant();
    }
}

void TtsCustomPropElement::SetProp(const Variant& value, TtsPropId id, int kind)
{
    switch (id) {
    case prColor: color_ = static_cast<plat::TColor>(value.AsInt64()); break;
    case prFont: SetFont(dynamic_cast<plat::TFont*>(tsVarToObject(value))); break;
    case prReadOnly: readOnly_ = value.AsBoolean(); break;
    case prAlignSet: SetAlignSet(value.AsBoolean()); break;
    case prAlignment: SetAlignment(value.AsInteger()); break;
    case prIs3D: is3D_ = value.AsBoolean(); break;
    case prWordWrap: wordWrap_ = EnumOf<TtsWordWrap>(value); break;
    case prButtonType: SetButtonType(EnumOf<TtsButtonType>(value)); break;
    case prDropDownStyle: SetDropDownStyle(EnumOf<TtsDropDownStyle>(value)); break;
    case prCellReadOnly: cellReadOnly_ = EnumOf<TtsReadOnly>(value); break;
    case prParentFont: SetParentFont(value.AsBoolean()); break;
    case prMaskName: maskName_ = value.AsString(); break;
    case prCombo: SetCombo(dynamic_cast<TtsCombo*>(tsVarToObject(value))); break;
    case prParentCombo: SetParentCombo(value.AsBoolean()); break;
    case prPicture: SetPictureOption(kind, EnumOf<TtsDrawOption>(value)); break;
    case prControlType: controlType_ = EnumOf<TtsControlType>(value); break;
    case prSpinOptions: spinOptions_ = TtsSpinOptions::FromBits(static_cast<std::uint8_t>(value.AsInteger())); break;
    case prSpinIncrement: spinIncrement_ = value.AsDouble(); break;
    case prHorzAlignment: SetHorzAlignment(EnumOf<TtsHorzAlignment>(value)); break;
    case prVertAlignment: vertAlignment_ = EnumOf<TtsVertAlignment>(value); break;
    case prDateTimeDef: SetDateTimeDef(dynamic_cast<TtsDateTimeDefComponent*>(tsVarToObject(value))); break;
    case prAttrInt: attrInt_ = value.AsInteger(); break;
    case prAttrObject: attrObject_ = tsVarToObject(value); break;
    default: break;
    }
}

TtsDrawOption TtsCustomPropElement::PictureOption(int kind) const { return pictures_.Get(kind); }

void TtsCustomPropElement::SetPictureOption(int kind, TtsDrawOption value)
{
    if (TtsDrawOption* option = pictures_.Slot(kind))
        *option = value;
}

void TtsCustomPropElement::AssignProps(const TtsCustomElement& sourceElement)
{
    const auto* source = dynamic_cast<const TtsCustomPropElement*>(&sourceElement);
    if (source == nullptr)
        return;
    color_ = source->color_;
    alignment_ = source->alignment_;
    alignSet_ = source->alignSet_;
    horzAlignment_ = source->horzAlignment_;
    vertAlignment_ = source->vertAlignment_;
    is3D_ = source->is3D_;
    readOnly_ = source->readOnly_;
    wordWrap_ = source->wordWrap_;
    dropDownStyle_ = source->dropDownStyle_;
    cellReadOnly_ = source->cellReadOnly_;
    maskName_ = source->maskName_;
    pictures_ = source->pictures_;
    parentCombo_ = source->parentCombo_;
    controlType_ = source->controlType_;
    spinOptions_ = source->spinOptions_;
    spinIncrement_ = source->spinIncrement_;
    SetButtonType(source->buttonType_);
    SetDateTimeDef(source->dateTimeDef_);
    SetCombo(source->combo_.get());
    parentFont_ = source->parentFont_;
    if (parentFont_)
        RefreshFont();
    else
        CopyFontLocked(source->font_.get());
}

void TtsCustomPropElement::Assign(const TtsCustomElement& source) { AssignProps(source); }

bool TtsCustomPropElement::IsDefault() const
{
    return color_ == 0x1FFFFFFF && !font_ && parentFont_ && alignment_ == 0 && !alignSet_ &&
           horzAlignment_ == htaDefault && vertAlignment_ == vtaDefault && !is3D_ && !readOnly_ &&
           wordWrap_ == wwDefault && buttonType_ == btDefault && dropDownStyle_ == ddDropDown &&
           cellReadOnly_ == roDefault && maskName_.empty() && !selected_ && !combo_ && parentCombo_ &&
           pictures_.IsDefault() && controlType_ == ctDefault && spinOptions_ == AllSpinOptions &&
           spinIncrement_ == 1.0 && dateTimeDef_ == nullptr && attrInt_ == 0 && attrObject_ == nullptr;
}

// Fonts.

void TtsCustomPropElement::SetOwnFont(const plat::TFont* font)
{
    AssignOwnFont(font_, font, [this] { FontChanged(); });
}

void TtsCustomPropElement::SetFont(const plat::TFont* font)
{
    if (font == font_.get())
        return;
    SetOwnFont(font);
    // A font given is the record's own: only the flag follows it, for turning
    // the parent font off copies the inherited font over the one just given.
    if (font_)
        parentFont_ = false;
    else
        SetParentFont(true);
}

void TtsCustomPropElement::CopyFontLocked(const plat::TFont* font)
{
    const LockCount lock(fontLock_);
    SetOwnFont(font);
}

void TtsCustomPropElement::FontChanged()
{
    if (fontLock_ == 0)
        parentFont_ = false;
}

void TtsCustomPropElement::SetParentFont(bool value) { parentFont_ = value; }

void TtsCustomPropElement::RefreshFont()
{
    if (parentFont_ && font_ && grid_ != nullptr)
        CopyFontLocked(&grid_->Font());
}

void TtsCustomPropElement::DropFontCopy()
{
    if (parentFont_ && font_) {
        const LockCount lock(fontLock_);
        font_.reset();
    }
}

// The legacy alignment pair and HorzAlignment follow each other.

void TtsCustomPropElement::SetAlignment(int value)
{
    if (value == alignment_)
        return;
    alignment_ = value;
    horzAlignment_ = tsHorzAlignOf(alignment_, alignSet_);
}

void TtsCustomPropElement::SetAlignSet(bool value)
{
    if (value == alignSet_)
        return;
    alignSet_ = value;
    horzAlignment_ = tsHorzAlignOf(alignment_, alignSet_);
}

void TtsCustomPropElement::SetHorzAlignment(TtsHorzAlignment value)
{
    if (value == horzAlignment_)
        return;
    horzAlignment_ = value;
    alignment_ = tsAlignOfHorz(value);
    alignSet_ = value != htaDefault;
}

// Combos, button types and date-time definitions.

void TtsCustomPropElement::CreateCombo()
{
    if (combo_ || grid_ == nullptr)
        return;
    combo_ = grid_->CreateCombo();
    parentCombo_ = false;
    combo_->SetDropDownStyle(dropDownStyle_);
}

void TtsCustomPropElement::DropCombo()
{
    if (!combo_)
        return;
    if (grid_ != nullptr)
        grid_->ComboRemoved(combo_.get());
    combo_.reset();
}

void TtsCustomPropElement::SetCombo(const TtsCombo* combo)
{
    if (combo == combo_.get())
        return;
    if (combo == nullptr) {
        DropCombo();
        return;
    }
    CreateCombo();
    combo_->Assign(combo);
    if (grid_ != nullptr)
        grid_->ComboChanged(combo_.get());
}

void TtsCustomPropElement::SetParentCombo(bool value)
{
    if (value == parentCombo_)
        return;
    parentCombo_ = value;
    if (value)
        DropCombo();
}

TtsDropDownStyle TtsCustomPropElement::DropDownStyle() const
{
    return combo_ ? combo_->DropDownStyle() : dropDownStyle_;
}

void TtsCustomPropElement::SetDropDownStyle(TtsDropDownStyle value)
{
    if (value == DropDownStyle())
        return;
    dropDownStyle_ = value;
    if (combo_)
        combo_->SetDropDownStyle(value);
}

void TtsCustomPropElement::SetButtonType(TtsButtonType value)
{
    if (value == buttonType_)
        return;
    buttonType_ = value;
    if ((value == btDateTimeDropDown || value == btDateTimePopup) && grid_ != nullptr)
        grid_->ResetDateTimeState();
}

void TtsCustomPropElement::SetDateTimeDef(TtsDateTimeDefComponent* value)
{
    if (value == dateTimeDef_)
        return;
    if (grid_ != nullptr) {
        grid_->ResetDateTimeState();
        grid_->DateTimeLink().Detach(dateTimeDef_);
        grid_->DateTimeLink().Attach(value);
    }
    dateTimeDef_ = value;
}

}  // namespace grid

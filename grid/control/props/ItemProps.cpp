#include "grid/control/props/ItemProps.h"

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/props/ComboStream.h"
#include "grid/control/common/Guards.h"
#include "grid/control/props/OwnFont.h"
#include "grid/support/common/Alignment.h"

namespace grid {

// Fonts.

void TtsItemFont::SetOwn(const plat::TFont* font)
{
    AssignOwnFont(font_, font, [this] {
        if (lock_ == 0) {
            parentFont_ = false;
            userChanged_();
        }
    });
}

void TtsItemFont::CopyLocked(const plat::TFont* font)
{
    const LockCount lock(lock_);
    SetOwn(font);
}

plat::TFont* TtsItemFont::Get(bool keepCopy, const plat::TFont& parent)
{
    if (!font_ && keepCopy)
        CopyLocked(&parent);
    else if (font_ && parentFont_ && !keepCopy)
        CopyLocked(nullptr);
    return font_.get();
}

bool TtsItemFont::Set(const plat::TFont* font)
{
    if (font == font_.get())
        return false;
    SetOwn(font);
    parentFont_ = !font_;
    return true;
}

bool TtsItemFont::SetParentFont(bool value, bool keepCopy, const plat::TFont& parent)
{
    if (!Change(parentFont_, value))
        return false;
    if (!value)
        CopyLocked(&parent);
    else if (!keepCopy)
        CopyLocked(nullptr);
    else if (font_)
        CopyLocked(&parent);
    return true;
}

void TtsItemFont::Refresh(const plat::TFont& parent)
{
    if (parentFont_ && font_)
        CopyLocked(&parent);
}

void TtsItemFont::DropCopy()
{
    if (parentFont_ && font_)
        CopyLocked(nullptr);
}

// Items.

TtsItemProps::TtsItemProps(TtsBaseGrid* grid) : grid_(grid), font_([this] { FontChanged(); }) {}

TtsItemProps::~TtsItemProps()
{
    if (combo_)
        grid_->ComboRemoved(combo_.get());
    if (dateTimeDef_ != nullptr) {
        grid_->ResetDateTimeState();
        grid_->DateTimeLink().Detach(dateTimeDef_);
    }
}

bool TtsItemProps::RedrawItem()
{
    if (grid_->Painting())
        return false;
    InvalidateItem();
    return true;
}

void TtsItemProps::RefreshEditorIfCurrent()
{
    if (HoldsCurrentCell())
        grid_->RefreshEditor();
}

void TtsItemProps::RedrawAndRefresh()
{
    if (RedrawItem())
        RefreshEditorIfCurrent();
}

const plat::TFont& TtsItemProps::ParentFontSource() const { return grid_->Font(); }

// While a grid is read (a form stream or a saved layout) an item keeps a copy of
// the font it inherits, so that a stored font has an object to be read into.
bool TtsItemProps::KeepsFontCopies() const { return selected_ || !grid_->NotLoading() || grid_->IsLoadingGrid(); }

void TtsItemProps::SetColor(plat::TColor value)
{
    if (Change(color_, value))
        RedrawAndRefresh();
}

plat::TFont* TtsItemProps::Font() { return font_.Get(KeepsFontCopies(), ParentFontSource()); }

void TtsItemProps::SetFont(const plat::TFont* font)
{
    if (font_.Set(font))
        FontShownAgain();
}

void TtsItemProps::FontChanged() { FontShownAgain(); }

void TtsItemProps::SetParentFont(bool value)
{
    if (!font_.SetParentFont(value, selected_, ParentFontSource()))
        return;
    // The cells that keep copies of the font they inherit follow this item's.
    grid_->RefreshCellFonts();
    if (value)
        RedrawAndRefresh();
}

void TtsItemProps::FontShownAgain()
{
    grid_->RefreshCellFonts();
    RedrawAndRefresh();
}

void TtsItemProps::RefreshFont() { font_.Refresh(ParentFontSource()); }

void TtsItemProps::SetSelected(bool value)
{
    if (!Change(selected_, value))
        return;
    ListSelected(value);
    if (!value)
        font_.DropCopy();
}

void TtsItemProps::SetAlignment(int value)
{
    if (!Change(alignment_, value))
        return;
    horzAlignment_ = tsHorzAlignOf(alignment_, alignSet_);
    RedrawAndRefresh();
}

void TtsItemProps::SetAlignSet(bool value)
{
    if (!Change(alignSet_, value))
        return;
    horzAlignment_ = tsHorzAlignOf(alignment_, alignSet_);
    RedrawAndRefresh();
}

void TtsItemProps::SetHorzAlignment(TtsHorzAlignment value)
{
    if (!Change(horzAlignment_, value))
        return;
    alignment_ = tsAlignOfHorz(value);
    alignSet_ = value != htaDefault;
    RedrawAndRefresh();
}

void TtsItemProps::SetVertAlignment(TtsVertAlignment value)
{
    if (Change(vertAlignment_, value))
        RedrawAndRefresh();
}

void TtsItemProps::SetWordWrap(TtsWordWrap value)
{
    if (Change(wordWrap_, value))
        RedrawAndRefresh();
}

void TtsItemProps::SetReadOnly(bool value)
{
    if (!Change(readOnly_, value))
        return;
    InvalidateItem();
    ReadOnlyChanged();
}

void TtsItemProps::SetIs3D(bool value)
{
    if (!Change(is3D_, value))
        return;
    InvalidateItem();
    RefreshEditorIfCurrent();
}

// The list of a drop-down shows its cells one way only.
void TtsItemProps::SetButtonType(TtsButtonType value)
{
    if (grid_->IsComboGrid() || !Change(buttonType_, value))
        return;
    InvalidateItem();
    RefreshEditorIfCurrent();
    grid_->ReleaseCombo(false);
    if (value == btCombo)
        grid_->PrepareDefaultCombo();
    if (value == btDateTimeDropDown || value == btDateTimePopup)
        grid_->ResetDateTimeState();
}

TtsDropDownStyle TtsItemProps::DropDownStyle() const { return combo_ ? combo_->DropDownStyle() : dropDownStyle_; }

void TtsItemProps::SetDropDownStyle(TtsDropDownStyle value)
{
    if (value == DropDownStyle())
        return;
    dropDownStyle_ = value;
    if (combo_)
        combo_->SetDropDownStyle(value);
    RefreshEditorIfCurrent();
}

void TtsItemProps::CreateCombo()
{
    if (combo_)
        return;
    combo_ = grid_->CreateCombo();
    parentCombo_ = false;
    combo_->SetDropDownStyle(dropDownStyle_);
    OwnComboMade(*combo_);
    // The list open for the current cell no longer holds its definition.
    if (HoldsCurrentCell())
        grid_->ReleaseCombo(false);
}

void TtsItemProps::DropCombo()
{
    if (!combo_)
        return;
    RefreshEditorIfCurrent();
    grid_->ComboRemoved(combo_.get());
    combo_.reset();
}

// A drop-down list has no combos in its own cells.
void TtsItemProps::SetCombo(const TtsCombo* combo)
{
    if (grid_->IsComboGrid() || combo == combo_.get())
        return;
    if (combo == nullptr) {
        DropCombo();
        return;
    }
    CreateCombo();
    combo_->Assign(combo);
    if (HoldsCurrentCell())
        grid_->ComboChanged(combo_.get());
    else
        grid_->ComboRemoved(combo_.get());
}

void TtsItemProps::SetParentCombo(bool value)
{
    if (Change(parentCombo_, value) && value)
        DropCombo();
}

TtsDrawOption TtsItemProps::PictureOption(int kind) const { return pictures_.Get(kind); }

void TtsItemProps::SetPictureOption(int kind, TtsDrawOption value)
{
    TtsDrawOption* field = pictures_.Slot(kind);
    if (field != nullptr && Change(*field, value))
        RedrawItem();
}

void TtsItemProps::SetControlType(TtsControlType value)
{
    if (!Change(controlType_, value))
        return;
    grid_->InvalidateFocus();
    InvalidateItem();
    RefreshEditorIfCurrent();
    grid_->InvalidateFocus();
    ControlTypeChanged();
}

void TtsItemProps::SetDateTimeDef(TtsDateTimeDefComponent* value)
{
    if (value == dateTimeDef_)
        return;
    grid_->ResetDateTimeState();
    grid_->DateTimeLink().Detach(dateTimeDef_);
    dateTimeDef_ = value;
    grid_->DateTimeLink().Attach(value);
}

void TtsItemProps::SetMaskName(const std::string& value)
{
    if (Change(maskName_, value) && HoldsCurrentCell())
        grid_->ApplyEditorMask();
}

// Sizes.

void TtsItemProps::SetSize(int size)
{
    designedSize_ = size;
    sizeGiven_ = true;
    ChangeSize(size);
}

void TtsItemProps::ChangeSize(int size)
{
    const int old = size_;
    size_ = size;
    ApplySize(old);
    RefreshEditorIfCurrent();
}

void TtsItemProps::ApplySize(int oldSize)
{
    if (size_ == oldSize)
        return;
    if (visible_)
        SetGridSize(size_);
    else if (GridSize() != 0)
        SetGridSize(0);
    SizeChanged();
}

// Defaults, copies and resets.

bool TtsItemProps::SharedPropsDefault() const
{
    return color_ == 0x1FFFFFFF && !font_.Own() && font_.ParentFont() && alignment_ == 0 && !alignSet_ &&
           horzAlignment_ == htaDefault && vertAlignment_ == vtaDefault && wordWrap_ == wwDefault && visible_ &&
           !readOnly_ && !is3D_ && buttonType_ == btDefault && dropDownStyle_ == ddDropDown && !combo_ &&
           parentCombo_ && pictures_.IsDefault() && controlType_ == ctDefault &&
           spinOptions_ == AllSpinOptions && spinIncrement_ == 1.0 && dateTimeDef_ == nullptr && maskName_.empty() &&
           !selected_;
}

void TtsItemProps::AssignSharedProps(const TtsItemProps& source)
{
    color_ = source.color_;
    alignment_ = source.alignment_;
    alignSet_ = source.alignSet_;
    horzAlignment_ = source.horzAlignment_;
    vertAlignment_ = source.vertAlignment_;
    wordWrap_ = source.wordWrap_;
    size_ = designedSize_ = source.size_;
    sizeGiven_ = source.sizeGiven_;
    readOnly_ = source.readOnly_;
    is3D_ = source.is3D_;
    maskName_ = source.maskName_;
    dropDownStyle_ = source.dropDownStyle_;
    controlType_ = source.controlType_;
    pictures_ = source.pictures_;
    parentCombo_ = source.parentCombo_;
    spinOptions_ = source.spinOptions_;
    spinIncrement_ = source.spinIncrement_;
    SetButtonType(source.buttonType_);
    SetDateTimeDef(source.dateTimeDef_);
    SetCombo(source.combo_.get());
    if (source.font_.ParentFont()) {
        font_.SetParentFont(true, selected_, ParentFontSource());
        RefreshFont();
    } else {
        font_.SetParentFont(false, selected_, ParentFontSource());
        font_.Set(source.font_.Own() != nullptr ? source.font_.Own() : &source.ParentFontSource());
    }
}

void TtsItemProps::Assign(const plat::TPersistent* source)
{
    const auto* item = dynamic_cast<const TtsItemProps*>(source);
    const int oldSize = size_;
    if (item == nullptr || !AssignItem(*item)) {
        plat::TPersistent::Assign(source);
        return;
    }
    ApplySize(oldSize);
    RedrawItem();
    RefreshEditorIfCurrent();
}

void TtsItemProps::ResetProps(const TtsPropIdSet& props)
{
    if (props.Contains(prColor))
        SetColor(0x1FFFFFFF);
    if (props.Contains(prFont))
        SetFont(nullptr);
    if (props.Contains(prIs3D))
        SetIs3D(false);
    ResetItemProps(props);
    if (props.Contains(prAlignSet))
        SetAlignSet(false);
    if (props.Contains(prAlignment))
        SetAlignment(0);
    if (props.Contains(prHorzAlignment))
        SetHorzAlignment(htaDefault);
    if (props.Contains(prVertAlignment))
        SetVertAlignment(vtaDefault);
    if (props.Contains(prReadOnly))
        SetReadOnly(false);
    if (props.Contains(prWordWrap))
        SetWordWrap(wwDefault);
    if (props.Contains(prMaskName))
        SetMaskName("");
    if (props.Contains(prButtonType))
        SetButtonType(btDefault);
    if (props.Contains(prCombo))
        DropCombo();
    if (props.Contains(prParentCombo))
        SetParentCombo(true);
    if (props.Contains(prPicture))
        for (int kind = pkStretchPicture; kind <= pkKeepAspectRatio; ++kind)
            SetPictureOption(kind, dopDefault);
    if (props.Contains(prSpinOptions))
        spinOptions_ = AllSpinOptions;
    if (props.Contains(prSpinIncrement))
        spinIncrement_ = 1.0;
    if (props.Contains(prDateTimeDef))
        SetDateTimeDef(nullptr);
}

void TtsItemProps::DeclareStreamProperties(plat::TFiler& filer)
{
    plat::TPersistent::DeclareStreamProperties(filer);
    tsDeclareComboEntry(filer, *grid_, combo_.get(), buttonType_ == btCombo, [this]() -> TtsCombo& {
        CreateCombo();
        return *combo_;
    });
}

}  // namespace grid

#pragma once
// What a column and a row have alike: the properties both carry with their
// defaults, their own fonts, their combo, their size and visibility. Each
// setter does nothing when the value is already there; the column and the row
// say what of the grid shows a change.
#include <functional>
#include <memory>
#include <string>

#include "grid/control/props/DrawOptionSet.h"
#include "grid/control/common/GridTypes.h"
#include "grid/control/props/PropIds.h"
#include "platform/rtl/objects/Component.h"
#include "platform/ui/graphics/Font.h"

namespace grid {

class TtsBaseGrid;
class TtsCombo;
class TtsDateTimeDefComponent;

// A font an item may own, and whether the item follows its parent's font.
// Changes made through the locked operations are the grid's own; any other
// change of the font object is the user's: the item stops following its parent.
class TtsItemFont {
public:
    explicit TtsItemFont(std::function<void()> userChanged) : userChanged_(std::move(userChanged)) {}

    plat::TFont* Own() const { return font_.get(); }
    bool ParentFont() const { return parentFont_; }
    // keepCopy: the item is selected for editing or the grid is loading, so a
    // font that follows the parent is kept as a copy that can be read and edited.
    plat::TFont* Get(bool keepCopy, const plat::TFont& parent);
    // A copy of font (none: drops the own font); false when font is the own one.
    bool Set(const plat::TFont* font);
    // False when unchanged. Switched off, the item takes a copy of the parent's
    // font; switched on, it drops its copy, or refreshes it when it keeps one.
    bool SetParentFont(bool value, bool keepCopy, const plat::TFont& parent);
    void Refresh(const plat::TFont& parent);
    void DropCopy();

private:
    void SetOwn(const plat::TFont* font);
    void CopyLocked(const plat::TFont* font);

    std::unique_ptr<plat::TFont> font_;
    bool parentFont_ = true;
    std::function<void()> userChanged_;
    int lock_ = 0;
};

class TtsItemProps : public plat::TPersistent {
public:
    explicit TtsItemProps(TtsBaseGrid* grid);
    ~TtsItemProps() override;
    TtsItemProps(const TtsItemProps&) = delete;
    TtsItemProps& operator=(const TtsItemProps&) = delete;

    TtsBaseGrid* Grid() const { return grid_; }
    // The own combo's list travels as the "Combo" entry.
    void DeclareStreamProperties(plat::TFiler& filer) override;

    plat::TColor Color() const { return color_; }
    void SetColor(plat::TColor value);
    // The own font; an item that follows the grid's font has none, except while
    // it is selected for editing or the grid is loading.
    plat::TFont* Font();
    void SetFont(const plat::TFont* font);
    bool ParentFont() const { return font_.ParentFont(); }
    void SetParentFont(bool value);
    // An item that follows the grid's font and keeps a copy takes it again.
    void RefreshFont();
    // The setters are virtual, so that a column bound to a field marks what is
    // set through it as no longer following the field.
    int Alignment() const { return alignment_; }
    virtual void SetAlignment(int value);
    bool AlignSet() const { return alignSet_; }
    void SetAlignSet(bool value);
    TtsHorzAlignment HorzAlignment() const { return horzAlignment_; }
    virtual void SetHorzAlignment(TtsHorzAlignment value);
    TtsVertAlignment VertAlignment() const { return vertAlignment_; }
    void SetVertAlignment(TtsVertAlignment value);
    TtsWordWrap WordWrap() const { return wordWrap_; }
    void SetWordWrap(TtsWordWrap value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    bool Is3D() const { return is3D_; }
    void SetIs3D(bool value);
    TtsButtonType ButtonType() const { return buttonType_; }
    void SetButtonType(TtsButtonType value);
    // The own combo's style when there is one.
    TtsDropDownStyle DropDownStyle() const;
    void SetDropDownStyle(TtsDropDownStyle value);
    TtsCombo* Combo() const { return combo_.get(); }
    void SetCombo(const TtsCombo* combo);
    void CreateCombo();
    bool ParentCombo() const { return parentCombo_; }
    void SetParentCombo(bool value);
    // kind: one of the picture option kinds (pkStretchPicture ...).
    TtsDrawOption PictureOption(int kind) const;
    void SetPictureOption(int kind, TtsDrawOption value);
    TtsControlType ControlType() const { return controlType_; }
    virtual void SetControlType(TtsControlType value);
    TtsSpinOptions SpinOptions() const { return spinOptions_; }
    void SetSpinOptions(TtsSpinOptions value) { spinOptions_ = value; }
    double SpinIncrement() const { return spinIncrement_; }
    void SetSpinIncrement(double value) { spinIncrement_ = value; }
    TtsDateTimeDefComponent* DateTimeDef() const { return dateTimeDef_; }
    void SetDateTimeDef(TtsDateTimeDefComponent* value);
    const std::string& MaskName() const { return maskName_; }
    void SetMaskName(const std::string& value);
    bool Visible() const { return visible_; }
    // Selected for property editing: the item keeps copies of the fonts it follows.
    bool Selected() const { return selected_; }
    void SetSelected(bool value);

    // From an item of the same kind: its properties, then the size shown anew.
    void Assign(const plat::TPersistent* source) override;
    // Puts the properties of a set back to their defaults, with their effects.
    virtual void ResetProps(const TtsPropIdSet& props);

protected:
    // What of the grid shows the item.
    virtual int DisplayPos() const = 0;
    virtual bool HoldsCurrentCell() const = 0;
    // Invalidates the item's cells at once; redrawing skips that while the grid paints.
    virtual void InvalidateItem() = 0;
    bool RedrawItem();
    void RefreshEditorIfCurrent();
    virtual void ListSelected(bool selected) = 0;

    // The size set through the property, and the size the item has (which a
    // drag changes alone).
    int Size() const { return size_; }
    int DesignedSize() const { return designedSize_; }
    // Whether a size was given through the property (or copied from an item
    // that had one); an item without follows the grid's remembered default.
    bool SizeGiven() const { return sizeGiven_; }
    void InitSize(int size, bool given = false)
    {
        size_ = designedSize_ = size;
        sizeGiven_ = given;
    }
    void StoreSize(int size) { size_ = size; }
    void StoreDesignedSize(int size)
    {
        designedSize_ = size;
        sizeGiven_ = true;
    }
    void SetSize(int size);
    void ChangeSize(int size);
    // Passes the size (0 while hidden) to the grid.
    void ApplySize(int oldSize);
    virtual int GridSize() const = 0;
    virtual void SetGridSize(int size) = 0;
    virtual void SizeChanged() = 0;
    void StoreVisible(bool value) { visible_ = value; }

    // Every shared property at its default, no own font, combo or date-time definition.
    bool SharedPropsDefault() const;
    void AssignSharedProps(const TtsItemProps& source);
    // Copies the properties of an item of the same kind; false for another kind.
    virtual bool AssignItem(const TtsItemProps& source) = 0;
    // Resets what only a column or only a row has (between the colours and
    // fonts and the rest of the shared properties).
    virtual void ResetItemProps(const TtsPropIdSet& props) = 0;
    // A read-only item may hold the current cell the grid now skips.
    virtual void ReadOnlyChanged() = 0;
    // The values stored in the item's cells may no longer suit their control type.
    virtual void ControlTypeChanged() = 0;
    // A combo made for the item: a column's list opens as wide as the column.
    virtual void OwnComboMade(TtsCombo& /*combo*/) {}
    void DropCombo();
    // The item shows again, with its editor when it holds the current cell.
    void RedrawAndRefresh();
    // The font an item without its own shows.
    virtual const plat::TFont& ParentFontSource() const;
    // Keeps copies of followed fonts: selected for editing, or the grid loading.
    bool KeepsFontCopies() const;

    TtsBaseGrid* grid_;

private:
    void FontChanged();
    // The item's font changed: the cells that copy it and the item show it again.
    void FontShownAgain();

    plat::TColor color_ = 0x1FFFFFFF;
    TtsItemFont font_;
    int alignment_ = 0;
    bool alignSet_ = false;
    TtsHorzAlignment horzAlignment_ = htaDefault;
    TtsVertAlignment vertAlignment_ = vtaDefault;
    TtsWordWrap wordWrap_ = wwDefault;
    int size_ = 0;
    int designedSize_ = 0;
    bool sizeGiven_ = false;
    bool visible_ = true;
    bool readOnly_ = false;
    bool is3D_ = false;
    TtsButtonType buttonType_ = btDefault;
    TtsDropDownStyle dropDownStyle_ = ddDropDown;
    std::unique_ptr<TtsCombo> combo_;
    bool parentCombo_ = true;
    TtsDrawOptionSet pictures_;
    TtsControlType controlType_ = ctDefault;
    TtsSpinOptions spinOptions_ = AllSpinOptions;
    double spinIncrement_ = 1.0;
    TtsDateTimeDefComponent* dateTimeDef_ = nullptr;
    std::string maskName_;
    bool selected_ = false;
};

}  // namespace grid

#pragma once
// The property record of a column, row or cell: one field per property, each
// holding its default until set. A record lives in a set only while one of its
// properties differs from its default.
#include <memory>
#include <string>

#include "grid/control/props/DrawOptionSet.h"
#include "grid/control/common/GridTypes.h"
#include "grid/control/props/PropIds.h"
#include "grid/support/sets/TypedSets.h"
#include "platform/ui/graphics/Font.h"

namespace grid {

class TtsBaseGrid;
class TtsCombo;
class TtsDateTimeDefComponent;

// An element of an object set that belongs to one grid.
class TtsCustomElement : public TtsSetElement {
public:
    explicit TtsCustomElement(TtsBaseGrid* grid) : grid_(grid) {}

    TtsBaseGrid* Grid() const { return grid_; }

    // The value of a property as a variant of its kind; Empty for one the record does not hold.
    virtual plat::Variant GetProp(TtsPropId id, int kind) const = 0;
    // Stores a property; one the record does not hold is ignored.
    virtual void SetProp(const plat::Variant& value, TtsPropId id, int kind) = 0;
    virtual void AssignProps(const TtsCustomElement& source);
    virtual void Assign(const TtsCustomElement& source);
    virtual bool IsDefault() const = 0;

protected:
    TtsBaseGrid* grid_;
};

class TtsCustomPropElement : public TtsCustomElement {
public:
    explicit TtsCustomPropElement(TtsBaseGrid* grid);
    ~TtsCustomPropElement() override;

    plat::Variant GetProp(TtsPropId id, int kind) const override;
    void SetProp(const plat::Variant& value, TtsPropId id, int kind) override;
    void AssignProps(const TtsCustomElement& source) override;
    void Assign(const TtsCustomElement& source) override;
    bool IsDefault() const override;

    // The own font changed; while not locked that means the user changed it.
    virtual void FontChanged();
    // Takes a copy of font (none: drops the own font) and follows the parent font exactly without one.
    virtual void SetFont(const plat::TFont* font);
    virtual void SetParentFont(bool value);
    // A record that follows its parent and still has an own font takes the grid's font again.
    virtual void RefreshFont();
    // Gives the record a combo of its own when it has none.
    virtual void CreateCombo();

    plat::TColor Color() const { return color_; }
    plat::TFont* Font() const { return font_.get(); }
    bool ParentFont() const { return parentFont_; }
    int Alignment() const { return alignment_; }
    void SetAlignment(int value);
    bool AlignSet() const { return alignSet_; }
    void SetAlignSet(bool value);
    TtsHorzAlignment HorzAlignment() const { return horzAlignment_; }
    void SetHorzAlignment(TtsHorzAlignment value);
    TtsVertAlignment VertAlignment() const { return vertAlignment_; }
    bool Is3D() const { return is3D_; }
    bool ReadOnly() const { return readOnly_; }
    TtsWordWrap WordWrap() const { return wordWrap_; }
    TtsButtonType ButtonType() const { return buttonType_; }
    void SetButtonType(TtsButtonType value);
    // The combo's style when the record has a combo, else its own.
    TtsDropDownStyle DropDownStyle() const;
    void SetDropDownStyle(TtsDropDownStyle value);
    TtsReadOnly CellReadOnly() const { return cellReadOnly_; }
    const std::string& MaskName() const { return maskName_; }
    bool Selected() const { return selected_; }
    void SetSelectedFlag(bool value) { selected_ = value; }
    TtsCombo* Combo() const { return combo_.get(); }
    void SetCombo(const TtsCombo* combo);
    bool ParentCombo() const { return parentCombo_; }
    void SetParentCombo(bool value);
    TtsDrawOption PictureOption(int kind) const;
    TtsControlType ControlType() const { return controlType_; }
    TtsSpinOptions SpinOptions() const { return spinOptions_; }
    double SpinIncrement() const { return spinIncrement_; }
    TtsDateTimeDefComponent* DateTimeDef() const { return dateTimeDef_; }
    void SetDateTimeDef(TtsDateTimeDefComponent* value);
    int AttrInt() const { return attrInt_; }
    plat::TObject* AttrObject() const { return attrObject_; }

    // Copies a font into the own font object without the change counting as the user's.
    void CopyFontLocked(const plat::TFont* font);
    // A record that follows its parent font drops the copy it keeps.
    void DropFontCopy();

protected:
    bool FontLocked() const { return fontLock_ > 0; }
    // Sets the own font object: a copy of font, or none.
    void SetOwnFont(const plat::TFont* font);
    void SetPictureOption(int kind, TtsDrawOption value);
    // The combo goes away: the grid is told, then it is freed.
    void DropCombo();

private:
    plat::TColor color_ = 0x1FFFFFFF;
    std::unique_ptr<plat::TFont> font_;
    bool parentFont_ = true;
    int alignment_ = 0;
    bool alignSet_ = false;
    TtsHorzAlignment horzAlignment_ = htaDefault;
    TtsVertAlignment vertAlignment_ = vtaDefault;
    bool is3D_ = false;
    bool readOnly_ = false;
    TtsWordWrap wordWrap_ = wwDefault;
    TtsButtonType buttonType_ = btDefault;
    TtsDropDownStyle dropDownStyle_ = ddDropDown;
    TtsReadOnly cellReadOnly_ = roDefault;
    std::string maskName_;
    int fontLock_ = 0;
    bool selected_ = false;
    std::unique_ptr<TtsCombo> combo_;
    bool parentCombo_ = true;
    TtsDrawOptionSet pictures_;
    TtsControlType controlType_ = ctDefault;
    TtsSpinOptions spinOptions_ = AllSpinOptions;
    double spinIncrement_ = 1.0;
    TtsDateTimeDefComponent* dateTimeDef_ = nullptr;
    int attrInt_ = 0;
    plat::TObject* attrObject_ = nullptr;
};

// The record of one cell, keyed by data column and data row; the cell set
// orders its records by row, then column.
class TtsCellElement : public TtsCustomPropElement {
public:
    TtsCellElement(TtsBaseGrid* grid, int dataCol, int dataRow);

    int DataCol() const { return dataCol_; }
    int DataRow() const { return dataRow_; }
    // Only for the grid's renumbering after deleted columns or rows.
    void SetKey(int dataCol, int dataRow);

    int CompareElement(const TtsCustomSet& set, const TtsSetElement& other) const override;
    int CompareKey(const TtsCustomSet& set, TtsKey key) const override;
    std::unique_ptr<TtsSetElement> Clone(const TtsCustomSet& target) const override;
    void Assign(const TtsCustomElement& source) override;
    void FontChanged() override;
    void SetParentFont(bool value) override;
    void RefreshFont() override;
    // A cell's list starts as wide as its column, plus a margin.
    void CreateCombo() override;

private:
    int Order(int col, int row) const;
    // Redraws the cell where it shows, and refreshes the editor when it is the current one.
    void RedrawCell();

    int dataCol_ = 0;
    int dataRow_ = 0;
};

}  // namespace grid

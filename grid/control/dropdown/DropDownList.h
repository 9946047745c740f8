#pragma once
// What every kind of drop-down list keeps beside its grid: the combo that owns
// it and the list's settings, which the combo reads and writes through the
// engine's virtual accessors. A list class stands on this over its own grid
// class (the plain grid, the data-aware grid) and says what a new size in rows
// or columns does to it.
#include "grid/control/core/BaseGrid.h"

namespace plat {
class TComponent;
}

namespace grid {

template <class Grid>
class TtsDropDownList : public Grid {
public:
    explicit TtsDropDownList(plat::TComponent* owner, TtsGridUse use = TtsGridUse::Shown) : Grid(owner, use)
    {
        this->SetComboGrid();
    }

    TtsCombo* OwnerCombo() const override { return ownerCombo_; }
    void SetOwnerCombo(TtsCombo* combo) override { ownerCombo_ = combo; }

    int DropDownRows() const override { return dropDownRows_; }
    void SetDropDownRows(int rows) override
    {
        if (rows == dropDownRows_)
            return;
        dropDownRows_ = rows;
        DropDownSizeChanged(true);
    }
    int DropDownCols() const override { return dropDownCols_; }
    void SetDropDownCols(int cols) override
    {
        if (cols == dropDownCols_)
            return;
        dropDownCols_ = cols;
        DropDownSizeChanged(false);
    }
    int ValueCol() const override { return valueCol_; }
    void SetValueCol(int col) override { valueCol_ = col; }
    bool ValueColSorted() const override { return valueColSorted_; }
    void SetValueColSorted(bool on) override { valueColSorted_ = on; }
    TtsComboCompareType CompareType() const override { return compareType_; }
    void SetCompareType(TtsComboCompareType type) override { compareType_ = type; }
    TtsComboAutoSearchType AutoSearch() const override { return autoSearch_; }
    void SetAutoSearch(TtsComboAutoSearchType search) override { autoSearch_ = search; }
    // Filling needs a search: switching it on without one searches from the top
    // (not while the list is read, which sets both).
    bool AutoFill() const override { return autoFill_; }
    void SetAutoFill(bool on) override
    {
        autoFill_ = on;
        if (on && autoSearch_ == asNone && !this->IsLoadingGrid())
            autoSearch_ = asTop;
    }
    TtsConvertCase AutoFillConvertCase() const override { return autoFillConvertCase_; }
    void SetAutoFillConvertCase(TtsConvertCase convert) override { autoFillConvertCase_ = convert; }
    // The parent grid's editor is refreshed: a list-only cell takes no typing.
    TtsDropDownStyle DropDownStyle() const override { return dropDownStyle_; }
    void SetDropDownStyle(TtsDropDownStyle style) override
    {
        if (style == dropDownStyle_)
            return;
        dropDownStyle_ = style;
        if (TtsBaseGrid* parent = this->ParentGrid())
            parent->RefreshEditor();
    }

protected:
    // The list was given a new size in rows (rows) or in columns.
    virtual void DropDownSizeChanged(bool rows) = 0;

private:
    TtsCombo* ownerCombo_ = nullptr;
    int dropDownRows_ = 4;
    int dropDownCols_ = 1;
    int valueCol_ = 1;
    bool valueColSorted_ = false;
    TtsComboCompareType compareType_ = ctCaseInsensitive;
    TtsComboAutoSearchType autoSearch_ = asNone;
    bool autoFill_ = false;
    TtsConvertCase autoFillConvertCase_ = afcOnEdit;
    TtsDropDownStyle dropDownStyle_ = ddDropDown;
};

}  // namespace grid

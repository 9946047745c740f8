#pragma once
// The definition of a drop-down list that a cell, a row, a column or the grid
// holds: its list is a drop-down grid the combo owns, and every setting is the
// list's own property, read and written through the combo.
#include <memory>

#include "grid/control/common/GridTypes.h"
#include "platform/rtl/objects/Component.h"

namespace grid {

class TtsBaseGrid;

class TtsCombo : public plat::TPersistent {
public:
    // The owner grid makes the list (its factory) and, unless it is being read
    // from a stream, sets it up as an empty list in the owner's look.
    explicit TtsCombo(TtsBaseGrid* grid);
    // A list made by the caller (the owner grid's factory of lists).
    TtsCombo(TtsBaseGrid* grid, std::unique_ptr<TtsBaseGrid> list);
    ~TtsCombo() override;

    TtsBaseGrid* Grid() const { return grid_; }
    // The list: a plain list or one on data, by the owner grid's kind.
    TtsBaseGrid* ComboGrid() const { return list_.get(); }

    virtual int DropDownRows() const;
    virtual int DropDownCols() const;
    virtual int ValueCol() const;
    virtual int ComboDisplayCol() const;
    virtual bool ValueColSorted() const;
    virtual TtsComboCompareType CompareType() const;
    virtual TtsComboAutoSearchType AutoSearch() const;
    virtual bool AutoFill() const;
    virtual TtsConvertCase AutoFillConvertCase() const;
    virtual bool AutoLookup() const;
    virtual TtsDropDownStyle DropDownStyle() const;
    virtual void SetDropDownRows(int value);
    virtual void SetDropDownCols(int value);
    virtual void SetValueCol(int value);
    virtual void SetComboDisplayCol(int value);
    virtual void SetValueColSorted(bool value);
    virtual void SetCompareType(TtsComboCompareType value);
    virtual void SetAutoSearch(TtsComboAutoSearchType value);
    virtual void SetAutoFill(bool value);
    virtual void SetAutoFillConvertCase(TtsConvertCase value);
    virtual void SetAutoLookup(bool value);
    virtual void SetDropDownStyle(TtsDropDownStyle value);
    // The list goes back to the defaults of its class; the owner forgets it as
    // its active definition, and a shown list is sized again.
    virtual void Changed();

    // Copies the other combo's list, its properties and its cells.
    void Assign(const plat::TPersistent* source) override;
    virtual void AssignList(const TtsBaseGrid& list);

private:
    void SetUp();

    TtsBaseGrid* grid_;
    std::unique_ptr<TtsBaseGrid> list_;
};

}  // namespace grid

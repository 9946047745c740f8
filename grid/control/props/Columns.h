#pragma once
// The columns of a grid: one object per column, the row bar (column 0)
// included, in a dense table indexed by data column.
#include <memory>
#include <string>
#include <vector>

#include "grid/control/buttons/CustomButton.h"
#include "grid/control/props/ItemProps.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {
class TPropTable;
}

namespace grid {

class TtsCol : public TtsItemProps {
public:
    TtsCol(TtsBaseGrid* grid, int displayCol);

    // The properties a component stream carries, by their published names.
    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    // The alignment pairs of older streams, read only.
    void DeclareStreamProperties(plat::TFiler& filer) override;

    int DisplayCol() const { return displayCol_; }
    // Moves the column to another display position among the data columns.
    void SetDisplayCol(int value);
    // The data column shown at the column's display position.
    int DataCol() const;
    int Id() const { return id_; }

    int Width() const { return Size(); }
    // Sets the designed width too; a width the user drags does not.
    virtual void SetWidth(int width) { SetSize(width); }
    void ChangeWidth(int width) { ChangeSize(width); }
    // The width last set through Width; a data column never given one has the
    // grid's remembered default width.
    int DesignedWidth() const;
    virtual void SetVisible(bool value);

    // The heading text, or the field name while it has none.
    virtual std::string GetHeading() const;
    // The widest one-line text of the column's cells in visible data rows; 0 when none.
    virtual int MaxCellTextWidth() const;
    void SetHeading(const std::string& text);
    // The 1-based position of the heading's accelerator character, 0 for none.
    int AcceleratorPos() const { return acceleratorPos_; }
    const std::string& FieldName() const { return fieldName_; }
    virtual void SetFieldName(const std::string& name) { fieldName_ = name; }
    // The field name, else the heading, with blanks as "_".
    std::string GetExportName() const;
    bool AllowGrayed() const { return allowGrayed_; }
    virtual void SetAllowGrayed(bool value);
    // What painting and editing read: the stored values here; a column bound to a
    // field answers with the field's until they are set on the column.
    virtual int GetAlignment() const { return Alignment(); }
    virtual TtsHorzAlignment GetHorzAlignment() const { return HorzAlignment(); }
    virtual bool GetReadOnly() const { return ReadOnly(); }
    const std::string& CheckBoxValues() const { return checkBoxValues_; }
    // An invalid text raises the grid's error and keeps the old one.
    void SetCheckBoxValues(const std::string& values);
    int MaxLength() const { return maxLength_; }
    virtual void SetMaxLength(int value);
    bool PrintTotals() const { return printTotals_; }
    void SetPrintTotals(bool value) { printTotals_ = value; }

    TtsColHeadingButton HeadingButton() const { return headingButton_; }
    void SetHeadingButton(TtsColHeadingButton value);
    plat::TColor HeadingColor() const { return headingColor_; }
    void SetHeadingColor(plat::TColor value);
    int HeadingAlignment() const { return headingAlignment_; }
    void SetHeadingAlignment(int value);
    bool HeadingAlignSet() const { return headingAlignSet_; }
    void SetHeadingAlignSet(bool value);
    TtsHorzAlignment HeadingHorzAlignment() const { return headingHorzAlignment_; }
    void SetHeadingHorzAlignment(TtsHorzAlignment value);
    TtsVertAlignment HeadingVertAlignment() const { return headingVertAlignment_; }
    void SetHeadingVertAlignment(TtsVertAlignment value);
    TtsWordWrap HeadingWordWrap() const { return headingWordWrap_; }
    void SetHeadingWordWrap(TtsWordWrap value);
    TtsSortPicture SortPicture() const { return sortPicture_; }
    void SetSortPicture(TtsSortPicture value);
    plat::TFont* HeadingFont();
    void SetHeadingFont(const plat::TFont* font);
    bool HeadingParentFont() const { return headingFont_.ParentFont(); }
    void SetHeadingParentFont(bool value);
    void RefreshHeadingFont();
    // Gives the column a copy of the grid's heading font when it has none.
    void EnsureHeadingFont();

    // The column's own normal button, shown instead of the grid's; none by default.
    TtsCustomButton* OwnButton() const { return ownButton_.get(); }
    // A copy of source's picture and sizes, or none.
    void SetOwnButton(const TtsNormalButton* source);

    plat::TObject* AttrObject() const { return attrObject_; }
    void SetAttrObject(plat::TObject* value) { attrObject_ = value; }
    int AttrInt() const { return attrInt_; }
    void SetAttrInt(int value) { attrInt_ = value; }

    // Never moved, every property at its default, the grid's default width.
    virtual bool IsDefault() const;
    virtual bool CanRelease() const { return IsDefault() && !ownButton_; }
    virtual void AssignProps(const TtsCol& source);
    // Makes dest a copy of this column: this column's grid and display position, then its properties.
    virtual void AssignTo(TtsCol& dest) const;
    bool IsHeadingStored() const { return !heading_.empty(); }
    bool IsDisplayColStored() const;
    bool IsSpinIncrementStored() const { return SpinIncrement() != 1.0; }

protected:
    int DisplayPos() const override { return displayCol_; }
    bool HoldsCurrentCell() const override;
    void InvalidateItem() override;
    void ListSelected(bool selected) override;
    int GridSize() const override;
    void SetGridSize(int size) override;
    void SizeChanged() override;
    bool AssignItem(const TtsItemProps& source) override;
    void ResetItemProps(const TtsPropIdSet& props) override;
    void ReadOnlyChanged() override;
    void ControlTypeChanged() override;
    void OwnComboMade(TtsCombo& combo) override;

private:
    friend class TtsBaseGrid;
    friend class TtsGridCols;
    void InvalidateHeadingCell();
    void RedrawHeadingCell();
    void HeadingFontChanged();

    int displayCol_;
    std::string heading_;
    int acceleratorPos_ = 0;
    std::string fieldName_;
    bool allowGrayed_ = false;
    std::string checkBoxValues_;
    int maxLength_ = 0;
    bool printTotals_ = false;
    TtsColHeadingButton headingButton_ = cbGrid;
    plat::TColor headingColor_ = 0x1FFFFFFF;
    int headingAlignment_ = 0;
    bool headingAlignSet_ = false;
    TtsHorzAlignment headingHorzAlignment_ = htaDefault;
    TtsVertAlignment headingVertAlignment_ = vtaDefault;
    TtsWordWrap headingWordWrap_ = wwDefault;
    TtsSortPicture sortPicture_ = spNone;
    TtsItemFont headingFont_;
    int id_ = 0;
    plat::TObject* attrObject_ = nullptr;
    int attrInt_ = 0;
    std::unique_ptr<TtsNormalButton> ownButton_;
};

// The column objects by data column, 0 to the grid's column count minus 1.
class TtsGridCols {
public:
    TtsGridCols(int count, TtsBaseGrid* grid);
    virtual ~TtsGridCols();
    TtsGridCols(const TtsGridCols&) = delete;
    TtsGridCols& operator=(const TtsGridCols&) = delete;

    int Count() const { return static_cast<int>(cols_.size()); }
    TtsCol* Item(int index) const { return cols_[static_cast<std::size_t>(index)].get(); }
    // Shrinking frees the columns from the new count on; growing creates one
    // per new index with the grid's width there.
    void SetCount(int oldCount, int newCount);
    void SyncCount();
    // Moves count column objects from index from to index to; the slots the move left are empty.
    void MoveRange(int from, int to, int count);
    // Frees the column objects from index from to index to.
    void FreeRange(int from, int to);
    std::unique_ptr<TtsCol> TakeCol(int index);
    void PutCol(int index, std::unique_ptr<TtsCol> col);
    // Every column object of another collection, which is left empty; the ids go on
    // as if this one had grown to that count first.
    void TakeItems(TtsGridCols& from);
    // A text is a field name (none when no column has it); anything else an
    // index, whose range is checked.
    TtsCol* GetCol(const plat::Variant& index) const;
    // The first data column whose field name matches, ignoring case.
    TtsCol* FindByFieldName(const std::string& name) const;

protected:
    virtual std::unique_ptr<TtsCol> CreateCol(int displayCol);

private:
    TtsBaseGrid* grid_;
    std::vector<std::unique_ptr<TtsCol>> cols_;
    int nextId_ = 0;
};

}  // namespace grid

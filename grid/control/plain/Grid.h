#pragma once
// The plain grid, which keeps its own cells, and the grid a combo shows in its
// drop-down list.
#include <vector>

#include "grid/control/plain/CustomGridControl.h"
#include "platform/rtl/PropInfo.h"

namespace grid {

class TtsGrid : public TtsCustomGrid {
public:
    explicit TtsGrid(plat::TComponent* owner) : TtsCustomGrid(owner) {}

    // Every published property with its default rule; the events stay in code.
    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    // The grid's own scroll bars, under their published name (the base
    // control's stay off).
    TScrollStyle ScrollBars() const { return GridScrollBars(); }
    void SetScrollBars(TScrollStyle style) { SetGridScrollBars(style); }
};

// Every published entry of the plain grid's table, typed on the engine, for the
// tables of the grids that share them.
std::vector<plat::TPropInfo> tsGridPropInfos();

// Lives for its whole life as the list of a combo: it takes its design mode,
// scaling, pictures and the name in its errors from its parent grid. Beside
// the grid's properties it keeps the list's settings, which its combo reads
// and writes.
class TtsComboGrid : public TtsCustomGrid {
public:
    explicit TtsComboGrid(plat::TComponent* owner) : TtsCustomGrid(owner) { SetComboGrid(); }

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    // The combo that owns the list.
    TtsCombo* OwnerCombo() const { return ownerCombo_; }
    void SetOwnerCombo(TtsCombo* combo) { ownerCombo_ = combo; }

    // Sizing the list in rows and columns resizes it when it is shown.
    int DropDownRows() const { return dropDownRows_; }
    void SetDropDownRows(int rows);
    int DropDownCols() const { return dropDownCols_; }
    void SetDropDownCols(int cols);
    int ValueCol() const { return valueCol_; }
    void SetValueCol(int col) { valueCol_ = col; }
    int ComboDisplayCol() const { return comboDisplayCol_; }
    void SetComboDisplayCol(int col) { comboDisplayCol_ = col; }
    bool ValueColSorted() const { return valueColSorted_; }
    void SetValueColSorted(bool on) { valueColSorted_ = on; }
    TtsComboCompareType CompareType() const { return compareType_; }
    void SetCompareType(TtsComboCompareType type) { compareType_ = type; }
    TtsComboAutoSearchType AutoSearch() const { return autoSearch_; }
    void SetAutoSearch(TtsComboAutoSearchType search) { autoSearch_ = search; }
    // Filling needs a search: switching it on without one searches from the top.
    bool AutoFill() const { return autoFill_; }
    void SetAutoFill(bool on);
    TtsConvertCase AutoFillConvertCase() const { return autoFillConvertCase_; }
    void SetAutoFillConvertCase(TtsConvertCase convert) { autoFillConvertCase_ = convert; }
    // Kept for stored forms; a lookup list is never made here.
    bool AutoLookup() const { return false; }
    void SetAutoLookup(bool) {}
    TtsDropDownStyle DropDownStyle() const { return dropDownStyle_; }
    void SetDropDownStyle(TtsDropDownStyle style);
    // The scroll bars under their published name.
    TScrollStyle ScrollBars() const { return GridScrollBars(); }
    void SetScrollBars(TScrollStyle style) { SetGridScrollBars(style); }

private:
    // The list shown by the parent grid is sized again to its columns and rows.
    void Resized();

    TtsCombo* ownerCombo_ = nullptr;
    int dropDownRows_ = 4;
    int dropDownCols_ = 1;
    int valueCol_ = 1;
    int comboDisplayCol_ = 1;
    bool valueColSorted_ = false;
    TtsComboCompareType compareType_ = ctCaseInsensitive;
    TtsComboAutoSearchType autoSearch_ = asNone;
    bool autoFill_ = false;
    TtsConvertCase autoFillConvertCase_ = afcOnEdit;
    TtsDropDownStyle dropDownStyle_ = ddDropDown;
};

}  // namespace grid

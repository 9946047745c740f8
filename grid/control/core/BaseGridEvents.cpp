// The events the grid engine fires itself: none of them carries a data row.
#include "grid/control/core/BaseGrid.h"

namespace grid {

TtsClickPosition CellKind(int col, int row)
{
    if (col < 0 || row < 0)
        return cpNone;
    if (col == 0)
        return row == 0 ? cpUpperLeft : cpRowBar;
    return row == 0 ? cpHeading : cpCell;
}

void TtsBaseGrid::DoCanStartDrag()
{
    if (OnCanStartDrag)
        OnCanStartDrag(this);
}

// A list box has no current column to report.
void TtsBaseGrid::DoColChanged(int oldCol, int newCol)
{
    if (OnColChanged && NotLoading() && gridMode_ != gmListBox)
        OnColChanged(this, oldCol, newCol);
}

void TtsBaseGrid::DoColCountChanged(int oldCount, int newCount)
{
    if (OnColCountChanged && NotLoading())
        OnColCountChanged(this, oldCount, newCount);
}

void TtsBaseGrid::DoColMoved(int toDisplayCol, int count, bool byUser)
{
    if (OnColMoved && NotLoading())
        OnColMoved(this, toDisplayCol, count, byUser);
}

void TtsBaseGrid::DoColResized(int dataCol)
{
    if (OnColResized && NotLoading())
        OnColResized(this, dataCol);
}

void TtsBaseGrid::DoComboCompareValue(const std::string& comboString, const std::string& currentCellString,
                                      int& compareRes)
{
    if (OnComboCompareValue)
        OnComboCompareValue(this, comboString, currentCellString, compareRes);
}

void TtsBaseGrid::DoKeyDown(std::uint16_t& key, plat::TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TtsBaseGrid::DoKeyUp(std::uint16_t& key, plat::TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TtsBaseGrid::DoKeyPress(char& key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TtsBaseGrid::DoComboLCompareValue(const std::string& comboString, const std::string& currentCellString, int len,
                                       int& compareRes)
{
    if (OnComboLCompareValue)
        OnComboLCompareValue(this, comboString, currentCellString, len, compareRes);
}

void TtsBaseGrid::DoDeleteCol(int dataCol, bool byUser)
{
    if (OnDeleteCol && NotLoading())
        OnDeleteCol(this, dataCol, byUser);
}

void TtsBaseGrid::DoGridStatusChanged(TtsGridStatus oldStatus, TtsGridStatus newStatus)
{
    if (OnGridStatusChanged)
        OnGridStatusChanged(this, oldStatus, newStatus);
}

void TtsBaseGrid::DoEditTextResized(bool byUser)
{
    if (OnEditTextResized)
        OnEditTextResized(this, byUser);
}

void TtsBaseGrid::DoPaint()
{
    if (OnPaint)
        OnPaint(this);
}

void TtsBaseGrid::DoResize()
{
    if (OnResize && NotLoading())
        OnResize(this);
}

void TtsBaseGrid::DoHeadingClick(int dataCol)
{
    if (OnHeadingClick)
        OnHeadingClick(this, dataCol);
}

void TtsBaseGrid::DoHeadingDown(int dataCol)
{
    if (OnHeadingDown)
        OnHeadingDown(this, dataCol);
}

void TtsBaseGrid::DoHeadingUp(int dataCol)
{
    if (OnHeadingUp)
        OnHeadingUp(this, dataCol);
}

void TtsBaseGrid::DoInsertCol(int dataCol, bool byUser)
{
    if (OnInsertCol && NotLoading())
        OnInsertCol(this, dataCol, byUser);
}

void TtsBaseGrid::DoMouseStatusChanged(TtsMouseStatus oldStatus, TtsMouseStatus newStatus)
{
    if (OnMouseStatusChanged)
        OnMouseStatusChanged(this, oldStatus, newStatus);
}

void TtsBaseGrid::DoRowCountChanged(int oldCount, int newCount)
{
    if (OnRowCountChanged && NotLoading())
        OnRowCountChanged(this, oldCount, newCount);
}

void TtsBaseGrid::DoRowMoved(int toDisplayRow, int count, bool byUser)
{
    if (OnRowMoved && NotLoading())
        OnRowMoved(this, toDisplayRow, count, byUser);
}

void TtsBaseGrid::DoRowResized(int dataRow)
{
    if (OnRowResized && NotLoading())
        OnRowResized(this, dataRow);
}

void TtsBaseGrid::DoSelectChanged(TtsSelectType selectType, bool byUser)
{
    if (OnSelectChanged && NotLoading())
        OnSelectChanged(this, selectType, byUser);
}

void TtsBaseGrid::InvalidMaskValueEvent(bool& accept)
{
    DoInvalidMaskValue(CurrentDataCol(), plat::Variant(CurrentDataRow()), accept);
}

void TtsBaseGrid::InvalidMaskEditEvent(const std::string& keys, bool& accept)
{
    DoInvalidMaskEdit(keys, CurrentDataCol(), plat::Variant(CurrentDataRow()), accept);
}

void TtsBaseGrid::DblClickCell(int dataCol, int dataRow)
{
    DoDblClickCell(dataCol, plat::Variant(dataRow), CellKind(dataCol, dataRow));
}

}  // namespace grid

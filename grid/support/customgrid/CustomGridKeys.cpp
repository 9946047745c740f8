// The keyboard of a grid base used on its own: the keys that move the current
// cell and the top-left cell, and Enter toggling editor mode.
#include <algorithm>

#include "grid/support/customgrid/CustomGrid.h"

namespace grid {

void TCustomGrid_ts::KeyDown(std::uint16_t& key, plat::TShiftState shift) { GridKeyDown(key, shift); }

void TCustomGrid_ts::KeyPress(char& key) { GridKeyPress(key); }

void TCustomGrid_ts::GridKeyDown(std::uint16_t& key, plat::TShiftState shift)
{
    plat::TCustomControl::KeyDown(key, shift);
    if (!GridAcceptsKey(key, shift))
        key = 0;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const int pageWidth = std::max(1, info.Horz.LastFullVisibleCell - topLeft_.X + 1);
    const int pageHeight = std::max(1, info.Vert.LastFullVisibleCell - topLeft_.Y + 1);
    const bool rowSelect = options_.Contains(goRowSelect);
    TGridCoord cell = current_;
    TGridCoord topLeft = topLeft_;
    if (shift & plat::ssCtrl) {
        switch (key) {
        case plat::VK_UP: --topLeft.Y; break;
        case plat::VK_DOWN: ++topLeft.Y; break;
        case plat::VK_LEFT:
            if (!rowSelect) {
                cell.X -= pageWidth;
                topLeft.X -= pageWidth;
            }
            break;
        case plat::VK_RIGHT:
            if (!rowSelect) {
                cell.X += pageWidth;
                topLeft.X += pageWidth;
            }
            break;
        case plat::VK_PRIOR: cell.Y = topLeft_.Y; break;
        case plat::VK_NEXT: cell.Y = info.Vert.LastFullVisibleCell; break;
        case plat::VK_HOME: cell = {fixedCols_, fixedRows_}; break;
        case plat::VK_END: cell = {colCount_ - 1, rowCount_ - 1}; break;
        default: break;
        }
    } else {
        switch (key) {
        case plat::VK_UP: --cell.Y; break;
        case plat::VK_DOWN: ++cell.Y; break;
        case plat::VK_LEFT:
            if (rowSelect)
                --topLeft.X;
            else
                --cell.X;
            break;
        case plat::VK_RIGHT:
            if (rowSelect)
                ++topLeft.X;
            else
                ++cell.X;
            break;
        case plat::VK_PRIOR:
            cell.Y -= pageHeight;
            topLeft.Y -= pageHeight;
            break;
        case plat::VK_NEXT:
            cell.Y += pageHeight;
            topLeft.Y += pageHeight;
            break;
        case plat::VK_HOME:
            if (rowSelect)
                cell.Y = fixedRows_;
            else
                cell.X = fixedCols_;
            break;
        case plat::VK_END:
            if (rowSelect)
                cell.Y = rowCount_ - 1;
            else
                cell.X = colCount_ - 1;
            break;
        case plat::VK_TAB:
            if (options_.Contains(goTabs) && !(shift & plat::ssAlt)) {
                const bool back = (shift & plat::ssShift) != 0;
                // Every cell once at most: the start column ends the search.
                for (int n = colCount_ * rowCount_; n > 0; --n) {
                    if (back) {
                        if (--cell.X < fixedCols_) {
                            cell.X = colCount_ - 1;
                            if (--cell.Y < fixedRows_)
                                cell.Y = rowCount_ - 1;
                        }
                    } else if (++cell.X >= colCount_) {
                        cell.X = fixedCols_;
                        if (++cell.Y >= rowCount_)
                            cell.Y = fixedRows_;
                    }
                    if (GetTabStops(cell.X) || cell.X == current_.X)
                        break;
                }
                // A move backwards is no extension of the selection.
                shift &= static_cast<plat::TShiftState>(~plat::ssShift);
            }
            break;
        case plat::VK_F2: SetEditorMode(true); break;
        default: break;
        }
    }
    const int maxLeft = std::max(fixedCols_, info.Horz.LargestTopLeftFor(colCount_ - 1));
    const int maxTop = std::max(fixedRows_, info.Vert.LargestTopLeftFor(rowCount_ - 1));
    topLeft.X = std::clamp(topLeft.X, fixedCols_, maxLeft);
    topLeft.Y = std::clamp(topLeft.Y, fixedRows_, maxTop);
    if (topLeft != topLeft_)
        ShiftTopLeft(topLeft.X, topLeft.Y);
    cell.X = std::clamp(cell.X, fixedCols_, colCount_ - 1);
    cell.Y = std::clamp(cell.Y, fixedRows_, rowCount_ - 1);
    if (cell != current_)
        FocusCell(cell.X, cell.Y, !(shift & plat::ssShift));
}

void TCustomGrid_ts::FocusCell(int col, int row, bool moveAnchor)
{
    MoveCurrent(col, row, moveAnchor, true);
    UpdateEditor();
    Click();
}

void TCustomGrid_ts::GridKeyPress(char& key)
{
    plat::TCustomControl::KeyPress(key);
    if (options_.Contains(goAlwaysShowEditor) || key != '\r')
        return;
    if (editorMode_)
        HideEditor();
    else
        ShowEditor();
    key = 0;
}

}  // namespace grid

// The painting of a grid base used on its own; the grid control paints itself.
#include <algorithm>

#include "grid/support/customgrid/CustomGrid.h"

namespace grid {

using plat::TRect;

namespace {

// Lines between data cells where the platform's grids draw them.
constexpr plat::TColor DataLineColor = plat::clSilver;

// The cells of one axis that show: the fixed ones, then the scrollable ones
// from the first grid cell up to the one the extent cuts.
template <typename F>
void ForEachVisibleCell(const TGridAxisDrawInfo& axis, F&& f)
{
    int pos = 0;
    for (int i = 0; i < axis.FixedCellCount && pos < axis.GridExtent; ++i) {
        const int size = axis.GetExtent(i);
        f(i, pos, size);
        pos += size + axis.EffectiveLineWidth;
    }
    pos = axis.FixedBoundary;
    for (int i = axis.FirstGridCell; i < axis.GridCellCount && pos < axis.GridExtent; ++i) {
        const int size = axis.GetExtent(i);
        f(i, pos, size);
        pos += size + axis.EffectiveLineWidth;
    }
}

}  // namespace

void TCustomGrid_ts::Paint()
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    plat::TCanvas& canvas = Canvas();
    const int width = info.Horz.GridExtent;
    const int height = info.Vert.GridExtent;
    const int shiftX = colCount_ == 1 ? -horzOffset_ : 0;
    const TRect clip = canvas.ClipRect();
    const bool focused = Focused();
    const TGridRect sel = Selection();

    const auto fill = [&canvas](const TRect& r, plat::TColor color) {
        if (r.IsEmpty())
            return;
        canvas.Brush().SetColor(color);
        canvas.Brush().SetStyle(plat::bsSolid);
        canvas.FillRect(r);
    };

    fill(plat::IntersectRect(clip, plat::Rect(0, 0, width, height)), Color());

    // The lines: the fixed area's in the fixed colour, the rest in the data line colour.
    const int lineW = gridLineWidth_;
    ForEachVisibleCell(info.Horz, [&](int col, int x, int size) {
        const int lx = x + size + shiftX;
        if (info.Horz.EffectiveLineWidth == 0)
            return;
        const bool fixedCol = col < fixedCols_;
        if (options_.Contains(goFixedVertLine))
            fill(plat::Rect(lx, 0, lx + lineW, std::min(info.Vert.FixedBoundary, info.Vert.GridBoundary)),
                 fixedColor_);
        if (options_.Contains(fixedCol ? goFixedVertLine : goVertLine))
            fill(plat::Rect(lx, info.Vert.FixedBoundary, lx + lineW, info.Vert.GridBoundary),
                 fixedCol ? fixedColor_ : DataLineColor);
    });
    ForEachVisibleCell(info.Vert, [&](int row, int y, int size) {
        const int ly = y + size;
        if (info.Vert.EffectiveLineWidth == 0)
            return;
        const bool fixedRow = row < fixedRows_;
        if (options_.Contains(goFixedHorzLine))
            fill(plat::Rect(0, ly, std::min(info.Horz.FixedBoundary, info.Horz.GridBoundary), ly + lineW), fixedColor_);
        if (options_.Contains(fixedRow ? goFixedHorzLine : goHorzLine))
            fill(plat::Rect(info.Horz.FixedBoundary, ly, info.Horz.GridBoundary, ly + lineW),
                 fixedRow ? fixedColor_ : DataLineColor);
    });

    ForEachVisibleCell(info.Vert, [&](int row, int y, int rowHeight) {
        ForEachVisibleCell(info.Horz, [&](int col, int x, int colWidth) {
            const TRect cell = plat::Rect(x + shiftX, y, std::min(x + shiftX + colWidth, width),
                                          std::min(y + rowHeight, height));
            if (plat::IntersectRect(cell, clip).IsEmpty())
                return;
            TGridDrawState state;
            const bool fixed = col < fixedCols_ || row < fixedRows_;
            const bool isCurrent = col == current_.X && row == current_.Y;
            if (fixed)
                state.Include(gdFixed);
            if (isCurrent && focused)
                state.Include(gdFocused);
            if (!fixed && col >= sel.Left && col <= sel.Right && row >= sel.Top && row <= sel.Bottom)
                state.Include(gdSelected);
            if (defaultDrawing_) {
                plat::TColor color = Color();
                if (fixed)
                    color = fixedColor_;
                else if (state.Contains(gdSelected) &&
                         !(state.Contains(gdFocused) && !options_.Contains(goDrawFocusSelected)))
                    color = plat::clHighlight;
                fill(cell, color);
                canvas.Font().SetColor(color == plat::clHighlight ? plat::clHighlightText : Font().Color());
            }
            DrawGridCell(col, row, cell, state);
            if (fixed) {
                TRect edge = cell;
                canvas.DrawEdge(edge, plat::BDR_RAISEDINNER, plat::BF_RECT);
            }
            if (state.Contains(gdFocused) && !options_.Contains(goRowSelect) && !(editorMode_ && editor_ != nullptr))
                canvas.DrawFocusRect(cell);
        });
    });

    // What lies right of and below the last cell takes the control's colour.
    fill(plat::Rect(info.Horz.GridBoundary, 0, width, height), Color());
    fill(plat::Rect(0, info.Vert.GridBoundary, info.Horz.GridBoundary, height), Color());
}

}  // namespace grid

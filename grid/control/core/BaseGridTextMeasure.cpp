// How much room a cell's text takes: the lines and the height it needs in its
// column as it is drawn there, and the width it takes on one line, which the
// column's widest-text measure uses.
#include "grid/control/core/BaseGrid.h"
#include "grid/support/text/TextLines.h"
#include "platform/ui/graphics/Canvas.h"

namespace grid {

namespace {

// The canvas font is the grid's again when the measure is done.
class CanvasFontKeeper {
public:
    explicit CanvasFontKeeper(plat::TCanvas& canvas) : canvas_(canvas) { saved_.Assign(&canvas.Font()); }
    ~CanvasFontKeeper() { canvas_.Font().Assign(&saved_); }
    CanvasFontKeeper(const CanvasFontKeeper&) = delete;
    CanvasFontKeeper& operator=(const CanvasFontKeeper&) = delete;

private:
    plat::TCanvas& canvas_;
    plat::TFont saved_;
};

}  // namespace

void TtsBaseGrid::GetCellTextExtent(int dataCol, const plat::Variant& dataRow, int& lineCount, int& height)
{
    lineCount = 0;
    height = 0;
    const int row = dataRow.AsInteger();
    CheckIndex(ikCol, dataCol, 1, Cols());
    CheckIndex(ikRow, row, 1, Rows());
    if (CellControlType(dataCol, row) != ctText)
        return;
    const std::string text = plat::VarToStr(GetCell(dataCol, row));
    TtsCellDrawRecord record;
    GetCellDrawInfo(DisplayColOf(dataCol), DisplayRowOf(row), true, record);
    const bool vertLines = gridLines_ == glVertLines || gridLines_ == glBoth;
    int width = GetColWidths(DisplayColOf(dataCol)) - (vertLines ? 1 : 0) - 3;
    const TtsButtonType button = EffectiveButtonType(dataCol, row);
    if (button != btNone)
        width -= CellButtonOuterWidth(button, dataCol);
    MeasureText(dataCol, width, text, record.Font, record.HorzAlignment, record.WordWrap, button, lineCount, height);
}

void TtsBaseGrid::MeasureText(int /*dataCol*/, int width, const std::string& text, const plat::TFont* font,
                              TtsHorzAlignment alignment, TtsWordWrap wordWrap, TtsButtonType /*buttonType*/,
                              int& lineCount, int& height)
{
    plat::TCanvas& canvas = Canvas();
    const CanvasFontKeeper keep(canvas);
    if (font != nullptr)
        canvas.Font().Assign(font);
    const TtsTextHeight measured = tsTextHeight(canvas, text, width, wordWrap != wwOff, alignment);
    lineCount = measured.lines;
    height = measured.height + 1;
}

int TtsBaseGrid::CellTextPixelHeight(int dataCol, int dataRow)
{
    int lines = 0;
    int height = 0;
    GetCellTextExtent(dataCol, plat::Variant(dataRow), lines, height);
    return height;
}

int TtsBaseGrid::CellTextLineCount(int dataCol, int dataRow)
{
    int lines = 0;
    int height = 0;
    GetCellTextExtent(dataCol, plat::Variant(dataRow), lines, height);
    return lines;
}

int TtsBaseGrid::GetCellTextLines(int dataCol, int dataRow)
{
    const std::string text = plat::VarToStr(GetCell(dataCol, dataRow));
    const TtsWordWrap own = GetCellWordWrap(dataCol, dataRow);
    const bool wraps = own == wwOn || (own == wwDefault && WordWrap() == wwOn);
    plat::TCanvas& canvas = Canvas();
    const plat::TTextMetric tm = canvas.TextMetrics();
    return tsTextWidth(canvas, tm, text, static_cast<int>(text.size()), false, wraps);
}

}  // namespace grid

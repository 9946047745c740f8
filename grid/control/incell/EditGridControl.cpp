// The edit adapter turns values into the box's text and the box's byte
// selection into characters.
#include "grid/control/incell/EditGridControl.h"

#include "grid/support/text/TextChars.h"

namespace grid {

namespace {

std::unique_ptr<TtsGridControl> NewBox(plat::TWinControl* grid)
{
    auto box = std::make_unique<TtsGridEditBox>(grid);
    // Laid out at once below, in the grid's font, which it takes on with the grid.
    box->Font().ShareFace(grid->Font());
    box->SetVisible(false);
    box->SetBounds(box->Left(), box->Top(), 1, 1);
    return box;
}

}  // namespace

TtsEditGridControl::TtsEditGridControl(plat::TWinControl* grid)
    : TtsCustomGridControl(NewBox(grid)), box_(static_cast<TtsGridEditBox&>(Control()))
{
}

void TtsEditGridControl::SetSelStart(int chars)
{
    const std::string& text = box_.Text();
    const int bytes = tsCharCount(text, std::max(chars, 0), static_cast<int>(text.size()), false).bytes;
    // The program setting the start moves the caret there, in view.
    box_.PlaceCaret(bytes, true);
    box_.SetSelStart(bytes);
}

// The box asks OnReadOnlyQuery (a load) or OnStartEdit (an edit) itself.
void TtsEditGridControl::SetValue(const plat::Variant& value) { box_.SetText(plat::VarToStr(value)); }

void TtsEditGridControl::EditValue(const plat::Variant& value, bool byUser)
{
    box_.EditText(plat::VarToStr(value), byUser);
}

void TtsEditGridControl::PaintInCell(plat::TCanvas& canvas, int height, const plat::TRect& rect, int x, int y, bool)
{
    box_.DrawLines(canvas, height, rect, x, y);
}

void TtsEditGridControl::RefreshSelection()
{
    const int start = GetSelStart();
    const int length = GetSelLength();
    SetSelStart(start);
    SetSelLength(length);
}

}  // namespace grid

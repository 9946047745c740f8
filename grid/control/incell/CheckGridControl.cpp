// The check adapter loads values into the box as a program change or as an
// edit, and gives the grid the box's pictures.
#include "grid/control/incell/CheckGridControl.h"

namespace grid {

namespace {

std::unique_ptr<TtsGridControl> NewBox(plat::TWinControl* grid)
{
    auto box = std::make_unique<TtsGridCheckBox>(grid);
    box->Font().ShareFace(grid->Font());
    box->SetCaption("");
    box->SetCtl3D(false);
    box->SetVisible(false);
    box->SetBounds(box->Left(), box->Top(), 1, 1);
    return box;
}

}  // namespace

TtsCheckGridControl::TtsCheckGridControl(plat::TWinControl* grid)
    : TtsCustomGridControl(NewBox(grid)), box_(static_cast<TtsGridCheckBox&>(Control()))
{
}

void TtsCheckGridControl::SetMouseCapture(bool on)
{
    TtsCustomGridControl::SetMouseCapture(on);
    if (!on)
        box_.ReleasePress();
}

void TtsCheckGridControl::SetValue(const plat::Variant& value)
{
    if (box_.CanModify(false))
        box_.SetCheckValue(value, false, false);
}

void TtsCheckGridControl::EditValue(const plat::Variant& value, bool byUser)
{
    if (box_.CanStartEdit(false))
        box_.SetCheckValue(value, true, byUser);
}

void TtsCheckGridControl::PaintInCell(plat::TCanvas& canvas, int, const plat::TRect& rect, int x, int y,
                                      bool focused)
{
    box_.PaintCheck(canvas, plat::Rect(x, y, rect.Right, rect.Bottom), focused);
}

plat::TBitmap& TtsCheckGridControl::CheckBitmap(int state, plat::TCopyMode& copyMode, bool pressed,
                                                plat::TRect& sourceRect) const
{
    // The pressed look only while the box is pressed: asking for it does not
    // draw a box pressed that no one presses.
    const int image = box_.ImageOfState(state) + (pressed && box_.Pressed() ? tsCheckPressedOffset : 0);
    sourceRect = plat::Rect(0, image * tsCheckImageSize, tsCheckImageSize, (image + 1) * tsCheckImageSize);
    // The flat pictures' white takes the colour under them.
    copyMode = box_.Style() == stFlat ? plat::cmMergeCopy : plat::cmSrcCopy;
    return tsCheckBoxStrip();
}

}  // namespace grid

// Painting the cell buttons: the button area's background, the flat, raised
// and pressed faces with their edges, the glyph, the two halves of a spin
// button, and the repaint of one button when its hot or pressed state changes.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/core/CanvasOnDC.h"
#include "grid/control/core/GridGlyphs.h"

namespace grid {

using plat::TColor;
using plat::TRect;

namespace {

// The one-pixel lines left of and above a raised or pressed face.
constexpr TColor SeparatorColor = 0xC0C0C0;

constexpr int IncrementHalf = 2;
constexpr int DecrementHalf = 4;

void Edge(plat::TCanvas& canvas, TRect rect, unsigned edge, unsigned flags) { canvas.DrawEdge(rect, edge, flags); }

// Copies source's part to target with the copy mode, which is restored afterwards.
void CopyWithMode(plat::TCanvas& canvas, const TRect& target, plat::TBitmap& source, const TRect& part,
                  plat::TCopyMode mode)
{
    const plat::TCopyMode before = canvas.CopyMode();
    canvas.SetCopyMode(mode);
    canvas.CopyRect(target, source.Canvas(), part);
    canvas.SetCopyMode(before);
}

}  // namespace

// Colours and states.

TColor TtsBaseGrid::ButtonFace(TColor color, const TtsCellDrawRecord& record, bool selected)
{
    if (color != plat::clNone)
        return color;
    if (selected && UseSelectionColor())
        return SelectionColor();
    if (FocusColor() != plat::clNone && NeedFocusPaint(record.DisplayCol, record.DisplayRow, true))
        return FocusColor();
    return record.Color;
}

bool TtsBaseGrid::IsCurrentEditCell(int displayCol, int displayRow) const
{
    return IsCurrentCell(displayCol, displayRow) && EditModeActive() && !InternalLocked();
}

bool TtsBaseGrid::ActiveButtonCell(int displayCol, int displayRow, bool onlyEdited)
{
    if (!onlyEdited)
        return true;
    return IsCurrentEditCell(displayCol, displayRow) &&
           !CellIsReadOnly(DataColnr(displayCol), DataRownr(displayRow));
}

bool TtsBaseGrid::ButtonRaised(int displayCol, int displayRow)
{
    if (FlatButtons())
        return false;
    return InactiveButtonState() == ibsBackGround || ActiveButtonCell(displayCol, displayRow, true);
}

bool TtsBaseGrid::FocusTouchesCell(int displayCol, int displayRow) const
{
    const bool noVert = VertLineWidth() == 0;
    const bool noHorz = HorzLineWidth() == 0;
    const bool leftOf = displayCol == Col() - 1;
    const bool above = displayRow == Row() - 1;
    return (noVert && displayRow == Row() && leftOf) || (noHorz && displayCol == Col() && above) ||
           (noVert && noHorz && leftOf && above);
}

// The button area and the button after a cell's content.

void TtsBaseGrid::PaintCellBackground(const TtsCellDrawRecord& record, bool selected)
{
    if (!record.HasButton || record.ButtonRect.IsEmpty())
        return;
    FillCellArea(record, record.ButtonRect, selected);
    if (record.Is3D && !(record.EditorInCell && record.ControlType == ctText))
        Edge(Canvas(), record.ButtonRect, plat::BDR_RAISEDINNER, plat::BF_TOP);
}

void TtsBaseGrid::PaintButtonPart(const TtsCellDrawRecord& record, bool selected)
{
    if (!record.HasButton)
        return;
    const int col = record.DisplayCol;
    const int row = record.DisplayRow;
    int state = 0;
    TtsSpinButton part = spbNone;
    TColor color = plat::clBtnFace;
    if (MouseStatus() == msButtonDown && col == pressedCol_ && row == pressedRow_) {
        state = 2;
        part = pressedPart_;
    } else if (col == hotCol_ && row == hotRow_) {
        state = 1;
    } else {
        color = ButtonFaceColor(col, row);
    }
    if (IsSpinButtonType(record.ButtonType)) {
        if (color != plat::clNone)
            PaintSpinButton(record.ButtonType, IncrementHalf | DecrementHalf, part, color, record, selected);
        return;
    }
    if (color != plat::clNone)
        PaintCellButton(color, state, record, selected);
    PaintButtonGlyph(record, color, state);
}

void TtsBaseGrid::PaintCellButton(TColor color, int state, const TtsCellDrawRecord& record, bool selected)
{
    if (record.ButtonRect.IsEmpty())
        return;
    const TtsCustomButton* button = GetButtonObject(record.DisplayCol, record.ButtonType);
    if (button == nullptr)
        return;
    const int edge = ButtonEdgeWidth();
    TRect face = record.ButtonRect;
    if (state == 0 && FlatButtons()) {
        face.Left = std::max(face.Left + edge, face.Right - button->GetButtonWidth() - edge);
        face.Right = std::max(face.Left, face.Right - edge);
        face.Top += edge;
        face.Bottom = std::min(face.Bottom, face.Top + button->GetButtonHeight());
    } else {
        face.Left = std::min(face.Left + 1, face.Right);
        face.Top += 1 - HorzLineWidth();
        face.Bottom = std::min(face.Bottom, face.Top + button->OuterHeight());
    }
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(ButtonFace(color, record, selected));
    const bool topLine = HorzLineWidth() == 0;
    if (state == 1 || (state == 0 && ButtonRaised(record.DisplayCol, record.DisplayRow))) {
        RaisedButtonFace(face, SeparatorColor, button->OuterWidth(), button->OuterHeight(), topLine, true);
        return;
    }
    if (state == 2) {
        PressedButtonFace(face, SeparatorColor, button->OuterWidth(), button->OuterHeight(), topLine, true);
        return;
    }
    canvas.FillRect(face);
    if (!record.Is3D)
        return;
    // The edge would cut into the editor's text or the focus frame.
    const bool current = IsCurrentCell(record.DisplayCol, record.DisplayRow);
    const bool editorInText = record.EditorInCell && record.ControlType == ctText && GridStatus() == grNormal;
    const TtsFocusBorder border = FocusBorder();
    const bool framed = (border == fbDot || border == fbDouble || border == fbDash) &&
                        NeedFocusPaint(record.DisplayCol, record.DisplayRow, true);
    if (!(current && (editorInText || framed)))
        Edge(canvas, record.ButtonRect, plat::BDR_RAISEDINNER, plat::BF_TOP);
}

// Faces.

namespace {

void FaceLines(plat::TCanvas& canvas, const TRect& rect, TColor color, bool topLine, bool leftLine)
{
    canvas.FillRect(rect);
    canvas.Pen().SetColor(color);
    if (leftLine) {
        canvas.MoveTo(rect.Left - 1, rect.Top);
        canvas.LineTo(rect.Left - 1, rect.Bottom);
    }
    if (topLine) {
        canvas.MoveTo(rect.Left - 1, rect.Top - 1);
        canvas.LineTo(rect.Right, rect.Top - 1);
    }
}

unsigned FarEdges(bool fullWidth, bool fullHeight)
{
    return (fullWidth ? plat::BF_RIGHT : 0U) | (fullHeight ? plat::BF_BOTTOM : 0U);
}

}  // namespace

void TtsBaseGrid::RaisedButtonFace(TRect rect, TColor color, int outerWidth, int outerHeight, bool topLine,
                                   bool leftLine)
{
    plat::TCanvas& canvas = Canvas();
    FaceLines(canvas, rect, color, topLine, leftLine);
    Edge(canvas, rect, plat::BDR_RAISEDINNER, plat::BF_TOPLEFT);
    const unsigned far =
        FarEdges(rect.Right >= rect.Left + outerWidth - 1, rect.Bottom >= rect.Top + outerHeight);
    if (far != 0)
        Edge(canvas, rect, plat::BDR_RAISEDINNER, far);
}

void TtsBaseGrid::PressedButtonFace(TRect rect, TColor color, int outerWidth, int outerHeight, bool topLine,
                                    bool leftLine)
{
    plat::TCanvas& canvas = Canvas();
    FaceLines(canvas, rect, color, topLine, leftLine);
    const unsigned far =
        FarEdges(rect.Right >= rect.Left + outerWidth - 1, rect.Bottom + 1 >= rect.Top + outerHeight);
    if (far != 0)
        Edge(canvas, rect, plat::BDR_SUNKENINNER, far);
    Edge(canvas, rect, plat::BDR_SUNKENOUTER, plat::BF_TOPLEFT);
}

// The glyph of a combo, normal or date-time button.

void TtsBaseGrid::PaintButtonGlyph(const TtsCellDrawRecord& record, TColor color, int state)
{
    if (record.ButtonType == btNone || record.ButtonRect.IsEmpty())
        return;
    if (InactiveButtonState() == ibsNone && state == 0 &&
        !ActiveButtonCell(record.DisplayCol, record.DisplayRow, true))
        return;
    const TtsCustomButton* button = GetButtonObject(record.DisplayCol, record.ButtonType);
    plat::TBitmap* glyph = button != nullptr ? button->GetGlyph() : nullptr;
    if (glyph == nullptr)
        return;
    plat::TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(color == plat::clNone ? record.Color : color);
    const TRect& cell = record.CellRect;
    const int edge = ButtonEdgeWidth();
    const int pressed = state == 2 ? 1 : 0;
    const int dx = std::max(0, (button->GetButtonWidth() - glyph->Width()) / 2);
    TRect target;
    target.Left = dx + std::max(cell.Left + edge + 3, cell.Right + edge - button->OuterWidth()) + pressed;
    target.Right = std::min(target.Left + glyph->Width(), cell.Right - edge);
    target.Top = cell.Top + 1 - HorzLineWidth() + edge +
                 std::max(0, (button->GetButtonHeight() - glyph->Height()) / 2) + pressed;
    const int shown = std::min(button->GetButtonHeight(), glyph->Height()) - pressed;
    target.Bottom = std::min(target.Top + shown, cell.Bottom);
    if (target.Right <= target.Left || target.Bottom <= target.Top)
        return;
    const TRect source = plat::Rect(0, 0, target.Right - target.Left, target.Bottom - target.Top);
    if (button->GetTransparentColor() == plat::clNone) {
        CopyWithMode(canvas, target, *glyph, source, plat::cmMergeCopy);
    } else {
        const plat::TCopyMode before = canvas.CopyMode();
        canvas.BrushCopy(target, *glyph, source, button->GetTransparentColor());
        canvas.SetCopyMode(before);
    }
}

// Spin buttons.

void TtsBaseGrid::SpinHalves(TtsButtonType type, const TRect& button, TRect& increment, TRect& decrement,
                             int& incrementSize, int& decrementSize) const
{
    if (type == btHorzSpin)
        HorzSpinHalves(type, button, increment, decrement, incrementSize, decrementSize);
    else
        VertSpinHalves(type, button, increment, decrement, incrementSize, decrementSize);
}

void TtsBaseGrid::VertSpinHalves(TtsButtonType type, const TRect& button, TRect& increment, TRect& decrement,
                                 int& incrementSize, int& decrementSize) const
{
    const TtsCustomButton* object = GetButtonObject(0, type);
    const int outerHeight = object != nullptr ? object->OuterHeight() : 0;
    const int a = button.Top + 1 - HorzLineWidth();
    const int h = std::min(std::max(3, (button.Bottom - a) / 2), outerHeight / 2);
    const int left = std::min(button.Left + 1, button.Right);
    increment = plat::Rect(left, a, button.Right, std::min(button.Bottom, a + h));
    decrement = plat::Rect(left, a + h, button.Right, std::min(button.Bottom, a + 2 * h));
    incrementSize = h;
    decrementSize = h;
}

void TtsBaseGrid::HorzSpinHalves(TtsButtonType type, const TRect& button, TRect& increment, TRect& decrement,
                                 int& incrementSize, int& decrementSize) const
{
    const TtsCustomButton* object = GetButtonObject(0, type);
    const int outerWidth = object != nullptr ? object->OuterWidth() : 0;
    const int outerHeight = object != nullptr ? object->OuterHeight() : 0;
    const int a = button.Left + 1;
    const int w = std::min(std::max(3, (button.Right - a) / 2), outerWidth / 2);
    const int top = button.Top + 1 - HorzLineWidth();
    const int bottom = std::min(button.Bottom, top + outerHeight);
    decrement = plat::Rect(std::min(a, button.Right), top, std::min(a + w, button.Right), bottom);
    increment = plat::Rect(decrement.Left + w, top, decrement.Left + 2 * w, bottom);
    if (increment.Right > button.Right) {
        // The pair ends at the button's right.
        const int shift = increment.Right - button.Right;
        decrement.Left -= shift;
        decrement.Right -= shift;
        increment.Left -= shift;
        increment.Right = button.Right;
    }
    incrementSize = w;
    decrementSize = w;
}

void TtsBaseGrid::PaintSpinButton(TtsButtonType type, int halves, TtsSpinButton pressedPart, TColor color,
                                  const TtsCellDrawRecord& record, bool selected)
{
    const TtsCustomButton* button = GetButtonObject(record.DisplayCol, type);
    if (button == nullptr || record.ButtonRect.IsEmpty())
        return;
    plat::TCanvas& canvas = Canvas();
    const TColor face = ButtonFace(color, record, selected);
    TRect increment;
    TRect decrement;
    int incrementSize = 0;
    int decrementSize = 0;
    SpinHalves(type, record.ButtonRect, increment, decrement, incrementSize, decrementSize);
    const bool vertical = type == btVertSpin;
    const bool topLine = HorzLineWidth() == 0;
    struct Half {
        int bit;
        TtsSpinButton part;
        TRect rect;
        int size;
        bool leftLine;
        plat::TBitmap& glyph;
    };
    const Half parts[] = {
        vertical ? Half{IncrementHalf, spbIncrement, increment, incrementSize, true, tsGlyphSpinUp()}
                 : Half{DecrementHalf, spbDecrement, decrement, decrementSize, true, tsGlyphSpinLeft()},
        vertical ? Half{DecrementHalf, spbDecrement, decrement, decrementSize, true, tsGlyphSpinDown()}
                 : Half{IncrementHalf, spbIncrement, increment, incrementSize, false, tsGlyphSpinRight()},
    };
    bool first = true;
    for (const Half& half : parts) {
        const bool isFirst = first;
        first = false;
        if ((halves & half.bit) == 0 || half.rect.IsEmpty())
            continue;
        const int faceWidth = vertical ? button->OuterWidth() : half.size + 1;
        const int faceHeight = vertical ? half.size : half.rect.Bottom - half.rect.Top;
        // A vertical button's lower half draws no line above: its upper half is there.
        const bool faceTopLine = topLine && (!vertical || isFirst);
        const bool pressed = half.part == pressedPart;
        canvas.Brush().SetStyle(plat::bsSolid);
        canvas.Brush().SetColor(face);
        if (pressed)
            PressedButtonFace(half.rect, SeparatorColor, faceWidth, faceHeight, faceTopLine, half.leftLine);
        else
            RaisedButtonFace(half.rect, SeparatorColor, faceWidth, faceHeight, faceTopLine, half.leftLine);
        SpinGlyph(type, half.part, half.rect, half.rect.Right - half.rect.Left, half.rect.Bottom - half.rect.Top,
                  half.glyph, pressed);
    }
}

void TtsBaseGrid::SpinGlyph(TtsButtonType type, TtsSpinButton half, const TRect& rect, int width, int height,
                            plat::TBitmap& glyph, bool pressed)
{
    if (rect.IsEmpty())
        return;
    const bool vertical = type == btVertSpin;
    int gw = 0;
    int gh = 0;
    if (vertical) {
        gw = std::min(glyph.Width(), width - 3);
        gh = std::min(glyph.Height(), height - 4);
        width -= 1;
    } else {
        gw = std::min(glyph.Width(), width - 4);
        gh = std::min(glyph.Height(), height - 2);
    }
    gw = std::min(std::max(2, gw), width - 2);
    gh = std::min(std::max(2, gh), height - 2);
    if (gw <= 0 || gh <= 0)
        return;
    TRect target;
    target.Left = rect.Left + (width - gw) / 2;
    target.Top = rect.Top + (height - gh) / 2;
    const bool oddHeight = (height - gh) % 2 != 0;
    if (vertical) {
        if (half == spbDecrement && oddHeight)
            target.Top += 1;
    } else {
        if (oddHeight)
            target.Top += 1;
        if (half == spbIncrement && (width - gw) % 2 != 0)
            target.Left += 1;
    }
    if (pressed) {
        target.Left += 1;
        target.Top += 1;
    }
    target.Right = std::min(target.Left + gw, rect.Right);
    target.Bottom = std::min(target.Top + gh, rect.Bottom);
    if (target.Right <= target.Left || target.Bottom <= target.Top)
        return;
    int sourceLeft = 0;
    int sourceTop = 0;
    if (vertical) {
        sourceLeft = (glyph.Width() - gw) / 2;
        if (half == spbDecrement)
            sourceTop = glyph.Height() - gh;
    } else if (half == spbIncrement) {
        sourceLeft = glyph.Width() - gw;
    }
    const TRect source = plat::Rect(sourceLeft, sourceTop, sourceLeft + (target.Right - target.Left),
                                    sourceTop + (target.Bottom - target.Top));
    CopyWithMode(Canvas(), target, glyph, source, plat::cmMergeCopy);
}

// Hit tests of the spin halves.

namespace {

TtsSpinButton HalfUnder(const TRect& increment, const TRect& decrement, int x, int y)
{
    const auto in = [x, y](const TRect& r) { return r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom; };
    if (in(increment))
        return spbIncrement;
    if (in(decrement))
        return spbDecrement;
    return spbNone;
}

}  // namespace

bool TtsBaseGrid::CellSpinHalves(int displayCol, int displayRow, TtsButtonType& type, TRect& increment,
                                 TRect& decrement)
{
    if (displayCol < 1 || displayRow < 1 || displayCol >= ColCount() || displayRow >= RowCount())
        return false;
    TtsCellDrawRecord record;
    GetCellDrawInfo(displayCol, displayRow, false, record);
    if (!IsSpinButtonType(record.ButtonType) || record.ButtonRect.IsEmpty())
        return false;
    type = record.ButtonType;
    int incrementSize = 0;
    int decrementSize = 0;
    SpinHalves(type, record.ButtonRect, increment, decrement, incrementSize, decrementSize);
    return true;
}

TtsSpinButton TtsBaseGrid::SpinButtonPart(int x, int y, int displayCol, int displayRow)
{
    TtsButtonType type = btNone;
    TRect increment;
    TRect decrement;
    if (!CellSpinHalves(displayCol, displayRow, type, increment, decrement))
        return spbNone;
    return HalfUnder(increment, decrement, x, y);
}

bool TtsBaseGrid::OnSpinButtonPart(int x, int y, int displayCol, int displayRow, TtsSpinButton part)
{
    return part != spbNone && SpinButtonPart(x, y, displayCol, displayRow) == part;
}

// The button's rectangle takes in the cell's right and bottom pixels, which
// the halves leave out. A press there would step nothing and end with the
// plain button's events; it belongs to the nearer half instead, split where
// the halves meet. Its callers have found the point on the button.
TtsSpinButton TtsBaseGrid::SpinHalfOfPress(int x, int y, int displayCol, int displayRow)
{
    TtsButtonType type = btNone;
    TRect increment;
    TRect decrement;
    if (!CellSpinHalves(displayCol, displayRow, type, increment, decrement))
        return spbNone;
    const TtsSpinButton under = HalfUnder(increment, decrement, x, y);
    if (under != spbNone)
        return under;
    if (decrement.IsEmpty())
        return increment.IsEmpty() ? spbNone : spbIncrement;
    if (increment.IsEmpty())
        return spbDecrement;
    if (type == btHorzSpin)
        return x < increment.Left ? spbDecrement : spbIncrement;
    return y < decrement.Top ? spbIncrement : spbDecrement;
}

// One button repainted now.

void TtsBaseGrid::PaintButtonState(int displayCol, int displayRow, int halves, TtsSpinButton pressedPart,
                                   TColor color, int state)
{
    if (displayCol < 1 || displayCol >= ColCount() || displayRow < 1 || displayRow >= RowCount())
        return;
    // The button alone must look as the whole cell's repaint would draw it:
    // the record takes the editor and edit colours by the cell paint's rule.
    const bool selected = CellSelected(displayCol, displayRow);
    TtsCellDrawRecord record;
    if (!ButtonDrawRecord(displayCol, displayRow, selected, record))
        return;
    const int effective = state == 0 && ButtonRaised(displayCol, displayRow) ? 1 : state;
    if (NeedFocusPaint(displayCol, displayRow, true) && effective == 0) {
        // The focus frame is drawn with the whole cell.
        ClearHotButton();
        ClearPressedButton();
        plat::InvalidateRect(this, &record.ButtonRect, false);
        Update();
        return;
    }
    const plat::HDC dc = ImmediateDC(nullptr);
    if (dc == nullptr) {
        plat::InvalidateRect(this, &record.ButtonRect, false);
        return;
    }
    plat::TCanvas& canvas = Canvas();
    const CanvasOnDC onDC(canvas, dc);
    if (IsSpinButtonType(record.ButtonType)) {
        // Only a pressed button shows a half pressed.
        if (color != plat::clNone)
            PaintSpinButton(record.ButtonType, halves, state == 2 ? pressedPart : spbNone, color, record, selected);
        else
            PaintCellBackground(record, selected);
    } else {
        if (effective == 0)
            PaintCellBackground(record, selected);
        PaintCellButton(color, state, record, selected);
        PaintButtonGlyph(record, color, state);
    }
    if (selected && !UseSelectionColor()) {
        if (state != 1)
            canvas.PatBlt(record.ButtonRect, plat::DSTINVERT);
    } else if (effective == 0 && (FocusBorder() == fbSingle || FocusBorder() == fbDouble) &&
               NeedFocusPaint(Col(), Row(), true) && FocusTouchesCell(displayCol, displayRow)) {
        PaintFocus(canvas, Col(), Row());
    }
}

}  // namespace grid

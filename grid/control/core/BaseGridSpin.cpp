// Spinning a cell: the number at the caret of a text cell, or the picture of a
// picture cell, steps up or down, and the owner may change or refuse the step.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/support/text/NumberTexts.h"
#include "grid/support/text/TextChars.h"
#include "grid/support/common/VariantRoutines.h"

namespace grid {

using plat::Variant;

namespace {

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// Selections count characters; the number texts are worked on in bytes.
int CharsOf(const std::string& text) { return tsCharsIn(text); }

int BytesOfChars(const std::string& text, int chars)
{
    return tsCharCount(text, std::max(chars, 0), Length(text), false).bytes;
}

int CharsOfBytes(const std::string& text, int bytes)
{
    return tsCharCountOf(text, std::clamp(bytes, 0, Length(text)), Length(text));
}

std::string Part(const std::string& text, int start, int length)
{
    if (start >= Length(text) || length <= 0)
        return {};
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

}  // namespace

Variant TtsBaseGrid::CurrentCellValue()
{
    TtsCurrentCell& current = CurrentCell();
    const int col = current.GetDataCol();
    const int row = current.GetDataRow();
    if (col < 0 || row < 0)
        return {};
    if (current.IsEditValueAt(col, row))
        return current.GetEditValue();
    return GetCell(col, row);
}

void TtsBaseGrid::SpinCell(int dataCol, int dataRow, bool increment)
{
    const TtsControlType controlType = CellControlType(dataCol, dataRow);
    if (!CellSpinOptions(dataCol, dataRow).Contains(spoAutoIncrement) || controlType == ctNone ||
        controlType == ctCheck)
        return;
    TtsCurrentCell& current = CurrentCell();
    if (!IsEditing()) {
        if (!StartEditing(2, false))
            return;
        current.SetSelLength(0);
        if (!CellEditPending())
            current.ClearEditValue();
    }
    const Variant before = CurrentCellValue();
    Variant value;
    int selStart = current.SelStart();
    int selLength = current.SelLength();
    if (controlType == ctText) {
        SpinNumberValue(dataCol, dataRow, value, selLength, selStart, increment);
    } else if (controlType == ctPicture) {
        NextPictureValue(dataCol, dataRow, value, increment);
        if (value.Type() == plat::TVarType::varString) {
            selStart = 1;
            if (!tsVarSame(value, before))
                selLength = CharsOf(value.AsString());
        }
    }
    if (value.IsEmpty() || tsVarSame(value, before))
        return;
    bool accept = true;
    SpinIncrementEvent(dataCol, dataRow, accept, selLength, selStart, value, increment);
    if (!accept || tsVarSame(value, before) || !StartEditingByKey(true))
        return;
    const Variant text = ValueAsText(controlType, value);
    LoadEditorValue(controlType, text, true, true);
    if (controlType == ctText) {
        // Positions count characters from 0: the caret goes behind the spun
        // number, however much longer or shorter the text became.
        current.SetSelStart(CharsOf(VarToStr(CurrentCellValue())) + selStart + selLength - CharsOf(VarToStr(text)));
    }
}

void TtsBaseGrid::SpinIncrementEvent(int dataCol, int dataRow, bool& accept, int& selLength, int& selStart,
                                     Variant& value, bool increment)
{
    DoSpinIncrement(dataCol, Variant(dataRow), increment ? spbIncrement : spbDecrement, value, selStart, selLength,
                    accept);
}

void TtsBaseGrid::SpinNumberValue(int dataCol, int dataRow, Variant& value, int& selLength, int& selStart,
                                  bool increment)
{
    const double step = CellSpinIncrement(dataCol, dataRow);
    const Variant before = CurrentCellValue();
    std::string text = VarToStr(before);
    if (text.empty())
        text = "0";
    std::string spun;
    int start = 0;
    int length = 0;
    tsSpinNumberText(text, BytesOfChars(text, selStart), increment ? step : -step, spun, start, length);
    value = Variant(spun);
    selStart = CharsOfBytes(spun, start);
    selLength = CharsOfBytes(spun, start + length) - selStart;
    if (!tsVarSame(value, before))
        FitSpinToMask(dataCol, dataRow, selLength, selStart, value);
}

void TtsBaseGrid::FitSpinToMask(int dataCol, int dataRow, int& selLength, int& selStart, Variant& value)
{
    const TtsMaskDef* mask = maskLink_.FindMask(CellMaskName(dataCol, dataRow));
    if (mask == nullptr || (mask->Options() & 1U) == 0)
        return;
    const std::string spun = value.AsString();
    const int startByte = BytesOfChars(spun, selStart);
    const int endByte = BytesOfChars(spun, selStart + selLength);
    const std::string before = Part(spun, 0, startByte);
    const std::string selected = Part(spun, startByte, endByte - startByte);
    const std::string after = endByte < Length(spun) ? spun.substr(static_cast<std::size_t>(endByte)) : std::string();
    TtsCurrentCell& current = CurrentCell();
    const std::string shown = VarToStr(CurrentCellValue());
    const int coveredStart = BytesOfChars(shown, current.SelStart());
    const std::string covered =
        Part(shown, coveredStart, BytesOfChars(shown, current.SelStart() + current.SelLength()) - coveredStart);
    const std::string padded = before + tsPadNumberText(covered, selected);
    std::string completion;
    const auto accepts = [&](const std::string& text, bool complete) { return mask->CheckText(text, complete, completion); };
    const auto takePadded = [&] {
        value = Variant(padded + after);
        selLength = CharsOf(padded) - CharsOf(before);
    };
    // The first text the mask takes decides: the spun number padded to the
    // width it replaced, or the spun text as it is.
    enum class Outcome { Padded, Spun, Refused };
    const bool coversAll = selStart == 0 && selLength >= CharsOf(spun);
    Outcome outcome = Outcome::Refused;
    if (!coversAll && accepts(padded, false))
        outcome = Outcome::Padded;
    else if (accepts(spun, true))
        outcome = Outcome::Spun;
    else if (accepts(padded, true))
        outcome = Outcome::Padded;
    else if (accepts(spun, false))
        outcome = Outcome::Spun;
    else if (accepts(padded, false))
        outcome = Outcome::Padded;
    if (outcome == Outcome::Padded)
        takePadded();
    else if (outcome == Outcome::Refused)
        value = Variant();
}

void TtsBaseGrid::NextPictureValue(int, int, Variant& value, bool increment)
{
    value = Variant();
    const TtsImageListComponent* list = ImageList();
    if (list == nullptr)
        return;
    Variant current = CurrentCellValue();
    if (current.IsEmpty())
        current = Variant(std::string());
    if (current.Type() != plat::TVarType::varString)
        return;
    const Variant key = increment ? list->NextImageKey(current) : list->PriorImageKey(current);
    if (const TtsImageItem* image = key.IsEmpty() ? nullptr : list->GetImage(key))
        value = Variant(image->FullKey());
}

}  // namespace grid

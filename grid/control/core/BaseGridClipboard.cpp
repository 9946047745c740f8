// The current text cell's selection to and from the clipboard, under the rules
// of editing: a cell that may not be edited neither gives up nor takes text.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/support/text/TextChars.h"
#include "platform/ui/input/Clipboard.h"

namespace grid {

bool TtsBaseGrid::CanShowEditor() const
{
    return !InDesignMode() && (gridMode_ == gmEdit || gridMode_ == gmEditInsert) && gridStatus_ == grNormal &&
           Cols() > 0 && Rows() > 0;
}

bool TtsBaseGrid::CopyToClipboard()
{
    if (!HandleAllocated() || !CanShowEditor() || CurrentCell().GetControlType() != ctText)
        return false;
    EditorCopyToClipboard();
    return true;
}

bool TtsBaseGrid::CutToClipboard()
{
    if (CurrentCell().GetControlType() != ctText || !CanShowEditor() || !EditorEditable() ||
        !StartEditingByKey(false))
        return false;
    EditorCutToClipboard();
    if (!CellEditPending())
        InvalidateFocus();
    return true;
}

bool TtsBaseGrid::PasteFromClipboard()
{
    if (CurrentCell().GetControlType() != ctText || !CanShowEditor() || !EditorEditable())
        return false;
    const std::string text = plat::Clipboard().AsText();
    if (text.empty() || !PasteFitsMaxLength(text) || !StartEditingByKey(false))
        return false;
    EditorPasteText(text);
    if (!CellEditPending())
        InvalidateFocus();
    return true;
}

bool TtsBaseGrid::PasteFitsMaxLength(const std::string& text)
{
    const int col = CurrentDataCol();
    if (col < 1 || col > Cols())
        return true;
    const int maxLength = GridCols().Item(col)->MaxLength();
    if (maxLength <= 0)
        return true;
    const std::string current = plat::VarToStr(CurrentCellValue());
    // Selections count characters, so the texts do too.
    const int chars = tsCharsIn(current) + tsCharsIn(text) - CurrentCell().SelLength();
    return chars <= maxLength;
}

}  // namespace grid

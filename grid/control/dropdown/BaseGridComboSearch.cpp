// Typing in a cell that has a list searches the list: a list-only cell takes
// the entry the typed character finds, a typed cell keeps the user's text and
// the list follows it, completing it from the first matching entry with
// AutoFill. The entries are the list's value-column cells as text. A sorted
// list is searched by halves and keeps an incremental search text that a pause
// of 2000 ms on the platform's clock drops; an unsorted one is scanned.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/DropDownState.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/support/text/TextChars.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Clock.h"

namespace grid {

namespace {

int Chars(const std::string& s) { return tsCharsIn(s); }

std::string FirstChars(const std::string& s, int chars)
{
    const int size = static_cast<int>(s.size());
    return s.substr(0, static_cast<std::size_t>(tsFitChars(s, chars, size, false)));
}

// The list's entry of a row as text; none outside the list or its value column.
std::string Entry(const TtsBaseGrid& list, int row)
{
    const int valueCol = list.ValueCol();
    if (row < 1 || row > list.Rows() || valueCol < 1 || valueCol > list.Cols())
        return {};
    return plat::VarToStr(const_cast<TtsBaseGrid&>(list).GetCell(valueCol, row));
}

}  // namespace

// --- comparisons ------------------------------------------------------------------------

int TtsBaseGrid::ComboCompare(const std::string& comboString, const std::string& typed, int maxLen)
{
    const TtsBaseGrid* list = DropDownGrid();
    const TtsComboCompareType type = list != nullptr ? list->CompareType() : ctCaseInsensitive;
    if (type == ctOwn) {
        int result = 0;
        DoComboCompareValue(comboString, typed, result);
        DoComboLCompareValue(comboString, typed, maxLen, result);
        return result;
    }
    if (maxLen <= 0) {
        if (comboString.empty() && typed.empty())
            return 0;
        return comboString.empty() ? -1 : 1;
    }
    const std::string a = FirstChars(comboString, maxLen);
    const std::string b = FirstChars(typed, maxLen);
    return type == ctCaseSensitive ? plat::AnsiCompareStr(a, b) : plat::AnsiCompareText(a, b);
}

bool TtsBaseGrid::ComboValueMatches(const std::string& a, const std::string& b)
{
    return Chars(a) == Chars(b) && ComboCompare(a, b, Chars(a)) == 0;
}

// --- searches ---------------------------------------------------------------------------

int TtsBaseGrid::ComboSearch(const std::string& text, bool fullLength, bool& found)
{
    found = false;
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr)
        return 0;
    const int rows = list->Rows();
    const int start = text.empty() ? std::min(1, rows) : list->CurrentDataRow();
    const int textChars = Chars(text);
    if (list->ValueColSorted()) {
        if (text.empty())
            return start;
        int required = fullLength ? textChars : 1;
        int low = 1;
        int high = rows;
        int result = -1;
        while (low <= high) {
            const int middle = (low + high) / 2;
            const std::string entry = Entry(*list, middle);
            const int entryChars = Chars(entry);
            const int n = std::min(entryChars, textChars);
            const int r = ComboCompare(entry, text, n);
            if (r > 0) {
                high = middle - 1;
            } else if (r < 0 || n < required) {
                low = middle + 1;
            } else {
                result = middle;
                found = true;
                required = n;
                // An entry as long as the text may have one before it that
                // differs only by case: the first of them is the one found.
                if (entryChars < textChars)
                    low = middle + 1;
                else
                    high = middle - 1;
            }
        }
        if (found)
            return result;
        return std::clamp(low - 1, std::min(1, rows), rows);
    }
    int best = -1;
    int bestChars = -1;
    for (int row = 1; row <= rows; ++row) {
        const std::string entry = Entry(*list, row);
        const int n = std::min(textChars, Chars(entry));
        if (ComboCompare(text, entry, n) != 0 || n <= bestChars)
            continue;
        best = row;
        bestChars = n;
        if (n == textChars)
            break;
    }
    if (best < 0)
        return start;
    found = true;
    return best;
}

int TtsBaseGrid::ComboSearchNext(const std::string& key, bool& found)
{
    found = false;
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr)
        return 0;
    const int current = list->CurrentDataRow();
    const int rows = list->Rows();
    if (list->ValueColSorted()) {
        if (current >= rows || ComboCompare(Entry(*list, current + 1), key, 1) != 0)
            return ComboSearch(key, true, found);
        found = true;
        return current + 1;
    }
    // After the current row, then from the top round to it.
    for (int step = 1; step <= rows; ++step) {
        const int row = (current - 1 + step) % rows + 1;
        if (ComboCompare(Entry(*list, row), key, 1) == 0) {
            found = true;
            return row;
        }
    }
    return current;
}

int TtsBaseGrid::ComboSearchChar(const std::string& key, bool& found)
{
    found = false;
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr)
        return 0;
    const std::string text = plat::VarToStr(CurrentCellValue());
    if (ComboCompare(text, key, 1) != 0)
        return ComboSearch(key, true, found);
    if (ComboValueMatches(text, Entry(*list, list->CurrentDataRow())))
        return ComboSearchNext(key, found);
    const int row = ComboSearch(text, true, found);
    if (found && ComboCompare(Entry(*list, row), key, 1) == 0) {
        ComboScrollToRow(row);
        return ComboSearchNext(key, found);
    }
    return ComboSearch(key, true, found);
}

int TtsBaseGrid::ComboSearchIncremental(const std::string& key, bool& found)
{
    TtsDropDownState& state = DropState();
    SearchTimeout();
    int row = 0;
    found = false;
    if (!state.searchText.empty()) {
        const std::string wanted = state.searchText + key;
        row = ComboSearch(wanted, true, found);
        if (found && ComboCompare(Entry(*DropDownGrid(), row), wanted, Chars(wanted)) != 0)
            found = false;
        if (found)
            state.searchText = wanted;
        else if (Chars(state.searchText) == 1 && ComboCompare(state.searchText, key, 1) == 0) {
            row = ComboSearchChar(key, found);
            if (found)
                state.searchText = key;
        }
    } else {
        row = ComboSearch(key, true, found);
        if (found)
            state.searchText = key;
    }
    state.searchTime = plat::GetTickCount();
    return row;
}

void TtsBaseGrid::ComboScrollToRow(int row)
{
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr || row < 1 || row > list->Rows() || row == list->CurrentDataRow())
        return;
    const LayoutLock locked(*list);
    list->MoveCurrentCellTo(std::max(1, list->CurrentDataCol()), row);
    const int shown = list->DropDownRows();
    int top = row;
    switch (list->AutoSearch()) {
    case asTop: break;
    case asBottom: top = row - shown + 1; break;
    case asCenter: top = row - (shown - 1) / 2; break;
    case asNone: return;
    }
    // An entry near the top puts the first row at the top: a top row computed
    // above it is no reason to leave the entry out of view.
    list->SetViewTopRow(std::clamp(top, std::max(1, list->FixedRows()), std::max(1, list->MaxTopRow())));
}

void TtsBaseGrid::ComboSyncToValue()
{
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr || list->AutoSearch() == asNone)
        return;
    bool found = false;
    ComboScrollToRow(ComboSearch(plat::VarToStr(CurrentCellValue()), false, found));
}

// --- typing in a list cell --------------------------------------------------------------

void TtsBaseGrid::ComboTypeChar(std::string& typed)
{
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol < 1 || dataRow < 1 || EffectiveButtonType(dataCol, dataRow) != btCombo ||
        CellIsReadOnly(dataCol, dataRow))
        return;
    if (typed == "\x1b") {
        ClearComboSearch();
        return;
    }
    ComboInit(dataCol, dataRow);
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr || list->DropDownStyle() == ddDropDown || ComboValueCol())
        return;
    plat::Variant value;
    ComboKeyChar(typed, value);
    typed.clear();
    // A key that finds no entry leaves the cell as it is.
    if (value.IsEmptyOrNull())
        return;
    ComboSetValue(value);
    InvalidateFocus();
    if (ComboDropDownVisible())
        list->Invalidate();
}

void TtsBaseGrid::ComboKeyChar(const std::string& typed, plat::Variant& value)
{
    value = plat::Variant();
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr || list->AutoSearch() == asNone || typed.empty())
        return;
    bool found = false;
    const int row = list->ValueColSorted() ? ComboSearchIncremental(typed, found) : ComboSearchChar(typed, found);
    if (!found || row <= 0)
        return;
    ComboScrollToRow(row);
    DoComboGetValue(CurrentDataCol(), plat::Variant(CurrentDataRow()), list->CurrentDataRow(), value);
    if (!value.IsEmptyOrNull())
        return;
    const std::string entry = Entry(*list, row);
    if (entry.empty() || (!list->ValueColSorted() && ComboCompare(entry, typed, 1) != 0))
        return;
    value = plat::Variant(entry);
}

// --- auto fill --------------------------------------------------------------------------

void TtsBaseGrid::ComboTextChanged()
{
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol < 1 || dataRow < 1 || CurrentControlType() != ctText)
        return;
    TtsDropDownStyle style = ddDropDown;
    if (CellButtonType(dataCol, dataRow, style) == btCombo && style == ddDropDown)
        ComboExitCheck(true);
}

bool TtsBaseGrid::ComboExitCheck(bool onExit)
{
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol < 1 || dataRow < 1 || DropState().filling)
        return false;
    ComboInit(dataCol, dataRow);
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr || !list->AutoFill() || (onExit && list->AutoFillConvertCase() != afcOnExit) ||
        list->AutoSearch() == asNone || CurrentControlType() != ctText)
        return false;
    const std::string text = plat::VarToStr(CurrentCellValue());
    if (text.empty())
        return false;
    bool found = false;
    const int row = ComboSearch(text, true, found);
    if (!found || row <= 0)
        return false;
    ComboScrollToRow(row);
    plat::Variant value;
    DoComboGetValue(dataCol, plat::Variant(dataRow), row, value);
    const std::string filled = value.IsEmptyOrNull() ? Entry(*list, row) : plat::VarToStr(value);
    ComboApplyValue(filled, list->AutoFillConvertCase(), onExit);
    return true;
}

void TtsBaseGrid::ComboApplyValue(const std::string& value, TtsConvertCase convertCase, bool onExit)
{
    const std::string text = plat::VarToStr(CurrentCellValue());
    const int textChars = Chars(text);
    if (value.empty() || ComboCompare(text, value, textChars) != 0 || activeControl_ == nullptr)
        return;
    const int valueChars = Chars(value);
    const bool takeValue = onExit || convertCase == afcOnEdit;
    if (valueChars == textChars || onExit) {
        if (valueChars != textChars || text == value || !takeValue)
            return;
    }
    const int caret = activeControl_->GetSelStart();
    const std::string completed = takeValue ? value : text + value.substr(FirstChars(value, textChars).size());
    {
        TtsDropDownState& state = DropState();
        state.filling = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{state.filling};
        LoadEditorValue(ctText, plat::Variant(completed), true, true);
    }
    activeControl_->SetSelStart(caret);
    if (valueChars > textChars)
        activeControl_->SetSelLength(valueChars - caret);
}

}  // namespace grid

// Typing in a cell whose list is on data searches the list's records through
// its record strategy: a sorted value column is sought with an incremental
// search text that a pause of 2000 ms on the platform's clock drops, an
// unsorted one is scanned, the same letter cycling through the records that
// start with it and wrapping round. A record found is shown where AutoSearch
// places it and becomes the list's current record; a search that finds
// nothing leaves the list where it was. The list's dataset is put back and its
// controls enabled again after every search, also after an error.
#include <string>

#include "grid/control/common/Guards.h"
#include "grid/db/combo/DBCombo.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

namespace {

// The list's dataset position, saved with its controls off while a search runs;
// put back at the end unless the search settled on a record.
class SearchPosition {
public:
    explicit SearchPosition(TtsCustomDBGrid& list) : list_(list), position_(list.SaveDatasetPosition())
    {
        list_.GridData().DisableControls();
    }
    ~SearchPosition() { list_.RestoreDatasetPosition(position_, !keep_); }
    SearchPosition(const SearchPosition&) = delete;
    SearchPosition& operator=(const SearchPosition&) = delete;
    void Keep() { keep_ = true; }

private:
    TtsCustomDBGrid& list_;
    TtsDatasetPosition position_;
    bool keep_ = false;
};

}  // namespace

// --- the list's records -----------------------------------------------------------------

namespace {

// The value column's text of a record of the list, read wherever it lies.
std::string ValueText(TtsCustomDBGrid& list, int valueCol, const std::string& bookmark)
{
    if (bookmark.empty() || valueCol < 1 || valueCol > list.Cols())
        return {};
    plat::Variant value;
    list.ReadCellValueByMove(valueCol, plat::Variant(bookmark), value);
    return plat::VarToStr(value);
}

// A search answers "not found" until it finds; it runs on the list on data, if any.
TtsCustomDBGrid* SearchList(const TtsCustomDBGrid& grid, bool& found, std::string& result)
{
    found = false;
    result.clear();
    return grid.DataDropDown();
}

}  // namespace

void TtsCustomDBGrid::ComboLocateText(const std::string& bookmark)
{
    TtsCustomDBGrid* list = DataDropDown();
    if (list == nullptr || bookmark.empty())
        return;
    {
        const LayoutLock locked(*list);
        list->ClearRecordSelection();
        list->ShowRecordAtTop(bookmark);
        TtsGridData& data = list->GridData();
        const int visible = list->VisibleRowCount();
        const int row = data.BookmarkRow(bookmark);
        int back = 0;
        switch (GetCombo().AutoSearch()) {
        case asBottom: back = row < visible ? visible - row : 0; break;
        case asCenter: back = row < visible / 2 ? (visible - row) / 2 : 0; break;
        default: break;
        }
        // Back by as many records as lie before it, the first of them on top.
        std::string top = bookmark;
        for (std::string prior; back > 0 && data.GetPriorBookmark(top, prior); --back)
            top = prior;
        if (top != bookmark)
            list->ShowRecordAtTop(top);
        list->SetCurrentDataRow(plat::Variant(bookmark));
        list->SelectCurrentRow(false);
    }
    list->FlushSelectChanged(false);
    list->NotifyTopLeft(false);
    list->Invalidate();
}

void TtsCustomDBGrid::ComboFindValue(const std::string& start, const std::string& stop, const std::string& text,
                                     bool wholeText, bool& found, std::string& result)
{
    TtsCustomDBGrid* list = SearchList(*this, found, result);
    if (list == nullptr)
        return;
    const TtsCombo& combo = GetCombo();
    if (combo.ValueColSorted())
        list->GridData().ComboSearch(text, combo.ValueCol(), combo.CompareType(), this, wholeText, found, result);
    else
        list->GridData().ComboSearchScan(start, stop, text, combo.ValueCol(), combo.CompareType(), this, wholeText,
                                         found, result);
}

// --- searches by letter and by typed text -----------------------------------------------

void TtsCustomDBGrid::ComboSearchNextLetter(const std::string& key, bool& found, std::string& result)
{
    TtsCustomDBGrid* list = SearchList(*this, found, result);
    if (list == nullptr)
        return;
    const TtsCombo& combo = GetCombo();
    const std::string& typed = key;
    TtsGridData& data = list->GridData();
    const std::string current = list->GetCurrentDataRow().AsString();
    std::string next;
    const bool hasNext = !current.empty() && data.GetNextBookmark(current, next) && !next.empty();
    if (combo.ValueColSorted()) {
        if (hasNext && current != data.GetLastBookmark() &&
            ComboCompare(ValueText(*list, combo.ValueCol(), next), typed, 1) == 0) {
            found = true;
            result = next;
            return;
        }
        ComboFindValue("", "", typed, false, found, result);
    } else {
        // After the current record to the end, then from the first round to it.
        if (hasNext)
            ComboFindValue(next, "", typed, false, found, result);
        if (!found)
            ComboFindValue("", current, typed, false, found, result);
    }
    if (!found)
        result.clear();
}

void TtsCustomDBGrid::ComboSearchLetter(const std::string& key, bool& found, std::string& result)
{
    TtsCustomDBGrid* list = SearchList(*this, found, result);
    if (list == nullptr)
        return;
    const TtsCombo& combo = GetCombo();
    const std::string& typed = key;
    const std::string cell = plat::VarToStr(CurrentCellValue());
    if (cell.empty() || ComboCompare(cell, typed, 1) != 0) {
        ComboFindValue("", "", typed, false, found, result);
        return;
    }
    const std::string current = ValueText(*list, combo.ValueCol(), list->GetCurrentDataRow().AsString());
    if (ComboValueMatches(cell, current)) {
        ComboSearchNextLetter(key, found, result);
        return;
    }
    std::string record;
    ComboFindValue("", "", cell, false, found, record);
    found = false;
    if (!record.empty() && ComboCompare(ValueText(*list, combo.ValueCol(), record), typed, 1) == 0) {
        // The cell's own record first: the next one with the letter follows it.
        ComboLocateText(record);
        ComboSearchNextLetter(key, found, result);
    } else {
        ComboFindValue("", "", typed, false, found, result);
    }
}

void TtsCustomDBGrid::ComboSearchIncremental(const std::string& key, bool& found, std::string& result)
{
    TtsCustomDBGrid* list = SearchList(*this, found, result);
    if (list == nullptr)
        return;
    SearchTimeout();
    const std::string& typed = key;
    const std::string held = ComboSearchText();
    if (!held.empty()) {
        const std::string wanted = held + typed;
        ComboFindValue("", "", wanted, true, found, result);
        if (found) {
            const std::string value = ValueText(*list, GetCombo().ValueCol(), result);
            found = plat::Utf8Length(value) >= plat::Utf8Length(wanted) &&
                    ComboCompare(value, wanted, static_cast<int>(plat::Utf8Length(wanted))) == 0;
        }
        if (found) {
            SetComboSearchText(wanted);
        } else if (plat::Utf8Length(held) == 1 && ComboCompare(held, typed, 1) == 0) {
            // The same letter again steps on to the next record that starts with it.
            ComboSearchLetter(key, found, result);
            if (found)
                SetComboSearchText(typed);
        }
    } else {
        ComboFindValue("", "", typed, true, found, result);
        if (found)
            SetComboSearchText(typed);
    }
    StampComboSearchKey();
}

// --- the editing flow's steps -----------------------------------------------------------

void TtsCustomDBGrid::ComboSyncToValue()
{
    TtsCustomDBGrid* list = DataDropDown();
    if (list == nullptr) {
        TtsBaseGrid::ComboSyncToValue();
        return;
    }
    const TtsCombo& combo = GetCombo();
    if (!list->DataActive() || combo.ValueCol() < 1 || combo.ValueCol() > list->Cols() || combo.AutoSearch() == asNone)
        return;
    SearchPosition position(*list);
    bool found = false;
    std::string result;
    ComboFindValue("", "", plat::VarToStr(CurrentCellValue()), false, found, result);
    // A sorted list opens on the nearest record even when none matches.
    ComboLocateText(result);
    if (!result.empty())
        position.Keep();
}

void TtsCustomDBGrid::ComboKeyChar(const std::string& key, plat::Variant& value)
{
    TtsCustomDBGrid* list = DataDropDown();
    if (list == nullptr) {
        TtsBaseGrid::ComboKeyChar(key, value);
        return;
    }
    value = plat::Variant();
    const TtsCombo& combo = GetCombo();
    if (!list->DataActive() || combo.AutoSearch() == asNone)
        return;
    SearchPosition position(*list);
    bool found = false;
    std::string result;
    if (combo.ValueColSorted())
        ComboSearchIncremental(key, found, result);
    else
        ComboSearchLetter(key, found, result);
    if (!found || result.empty())
        return;
    position.Keep();
    ComboLocateText(result);
    DoComboGetValueByKey(CurrentDataCol(), GetCurrentDataRow(), plat::Variant(result), value);
    if (!value.IsEmpty())
        return;
    const std::string text = ValueText(*list, combo.ValueCol(), result);
    if (LookupListValue(*list, result, value))
        return;
    if (text.empty())
        return;
    const std::string& typed = key;
    if (combo.ValueColSorted() || ComboCompare(text, typed, 1) == 0)
        value = plat::Variant(text);
}

bool TtsCustomDBGrid::ComboExitCheck(bool exiting)
{
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol < 1 || dataRow < 1 || ComboFilling())
        return false;
    ComboInit(dataCol, dataRow);
    TtsCustomDBGrid* list = DataDropDown();
    if (list == nullptr)
        return TtsBaseGrid::ComboExitCheck(exiting);
    const TtsCombo& combo = GetCombo();
    if (!list->DataActive() || !combo.AutoFill() || (exiting && combo.AutoFillConvertCase() != afcOnExit) ||
        combo.AutoSearch() == asNone || CurrentControlType() != ctText)
        return false;
    const std::string text = plat::VarToStr(CurrentCellValue());
    if (text.empty())
        return false;
    SearchPosition position(*list);
    bool found = false;
    std::string result;
    ComboFindValue("", "", text, true, found, result);
    if (!found || result.empty())
        return false;
    position.Keep();
    ComboLocateText(result);
    plat::Variant value;
    DoComboGetValueByKey(dataCol, GetCurrentDataRow(), plat::Variant(result), value);
    const std::string filled =
        value.IsEmpty() ? ValueText(*list, combo.ValueCol(), result) : plat::VarToStr(value);
    ComboApplyValue(filled, combo.AutoFillConvertCase(), exiting);
    return true;
}

}  // namespace grid

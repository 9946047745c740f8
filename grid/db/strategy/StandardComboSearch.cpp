// The drop-down searches of the standard strategy. The platform's datasets have
// no index to seek, so the search by the sorted value column scans as well, from
// the first record. The scan lists the records by their place among the visible
// ones (the dataset's active buffer, put back afterwards) and reads their cells
// through the grid, which reads a record outside its window by going to it and
// back with the controls off: the dataset ends where it was and no grid bound to
// it hears of the walk. A failure anywhere answers "not found". The owner's own
// compare hears both of its events, the typed text first, as a plain list's
// scan does.
#include <algorithm>
#include <string>
#include <vector>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/strategy/StandardDataset.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

namespace {

// The bookmarks of the visible records, in order, read without moving the dataset.
std::vector<std::string> VisibleBookmarks(plat::TDataSet& dataSet)
{
    std::vector<std::string> bookmarks;
    const int previous = dataSet.ReadsCurrentRecord() ? -1 : dataSet.ActiveBuffer();
    struct Restore {
        plat::TDataSet& dataSet;
        int previous;
        ~Restore() { dataSet.SetActiveBuffer(previous); }
    } restore{dataSet, previous};
    const int count = dataSet.RecordCount();
    bookmarks.reserve(static_cast<std::size_t>(count));
    for (int position = 0; position < count; ++position) {
        dataSet.SetActiveBuffer(position);
        bookmarks.push_back(dataSet.Bookmark());
    }
    return bookmarks;
}

// The first n characters of s.
std::string Lead(const std::string& s, std::size_t n)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < n && at < s.size(); ++i)
        at += plat::Utf8CharSizeAt(s, at);
    return s.substr(0, at);
}

// The built-in comparisons over n characters. Over none, a typed text matches
// no empty cell, while an empty text stays the leading part of every cell.
int CompareLeads(const std::string& text, const std::string& cell, std::size_t n, bool caseSensitive)
{
    if (n == 0)
        return text.empty() ? 0 : 1;
    const std::string a = Lead(text, n);
    const std::string b = Lead(cell, n);
    return caseSensitive ? plat::AnsiCompareStr(a, b) : plat::AnsiCompareText(a, b);
}

}  // namespace

// --- matching one record ----------------------------------------------------------------

bool TtsStandardDataset::MatchCellText(const std::string& bookmark, const std::string& text, bool whole,
                                       TtsBaseGrid* compareGrid, int compareKind, int dataCol)
{
    return MatchedLength(bookmark, text, whole, compareGrid, compareKind, dataCol) >= 0;
}

int TtsStandardDataset::MatchedLength(const std::string& bookmark, const std::string& text, bool whole,
                                      TtsBaseGrid* compareGrid, int compareKind, int dataCol)
{
    if (bookmark.empty())
        return -1;
    // The record need not be the active one: the grid reads it wherever it is.
    plat::Variant value;
    grid_.GetCellValue(dataCol, plat::Variant(bookmark), value);
    const std::string cell = plat::VarToStr(value);
    const std::size_t textLength = plat::Utf8Length(text);
    const std::size_t n = whole ? textLength : std::min(textLength, plat::Utf8Length(cell));
    int result = 0;
    switch (compareKind) {
    case 0: result = CompareLeads(text, cell, n, true); break;
    case 1: result = CompareLeads(text, cell, n, false); break;
    default:
        // The owner's own compare: both of its events have their say, as in a plain list.
        if (compareGrid != nullptr) {
            compareGrid->DoComboCompareValue(text, cell, result);
            compareGrid->DoComboLCompareValue(text, cell, static_cast<int>(n), result);
        }
        break;
    }
    return result == 0 ? static_cast<int>(n) : -1;
}

// --- searching the records --------------------------------------------------------------

void TtsStandardDataset::ComboSearch(const std::string& text, int valueCol, TtsComboCompareType compareType,
                                     TtsBaseGrid* ownerGrid, bool wholeText, bool& found, std::string& result)
{
    result.clear();
    ComboSearchScan("", "", text, valueCol, compareType, ownerGrid, wholeText, found, result);
    found = false;
    try {
        found = MatchCellText(result, text, wholeText, ownerGrid, static_cast<int>(compareType), valueCol);
    } catch (...) {
        result.clear();
    }
}

void TtsStandardDataset::ComboSearchScan(const std::string& start, const std::string& stop, const std::string& text,
                                         int valueCol, TtsComboCompareType compareType, TtsBaseGrid* ownerGrid,
                                         bool wholeText, bool& found, std::string& result)
{
    if (ComboScanSettled(start, text, found, result))
        return;
    if (dataSet_ == nullptr || !GetActive() || valueCol < 1 || valueCol > grid_.Cols())
        return;
    try {
        const std::vector<std::string> bookmarks = VisibleBookmarks(*dataSet_);
        auto at = bookmarks.begin();
        if (!start.empty()) {
            at = std::find(bookmarks.begin(), bookmarks.end(), start);
            if (at == bookmarks.end())
                return;
        }
        const int whole = static_cast<int>(plat::Utf8Length(text));
        int best = 0;
        for (; at != bookmarks.end(); ++at) {
            const int n = MatchedLength(*at, text, wholeText, ownerGrid, static_cast<int>(compareType), valueCol);
            if (n > best) {
                found = true;
                best = n;
                result = *at;
                if (n == whole)
                    break;
            }
            if (!stop.empty() && *at == stop)
                break;
        }
    } catch (...) {
        found = false;
        result.clear();
    }
}

}  // namespace grid

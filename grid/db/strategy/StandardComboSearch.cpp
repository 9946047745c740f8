// The drop-down searches of the standard strategy. The platform's datasets have
// no index to seek, so the search by the sorted value column scans as well, from
// the first record. The scan reads the records by their place among the visible
// ones through the fields (the dataset's active buffer, put back afterwards) and
// their cells through the grid, so the dataset never moves and no grid bound to
// it hears of the walk; a failure anywhere answers "not found".
#include <algorithm>
#include <string>
#include <vector>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/strategy/StandardDataset.h"
#include "platform/data/DataSet.h"
#include "platform/rtl/Utf8.h"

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

}  // namespace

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

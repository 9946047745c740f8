#pragma once
// The standard record strategy: the window is the data link's buffer, as many
// records as fit the grid, and every question is answered with the dataset's own
// moves and the link's active record. Window row r is the link's record r - 1.
// Bookmarks and record ids of the window rows are cached and shift with the window.
#include <vector>

#include "grid/db/strategy/GridData.h"

namespace grid {

class TtsBaseGrid;

class TtsStandardDataset : public TtsGridData {
public:
    explicit TtsStandardDataset(TtsCustomDBGrid& grid);

    void ActiveChanged(bool active) override;
    int GetRecordCount() const override;
    bool GetActive() const override;
    void First() override;
    void Last() override;
    void SetActiveRecord(int row) override;
    int GetActiveRecord() const override;
    int GetRecNo() const override;
    std::string GetActiveBookmark() override;
    int GetTotalRecordCount() const override;
    int GetTopRecNo() override;
    int GetCurrentRow() const override;
    int FindBookmarkRow(const std::string& bookmark) override;
    int BookmarkRow(const std::string& bookmark) override;
    int PosRow(const TtsBkmPos& p) override;
    int MoveBy(int distance, int& rowsOutside) override;
    std::string GetRowBookmark(int row) override;
    plat::Variant GetRowRecordId(int row) override;
    plat::Variant GetRowKey(int row) override;
    bool SetBufferSize(int rows, bool& grew) override;
    bool IsEof() const override;
    bool GetNextBookmark(const std::string& bookmark, std::string& next) override;
    bool GetPriorBookmark(const std::string& bookmark, std::string& prior) override;
    void PriorPos(const TtsBkmPos& p, TtsBkmPos& q) override;
    void NextPos(const TtsBkmPos& p, TtsBkmPos& q) override;
    void PriorPosOrSame(const TtsBkmPos& p, TtsBkmPos& q) override;
    void NextPosOrSame(const TtsBkmPos& p, TtsBkmPos& q) override;
    std::string GetFirstBookmark() override;
    std::string GetLastBookmark() override;
    bool PositionChanged(const TtsDatasetPosition& p) override;
    void SavePosition(TtsDatasetPosition& p) override;
    void RestorePosition(const TtsDatasetPosition& p) override;
    int ScrollBy(int distance) override;
    bool GetEofFlag() const override;
    void SetEofFlag(bool) override {}
    bool GetBofFlag() const override;
    void SetBofFlag(bool) override {}
    bool GotoBookmarkTop(const std::string& bookmark) override;
    void Resync(int, bool) override {}
    void SetCursorOption(bool) override {}
    void GetCellValueOfBookmark(int dataCol, const std::string& bookmark, plat::Variant& value) override;
    int GetExactRecordCount(bool force) override;
    void GotoBookmark(const std::string& bookmark) override;
    std::string GetCursorBookmark() const override;

    // The platform has no table datasets with keys of their own.
    bool IsTable() const { return false; }
    void FindKey(const std::string&) {}

    // Row caches: release drops the entries, otherwise they are only emptied
    // (their content went elsewhere).
    void ClearRowCache(int from, int to, bool release);
    void SetRowCacheSize(int n);
    int CacheSize() const { return static_cast<int>(rowBookmarks_.size()); }
    // The window moved forward (positive) or back by distance records.
    void ShiftRowCache(int distance);
    // What the cache holds for a row, empty when nothing.
    const plat::Variant& CachedBookmark(int row) const { return rowBookmarks_[static_cast<std::size_t>(row - 1)]; }
    const plat::Variant& CachedRecordId(int row) const { return rowIds_[static_cast<std::size_t>(row - 1)]; }

    bool NextBookmarkInWindow(const std::string& bookmark, std::string& next);
    bool PriorBookmarkInWindow(const std::string& bookmark, std::string& prior);
    // Goes to the record; a failing jump raises only when asked, else resynchronises.
    bool GotoBookmarkStr(const std::string& bookmark, bool raise);
    bool NextBookmarkByMove(const std::string& bookmark, std::string& next);
    bool PriorBookmarkByMove(const std::string& bookmark, std::string& prior);
    // Whether the cell of a data column for the record b starts with text (is
    // text, with whole); compareKind 0 case-sensitive, 1 not, 2 by compareGrid's
    // own compare events.
    bool MatchCellText(const std::string& bookmark, const std::string& text, bool whole, TtsBaseGrid* compareGrid,
                       int compareKind, int dataCol);
    // The drop-down searches walk the records by position; the dataset ends
    // where it was and no grid bound to it hears of the walk (StandardComboSearch.cpp).
    void ComboSearch(const std::string& text, int valueCol, TtsComboCompareType compareType, TtsBaseGrid* ownerGrid,
                     bool wholeText, bool& found, std::string& result) override;
    void ComboSearchScan(const std::string& start, const std::string& stop, const std::string& text, int valueCol,
                         TtsComboCompareType compareType, TtsBaseGrid* ownerGrid, bool wholeText, bool& found,
                         std::string& result) override;

protected:
    // Moves the dataset to the record (controls off) and back.
    void ReadRecordIdOfBookmark(const std::string& bookmark, plat::Variant& id) override;

private:
    // The number of leading characters of text the cell of a data column matches
    // for the record b; -1 when they differ (MatchCellText's rule).
    int MatchedLength(const std::string& bookmark, const std::string& text, bool whole, TtsBaseGrid* compareGrid,
                      int compareKind, int dataCol);
    // Neighbour of bookmark found by moving the dataset one record (+1 or -1) and back.
    bool NeighbourByMove(const std::string& bookmark, int step, std::string& found);
    bool ControlsDisabled() const;

    std::vector<plat::Variant> rowIds_;
    std::vector<plat::Variant> rowBookmarks_;
};

}  // namespace grid

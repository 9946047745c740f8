#pragma once
// The record strategy of the data-aware grid: it keeps a window of consecutive
// records, numbered 1 to its record count, and answers what the grid asks about
// it. Window rows are 1-based; a bookmark is the dataset's bookmark string.
#include <functional>
#include <string>
#include <vector>

#include "grid/control/common/GridTypes.h"
#include "grid/db/strategy/BkmPos.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {
class TDataSet;
class TField;
}  // namespace plat

namespace grid {

class TtsBaseGrid;
class TtsCustomDBGrid;
class TtsCustomPropElement;
class TtsGridDataLink;

// What the grid shows of a field; a change means the columns are laid out again.
struct TtsFieldLayout {
    std::string Name;
    std::string DisplayLabel;
    int DisplayWidth = 0;
    bool ReadOnly = false;
    bool Visible = true;
    std::string DisplayValues;  // a boolean field's texts, empty for the rest
    void Capture(const plat::TField& field);
    bool Matches(const plat::TField& field) const;
};

// What is cached about the record of one window row.
struct TtsRowState {
    bool SelectedState = false;
    bool SelectedLoaded = false;
    TtsCustomPropElement* RowElement = nullptr;
    bool RowElementLoaded = false;
};

class TtsGridData {
public:
    explicit TtsGridData(TtsCustomDBGrid& grid);
    virtual ~TtsGridData();
    TtsGridData(const TtsGridData&) = delete;
    TtsGridData& operator=(const TtsGridData&) = delete;

    TtsCustomDBGrid& Grid() const { return grid_; }
    plat::TDataSet* DataSet() const { return dataSet_; }
    TtsGridDataLink& Link() const { return link_; }

    // Forgets the saved index names.
    virtual void ResetState();
    // Takes new field snapshots.
    virtual void ActiveChanged(bool active);
    virtual int GetRecordCount() const = 0;
    virtual bool GetActive() const = 0;
    virtual void First() = 0;
    virtual void Last() = 0;
    virtual void SetActiveRecord(int row) = 0;
    virtual int GetActiveRecord() const = 0;
    virtual int GetRecNo() const = 0;
    virtual std::string GetActiveBookmark() = 0;
    virtual int GetTotalRecordCount() const = 0;
    virtual int GetTopRecNo() = 0;
    // The window row of the dataset's current record.
    virtual int GetCurrentRow() const = 0;
    // 0 before the window, count + 1 after it.
    virtual int FindBookmarkRow(const std::string& bookmark) = 0;
    // 0 when not in the window.
    virtual int BookmarkRow(const std::string& bookmark) = 0;
    // The window row of a position: 0 before the window, count + 1 after it.
    virtual int PosRow(const TtsBkmPos& p) = 0;
    // Moves the dataset; rowsOutside is how far the target lay outside the
    // window (negative above it). Answers the records moved.
    virtual int MoveBy(int distance, int& rowsOutside) = 0;
    // Empty outside the window.
    virtual std::string GetRowBookmark(int row) = 0;
    virtual plat::Variant GetRowRecordId(int row) = 0;
    virtual plat::Variant GetRowKey(int row) = 0;
    // False while inactive; grew: the link's buffer grew.
    virtual bool SetBufferSize(int rows, bool& grew) = 0;
    virtual bool IsEof() const = 0;
    virtual bool GetNextBookmark(const std::string& bookmark, std::string& next) = 0;
    virtual bool GetPriorBookmark(const std::string& bookmark, std::string& prior) = 0;
    virtual void PriorPos(const TtsBkmPos& p, TtsBkmPos& q) = 0;
    virtual void NextPos(const TtsBkmPos& p, TtsBkmPos& q) = 0;
    virtual void PriorPosOrSame(const TtsBkmPos& p, TtsBkmPos& q) = 0;
    virtual void NextPosOrSame(const TtsBkmPos& p, TtsBkmPos& q) = 0;
    // Both leave the dataset where they moved it.
    virtual std::string GetFirstBookmark() = 0;
    virtual std::string GetLastBookmark() = 0;
    virtual bool IsSequenced() const;
    // Before the first and after the last record.
    virtual void GetFirstPos(TtsBkmPos& p);
    virtual void GetLastPos(TtsBkmPos& p);
    virtual bool PositionChanged(const TtsDatasetPosition& p);
    virtual void SavePosition(TtsDatasetPosition& p);
    virtual void RestorePosition(const TtsDatasetPosition& p);
    virtual int ScrollBy(int distance) = 0;
    virtual bool GetEofFlag() const = 0;
    virtual void SetEofFlag(bool value) = 0;
    virtual bool GetBofFlag() const = 0;
    virtual void SetBofFlag(bool value) = 0;
    // Makes the record of bookmark the first of the window.
    virtual bool GotoBookmarkTop(const std::string& bookmark) = 0;
    virtual void Resync(int topRow, bool reread) = 0;
    virtual void SetCursorOption(bool resync) = 0;
    // The record id of a bookmark's record: a window row (row above 0) answers its
    // own, the empty bookmark of a record being inserted Null, any other record the
    // strategy reads (ReadRecordIdOfBookmark).
    void GetRecordIdOfBookmark(const std::string& bookmark, int row, plat::Variant& id);
    // The grid's cell value of a data column for the record of bookmark, read
    // without moving the grid's current record.
    virtual void GetCellValueOfBookmark(int dataCol, const std::string& bookmark, plat::Variant& value) = 0;
    virtual int GetExactRecordCount(bool force) = 0;
    virtual void GotoBookmark(const std::string& bookmark) = 0;
    virtual std::string GetCursorBookmark() const = 0;
    // Walk from the record of bookmark (not visited again) backwards or forwards,
    // visiting at most limit records; a visit answers false to stop. The walk stops
    // at anchor (found set; an empty anchor is never met). Answers true when the
    // walk reached the dataset's beginning or end; from becomes the last record
    // visited. The dataset is left where the walk stopped.
    using TtsScanVisit = std::function<bool(const std::string& bookmark)>;
    virtual bool ScanBackward(std::string& from, int limit, const std::string& anchor, bool& found,
                              const TtsScanVisit& visit);
    virtual bool ScanForward(std::string& from, int limit, const std::string& anchor, bool& found,
                             const TtsScanVisit& visit);

    // The drop-down searches, run on a drop-down grid's own strategy. ComboSearch
    // finds the record whose value column starts with text (is text, with
    // wholeText), answering the record it reached even when found is false;
    // ComboSearchScan walks from start (the first record when empty) up to stop
    // (inclusive; the end when empty) for the first record matching the longest
    // leading part of text, answering a record only for a match (start itself for
    // an empty text). A failure inside answers not found.
    virtual void ComboSearch(const std::string& text, int valueCol, TtsComboCompareType compareType,
                             TtsBaseGrid* ownerGrid, bool wholeText, bool& found, std::string& result) = 0;
    virtual void ComboSearchScan(const std::string& start, const std::string& stop, const std::string& text,
                                 int valueCol, TtsComboCompareType compareType, TtsBaseGrid* ownerGrid,
                                 bool wholeText, bool& found, std::string& result) = 0;

    // Field snapshots.
    void ClearFieldLayouts() { fieldLayouts_.clear(); }
    void BuildFieldLayouts();
    bool FieldLayoutChanged() const;
    bool FieldNamesChanged() const;
    int FieldLayoutCount() const { return static_cast<int>(fieldLayouts_.size()); }
    const TtsFieldLayout& FieldLayout(int index) const { return fieldLayouts_[static_cast<std::size_t>(index)]; }

    // The index of a table dataset; the platform's datasets have none, so these
    // stay empty and the index never changes.
    std::string GetIndexName() const { return std::string(); }
    std::string GetIndexFieldNames() const { return std::string(); }
    bool IndexChanged() const;
    void SaveIndex();
    const std::string& SavedIndexName() const { return savedIndexName_; }
    const std::string& SavedIndexFieldNames() const { return savedIndexFieldNames_; }

    // The dataset's controls are disabled once by the first move inside an
    // update, and enabled again when the last update ends.
    void DisableControls();
    void UpdateLock(bool begin);
    bool IsUpdating() const { return updateDepth_ > 0; }
    int UpdateDepth() const { return updateDepth_; }
    bool ControlsDisabledByUs() const { return controlsDisabledByUs_; }

    void SetRecNo(int recNo);
    // Sets the link's buffer to n records while the grid has a window.
    void SetBufferCount(int n);
    void RefillBuffer(int previousCount);

    // Row states, one per window row.
    void ClearRowStates(int from, int to, bool whole);
    void SetRowStateCount(int n);
    int RowStateCount() const { return static_cast<int>(rowStates_.size()); }
    TtsRowState& RowState(int row) { return rowStates_[static_cast<std::size_t>(row - 1)]; }
    bool RowStatesClear() const { return rowStatesClear_; }
    // An entry is being filled: the states are no longer all clear.
    void RowStatesFilled() { rowStatesClear_ = false; }

    // Bookmarks and positions in dataset order ----------------------------
    int CompareBookmarks(const std::string& a, const std::string& b) const;
    // settled is false when the kinds alone cannot decide.
    int ComparePosQuick(const TtsBkmPos& p, const TtsBkmPos& q, bool& settled) const;
    // May resolve p and q in place; they still name the same places.
    int ComparePos(TtsBkmPos& p, TtsBkmPos& q);
    bool PosGreaterOrEqual(TtsBkmPos& p, TtsBkmPos& q);
    bool PosLessOrEqual(TtsBkmPos& p, TtsBkmPos& q);
    bool PosGreater(TtsBkmPos& p, TtsBkmPos& q) { return !PosLessOrEqual(p, q); }
    bool PosLess(TtsBkmPos& p, TtsBkmPos& q) { return !PosGreaterOrEqual(p, q); }
    // The record a position names; false for the ends. Resolving may move the dataset.
    bool GetPosBookmark(const TtsBkmPos& p, std::string& bookmark);
    void ResolvePos(const TtsBkmPos& p, TtsBkmPos& q);
    // The first window row whose record has that id; 0 when none.
    int FindRowOfRecordId(const plat::Variant& id);

    // A read of window rows is under way (TtsActiveRowGuard): a strategy that shows
    // a row through the dataset's own fields does so only then, since every other
    // control on the dataset reads those fields too.
    void BeginRowRead() { ++rowReads_; }
    void EndRowRead() { rowReads_ = rowReads_ > 0 ? rowReads_ - 1 : 0; }
    bool ReadingRows() const { return rowReads_ > 0; }

protected:
    // The id of a record outside the window; id comes in Unassigned.
    virtual void ReadRecordIdOfBookmark(const std::string& bookmark, plat::Variant& id) = 0;
    // The opening both ComboSearchScan share: nothing found, and an empty text
    // answers start itself. True when that settles the search.
    static bool ComboScanSettled(const std::string& start, const std::string& text, bool& found,
                                 std::string& result);
    // Visits the records step reads one by one (from becomes each), as Scan* say;
    // step answers false at the data's end.
    bool WalkRecords(std::string& from, int limit, const std::string& anchor, bool& found, const TtsScanVisit& visit,
                     const std::function<bool(std::string& next)>& step);

    TtsCustomDBGrid& grid_;
    plat::TDataSet* dataSet_ = nullptr;
    TtsGridDataLink& link_;

private:
    bool Scan(int step, std::string& from, int limit, const std::string& anchor, bool& found, const TtsScanVisit& visit);

    int updateDepth_ = 0;
    bool controlsDisabledByUs_ = false;
    std::vector<TtsFieldLayout> fieldLayouts_;
    std::vector<TtsRowState> rowStates_;
    bool rowStatesClear_ = false;
    std::string savedIndexName_;
    std::string savedIndexFieldNames_;
    int rowReads_ = 0;
};

// Brings the strategy's active record back when work that switched it ends; the
// work is a read of rows, and the row brought back is read by none.
class TtsActiveRowGuard {
public:
    explicit TtsActiveRowGuard(TtsGridData& data) : data_(data), saved_(data.GetActiveRecord())
    {
        data_.BeginRowRead();
    }
    ~TtsActiveRowGuard()
    {
        data_.EndRowRead();
        data_.SetActiveRecord(saved_);
    }
    TtsActiveRowGuard(const TtsActiveRowGuard&) = delete;
    TtsActiveRowGuard& operator=(const TtsActiveRowGuard&) = delete;

private:
    TtsGridData& data_;
    int saved_;
};

}  // namespace grid

#pragma once
// The cursor-buffering record strategy: the grid's window of records is read from
// a clone of the dataset's engine cursor into slots of its own, so the grid scrolls,
// counts and looks around without moving the dataset, and without the dataset
// holding more than the records on screen.
//
// The engine does not say how many records a cursor holds nor where a record lies:
// the strategy keeps the absolute positions of its window and of its cursor itself,
// counts the records it passed, estimates the total from them and corrects itself
// at either end. With sequence numbers, long moves jump by number.
//
// A row's bookmark is the dataset's bookmark of the record (what the grid keeps of
// its current record and selections); the slot keeps the cursor's own bookmark too,
// which is what the cursor is positioned by.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/control/common/GridTypes.h"
#include "grid/db/strategy/GridData.h"
#include "platform/data/cursor/RecordBuffer.h"
#include "platform/data/cursor/EngineCursor.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {
class TCursorTable;
class TDataSource;
}  // namespace plat

namespace grid {

class TtsBaseGrid;

class TtsScrollDataset : public TtsGridData {
public:
    explicit TtsScrollDataset(TtsCustomDBGrid& grid);
    ~TtsScrollDataset() override;

    // Whether a dataset can give this strategy its cursor: a table of the engine
    // whose cursor opens.
    static bool CursorAvailable(plat::TDataSet* dataSet);

    // The strategy interface -------------------------------------------------------
    void ResetState() override;
    void ActiveChanged(bool active) override;
    int GetRecordCount() const override;
    bool GetActive() const override { return active_; }
    void First() override;
    void Last() override;
    void SetActiveRecord(int row) override;
    // The active row becomes the bookmark's; outside the window the fields read the
    // dataset's own record, which is that record.
    void SetActiveBookmark(const std::string& bookmark);
    int GetActiveRecord() const override;
    int GetRecNo() const override;
    std::string GetActiveBookmark() override { return activeBookmark_; }
    int GetTotalRecordCount() const override;
    int GetTopRecNo() override { return topPos_; }
    int GetCurrentRow() const override;
    int FindBookmarkRow(const std::string& bookmark) override;
    int BookmarkRow(const std::string& bookmark) override;
    int PosRow(const TtsBkmPos& p) override;
    int MoveBy(int distance, int& scrolled) override;
    std::string GetRowBookmark(int row) override;
    plat::Variant GetRowRecordId(int row) override;
    plat::Variant GetRowKey(int row) override;
    bool SetBufferSize(int rows, bool& refilled) override;
    bool IsEof() const override;
    bool GetNextBookmark(const std::string& bookmark, std::string& next) override;
    bool GetPriorBookmark(const std::string& bookmark, std::string& prior) override;
    void PriorPos(const TtsBkmPos& p, TtsBkmPos& q) override;
    void NextPos(const TtsBkmPos& p, TtsBkmPos& q) override;
    void PriorPosOrSame(const TtsBkmPos& p, TtsBkmPos& q) override;
    void NextPosOrSame(const TtsBkmPos& p, TtsBkmPos& q) override;
    std::string GetFirstBookmark() override;
    std::string GetLastBookmark() override;
    bool IsSequenced() const override;
    void GetFirstPos(TtsBkmPos& p) override;
    void GetLastPos(TtsBkmPos& p) override;
    int ScrollBy(int distance) override;
    bool GetEofFlag() const override { return atEnd_; }
    void SetEofFlag(bool value) override { atEnd_ = value; }
    bool GetBofFlag() const override { return atStart_; }
    void SetBofFlag(bool value) override { atStart_ = value; }
    bool GotoBookmarkTop(const std::string& bookmark) override;
    void Resync(int row, bool reread) override;
    void SetCursorOption(bool resync) override;
    void GetCellValueOfBookmark(int dataCol, const std::string& bookmark, plat::Variant& value) override;
    int GetExactRecordCount(bool reread) override;
    void GotoBookmark(const std::string& bookmark) override;
    std::string GetCursorBookmark() const override;
    bool ScanBackward(std::string& from, int limit, const std::string& anchor, bool& found,
                      const TtsScanVisit& visit) override;
    bool ScanForward(std::string& from, int limit, const std::string& anchor, bool& found,
                     const TtsScanVisit& visit) override;

    // For the grid's other parts ---------------------------------------------------
    void Open();
    void Close();
    void Reopen();
    void ResizeBufferBy(int delta);
    bool IsRecordCountExact() const { return exactCount_ >= 0; }
    int ScrollByIfActive(int position) { return active_ ? ScrollBy(position - topPos_) : 0; }
    bool FilterChanged() const;
    bool MasterChanged() const;
    bool CursorOptionChanged() const;
    // The dataset's bookmark of its own current record, "" while inactive.
    std::string GetDatasetBookmark() const;
    // The active row's values of a field list ("A;B": an array), Unassigned when none.
    void GetKeyValues(const std::string& fieldNames, plat::Variant& value);
    plat::TEngineCursor* Cursor() const { return cursor_.get(); }
    // Raises the grid's error for a failing engine status.
    void CheckResult(plat::TDbiResult status) const;

    // Pending inserts and relocation -------------------------------------------------
    void StartInsert(bool newRowAbove, const std::string& currentBookmark, std::string& pending);
    void StartAppend(const std::string& currentBookmark, std::string& pending);
    void EndInsert(std::string& bookmark, bool cancelled, bool& moved, int targetRow, bool resync);
    void EndEdit(std::string& bookmark, int targetRow, bool& moved, bool& changed);
    // A post's relocation reads the table again first, the posted record included;
    // bringing a record back into view during an edit reads the table as last read.
    bool RelocateRecord(const std::string& bookmark, const std::string& oldBookmark, bool& moved, bool atRow, int row,
                        bool reread = true);

    // Drop-down search: the record whose value column starts with text (the value
    // column's field leads the cursor's index).
    void ComboSearch(const std::string& text, int valueCol, TtsComboCompareType compareType, TtsBaseGrid* ownerGrid,
                     bool wholeText, bool& found, std::string& result) override;
    void ComboSearchScan(const std::string& start, const std::string& stop, const std::string& text, int valueCol,
                         TtsComboCompareType compareType, TtsBaseGrid* ownerGrid, bool wholeText, bool& found,
                         std::string& result) override;

    // For the field wrappers -------------------------------------------------------
    // The record buffer of the active row the fields read, nullptr when they read
    // the dataset's own record instead: no active row, the placeholder of a pending
    // insert, or the dataset's current record while the grid edits it.
    const std::uint8_t* FieldRecord() const;
    // The active slot's lookup area (after its record), nullptr without an active slot.
    std::uint8_t* LookupArea();
    // The cursor's description of a dataset field (by its index), nullptr when the
    // cursor has no such field.
    const plat::TCursorFieldDesc* CursorField(int fieldIndex) const;
    // A zeroed buffer of one record, for conversions and search keys.
    std::vector<std::uint8_t>& ScratchRecord();
    // Puts the cursor on the active row's record (a blob is opened where it stands).
    void SyncCursorToActiveRow();
    // Gives each looked-up field its place in the slots' lookup areas.
    void AssignLookupOffsets();

    // State the tests and the scroll bar read ------------------------------------
    int TopPos() const { return topPos_; }
    int BottomPos() const { return bottomPos_; }
    int CursorPos() const { return cursorPos_; }
    int SeenCount() const { return seenCount_; }
    int ExactCount() const { return exactCount_; }
    int WindowSize() const { return static_cast<int>(slots_.size()); }
    bool Estimated() const { return estimated_; }
    bool Inserting() const { return inserting_; }
    // How many jumps by sequence number the cursor made (one long move is one jump).
    int JumpCount() const { return jumps_; }
    // How many records were read into slots.
    int FetchCount() const { return fetches_; }

protected:
    // Reads the record into the one-slot scratch window.
    void ReadRecordIdOfBookmark(const std::string& bookmark, plat::Variant& id) override;

private:
    struct TSlot {
        std::vector<std::uint8_t> Record;
        std::string CursorBookmark;   // the engine's bookmark bytes
        bool InsertMark = false;      // the placeholder of a pending insert
        std::string Bookmark;         // the dataset's bookmark, "" on the placeholder
        plat::Variant RecordId;
        std::int32_t Position = -1;   // sequence or record number, -1 without
        std::vector<plat::Variant> Values;  // by dataset field, for the fields to read
        std::vector<std::uint8_t> Lookup;   // per looked-up field: a flag byte and its value
    };

    // Everything a move of the window changes, to put back when the move fails.
    struct TWindowSnapshot {
        std::vector<TSlot> Slots;
        int TopPos = 1;
        int BottomPos = 0;
        int CursorPos = 0;
        std::uint8_t CursorPlace = 0;
        int ExactCount = -1;
        int SeenCount = 0;
        int Counted = 0;
        bool CountFromEnd = false;
        int ActiveRow = -1;
        std::string ActiveBookmark;
        bool AtStart = false;
        bool AtEnd = false;
        bool Estimated = false;
        std::string InsertBookmark;
        bool Inserting = false;
        bool OnInsertSlot = false;
        std::string CursorBookmark;  // where the cursor stood, "" when it could not say
    };

    // Whole moves: a move of the window happens whole or not at all. A failure
    // anywhere in it puts the window, its positions and counts and the cursor back
    // as they were, and raises on; a move inside a move is part of the outer one.
    void WholeMove(const std::function<void()>& move);
    TWindowSnapshot TakeSnapshot() const;
    void PutBack(TWindowSnapshot& snapshot);
    // A status that must be success or an end of the data.
    void CheckMoveResult(plat::TDbiResult status) const;

    // Slots
    void ResetWindow();
    void ResetCounts();
    void AllocSlots(int n);
    void FreeSlots();
    void ResizeSlots(int n);
    void ShiftSlots(int dest, int src, int count);
    void VacateSlot(TSlot& slot);
    int Buffered() const { return bottomPos_ - topPos_ + 1; }
    TSlot& Slot(int row) { return (*window_)[static_cast<std::size_t>(row - 1)]; }
    const TSlot& Slot(int row) const { return (*window_)[static_cast<std::size_t>(row - 1)]; }
    int Slots() const { return static_cast<int>(window_->size()); }
    void MakePlaceholder(int row);
    // Each looked-up field's value of the row's record, into its slot.
    void CalcLookupValues(int row);
    void ShowSlotInFields();

    // The engine
    // The clone reads the table anew, as others may have changed it.
    void RereadTable();
    plat::TDbiResult FetchRecord(int row, int direction);
    plat::TDbiResult FillSlots(int from, int to, int& count, int direction);
    plat::TDbiResult FillSlots(int from, int to, int direction);
    plat::TDbiResult SyncCursorToRow(int row);
    plat::TDbiResult MoveCursor(int distance, int& moved);
    plat::TDbiResult MoveCursor(int distance);
    bool JumpBySeqNo(int distance, int& moved, plat::TDbiResult& status);
    std::string CursorBookmarkNow() const;
    std::string DataSetBookmarkOfSlot(const TSlot& slot);
    plat::TDbiResult SetCursorToBookmark(const std::string& bookmark);
    int CompareCursorBookmarks(const std::string& a, const std::string& b) const;

    // Counting
    void CountStep(plat::TDbiResult status, int d);
    void UpdateCounts(plat::TDbiResult status);
    void ClampWindow();
    void MovePositions(int by);
    void AnchorAtStart(bool empty);
    void AnchorAtEnd(bool empty);
    bool CheckBof();
    bool CheckEof();
    void EnableCounts(bool on);
    bool CountsEnabled() const { return countLock_ == 0; }

    // Scrolling
    int ScrollForward(int n);
    int ScrollBackward(int n);

    // Pending inserts and relocation
    void OpenInsertSlot(bool newRowAbove, const std::string& currentBookmark);
    void OpenAppendSlot();
    void CloseCancelledInsert(std::string& bookmark, bool resync);
    // A posted insert whose window could not be read again leaves its row.
    void DropPlaceholder(int row);
    bool PlaceInsertSlot(const std::string& previous, const std::string& next, int direction, int row);
    bool AdjustMoveForInsertSlot(plat::TDbiResult& status, const std::string& before, bool wasOnInsertSlot,
                                 int direction, const std::string& after);
    void CountInsertedRecord();
    void CountRemovedRecord();
    bool RefillAround(const std::string& bookmark, int row, bool& moved, bool& fix, bool atRow);
    bool PositionForRelocate(const std::string& bookmark, int row, plat::TDbiResult& status, bool& moved, bool& fix,
                             bool atRow);
    bool BookmarkInWindow(int row, const std::string& bookmark);
    void EstimatePositions(const std::string& oldBookmark, const std::string& newBookmark);

    // Records outside the window
    void UseScratchWindow();
    void RestoreWindow();
    // Runs work and brings the active row back, also on an exception; the second
    // also gives it the one-slot scratch window and puts the cursor back.
    void KeepingActiveRow(const std::function<void()>& work);
    void InScratchWindow(const std::function<void()>& work);
    bool MatchText(const std::string& text, const std::string& cell, TtsComboCompareType compareType,
                   TtsBaseGrid* ownerGrid, bool wholeText, int& n) const;
    bool Neighbour(const std::string& bookmark, int direction, std::string& found);
    // Whether a bookmark names a record of the dataset (the placeholder's while inserting).
    bool NamesRecord(const std::string& bookmark) const;
    void StepPos(const TtsBkmPos& p, int direction, bool orSame, TtsBkmPos& q);
    bool Scan(int direction, std::string& from, int limit, const std::string& anchor, bool& found,
              const TtsScanVisit& visit);

    plat::TCursorTable* Table() const;
    static plat::TCursorTable* TableOf(plat::TDataSet* dataSet);
    static plat::Variant MasterValueOf(plat::TDataSet* dataSet);
    std::uint8_t ReadCursorOption() const;

    std::unique_ptr<plat::TEngineCursor> cursor_;
    plat::TCursorProps cursorProps_;
    plat::TRecordLayout layout_;
    std::vector<int> fieldMap_;  // dataset field index -> cursor field number, 0 when none
    std::vector<std::uint8_t> readBuffer_;
    std::vector<plat::Variant> shownValues_;  // the active row's values the fields read
    bool active_ = false;
    std::vector<TSlot> slots_;
    std::vector<TSlot> scratch_;
    std::vector<TSlot>* window_ = &slots_;  // the scratch window while one is in use
    std::vector<std::uint8_t> keyBuffer_;
    std::vector<std::uint8_t> scratchRecord_;
    int lookupSize_ = 0;
    std::vector<std::uint8_t> scanBuffer_;
    std::uint8_t seqKind_ = plat::seqNone;
    int topPos_ = 1;
    int bottomPos_ = 0;
    int cursorPos_ = 0;
    std::uint8_t cursorPlace_ = 0;  // 0 before the first record, 1 on one, 2 after the last
    int exactCount_ = -1;
    int seenCount_ = 0;
    int counted_ = 0;
    bool countFromEnd_ = false;
    int activeRow_ = -1;
    bool atStart_ = false;
    bool atEnd_ = false;
    bool estimated_ = false;
    std::string insertBookmark_;  // the cursor's bookmark of the record before the placeholder
    std::string activeBookmark_;
    bool inserting_ = false;
    bool onInsertSlot_ = false;
    int countLock_ = 0;
    int moveDepth_ = 0;  // whole moves under way
    int jumps_ = 0;
    int fetches_ = 0;
    // The dataset as the window was opened over it.
    std::string savedFilter_;
    bool savedFiltered_ = false;
    unsigned savedFilterOptions_ = 0;
    plat::TDataSource* savedMasterSource_ = nullptr;
    std::string savedMasterFields_;
    plat::Variant savedMasterValue_;
    std::uint8_t savedCursorOption_ = 0;
};

}  // namespace grid

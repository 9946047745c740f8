// The cursor strategy's rows and the records beyond them: the active row, the
// rows' bookmarks, ids and keys, finding a record's row, the neighbours and the
// ends of the data, reading a record outside the window through a one-slot
// scratch window, the drop-down search and the selection's walks. Every look-up
// that moves the cursor puts it back, also on an exception, so the window's
// positions stay true.

#include <algorithm>

#include "grid/control/common/Guards.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/fields/DBField.h"
#include "grid/db/cursor/CursorPlaceGuard.h"
#include "grid/db/cursor/ScrollDataset.h"
#include "grid/db/cursor/fields/CursorFieldForms.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/data/cursor/CursorTable.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

using plat::TDbiResult;
using plat::dbiErrBof;
using plat::dbiErrEof;
using plat::dbiOk;

namespace {

int Utf8Length(const std::string& text)
{
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u)
            ++n;
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------

void TtsScrollDataset::SetActiveRecord(int row)
{
    if (!active_)
        return;
    activeRow_ = -1;
    activeBookmark_.clear();
    if (row >= 1 && row <= Buffered() && row <= Slots()) {
        activeRow_ = row;
        activeBookmark_ = GetRowBookmark(row);
    }
    ShowSlotInFields();
}

void TtsScrollDataset::SetActiveBookmark(const std::string& bookmark)
{
    if (!active_)
        return;
    SetActiveRecord(BookmarkRow(bookmark));
    activeBookmark_ = bookmark;
}

int TtsScrollDataset::GetActiveRecord() const
{
    return active_ && activeRow_ > 0 ? activeRow_ : -1;
}

int TtsScrollDataset::GetRecNo() const
{
    if (!IsSequenced() || activeRow_ < 1 || activeRow_ > Slots())
        return -1;
    const TSlot& slot = Slot(activeRow_);
    return !slot.InsertMark && slot.Position >= 0 ? slot.Position : -1;
}

bool TtsScrollDataset::IsSequenced() const
{
    return seqKind_ == plat::seqSequenceNumbers && !savedFiltered_;
}

int TtsScrollDataset::GetCurrentRow() const
{
    return const_cast<TtsScrollDataset*>(this)->BookmarkRow(grid_.CurrentBookmark());
}

bool TtsScrollDataset::IsEof() const
{
    return const_cast<TtsScrollDataset*>(this)->CheckEof() && activeRow_ == Buffered();
}

std::string TtsScrollDataset::GetRowBookmark(int row)
{
    if (!active_ || row < 1 || row > Buffered() || row > Slots())
        return std::string();
    return Slot(row).InsertMark ? std::string() : Slot(row).Bookmark;
}

plat::Variant TtsScrollDataset::GetRowRecordId(int row)
{
    if (row < 1 || row > Slots())
        return plat::Variant();
    return Slot(row).RecordId;
}

plat::Variant TtsScrollDataset::GetRowKey(int row)
{
    const bool inside = active_ && row >= 1 && row <= Buffered() && row <= Slots();
    if (grid_.UsingRecordIds())
        return inside ? Slot(row).RecordId : plat::Variant();
    return plat::Variant(inside ? GetRowBookmark(row) : std::string());
}

// Rows are matched one by one before the order is asked: the dataset's order of
// its records may lag behind the cursor's after a post moved a record, and the
// window is in the cursor's.
int TtsScrollDataset::FindBookmarkRow(const std::string& bookmark)
{
    const int buffered = Buffered();
    if (!active_ || buffered <= 0)
        return 0;
    for (int row = 1; row <= buffered && row <= Slots(); ++row) {
        const TSlot& slot = Slot(row);
        if (bookmark.empty() ? slot.InsertMark : (!slot.InsertMark && CompareBookmarks(bookmark, slot.Bookmark) == 0))
            return row;
    }
    if (bookmark.empty() && inserting_)
        return buffered + 1;
    return CompareBookmarks(bookmark, GetRowBookmark(1)) < 0 ? 0 : buffered + 1;
}

int TtsScrollDataset::BookmarkRow(const std::string& bookmark)
{
    const int row = FindBookmarkRow(bookmark);
    return row > Buffered() ? 0 : row;
}

int TtsScrollDataset::PosRow(const TtsBkmPos& p)
{
    TtsBkmPos resolved;
    ResolvePos(p, resolved);
    if (resolved.Kind == TtsBkmPos::BeforeFirst)
        return 0;
    if (resolved.Kind == TtsBkmPos::AfterLast)
        return Buffered() + 1;
    return FindBookmarkRow(resolved.Bookmark);
}

void TtsScrollDataset::GetKeyValues(const std::string& fieldNames, plat::Variant& value)
{
    value = plat::Variant();
    const auto valueOf = [this](const std::string& name, plat::Variant& out) {
        for (int i = 0; i < grid_.FieldList().Count(); ++i) {
            const TtsDBField* field = grid_.FieldList().Items(i);
            if (field != nullptr && plat::SameText(field->GetFieldName(), name)) {
                out = field->GetAsVariant();
                return true;
            }
        }
        return false;
    };
    if (fieldNames.find(';') == std::string::npos) {
        valueOf(fieldNames, value);
        return;
    }
    std::vector<plat::Variant> values;
    for (const std::string& name : plat::FieldNameList(fieldNames)) {
        plat::Variant v;
        if (valueOf(name, v))
            values.push_back(v);
    }
    value = plat::Variant(std::move(values));
}

// ---------------------------------------------------------------------------
// Neighbours and ends
// ---------------------------------------------------------------------------

// While the dataset inserts, its record is the placeholder, whose bookmark is "".
std::string TtsScrollDataset::GetCursorBookmark() const
{
    if (inserting_ && dataSet_ != nullptr && dataSet_->State() == plat::TDataSetState::dsInsert)
        return std::string();
    return GetDatasetBookmark();
}

void TtsScrollDataset::GotoBookmark(const std::string& bookmark)
{
    if (active_)
        SetCursorToBookmark(bookmark);
}

bool TtsScrollDataset::Neighbour(const std::string& bookmark, int direction, std::string& found)
{
    found.clear();
    if (!active_)
        return false;
    if (dataSet_ != nullptr && !dataSet_->BookmarkNamesRecord(bookmark)) {
        // A record the filter hides: the nearest record shown on the side asked,
        // counted from the one shown in its place (the one after it, or the last).
        const std::string inPlace = dataSet_->BookmarkInPlaceOf(bookmark);
        if (inPlace.empty() || inPlace == bookmark)
            return false;
        if ((direction > 0) == (CompareBookmarks(bookmark, inPlace) < 0)) {
            found = inPlace;
            return true;
        }
        return Neighbour(inPlace, direction, found);
    }
    const TtsCursorPlaceGuard guard(*cursor_, cursorProps_.BookmarkSize);
    if (SetCursorToBookmark(bookmark) != dbiOk)
        return false;
    const TDbiResult status = direction > 0 ? cursor_->ReadNext(readBuffer_.data(), nullptr)
                                            : cursor_->ReadPrior(readBuffer_.data(), nullptr);
    if (status != dbiOk)
        return false;
    plat::TCursorTable* table = Table();
    found = table != nullptr ? table->DataSetBookmarkOf(*cursor_, readBuffer_.data()) : std::string();
    return !found.empty();
}

bool TtsScrollDataset::GetNextBookmark(const std::string& bookmark, std::string& next)
{
    if (!Neighbour(bookmark, 1, next))
        next = bookmark;
    return true;
}

bool TtsScrollDataset::GetPriorBookmark(const std::string& bookmark, std::string& prior)
{
    if (!Neighbour(bookmark, -1, prior))
        prior = bookmark;
    return true;
}

// The position of the record beside p's: an end when there is none, or with
// orSame the position itself.
void TtsScrollDataset::StepPos(const TtsBkmPos& p, int direction, bool orSame, TtsBkmPos& q)
{
    TtsBkmPos resolved;
    ResolvePos(p, resolved);
    std::string found;
    if (resolved.Kind == TtsBkmPos::RecordAt && Neighbour(resolved.Bookmark, direction, found))
        q = tsMakeBkmPos(found);
    else if (orSame)
        q = resolved;
    else if (direction < 0 && resolved.Kind == TtsBkmPos::AfterLast)
        GetLastPos(q);
    else if (direction > 0 && resolved.Kind == TtsBkmPos::BeforeFirst)
        GetFirstPos(q);
    else
        q = direction < 0 ? tsBkmPosBeforeFirst() : tsBkmPosAfterLast();
}

void TtsScrollDataset::PriorPos(const TtsBkmPos& p, TtsBkmPos& q) { StepPos(p, -1, false, q); }
void TtsScrollDataset::NextPos(const TtsBkmPos& p, TtsBkmPos& q) { StepPos(p, 1, false, q); }
void TtsScrollDataset::PriorPosOrSame(const TtsBkmPos& p, TtsBkmPos& q) { StepPos(p, -1, true, q); }
void TtsScrollDataset::NextPosOrSame(const TtsBkmPos& p, TtsBkmPos& q) { StepPos(p, 1, true, q); }

std::string TtsScrollDataset::GetFirstBookmark()
{
    if (!active_ || GetTotalRecordCount() == 0)
        return std::string();
    const TtsCursorPlaceGuard guard(*cursor_, cursorProps_.BookmarkSize);
    if (cursor_->SetToBegin() != dbiOk || cursor_->ReadNext(readBuffer_.data(), nullptr) != dbiOk)
        return std::string();
    return Table()->DataSetBookmarkOf(*cursor_, readBuffer_.data());
}

std::string TtsScrollDataset::GetLastBookmark()
{
    if (!active_ || GetTotalRecordCount() == 0)
        return std::string();
    const TtsCursorPlaceGuard guard(*cursor_, cursorProps_.BookmarkSize);
    if (cursor_->SetToEnd() != dbiOk || cursor_->ReadPrior(readBuffer_.data(), nullptr) != dbiOk)
        return std::string();
    return Table()->DataSetBookmarkOf(*cursor_, readBuffer_.data());
}

void TtsScrollDataset::GetFirstPos(TtsBkmPos& p)
{
    const std::string first = GetFirstBookmark();
    p = first.empty() ? tsBkmPosBeforeFirst() : tsMakeBkmPos(first);
}

void TtsScrollDataset::GetLastPos(TtsBkmPos& p)
{
    const std::string last = GetLastBookmark();
    p = last.empty() ? tsBkmPosAfterLast() : tsMakeBkmPos(last);
}

// ---------------------------------------------------------------------------
// Records outside the window
// ---------------------------------------------------------------------------

void TtsScrollDataset::UseScratchWindow()
{
    TSlot slot;
    slot.Record.assign(static_cast<std::size_t>(cursorProps_.RecordBufferSize), 0);
    slot.CursorBookmark.assign(static_cast<std::size_t>(cursorProps_.BookmarkSize), '\0');
    slot.Lookup.assign(static_cast<std::size_t>(lookupSize_), 0);
    scratch_.assign(1, slot);
    window_ = &scratch_;
    activeRow_ = 1;
}

void TtsScrollDataset::RestoreWindow()
{
    window_ = &slots_;
    scratch_.clear();
}

void TtsScrollDataset::KeepingActiveRow(const std::function<void()>& work)
{
    const int savedRow = activeRow_;
    const std::string savedBookmark = activeBookmark_;
    BeginRowRead();
    const AtExit restore([&] {
        EndRowRead();
        activeRow_ = savedRow;
        activeBookmark_ = savedBookmark;
        ShowSlotInFields();
    });
    work();
}

void TtsScrollDataset::InScratchWindow(const std::function<void()>& work)
{
    const TtsCursorPlaceGuard guard(*cursor_, cursorProps_.BookmarkSize);
    KeepingActiveRow([&] {
        const AtExit restore([this] { RestoreWindow(); });
        UseScratchWindow();
        work();
    });
}

void TtsScrollDataset::ReadRecordIdOfBookmark(const std::string& bookmark, plat::Variant& id)
{
    if (!active_)
        return;
    try {
        InScratchWindow([&] {
            if (SetCursorToBookmark(bookmark) == dbiOk && FetchRecord(1, 0) == dbiOk)
                id = Slot(1).RecordId;
        });
    } catch (const plat::Exception&) {
        id = plat::Variant();
    }
}

void TtsScrollDataset::GetCellValueOfBookmark(int dataCol, const std::string& bookmark, plat::Variant& value)
{
    value = plat::Variant();
    if (!active_)
        return;
    if (bookmark.empty()) {
        KeepingActiveRow([&] {
            activeBookmark_.clear();
            grid_.ReadCellValue(dataCol, plat::Variant(bookmark), value);
        });
        return;
    }
    InScratchWindow([&] {
        if (SetCursorToBookmark(bookmark) != dbiOk || FetchRecord(1, 0) != dbiOk)
            return;
        activeBookmark_ = Slot(1).Bookmark;
        ShowSlotInFields();
        grid_.ReadCellValue(dataCol, plat::Variant(bookmark), value);
    });
}

// ---------------------------------------------------------------------------
// Drop-down search
// ---------------------------------------------------------------------------

bool TtsScrollDataset::MatchText(const std::string& text, const std::string& cell, TtsComboCompareType compareType,
                                 TtsBaseGrid* ownerGrid, bool wholeText, int& n) const
{
    n = wholeText ? Utf8Length(text) : std::min(Utf8Length(text), Utf8Length(cell));
    if (compareType == ctOwn && ownerGrid != nullptr)
        return ownerGrid->ComboCompare(cell, text, n) == 0;
    const std::string a = tsFirstChars(cell, n);
    const std::string b = tsFirstChars(text, n);
    return compareType == ctCaseSensitive ? plat::AnsiCompareStr(a, b) == 0 : plat::AnsiCompareText(a, b) == 0;
}

void TtsScrollDataset::ComboSearch(const std::string& text, int valueCol, TtsComboCompareType compareType,
                                   TtsBaseGrid* ownerGrid, bool wholeText, bool& found, std::string& result)
{
    found = false;
    result.clear();
    if (!active_ || valueCol < 1 || valueCol > grid_.Cols())
        return;
    TtsDBField* field = grid_.DBCol(valueCol)->FieldWrapper();
    if (field == nullptr)
        return;
    // The text as the field's value, in the key record; a text the field cannot
    // take finds nothing.
    std::fill(keyBuffer_.begin(), keyBuffer_.end(), 0);
    try {
        if (!field->PutFieldText(keyBuffer_.data(), text))
            return;
    } catch (const plat::Exception&) {
        return;
    }
    TDbiResult status = dbiOk;
    {
        const TtsCursorPlaceGuard guard(*cursor_, cursorProps_.BookmarkSize);
        status = cursor_->SetToKey(plat::keySearchGeq, false, 1, 0, keyBuffer_.data());
        if (status == dbiOk && cursor_->ReadNext(keyBuffer_.data(), nullptr) == dbiOk)
            result = Table()->DataSetBookmarkOf(*cursor_, keyBuffer_.data());
    }
    if (status != dbiOk) {
        ComboSearchScan("", "", text, valueCol, compareType, ownerGrid, wholeText, found, result);
        return;
    }
    if (result.empty())
        return;
    plat::Variant cell;
    grid_.ReadCellValueByMove(valueCol, plat::Variant(result), cell);
    int n = 0;
    found = MatchText(text, plat::VarToStr(cell), compareType, ownerGrid, wholeText, n);
}

void TtsScrollDataset::ComboSearchScan(const std::string& start, const std::string& stop, const std::string& text,
                                       int valueCol, TtsComboCompareType compareType, TtsBaseGrid* ownerGrid,
                                       bool wholeText, bool& found, std::string& result)
{
    if (ComboScanSettled(start, text, found, result) || !active_)
        return;
    InScratchWindow([&] {
        int best = 0;
        const int whole = Utf8Length(text);
        TDbiResult status = start.empty() ? cursor_->SetToBegin() : SetCursorToBookmark(start);
        if (status == dbiOk && start.empty())
            status = cursor_->ReadNext(nullptr, nullptr);
        while (status == dbiOk) {
            if (FetchRecord(1, 0) != dbiOk)
                break;
            const std::string cur = Slot(1).Bookmark;
            if (!stop.empty() && CompareBookmarks(cur, stop) > 0)
                break;
            activeBookmark_ = cur;
            ShowSlotInFields();
            plat::Variant cell;
            grid_.ReadCellValue(valueCol, plat::Variant(cur), cell);
            int n = 0;
            if (MatchText(text, plat::VarToStr(cell), compareType, ownerGrid, wholeText, n) && n > best) {
                found = true;
                best = n;
                result = cur;
                if (n == whole)
                    break;
            }
            status = cursor_->ReadNext(nullptr, nullptr);
        }
    });
}

// ---------------------------------------------------------------------------
// Selection walks
// ---------------------------------------------------------------------------

bool TtsScrollDataset::ScanBackward(std::string& from, int limit, const std::string& anchor, bool& found,
                                    const TtsScanVisit& visit)
{
    return Scan(-1, from, limit, anchor, found, visit);
}

bool TtsScrollDataset::ScanForward(std::string& from, int limit, const std::string& anchor, bool& found,
                                   const TtsScanVisit& visit)
{
    return Scan(1, from, limit, anchor, found, visit);
}

// The clone walks, never the dataset: a walk over a large table reads its records
// once, one by one, and leaves the grid's current record where it is.
bool TtsScrollDataset::Scan(int direction, std::string& from, int limit, const std::string& anchor, bool& found,
                            const TtsScanVisit& visit)
{
    found = false;
    if (!active_)
        return true;
    const TtsCursorPlaceGuard guard(*cursor_, cursorProps_.BookmarkSize);
    const TDbiResult placed = from.empty() ? (direction > 0 ? cursor_->SetToBegin() : cursor_->SetToEnd())
                                           : SetCursorToBookmark(from);
    if (placed != dbiOk)
        return true;
    return WalkRecords(from, limit, anchor, found, visit, [this, direction](std::string& next) {
        const TDbiResult status = direction > 0 ? cursor_->ReadNext(scanBuffer_.data(), nullptr)
                                                : cursor_->ReadPrior(scanBuffer_.data(), nullptr);
        if (status != dbiOk)
            return false;
        next = Table()->DataSetBookmarkOf(*cursor_, scanBuffer_.data());
        return true;
    });
}

}  // namespace grid

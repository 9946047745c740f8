#include "grid/db/strategy/StandardDataset.h"

#include <algorithm>
#include <cstdlib>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/core/GridDataLink.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

namespace {

// Holds the dataset's controls disabled for its life.
class ControlsOff {
public:
    explicit ControlsOff(plat::TDataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
    ~ControlsOff() { dataSet_.EnableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    plat::TDataSet& dataSet_;
};

}  // namespace

TtsStandardDataset::TtsStandardDataset(TtsCustomDBGrid& grid) : TtsGridData(grid) {}

void TtsStandardDataset::ActiveChanged(bool active)
{
    if (active) {
        dataSet_ = grid_.GetDataSet();
        SaveIndex();
        const int n = grid_.VisibleDataRows();
        SetRowCacheSize(n);
        ClearRowCache(1, 0, true);
        SetRowStateCount(n);
        ClearRowStates(1, 0, true);
        SetBufferCount(n);
    } else {
        dataSet_ = nullptr;
        ResetState();
    }
    TtsGridData::ActiveChanged(active);
}

bool TtsStandardDataset::SetBufferSize(int rows, bool& grew)
{
    const int before = link_.BufferCount();
    SetRowCacheSize(rows);
    ClearRowCache(1, 0, true);
    SetRowStateCount(rows);
    ClearRowStates(1, 0, true);
    bool result = false;
    if (GetActive()) {
        SetBufferCount(rows);
        result = true;
    }
    grew = link_.BufferCount() > before;
    return result;
}

int TtsStandardDataset::GetRecordCount() const
{
    return link_.RecordCount();
}

bool TtsStandardDataset::GetActive() const
{
    return dataSet_ != nullptr && dataSet_->Active();
}

void TtsStandardDataset::First()
{
    if (dataSet_ != nullptr)
        dataSet_->First();
}

void TtsStandardDataset::Last()
{
    if (dataSet_ != nullptr)
        dataSet_->Last();
}

void TtsStandardDataset::SetActiveRecord(int row)
{
    link_.SetActiveRecord(row - 1);
}

int TtsStandardDataset::GetActiveRecord() const
{
    return link_.ActiveRecord() + 1;
}

int TtsStandardDataset::GetCurrentRow() const
{
    return GetActiveRecord();
}

int TtsStandardDataset::GetRecNo() const
{
    return dataSet_ != nullptr ? dataSet_->RecNo() : 0;
}

std::string TtsStandardDataset::GetActiveBookmark()
{
    return GetRowBookmark(GetActiveRecord());
}

int TtsStandardDataset::GetTotalRecordCount() const
{
    return dataSet_ != nullptr ? dataSet_->RecordCount() : 0;
}

int TtsStandardDataset::GetExactRecordCount(bool)
{
    return GetTotalRecordCount();
}

bool TtsStandardDataset::IsEof() const
{
    return dataSet_ != nullptr && dataSet_->Eof();
}

bool TtsStandardDataset::GetEofFlag() const
{
    return IsEof();
}

bool TtsStandardDataset::GetBofFlag() const
{
    return dataSet_ != nullptr && dataSet_->Bof();
}

int TtsStandardDataset::ScrollBy(int distance)
{
    return dataSet_ != nullptr ? dataSet_->MoveBy(distance) : 0;
}

void TtsStandardDataset::GotoBookmark(const std::string& bookmark)
{
    GotoBookmarkStr(bookmark, false);
}

std::string TtsStandardDataset::GetCursorBookmark() const
{
    return dataSet_ != nullptr ? dataSet_->Bookmark() : std::string();
}

int TtsStandardDataset::GetTopRecNo()
{
    if (dataSet_ == nullptr)
        return 0;
    const TtsActiveRowGuard guard(*this);
    SetActiveRecord(1);
    return dataSet_->RecNo();
}

int TtsStandardDataset::MoveBy(int distance, int& rowsOutside)
{
    rowsOutside = 0;
    if (!GetActive())
        return 0;
    const int active = GetActiveRecord();
    const int moved = dataSet_->MoveBy(distance);
    rowsOutside = distance <= 0 ? std::min(distance + active - 1, 0) : std::max(distance + active - GetRecordCount(), 0);
    return moved;
}

bool TtsStandardDataset::ControlsDisabled() const
{
    return dataSet_ != nullptr && dataSet_->ControlsDisabled();
}

// While the dataset's controls are disabled it may have moved without telling
// the grid, so the cache is refreshed but not trusted.
std::string TtsStandardDataset::GetRowBookmark(int row)
{
    if (!GetActive() || row <= 0 || row > link_.BufferCount())
        return std::string();
    if (!ControlsDisabled() && row <= CacheSize() && !CachedBookmark(row).IsEmpty())
        return CachedBookmark(row).AsString();
    const TtsActiveRowGuard guard(*this);
    SetActiveRecord(row);
    std::string bookmark = dataSet_->Bookmark();
    if (row <= CacheSize())
        rowBookmarks_[static_cast<std::size_t>(row - 1)] = plat::Variant(bookmark);
    return bookmark;
}

plat::Variant TtsStandardDataset::GetRowRecordId(int row)
{
    plat::Variant id;
    if (row <= 0 || row > GetRecordCount())
        return id;
    const TtsActiveRowGuard guard(*this);
    SetActiveRecord(row);
    if (row > CacheSize()) {
        grid_.DoGetRecordID(plat::Variant(dataSet_->Bookmark()), id);
    } else if (ControlsDisabled() || CachedRecordId(row).IsEmpty()) {
        grid_.DoGetRecordID(plat::Variant(dataSet_->Bookmark()), id);
        if (row <= GetRecordCount())
            rowIds_[static_cast<std::size_t>(row - 1)] = id;
    } else {
        id = CachedRecordId(row);
    }
    return id;
}

plat::Variant TtsStandardDataset::GetRowKey(int row)
{
    if (grid_.UsingRecordIds())
        return GetRowRecordId(row);
    return plat::Variant(GetRowBookmark(row));
}

void TtsStandardDataset::ClearRowCache(int from, int to, bool release)
{
    from = std::max(from, 1);
    if (to <= 0 || to > CacheSize())
        to = CacheSize();
    // A Variant owns what it holds, so emptying an entry releases it either way.
    (void)release;
    for (int r = from; r <= to; ++r) {
        rowIds_[static_cast<std::size_t>(r - 1)] = plat::Variant();
        rowBookmarks_[static_cast<std::size_t>(r - 1)] = plat::Variant();
    }
}

void TtsStandardDataset::SetRowCacheSize(int n)
{
    n = std::max(n, 0);
    if (n == CacheSize())
        return;
    rowIds_.resize(static_cast<std::size_t>(n));
    rowBookmarks_.resize(static_cast<std::size_t>(n));
}

void TtsStandardDataset::ShiftRowCache(int distance)
{
    if (!GetActive() || distance == 0)
        return;
    const int size = CacheSize();
    if (std::abs(distance) >= size) {
        ClearRowCache(1, 0, true);
        return;
    }
    const auto shift = [distance](std::vector<plat::Variant>& cache) {
        const auto by = static_cast<std::ptrdiff_t>(std::abs(distance));
        if (distance > 0) {
            std::move(cache.begin() + by, cache.end(), cache.begin());
            std::fill(cache.end() - by, cache.end(), plat::Variant());
        } else {
            std::move_backward(cache.begin(), cache.end() - by, cache.end());
            std::fill(cache.begin(), cache.begin() + by, plat::Variant());
        }
    };
    shift(rowIds_);
    shift(rowBookmarks_);
}

int TtsStandardDataset::FindBookmarkRow(const std::string& bookmark)
{
    if (!GetActive())
        return 0;
    if (dataSet_->Bookmark() == bookmark)
        return GetActiveRecord();
    const bool ordered = grid_.BookmarkType() == bmtDefault;
    const int count = GetRecordCount();
    int c = CompareBookmarks(bookmark, GetRowBookmark(1));
    if (c == 0)
        return 1;
    if (c < 0 && ordered)
        return 0;
    c = CompareBookmarks(bookmark, GetRowBookmark(count));
    if (c == 0)
        return count;
    if (c > 0 && ordered)
        return count + 1;
    if (count < 3)
        return 0;
    const TtsActiveRowGuard guard(*this);
    for (int r = 2; r < count; ++r) {
        SetActiveRecord(r);
        if (CompareBookmarks(dataSet_->Bookmark(), bookmark) == 0)
            return r;
    }
    return ordered ? count + 1 : 0;
}

int TtsStandardDataset::BookmarkRow(const std::string& bookmark)
{
    const int row = FindBookmarkRow(bookmark);
    return row > link_.RecordCount() ? 0 : row;
}

int TtsStandardDataset::PosRow(const TtsBkmPos& p)
{
    TtsBkmPos resolved;
    ResolvePos(p, resolved);
    if (resolved.Kind == TtsBkmPos::BeforeFirst)
        return 0;
    if (resolved.Kind == TtsBkmPos::AfterLast)
        return GetRecordCount() + 1;
    return FindBookmarkRow(resolved.Bookmark);
}

bool TtsStandardDataset::NextBookmarkInWindow(const std::string& bookmark, std::string& next)
{
    const int row = BookmarkRow(bookmark);
    if (row <= 0 || row >= GetRecordCount())
        return false;
    next = GetRowBookmark(row + 1);
    return true;
}

bool TtsStandardDataset::PriorBookmarkInWindow(const std::string& bookmark, std::string& prior)
{
    const int row = BookmarkRow(bookmark);
    if (row <= 1 || row > GetRecordCount())
        return false;
    prior = GetRowBookmark(row - 1);
    return true;
}

// The platform's snapshots never go stale, so a failed jump needs no resynchronisation.
bool TtsStandardDataset::GotoBookmarkStr(const std::string& bookmark, bool raise)
{
    if (dataSet_ == nullptr)
        return false;
    if (dataSet_->Bookmark() == bookmark)
        return true;
    try {
        dataSet_->SetBookmark(bookmark);
    } catch (const plat::Exception&) {
        if (raise)
            throw;
        return false;
    }
    return true;
}

bool TtsStandardDataset::NeighbourByMove(const std::string& bookmark, int step, std::string& found)
{
    if (dataSet_ == nullptr)
        return false;
    DisableControls();
    const ControlsOff off(*dataSet_);
    const std::string saved = dataSet_->Bookmark();
    bool result = true;
    try {
        const bool positioned = GotoBookmarkStr(bookmark, false);
        bool move = positioned;
        if (!positioned && grid_.BookmarkType() == bmtDefault) {
            // Where the record went, the nearest record on its side stands in: from
            // the record shown in its place (the one after it, or the last), not
            // from wherever the dataset stood.
            if (const std::string inPlace = dataSet_->BookmarkInPlaceOf(bookmark); !inPlace.empty())
                GotoBookmarkStr(inPlace, false);
            const int c = CompareBookmarks(bookmark, dataSet_->Bookmark());
            move = step > 0 ? c >= 0 : c <= 0;
        } else if (!positioned) {
            move = step < 0;
        }
        if (move)
            result = dataSet_->MoveBy(step) != 0;
        if (result)
            found = dataSet_->Bookmark();
    } catch (...) {
        GotoBookmarkStr(saved, false);
        throw;
    }
    GotoBookmarkStr(saved, false);
    return result;
}

bool TtsStandardDataset::NextBookmarkByMove(const std::string& bookmark, std::string& next)
{
    return NeighbourByMove(bookmark, 1, next);
}

bool TtsStandardDataset::PriorBookmarkByMove(const std::string& bookmark, std::string& prior)
{
    return NeighbourByMove(bookmark, -1, prior);
}

bool TtsStandardDataset::GetNextBookmark(const std::string& bookmark, std::string& next)
{
    return NextBookmarkInWindow(bookmark, next) || NextBookmarkByMove(bookmark, next);
}

bool TtsStandardDataset::GetPriorBookmark(const std::string& bookmark, std::string& prior)
{
    return PriorBookmarkInWindow(bookmark, prior) || PriorBookmarkByMove(bookmark, prior);
}

std::string TtsStandardDataset::GetFirstBookmark()
{
    if (dataSet_ == nullptr)
        return std::string();
    if (!dataSet_->Bof()) {
        DisableControls();
        dataSet_->First();
    }
    return dataSet_->Bookmark();
}

std::string TtsStandardDataset::GetLastBookmark()
{
    if (dataSet_ == nullptr)
        return std::string();
    if (!dataSet_->Eof()) {
        DisableControls();
        dataSet_->Last();
    }
    return dataSet_->Bookmark();
}

void TtsStandardDataset::PriorPos(const TtsBkmPos& p, TtsBkmPos& q)
{
    q = p;
    switch (p.Kind) {
    case TtsBkmPos::PriorOf: {
        std::string prior;
        q = GetPriorBookmark(p.Bookmark, prior) ? TtsBkmPos{prior, TtsBkmPos::PriorOf} : tsBkmPosBeforeFirst();
        break;
    }
    case TtsBkmPos::RecordAt:
        q.Kind = TtsBkmPos::PriorOf;
        break;
    case TtsBkmPos::NextOf:
        q.Kind = TtsBkmPos::RecordAt;
        break;
    case TtsBkmPos::AfterLast:
        q = TtsBkmPos{std::string(), TtsBkmPos::PriorOf};
        break;
    default:
        break;
    }
}

void TtsStandardDataset::NextPos(const TtsBkmPos& p, TtsBkmPos& q)
{
    q = p;
    switch (p.Kind) {
    case TtsBkmPos::BeforeFirst:
        q = TtsBkmPos{std::string(), TtsBkmPos::NextOf};
        break;
    case TtsBkmPos::PriorOf:
        q.Kind = TtsBkmPos::RecordAt;
        break;
    case TtsBkmPos::RecordAt:
        q.Kind = TtsBkmPos::NextOf;
        break;
    case TtsBkmPos::NextOf: {
        std::string next;
        q = GetNextBookmark(p.Bookmark, next) ? TtsBkmPos{next, TtsBkmPos::NextOf} : tsBkmPosAfterLast();
        break;
    }
    default:
        break;
    }
}

// Nothing lies before the start, so it stays where it is.
void TtsStandardDataset::PriorPosOrSame(const TtsBkmPos& p, TtsBkmPos& q)
{
    q = p;
    switch (p.Kind) {
    case TtsBkmPos::PriorOf: {
        std::string prior;
        if (GetPriorBookmark(p.Bookmark, prior))
            q = TtsBkmPos{prior, TtsBkmPos::PriorOf};
        break;
    }
    case TtsBkmPos::NextOf:
        q.Kind = TtsBkmPos::RecordAt;
        break;
    case TtsBkmPos::BeforeFirst:
        break;
    default:
        if (!(dataSet_ != nullptr && dataSet_->Bof() && CompareBookmarks(dataSet_->Bookmark(), p.Bookmark) == 0))
            q = TtsBkmPos{p.Bookmark, TtsBkmPos::PriorOf};
        break;
    }
}

// Nothing lies after the end, so it stays where it is.
void TtsStandardDataset::NextPosOrSame(const TtsBkmPos& p, TtsBkmPos& q)
{
    q = p;
    switch (p.Kind) {
    case TtsBkmPos::PriorOf:
        q.Kind = TtsBkmPos::RecordAt;
        break;
    case TtsBkmPos::NextOf: {
        std::string next;
        if (GetNextBookmark(p.Bookmark, next))
            NextPosOrSame(tsMakeBkmPos(next), q);
        break;
    }
    case TtsBkmPos::AfterLast:
        break;
    default:
        if (!(dataSet_ != nullptr && dataSet_->Eof() && CompareBookmarks(dataSet_->Bookmark(), p.Bookmark) == 0))
            q = TtsBkmPos{p.Bookmark, TtsBkmPos::NextOf};
        break;
    }
}

// Shrinking the buffer to one record and going to the bookmark makes that record
// the first of the window once the buffer grows again.
bool TtsStandardDataset::GotoBookmarkTop(const std::string& bookmark)
{
    const int count = GetRecordCount();
    if (count == 0)
        return false;
    // A bookmark of no record leaves the dataset, the window and the link's active
    // record as they were: shrinking the window first would move it for nothing.
    if (!dataSet_->BookmarkNamesRecord(bookmark))
        return false;
    const ControlsOff off(*dataSet_);
    if (GetRowBookmark(1) != bookmark) {
        const int bufferCount = link_.BufferCount();
        SetActiveRecord(1);
        link_.SetBufferCount(1);
        try {
            GotoBookmarkStr(bookmark, false);
        } catch (...) {
            link_.SetBufferCount(bufferCount);
            throw;
        }
        link_.SetBufferCount(bufferCount);
        if (GetCurrentRow() > 1) {
            const int moved = dataSet_->MoveBy(count - 1);
            if (moved != 0)
                dataSet_->MoveBy(-moved);
        }
    }
    return true;
}

void TtsStandardDataset::SavePosition(TtsDatasetPosition& p)
{
    TtsGridData::SavePosition(p);
    if (GetActive()) {
        p.Row = GetCurrentRow();
        p.Bookmark = grid_.TopDataRow();
    }
}

bool TtsStandardDataset::PositionChanged(const TtsDatasetPosition& p)
{
    if (GetCurrentRow() != p.Row)
        return true;
    const std::string top = grid_.TopDataRow();
    if (top == p.Bookmark)
        return false;
    return CompareBookmarks(top, p.Bookmark) != 0;
}

void TtsStandardDataset::RestorePosition(const TtsDatasetPosition& p)
{
    if (!GetActive() || !PositionChanged(p))
        return;
    DisableControls();
    const ControlsOff off(*dataSet_);
    // A top record that went since: the record now in its place leads the window.
    if (!GotoBookmarkTop(p.Bookmark)) {
        const std::string inPlace = dataSet_->BookmarkInPlaceOf(p.Bookmark);
        if (!inPlace.empty())
            GotoBookmarkTop(inPlace);
    }
    const int row = std::min(p.Row, GetRecordCount());
    const int current = GetCurrentRow();
    if (current != row)
        dataSet_->MoveBy(row - current);
}

void TtsStandardDataset::ReadRecordIdOfBookmark(const std::string& bookmark, plat::Variant& id)
{
    if (dataSet_ == nullptr)
        return;
    const TtsDatasetPosition saved = grid_.SaveDatasetPosition();
    try {
        DisableControls();
        dataSet_->SetBookmark(bookmark);
        id = GetRowRecordId(GetCurrentRow());
    } catch (...) {
        grid_.RestoreDatasetPosition(saved, true);
        throw;
    }
    grid_.RestoreDatasetPosition(saved, true);
}

// The dataset goes to the record with its controls off, so the grid sees no move.
void TtsStandardDataset::GetCellValueOfBookmark(int dataCol, const std::string& bookmark, plat::Variant& value)
{
    value = plat::Variant();
    if (dataSet_ == nullptr || bookmark.empty())
        return;
    const TtsDatasetPosition saved = grid_.SaveDatasetPosition();
    try {
        DisableControls();
        dataSet_->SetBookmark(bookmark);
        const TtsActiveRowGuard guard(*this);
        SetActiveRecord(GetCurrentRow());
        grid_.ReadCellValue(dataCol, plat::Variant(bookmark), value);
    } catch (...) {
        grid_.RestoreDatasetPosition(saved, true);
        throw;
    }
    grid_.RestoreDatasetPosition(saved, true);
}

}  // namespace grid

// The record selection store of a bound grid. Range mode keeps sorted, disjoint
// spans that never touch (the record after one span's stop is before the next
// span's start): adding absorbs every span the new one overlaps or touches,
// removing cuts the spans it covers and leaves what lies outside, toggling
// inverts what lies inside. Spans are found by binary search over positions; a
// comparison may move the dataset to name a neighbour record, so callers bracket
// the work with the grid's saved dataset position. Set mode keeps bookmarks and
// only ever adds or removes one record at a time; scans hand it whole lists.
#include "grid/db/selection/DBSelection.h"

#include <algorithm>

#include "grid/control/common/Guards.h"
#include "grid/control/selection/Selection.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/strategy/GridData.h"
#include "grid/db/strategy/SavedDatasetPosition.h"

namespace grid {

using plat::Variant;

namespace {

TtsBkmPos PositionOf(const std::string& bookmark) { return tsMakeBkmPos(bookmark); }

// The record a range's end stands on: an end beyond the records stands on the
// first or the last record; no record at all gives Null.
Variant KeyAtRangeEnd(TtsGridData& data, const TtsBkmPos& end, bool last)
{
    if (end.Kind == (last ? TtsBkmPos::AfterLast : TtsBkmPos::BeforeFirst)) {
        const std::string edge = last ? data.GetLastBookmark() : data.GetFirstBookmark();
        return edge.empty() ? Variant() : Variant(edge);
    }
    std::string bookmark;
    return data.GetPosBookmark(end, bookmark) ? Variant(bookmark) : Variant();
}

// The last record of the first count ranges that stands inside its range. A range
// the filter hid whole resolves its stop to a record shown before its start, which
// no range may hold: that range is passed over for the one before it.
Variant LastKeyOfRanges(TtsGridData& data, const std::vector<TtsSelectedRange>& ranges, std::size_t count)
{
    for (std::size_t i = count; i > 0; --i) {
        const TtsSelectedRange& range = ranges[i - 1];
        const Variant key = KeyAtRangeEnd(data, range.Stop, true);
        if (key.IsEmptyOrNull())
            continue;
        TtsBkmPos at = tsMakeBkmPos(plat::VarToStr(key));
        TtsBkmPos start = range.Start;
        if (data.ComparePos(at, start) >= 0)
            return key;
    }
    return Variant();
}

// How many ranges, from the first, the predicate holds for: it holds for a first
// run of the sorted ranges and for none after.
template <typename Before>
std::size_t CountBefore(const std::vector<TtsSelectedRange>& ranges, Before before)
{
    return static_cast<std::size_t>(std::partition_point(ranges.begin(), ranges.end(), before) - ranges.begin());
}

// Ranges [first, last) give way to pieces.
void Splice(std::vector<TtsSelectedRange>& ranges, std::size_t first, std::size_t last,
            const std::vector<TtsSelectedRange>& pieces)
{
    const auto at = ranges.begin() + static_cast<std::ptrdiff_t>(first);
    ranges.insert(ranges.erase(at, ranges.begin() + static_cast<std::ptrdiff_t>(last)), pieces.begin(), pieces.end());
}

// What a range holds outside a span that is cut from it or inverted in it: the
// records before the span's start, and those after its stop. The comparisons may
// resolve the span's ends, which the caller goes on with.
void KeepBefore(TtsGridData& data, const TtsSelectedRange& range, TtsBkmPos& start,
                std::vector<TtsSelectedRange>& pieces)
{
    TtsBkmPos rangeStart = range.Start;
    if (data.PosLess(rangeStart, start)) {
        TtsSelectedRange left{range.Start, {}};
        data.PriorPos(start, left.Stop);
        pieces.push_back(left);
    }
}

void KeepAfter(TtsGridData& data, const TtsSelectedRange& range, TtsBkmPos& stop,
               std::vector<TtsSelectedRange>& pieces)
{
    TtsBkmPos rangeStop = range.Stop;
    if (data.PosGreater(rangeStop, stop)) {
        TtsSelectedRange right{{}, range.Stop};
        data.NextPos(stop, right.Start);
        pieces.push_back(right);
    }
}

}  // namespace

// ---- The bookmark set -------------------------------------------------------------------

int TtsBookmarkSetNode::CompareNode(const TtsCustomSet& set, const void* key) const
{
    const auto& owner = static_cast<const TtsBookmarkSet&>(set);
    const int c = owner.Grid().CompareBookmarks(*static_cast<const std::string*>(key), Text());
    return c == 0 ? tsKeyEqual : (c < 0 ? tsKeyBefore : tsKeyAfter);
}

std::unique_ptr<TtsSetNode> TtsBookmarkSet::CreateNode(const void* key)
{
    return std::make_unique<TtsBookmarkSetNode>(*static_cast<const std::string*>(key));
}

const std::string* TtsBookmarkSet::Add(const std::string& s)
{
    InvalidateList();
    return TtsStringSet::Add(s);
}

void TtsBookmarkSet::Remove(const std::string& s)
{
    InvalidateList();
    TtsStringSet::Remove(s);
}

void TtsBookmarkSet::Clear()
{
    InvalidateList();
    TtsStringSet::Clear();
}

void TtsBookmarkSet::Assign(const TtsCustomSet& source)
{
    if (dynamic_cast<const TtsBookmarkSet*>(&source) == nullptr)
        return;
    InvalidateList();
    TtsStringSet::Assign(source);
}

void TtsBookmarkSet::InvalidateList()
{
    list_.reset();
    currentIndex_ = 0;
}

const TtsSetList& TtsBookmarkSet::GetList()
{
    if (list_ == nullptr)
        list_ = ToList();
    return *list_;
}

const std::string& TtsBookmarkSet::Item(int index) { return *static_cast<const std::string*>(GetList().Get(index)); }

int TtsBookmarkSet::Search(const std::string& b)
{
    int lo = 1;
    int hi = GetList().Count();
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = grid_.CompareBookmarks(Item(mid), b);
        if (c == 0)
            return mid;
        if (c > 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return lo;
}

Variant TtsBookmarkSet::GetFirst()
{
    if (Count() == 0)
        return Variant();
    currentIndex_ = 1;
    return Variant(Item(1));
}

Variant TtsBookmarkSet::GetLast()
{
    if (Count() == 0)
        return Variant();
    currentIndex_ = GetList().Count();
    return Variant(Item(currentIndex_));
}

Variant TtsBookmarkSet::GetPrior(const std::string& b)
{
    const int count = GetList().Count();
    int i = 0;
    if (currentIndex_ >= 1 && currentIndex_ <= count && Item(currentIndex_) == b)
        i = currentIndex_;
    else
        i = Search(b);
    if (i > 1 && i <= count + 1) {
        currentIndex_ = i - 1;
        return Variant(Item(currentIndex_));
    }
    currentIndex_ = i;
    return Variant();
}

// ---- The store -----------------------------------------------------------------------------

TtsDBSelection::TtsDBSelection(TtsCustomDBGrid& grid, TtsSelection& rowSelection)
    : grid_(grid), rowSelection_(rowSelection), bookmarks_(grid)
{
}

TtsDBSelection::~TtsDBSelection() = default;

bool TtsDBSelection::Bound() const { return grid_.DataBound(); }

bool TtsDBSelection::BoundAndActive() const { return grid_.DataBound() && grid_.DataActive(); }

void TtsDBSelection::Changed() { grid_.RecordSelectionChanged(HasSelection()); }

void TtsDBSelection::Clear()
{
    if (HasSelection())
        grid_.MarkRowSelectChanged();
    bookmarks_.Clear();
    ranges_.clear();
    allSelected_ = false;
    Changed();
}

void TtsDBSelection::SetMode(bool rangeMode)
{
    if (rangeMode == rangeMode_)
        return;
    if (HasSelection())
        Clear();
    rangeMode_ = rangeMode;
}

bool TtsDBSelection::IsAllSelected()
{
    if (!rangeMode_)
        return allSelected_;
    if (ranges_.size() != 1 || !BoundAndActive())
        return false;
    const TtsSavedDatasetPosition saved(grid_);
    TtsGridData& data = grid_.GridData();
    TtsBkmPos first;
    TtsBkmPos last;
    data.GetFirstPos(first);
    data.GetLastPos(last);
    TtsBkmPos beforeStart;
    TtsBkmPos afterStop;
    data.PriorPos(ranges_[0].Start, beforeStart);
    data.NextPos(ranges_[0].Stop, afterStop);
    return data.ComparePos(first, beforeStart) != -1 && data.ComparePos(last, afterStop) != 1;
}

// ---- Range mode: finding and replacing spans ----------------------------------------------

// Both searches probe the ranges as a halving search does, the middle first: a
// comparison may move the dataset, so the probes stay few.
std::size_t TtsDBSelection::FirstEndingFrom(TtsBkmPos pos)
{
    TtsGridData& data = grid_.GridData();
    return CountBefore(ranges_, [&](const TtsSelectedRange& range) {
        TtsBkmPos stop = range.Stop;
        return data.PosLess(stop, pos);
    });
}

std::size_t TtsDBSelection::PastLastStartingBy(TtsBkmPos pos)
{
    TtsGridData& data = grid_.GridData();
    return CountBefore(ranges_, [&](const TtsSelectedRange& range) {
        TtsBkmPos start = range.Start;
        return data.PosLessOrEqual(start, pos);
    });
}

bool TtsDBSelection::Touch(const TtsBkmPos& stop, const TtsBkmPos& start)
{
    TtsGridData& data = grid_.GridData();
    TtsBkmPos next;
    data.NextPos(stop, next);
    TtsBkmPos from = start;
    return data.PosGreaterOrEqual(next, from);
}

void TtsDBSelection::ReplaceRanges(std::size_t first, std::size_t last, std::vector<TtsSelectedRange> pieces,
                                   int mergeSide)
{
    Splice(ranges_, first, last, pieces);
    std::size_t end = first + pieces.size();
    // Pieces that touch one another or their neighbours become one span.
    std::size_t from = first > 0 && (mergeSide == 0 || mergeSide == 2) ? first - 1 : first;
    std::size_t to = end < ranges_.size() && (mergeSide == 1 || mergeSide == 2) ? end : (end > 0 ? end - 1 : 0);
    for (std::size_t i = from; i < to && i + 1 < ranges_.size();) {
        if (Touch(ranges_[i].Stop, ranges_[i + 1].Start)) {
            ranges_[i].Stop = ranges_[i + 1].Stop;
            ranges_.erase(ranges_.begin() + static_cast<std::ptrdiff_t>(i + 1));
            --to;
        } else {
            ++i;
        }
    }
}

void TtsDBSelection::AddSpan(TtsBkmPos start, TtsBkmPos stop, bool& changed)
{
    changed = false;
    if (!rangeMode_) {
        changed = SetOneRecord(start, stop, true);
        Changed();
        return;
    }
    TtsGridData& data = grid_.GridData();
    const std::size_t first = FirstEndingFrom(start);
    const std::size_t last = PastLastStartingBy(stop);
    if (last == first + 1) {
        TtsBkmPos rangeStart = ranges_[first].Start;
        TtsBkmPos rangeStop = ranges_[first].Stop;
        if (data.PosLessOrEqual(rangeStart, start) && data.PosGreaterOrEqual(rangeStop, stop)) {
            Changed();
            return;
        }
    }
    TtsSelectedRange span{start, stop};
    if (last > first) {
        TtsBkmPos firstStart = ranges_[first].Start;
        if (data.PosLess(firstStart, span.Start))
            span.Start = ranges_[first].Start;
        TtsBkmPos lastStop = ranges_[last - 1].Stop;
        if (data.PosGreater(lastStop, span.Stop))
            span.Stop = ranges_[last - 1].Stop;
    }
    ReplaceRanges(first, std::max(first, last), {span}, 2);
    changed = true;
    Changed();
}

void TtsDBSelection::RemoveSpan(TtsBkmPos start, TtsBkmPos stop, bool& changed)
{
    changed = false;
    if (!rangeMode_) {
        changed = SetOneRecord(start, stop, false);
        Changed();
        return;
    }
    TtsGridData& data = grid_.GridData();
    const std::size_t first = FirstEndingFrom(start);
    const std::size_t last = PastLastStartingBy(stop);
    if (last <= first) {
        Changed();
        return;
    }
    std::vector<TtsSelectedRange> pieces;
    KeepBefore(data, ranges_[first], start, pieces);
    KeepAfter(data, ranges_[last - 1], stop, pieces);
    Splice(ranges_, first, last, pieces);
    changed = true;
    Changed();
}

void TtsDBSelection::SetSpanSelected(const TtsBkmPos& start, const TtsBkmPos& stop, bool select)
{
    bool changed = false;
    if (select)
        AddSpan(start, stop, changed);
    else
        RemoveSpan(start, stop, changed);
    if (changed)
        grid_.MarkRowSelectChanged();
}

void TtsDBSelection::SetBookmarkRangeSelected(const std::string& b1, const std::string& b2, bool select)
{
    if (grid_.BookmarkType() != bmtNonOrdered && grid_.CompareBookmarks(b1, b2) > 0)
        return;
    SetSpanSelected(PositionOf(b1), PositionOf(b2), select);
}

void TtsDBSelection::SetRecordSelected(const std::string& b, bool select)
{
    const TtsSavedDatasetPosition saved(grid_);
    SetBookmarkRangeSelected(b, b, select);
}

void TtsDBSelection::ToggleSpan(TtsBkmPos start, TtsBkmPos stop, int mergeSide)
{
    if (!rangeMode_) {
        std::string bookmark;
        if (OneRecord(start, stop, bookmark))
            ToggleInSet(bookmark);
        grid_.MarkRowSelectChanged();
        Changed();
        return;
    }
    TtsGridData& data = grid_.GridData();
    const std::size_t first = FirstEndingFrom(start);
    const std::size_t last = PastLastStartingBy(stop);
    if (last <= first) {
        ReplaceRanges(first, first, {TtsSelectedRange{start, stop}}, mergeSide);
        grid_.MarkRowSelectChanged();
        Changed();
        return;
    }
    // What lies inside the span is inverted; what the outer spans hold outside it stays.
    std::vector<TtsSelectedRange> pieces;
    KeepBefore(data, ranges_[first], start, pieces);
    TtsBkmPos cursor = start;
    for (std::size_t k = first; k < last; ++k) {
        TtsBkmPos rangeStart = ranges_[k].Start;
        if (data.PosLess(cursor, rangeStart)) {
            TtsSelectedRange gap{cursor, {}};
            data.PriorPos(ranges_[k].Start, gap.Stop);
            pieces.push_back(gap);
        }
        data.NextPos(ranges_[k].Stop, cursor);
    }
    TtsBkmPos spanStop = stop;
    if (data.PosLessOrEqual(cursor, spanStop))
        pieces.push_back(TtsSelectedRange{cursor, stop});
    KeepAfter(data, ranges_[last - 1], stop, pieces);
    ReplaceRanges(first, last, std::move(pieces), 2);
    grid_.MarkRowSelectChanged();
    Changed();
}

void TtsDBSelection::ToggleBookmarkRange(const std::string& b1, const std::string& b2)
{
    if (grid_.BookmarkType() != bmtNonOrdered && grid_.CompareBookmarks(b1, b2) > 0)
        return;
    ToggleSpan(PositionOf(b1), PositionOf(b2), 2);
}

void TtsDBSelection::ToggleRows(int from, int to)
{
    if (rangeMode_)
        return;
    TtsGridData& data = grid_.GridData();
    from = std::max(from, 1);
    to = std::min(to, data.GetRecordCount());
    for (int row = from; row <= to; ++row) {
        const std::string bookmark = data.GetRowBookmark(row);
        if (!bookmark.empty())
            ToggleInSet(bookmark);
    }
    grid_.MarkRowSelectChanged();
    Changed();
}

bool TtsDBSelection::OneRecord(const TtsBkmPos& start, const TtsBkmPos& stop, std::string& bookmark)
{
    TtsGridData& data = grid_.GridData();
    TtsBkmPos first;
    TtsBkmPos second;
    data.ResolvePos(start, first);
    data.ResolvePos(stop, second);
    if (first.Kind != TtsBkmPos::RecordAt || second.Kind != TtsBkmPos::RecordAt ||
        grid_.CompareBookmarks(first.Bookmark, second.Bookmark) != 0)
        return false;
    bookmark = first.Bookmark;
    return true;
}

bool TtsDBSelection::SetOneRecord(const TtsBkmPos& start, const TtsBkmPos& stop, bool select)
{
    std::string bookmark;
    if (!OneRecord(start, stop, bookmark))
        return false;
    const int before = bookmarks_.Count();
    if (select)
        bookmarks_.Add(bookmark);
    else
        bookmarks_.Remove(bookmark);
    if (bookmarks_.Count() == before)
        return false;
    if (!select)
        allSelected_ = false;
    return true;
}

void TtsDBSelection::ToggleInSet(const std::string& bookmark)
{
    if (bookmarks_.Find(bookmark) != nullptr) {
        bookmarks_.Remove(bookmark);
        allSelected_ = false;
    } else {
        bookmarks_.Add(bookmark);
    }
}

// ---- Set mode: scanned lists ----------------------------------------------------------------

void TtsDBSelection::ApplyList(const TtsSelectedList* list, bool clearFirst, bool select, bool& cancel, bool scanAll)
{
    if (list == nullptr || list->Count() == 0)
        return;
    TtsBookmarkSet before(grid_);
    before.Assign(bookmarks_);
    const bool allBefore = allSelected_;
    if (clearFirst)
        Clear();
    int count = 0;
    int lastReported = 0;
    try {
        for (int i = 0; i < list->Count(); ++i) {
            grid_.ScanProgress(scanAll, sstSave, cancel, lastReported, count);
            if (cancel)
                break;
            if (select)
                bookmarks_.Add(list->GetBookmark(i));
            else
                bookmarks_.Remove(list->GetBookmark(i));
        }
    } catch (...) {
        cancel = true;
    }
    grid_.MarkRowSelectChanged();
    if (cancel) {
        bookmarks_.Assign(before);
        allSelected_ = allBefore;
    } else if (!select) {
        allSelected_ = false;
    }
    Changed();
}

void TtsDBSelection::SelectList(const TtsSelectedList* list, bool clearFirst, bool& cancel, bool scanAll)
{
    ApplyList(list, clearFirst, true, cancel, scanAll);
}

void TtsDBSelection::DeselectList(const TtsSelectedList* list, bool scanAll, bool& cancel)
{
    ApplyList(list, false, false, cancel, scanAll);
}

// ---- Queries ----------------------------------------------------------------------------------

bool TtsDBSelection::IsSelected(const Variant& key)
{
    if (!Bound())
        return rowSelection_.IsSelected(key.IsEmptyOrNull() ? 0 : key.AsInteger());
    if (!HasSelection() || !grid_.DataActive())
        return false;
    const std::string bookmark = plat::VarToStr(key);
    if (!rangeMode_)
        return bookmarks_.Find(bookmark) != nullptr;
    // A query: a range end outside the window is found by moving the dataset
    // there and back, which is no change of the data. The change notice the
    // move back sends is held off, else the grid's answer to it (which asks
    // whether the current record is selected) would come back here without end.
    grid_.ChangeLayoutRebuild(true);
    const AtExit release([this] { grid_.ChangeLayoutRebuild(false); });
    const TtsSavedDatasetPosition saved(grid_);
    const TtsBkmPos pos = PositionOf(bookmark);
    const std::size_t index = PastLastStartingBy(pos);
    if (index == 0)
        return false;
    TtsBkmPos stop = ranges_[index - 1].Stop;
    TtsBkmPos at = pos;
    return grid_.GridData().PosLessOrEqual(at, stop);
}

Variant TtsDBSelection::SelectedAtEnd(bool last)
{
    if (!Bound()) {
        if (rowSelection_.Count() == 0)
            return Variant();
        return Variant(last ? rowSelection_.Last() : rowSelection_.First());
    }
    if (!rangeMode_)
        return last ? bookmarks_.GetLast() : bookmarks_.GetFirst();
    if (ranges_.empty() || !grid_.DataActive())
        return Variant();
    if (last)
        return LastKeyOfRanges(grid_.GridData(), ranges_, ranges_.size());
    return KeyAtRangeEnd(grid_.GridData(), ranges_.front().Start, false);
}

void TtsDBSelection::GetFirstSelected(Variant& key) { key = SelectedAtEnd(false); }

void TtsDBSelection::GetLastSelected(Variant& key) { key = SelectedAtEnd(true); }

TtsBkmPos TtsDBSelection::PosAtEnd(bool last)
{
    if (!Bound() || !HasSelection())
        return TtsBkmPos{std::string(), TtsBkmPos::RecordAt};
    if (rangeMode_)
        return last ? ranges_.back().Stop : ranges_.front().Start;
    return PositionOf(plat::VarToStr(SelectedAtEnd(last)));
}

void TtsDBSelection::GetFirstPos(TtsBkmPos& pos) { pos = PosAtEnd(false); }

void TtsDBSelection::GetLastPos(TtsBkmPos& pos) { pos = PosAtEnd(true); }

void TtsDBSelection::GetPriorSelected(const Variant& key, Variant& prior)
{
    prior = Variant();
    if (!Bound()) {
        const int row = rowSelection_.PrevSelected(key.IsEmptyOrNull() ? 0 : key.AsInteger());
        if (row >= 0)
            prior = Variant(row);
        return;
    }
    const std::string bookmark = plat::VarToStr(key);
    if (!rangeMode_) {
        prior = bookmarks_.GetPrior(bookmark);
        return;
    }
    if (ranges_.empty() || !grid_.DataActive())
        return;
    TtsGridData& data = grid_.GridData();
    TtsBkmPos p = tsBkmPosBeforeFirst();
    TtsBkmPos pos = PositionOf(bookmark);
    const std::size_t index = PastLastStartingBy(pos);
    if (index > 0) {
        TtsBkmPos start = ranges_[index - 1].Start;
        TtsBkmPos stop = ranges_[index - 1].Stop;
        TtsBkmPos at = pos;
        if (data.PosLessOrEqual(at, stop)) {
            // Inside a span: the record before it, unless the span starts here. A
            // start the filter hides stands before the first record it shows: the
            // record before that one is outside the span.
            if (data.ComparePos(at, start) == 1)
                data.PriorPos(pos, p);
            if (data.ComparePos(at, start) != 1 || data.ComparePos(p, start) == -1) {
                prior = LastKeyOfRanges(data, ranges_, index - 1);
                return;
            }
        } else {
            prior = LastKeyOfRanges(data, ranges_, index);
            return;
        }
    }
    std::string found;
    if (data.GetPosBookmark(p, found))
        prior = Variant(found);
}

bool TtsDBSelection::Assign(const TtsDBSelection& source)
{
    const bool had = HasSelection() || source.HasSelection();
    bookmarks_.Clear();
    ranges_.clear();
    allSelected_ = source.allSelected_;
    rangeMode_ = source.rangeMode_;
    if (source.bookmarks_.Count() > 0)
        bookmarks_.Assign(source.bookmarks_);
    ranges_ = source.ranges_;
    Changed();
    return had;
}

std::unique_ptr<TtsSavedSelection> TtsDBSelection::Save() const
{
    auto saved = std::make_unique<TtsSavedSelection>();
    saved->Ranges = ranges_;
    saved->RangeMode = rangeMode_;
    saved->AllSelected = allSelected_;
    if (bookmarks_.Count() > 0) {
        saved->Bookmarks = std::make_unique<TtsBookmarkSet>(grid_);
        saved->Bookmarks->Assign(bookmarks_);
    }
    return saved;
}

void TtsDBSelection::Restore(const TtsSavedSelection& saved)
{
    if (saved.RangeMode != rangeMode_)
        return;
    if (HasSelection() || !saved.Ranges.empty() || (saved.Bookmarks != nullptr && saved.Bookmarks->Count() > 0))
        grid_.MarkRowSelectChanged();
    bookmarks_.Clear();
    if (saved.Bookmarks != nullptr)
        bookmarks_.Assign(*saved.Bookmarks);
    ranges_ = saved.Ranges;
    allSelected_ = saved.AllSelected;
    Changed();
}

}  // namespace grid

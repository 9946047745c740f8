#pragma once
// The record selection of a bound grid. The grid shows only a window of its
// records, so the selection is kept by record, not by window row: either as
// sorted, disjoint spans of positions in dataset order (range mode, which needs
// ordered bookmarks and makes a selection of all records one span), or as an
// ordered set of bookmarks (set mode). While the grid is unbound the queries
// answer from the plain grid's row selection by row number.
#include <memory>
#include <string>
#include <vector>

#include "grid/db/strategy/BkmPos.h"
#include "grid/support/sets/TypedSets.h"
#include "platform/rtl/text/StringList.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

class TtsCustomDBGrid;
class TtsSelection;

// One selected span: Start is never after Stop.
struct TtsSelectedRange {
    TtsBkmPos Start;
    TtsBkmPos Stop;
};

// A node of the bookmark set: it orders its bookmark by the grid's bookmark order.
class TtsBookmarkSetNode : public TtsStringSetNode {
public:
    using TtsStringSetNode::TtsStringSetNode;
    int CompareNode(const TtsCustomSet& set, const void* key) const override;
};

// The bookmarks of set mode in the grid's bookmark order, with an in-order list
// built on demand so that a walk from the last bookmark backwards needs no search
// per step.
class TtsBookmarkSet : public TtsStringSet {
public:
    explicit TtsBookmarkSet(TtsCustomDBGrid& grid) : grid_(grid) {}
    TtsCustomDBGrid& Grid() const { return grid_; }

    const std::string* Add(const std::string& s) override;
    void Remove(const std::string& s) override;
    void Clear() override;
    void Assign(const TtsCustomSet& source) override;

    // Unassigned for an empty set.
    plat::Variant GetFirst();
    plat::Variant GetLast();
    // The bookmark before b, Unassigned when none.
    plat::Variant GetPrior(const std::string& b);

protected:
    std::unique_ptr<TtsSetNode> CreateNode(const void* key) override;

private:
    void InvalidateList();
    const TtsSetList& GetList();
    const std::string& Item(int index);
    // lo: the 1-based index of b, or of the first bookmark after it.
    int Search(const std::string& b);

    TtsCustomDBGrid& grid_;
    std::unique_ptr<TtsSetList> list_;
    int currentIndex_ = 0;
};

// The bookmarks a scan collected, in the order it met them.
class TtsSelectedList : public plat::TStringList {
public:
    ~TtsSelectedList() override { ClearBookmarks(); }
    std::string GetBookmark(int index) const { return Get(index); }
    void SetBookmark(int index, const std::string& bookmark) { Put(index, bookmark); }
    void AddBookmark(const std::string& bookmark) { Add(bookmark); }
    void ClearBookmarks()
    {
        for (int i = 0; i < Count(); ++i)
            Put(i, std::string());
    }
};

// What a store had selected, kept apart from it so that it can be put back (a
// drag cancelled by Esc) without touching the grid meanwhile.
struct TtsSavedSelection {
    std::vector<TtsSelectedRange> Ranges;
    std::unique_ptr<TtsBookmarkSet> Bookmarks;
    bool RangeMode = true;
    bool AllSelected = false;
};

class TtsDBSelection {
public:
    TtsDBSelection(TtsCustomDBGrid& grid, TtsSelection& rowSelection);
    ~TtsDBSelection();
    TtsDBSelection(const TtsDBSelection&) = delete;
    TtsDBSelection& operator=(const TtsDBSelection&) = delete;

    bool RangeMode() const { return rangeMode_; }
    int Count() const { return static_cast<int>(ranges_.size()); }
    // The span of entry index (1 to Count).
    const TtsSelectedRange& Range(int index) const { return ranges_[static_cast<std::size_t>(index - 1)]; }
    TtsBookmarkSet& Bookmarks() { return bookmarks_; }

    bool HasSelection() const { return !ranges_.empty() || bookmarks_.Count() > 0; }
    // The grid status follows the selection; the window rows' cached states go.
    void Changed();
    void Clear();
    // A change of representation drops what is selected.
    void SetMode(bool rangeMode);
    void SetAllSelected(bool all) { allSelected_ = all; }
    bool IsAllSelected();

    void AddSpan(TtsBkmPos start, TtsBkmPos stop, bool& changed);
    void RemoveSpan(TtsBkmPos start, TtsBkmPos stop, bool& changed);
    void SetSpanSelected(const TtsBkmPos& start, const TtsBkmPos& stop, bool select);
    // b1 after b2 does nothing while bookmarks are ordered.
    void SetBookmarkRangeSelected(const std::string& b1, const std::string& b2, bool select);
    void SetRecordSelected(const std::string& b, bool select);
    // mergeSide: 0 merges a new span with the range before only, 1 after only, 2 both.
    void ToggleSpan(TtsBkmPos start, TtsBkmPos stop, int mergeSide);
    void ToggleBookmarkRange(const std::string& b1, const std::string& b2);
    // Set mode: each record of window rows from..to changes membership.
    void ToggleRows(int from, int to);
    // Set mode: the list's bookmarks selected (unselected); a cancel from the scan's
    // progress handler, or a failure, puts back the selection there was.
    void SelectList(const TtsSelectedList* list, bool clearFirst, bool& cancel, bool scanAll);
    void DeselectList(const TtsSelectedList* list, bool scanAll, bool& cancel);
    // Either of the two, as select says.
    void ApplyList(const TtsSelectedList* list, bool clearFirst, bool select, bool& cancel, bool scanAll);

    bool IsSelected(const plat::Variant& key);
    void GetFirstSelected(plat::Variant& key);
    void GetLastSelected(plat::Variant& key);
    void GetFirstPos(TtsBkmPos& pos);
    void GetLastPos(TtsBkmPos& pos);
    void GetPriorSelected(const plat::Variant& key, plat::Variant& prior);
    // True when either store had a selection before.
    bool Assign(const TtsDBSelection& source);
    std::unique_ptr<TtsSavedSelection> Save() const;
    // Puts back what was saved; nothing when the representation changed since.
    void Restore(const TtsSavedSelection& saved);

private:
    bool Bound() const;
    bool BoundAndActive() const;
    // The index (0-based) of the first range whose stop is not before pos.
    std::size_t FirstEndingFrom(TtsBkmPos pos);
    // The index (0-based) one past the last range whose start is not after pos.
    std::size_t PastLastStartingBy(TtsBkmPos pos);
    // Whether the span from a's stop to b's start leaves no record between them.
    bool Touch(const TtsBkmPos& stop, const TtsBkmPos& start);
    // Replaces ranges [first, last) by pieces and merges pieces that touch their
    // neighbours (on the sides mergeSide allows).
    void ReplaceRanges(std::size_t first, std::size_t last, std::vector<TtsSelectedRange> pieces, int mergeSide);
    // Set mode: the record both ends resolve to, when they are one.
    bool OneRecord(const TtsBkmPos& start, const TtsBkmPos& stop, std::string& bookmark);
    // Set mode: the one record both ends name joins (leaves) the set; true when the set changed.
    bool SetOneRecord(const TtsBkmPos& start, const TtsBkmPos& stop, bool select);
    // Set mode: the record leaves the set when in it, else joins it.
    void ToggleInSet(const std::string& bookmark);
    // The first (last) selected record, and its position.
    plat::Variant SelectedAtEnd(bool last);
    TtsBkmPos PosAtEnd(bool last);

    TtsCustomDBGrid& grid_;
    TtsSelection& rowSelection_;
    TtsBookmarkSet bookmarks_;
    std::vector<TtsSelectedRange> ranges_;
    bool rangeMode_ = true;
    bool allSelected_ = false;
};

}  // namespace grid

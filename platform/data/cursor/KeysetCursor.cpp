// Positions of a keyset cursor. A cursor stands on a record (its
// sequence number and row) or in the gap before a sequence number; the start is the
// gap before 1, the end the gap before Count() + 1. Records are read ahead a block
// at a time in the direction of travel and kept until the cursor leaves the block
// or is asked to re-read, so stepping through a window costs one query per block.
// When another cursor filled the keyset anew, a cursor finds its place again by its
// row (Keyset.h) before it moves. A bookmark is the row's key with its place in the
// generation it was taken in.

#include "platform/data/cursor/KeysetCursor.h"

#include <cstring>
#include <map>

#include "platform/data/cursor/CursorBase.h"

namespace plat {

namespace {

constexpr int BlockSize = 32;

enum class TWhere : std::uint8_t { Begin, End, OnRecord, Gap };

#pragma pack(push, 1)
struct TKeysetBookmark {
    std::int64_t Row = 0;
    std::int32_t Seq = 0;
    std::uint16_t Generation = 0;
    std::uint8_t Where = 0;
    std::uint8_t Spare = 0;
};
#pragma pack(pop)
static_assert(sizeof(TKeysetBookmark) == 16);

class TKeysetCursor final : public TCursorBase {
public:
    explicit TKeysetCursor(std::shared_ptr<TKeyset> keyset) : keyset_(std::move(keyset))
    {
        place_.Generation = keyset_->Generation();
    }

    TDbiResult Clone(bool, bool unidirectional, std::unique_ptr<TEngineCursor>& clone) override
    {
        if (unidirectional)
            return Failed(dbiErrNotSupported, "Cursores unidirecionais não são oferecidos.");
        clone = std::make_unique<TKeysetCursor>(keyset_);
        return dbiOk;
    }

    TDbiResult GetCursorProps(TCursorProps& props) override
    {
        props.RecordBufferSize = keyset_->Layout().RecordSize();
        props.BookmarkSize = sizeof(TKeysetBookmark);
        props.SeqKind = seqSequenceNumbers;
        props.FieldCount = static_cast<int>(keyset_->Layout().Fields().size());
        return dbiOk;
    }

    TDbiResult ReadNext(void* record, TRecordProps* props) override
    {
        return Guarded([&] {
            Settle();
            std::int32_t target = place_.Seq;
            if (place_.Where == TWhere::Begin)
                target = 1;
            else if (place_.Where == TWhere::End)
                target = keyset_->Count() + 1;
            else if (place_.Where == TWhere::OnRecord)
                target = place_.Seq + 1;
            const std::vector<std::uint8_t>* found = Find(target, true);
            if (found == nullptr) {
                SetEnd();
                return dbiErrEof;
            }
            return Arrive(*found, record, props);
        });
    }

    TDbiResult ReadPrior(void* record, TRecordProps* props) override
    {
        return Guarded([&] {
            Settle();
            if (place_.Where == TWhere::Begin)
                return dbiErrBof;
            const std::int32_t target = place_.Where == TWhere::End ? keyset_->Count() : place_.Seq - 1;
            const std::vector<std::uint8_t>* found = target >= 1 ? Find(target, false) : nullptr;
            if (found == nullptr) {
                SetBegin();
                return dbiErrBof;
            }
            return Arrive(*found, record, props);
        });
    }

    TDbiResult ReadCurrent(void* record, TRecordProps* props) override
    {
        return Guarded([&] {
            Settle();
            if (place_.Where != TWhere::OnRecord)
                return Failed(dbiErrNoCurrRec, "O cursor não está sobre um registro.");
            const std::vector<std::uint8_t>* found = Find(place_.Seq, true);
            if (found == nullptr || cachedSeq_ != place_.Seq)
                return Failed(dbiErrRecDeleted, "O registro foi excluído por outro usuário.");
            return Arrive(*found, record, props);
        });
    }

    TDbiResult GetBookmark(void* bookmark) override
    {
        if (bookmark == nullptr)
            return Failed(dbiErrInvalidParam, "Sem espaço para o marcador.");
        return Guarded([&] {
            Settle();
            TKeysetBookmark b;
            b.Row = place_.Row;
            b.Seq = place_.Seq;
            b.Generation = static_cast<std::uint16_t>(place_.Generation);
            b.Where = static_cast<std::uint8_t>(place_.Where);
            std::memcpy(bookmark, &b, sizeof b);
            return dbiOk;
        });
    }

    TDbiResult SetToBookmark(const void* bookmark) override
    {
        if (bookmark == nullptr)
            return Failed(dbiErrInvalidParam, "Marcador vazio.");
        return Guarded([&] {
            TKeysetBookmark b;
            std::memcpy(&b, bookmark, sizeof b);
            TPlace p;
            if (!ToPlace(b, p))
                return Failed(dbiErrNoSuchBookmark, "O marcador não pertence a este cursor.");
            place_ = p;
            Settle();
            return dbiOk;
        });
    }

    TDbiResult CompareBookmarks(const void* a, const void* b, int& result) override
    {
        result = 0;
        return Guarded([&] {
            std::int64_t x = 0;
            std::int64_t y = 0;
            if (!Rank(a, x) || !Rank(b, y))
                return Failed(dbiErrNoSuchBookmark, "O marcador não pertence a este cursor.");
            result = x < y ? -1 : (x > y ? 1 : 0);
            return dbiOk;
        });
    }

    TDbiResult SetToBegin() override
    {
        SetBegin();
        return dbiOk;
    }

    TDbiResult SetToEnd() override
    {
        SetEnd();
        return dbiOk;
    }

    TDbiResult GetSeqNo(std::int32_t& seqNo) override
    {
        seqNo = 0;
        return Guarded([&] {
            Settle();
            if (place_.Where != TWhere::OnRecord)
                return Failed(dbiErrNoCurrRec, "O cursor não está sobre um registro.");
            seqNo = place_.Seq;
            return dbiOk;
        });
    }

    TDbiResult SetToSeqNo(std::int32_t seqNo) override
    {
        return Guarded([&] {
            Settle();
            if (seqNo < 1) {
                SetBegin();
                return dbiErrBof;
            }
            if (seqNo > keyset_->Count()) {
                SetEnd();
                return dbiErrEof;
            }
            place_ = TPlace{TWhere::OnRecord, seqNo, keyset_->RowAt(seqNo), keyset_->Generation()};
            return dbiOk;
        });
    }

    TDbiResult SetToKey(TKeySearchCond cond, bool, int fields, int, const void* keyRecord) override
    {
        if (fields != 1 || keyRecord == nullptr)
            return Failed(dbiErrNotSupported, "A busca por chave usa só o primeiro campo do índice.");
        return Guarded([&] {
            Settle();
            const Variant key = keyset_->Layout().SqlValueOf(keyset_->FirstOrderField(), keyRecord);
            const char* op = cond == keySearchGt ? ">" : ">=";
            // The keyset is in the order of that field: the first record at or past
            // the key is found by halving, each probe one record read by number.
            std::int32_t lo = 1;
            std::int32_t hi = keyset_->Count() + 1;
            while (lo < hi) {
                const std::int32_t mid = lo + (hi - lo) / 2;
                const auto [seq, past] = keyset_->ProbeKey(mid, key, op);
                if (seq > keyset_->Count() || past)
                    hi = mid;
                else
                    lo = seq + 1;
            }
            if (lo > keyset_->Count())
                SetEnd();
            else
                place_ = TPlace{TWhere::Gap, lo, keyset_->RowAt(lo), keyset_->Generation()};
            return dbiOk;
        });
    }

    TDbiResult ForceReread() override
    {
        return Guarded([&] {
            Settle();
            cache_.clear();
            cacheGeneration_ = -1;
            keyset_->RefreshIfChanged();
            Settle();
            return dbiOk;
        });
    }

    TDbiResult SetToPrimaryKey(const std::vector<Variant>& values) override
    {
        return Guarded([&] {
            const auto row = keyset_->RowOfKey(values);
            const auto seq = row ? keyset_->SeqOfRow(*row) : std::nullopt;
            if (!seq)
                return Failed(dbiErrNoSuchBookmark, "Nenhum registro do cursor tem essa chave.");
            place_ = TPlace{TWhere::OnRecord, *seq, *row, keyset_->Generation()};
            return dbiOk;
        });
    }

    const std::vector<int>& PrimaryKeyFields() const override { return keyset_->PrimaryKeyFields(); }

    TDbiResult GetRecordCount(std::int32_t& count) override
    {
        count = keyset_->Count();
        return dbiOk;
    }

protected:
    const TRecordLayout& Layout() const override { return keyset_->Layout(); }
    std::optional<std::string> ReadBlob(std::int64_t rowKey, int fieldNo) override
    {
        return keyset_->ReadBlob(rowKey, fieldNo);
    }

private:
    struct TPlace {
        TWhere Where = TWhere::Begin;
        std::int32_t Seq = 1;
        std::int64_t Row = 0;
        int Generation = 0;
    };

    template <typename F>
    TDbiResult Guarded(F&& body)
    {
        try {
            return body();
        } catch (const Exception& e) {
            return Failed(dbiErrDatabase, e.Message());
        }
    }

    void SetBegin() { place_ = TPlace{TWhere::Begin, 1, 0, keyset_->Generation()}; }
    void SetEnd() { place_ = TPlace{TWhere::End, keyset_->Count() + 1, 0, keyset_->Generation()}; }

    TDbiResult Arrive(const std::vector<std::uint8_t>& found, void* record, TRecordProps* props)
    {
        place_ = TPlace{TWhere::OnRecord, cachedSeq_, TRecordLayout::RowKey(found.data()), keyset_->Generation()};
        if (record != nullptr)
            std::memcpy(record, found.data(), found.size());
        if (props != nullptr) {
            props->SeqNum = place_.Seq;
            props->PhysicalRecNum = place_.Row >= 0 && place_.Row <= INT32_MAX ? static_cast<std::int32_t>(place_.Row) : -1;
        }
        return dbiOk;
    }

    // The first record at or after target (before, going back) that the table still
    // holds; its number in cachedSeq_. Nullptr when there is none that way.
    const std::vector<std::uint8_t>* Find(std::int32_t target, bool forward)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (cacheGeneration_ == keyset_->Generation() && target >= cacheLo_ && target <= cacheHi_) {
                if (forward) {
                    const auto it = cache_.lower_bound(target);
                    if (it != cache_.end() && it->first <= cacheHi_)
                        return Cached(it);
                    if (cacheHi_ >= keyset_->Count())
                        return nullptr;
                    target = cacheHi_ + 1;
                } else {
                    auto it = cache_.upper_bound(target);
                    if (it != cache_.begin() && (--it)->first >= cacheLo_)
                        return Cached(it);
                    if (cacheLo_ <= 1)
                        return nullptr;
                    target = cacheLo_ - 1;
                }
            }
            if (target < 1 || target > keyset_->Count())
                return nullptr;
            Fetch(target, forward);
        }
        return nullptr;
    }

    const std::vector<std::uint8_t>* Cached(std::map<std::int32_t, std::vector<std::uint8_t>>::iterator it)
    {
        cachedSeq_ = it->first;
        return &it->second;
    }

    // Reads the block that starts at target in the direction of travel; the range
    // it covers, gaps of deleted rows included, is known afterwards.
    void Fetch(std::int32_t target, bool forward)
    {
        cache_.clear();
        cacheGeneration_ = keyset_->Generation();
        int got = 0;
        std::int32_t last = target;
        keyset_->ReadBlock(target, forward, BlockSize, [&](std::int32_t seq, const std::vector<std::uint8_t>& record) {
            cache_[seq] = record;
            last = seq;
            ++got;
        });
        if (forward) {
            cacheLo_ = target;
            cacheHi_ = got == BlockSize ? last : keyset_->Count();
        } else {
            cacheHi_ = target;
            cacheLo_ = got == BlockSize ? last : 1;
        }
    }

    // The place of a bookmark in this generation of the keyset.
    bool ToPlace(const TKeysetBookmark& b, TPlace& p)
    {
        const auto where = static_cast<TWhere>(b.Where);
        const int generation = keyset_->Generation();
        if (where == TWhere::Begin) {
            p = TPlace{TWhere::Begin, 1, 0, generation};
            return true;
        }
        if (where == TWhere::End) {
            p = TPlace{TWhere::End, keyset_->Count() + 1, 0, generation};
            return true;
        }
        if (where != TWhere::OnRecord && where != TWhere::Gap)
            return false;
        if (b.Generation == static_cast<std::uint16_t>(generation)) {
            p = TPlace{where, b.Seq, b.Row, generation};
            return b.Seq >= 1 && b.Seq <= keyset_->Count() + 1;
        }
        if (const auto seq = keyset_->SeqOfRow(b.Row)) {
            p = TPlace{where, *seq, b.Row, generation};
            return true;
        }
        // The row left the keyset: the gap where it stood, before the next row that
        // stayed; or, when it stood there longer ago than the last re-read, the gap
        // its order values put it in while a filter leaves it out.
        auto survivor = keyset_->SurvivorAfter(b.Generation, b.Seq);
        if (!survivor)
            survivor = keyset_->PlaceOfHiddenRow(b.Row);
        if (!survivor)
            return false;
        if (*survivor > keyset_->Count())
            p = TPlace{TWhere::End, keyset_->Count() + 1, 0, generation};
        else
            p = TPlace{TWhere::Gap, *survivor, keyset_->RowAt(*survivor), generation};
        return true;
    }

    // Records stand at even ranks, gaps before them at the odd rank below.
    bool Rank(const void* bookmark, std::int64_t& rank)
    {
        if (bookmark == nullptr)
            return false;
        TKeysetBookmark b;
        std::memcpy(&b, bookmark, sizeof b);
        TPlace p;
        if (!ToPlace(b, p))
            return false;
        if (p.Where == TWhere::Begin)
            rank = 0;
        else if (p.Where == TWhere::End)
            rank = INT64_MAX;
        else
            rank = 2 * static_cast<std::int64_t>(p.Seq) - (p.Where == TWhere::Gap ? 1 : 0);
        return true;
    }

    // After the keyset was filled anew, the cursor's place in the new generation.
    void Settle()
    {
        if (place_.Generation == keyset_->Generation())
            return;
        TKeysetBookmark b;
        b.Row = place_.Row;
        b.Seq = place_.Seq;
        b.Generation = static_cast<std::uint16_t>(place_.Generation);
        b.Where = static_cast<std::uint8_t>(place_.Where);
        TPlace p;
        if (!ToPlace(b, p))
            p = TPlace{TWhere::Begin, 1, 0, keyset_->Generation()};
        place_ = p;
    }

    std::shared_ptr<TKeyset> keyset_;
    TPlace place_;
    std::map<std::int32_t, std::vector<std::uint8_t>> cache_;
    int cacheGeneration_ = -1;
    std::int32_t cacheLo_ = 0;
    std::int32_t cacheHi_ = -1;
    std::int32_t cachedSeq_ = 0;
};

}  // namespace

std::unique_ptr<TEngineCursor> MakeKeysetCursor(std::shared_ptr<TKeyset> keyset)
{
    return std::make_unique<TKeysetCursor>(std::move(keyset));
}

}  // namespace plat

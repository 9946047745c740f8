#pragma once
// The keyset of a SQLite cursor (Keyset.h): a temporary table of (place, rowid)
// filled in the cursor's order, on a connection of the cursor's own to the file.
// Every clone of a cursor shares it. A record is read by its sequence number, joined
// to its row, so a row deleted since the keyset was filled is simply not found; the
// keyset is filled again (a new generation) when the file changed and a cursor asks
// to re-read, so sequence numbers are exact again. The previous generation is kept,
// so that a bookmark of a row that has gone still finds its place.
//
// Once the dataset writes through the keyset, the places of a keyset filled anew
// are spaced apart, so the dataset's own writes are taken in place (a new
// generation over the same table): a row goes between its neighbours' places, a
// deleted one leaves its place empty, and a sequence number is counted from the
// places filled in runs and the few taken or left since, never by renumbering rows.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/cursor/CursorSource.h"
#include "platform/data/cursor/Keyset.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class TSqliteKeyset final : public TKeyset {
public:
    // Opens the file and fills the keyset; EDBEngineError when the table cannot give
    // a cursor (no such table, a view, no primary key, a bad order or filter).
    TSqliteKeyset(const std::string& fileName, const TCursorSource& source);
    ~TSqliteKeyset() override;

    const TRecordLayout& Layout() const override { return layout_; }
    int Generation() const override { return generation_; }
    std::int32_t Count() const override { return count_; }
    const TCursorFieldDesc& FirstOrderField() const override;
    const std::vector<int>& PrimaryKeyFields() const override { return primaryKeyFields_; }
    // Fills the keyset again when another connection changed the file since it was filled.
    bool RefreshIfChanged() override;
    void BeforeOwnWrite() override;
    bool TakeOwnWrite(std::int64_t rowKey, TOwnWrite write) override;
    void ReadBlock(std::int32_t seq, bool forward, int limit, const RecordSink& take) override;
    std::optional<std::int32_t> SeqOfRow(std::int64_t rowKey) override;
    std::optional<std::int32_t> SurvivorAfter(int generation, std::int32_t oldSeq) override;
    std::optional<std::int32_t> PlaceOfHiddenRow(std::int64_t rowKey) override;
    std::int64_t RowAt(std::int32_t seq) override;
    std::pair<std::int32_t, bool> ProbeKey(std::int32_t seq, const Variant& key, const char* op) override;
    std::optional<std::int64_t> RowOfKey(const std::vector<Variant>& values) override;
    std::optional<std::string> ReadBlob(std::int64_t rowKey, int fieldNo) override;

private:
    // How a generation numbers the keyset table's places: the places filled in runs
    // (first, first + Spacing, ...; one after the other before the dataset wrote), less those removed since, plus those added
    // between. The sequence number of a record is the count of places up to its own.
    struct TRun {
        std::int64_t First = 0;
        std::int32_t Count = 0;
    };
    struct TNumbering {
        int Table = 0;
        std::vector<TRun> Runs;
        std::vector<std::int64_t> Removed;  // sorted
        std::vector<std::int64_t> Added;    // sorted
        std::int32_t Filled = 0;            // records the keyset table holds, from seq 1 on
        std::int64_t Last = 0;              // the highest place held
        std::int64_t Spacing = 1;           // between the places of a run
    };
    static std::int32_t SeqAt(const TNumbering& numbering, std::int64_t place);
    static std::int64_t PlaceOf(const TNumbering& numbering, std::int32_t seq);
    std::optional<std::int64_t> PlaceOfRow(std::int64_t rowKey);
    // The row id of the first row after this one in the cursor's order that the
    // filter and range keep; none past the last, or when the table lost the row.
    std::optional<std::int64_t> NextRowInOrder(std::int64_t rowKey);
    bool KeptByWhere(std::int64_t rowKey);
    bool RowExists(std::int64_t rowKey);
    std::optional<std::int64_t> PlaceBefore(std::int64_t place);
    void NewGeneration(TNumbering next);

    sqlite3_stmt* Statement(const std::string& sql);
    void Fill();
    void EnsureFilled(std::int32_t seq);
    void EnsureRowIndex();
    std::int64_t DataVersion();
    [[noreturn]] void Fail(const std::string& what);
    void Store(sqlite3_stmt* statement, int firstColumn, std::vector<std::uint8_t>& record) const;
    std::string KeysetName(int table) const;

    sqlite3* db_ = nullptr;
    std::string table_;       // quoted
    std::string columns_;     // t."a", t."b", ...
    std::string orderBy_;
    std::vector<std::string> orderColumns_;  // quoted, the row's id past them
    std::string where_;
    std::vector<Variant> whereValues_;
    int firstOrderField_ = 0;
    std::vector<int> primaryKeyFields_;
    TRecordLayout layout_;
    int generation_ = 0;
    std::int32_t count_ = 0;
    TNumbering current_;
    TNumbering previous_;
    std::int64_t nextPlace_ = 0;  // handed out by the fill's SQL function
    // The row of the last own write and its place before it (when it had one), for
    // the previous generation's order.
    std::int64_t writtenRow_ = 0;
    std::optional<std::int64_t> writtenFrom_;
    bool ownWriteInSync_ = false;
    bool written_ = false;  // the dataset wrote through the keyset: it is filled spaced

    std::optional<std::int64_t> writerBefore_;
    std::int64_t dataVersion_ = 0;
    bool rowIndex_ = false;
    // The places of rows the keyset leaves out, found in this generation.
    std::unordered_map<std::int64_t, std::optional<std::int32_t>> hiddenPlaces_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::string lastError_;
};

}  // namespace plat

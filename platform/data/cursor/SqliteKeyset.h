#pragma once
// The records of a SQLite cursor: a keyset, a temporary table of (sequence, rowid)
// filled in the cursor's order, on a connection of the cursor's own to the file.
// Every clone of a cursor shares it. A record is read by its sequence number, joined
// to its row, so a row deleted since the keyset was filled is simply not found; the
// keyset is filled again (a new generation) when the file changed and a cursor asks
// to re-read, so sequence numbers are exact again. The previous generation is kept,
// so that a bookmark of a row that has gone still finds its place.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/cursor/CursorSource.h"
#include "platform/data/cursor/RecordBuffer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class TSqliteKeyset {
public:
    // Opens the file and fills the keyset; EDBEngineError when the table cannot give
    // a cursor (no such table, a view, no primary key, a bad order or filter).
    TSqliteKeyset(const std::string& fileName, const TCursorSource& source);
    ~TSqliteKeyset();
    TSqliteKeyset(const TSqliteKeyset&) = delete;
    TSqliteKeyset& operator=(const TSqliteKeyset&) = delete;

    const TRecordLayout& Layout() const { return layout_; }
    int Generation() const { return generation_; }
    std::int32_t Count() const { return count_; }
    // The field whose values order the records first (the key of set to key).
    const TCursorFieldDesc& FirstOrderField() const;

    // Fills the keyset again when another connection changed the file since it was
    // filled; true when it did.
    bool RefreshIfChanged();

    // Reads up to limit records from seq on, forward or backward, in sequence order;
    // each record's sequence number and buffer go to take.
    using RecordSink = std::function<void(std::int32_t seq, const std::vector<std::uint8_t>& record)>;
    void ReadBlock(std::int32_t seq, bool forward, int limit, const RecordSink& take);
    // The sequence number a row has now; none when it left the keyset.
    std::optional<std::int32_t> SeqOfRow(std::int64_t rowKey);
    // The first record of this generation that followed, in the previous one, the
    // record at oldSeq; Count() + 1 when none did. None when generation is not the
    // previous one.
    std::optional<std::int32_t> SurvivorAfter(int generation, std::int32_t oldSeq);
    // The row at seq (0 when none), for a position taken by number.
    std::int64_t RowAt(std::int32_t seq);
    // The first record, from seq on, and whether its first order field compares with
    // key as the operator says (">=" or ">"). Seq Count() + 1 when none is left.
    std::pair<std::int32_t, bool> ProbeKey(std::int32_t seq, const Variant& key, const char* op);
    // The bytes of a blob field of a row; none when the row is gone.
    std::optional<std::string> ReadBlob(std::int64_t rowKey, int fieldNo);

    const std::string& LastError() const { return lastError_; }

private:
    sqlite3_stmt* Statement(const std::string& sql);
    void Fill();
    void EnsureRowIndex();
    std::int64_t DataVersion();
    [[noreturn]] void Fail(const std::string& what);
    void Store(sqlite3_stmt* statement, int firstColumn, std::vector<std::uint8_t>& record) const;
    std::string KeysetName(int generation) const;

    sqlite3* db_ = nullptr;
    std::string table_;       // quoted
    std::string columns_;     // t."a", t."b", ...
    std::string orderBy_;
    std::string where_;
    std::vector<Variant> whereValues_;
    int firstOrderField_ = 0;
    TRecordLayout layout_;
    int generation_ = 0;
    std::int32_t count_ = 0;
    std::int64_t dataVersion_ = 0;
    bool rowIndex_ = false;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::string lastError_;
};

}  // namespace plat

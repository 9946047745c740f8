#pragma once
// The keyset of a SQLite cursor (Keyset.h): a temporary table of (sequence, rowid)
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
    void ReadBlock(std::int32_t seq, bool forward, int limit, const RecordSink& take) override;
    std::optional<std::int32_t> SeqOfRow(std::int64_t rowKey) override;
    std::optional<std::int32_t> SurvivorAfter(int generation, std::int32_t oldSeq) override;
    std::optional<std::int32_t> PlaceOfHiddenRow(std::int64_t rowKey) override;
    std::int64_t RowAt(std::int32_t seq) override;
    std::pair<std::int32_t, bool> ProbeKey(std::int32_t seq, const Variant& key, const char* op) override;
    std::optional<std::int64_t> RowOfKey(const std::vector<Variant>& values) override;
    std::optional<std::string> ReadBlob(std::int64_t rowKey, int fieldNo) override;

private:
    sqlite3_stmt* Statement(const std::string& sql);
    void Fill();
    void EnsureFilled(std::int32_t seq);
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
    std::vector<int> primaryKeyFields_;
    TRecordLayout layout_;
    int generation_ = 0;
    std::int32_t count_ = 0;
    std::int32_t filled_ = 0;  // records the keyset table holds, from seq 1 on
    std::int64_t dataVersion_ = 0;
    bool rowIndex_ = false;
    // The places of rows the keyset leaves out, found in this generation.
    std::unordered_map<std::int64_t, std::optional<std::int32_t>> hiddenPlaces_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::string lastError_;
};

}  // namespace plat

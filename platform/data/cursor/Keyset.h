#pragma once
// The records of a keyset cursor (KeysetCursor.h): the keys of a table's records in
// the cursor's order, numbered from 1, filled anew as a new generation when the
// cursor re-reads; the records themselves are read by number when asked for. Each
// row has a key of 8 bytes that names it in every generation (SQLite's rowid, an
// ODBC source's key numbered by the keyset), kept in the record buffer's head.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/cursor/RecordBuffer.h"
#include "platform/data/dataset/PagedRecords.h"

namespace plat {

class TKeyset {
public:
    virtual ~TKeyset() = default;
    TKeyset() = default;
    TKeyset(const TKeyset&) = delete;
    TKeyset& operator=(const TKeyset&) = delete;

    virtual const TRecordLayout& Layout() const = 0;
    virtual int Generation() const = 0;
    virtual std::int32_t Count() const = 0;
    // The field whose values order the records first (the key of set to key).
    virtual const TCursorFieldDesc& FirstOrderField() const = 0;
    virtual const std::vector<int>& PrimaryKeyFields() const = 0;

    // Fills the keyset again when the table may have changed since it was filled;
    // true when it did.
    virtual bool RefreshIfChanged() = 0;

    // The dataset over the keyset writes a row through its own connection: told just
    // before, then with the row's key once the row was written. The keyset then
    // holds the row where the table's order puts it, or no longer holds it, as a new
    // generation, without reading the table again; false when it cannot tell that
    // nobody else wrote meanwhile, or where the row went (a change of its row id), or
    // cannot take writes at all: the caller fills it again instead.
    virtual void BeforeOwnWrite() {}
    virtual bool TakeOwnWrite(std::int64_t rowKey, TOwnWrite write)
    {
        (void)rowKey;
        (void)write;
        return false;
    }
    // The version of the data as the writing connection sees it (SQLite's
    // data_version: it moves when a connection other than the writer's commits);
    // none when the writer cannot tell.
    std::function<std::optional<std::int64_t>()> WriterVersion;

    // Reads up to limit records from seq on, forward or backward, in sequence order;
    // each record's sequence number and buffer go to take. Records whose rows have
    // gone are left out.
    using RecordSink = std::function<void(std::int32_t seq, const std::vector<std::uint8_t>& record)>;
    virtual void ReadBlock(std::int32_t seq, bool forward, int limit, const RecordSink& take) = 0;
    // The sequence number a row has now; none when it left the keyset.
    virtual std::optional<std::int32_t> SeqOfRow(std::int64_t rowKey) = 0;
    // The first record of this generation that followed, in the previous one, the
    // record at oldSeq; Count() + 1 when none did. None when generation is not the
    // previous one.
    virtual std::optional<std::int32_t> SurvivorAfter(int generation, std::int32_t oldSeq) = 0;
    // Where a row the table holds but the keyset leaves out (a filter or a range
    // keeps it out) stands by its order values: the sequence number of the first
    // record that follows it, Count() + 1 when none does. None when the table no
    // longer holds the row.
    virtual std::optional<std::int32_t> PlaceOfHiddenRow(std::int64_t rowKey) = 0;
    // The row key at seq (0 when none).
    virtual std::int64_t RowAt(std::int32_t seq) = 0;
    // The first record, from seq on, and whether its first order field compares with
    // key as the operator says (">=" or ">"). Seq Count() + 1 when none is left.
    virtual std::pair<std::int32_t, bool> ProbeKey(std::int32_t seq, const Variant& key, const char* op) = 0;
    // The row of these primary-key values; none when the keyset holds none.
    virtual std::optional<std::int64_t> RowOfKey(const std::vector<Variant>& values) = 0;
    // The bytes of a blob field of a row; none when the row is gone.
    virtual std::optional<std::string> ReadBlob(std::int64_t rowKey, int fieldNo) = 0;

    // Told, with the previous generation, each time the keyset was filled anew (not
    // the first time): whoever numbers records by it follows them to their new numbers.
    std::function<void(int previousGeneration)> OnRefilled;

protected:
    void Refilled(int previousGeneration)
    {
        if (OnRefilled && previousGeneration > 0)
            OnRefilled(previousGeneration);
    }
};

}  // namespace plat

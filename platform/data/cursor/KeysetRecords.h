#pragma once
// The records of an engine table as its dataset reads them (PagedRecords.h): the
// keyset of the table's cursor (Keyset.h), shared with the cursors the table hands
// out, gives a record's position (its sequence number less one) and its id (the
// row's key); the records themselves are read a block at a time as the dataset asks
// for them, so a table of any size opens without its records being read.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/dataset/PagedRecords.h"
#include "platform/data/dataset/RowSet.h"
#include "platform/data/cursor/Keyset.h"

namespace plat {

class TKeysetRecords final : public TPagedRecords {
public:
    // columns: the dataset's columns; each reads the cursor field of its name, a
    // hidden column the row's key (the row id the dataset writes back by).
    TKeysetRecords(std::shared_ptr<TKeyset> keyset, const std::vector<TColumnInfo>& columns);
    ~TKeysetRecords() override;

    int Count() override;
    const std::vector<Variant>& Values(int position) override;
    std::int64_t Id(int position) override;
    int PositionOf(std::int64_t id) override;
    int PositionInPlaceOf(std::int64_t id) override;
    int PositionByOrderOf(std::int64_t id) override;
    std::int64_t IdOfValues(const std::vector<Variant>& values) override;
    void Reread() override;
    void BeforeOwnWrite() override;
    void Wrote(std::int64_t id, TOwnWrite write) override;

private:
    struct TRecord {
        std::int64_t Id = 0;
        std::vector<Variant> Values;
    };
    // The record at position, its block read when it is not held.
    const TRecord& At(int position);
    void ReadBlockAt(int first);
    void Remember(std::int64_t id, std::int32_t seq);
    void Renumbered(int previousGeneration);

    std::shared_ptr<TKeyset> keyset_;
    std::vector<int> fieldOfColumn_;  // cursor field number, 0 for the row key, -1 for none
    std::vector<TRecord> block_;      // positions blockFirst_ on
    int blockFirst_ = 0;
    int blockGeneration_ = -1;
    TRecord missing_;
    // The places of the rows read lately, by row key: (generation, sequence number).
    std::unordered_map<std::int64_t, std::pair<int, std::int32_t>> seen_;
};

}  // namespace plat

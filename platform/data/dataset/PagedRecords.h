#pragma once
// The records of a dataset that reads them from its database as they are asked for,
// instead of holding a snapshot of them all (TDataSet::UsePagedRecords): records are
// reached by their position among the records the dataset shows, and named by an id
// that stays theirs while the dataset is open (a row id). The dataset keeps its
// current record, its edit copy and its events; what it asks of the records goes here.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rtl/variant/Variant.h"

namespace plat {

// What a write of the dataset's own did to a record.
enum class TOwnWrite { Added, Changed, Deleted };

class TPagedRecords {
public:
    virtual ~TPagedRecords() = default;
    TPagedRecords() = default;
    TPagedRecords(const TPagedRecords&) = delete;
    TPagedRecords& operator=(const TPagedRecords&) = delete;

    // How many records show.
    virtual int Count() = 0;
    // The values of the record at position (from 0), one per column of the dataset,
    // valid until the next call.
    virtual const std::vector<Variant>& Values(int position) = 0;
    virtual std::int64_t Id(int position) = 0;
    // The position of the record of an id; -1 when it does not show.
    virtual int PositionOf(std::int64_t id) = 0;
    // The position of the record that stands where the record of an id stood (itself
    // while it shows); -1 when that cannot be told.
    virtual int PositionInPlaceOf(std::int64_t id) = 0;
    // Where the record of an id that the filter keeps from showing stands by its
    // order values: the position of the first record shown after it, Count() when
    // none is; -1 when that cannot be told (the record is gone).
    virtual int PositionByOrderOf(std::int64_t id) = 0;
    // The id a record written with these values has; -1 when none shows it.
    virtual std::int64_t IdOfValues(const std::vector<Variant>& values) = 0;
    // Takes the records as the database holds them now (after the dataset wrote).
    virtual void Reread() = 0;
    // The dataset writes a record through its own connection: told just before, then
    // with the id of the record written (-1 when it cannot be told) and what the
    // write did. The records take the write where they can tell that nothing else
    // changed the table meanwhile, else they are read again.
    virtual void BeforeOwnWrite() {}
    virtual void Wrote(std::int64_t id, TOwnWrite write)
    {
        (void)id;
        (void)write;
        Reread();
    }

    // Told when the records were numbered anew (a re-read by the dataset or by a
    // cursor sharing them), with a way to find where an old position went: the
    // position of the record that stood there, or of the one that followed it.
    using TRenumbered = std::function<void(const std::function<int(int oldPosition)>& follow)>;
    TRenumbered OnRenumbered;
};

}  // namespace plat

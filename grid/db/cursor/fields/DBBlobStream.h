#pragma once
// A stream over the blob of a field wrapper's active row. Under the cursor-buffering
// strategy it reads the blob through the strategy's cursor, a piece at a time, so
// a picture or memo is never held in the slots; for the record the grid edits (and
// for writing) it stands over the dataset field's own bytes instead.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/files/Streams.h"

namespace grid {

class TtsDBBlobField;
class TtsScrollDataset;

class TtsDBBlobStream : public plat::TStream {
public:
    // mode 0 reads; any other mode writes into the dataset field.
    TtsDBBlobStream(TtsDBBlobField& field, int mode);
    ~TtsDBBlobStream() override;
    TtsDBBlobStream(const TtsDBBlobStream&) = delete;
    TtsDBBlobStream& operator=(const TtsDBBlobStream&) = delete;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    // Only the field's own bytes take writes; a read over the cursor writes nothing.
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, plat::TSeekOrigin origin) override;
    void SetSize(std::int64_t size) override;

private:
    TtsDBBlobField& field_;
    TtsScrollDataset* data_ = nullptr;
    std::vector<std::uint8_t> record_;  // the slot's record the blob was opened from
    int fieldNo_ = 0;
    std::int64_t position_ = 0;
    bool opened_ = false;
    bool writes_ = false;
    std::unique_ptr<plat::TMemoryStream> inner_;
};

}  // namespace grid

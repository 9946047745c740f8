#pragma once
// What every engine cursor of ours does alike: fields in and out of record buffers
// by the layout, the copied cursor property, blobs held while open, and the message
// of the last failure.
#include <map>
#include <optional>
#include <string>

#include "platform/data/cursor/EngineCursor.h"
#include "platform/data/cursor/RecordBuffer.h"

namespace plat {

class TCursorBase : public TEngineCursor {
public:
    const std::vector<TCursorFieldDesc>& FieldDescs() const override { return Layout().Fields(); }
    TDbiResult GetProp(std::uint32_t property, void* value, int size, int& written) override;
    TDbiResult SetProp(std::uint32_t property, std::uint32_t value) override;
    TDbiResult GetField(int fieldNo, const void* record, void* dest, bool& blank) override;
    TDbiResult PutField(int fieldNo, void* record, const void* source) override;
    TDbiResult OpenBlob(const void* record, int fieldNo) override;
    TDbiResult GetBlobSize(const void* record, int fieldNo, std::uint32_t& size) override;
    TDbiResult GetBlob(const void* record, int fieldNo, std::uint32_t offset, std::uint32_t length, void* dest,
                       std::uint32_t& read) override;
    TDbiResult FreeBlob(const void* record, int fieldNo) override;
    TDbiResult GetPrimaryKey(const void* record, std::vector<Variant>& values) override;
    const std::string& LastError() const override { return lastError_; }

protected:
    virtual const TRecordLayout& Layout() const = 0;
    // The bytes of a blob field of the row; none when the row is gone.
    virtual std::optional<std::string> ReadBlob(std::int64_t rowKey, int fieldNo) = 0;
    TDbiResult Failed(TDbiResult status, std::string message);
    std::uint32_t CopiedOption() const { return copiedOption_; }

private:
    std::string lastError_;
    std::uint32_t copiedOption_ = 0;
    std::map<std::pair<std::int64_t, int>, std::string> blobs_;  // (row, field) -> bytes
};

}  // namespace plat

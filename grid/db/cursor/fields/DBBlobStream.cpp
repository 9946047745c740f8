// The blob stream of a field wrapper: over the cursor it opens the blob of the
// active row's record (the cursor put on that record first), reads it by offset
// and frees it when the stream goes; over the dataset field it is a copy of the
// field's bytes, written back into the field on every write.

#include "grid/db/cursor/fields/DBBlobStream.h"

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/fields/DBBlobField.h"
#include "grid/db/cursor/ScrollDataset.h"
#include "platform/data/cursor/EngineCursor.h"

namespace grid {

TtsDBBlobStream::TtsDBBlobStream(TtsDBBlobField& field, int mode) : field_(field), writes_(mode != 0)
{
    TtsScrollDataset& data = field.Grid().ScrollData();
    const plat::TCursorFieldDesc* desc = field.ReadsSlot() ? data.CursorField(field.Field().Index()) : nullptr;
    const std::uint8_t* record = field.ReadsSlot() ? data.FieldRecord() : nullptr;
    if (writes_ || desc == nullptr || record == nullptr) {
        // A write replaces the field's bytes; a read takes them as they are now.
        inner_ = std::make_unique<plat::TMemoryStream>();
        if (!writes_) {
            const std::string bytes = field.Field().AsString();
            inner_->WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
            inner_->SetPosition(0);
        }
        return;
    }
    data_ = &data;
    fieldNo_ = desc->FieldNo;
    data.SyncCursorToActiveRow();
    plat::TCursorProps props;
    data.CheckResult(data.Cursor()->GetCursorProps(props));
    record_.assign(record, record + props.RecordBufferSize);
    data.CheckResult(data.Cursor()->OpenBlob(record_.data(), fieldNo_));
    opened_ = true;
}

TtsDBBlobStream::~TtsDBBlobStream()
{
    if (opened_ && inner_ == nullptr && data_ != nullptr && data_->Cursor() != nullptr)
        data_->Cursor()->FreeBlob(record_.data(), fieldNo_);
}

std::int64_t TtsDBBlobStream::Read(void* buffer, std::int64_t count)
{
    if (inner_ != nullptr)
        return inner_->Read(buffer, count);
    if (count <= 0 || position_ < 0)
        return 0;
    std::uint32_t read = 0;
    const plat::TDbiResult status =
        data_->Cursor()->GetBlob(record_.data(), fieldNo_, static_cast<std::uint32_t>(position_),
                                 static_cast<std::uint32_t>(count), buffer, read);
    if (status == plat::dbiErrInvalidBlobOffset)
        return 0;
    if (status != plat::dbiOk && status != plat::dbiErrEndOfBlob)
        data_->CheckResult(status);
    // The cursor's texts are UTF-8, the program's own: nothing to transliterate.
    position_ += read;
    return read;
}

std::int64_t TtsDBBlobStream::Write(const void* buffer, std::int64_t count)
{
    if (inner_ == nullptr || !writes_)
        return 0;
    const std::int64_t written = inner_->Write(buffer, count);
    const auto* bytes = reinterpret_cast<const char*>(inner_->Memory());
    field_.Field().SetValue(plat::Variant(std::string(bytes, static_cast<std::size_t>(inner_->Size()))));
    return written;
}

std::int64_t TtsDBBlobStream::Seek(std::int64_t offset, plat::TSeekOrigin origin)
{
    if (inner_ != nullptr)
        return inner_->Seek(offset, origin);
    switch (origin) {
    case plat::TSeekOrigin::soBeginning:
        position_ = offset;
        break;
    case plat::TSeekOrigin::soCurrent:
        position_ += offset;
        break;
    case plat::TSeekOrigin::soEnd: {
        std::uint32_t size = 0;
        data_->CheckResult(data_->Cursor()->GetBlobSize(record_.data(), fieldNo_, size));
        position_ = static_cast<std::int64_t>(size) + offset;
        break;
    }
    }
    return position_;
}

void TtsDBBlobStream::SetSize(std::int64_t size)
{
    if (inner_ != nullptr && writes_)
        inner_->SetSize(size);
}

}  // namespace grid

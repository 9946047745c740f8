// The parts of an engine cursor that do not depend on the database behind it.

#include "platform/data/cursor/CursorBase.h"

#include <algorithm>
#include <cstring>

namespace plat {

void DbiCheck(TDbiResult status, const TEngineCursor& cursor)
{
    if (status == dbiOk)
        return;
    const std::string& message = cursor.LastError();
    throw EDBEngineError(message.empty() ? "Erro do mecanismo de banco de dados (" + std::to_string(status) + ")"
                                         : message);
}

TDbiResult TCursorBase::Failed(TDbiResult status, std::string message)
{
    lastError_ = std::move(message);
    return status;
}

// ---------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------

TDbiResult TCursorBase::GetProp(std::uint32_t property, void* value, int size, int& written)
{
    written = 0;
    if (property != curCopiedOption)
        return Failed(dbiErrNotSupported, "Propriedade de cursor desconhecida: " + std::to_string(property));
    if (value == nullptr || size < static_cast<int>(sizeof copiedOption_))
        return Failed(dbiErrInvalidParam, "Espaço insuficiente para a propriedade do cursor.");
    std::memcpy(value, &copiedOption_, sizeof copiedOption_);
    written = sizeof copiedOption_;
    return dbiOk;
}

TDbiResult TCursorBase::SetProp(std::uint32_t property, std::uint32_t value)
{
    if (property != curCopiedOption)
        return Failed(dbiErrNotSupported, "Propriedade de cursor desconhecida: " + std::to_string(property));
    copiedOption_ = value;
    return dbiOk;
}

// ---------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------

TDbiResult TCursorBase::GetField(int fieldNo, const void* record, void* dest, bool& blank)
{
    blank = true;
    const TCursorFieldDesc* f = Layout().Field(fieldNo);
    if (f == nullptr || record == nullptr)
        return Failed(dbiErrInvalidParam, "Campo " + std::to_string(fieldNo) + " inexistente no cursor.");
    blank = Layout().IsBlank(*f, record);
    if (!blank && dest != nullptr && f->DataSize > 0)
        std::memcpy(dest, static_cast<const std::uint8_t*>(record) + f->Offset + 1, static_cast<std::size_t>(f->DataSize));
    return dbiOk;
}

TDbiResult TCursorBase::PutField(int fieldNo, void* record, const void* source)
{
    const TCursorFieldDesc* f = Layout().Field(fieldNo);
    if (f == nullptr || record == nullptr)
        return Failed(dbiErrInvalidParam, "Campo " + std::to_string(fieldNo) + " inexistente no cursor.");
    auto* flag = static_cast<std::uint8_t*>(record) + f->Offset;
    std::memset(flag, 0, static_cast<std::size_t>(f->DataSize) + 1);
    if (source == nullptr || f->DataSize == 0)
        return dbiOk;
    *flag = 1;
    if (f->Kind == TFieldType::ftString) {
        // A text is taken up to its terminating zero, cut to what the field holds.
        const char* text = static_cast<const char*>(source);
        std::memcpy(flag + 1, text, strnlen(text, static_cast<std::size_t>(f->DataSize - 1)));
    } else {
        std::memcpy(flag + 1, source, static_cast<std::size_t>(f->DataSize));
    }
    return dbiOk;
}

TDbiResult TCursorBase::GetPrimaryKey(const void* record, std::vector<Variant>& values)
{
    values.clear();
    if (record == nullptr)
        return Failed(dbiErrInvalidParam, "Sem registro para a chave.");
    for (const int fieldNo : PrimaryKeyFields())
        values.push_back(Layout().ValueOf(*Layout().Field(fieldNo), record));
    return dbiOk;
}

// ---------------------------------------------------------------------------
// Blobs
// ---------------------------------------------------------------------------

TDbiResult TCursorBase::OpenBlob(const void* record, int fieldNo)
{
    const TCursorFieldDesc* f = Layout().Field(fieldNo);
    if (f == nullptr || record == nullptr || f->DataSize != 0)
        return Failed(dbiErrInvalidParam, "O campo " + std::to_string(fieldNo) + " não é um blob.");
    const std::int64_t row = TRecordLayout::RowKey(record);
    std::optional<std::string> bytes;
    try {
        bytes = ReadBlob(row, fieldNo);
    } catch (const Exception& e) {
        return Failed(dbiErrDatabase, e.Message());
    }
    if (!bytes)
        return Failed(dbiErrRecDeleted, "O registro foi excluído por outro usuário.");
    blobs_[{row, fieldNo}] = std::move(*bytes);
    return dbiOk;
}

TDbiResult TCursorBase::GetBlobSize(const void* record, int fieldNo, std::uint32_t& size)
{
    size = 0;
    const auto open = blobs_.find({record != nullptr ? TRecordLayout::RowKey(record) : 0, fieldNo});
    if (record == nullptr || open == blobs_.end())
        return Failed(dbiErrBlobNotOpen, "O blob não está aberto.");
    size = static_cast<std::uint32_t>(open->second.size());
    return dbiOk;
}

TDbiResult TCursorBase::GetBlob(const void* record, int fieldNo, std::uint32_t offset, std::uint32_t length,
                                void* dest, std::uint32_t& read)
{
    read = 0;
    const auto open = blobs_.find({record != nullptr ? TRecordLayout::RowKey(record) : 0, fieldNo});
    if (record == nullptr || open == blobs_.end())
        return Failed(dbiErrBlobNotOpen, "O blob não está aberto.");
    const std::string& bytes = open->second;
    if (offset > bytes.size())
        return Failed(dbiErrInvalidBlobOffset, "Posição além do fim do blob.");
    read = std::min<std::uint32_t>(length, static_cast<std::uint32_t>(bytes.size() - offset));
    if (read > 0 && dest != nullptr)
        std::memcpy(dest, bytes.data() + offset, read);
    return read < length ? dbiErrEndOfBlob : dbiOk;
}

TDbiResult TCursorBase::FreeBlob(const void* record, int fieldNo)
{
    if (record == nullptr || blobs_.erase({TRecordLayout::RowKey(record), fieldNo}) == 0)
        return Failed(dbiErrBlobNotOpen, "O blob não está aberto.");
    return dbiOk;
}

}  // namespace plat

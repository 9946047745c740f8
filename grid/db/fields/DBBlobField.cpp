#include "grid/db/fields/DBBlobField.h"

#include <array>
#include <cstdint>

#include "grid/db/cursor/fields/DBBlobStream.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Picture.h"

namespace grid {

namespace {

constexpr std::int64_t GraphicHeaderSize = 8;
constexpr std::uint16_t GraphicHeaderType = 0x0100;

unsigned ReadLittleEndian(const std::uint8_t* bytes, int count)
{
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

std::string BitmapBytes(const plat::TBitmap& bitmap)
{
    plat::TMemoryStream stream;
    bitmap.SaveToStream(stream);
    return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

}  // namespace

std::string TtsDBBlobField::GetAsString() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsString();
    TtsDBBlobStream blob(const_cast<TtsDBBlobField&>(*this), 0);
    std::string bytes;
    char chunk[4096];
    for (std::int64_t n = blob.Read(chunk, sizeof chunk); n > 0; n = blob.Read(chunk, sizeof chunk))
        bytes.append(chunk, static_cast<std::size_t>(n));
    return bytes;
}

plat::Variant TtsDBBlobField::GetAsVariant() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsVariant();
    return IsNull() ? plat::Variant::Null() : plat::Variant(GetAsString());
}

void TtsDBBlobField::ReadStream(plat::TStream& stream) const
{
    const std::string bytes = GetAsString();
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
}

void TtsDBBlobField::LoadBitmap(plat::TBitmap& bitmap) const
{
    plat::TMemoryStream stream;
    ReadStream(stream);
    const std::int64_t size = stream.Size();
    if (size >= GraphicHeaderSize) {
        std::array<std::uint8_t, GraphicHeaderSize> header{};
        stream.ReadBuffer(header.data(), GraphicHeaderSize);
        const unsigned count = ReadLittleEndian(header.data(), 2);
        const unsigned type = ReadLittleEndian(header.data() + 2, 2);
        const unsigned rest = ReadLittleEndian(header.data() + 4, 4);
        const bool hasHeader = count == 1 && type == GraphicHeaderType && rest == size - GraphicHeaderSize;
        stream.SetPosition(hasHeader ? GraphicHeaderSize : 0);
    }
    bitmap.LoadFromStream(stream);
}

void TtsDBBlobField::LoadStrings(plat::TStrings& strings) const
{
    plat::TMemoryStream stream;
    ReadStream(stream);
    strings.LoadFromStream(stream);
}

void TtsDBBlobField::AssignTo(plat::TPersistent& destination) const
{
    if (auto* bitmap = dynamic_cast<plat::TBitmap*>(&destination)) {
        LoadBitmap(*bitmap);
    } else if (auto* picture = dynamic_cast<plat::TPicture*>(&destination)) {
        plat::TBitmap loaded;
        LoadBitmap(loaded);
        picture->SetImage(loaded.Image());
    } else if (auto* strings = dynamic_cast<plat::TStrings*>(&destination)) {
        LoadStrings(*strings);
    } else {
        throw plat::EConvertError("Não é possível copiar o campo " + GetFieldName() + " para este objeto.");
    }
}

void TtsDBBlobField::Assign(const plat::TPersistent* source)
{
    if (!StartEdit())
        return;
    if (source == nullptr) {
        Field().Clear();
    } else if (const auto* blob = dynamic_cast<const TtsDBBlobField*>(source)) {
        AssignBlob(*blob);
    } else if (const auto* bitmap = dynamic_cast<const plat::TBitmap*>(source)) {
        WriteBlob(BitmapBytes(*bitmap));
    } else if (const auto* picture = dynamic_cast<const plat::TPicture*>(source)) {
        plat::TBitmap copy;
        copy.SetImage(picture->Image());
        WriteBlob(BitmapBytes(copy));
    } else if (const auto* strings = dynamic_cast<const plat::TStrings*>(source)) {
        WriteBlob(strings->Text());
    } else {
        throw plat::EConvertError("Não é possível copiar este objeto para o campo " + GetFieldName() + ".");
    }
}

void TtsDBBlobField::AssignBlob(const TtsDBBlobField& source)
{
    WriteBlob(source.GetAsString());
}

// An empty blob is stored as no value, as the class library stores it.
void TtsDBBlobField::WriteBlob(const std::string& bytes)
{
    if (bytes.empty())
        Field().Clear();
    else
        Field().SetValue(plat::Variant(bytes));
}

}  // namespace grid

#include "platform/ui/graphics/Bitmap.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/ui/graphics/DeviceContext.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/graphics/Raster.h"

namespace plat {

namespace {

constexpr int kFileHeaderSize = 14;

std::uint32_t ReadLE32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Compressed pixels (RLE) may skip up to 255 x 255 pixels in one 4-byte step; an image
// larger than that allows for its bytes cannot be a bitmap anyone wrote.
constexpr std::int64_t kMaxPixelsPerCompressedByte = 255 * 255 / 4;

std::int32_t ReadLE32Signed(const unsigned char* p) { return static_cast<std::int32_t>(ReadLE32(p)); }

// True when the bitmap's header asks for no more pixels than its bytes can give: the
// decoder sizes the image by the header alone, so a few bytes claiming millions of
// pixels would cost that much memory and time.
bool PixelsFitTheBytes(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::int64_t size = bytes.size();
    if (size < kFileHeaderSize + 16)
        return true;  // too short to describe an image; the decoder refuses it
    const std::int64_t pixelsAt = ReadLE32(data + 10);
    const std::uint32_t infoSize = ReadLE32(data + kFileHeaderSize);
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (infoSize == 12) {  // the old OS/2 header: 16-bit sizes
        width = static_cast<std::int16_t>(data[18] | (data[19] << 8));
        height = static_cast<std::int16_t>(data[20] | (data[21] << 8));
        bitsPerPixel = data[24] | (data[25] << 8);
    } else {
        if (size < kFileHeaderSize + 20)
            return true;
        width = ReadLE32Signed(data + 18);
        height = ReadLE32Signed(data + 22);
        bitsPerPixel = data[28] | (data[29] << 8);
        compression = size >= kFileHeaderSize + 20 ? ReadLE32(data + 30) : 0;
    }
    width = std::abs(width);
    height = std::abs(height);
    const std::int64_t pixelBytes = std::max<std::int64_t>(0, size - pixelsAt);
    if (compression == 1 || compression == 2)  // RLE8, RLE4
        return height == 0 || width <= std::max<std::int64_t>(pixelBytes, 1) * kMaxPixelsPerCompressedByte / height;
    const std::int64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    return height == 0 || stride <= pixelBytes / height;
}

QImage Decode(const QByteArray& bytes)
{
    if (!PixelsFitTheBytes(bytes))
        throw EInvalidGraphic("Imagem inválida: os pontos não cabem no tamanho declarado.");
    QImage image;
    if (bytes.size() < kFileHeaderSize || bytes[0] != 'B' || bytes[1] != 'M' || !image.loadFromData(bytes, "BMP"))
        throw EInvalidGraphic("Imagem inválida.");
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TBitmap::TBitmap() : dc_(std::make_unique<TDeviceContext>())
{
    dc_->image = &image_;
}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height())
        return;
    if (width == 0 || height == 0) {
        image_ = QImage();
    } else {
        QImage next(width, height, QImage::Format_RGB32);
        next.fill(0xFFFFFFFFu);
        if (!image_.isNull())
            for (int y = 0; y < std::min(height, image_.height()); ++y)
                std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), std::min(width, image_.width()),
                            reinterpret_cast<QRgb*>(next.scanLine(y)));
        image_ = std::move(next);
    }
    Changed();
}

TCanvas& TBitmap::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        canvas_->SetHandle(dc_.get());
    }
    return *canvas_;
}

TColor TBitmap::TransparentColor() const
{
    if (transparentMode_ == tmFixed && transparentColor_ != clDefault)
        return transparentColor_;
    if (Empty())
        return clDefault;
    return raster::ToColorRef(image_.pixel(0, image_.height() - 1) & 0xFFFFFF);
}

void TBitmap::SetTransparentColor(TColor color)
{
    transparentColor_ = color;
    transparentMode_ = color == clDefault ? tmAuto : tmFixed;
}

void TBitmap::LoadFromFile(const std::string& fileName)
{
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(file);
}

void TBitmap::SaveToFile(const std::string& fileName) const
{
    SaveFile(fileName, [this](TStream& file) { SaveToStream(file); });
}

void TBitmap::LoadFromStream(TStream& stream)
{
    const std::int64_t available = stream.Size() - stream.Position();
    if (available <= 0) {
        SetImage(QImage());
        return;
    }
    std::array<unsigned char, kFileHeaderSize> header{};
    if (available < kFileHeaderSize)
        throw EInvalidGraphic("Imagem inválida.");
    stream.ReadBuffer(header.data(), kFileHeaderSize);
    // The file header says how long the bitmap is; what follows it is not ours.
    const std::int64_t total = ReadLE32(header.data() + 2);
    if (header[0] != 'B' || header[1] != 'M' || total < kFileHeaderSize || total - kFileHeaderSize > available)
        throw EInvalidGraphic("Imagem inválida.");
    QByteArray bytes(static_cast<qsizetype>(total), '\0');
    std::copy(header.begin(), header.end(), bytes.begin());
    stream.ReadBuffer(bytes.data() + kFileHeaderSize, total - kFileHeaderSize);
    SetImage(Decode(bytes));
}

void TBitmap::SaveToStream(TStream& stream) const
{
    if (Empty())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(image_.convertToFormat(QImage::Format_RGB888)))
        throw EWriteError("Não foi possível gravar a imagem.");
    stream.WriteBuffer(bytes.constData(), bytes.size());
}

void TBitmap::Assign(const TPersistent* source)
{
    if (source == nullptr) {
        SetImage(QImage());
        return;
    }
    if (const auto* other = dynamic_cast<const TBitmap*>(source)) {
        transparent_ = other->transparent_;
        transparentMode_ = other->transparentMode_;
        transparentColor_ = other->transparentColor_;
        SetImage(other->image_);
        return;
    }
    if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        SetImage(picture->Image());
        return;
    }
    TPersistent::Assign(source);
}

void TBitmap::SetImage(const QImage& image)
{
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    Changed();
}

void TBitmap::Changed()
{
    if (OnChange)
        OnChange(this);
}

}  // namespace plat

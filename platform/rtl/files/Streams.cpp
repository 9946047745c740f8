#include "platform/rtl/files/Streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/SystemErrors.h"

namespace plat {

namespace {

std::string FileWriteError(const std::string& fileName, int error)
{
    return "Não foi possível gravar o arquivo \"" + fileName + "\". " + SystemErrorText(error);
}

}  // namespace

std::int64_t TStream::Size()
{
    const std::int64_t pos = Seek(0, TSeekOrigin::soCurrent);
    const std::int64_t end = Seek(0, TSeekOrigin::soEnd);
    Seek(pos, TSeekOrigin::soBeginning);
    return end;
}

void TStream::ReadBuffer(void* buffer, std::int64_t count)
{
    if (count != 0 && Read(buffer, count) != count)
        throw EReadError("Erro de leitura: os dados terminaram antes do esperado.");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count)
{
    if (count != 0 && Write(buffer, count) != count) {
        // A write larger than a file's buffer goes to the file at once and fails there
        // (a full disk, a file-size limit): the error names the file and the reason.
        if (const auto* file = dynamic_cast<const TFileStream*>(this))
            throw EWriteError(FileWriteError(file->FileName(), errno));
        throw EWriteError("Erro de gravação: os dados não foram gravados por inteiro.");
    }
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count)
{
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min<std::int64_t>(count, 65536)));
    std::int64_t left = count;
    while (left > 0) {
        const std::int64_t n = std::min<std::int64_t>(left, static_cast<std::int64_t>(buffer.size()));
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return count;
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count)
{
    if (count <= 0 || position_ >= Size())
        return 0;
    const std::int64_t n = std::min(count, Size() - position_);
    std::memcpy(buffer, data_.data() + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    const std::int64_t end = position_ + count;
    if (end > Size())
        data_.resize(static_cast<std::size_t>(end));
    std::memcpy(data_.data() + position_, buffer, static_cast<std::size_t>(count));
    position_ = end;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    std::int64_t base = 0;
    if (origin == TSeekOrigin::soCurrent)
        base = position_;
    else if (origin == TSeekOrigin::soEnd)
        base = Size();
    position_ = std::max<std::int64_t>(0, base + offset);
    return position_;
}

void TMemoryStream::SetSize(std::int64_t size)
{
    data_.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, size)));
    position_ = std::min(position_, Size());
}

void TMemoryStream::Clear()
{
    data_.clear();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    source.SetPosition(0);
    const std::int64_t n = source.Size();
    data_.resize(static_cast<std::size_t>(n));
    source.ReadBuffer(data_.data(), n);
    position_ = 0;
}

void TMemoryStream::SaveToStream(TStream& dest) const { dest.WriteBuffer(data_.data(), Size()); }

std::int64_t TMemoryStream::Size() const { return static_cast<std::int64_t>(data_.size()); }
std::int64_t TMemoryStream::Size() { return static_cast<std::int64_t>(data_.size()); }

void TMemoryStream::LoadFromFile(const std::string& fileName)
{
    TFileStream f(fileName, fmOpenRead);
    LoadFromStream(f);
}

void TMemoryStream::SaveToFile(const std::string& fileName) const
{
    SaveFile(fileName, [this](TStream& file) { SaveToStream(file); });
}

TFileStream::TFileStream(const std::string& fileName, unsigned mode) : fileName_(fileName)
{
    if (mode == fmCreate) {
        file_ = std::fopen(fileName.c_str(), "w+b");
        if (file_ == nullptr)
            throw EFCreateError("Não foi possível criar o arquivo \"" + fileName + "\". " + SystemErrorText(errno));
        return;
    }
    const unsigned access = mode & 0x3u;
    file_ = std::fopen(fileName.c_str(), access == fmOpenRead ? "rb" : "r+b");
    if (file_ == nullptr)
        throw EFOpenError("Não foi possível abrir o arquivo \"" + fileName + "\". " + SystemErrorText(errno));
}

TFileStream::TFileStream(std::FILE* file, std::string fileName) : fileName_(std::move(fileName)), file_(file) {}

TFileStream::~TFileStream() { Discard(); }

void TFileStream::Discard()
{
    if (file_ != nullptr)
        std::fclose(file_);
    file_ = nullptr;
}

void TFileStream::Close() { CloseChecked(false); }

void TFileStream::CloseSynced() { CloseChecked(true); }

void TFileStream::CloseChecked(bool sync)
{
    if (file_ == nullptr)
        return;
    // Every step runs even after one failed, so the file is closed whatever happens.
    bool ok = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    int error = ok ? 0 : errno;
    if (ok && sync && ::fsync(fileno(file_)) != 0 && errno != EINVAL && errno != EROFS) {
        // EINVAL / EROFS: a device or pipe that cannot be synced; its bytes were still written.
        ok = false;
        error = errno;
    }
    if (std::fclose(file_) != 0 && ok) {
        ok = false;
        error = errno;
    }
    file_ = nullptr;
    if (!ok)
        throw EWriteError(FileWriteError(fileName_, error));
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count)
{
    if (count <= 0 || file_ == nullptr)
        return 0;
    return static_cast<std::int64_t>(std::fread(buffer, 1, static_cast<std::size_t>(count), file_));
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0 || file_ == nullptr)
        return 0;
    return static_cast<std::int64_t>(std::fwrite(buffer, 1, static_cast<std::size_t>(count), file_));
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    const int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET : origin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
    if (file_ == nullptr || fseeko(file_, static_cast<off_t>(offset), whence) != 0)
        return -1;
    return static_cast<std::int64_t>(ftello(file_));
}

void TFileStream::SetSize(std::int64_t size)
{
    if (file_ == nullptr || std::fflush(file_) != 0 || ftruncate(fileno(file_), static_cast<off_t>(size)) != 0)
        throw EWriteError("Não foi possível mudar o tamanho do arquivo \"" + fileName_ + "\". " + SystemErrorText(errno));
    if (Position() > size)
        Seek(size, TSeekOrigin::soBeginning);
}

}  // namespace plat

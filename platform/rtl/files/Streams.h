#pragma once
// Byte streams of the class library: the abstract stream with its exact-size
// reads and writes, a stream held in memory and a stream over a file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/rtl/objects/Component.h"

namespace plat {

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
    // Reads or writes up to count bytes and returns how many it did.
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

    std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(std::int64_t pos) { Seek(pos, TSeekOrigin::soBeginning); }
    virtual std::int64_t Size();
    virtual void SetSize(std::int64_t size) = 0;

    // Exactly count bytes, or EReadError / EWriteError.
    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    // Copies count bytes from source (all of it from its start when count is 0).
    std::int64_t CopyFrom(TStream& source, std::int64_t count);
};

class TMemoryStream : public TStream {
public:
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override;
    std::int64_t Size() const;
    void SetSize(std::int64_t size) override;

    void Clear();
    const std::uint8_t* Memory() const { return data_.data(); }
    std::uint8_t* Memory() { return data_.data(); }
    const std::vector<std::uint8_t>& Bytes() const { return data_; }
    void LoadFromStream(TStream& source);
    void SaveToStream(TStream& dest) const;
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

private:
    std::vector<std::uint8_t> data_;
    std::int64_t position_ = 0;
};

// Open modes of the class library; the share modes have no meaning here.
enum TFileMode : unsigned {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmCreate = 0xFF00,
};

class TFileStream : public TStream {
public:
    // EFOpenError / EFCreateError when the file cannot be opened or made.
    TFileStream(const std::string& fileName, unsigned mode);
    // Closes without a word; a writer calls Close first to learn whether its bytes landed.
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    // Flushes and closes the file: EWriteError when a buffered write or the close failed
    // (a full disk, a file-size limit), which a write into the buffer cannot tell.
    void Close();

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    void SetSize(std::int64_t size) override;
    const std::string& FileName() const { return fileName_; }

protected:
    // Takes over an open file; fileName names it in errors.
    TFileStream(std::FILE* file, std::string fileName);
    // Close that also forces the bytes to the disk before the file is closed.
    void CloseSynced();
    // Closes without checking, for a file about to be thrown away.
    void Discard();

private:
    void CloseChecked(bool sync);

    std::string fileName_;
    std::FILE* file_ = nullptr;
};

}  // namespace plat

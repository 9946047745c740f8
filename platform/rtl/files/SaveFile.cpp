// A save goes to "<target>.tmp<random>" in the target's own folder (a rename works only
// within one file system), made with O_EXCL so two saves never share it and with the
// process's umask like any new file; an existing target's permissions carry over.
// Symbolic links are followed, so the file they point at is the one replaced.
#include "platform/rtl/files/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/SystemErrors.h"

namespace plat {

namespace {

[[noreturn]] void CannotCreate(const std::string& fileName, int error)
{
    throw EFCreateError("Não foi possível criar o arquivo \"" + fileName + "\". " + SystemErrorText(error));
}

std::string ResolvedTarget(const std::string& fileName)
{
    char* real = ::realpath(fileName.c_str(), nullptr);
    if (real == nullptr)
        return fileName;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

std::string RandomSuffix()
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::minstd_rand random(std::random_device{}());
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += kChars[random() % (sizeof kChars - 1)];
    return suffix;
}

}  // namespace

// ---------------------------------------------------------------------------
// The stream

struct TSaveFileStream::Opened {
    std::string target;
    std::string temp;  // empty when writing in place
    std::FILE* file = nullptr;
};

TSaveFileStream::Opened TSaveFileStream::Open(const std::string& fileName)
{
    struct stat existing {};
    const bool exists = ::stat(fileName.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        std::FILE* file = std::fopen(fileName.c_str(), "wb");
        if (file == nullptr)
            CannotCreate(fileName, errno);
        return {fileName, {}, file};
    }
    Opened save{ResolvedTarget(fileName), {}, nullptr};
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        save.temp = save.target + ".tmp" + RandomSuffix();
        fd = ::open(save.temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            CannotCreate(fileName, errno);
    }
    if (exists)
        (void)::fchmod(fd, existing.st_mode & 07777);
    save.file = ::fdopen(fd, "w+b");
    if (save.file == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlink(save.temp.c_str());
        CannotCreate(fileName, error);
    }
    return save;
}

TSaveFileStream::TSaveFileStream(const std::string& fileName)
    : TSaveFileStream(fileName, Open(fileName))
{
}

TSaveFileStream::TSaveFileStream(const std::string& fileName, Opened opened)
    : TFileStream(opened.file, fileName), target_(std::move(opened.target)), temp_(std::move(opened.temp))
{
}

TSaveFileStream::~TSaveFileStream()
{
    if (committed_)
        return;
    Discard();
    if (!temp_.empty())
        ::unlink(temp_.c_str());
}

void TSaveFileStream::Commit()
{
    if (committed_)
        return;
    committed_ = true;
    if (temp_.empty()) {
        Close();
        return;
    }
    try {
        CloseSynced();
    } catch (const EWriteError&) {
        ::unlink(temp_.c_str());
        throw;
    }
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp_.c_str());
        throw EWriteError("Não foi possível gravar o arquivo \"" + FileName() + "\". " + SystemErrorText(error));
    }
}

// ---------------------------------------------------------------------------
// Saving through a callback

void SaveFile(const std::string& fileName, const std::function<void(TStream&)>& write)
{
    TSaveFileStream file(fileName);
    write(file);
    file.Commit();
}

std::string SaveErrorReason(const std::exception& error)
{
    // Every file error of the stream and the save reads "... file \"<name>\". <reason>".
    const std::string text = error.what();
    const std::size_t end = text.rfind("\". ");
    return end == std::string::npos ? text : text.substr(end + 3);
}

}  // namespace plat

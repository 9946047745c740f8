#pragma once
// A folder of a test's own below the system's temporary folder (TMPDIR when set),
// made with a unique name and removed with everything in it when the object goes,
// also when the test failed. Held in a function-local static, it serves a whole
// test program and goes when the program ends. Header only, so the tests of every
// folder can use it.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

class TScopedTempFolder {
public:
    // prefix: the start of the folder's name, as "torvane-odbc".
    explicit TScopedTempFolder(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        path_ = pattern;
    }
    // The folder at exactly this path, made when missing: for a name that other code of
    // the process must find on its own.
    struct Exact {};
    TScopedTempFolder(Exact, const std::filesystem::path& path) : path_(path)
    {
        std::filesystem::create_directories(path_);
    }
    ~TScopedTempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TScopedTempFolder(const TScopedTempFolder&) = delete;
    TScopedTempFolder& operator=(const TScopedTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // A file in the folder.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport

// The libFuzzer entry point shared by every target, and the shared helpers. Under
// libFuzzer an exception other than the project's own escapes and is reported as a
// crash; the replay program (ReplayMain.cpp) calls the same entry point.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "platform/rtl/Exceptions.h"

namespace fuzz {

// ---------------------------------------------------------------------------
// Scratch files

namespace {

struct Scratch {
    std::string path;
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "torvane-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern;
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& ScratchFolder()
{
    static const Scratch scratch;
    return scratch.path;
}

std::string WriteScratchFile(const std::string& name, std::string_view bytes)
{
    const std::string path = ScratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write the scratch file %s\n", path.c_str());
        std::abort();
    }
    return path;
}

// ---------------------------------------------------------------------------
// Verdicts

namespace {

std::string& Verdict()
{
    static std::string verdict;
    return verdict;
}

}  // namespace

void Report(std::string_view result) { Verdict() = "read " + std::to_string(std::hash<std::string_view>{}(result)); }

const std::string& LastVerdict() { return Verdict(); }

void DefaultOption(int* argc, char*** argv, const char* option)
{
#ifdef TORVANE_LIBFUZZER
    const std::string_view given(option);
    const std::string_view name = given.substr(0, given.find('=') + 1);
    for (int i = 1; i < *argc; ++i)
        if (std::string_view((*argv)[i]).substr(0, name.size()) == name)
            return;
    // libFuzzer reads the command line after this returns and keeps using it, so the
    // longer one lives as long as the process.
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.push_back(const_cast<char*>(option));
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
#else
    (void)argc;
    (void)argv;
    (void)option;
#endif
}

void Check(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz

// ---------------------------------------------------------------------------
// Entry point

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Verdict() = "read";
    try {
        fuzz::FuzzOne(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const plat::Exception& e) {
        // The reader refused the input with the project's own error: a proper answer.
        fuzz::Verdict() = std::string("refused ") + e.what();
        std::replace(fuzz::Verdict().begin(), fuzz::Verdict().end(), '\n', ' ');
    }
    return 0;
}

// The fuzz targets' own main in a build without libFuzzer: every argument is a file
// or a folder of files (taken in name order), each fed once to the target. Exits 0
// when every input gave a result or the project's own error; anything else ends the
// program as libFuzzer would, so ctest sees the failure. With -verdicts first it
// prints each input's verdict (what FuzzTarget.h's LastVerdict says) after its name,
// so that a run of many inputs can be set beside runs of each alone.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined only by targets that need set-up, as libFuzzer allows.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& argument)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(argument)) {
        for (const auto& entry : std::filesystem::directory_iterator(argument))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(argument);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize != nullptr)
        LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    int first = 1;
    const bool verdicts = argc > 1 && std::string(argv[1]) == "-verdicts";
    if (verdicts)
        ++first;
    for (int i = first; i < argc; ++i) {
        if (!std::filesystem::exists(argv[i])) {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
        for (const auto& file : InputsOf(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            if (verdicts)
                std::printf("%s\t%s\n", file.string().c_str(), fuzz::LastVerdict().c_str());
            ++count;
        }
    }
    std::printf("%d inputs replayed\n", count);
    return 0;
}

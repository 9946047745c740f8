#pragma once
// What each fuzz target provides and the helpers they share. A target defines FuzzOne,
// which feeds one input to one reader; the entry point around it counts the project's
// own errors (plat::Exception and its kin) as a proper answer to bad bytes, so only a
// crash, a sanitizer finding, a hang or any other exception is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Feeds one input to the target's reader.
void FuzzOne(std::string_view input);

// A folder of this process for readers that take file names, made on first use and
// removed when the process ends.
const std::string& ScratchFolder();
// Writes bytes to name in the scratch folder and answers the file's path.
std::string WriteScratchFile(const std::string& name, std::string_view bytes);

// Stops the process as a finding when a property of the reader does not hold.
void Check(bool condition, const char* what);

// What a target's reader made of an input it took (e.g. the object written out
// again), so that the replay can tell two readings of one input apart.
void Report(std::string_view result);
// What the last input gave: the project's error that refused it, or what the
// target reported of it.
const std::string& LastVerdict();

// Under libFuzzer, adds option (such as "-entropic=0") to the command line unless the
// command line names that option itself: a target's own default, called from its
// LLVMFuzzerInitialize. The replay program takes no options and is left as it is.
void DefaultOption(int* argc, char*** argv, const char* option);

}  // namespace fuzz

// A target that needs set-up (an application object, a table to bind to) defines
//   extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
// run once before the first input by libFuzzer and by the replay program alike.

#pragma once
// Writes the complete demo program folder: "Vazel.mdb", "Dados.mdb", the map
// folder "bd" and the pictures of the splash and About windows. The same seed and
// profile always write the same bytes. A run that fails leaves the folder as it found
// it: nothing it made stays, an earlier file of the same name stays whole.
#include <cstdint>
#include <filesystem>

#include "demo/Profile.h"

namespace demo {

inline constexpr const char* DatabaseFile = "Vazel.mdb";
inline constexpr const char* TemplateFile = "Dados.mdb";
inline constexpr const char* MapFolder = "bd";

void GenerateProgramFolder(const std::filesystem::path& folder, std::uint64_t seed, const Profile& profile);

}  // namespace demo

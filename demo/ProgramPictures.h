#pragma once
// The pictures of the splash window (522 x 375, the window's own size) and of
// the About window, drawn from the demo map.
#include <filesystem>

#include "demo/Geography.h"
#include "demo/Picture.h"

namespace demo {

inline constexpr int SplashWidth = 522;
inline constexpr int SplashHeight = 375;
inline constexpr int AboutWidth = 240;
inline constexpr int AboutHeight = 180;

inline constexpr const char* SplashFile = "splash.jpg";
inline constexpr const char* AboutFile = "sobre.jpg";

Picture DrawSplash(const Geography& geo);
Picture DrawAbout(const Geography& geo);

void WritePictures(const std::filesystem::path& folder, const Geography& geo);

}  // namespace demo

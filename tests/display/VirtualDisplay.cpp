// The display the tests run on. Under ctest a fixture has started Xvfb with
// openbox (display-start.sh) and names its folder in TORVANE_DISPLAY_FOLDER; the
// binary run by hand starts its own display the same way and stops it at the end,
// or, when it crashes, a watcher the start script leaves stops it.
// Either way the Qt application, made only when the first test needs it, finds
// DISPLAY and the X11 platform set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace display {
namespace {

namespace fs = std::filesystem;

class VirtualDisplay : public ::testing::Environment {
public:
    void SetUp() override
    {
        fs::path folder;
        if (const char* given = std::getenv("TORVANE_DISPLAY_FOLDER"); given != nullptr && *given != '\0')
            folder = given;
        if (folder.empty() || !fs::exists(folder / "display")) {
            own_ = fs::temp_directory_path() / ("torvane-display-" + std::to_string(::getpid()));
            // The display goes with this process also when it crashes (the script's watcher).
            const std::string start = std::string(TORVANE_DISPLAY_SCRIPTS) + "/display-start.sh '" + own_.string() +
                                      "' " + std::to_string(::getpid());
            if (std::system(start.c_str()) != 0)
                GTEST_SKIP() << "no virtual display could be started (Xvfb and openbox; scripts/setup installs them)";
            folder = own_;
        }
        std::ifstream in(folder / "display");
        std::string name;
        std::getline(in, name);
        ASSERT_FALSE(name.empty()) << "the display folder " << folder << " names no display";
        ::setenv("DISPLAY", name.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        // Qt's accessibility bridge and the desktop's session would only slow each start.
        ::setenv("QT_ACCESSIBILITY", "0", 1);
        ::setenv("NO_AT_BRIDGE", "1", 1);
    }

    void TearDown() override
    {
        if (own_.empty())
            return;
        const std::string stop = std::string(TORVANE_DISPLAY_SCRIPTS) + "/display-stop.sh '" + own_.string() + "'";
        static_cast<void>(std::system(stop.c_str()));
    }

private:
    fs::path own_;
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new VirtualDisplay);

}  // namespace
}  // namespace display

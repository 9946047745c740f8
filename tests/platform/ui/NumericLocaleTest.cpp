// The program on a desktop whose locale writes numbers with a comma: the Qt application
// hands that locale to the C library, whose conversions the program's own number
// reading and SQL text rest on. The check runs in a process of its own started under
// a Brazilian locale built for the test, since a locale is taken when the application
// is made, once per process.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Application.h"

namespace plat::test {
namespace {

constexpr const char* kChild = "TORVANE_LOCALE_CHILD";

// Builds pt_BR.UTF-8 into a folder of the test's own; empty when the machine cannot.
std::string BrazilianLocaleFolder()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "torvane-locale-test";
    std::filesystem::create_directories(folder);
    if (!std::filesystem::exists(folder / "pt_BR.UTF-8")) {
        const std::string command = "localedef -i pt_BR -f UTF-8 '" + (folder / "pt_BR.UTF-8").string() + "' >/dev/null 2>&1";
        static_cast<void>(std::system(command.c_str()));
    }
    return std::filesystem::exists(folder / "pt_BR.UTF-8") ? folder.string() : std::string();
}

TEST(NumericLocaleTest, ABrazilianDesktopLeavesTheProgramReadingAndWritingNumbersAsItDoesElsewhere)
{
    if (std::getenv(kChild) == nullptr) {
        const std::string folder = BrazilianLocaleFolder();
        ASSERT_FALSE(folder.empty()) << "localedef could not build pt_BR.UTF-8";
        const std::string command = std::string("LOCPATH='") + folder + "' LC_ALL=pt_BR.UTF-8 " + kChild +
                                    "=1 QT_QPA_PLATFORM=offscreen '" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                    "' --gtest_filter=" +
                                    "NumericLocaleTest.ABrazilianDesktopLeavesTheProgramReadingAndWritingNumbersAsItDoesElsewhere";
        EXPECT_EQ(std::system(command.c_str()), 0) << "the check under the Brazilian locale failed (its output is above)";
        return;
    }
    Application();
    // The desktop's locale was taken: the test would prove nothing otherwise.
    ASSERT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "pt_BR.UTF-8");

    double value = 0;
    EXPECT_TRUE(TryStrToFloat("1,5", value));
    EXPECT_DOUBLE_EQ(value, 1.5);
    EXPECT_DOUBLE_EQ(StrToFloat("2106,6"), 2106.6);
    EXPECT_EQ(FloatToStr(1.5), "1,5");
    char sql[32];
    std::snprintf(sql, sizeof sql, "%g", 8.6);
    EXPECT_STREQ(sql, "8.6");
}

}  // namespace
}  // namespace plat::test

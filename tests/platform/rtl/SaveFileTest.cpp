// Saves onto a full disk and past a file-size limit: each saver must raise an error and,
// when replacing a file, leave the previous one exactly as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/text/StringList.h"
#include "tests/platform/rtl/FileSizeLimit.h"

using namespace plat;

namespace {

std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// About 1.8 KB of "key=value" lines, a text each saver can write.
std::string LongText(char fill)
{
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "chave" + std::to_string(i) + "=" + std::string(20, fill) + "\n";
    return text;
}

struct Saver {
    const char* name;
    std::function<void(const std::string& path, const std::string& text)> save;
};

const Saver kSavers[] = {
    {"string list",
     [](const std::string& path, const std::string& text) {
         TStringList list;
         list.SetText(text);
         list.SaveToFile(path);
     }},
    {"memory stream",
     [](const std::string& path, const std::string& text) {
         TMemoryStream stream;
         stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
         stream.SaveToFile(path);
     }},
    {"ini file",
     [](const std::string& path, const std::string& text) {
         TIniFile ini(path);
         ini.WriteString("Geral", "Texto", text.substr(0, text.find('\n')) + std::to_string(text.size()));
         for (int i = 0; i < 60; ++i)
             ini.WriteString("Lista", "k" + std::to_string(i), std::string(20, text[7]));
     }},
};

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("torvane_save_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
    }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(SaveFileTest, ASaveOntoAFullDeviceIsAnError)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    for (const Saver& saver : kSavers) {
        if (std::string(saver.name) == "ini file")
            continue;  // an ini file is read back before it is written; /dev/full reads as zeros
        EXPECT_THROW(saver.save("/dev/full", "a line\n"), EWriteError) << saver.name;
    }
}

TEST_F(SaveFileTest, ASaveBeyondTheFileSizeLimitFailsAndKeepsThePreviousFile)
{
    for (const Saver& saver : kSavers) {
        const std::filesystem::path path = dir_ / (std::string(saver.name) + ".txt");
        saver.save(path.string(), LongText('a'));
        const std::string before = Contents(path);
        ASSERT_GT(before.size(), 1024u) << saver.name;
        {
            const test::FileSizeLimit limit(1024);
            EXPECT_THROW(saver.save(path.string(), LongText('b')), Exception) << saver.name;
        }
        EXPECT_EQ(Contents(path), before) << saver.name;
    }
    // No temporary file is left beside the targets.
    EXPECT_EQ(FilesInFolder(), std::size(kSavers));
}

TEST_F(SaveFileTest, ASaveReplacesTheFileWholeAndKeepsItsPermissions)
{
    const std::filesystem::path path = dir_ / "dados.csv";
    std::ofstream(path) << "antigo\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    const std::filesystem::path link = dir_ / "atalho.csv";
    std::filesystem::create_symlink(path, link);

    TStringList lines;
    lines.Add("novo");
    lines.SaveToFile(link.string());

    EXPECT_EQ(Contents(path), "novo\n");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(SaveFileTest, AnUncommittedSaveLeavesNothingBehind)
{
    const std::filesystem::path path = dir_ / "parcial.bin";
    std::ofstream(path) << "inteiro";
    try {
        SaveFile(path.string(), [](TStream& stream) {
            stream.WriteBuffer("meio", 4);
            throw EAbort("interrompido");
        });
        FAIL() << "the writer's error was swallowed";
    } catch (const EAbort&) {
    }
    EXPECT_EQ(Contents(path), "inteiro");
    EXPECT_EQ(FilesInFolder(), 1u);
    EXPECT_THROW(SaveFile((dir_ / "falta" / "x.bin").string(), [](TStream&) {}), EFCreateError);
}

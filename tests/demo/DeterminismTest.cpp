// The same seed must write the same bytes: the build regenerates the folder and
// the program compares against it, so any drift would show up as changed data.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "DemoFolderFixture.h"
#include "demo/ProgramFolder.h"

namespace demo::testing {
namespace {

std::map<std::string, std::string> ReadTree(const std::filesystem::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), root).generic_string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

// Runs the generator program with arguments; its exit code, -1 when it did not exit.
int RunGenerator(const std::string& arguments)
{
    const std::string command = std::string(TORVANE_DEMO_EXE) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ExpectSameTree(const std::map<std::string, std::string>& expected, const std::filesystem::path& root)
{
    const auto actual = ReadTree(root);
    ASSERT_EQ(actual.size(), expected.size()) << root;
    for (const auto& [name, bytes] : expected) {
        ASSERT_TRUE(actual.count(name)) << name;
        EXPECT_TRUE(bytes == actual.at(name)) << name << " differs in " << root;
    }
}

TEST(DemoFolderDeterminism, SameSeedWritesSameBytesAndAnotherSeedDoesNot)
{
    const auto again = FreshFolder("again");
    const auto other = FreshFolder("other");
    // Writing over an older folder must not leave traces of it either.
    GenerateProgramFolder(again, DefaultSeed + 1, SmallProfile());
    GenerateProgramFolder(again, DefaultSeed, SmallProfile());
    GenerateProgramFolder(other, DefaultSeed + 1, SmallProfile());

    const auto first = ReadTree(SmallFolder());
    const auto second = ReadTree(again);
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        ASSERT_TRUE(second.count(name)) << name;
        EXPECT_TRUE(bytes == second.at(name)) << name << " differs between two runs with the same seed";
    }
    const std::set<std::string> expected = {
        "Vazel.mdb", "Dados.mdb", "splash.jpg", "sobre.jpg"};
    for (const auto& name : expected)
        EXPECT_TRUE(first.count(name)) << name;
    for (const char* layer : {"bacias", "subbacias", "hidrografia", "pluviometricas"})
        for (const char* ext : {".shp", ".shx", ".dbf", ".cpg"})
            EXPECT_TRUE(first.count(std::string("bd/") + layer + ext)) << layer << ext;

    const auto different = ReadTree(other);
    EXPECT_FALSE(first.at("Vazel.mdb") == different.at("Vazel.mdb"));
    std::filesystem::remove_all(again);
    std::filesystem::remove_all(other);
}

// The build runs the program, each time in a new process: nothing of a run's
// memory or addresses may reach the files.
TEST(DemoFolderDeterminism, TheProgramWritesTheLibrarysBytesInEveryRun)
{
    const auto expected = ReadTree(SmallFolder());
    const auto byDefault = FreshFolder("program-default");
    const auto bySeed = FreshFolder("program-seed");
    ASSERT_EQ(RunGenerator(byDefault.string() + " --profile small"), 0);
    ASSERT_EQ(RunGenerator(bySeed.string() + " --seed " + std::to_string(DefaultSeed) + " --profile small"), 0);
    ExpectSameTree(expected, byDefault);
    ExpectSameTree(expected, bySeed);
    std::filesystem::remove_all(byDefault);
    std::filesystem::remove_all(bySeed);
}

TEST(DemoFolderDeterminism, TheProgramRefusesBadArgumentsAndWritesNothing)
{
    const auto out = FreshFolder("program-refused");
    const std::string folder = out.string();
    for (const std::string& arguments : {std::string(), std::string("--profile small"), folder + " --profile huge",
                                         folder + " --seed", folder + " --seed 12x", folder + " --seed -1",
                                         folder + " " + folder, folder + " --size 3"}) {
        EXPECT_EQ(RunGenerator(arguments), 2) << arguments;
        EXPECT_FALSE(std::filesystem::exists(out)) << arguments;
    }
}

}  // namespace
}  // namespace demo::testing

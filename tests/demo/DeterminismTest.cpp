// The same seed must write the same bytes: the build regenerates the folder and
// the program compares against it, so any drift would show up as changed data.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace demo::testing

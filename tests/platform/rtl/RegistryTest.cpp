#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rtl/files/Registry.h"

using namespace plat;

namespace {

class RegistryFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "torvane-reg-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        SetRegistryFolder(folder_);
    }
    void TearDown() override
    {
        SetRegistryFolder("");
        std::filesystem::remove_all(folder_);
    }
    std::string folder_;
};

}  // namespace

TEST_F(RegistryFolderFixture, BinaryAndStringValuesStayApart)
{
    const std::string layout("\x00\x01\xFFgrid\x7F", 8);
    {
        TRegistry reg;
        reg.SetLazyWrite(false);
        ASSERT_FALSE(reg.OpenKey("Software\\Torvane\\Grids", false));
        ASSERT_TRUE(reg.OpenKey("Software\\Torvane\\Grids", true));
        reg.WriteBinaryData("Layout", layout.data(), static_cast<int>(layout.size()));
        reg.WriteString("LayoutFile", "/home/ana/grade.lay");
        reg.WriteString("a/b", "one name, not two levels");
        reg.WriteInteger("Count", -12);
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder_) / "HKEY_CURRENT_USER.ini"));

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\software\\TORVANE\\grids", false));  // names ignore case
    EXPECT_EQ(reg.GetDataType("Layout"), TRegDataType::rdBinary);
    EXPECT_EQ(reg.GetDataType("layoutfile"), TRegDataType::rdString);
    EXPECT_EQ(reg.GetDataType("Count"), TRegDataType::rdInteger);
    EXPECT_EQ(reg.GetDataType("Missing"), TRegDataType::rdUnknown);
    EXPECT_EQ(reg.GetDataSize("Layout"), 8);
    EXPECT_EQ(reg.ReadBinary("Layout"), layout);
    EXPECT_EQ(reg.ReadString("LayoutFile"), "/home/ana/grade.lay");
    EXPECT_EQ(reg.ReadString("a/b"), "one name, not two levels");
    EXPECT_EQ(reg.ReadInteger("Count"), -12);
    EXPECT_THROW(reg.ReadString("Layout"), ERegistryException);
    EXPECT_THROW(reg.ReadBinary("LayoutFile"), ERegistryException);
    EXPECT_THROW(reg.ReadInteger("LayoutFile"), ERegistryException);
    char small[4];
    EXPECT_THROW(reg.ReadBinaryData("Layout", small, 4), ERegistryException);
    EXPECT_EQ(reg.ReadString("Missing"), "");
    EXPECT_EQ(reg.GetValueNames().size(), 4u);

    // Writing a string over the binary value changes its type.
    reg.WriteString("Layout", "now text");
    EXPECT_EQ(reg.GetDataType("Layout"), TRegDataType::rdString);
    EXPECT_TRUE(reg.DeleteValue("LAYOUT"));
    EXPECT_FALSE(reg.ValueExists("Layout"));
}

TEST_F(RegistryFolderFixture, KeysRootsAndReadOnlyAccess)
{
    TRegistry reg;
    reg.SetLazyWrite(false);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.CreateKey("\\Software\\Torvane"));
    ASSERT_TRUE(reg.OpenKey("Software", false));
    ASSERT_TRUE(reg.OpenKey("Torvane\\Sub", true));  // relative to the current key
    EXPECT_EQ(reg.CurrentPath(), "Software\\Torvane\\Sub");
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey("\\Software\\Torvane", false));
    EXPECT_EQ(reg.GetKeyNames(), (std::vector<std::string>{"Sub"}));
    EXPECT_TRUE(reg.KeyExists("\\Software\\Torvane\\Sub"));

    TRegistry user;  // another root, another file
    EXPECT_FALSE(user.KeyExists("\\Software\\Torvane"));

    TRegistry ro;
    ro.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(ro.OpenKeyReadOnly("Software\\Torvane"));
    EXPECT_THROW(ro.WriteString("x", "y"), ERegistryException);

    EXPECT_TRUE(reg.DeleteKey("\\Software\\Torvane"));
    EXPECT_FALSE(reg.KeyExists("\\Software\\Torvane\\Sub"));
    EXPECT_TRUE(reg.KeyExists("\\Software"));
    EXPECT_THROW(reg.SetRootKey(0x12345678u), ERegistryException);
}

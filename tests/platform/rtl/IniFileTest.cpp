#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/StringList.h"

using namespace plat;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("torvane_ini_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path() const { return (dir_ / "Torvane.ini").string(); }
    std::string Contents() const
    {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(IniFileTest, ReadsDefaultsWithoutCreatingTheFileAndCreatesItOnFirstWrite)
{
    TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString("ConectBD", "Nome", "padrão"), "padrão");
    EXPECT_EQ(ini.ReadInteger("ConectBD", "Tipo", -1), -1);
    EXPECT_TRUE(ini.ReadBool("ConectBD", "Ativo", true));
    EXPECT_FALSE(ini.SectionExists("ConectBD"));
    EXPECT_FALSE(std::filesystem::exists(Path()));

    ini.WriteString("ConectBD", "Nome", "Vazel.mdb");
    ini.WriteInteger("ConectBD", "Tipo", 2);
    ini.WriteBool("Opcoes", "Mapa", true);
    EXPECT_EQ(Contents(), "[ConectBD]\nNome=Vazel.mdb\nTipo=2\n[Opcoes]\nMapa=1\n");

    // A second object over the same file sees the writes at once.
    const TIniFile other(Path());
    EXPECT_EQ(other.ReadString("conectbd", "NOME", ""), "Vazel.mdb");
    EXPECT_EQ(other.ReadInteger("ConectBD", "Tipo", 0), 2);
    EXPECT_TRUE(other.ReadBool("Opcoes", "Mapa", false));
    EXPECT_TRUE(other.SectionExists("CONECTBD"));
    EXPECT_TRUE(other.ValueExists("ConectBD", "tipo"));
    EXPECT_FALSE(other.ValueExists("Opcoes", "Tipo"));
}

TEST_F(IniFileTest, ReadsHandWrittenFilesWithBlanksCommentsAndOddValues)
{
    Write("\xEF\xBB\xBF; comentário\r\n[ ConectBD ]\r\n  Nome = C:\\dados\\Água.mdb  \r\nTipo=dois\r\nVazio=\r\n"
          "; Tipo=9\r\n\r\n[Outra]\r\nTipo=5\r\nLigado=-1\r\n");
    const TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString("ConectBD", "Nome", ""), "C:\\dados\\Água.mdb");
    EXPECT_EQ(ini.ReadInteger("ConectBD", "Tipo", 7), 7);  // not a number: the default
    EXPECT_EQ(ini.ReadString("ConectBD", "Vazio", "x"), "");  // present and empty
    EXPECT_TRUE(ini.ReadBool("Outra", "Ligado", false));
    EXPECT_EQ(ini.ReadInteger("Outra", "Tipo", 0), 5);

    TStringList keys;
    ini.ReadSection("conectbd", keys);
    EXPECT_EQ(keys.CommaText(), "Nome,Tipo,Vazio");
    ini.ReadSections(keys);
    EXPECT_EQ(keys.CommaText(), "ConectBD,Outra");
}

TEST_F(IniFileTest, WritesKeepTheRestOfTheFileAndEraseRemovesOnlyWhatIsNamed)
{
    Write("; cabeçalho\n[A]\nx=1\n\n[B]\ny=2\n");
    TIniFile ini(Path());
    ini.WriteString("a", "X", "10");
    ini.WriteString("A", "z", "3");
    EXPECT_EQ(Contents(), "; cabeçalho\n[A]\nX=10\nz=3\n\n[B]\ny=2\n");

    ini.DeleteKey("A", "x");
    ini.DeleteKey("A", "falta");
    EXPECT_FALSE(ini.ValueExists("A", "X"));
    EXPECT_TRUE(ini.SectionExists("A"));
    ini.DeleteKey("A", "z");
    EXPECT_FALSE(ini.SectionExists("A"));  // a heading without keys is no section

    ini.WriteString("B", "w", "4");
    ini.EraseSection("a");
    EXPECT_EQ(Contents(), "; cabeçalho\n[B]\ny=2\nw=4\n");
    ini.EraseSection("B");
    EXPECT_EQ(Contents(), "; cabeçalho\n");
}

TEST_F(IniFileTest, RefusesWhatTheFileCannotHoldAndReportsUnwritableFiles)
{
    TIniFile ini(Path());
    EXPECT_THROW(ini.WriteString("A", "k", "duas\nlinhas"), EIniFileException);
    EXPECT_THROW(ini.WriteString("A", "k=v", "1"), EIniFileException);
    EXPECT_THROW(ini.WriteString("A]", "k", "1"), EIniFileException);
    EXPECT_THROW(ini.WriteString("A", " ", "1"), EIniFileException);
    EXPECT_FALSE(std::filesystem::exists(Path()));

    TIniFile nowhere((dir_ / "falta" / "Torvane.ini").string());
    EXPECT_THROW(nowhere.WriteString("A", "k", "1"), EIniFileException);
    EXPECT_EQ(nowhere.ReadString("A", "k", "d"), "d");
}

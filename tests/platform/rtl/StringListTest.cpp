#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/StringList.h"
#include "tests/ScopedTempFolder.h"

using namespace plat;

namespace {

std::string Items(const TStrings& list)
{
    std::string s;
    for (int i = 0; i < list.Count(); ++i)
        s += (i ? "|" : "") + list.Strings(i);
    return s;
}

// A file in the program's own temporary folder, removed when the program ends.
std::filesystem::path TempFile(const std::string& name)
{
    static const testsupport::TScopedTempFolder folder("torvane-strings");
    return folder.Path() / name;
}

}  // namespace

TEST(StringList, EditsItemsWithTheirObjectsAndChecksIndexes)
{
    TStringList list;
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.AddObject("c", 30), 1);
    list.InsertObject(0, "a", 10);
    list.Insert(3, "d");
    EXPECT_EQ(Items(list), "a|b|c|d");
    EXPECT_EQ(list.Objects(0), 10);
    EXPECT_EQ(list.Objects(1), 0);
    EXPECT_EQ(list.Objects(2), 30);
    list.SetObjects(1, -2147483648LL);
    EXPECT_EQ(list.IndexOfObject(-2147483648LL), 1);
    list.SetStrings(3, "D");
    list.Delete(0);
    EXPECT_EQ(Items(list), "b|c|D");
    EXPECT_EQ(list.Objects(1), 30);

    EXPECT_THROW(list.Get(3), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
    EXPECT_THROW(list.Insert(5, "x"), EListError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, IndexOfIgnoresCaseOfAccentedLettersUnlessCaseSensitive)
{
    TStringList list;
    list.SetCommaText("Janeiro,MARÇO,abril");
    EXPECT_EQ(list.IndexOf("março"), 1);
    EXPECT_EQ(list.IndexOf("ABRIL"), 2);
    EXPECT_EQ(list.IndexOf("maio"), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("março"), -1);
    EXPECT_EQ(list.IndexOf("MARÇO"), 1);
}

TEST(StringList, TextSplitsEveryKindOfLineBreakAndEndsEachItemWithOne)
{
    TStringList list;
    list.SetText("um\r\ndois\ntrês\r\rcinco");
    EXPECT_EQ(Items(list), "um|dois|três||cinco");
    EXPECT_EQ(list.Text(), "um\ndois\ntrês\n\ncinco\n");
    list.SetText("só\n");
    EXPECT_EQ(list.Count(), 1);
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Text(), "");
    list.SetLineBreak("\r\n");
    list.SetText("a\nb");
    EXPECT_EQ(list.Text(), "a\r\nb\r\n");
}

TEST(StringList, CommaTextQuotesWhatWouldSplitAndReadsItBack)
{
    struct Case {
        const char* text;
        const char* items;
        const char* back;
    };
    const Case cases[] = {
        {"a,b,c", "a|b|c", "a,b,c"},
        {"a b", "a|b", "a,b"},  // a blank separates outside quotes
        {"\"a b\",\"say \"\"hi\"\"\"", "a b|say \"hi\"", "\"a b\",\"say \"\"hi\"\"\""},
        {"a,,b", "a||b", "a,,b"},
        {"a,", "a|", "a,"},
        {"  x ,  y  ", "x|y", "x,y"},
        {"\"\"", "", "\"\""},
        {"São Paulo,Goiás", "São|Paulo|Goiás", "São,Paulo,Goiás"},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.SetCommaText(c.text);
        EXPECT_EQ(Items(list), c.items) << c.text;
        EXPECT_EQ(list.CommaText(), c.back) << c.text;
    }
    TStringList list;
    list.SetDelimiter(';');
    list.SetDelimitedText("1;\"2;3\";4");
    EXPECT_EQ(Items(list), "1|2;3|4");
    EXPECT_EQ(list.CommaText(), "1,2;3,4");
    EXPECT_EQ(list.DelimitedText(), "1;\"2;3\";4");
}

TEST(StringList, AControlCharacterOutsideQuotesSeparatesLikeABlank)
{
    using namespace std::string_literals;
    // A NUL used to end an item without being stepped over, adding empty items forever.
    const std::pair<std::string, std::string> cases[] = {
        {"a\0b"s, "a|b"s},
        {"\0"s, ""s},
        {"a,\0\0,b"s, "a||b"s},
        {"\"x\0y\",z"s, "x\0y|z"s},
    };
    for (const auto& [text, items] : cases) {
        TStringList list;
        list.SetCommaText(text);
        EXPECT_EQ(Items(list), items) << list.Count();
    }
}

TEST(StringList, NamesAndValues)
{
    TStringList list;
    list.SetText("Nome=Vazel.mdb\nTipo=2\nsem igual\nVazio=");
    EXPECT_EQ(list.Names(0), "Nome");
    EXPECT_EQ(list.Names(2), "");
    EXPECT_EQ(list.Values("tipo"), "2");
    EXPECT_EQ(list.Values("Vazio"), "");
    EXPECT_EQ(list.Values("falta"), "");
    EXPECT_EQ(list.ValueFromIndex(0), "Vazel.mdb");
    EXPECT_EQ(list.Values("Nome"), "Vazel.mdb");
    list.SetValues("TIPO", "3");
    EXPECT_EQ(list.Strings(1), "TIPO=3");
    list.SetValues("Novo", "a=b");
    EXPECT_EQ(list.Values("novo"), "a=b");
    list.SetValues("Nome", "");
    EXPECT_EQ(list.IndexOfName("Nome"), -1);
    EXPECT_EQ(list.Count(), 4);
}

TEST(StringList, SortedListKeepsOrderAndAppliesDuplicates)
{
    TStringList list;
    list.SetCommaText("pera,Uva,abacate,maçã");
    list.SetSorted(true);
    EXPECT_EQ(Items(list), "abacate|maçã|pera|Uva");
    EXPECT_EQ(list.Add("banana"), 1);
    EXPECT_EQ(list.IndexOf("UVA"), 4);
    EXPECT_EQ(list.Add("PERA"), 3);  // dupIgnore answers the existing item
    EXPECT_EQ(list.Count(), 5);
    EXPECT_THROW(list.Insert(0, "x"), EListError);

    list.SetDuplicates(TDuplicates::dupError);
    EXPECT_THROW(list.Add("Pera"), EListError);
    EXPECT_EQ(list.Count(), 5);

    list.SetDuplicates(TDuplicates::dupAccept);
    list.AddObject("PERA", 7);
    EXPECT_EQ(Items(list), "abacate|banana|maçã|pera|PERA|Uva");
    int index = -1;
    EXPECT_TRUE(list.Find("Pera", index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(list.Find("caju", index));
    EXPECT_EQ(index, 2);

    // Changing an item of a sorted list moves it to its place with its object.
    list.SetStrings(4, "zimbro");
    EXPECT_EQ(Items(list), "abacate|banana|maçã|pera|Uva|zimbro");
    EXPECT_EQ(list.Objects(5), 7);
}

TEST(StringList, SortIsStableAndFollowsCaseSensitivity)
{
    TStringList list;
    list.SetCommaText("b,B,a,A");
    list.Sort();
    EXPECT_EQ(Items(list), "a|A|b|B");
    list.SetCaseSensitive(true);
    list.Sort();
    EXPECT_EQ(Items(list), "A|B|a|b");
}

TEST(StringList, AssignCopiesItemsAndObjectsAndRefusesOtherKinds)
{
    TStringList source;
    source.AddObject("x", 1);
    source.AddObject("y", 2);
    TStringList target;
    target.Add("old");
    target.Assign(&source);
    EXPECT_EQ(Items(target), "x|y");
    EXPECT_EQ(target.Objects(1), 2);
    target.Assign(&target);
    EXPECT_EQ(target.Count(), 2);
    target.AddStrings(target);
    EXPECT_EQ(Items(target), "x|y|x|y");

    const TPersistent other;
    EXPECT_THROW(target.Assign(&other), EConvertError);
    EXPECT_EQ(target.Count(), 4);
}

TEST(StringList, FilesAreUtf8AndSkipAByteOrderMark)
{
    const auto path = TempFile("lista.txt");
    TStringList list;
    list.SetCommaText("\"Estação São João\",Água");
    list.SaveToFile(path.string());
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "Estação São João\nÁgua\n");

    {
        std::ofstream out(path, std::ios::binary);
        out << "\xEF\xBB\xBF" << "primeira\r\nsegunda";
    }
    TStringList loaded;
    loaded.LoadFromFile(path.string());
    EXPECT_EQ(Items(loaded), "primeira|segunda");
    EXPECT_THROW(loaded.LoadFromFile((path.parent_path() / "falta.txt").string()), EFOpenError);
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "grid/support/common/PropCopy.h"
#include "grid/support/common/RegistryPaths.h"
#include "platform/rtl/objects/PropInfo.h"
#include "platform/rtl/files/Registry.h"

using namespace grid;

namespace {

using ClickEvent = std::function<void(int)>;

class Column : public plat::TComponent {
public:
    using plat::TComponent::TComponent;
    static const plat::TPropTable& ClassProps()
    {
        static const plat::TPropTable table(
            "TColumn", &plat::TComponent::ClassProps(),
            {plat::IntegerProp<Column>("Width", &Column::Width, &Column::SetWidth, 64),
             plat::StringProp<Column>("Title", &Column::Title, &Column::SetTitle),
             plat::FloatProp<Column>("Step", &Column::Step, &Column::SetStep),
             plat::BoolProp<Column>("ReadOnly", &Column::ReadOnly, &Column::SetReadOnly, false),
             plat::VariantProp<Column>("Key", &Column::Key, &Column::SetKey),
             plat::ClassProp<Column>("Link", &Column::Link, &Column::SetLink),
             plat::IntegerProp<Column>("Count", &Column::Width, nullptr),
             plat::MethodProp<Column, ClickEvent>("OnClick", &Column::OnClick, &Column::SetOnClick)});
        return table;
    }
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    int Width() const { return width_; }
    void SetWidth(int v) { width_ = v; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& v) { title_ = v; }
    double Step() const { return step_; }
    void SetStep(double v) { step_ = v; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    plat::Variant Key() const { return key_; }
    void SetKey(const plat::Variant& v) { key_ = v; }
    plat::TObject* Link() const { return link_; }
    void SetLink(plat::TObject* v) { link_ = v; }
    ClickEvent OnClick() const { return onClick_; }
    void SetOnClick(ClickEvent v) { onClick_ = std::move(v); }

private:
    int width_ = 64;
    std::string title_;
    double step_ = 0;
    bool readOnly_ = false;
    plat::Variant key_;
    plat::TObject* link_ = nullptr;
    ClickEvent onClick_;
};

// Another class sharing only some names.
class Label : public plat::TComponent {
public:
    using plat::TComponent::TComponent;
    static const plat::TPropTable& ClassProps()
    {
        static const plat::TPropTable table("TLabel", &plat::TComponent::ClassProps(),
                                            {plat::StringProp<Label>("Title", &Label::Title, &Label::SetTitle),
                                             plat::StringProp<Label>("Width", &Label::Title, &Label::SetTitle)});
        return table;
    }
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& v) { title_ = v; }

private:
    std::string title_;
};

}  // namespace

namespace {

// A value other than the default in every property a copy writes.
void Dress(Column& source)
{
    source.SetName("Fonte");
    source.SetTag(4);
    source.SetWidth(120);
    source.SetTitle("Precipitação");
    source.SetStep(0.5);
    source.SetReadOnly(true);
    source.SetKey(plat::Variant("k"));
    source.SetLink(&source);
}

// Which of the column's properties a copy wrote, by name.
std::set<std::string> CopiedOf(const std::string& exclusions)
{
    Column source(nullptr);
    Dress(source);
    Column dest(nullptr);
    tsCopyProps(dest, source, exclusions);
    std::set<std::string> copied;
    const std::pair<const char*, bool> written[] = {
        {"Name", dest.Name() == "Fonte"},         {"Tag", dest.Tag() == 4},
        {"Width", dest.Width() == 120},           {"Title", dest.Title() == "Precipitação"},
        {"Step", dest.Step() == 0.5},             {"ReadOnly", dest.ReadOnly()},
        {"Key", dest.Key() == plat::Variant("k")}, {"Link", dest.Link() == &source}};
    for (const auto& [name, wrote] : written)
        if (wrote)
            copied.insert(name);
    return copied;
}

}  // namespace

TEST(PropCopy, LeavesOutExactlyTheNamedPropertiesInAnyOrderAndCase)
{
    using Names = std::set<std::string>;
    const Names all{"Key", "Link", "Name", "ReadOnly", "Step", "Tag", "Title", "Width"};
    const auto allBut = [&](const Names& out) {
        Names rest;
        for (const std::string& n : all)
            if (out.count(n) == 0)
                rest.insert(n);
        return rest;
    };
    const std::pair<std::string, Names> cases[] = {
        {"", all},
        {"Missing;Widths;Nam", all},
        {"zz;Width;aa", allBut({"Width"})},
        {"WIDTH;key;Step", allBut({"Width", "Key", "Step"})},
        {"title;Tag;name;link", allBut({"Title", "Tag", "Name", "Link"})},
        {"Width;Title;Tag;Step;ReadOnly;Name;Link;Key", {}},
        {"Key;Key;kEY;Readonly", allBut({"Key", "ReadOnly"})},
    };
    for (const auto& [exclusions, copied] : cases)
        EXPECT_EQ(CopiedOf(exclusions), copied) << exclusions;
}

TEST(PropCopy, CopiesByNameExceptExclusionsAndEvents)
{
    Column source(nullptr);
    Dress(source);
    int clicks = 0;
    source.SetOnClick([&clicks](int n) { clicks += n; });

    Column dest(nullptr);
    tsCopyProps(dest, source, " Name; ;title ;");
    EXPECT_EQ(dest.Name(), "");       // excluded
    EXPECT_EQ(dest.Title(), "");      // excluded, ignoring case and blanks
    EXPECT_EQ(dest.Tag(), 4);
    EXPECT_EQ(dest.Width(), 120);
    EXPECT_EQ(dest.Step(), 0.5);
    EXPECT_TRUE(dest.ReadOnly());
    EXPECT_EQ(dest.Key(), plat::Variant("k"));
    EXPECT_EQ(dest.Link(), &source);  // the reference, not a copy
    EXPECT_FALSE(dest.OnClick());     // event handlers stay

    tsCopyNamedProp("OnClick", dest, source);
    ASSERT_TRUE(dest.OnClick());
    dest.OnClick()(3);
    EXPECT_EQ(clicks, 3);
    tsCopyNamedProp("Missing", dest, source);
    tsCopyNamedProp("Title", dest, source);
    EXPECT_EQ(dest.Title(), "Precipitação");

    // Across classes only a property of the same name and kind is written.
    Label label(nullptr);
    tsCopyProps(label, source, "");
    EXPECT_EQ(label.Title(), "Precipitação");
    EXPECT_EQ(label.Tag(), 4);

    EXPECT_EQ(tsNameList(" a;b ;;c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(tsNameInList("WIDTH", tsNameList("Width")));
    EXPECT_FALSE(tsNameInList("Widths", tsNameList("Width")));
    // Asked of the text itself: trimmed names, any case, a whole name only.
    const struct {
        const char* name;
        const char* names;
        bool in;
    } texts[] = {{"defaultcolwidth", "Cols; DefaultColWidth ;", true}, {"WIDTH", "Width", true},
                 {"Width", "Widths;Widt", false},   {"", ";;", false},
                 {"Rows", "", false},               {"b", " a;b ;;c", true}};
    for (const auto& t : texts)
        EXPECT_EQ(tsNameInList(std::string_view(t.name), std::string_view(t.names)), t.in) << t.name << " in " << t.names;
    const auto list = tsGetPropList(source, plat::KindBit(plat::TTypeKind::tkInteger));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name, "Count");
    EXPECT_EQ(list[2]->Name, "Width");
}

namespace {

class TempRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "torvane-grid-reg-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        plat::SetRegistryFolder(folder_);
    }
    void TearDown() override
    {
        plat::SetRegistryFolder("");
        std::filesystem::remove_all(folder_);
    }
    std::string folder_;
};

}  // namespace

TEST(RegistryPaths, ParsesRootNamesAndKeyPaths)
{
    TtsRegistryPath p;
    ASSERT_TRUE(tsParseRegistryPath("Software\\Torvane\\Grades", p));
    EXPECT_FALSE(p.HasRoot);
    EXPECT_EQ(p.Root, plat::HKEY_CURRENT_USER);
    EXPECT_EQ(p.KeyPath, "Software\\Torvane\\Grades");
    ASSERT_TRUE(tsParseRegistryPath("\\\\hkey_local_machine\\Software\\Torvane", p));
    EXPECT_TRUE(p.HasRoot);
    EXPECT_EQ(p.Root, plat::HKEY_LOCAL_MACHINE);
    EXPECT_EQ(p.RootName, "HKEY_LOCAL_MACHINE");
    EXPECT_EQ(p.KeyPath, "\\Software\\Torvane");
    ASSERT_TRUE(tsParseRegistryPath("\\\\HKEY_USERS", p));
    EXPECT_EQ(p.Root, plat::HKEY_USERS);
    EXPECT_EQ(p.KeyPath, "");
    EXPECT_FALSE(tsParseRegistryPath("\\\\HKEY_CURRENT_CONFIG\\x", p));
    EXPECT_EQ(p.RootName, "HKEY_CURRENT_CONFIG");
    try {
        tsOpenRegistryKey("\\\\HKEY_CURRENT_CONFIG", true);
        FAIL() << "an unknown root must be refused";
    } catch (const plat::ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Unknown registry key HKEY_CURRENT_CONFIG");
    }
}

TEST_F(TempRegistry, OpensCreatesAndWritesThroughTheRightRoot)
{
    EXPECT_EQ(tsOpenRegistryKey("Software\\Torvane\\Grades", false), nullptr);
    {
        auto reg = tsOpenRegistryKey("Software\\Torvane\\Grades", true);
        ASSERT_NE(reg, nullptr);
        EXPECT_EQ(reg->RootKey(), plat::HKEY_CURRENT_USER);
        reg->WriteString("Layout", "grade.lay");
    }
    auto again = tsOpenRegistryKey("software\\torvane\\grades", false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ReadString("layout"), "grade.lay");

    auto machine = tsOpenRegistryKey("\\\\HKEY_LOCAL_MACHINE\\Software\\Torvane", true);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->RootKey(), plat::HKEY_LOCAL_MACHINE);
    EXPECT_EQ(tsOpenRegistryKey("\\\\HKEY_USERS\\Software\\Torvane", false), nullptr);
    auto root = tsOpenRegistryKey("\\\\HKEY_USERS", false);  // the root itself always opens
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->CurrentPath(), "");
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/objects/Collection.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/objects/PropInfo.h"
#include "platform/rtl/files/Streams.h"
#include "tests/Seeds.h"
#include "tests/platform/rtl/OnePropertyStream.h"

using namespace plat;

namespace {

enum class Shade { Light, Medium, Dark };

class Gauge : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    static const TPropTable& ClassProps()
    {
        static const TPropTable table("TGauge", nullptr,
                                      {StringProp<Gauge>("Code", &Gauge::Code, &Gauge::SetCode),
                                       FloatProp<Gauge>("Height", &Gauge::Height, &Gauge::SetHeight)});
        return table;
    }
    const TPropTable* PublishedProps() const override { return &ClassProps(); }
    void Assign(const TPersistent* source) override
    {
        const auto& g = dynamic_cast<const Gauge&>(*source);
        code_ = g.code_;
        height_ = g.height_;
    }
    const std::string& Code() const { return code_; }
    void SetCode(const std::string& v) { code_ = v; }
    double Height() const { return height_; }
    void SetHeight(double v) { height_ = v; }

private:
    std::string code_;
    double height_ = 0;
};

class Station : public TComponent {
public:
    explicit Station(TComponent* owner) : TComponent(owner), gauges_([](TCollection& c) { return std::make_unique<Gauge>(c); }) {}

    static const TPropTable& ClassProps()
    {
        static const TPropTable table(
            "TStation", &TComponent::ClassProps(),
            {IntegerProp<Station>("Count", &Station::Count, &Station::SetCount, 3),
             BoolProp<Station>("Active", &Station::Active, &Station::SetActive, true),
             EnumProp<Station>("Shade", {"shLight", "shMedium", "shDark"}, &Station::GetShade, &Station::SetShade, 1),
             SetOfProp<Station>("Options", {"soA", "soB", "soC"}, &Station::Options, &Station::SetOptions, 1),
             FloatProp<Station>("Factor", &Station::Factor, &Station::SetFactor),
             StringProp<Station>("Title", &Station::Title, &Station::SetTitle),
             VariantProp<Station>("Key", &Station::Key, &Station::SetKey),
             ClassProp<Station>("Gauges", &Station::GaugesObj, nullptr),
             ClassProp<Station>("Partner", &Station::Partner, &Station::SetPartner),
             IntegerProp<Station>("Hidden", &Station::Count, &Station::SetCount).Stored([](const TObject&) { return false; })});
        return table;
    }
    const TPropTable* PublishedProps() const override { return &ClassProps(); }
    std::vector<TComponent*> StreamedChildren() const override
    {
        std::vector<TComponent*> out;
        for (int i = 0; i < ComponentCount(); ++i)
            out.push_back(Components(i));
        return out;
    }
    void DeclareStreamProperties(TFiler& filer) override
    {
        filer.DefineBinaryProperty(
            "Data", [this](TStream& s) { blob_.resize(static_cast<std::size_t>(s.Size())); s.ReadBuffer(blob_.data(), s.Size()); },
            [this](TStream& s) { s.WriteBuffer(blob_.data(), static_cast<std::int64_t>(blob_.size())); }, !blob_.empty());
        filer.DefineProperty(
            "Widths",
            [this](TReader& r) {
                widths_.clear();
                r.ReadListBegin();
                while (!r.EndOfList())
                    widths_.push_back(r.ReadInteger());
                r.ReadListEnd();
            },
            [this](TWriter& w) {
                w.WriteListBegin();
                for (int v : widths_)
                    w.WriteInteger(v);
                w.WriteListEnd();
            },
            !widths_.empty());
    }
    void AfterStreamLoad() override { ++loadedCalls; }

    int Count() const { return count_; }
    void SetCount(int v) { count_ = v; }
    bool Active() const { return active_; }
    void SetActive(bool v) { active_ = v; }
    Shade GetShade() const { return shade_; }
    void SetShade(Shade v) { shade_ = v; }
    std::int64_t Options() const { return options_; }
    void SetOptions(std::int64_t v) { options_ = v; }
    double Factor() const { return factor_; }
    void SetFactor(double v) { factor_ = v; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& v) { title_ = v; }
    Variant Key() const { return key_; }
    void SetKey(const Variant& v) { key_ = v; }
    TObject* GaugesObj() const { return const_cast<TCollection*>(&gauges_); }
    TCollection& Gauges() { return gauges_; }
    TComponent* Partner() const { return partner_; }
    void SetPartner(TComponent* v) { partner_ = v; }

    std::string blob_;
    std::vector<int> widths_;
    int loadedCalls = 0;

private:
    int count_ = 3;
    bool active_ = true;
    Shade shade_ = Shade::Medium;
    std::int64_t options_ = 1;
    double factor_ = 0;
    std::string title_;
    Variant key_;
    TCollection gauges_;
    TComponent* partner_ = nullptr;
};

// A later version of the class, with properties the current one does not know.
class NewerStation : public Station {
public:
    using Station::Station;
    static const TPropTable& ClassProps()
    {
        static const TPropTable table("TNewerStation", &Station::ClassProps(),
                                      {StringProp<NewerStation>("Extra", &NewerStation::Extra, &NewerStation::SetExtra)});
        return table;
    }
    const TPropTable* PublishedProps() const override { return &ClassProps(); }
    void DeclareStreamProperties(TFiler& filer) override
    {
        filer.DefineProperty(
            "Future", nullptr,
            [](TWriter& w) {
                w.WriteListBegin();
                w.WriteSet({"a", "b"});
                w.WriteFloat(1.5);
                w.WriteBinary("xyz", 3);
                w.WriteListEnd();
            },
            true);
        Station::DeclareStreamProperties(filer);
    }
    std::string Extra() const { return "later"; }
    void SetExtra(const std::string&) {}
};

std::string Bytes(const TMemoryStream& s) { return std::string(reinterpret_cast<const char*>(s.Memory()), s.Bytes().size()); }

bool Holds(const TMemoryStream& s, const std::string& what) { return Bytes(s).find(what) != std::string::npos; }

}  // namespace

TEST(Filer, RoundTripSkipsDefaultsAndKeepsEveryKind)
{
    Station source(nullptr);
    source.SetName("Posto1");
    source.SetActive(false);
    source.SetShade(Shade::Dark);
    source.SetOptions(5);
    source.SetFactor(-2.25);
    source.SetTitle("Ribeirão Preto");
    source.SetKey(Variant(std::vector<Variant>{Variant(7), Variant::Null(), Variant("x")}));
    source.blob_ = std::string("\0\1\2binary", 9);
    source.widths_ = {64, -3, 100000};
    auto* g = static_cast<Gauge*>(source.Gauges().Add());
    g->SetCode("02547");
    g->SetHeight(812.5);
    source.Gauges().Add();

    TMemoryStream stream;
    TWriter(stream).WriteRootComponent(source);
    EXPECT_FALSE(Holds(stream, "Count"));   // at its default
    EXPECT_FALSE(Holds(stream, "Hidden"));  // not stored
    EXPECT_TRUE(Holds(stream, "Active"));   // False differs from the default True
    EXPECT_FALSE(source.HasState(TComponentStateFlag::Writing));

    Station target(nullptr);
    target.SetCount(9);  // a value the stream does not touch
    target.Gauges().Add();
    stream.SetPosition(0);
    TReader(stream).ReadRootComponent(&target);
    EXPECT_EQ(target.Name(), "");  // an existing root keeps its name
    EXPECT_EQ(target.Count(), 9);
    EXPECT_FALSE(target.Active());
    EXPECT_EQ(target.GetShade(), Shade::Dark);
    EXPECT_EQ(target.Options(), 5);
    EXPECT_EQ(target.Factor(), -2.25);
    EXPECT_EQ(target.Title(), "Ribeirão Preto");
    EXPECT_EQ(target.Key(), source.Key());
    EXPECT_EQ(target.blob_, source.blob_);
    EXPECT_EQ(target.widths_, source.widths_);
    ASSERT_EQ(target.Gauges().Count(), 2);
    EXPECT_EQ(static_cast<Gauge*>(target.Gauges().Items(0))->Code(), "02547");
    EXPECT_EQ(static_cast<Gauge*>(target.Gauges().Items(0))->Height(), 812.5);
    EXPECT_EQ(static_cast<Gauge*>(target.Gauges().Items(1))->Code(), "");
    EXPECT_EQ(target.loadedCalls, 1);
    EXPECT_FALSE(target.HasState(TComponentStateFlag::Loading));
    EXPECT_FALSE(target.HasState(TComponentStateFlag::Reading));
}

TEST(Filer, UnknownNamesAreSteppedOver)
{
    NewerStation newer(nullptr);
    newer.SetTitle("depois");
    newer.widths_ = {1, 2};
    newer.SetCount(4);
    TMemoryStream stream;
    TWriter(stream).WriteRootComponent(newer);
    ASSERT_TRUE(Holds(stream, "Extra"));
    ASSERT_TRUE(Holds(stream, "Future"));

    Station older(nullptr);
    stream.SetPosition(0);
    TReader(stream).ReadRootComponent(&older);
    EXPECT_EQ(older.Title(), "depois");
    EXPECT_EQ(older.Count(), 4);
    EXPECT_EQ(older.widths_, (std::vector<int>{1, 2}));
    EXPECT_EQ(stream.Position(), stream.Size());
}

TEST(Filer, ReadingPastTheEndRaisesReadErrorAtEveryCut)
{
    Station source(nullptr);
    source.SetTitle("abc");
    source.blob_ = "12345";
    source.widths_ = {3};
    static_cast<Gauge*>(source.Gauges().Add())->SetCode("g");
    TMemoryStream full;
    TWriter(full).WriteRootComponent(source);
    const std::string bytes = Bytes(full);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        TMemoryStream part;
        part.WriteBuffer(bytes.data(), static_cast<std::int64_t>(cut));
        part.SetPosition(0);
        Station target(nullptr);
        EXPECT_THROW(TReader(part).ReadRootComponent(&target), EReadError) << "cut at " << cut;
        EXPECT_FALSE(target.HasState(TComponentStateFlag::Loading));
    }
    TMemoryStream foreign;
    foreign.WriteBuffer("PK\3\4 not a layout", 18);
    foreign.SetPosition(0);
    Station target(nullptr);
    EXPECT_THROW(TReader(foreign).ReadRootComponent(&target), EReadError);
}

TEST(Filer, ChildComponentsAndReferencesComeBack)
{
    RegisterComponentClass("TStation", [](TComponent* owner) { return new Station(owner); });
    Station root(nullptr);
    root.SetName("Rede");
    auto* a = new Station(&root);
    a->SetName("A");
    auto* b = new Station(&root);
    b->SetName("B");
    a->SetPartner(b);
    b->SetPartner(&root);
    b->SetTitle("segundo");
    TMemoryStream stream;
    TWriter(stream).WriteRootComponent(root);

    Station copy(nullptr);
    copy.SetName("Rede");
    stream.SetPosition(0);
    TReader(stream).ReadRootComponent(&copy);
    ASSERT_EQ(copy.ComponentCount(), 2);
    auto* ca = dynamic_cast<Station*>(copy.FindComponent("A"));
    auto* cb = dynamic_cast<Station*>(copy.FindComponent("B"));
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(ca->Partner(), cb);
    EXPECT_EQ(cb->Partner(), &copy);
    EXPECT_EQ(cb->Title(), "segundo");
    EXPECT_EQ(cb->loadedCalls, 1);

    // A child of a class nobody registered cannot be made.
    TMemoryStream raw;
    TWriter w(raw);
    w.WriteRootComponent(root);
    std::string text = Bytes(raw);
    const auto at = text.find("TStation", 10);  // the first child's class name
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "TUnknown");
    TMemoryStream changed;
    changed.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    changed.SetPosition(0);
    Station other(nullptr);
    EXPECT_THROW(TReader(changed).ReadRootComponent(&other), EClassNotFound);
}

TEST(PropInfo, ListsSortedByNameFilteredByKind)
{
    Station s(nullptr);
    std::vector<std::string> names;
    for (const TPropInfo* p : GetPropList(s, tkOrdinal))
        names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Active", "Count", "Hidden", "Options", "Shade", "Tag"}));
    ASSERT_NE(GetPropInfo(s, "title"), nullptr);
    SetPropValue(s, *GetPropInfo(s, "Active"), Variant(false));
    EXPECT_FALSE(s.Active());
    EXPECT_EQ(GetPropValue(s, *GetPropInfo(s, "Shade")).AsInteger(), 1);
    EXPECT_THROW(SetPropValue(s, *GetPropInfo(s, "Gauges"), Variant()), EPropertyError);
    // Declaration order, ancestors first.
    EXPECT_EQ(Station::ClassProps().Properties().front()->Name, "Name");
    EXPECT_TRUE(Station::ClassProps().InheritsFrom("TComponent"));
}

// A stream is outside bytes: an integer given for an enumeration must name one of its
// members, or the setter would take a value its type does not hold. Anything else is
// refused by the property's name before the setter sees it, and what was read before
// it stays.
TEST(Filer, AnEnumerationGivenAnIntegerBeyondItsMembersIsRefusedByName)
{
    struct Case {
        const char* property;
        std::int64_t value;
        bool refused;
    };
    const Case cases[] = {
        {"Shade", 0, false}, {"Shade", 2, false},  {"Shade", 3, true},  {"Shade", -1, true},
        {"Shade", 1LL << 40, true}, {"Active", 1, false}, {"Active", 2, true}, {"Count", 1 << 20, false},
    };
    for (const Case& c : cases) {
        TMemoryStream stream;
        test::WriteIntegerProperties(stream, c.property, c.value, "Title", "antes");
        Station target(nullptr);
        const std::string context = std::string(c.property) + " = " + std::to_string(c.value);
        try {
            TReader(stream).ReadProperties(target);
            EXPECT_FALSE(c.refused) << context;
        } catch (const EReadError& e) {
            EXPECT_TRUE(c.refused) << context << ": " << e.what();
            EXPECT_EQ(std::string(e.what()), test::RefusalOf(c.property, c.value));
            // Refused before its setter: the values stay as they were.
            EXPECT_EQ(target.GetShade(), Shade::Medium);
            EXPECT_TRUE(target.Active());
            EXPECT_EQ(target.Count(), 3);
        }
        EXPECT_EQ(target.Title(), "antes") << context;
    }
}

// --- looking properties up by name -------------------------------------------------

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An object of whatever class a test makes up.
class Listed : public TPersistent {
public:
    explicit Listed(const TPropTable& table) : table_(table) {}
    const TPropTable* PublishedProps() const override { return &table_; }

private:
    const TPropTable& table_;
};

using testsupport::Seeds;

}  // namespace

// Classes three deep made up from a few names in mixed case, some redeclared, some
// twice in one class. Whatever a class declares, a lookup answers the class's own
// first declaration of the name before any ancestor's, ignoring case, and a list by
// name is the declaration order sorted by name, names equal but for case as declared.
TEST(PropInfo, LookupsAndListsByNameFollowTheDeclarationsOfEveryMadeUpClass)
{
    const std::vector<std::string> pool = {"Cor", "cor", "COR", "Altura", "altura", "Nome", "Ativo", "ativo",
                                           "A", "a", "Ab", "Largura", "Z", ""};
    const std::vector<TTypeKind> kinds = {TTypeKind::tkInteger, TTypeKind::tkString, TTypeKind::tkFloat,
                                          TTypeKind::tkEnumeration};
    for (const std::uint32_t seed : Seeds({1, 77}, 200)) {
        std::mt19937 random(seed);
        std::ostringstream made;
        made << "seed " << seed << ":";
        // Each generation's own declarations, as the model keeps them.
        std::vector<std::vector<std::pair<std::string, TTypeKind>>> generations(3);
        std::vector<std::unique_ptr<TPropTable>> tables;
        for (std::size_t g = 0; g < generations.size(); ++g) {
            std::vector<TPropInfo> own;
            const int count = static_cast<int>(random() % 7);
            made << " [";
            for (int i = 0; i < count; ++i) {
                TPropInfo p;
                p.Name = pool[random() % pool.size()];
                p.Kind = kinds[random() % kinds.size()];
                generations[g].emplace_back(p.Name, p.Kind);
                made << " '" << p.Name << "'/" << static_cast<int>(p.Kind);
                own.push_back(std::move(p));
            }
            made << " ]";
            tables.push_back(std::make_unique<TPropTable>("T" + std::to_string(g), g == 0 ? nullptr : tables.back().get(),
                                                          std::move(own)));
        }
        const TPropTable& table = *tables.back();
        for (const std::string& name : pool) {
            // The model: the youngest class that declares the name, its first declaration.
            std::optional<std::pair<std::string, TTypeKind>> expected;
            for (std::size_t g = generations.size(); g-- > 0 && !expected;)
                for (const auto& declared : generations[g])
                    if (Lower(declared.first) == Lower(name)) {
                        expected = declared;
                        break;
                    }
            const TPropInfo* found = table.Find(name);
            ASSERT_EQ(found != nullptr, expected.has_value()) << made.str() << " looking up '" << name << "'";
            if (found) {
                EXPECT_EQ(found->Name, expected->first) << made.str() << " looking up '" << name << "'";
                EXPECT_EQ(found->Kind, expected->second) << made.str() << " looking up '" << name << "'";
            }
        }
        // A list of some kinds: the declaration order, filtered, stably sorted by name.
        std::vector<const TPropInfo*> expected;
        for (const TPropInfo* p : table.Properties())
            if (p->Kind == TTypeKind::tkInteger || p->Kind == TTypeKind::tkString)
                expected.push_back(p);
        std::stable_sort(expected.begin(), expected.end(),
                         [](const TPropInfo* a, const TPropInfo* b) { return Lower(a->Name) < Lower(b->Name); });
        const Listed object(table);
        EXPECT_EQ(GetPropList(object, KindBit(TTypeKind::tkInteger) | KindBit(TTypeKind::tkString)), expected) << made.str();
    }
}

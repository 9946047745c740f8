#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "grid/support/sets/TSSetLib.h"
#include "platform/rtl/Exceptions.h"

using namespace grid;

namespace {

// Height of the subtree; fails the test when a balance field is wrong or the
// subtrees differ by more than one level.
int CheckedHeight(const TtsSetNode* node, bool& ok)
{
    if (!node)
        return 0;
    const int l = CheckedHeight(node->Left, ok);
    const int r = CheckedHeight(node->Right, ok);
    if (node->Balance != r - l || r - l > 1 || l - r > 1)
        ok = false;
    return 1 + std::max(l, r);
}

bool IsBalanced(const TtsCustomSet& set)
{
    bool ok = true;
    CheckedHeight(set.Root(), ok);
    return ok;
}

std::vector<std::int32_t> Items(const TtsIntegerSet& set)
{
    const auto list = set.ToList();
    std::vector<std::int32_t> out;
    for (int i = 1; i <= list->Count(); ++i)
        out.push_back(*static_cast<const std::int32_t*>(list->Get(i)));
    return out;
}

int g_alive = 0;

class Cell : public TtsSetElement {
public:
    Cell(int row, int col, int tag = 0) : row_(row), col_(col), tag_(tag) { ++g_alive; }
    ~Cell() override { --g_alive; }
    int Tag() const { return tag_; }

    int CompareElement(const TtsCustomSet& set, const TtsSetElement& other) const override
    {
        const auto& o = static_cast<const Cell&>(other);
        const plat::Variant key[2] = {o.row_, o.col_};
        return CompareKey(set, key);
    }
    int CompareKey(const TtsCustomSet&, TtsKey key) const override
    {
        const int row = key[0].AsInteger();
        if (row != row_)
            return row < row_ ? tsKeyBefore : tsKeyAfter;
        const int col = key[1].AsInteger();
        if (col != col_)
            return col < col_ ? tsKeyBefore : tsKeyAfter;
        return tsKeyEqual;
    }
    std::unique_ptr<TtsSetElement> Clone(const TtsCustomSet& target) const override
    {
        EXPECT_TRUE(target.IsCopying());
        return std::make_unique<Cell>(row_, col_, tag_);
    }

private:
    int row_, col_, tag_;
};

// An element that refuses to be copied (the base behaviour).
class Fixed : public TtsSetElement {
public:
    explicit Fixed(int k) : k_(k) { ++g_alive; }
    ~Fixed() override { --g_alive; }
    int CompareElement(const TtsCustomSet&, const TtsSetElement& other) const override
    {
        const int o = static_cast<const Fixed&>(other).k_;
        return o < k_ ? tsKeyBefore : (o > k_ ? tsKeyAfter : tsKeyEqual);
    }

private:
    int k_;
};

}  // namespace

TEST(IntegerSet, AscendingInsertsStayBalancedAndListInOrder)
{
    TtsIntegerSet set;
    for (int i = 1; i <= 1000; ++i)
        set.Add(i);
    EXPECT_EQ(set.Count(), 1000);
    EXPECT_TRUE(IsBalanced(set));
    bool ok = true;
    EXPECT_LE(CheckedHeight(set.Root(), ok), 11);  // 1.44 log2(1000) bounds an AVL tree
    const auto list = set.ToList();
    ASSERT_EQ(list->Count(), 1000);
    for (int i = 1; i <= 1000; ++i)
        ASSERT_EQ(*static_cast<const std::int32_t*>(list->Get(i)), i);
    EXPECT_EQ(list->Get(0), nullptr);
    EXPECT_EQ(list->Get(1001), nullptr);
}

TEST(IntegerSet, RandomInsertsAndRemovalsMatchStdSet)
{
    std::mt19937 rng(42);
    std::uniform_int_distribution<std::int32_t> value(-2000, 2000);
    TtsIntegerSet set;
    std::set<std::int32_t> reference;
    for (int step = 1; step <= 10000; ++step) {
        const std::int32_t v = value(rng);
        if (rng() % 3 == 0) {
            set.Remove(v);
            reference.erase(v);
        } else {
            const std::int32_t* stored = set.Add(v);
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(*stored, v);
            reference.insert(v);
        }
        if (step % 250 == 0) {
            ASSERT_TRUE(IsBalanced(set)) << "after step " << step;
            ASSERT_EQ(Items(set), std::vector<std::int32_t>(reference.begin(), reference.end())) << "after step " << step;
        }
        ASSERT_EQ(set.Count(), static_cast<int>(reference.size()));
    }
    for (std::int32_t v = -2000; v <= 2000; ++v)
        ASSERT_EQ(set.Find(v) != nullptr, reference.count(v) == 1) << v;
    // Empty it again in random order: every removal must keep the tree valid.
    std::vector<std::int32_t> rest(reference.begin(), reference.end());
    std::shuffle(rest.begin(), rest.end(), rng);
    for (std::int32_t v : rest) {
        set.Remove(v);
        ASSERT_TRUE(IsBalanced(set));
    }
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.Root(), nullptr);
}

TEST(IntegerSet, DeletingInnerNodeKeepsOrderAndAbsentKeyChangesNothing)
{
    TtsIntegerSet set;
    for (int v : {50, 30, 70, 20, 40, 60, 80, 35, 45, 65})
        set.Add(v);
    const std::int32_t root = *static_cast<const std::int32_t*>(set.Root()->Value());
    ASSERT_TRUE(set.Root()->Left && set.Root()->Right);
    auto node = set.Delete(&root);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Left, nullptr);
    EXPECT_EQ(node->Right, nullptr);
    EXPECT_TRUE(IsBalanced(set));
    EXPECT_EQ(Items(set), (std::vector<std::int32_t>{20, 30, 35, 40, 45, 60, 65, 70, 80}));
    const std::int32_t absent = 99;
    EXPECT_EQ(set.Delete(&absent), nullptr);
    EXPECT_EQ(set.Count(), 9);
}

TEST(IntegerSet, AssignCopiesShapeAndCount)
{
    TtsIntegerSet source;
    for (int v = 0; v < 100; v += 3)
        source.Add(v);
    source.Remove(42);
    TtsIntegerSet copy;
    copy.Add(1000);
    copy.Assign(source);
    EXPECT_EQ(copy.Count(), source.Count());
    EXPECT_EQ(Items(copy), Items(source));
    EXPECT_EQ(copy.Root()->Balance, source.Root()->Balance);
    EXPECT_EQ(*static_cast<std::int32_t*>(copy.Root()->Value()), *static_cast<std::int32_t*>(source.Root()->Value()));
    EXPECT_FALSE(copy.IsCopying());
    source.Clear();
    EXPECT_EQ(copy.Count(), 33);  // the copy owns its own nodes
}

TEST(StringSet, AddsOnceAndOrdersByBytes)
{
    TtsStringSet set;
    const std::string* first = set.Add("Ribeirão");
    EXPECT_EQ(set.Add("Ribeirão"), first);
    EXPECT_EQ(set.Count(), 1);
    for (const char* s : {"apoio", "Zona", "água", "Açude"})
        set.Add(s);
    const auto list = set.ToList();
    std::vector<std::string> order;
    for (int i = 1; i <= list->Count(); ++i)
        order.push_back(*static_cast<const std::string*>(list->Get(i)));
    // Byte order: capitals before small letters, multi-byte characters last.
    EXPECT_EQ(order, (std::vector<std::string>{"Açude", "Ribeirão", "Zona", "apoio", "água"}));
    EXPECT_EQ(set.Find("zona"), nullptr);
    set.Remove("Zona");
    EXPECT_EQ(set.Find("Zona"), nullptr);
    EXPECT_EQ(set.Count(), 4);
}

TEST(ObjectSet, EqualKeyReplacesAndFreesTheHeldElement)
{
    g_alive = 0;
    {
        TtsObjectSet set;
        auto* a = static_cast<Cell*>(set.Add(std::make_unique<Cell>(2, 3, 1)));
        set.Add(std::make_unique<Cell>(1, 9));
        set.Add(std::make_unique<Cell>(2, 1));
        EXPECT_EQ(g_alive, 3);
        const plat::Variant key[2] = {2, 3};
        EXPECT_EQ(set.Find(key), a);
        auto* b = static_cast<Cell*>(set.Add(std::make_unique<Cell>(2, 3, 2)));
        EXPECT_EQ(g_alive, 3);  // a was freed
        EXPECT_EQ(set.Count(), 3);
        EXPECT_EQ(set.Find(key), b);
        EXPECT_TRUE(IsBalanced(set));
        // Order: row first, then column.
        const auto list = set.ToList();
        EXPECT_EQ(static_cast<Cell*>(list->Get(3)), b);
        set.Remove({2, 3});
        EXPECT_EQ(set.Find({2, 3}), nullptr);
        EXPECT_EQ(g_alive, 2);
        const plat::Variant missing[2] = {7, 7};
        set.Remove(missing);
        EXPECT_EQ(set.Count(), 2);
    }
    EXPECT_EQ(g_alive, 0);
}

TEST(ObjectSet, RandomAddsReplacementsAndRemovalsMatchStdMap)
{
    g_alive = 0;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(0, 40);
    {
        TtsObjectSet set;
        std::map<std::pair<int, int>, int> reference;  // (row, col) -> tag of the element held
        for (int step = 1; step <= 10000; ++step) {
            const int row = coord(rng), col = coord(rng);
            if (rng() % 3 == 0) {
                set.Remove({row, col});
                reference.erase({row, col});
            } else {
                set.Add(std::make_unique<Cell>(row, col, step));  // an equal key is replaced
                reference[{row, col}] = step;
            }
            ASSERT_EQ(set.Count(), static_cast<int>(reference.size()));
            ASSERT_EQ(g_alive, set.Count());
            if (step % 500 == 0) {
                ASSERT_TRUE(IsBalanced(set)) << "after step " << step;
                const auto list = set.ToList();
                int i = 1;
                for (const auto& [key, tag] : reference) {
                    const auto* cell = static_cast<const Cell*>(list->Get(i++));
                    ASSERT_EQ(cell->Tag(), tag);
                    ASSERT_EQ(set.Find({key.first, key.second}), cell);
                }
            }
        }
    }
    EXPECT_EQ(g_alive, 0);
}

TEST(ObjectSet, AssignClonesElementsOrRefusesCleanly)
{
    g_alive = 0;
    {
        TtsObjectSet source;
        for (int i = 0; i < 20; ++i)
            source.Add(std::make_unique<Cell>(i % 5, i, i));
        TtsObjectSet copy;
        copy.Assign(source);
        EXPECT_EQ(copy.Count(), 20);
        EXPECT_EQ(g_alive, 40);
        const plat::Variant key[2] = {3, 8};
        ASSERT_NE(copy.Find(key), nullptr);
        EXPECT_NE(copy.Find(key), source.Find(key));
        EXPECT_EQ(static_cast<Cell*>(copy.Find(key))->Tag(), 8);

        TtsObjectSet fixed;
        fixed.Add(std::make_unique<Fixed>(1));
        fixed.Add(std::make_unique<Fixed>(2));
        TtsObjectSet target;
        target.Add(std::make_unique<Fixed>(5));
        EXPECT_THROW(target.Assign(fixed), plat::EInvalidOperation);
        EXPECT_EQ(target.Count(), 0);
        EXPECT_EQ(target.Root(), nullptr);
        EXPECT_FALSE(target.IsCopying());
    }
    EXPECT_EQ(g_alive, 0);
}

TEST(SortIntList, KeepsOrderAndGrowsInStepsOfAHundred)
{
    TtsSortIntList list;
    list.Add(5);
    EXPECT_EQ(list.Capacity(), 101);
    for (int v : {3, 9, 5, -1})
        list.Add(v);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Get(1), -1);
    EXPECT_EQ(list.Get(4), 9);
    EXPECT_EQ(list.Get(0), 0);
    EXPECT_EQ(list.Get(5), 0);
    bool found = true;
    EXPECT_EQ(list.Find(4, found), 3);
    EXPECT_FALSE(found);
    EXPECT_EQ(list.Find(10, found), 5);
    EXPECT_EQ(list.Find(9, found), 4);
    EXPECT_TRUE(found);
    list.Put(7, 1);     // outside: ignored
    list.InsertAt(9, 1);  // beyond the end: ignored, no gap is left
    EXPECT_EQ(list.Count(), 4);
    list.Remove(3);
    list.Remove(3);
    EXPECT_EQ(list.Count(), 3);

    TtsSortIntList big;
    for (int i = 1; i <= 203; ++i)
        big.Add(i);
    EXPECT_EQ(big.Capacity(), 303);
    big.DeleteAt(1);
    EXPECT_EQ(big.Count(), 202);
    EXPECT_EQ(big.Capacity(), 202);
    EXPECT_EQ(big.Get(1), 2);

    TtsSortIntList one;
    one.Add(8);
    one.DeleteAt(1);
    EXPECT_EQ(one.Capacity(), 0);

    TtsSortIntList copy;
    copy.Assign(big);
    EXPECT_EQ(copy.Count(), 202);
    EXPECT_EQ(copy.Get(202), 203);
    copy.Assign(one);
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(copy.Capacity(), 0);
}

TEST(IntegerLists, StackSetListAndSetListBounds)
{
    TtsNodeStack stack;
    for (int i = 0; i < 11; ++i)
        stack.Push(nullptr, 1);
    EXPECT_EQ(stack.Capacity(), 20);
    EXPECT_EQ(stack.Get(12).Direction, 0);
    EXPECT_EQ(stack.Get(0).Direction, 0);
    EXPECT_EQ(stack.Pop().Direction, 1);
    EXPECT_EQ(stack.Count(), 10);

    TtsSetList list(2);
    int x = 0;
    list.Put(3, &x);
    list.Put(2, &x);
    EXPECT_EQ(list.Get(2), &x);
    EXPECT_EQ(list.Get(3), nullptr);

    TtsIntegerSetList sets;
    sets.SetCount(3);
    auto s = std::make_unique<TtsIntegerSet>();
    s->Add(4);
    sets.PutSet(1, std::move(s));
    TtsIntegerSetList copy;
    copy.SetCount(2);
    copy.Assign(sets);
    ASSERT_NE(copy.GetSet(1), nullptr);
    EXPECT_NE(copy.GetSet(1), sets.GetSet(1));
    EXPECT_NE(copy.GetSet(1)->Find(4), nullptr);
    EXPECT_EQ(copy.GetSet(0), nullptr);
    sets.Clear();
    EXPECT_EQ(sets.Count(), 3);
    EXPECT_EQ(sets.GetSet(1), nullptr);
    EXPECT_THROW(sets.GetSet(3), plat::EListError);

    TtsIntegerList ints;
    ints.Add(7);
    ints.Add(8);
    ints.Add(7);
    EXPECT_EQ(ints.Remove(7), 0);
    EXPECT_EQ(ints.Get(1), 7);
    EXPECT_THROW(ints.Get(2), plat::EListError);
}

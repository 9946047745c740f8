#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/variant/VarCompare.h"

using namespace plat;

TEST(VarCompare, RelatesKindsAsTheClassLibraryDoes)
{
    using R = TVariantRelationship;
    struct Case {
        Variant a, b;
        R expected;
    };
    const Case cases[] = {
        {Variant(2), Variant(10), R::vrLessThan},
        {Variant(2.5), Variant(2), R::vrGreaterThan},
        {Variant::Byte(7), Variant(7.0), R::vrEqual},
        {Variant("10"), Variant(9), R::vrGreaterThan},  // text read as a number
        {Variant("abc"), Variant("abd"), R::vrLessThan},
        {Variant("b"), Variant("B"), R::vrGreaterThan},  // case counts
        {Variant(), Variant(0), R::vrEqual},
        {Variant(), Variant(""), R::vrEqual},
        {Variant::Null(), Variant::Null(), R::vrEqual},
        {Variant::Null(), Variant(1), R::vrNotEqual},
        {Variant(true), Variant(0), R::vrLessThan},  // True is -1
        {Variant(TDateTime(3.0)), Variant(2), R::vrGreaterThan},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VarCompareValue(c.a, c.b), c.expected) << VarToStr(c.a) << " vs " << VarToStr(c.b);
    EXPECT_THROW(VarCompareValue(Variant("x"), Variant(1)), EVariantError);
    EXPECT_THROW(VarCompareValue(Variant(std::vector<Variant>{}), Variant(1)), EVariantError);
}

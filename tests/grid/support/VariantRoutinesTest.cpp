#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "grid/support/common/VariantRoutines.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/text/ResourceStrings.h"

using namespace grid;
using plat::Variant;

namespace {

Variant Arr(std::vector<Variant> v) { return Variant(std::move(v)); }

}  // namespace

TEST(VariantOrder, EmptyThenNullThenValuesAndArraysElementByElement)
{
    struct Case {
        Variant a, b;
        int expected;
    };
    const Variant empty;
    const Variant null = Variant::Null();
    const Case cases[] = {
        {empty, Variant(5), -1},
        {Variant(5), empty, 1},
        {empty, empty, 0},
        {null, null, 0},
        {empty, null, -1},
        {null, empty, 1},
        {null, Variant(-100), -1},
        {Variant("abc"), null, 1},
        {Variant(2), Variant(10), -1},
        {Variant(2.5), Variant::Smallint(2), 1},
        {Variant("Beta"), Variant("Alfa"), 1},
        {Variant(plat::TDateTime(40000.0)), Variant(plat::TDateTime(39999.5)), 1},
        {Arr({Variant(1), Variant(2), Variant(3)}), Arr({Variant(1), Variant(3)}), -1},
        {Arr({Variant(1), null}), Arr({Variant(1), Variant(5)}), -1},
        {Arr({Variant(1), empty}), Arr({Variant(1), null}), -1},
        {Arr({Variant(1), Variant(2)}), Arr({Variant(1), Variant(2)}), 0},
        {Arr({Variant(1), Variant(2)}), Arr({Variant(1), Variant(2), Variant(0)}), -1},
        {Variant(5), Arr({}), -1},  // fewer dimensions first
        {Arr({}), Variant("x"), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tsCompareVariants(c.a, c.b), c.expected) << plat::VarToStr(c.a) << " vs " << plat::VarToStr(c.b);
        EXPECT_EQ(tsCompareVariants(c.b, c.a), -c.expected) << "reversed";
    }
    EXPECT_THROW(tsCompareVariants(Arr({Variant(1)}), Variant(1)), plat::EVariantError);
}

TEST(VariantOrder, SameAndEqual)
{
    EXPECT_TRUE(tsVarSame(Variant(), Variant()));
    EXPECT_FALSE(tsVarSame(Variant(), Variant::Null()));
    EXPECT_TRUE(tsVarSame(Variant::Null(), Variant::Null()));
    EXPECT_FALSE(tsVarSame(Variant(1), Variant(1.0)));
    EXPECT_TRUE(tsVarEqual(Variant(1), Variant(1.0)));
    EXPECT_TRUE(tsVarEqual(Variant::Byte(3), Variant::Smallint(3)));
    EXPECT_FALSE(tsVarEqual(Variant("1"), Variant(1)));
    EXPECT_FALSE(tsVarEqual(Variant(true), Variant(-1)));  // booleans are no numbers here
    EXPECT_FALSE(tsIsNumericVariant(Variant(plat::TDateTime(1.0))));
    EXPECT_TRUE(tsIsNumericVariant(Variant(plat::Currency::FromDouble(1.5))));

    plat::TObject* picture = reinterpret_cast<plat::TObject*>(std::uintptr_t{0x1000});
    EXPECT_EQ(tsVarToObject(tsBitmapRefToVar(picture)), picture);
    EXPECT_EQ(tsVarToObject(Variant(7)), nullptr);

    plat::RegisterResourceString(61001, "Excluir a linha?");
    EXPECT_EQ(tsVarToDisplayText(Variant(61001)), "Excluir a linha?");
    EXPECT_EQ(tsVarToDisplayText(Variant("texto")), "texto");
    EXPECT_EQ(tsVarToDisplayText(Variant::Null()), "");
}

TEST(VariantStream, EachKindComesBackAsItsStreamForm)
{
    struct Case {
        Variant written;
        Variant read;
    };
    const Case cases[] = {
        {Variant(), Variant()},
        {Variant::Null(), Variant::Null()},
        {Variant::Smallint(-7), Variant(-7)},
        {Variant(123456), Variant(123456)},
        {Variant(std::int64_t{1} << 40), Variant(std::int64_t{1} << 40)},
        {Variant::Byte(200), Variant(200)},
        {Variant::Single(0.5f), Variant(0.5)},
        {Variant(2.75), Variant(2.75)},
        {Variant(plat::TDateTime(38352.5)), Variant(38352.5)},
        {Variant(plat::Currency::FromDouble(12.34)), Variant(12.34)},
        {Variant("Chuva média"), Variant("Chuva média")},
        {Variant(true), Variant(true)},
        {Variant(false), Variant(false)},
        {Arr({Variant(1)}), Variant("")},
    };
    plat::TMemoryStream stream;
    plat::TWriter writer(stream);
    for (const Case& c : cases)
        tsWriteVariant(writer, c.written);
    writer.WriteIdent("Whatever");  // an identifier other than Empty and Null
    writer.WriteSet({"a"});         // a kind no variant is written as
    writer.WriteInteger(9);
    stream.SetPosition(0);
    plat::TReader reader(stream);
    for (const Case& c : cases) {
        const Variant v = tsReadVariant(reader);
        EXPECT_EQ(v.Type(), c.read.Type()) << plat::VarToStr(c.written);
        EXPECT_TRUE(v == c.read) << plat::VarToStr(c.written);
    }
    EXPECT_TRUE(tsReadVariant(reader).IsEmpty());
    EXPECT_TRUE(tsReadVariant(reader).IsEmpty());
    EXPECT_EQ(tsReadVariant(reader).AsInteger(), 9);  // the skipped set left the stream in step
    EXPECT_THROW(tsReadVariant(reader), plat::EReadError);
}

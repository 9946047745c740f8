#include <gtest/gtest.h>

#include <string>

#include "grid/support/common/Alignment.h"
#include "grid/support/definitions/CheckBoxValues.h"
#include "grid/support/text/TextRoutines.h"
#include "platform/rtl/Exceptions.h"

using namespace grid;
using plat::Variant;

TEST(CheckBoxValues, SplitAndValidity)
{
    struct Case {
        std::string values;
        bool valid;
        std::string checked, unchecked, grayed;
    };
    const Case cases[] = {
        {"", true, "", "", ""},
        {"Yes|No", true, "Yes", "No", ""},
        {"Checked|Unchecked|Grayed", true, "Checked", "Unchecked", "Grayed"},
        {"Yes", false, "Yes", "", ""},
        {"Yes|", false, "Yes", "", ""},
        {"A|B|C|D", false, "A", "B", "C"},
        {"|Não", true, "", "Não", ""},
    };
    for (const Case& c : cases) {
        TtsCheckBoxValues parts;
        EXPECT_EQ(tsSplitCheckBoxValues(c.values, parts), c.valid) << c.values;
        EXPECT_EQ(tsValidCheckBoxValues(c.values), c.valid) << c.values;
        EXPECT_EQ(parts.Checked, c.checked) << c.values;
        EXPECT_EQ(parts.Unchecked, c.unchecked) << c.values;
        EXPECT_EQ(parts.Grayed, c.grayed) << c.values;
    }
}

TEST(CheckBoxValues, StatesOfTextsValuesAndVariants)
{
    EXPECT_EQ(tsCheckStateOfText("no", "Yes|No|Maybe"), plat::cbUnchecked);
    EXPECT_EQ(tsCheckStateOfText("YES", "Yes|No|Maybe"), plat::cbChecked);
    EXPECT_EQ(tsCheckStateOfText("Perhaps", "Yes|No|Maybe"), plat::cbGrayed);
    EXPECT_EQ(tsCheckStateOfText("Yes", ""), plat::cbGrayed);
    EXPECT_EQ(tsCheckStateOfText("SIM", "Sim|Não"), plat::cbChecked);

    EXPECT_EQ(tsCheckValueOfState(plat::cbChecked, ""), Variant::Byte(1));
    EXPECT_EQ(tsCheckValueOfState(plat::cbUnchecked, "Yes|No|Maybe"), Variant("No"));
    EXPECT_EQ(tsCheckValueOfState(plat::cbGrayed, "Yes|No"), Variant(""));
    EXPECT_EQ(tsCheckValueOfState(7, "Yes|No"), Variant(""));
    EXPECT_TRUE(tsCheckValueOfState(plat::cbUnchecked, "Yes|null").IsNull());

    EXPECT_EQ(tsCheckStateOfVar(Variant("maybe"), "Yes|No|Maybe"), plat::cbGrayed);
    EXPECT_EQ(tsCheckStateOfVar(Variant(1), "Yes|No"), plat::cbChecked);
    EXPECT_EQ(tsCheckStateOfVar(Variant::Byte(0), ""), plat::cbUnchecked);
    EXPECT_EQ(tsCheckStateOfVar(Variant::Null(), "Null|No"), plat::cbChecked);
    EXPECT_EQ(tsCheckStateOfVar(Variant::Null(), "Yes|Null"), plat::cbUnchecked);
    EXPECT_EQ(tsCheckStateOfVar(Variant::Null(), "Yes|null"), plat::cbGrayed);  // exact for a Null cell
    EXPECT_EQ(tsCheckStateOfVar(Variant(), "Yes|No"), plat::cbGrayed);
    EXPECT_EQ(tsCheckStateOfVar(Variant(true), "Yes|No"), plat::cbGrayed);
}

TEST(TextRoutines, Accelerators)
{
    struct Case {
        std::string text, plain;
        int position;
    };
    const Case cases[] = {
        {"Save && &Close", "Save & Close", 8},
        {"&Arquivo", "Arquivo", 1},
        {"&&Fim", "&Fim", 0},
        {"Fim&", "Fim", 0},
        {"A&ção && mais", "Ação & mais", 2},  // the byte position of the two-byte "ç"
        {"&Um &Dois", "Um Dois", 1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        int position = -1;
        EXPECT_EQ(tsStripAccelerator(c.text, position), c.plain) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
    }
}

TEST(TextRoutines, XmlSplitAndNamePairs)
{
    EXPECT_EQ(tsXmlEscape("a<b & 'c' \"d\">"), "a<b &amp; &apos;c&apos; &quot;d&quot;>");

    std::string rest = "um;dois;tres";
    EXPECT_EQ(tsSplitFirst(rest, ";"), "um");
    EXPECT_EQ(rest, "dois;tres");
    rest = "sozinho";
    EXPECT_EQ(tsSplitFirst(rest, ";"), "sozinho");
    EXPECT_EQ(rest, "");

    const std::string pair = tsEncodeNamePair("Icons", 2, 17);
    EXPECT_EQ(pair, std::string("Icons\x01" "2\x01" "17"));
    std::string name;
    int first = 0, second = 0;
    tsDecodeNamePair(pair, name, first, second);
    EXPECT_EQ(name, "Icons");
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 17);
    tsDecodeNamePair("Icons", name, first, second);
    EXPECT_EQ(name, "Icons");
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    EXPECT_THROW(tsDecodeNamePair(std::string("Icons\x01x\x01" "1"), name, first, second), plat::EConvertError);
    EXPECT_THROW(tsDecodeNamePair(std::string("Icons\x01" "3"), name, first, second), plat::EConvertError);
}

TEST(Alignment, LegacyPairAndBack)
{
    EXPECT_EQ(tsHorzAlignOf(1, false), htaDefault);
    EXPECT_EQ(tsHorzAlignOf(0, true), htaLeft);
    EXPECT_EQ(tsHorzAlignOf(1, true), htaRight);
    EXPECT_EQ(tsHorzAlignOf(2, true), htaCenter);
    EXPECT_EQ(tsHorzAlignOf(9, true), htaDefault);
    EXPECT_EQ(tsAlignOfHorz(htaRight), 1);
    EXPECT_EQ(tsAlignOfHorz(htaCenter), 2);
    EXPECT_EQ(tsAlignOfHorz(htaDefault), 0);
    EXPECT_FALSE(tsIsAlignSet(htaDefault));
    EXPECT_TRUE(tsIsAlignSet(htaLeft));
}

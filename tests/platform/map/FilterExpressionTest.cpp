// The filter expressions of the windows, read by our own parser and checked
// against a real attribute table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapTestData.h"
#include "platform/map/FilterExpression.h"
#include "platform/map/GeoDataset.h"
#include "platform/map/MapErrors.h"

using namespace plat;

namespace {

class FilterExpressionTest : public ::testing::Test {
protected:
    // The station codes (in table order) that text selects.
    std::string Select(const std::string& text) const {
        const FilterExpression e = FilterExpression::Parse(text).Bind(data->Table());
        std::string codes;
        for (int r = 0; r < data->Table().RecordCount(); ++r) {
            if (!e.Matches(data->Table(), r)) continue;
            if (!codes.empty()) codes += ",";
            codes += data->Table().Text(r, 0);
        }
        return codes;
    }

    maptest::ShapeFolder folder;
    std::shared_ptr<const GeoDataset> data = GeoDataset::Load(folder.Path(), "estacoes");
};

// Stations: 101 "São João" alt 850.25 resp 1; 102 "Itajubá" 12.5 resp 2; 103 "Pouso Alto" 900 resp 1;
// 104 "Leste-1" blank altitude resp 5; 105 "Perto" 10 resp 58.
TEST_F(FilterExpressionTest, SelectsTheRecordsOfEachExpression) {
    struct Case {
        const char* Text;
        const char* Codes;
    };
    const Case cases[] = {
        {"", "101,102,103,104,105"},
        {"   ", "101,102,103,104,105"},
        {"CODIGO = 103", "103"},
        {"codigo = 103", "103"},
        {"Codigo=103", "103"},
        {"CODIGO <> 103", "101,102,104,105"},
        {"CODIGO < 103", "101,102"},
        {"CODIGO <= 103", "101,102,103"},
        {"CODIGO > 103", "104,105"},
        {"CODIGO >= 103", "103,104,105"},
        {"103 = CODIGO", "103"},
        {"ALTITUDE > 12.5", "101,103"},
        {"ALTITUDE >= 1.25e1", "101,102,103"},
        {"ALTITUDE > -1", "101,102,103,105"},  // a blank never compares
        {"ALTITUDE <> 10", "101,102,103"},
        {"NOME = 'Itajubá'", "102"},
        {"NOME = \"São João\"", "101"},
        {"NOME = 'itajubá'", ""},  // texts compare exactly
        {"NOME <> 'Perto'", "101,102,103,104"},
        {"NOME < 'M'", "102,104"},
        {"CODIGO = '101'", "101"},
        {"NOME = 'O''Brien'", ""},
        {"RESPONSAVE = 1 or RESPONSAVE = 2", "101,102,103"},
        {"RESPONSAVE = 1 and CODIGO > 101", "103"},
        {"RESPONSAVE = 2 or RESPONSAVE = 1 and CODIGO > 101", "102,103"},  // and binds tighter
        {"(RESPONSAVE = 2 or RESPONSAVE = 1) and CODIGO > 101", "102,103"},
        {"(RESPONSAVE = 5 or RESPONSAVE = 1) and CODIGO > 101", "103,104"},
        {"RESPONSAVE = 5 or (RESPONSAVE = 1 and CODIGO > 101)", "103,104"},
        {"not RESPONSAVE = 1", "102,104,105"},
        {"NOT (RESPONSAVE = 1 OR RESPONSAVE = 2)", "104,105"},
        {"((CODIGO = 101))", "101"},
        // The entity filter of the main window with the eight entities and the others.
        {"(Responsave = 1 or Responsave = 58 or (Responsave <> 1 and Responsave <> 2 and Responsave <> 5 and "
         "Responsave <> 11 and Responsave <> 52 and Responsave <> 58 and Responsave <> 10 and Responsave <> 4))",
         "101,103,105"},
        // The station map's filter.
        {"CODIGO = 101 or CODIGO = 104 or CODIGO = 105", "101,104,105"},
    };
    for (const auto& c : cases) EXPECT_EQ(Select(c.Text), c.Codes) << c.Text;
}

TEST_F(FilterExpressionTest, MalformedExpressionsAreErrorsWithTheirPlace) {
    const char* const malformed[] = {
        "BACIA =",
        "BACIA = ",
        "= 1",
        "BACIA 1",
        "BACIA == 1",
        "BACIA = 1 and",
        "BACIA = 1 or or BACIA = 2",
        "(BACIA = 1",
        "BACIA = 1)",
        "BACIA = 'open",
        "BACIA = 1 BACIA = 2",
        "BACIA = 1.2.3",
        "BACIA ! 1",
        "BACIA = #1#",
        "and = 1",
        "not",
        "()",
    };
    for (const char* text : malformed) {
        try {
            FilterExpression::Parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const EMapExpressionError& e) {
            const std::string message = e.Message();
            EXPECT_NE(message.find(std::string("\"") + text + "\""), std::string::npos) << message;
            EXPECT_NE(message.find("posição"), std::string::npos) << message;
        }
    }
}

TEST_F(FilterExpressionTest, DeepNestingIsAnErrorNotACrash) {
    const int depth = 200000;
    const std::string nested = std::string(depth, '(') + "CODIGO = 101" + std::string(depth, ')');
    EXPECT_THROW(FilterExpression::Parse(nested), EMapExpressionError);
    std::string negated;
    for (int i = 0; i < depth; ++i) negated += "not ";
    EXPECT_THROW(FilterExpression::Parse(negated + "CODIGO = 101"), EMapExpressionError);
    // Nesting of any sensible depth is read as usual.
    EXPECT_EQ(Select(std::string(50, '(') + "CODIGO = 101" + std::string(50, ')')), "101");
    EXPECT_EQ(Select("not not CODIGO = 101"), "101");
    // A long flat list, as the station map builds from many stations, is no nesting.
    std::string many = "CODIGO = 105";
    for (int i = 0; i < depth; ++i) many += " or CODIGO = 1";
    EXPECT_EQ(Select(many), "105");
}

TEST_F(FilterExpressionTest, UnknownFieldsAreErrorsWhenBound) {
    const FilterExpression e = FilterExpression::Parse("BACIA = 1");
    try {
        e.Bind(data->Table());
        ADD_FAILURE() << "bound to a table without BACIA";
    } catch (const EMapExpressionError& error) {
        EXPECT_NE(error.Message().find("BACIA"), std::string::npos);
    }
    EXPECT_THROW(e.Matches(data->Table(), 0), EMapExpressionError);
}

}  // namespace

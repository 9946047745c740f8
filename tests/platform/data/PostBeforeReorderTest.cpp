// A name typed into a data-aware edit and not yet left, then the program puts the
// records in a new order, filters them, reads them again or closes the dataset.
// The typed name reaches the record it was typed into, and no other, before the
// records move: a sort, a filter and a requery post it first (a requery that read
// the records first would drop it, a sort that ran first would write it into the
// record then standing at the typed one's place). A close lets the edit go, as the
// class library's does, and writes nothing. With the controls turned off, a post
// and a walk over the records still take the typed name along. A new filter that
// the program's own check on posting refuses leaves the filter as it was, so the
// same filter set again once the edit is fixed applies.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/data/TestDatabase.h"

namespace plat {
namespace {

struct ReorderCase {
    const char* name;
    std::function<void(TADOTable&)> program;
    bool posted;     // the typed name is in the file afterwards
    int standingOn;  // the Id of the record the dataset stands on afterwards
};

class PostBeforeReorderScene : public ::testing::Test {
protected:
    PostBeforeReorderScene()
    {
        // Valor falls as Id rises, so every new order puts another record third.
        db.Run({"CREATE TABLE T (Id Integer PRIMARY KEY, Nome String, Valor Double)",
                "INSERT INTO T VALUES (1, 'r1', 90)", "INSERT INTO T VALUES (2, 'r2', 70)",
                "INSERT INTO T VALUES (3, 'r3', 30)", "INSERT INTO T VALUES (4, 'r4', 60)",
                "INSERT INTO T VALUES (5, 'r5', 10)"});
        table.SetConnection(&db.Connection());
        table.SetTableName("T");
        table.SetSort("Id");
        source.SetDataSet(&table);
        nome->SetParent(&form);
        nome->SetDataSource(&source);
        nome->SetDataField("Nome");
        table.Open();
    }
    // The names in the file by Id, read by a query of its own.
    std::map<int, std::string> FileNames()
    {
        TADOQuery query(nullptr);
        query.SetConnection(&db.Connection());
        query.SetSQL("SELECT Id, Nome FROM T");
        query.Open();
        std::map<int, std::string> names;
        for (; !query.Eof(); query.Next())
            names[query.Fields(0)->AsInteger()] = query.Fields(1)->AsString();
        return names;
    }

    testdb::TTestDatabase db;
    TForm form{nullptr};
    TADOTable table{nullptr};
    TDataSource source{nullptr};
    TDBEdit* nome = new TDBEdit(&form);
    InputSimulator input;

    // A person takes the whole name of the third record and types another over it.
    void TypeNewNameOnTheThird()
    {
        table.SetRecNo(3);
        ASSERT_EQ(table.FieldByName("Id")->AsInteger(), 3);
        input.Focus(nome);
        input.PressKey(nome, 'A', ssCtrl);
        input.KeyUp(nome, VK_CONTROL);
        input.Type(nome, "novo");
        ASSERT_EQ(table.State(), TDataSetState::dsEdit);
        ASSERT_EQ(table.FieldByName("Nome")->AsString(), "r3");  // still in the edit
    }
};

class PostBeforeReorderTest : public PostBeforeReorderScene, public ::testing::WithParamInterface<ReorderCase> {};

TEST_P(PostBeforeReorderTest, TheTypedNameReachesItsOwnRecordOrNone)
{
    const ReorderCase& c = GetParam();
    TypeNewNameOnTheThird();

    c.program(table);

    std::map<int, std::string> expected = {{1, "r1"}, {2, "r2"}, {3, "r3"}, {4, "r4"}, {5, "r5"}};
    if (c.posted)
        expected[3] = "novo";
    EXPECT_EQ(FileNames(), expected);
    ASSERT_TRUE(table.Active());
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), c.standingOn);
    EXPECT_EQ(nome->Text(), table.FieldByName("Nome")->AsString());
}

INSTANTIATE_TEST_SUITE_P(
    Program, PostBeforeReorderTest,
    ::testing::Values(
        ReorderCase{"Sort", [](TADOTable& data) { data.SetSort("Valor DESC"); }, true, 1},
        ReorderCase{"FilterThatHidesTheRecord",
                    [](TADOTable& data) {
                        data.SetFilter("Valor >= 50");
                        data.SetFiltered(true);
                    },
                    true, 1},
        ReorderCase{"Requery", [](TADOTable& data) { data.Requery(); }, true, 3},
        ReorderCase{"PostWithControlsOff",
                    [](TADOTable& data) {
                        data.DisableControls();
                        data.Post();
                        data.EnableControls();
                    },
                    true, 3},
        ReorderCase{"WalkWithControlsOff",
                    [](TADOTable& data) {
                        data.DisableControls();
                        for (data.First(); !data.Eof(); data.Next()) {
                        }
                        data.EnableControls();
                    },
                    true, 5},
        ReorderCase{"CloseAndOpen",
                    [](TADOTable& data) {
                        data.Close();
                        data.Open();
                    },
                    false, 1}),
    [](const ::testing::TestParamInfo<ReorderCase>& p) { return std::string(p.param.name); });

TEST_F(PostBeforeReorderScene, AFilterWhosePostTheProgramRefusesStaysUnsetAndAppliesWhenSetAgain)
{
    table.SetFilter("Valor >= 20");
    table.SetFiltered(true);
    ASSERT_EQ(table.RecordCount(), 4);
    bool refuse = true;
    table.BeforePost = [&refuse](TDataSet*) {
        if (refuse)
            Abort();
    };
    TypeNewNameOnTheThird();

    EXPECT_THROW(table.SetFilter("Valor >= 50"), EAbort);
    EXPECT_EQ(table.Filter(), "Valor >= 20");
    EXPECT_EQ(table.RecordCount(), 4);
    EXPECT_EQ(table.State(), TDataSetState::dsEdit);
    EXPECT_EQ(nome->Text(), "novo");

    refuse = false;
    table.SetFilter("Valor >= 50");
    EXPECT_EQ(table.Filter(), "Valor >= 50");
    EXPECT_EQ(table.RecordCount(), 3);
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(FileNames().at(3), "novo");
}

}  // namespace
}  // namespace plat

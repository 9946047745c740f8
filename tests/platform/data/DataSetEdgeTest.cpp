// Where a dataset stands after each move and change at the ends of its records: Bof,
// Eof, RecNo and the current record after a move that reaches an end exactly or goes
// past it, after deleting the first, the last or the only record, after inserting at
// either end and after locating. Loops over records stop on these flags, so a flag
// left stale makes them skip or repeat a record.
#include <gtest/gtest.h>

#include <functional>

#include "TestDatabase.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"

using namespace plat;

namespace {

class DataSetEdgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFormatSettings();
        db.Run({"CREATE TABLE T (Id Integer, Total Double, Primary Key (Id))",
                "INSERT INTO T VALUES (1, 5)", "INSERT INTO T VALUES (2, Null)", "INSERT INTO T VALUES (3, 1)",
                "INSERT INTO T VALUES (4, 9)"});
        table.SetConnection(&db.Connection());
        table.SetTableName("T");
        table.SetSort("Id");
        table.Open();
    }

    // "id bof eof recno": where the dataset stands.
    std::string Where() const
    {
        return std::to_string(table.FieldByName("Id")->AsInteger()) + (table.Bof() ? " bof" : "") +
               (table.Eof() ? " eof" : "") + " #" + std::to_string(table.RecNo());
    }

    testdb::TTestDatabase db;
    TADOTable table{nullptr};
};

}  // namespace

TEST_F(DataSetEdgeTest, MovesThatReachAnEndSetItsFlagOnlyWhenTheyWouldPassIt)
{
    struct Step {
        int startRecNo;  // 0: Last
        int distance;
        int moved;
        const char* where;
    };
    const Step steps[] = {
        {1, 3, 3, "4 #4"},        // onto the last record: not yet Eof
        {1, 4, 3, "4 eof #4"},    // one past it
        {4, 1, 0, "4 eof #4"},
        {4, -3, -3, "1 #1"},      // onto the first record: not yet Bof
        {4, -4, -3, "1 bof #1"},
        {2, -1, -1, "1 #1"},
        {3, 1, 1, "4 #4"},
        {0, -1, -1, "3 #3"},      // a backward move off the end clears Eof
        {1, 0, 0, "1 bof #1"},    // no move keeps the flags
        {0, 0, 0, "4 eof #4"},
    };
    for (const Step& s : steps) {
        if (s.startRecNo == 0)
            table.Last();
        else if (s.startRecNo == 1)
            table.First();
        else
            table.SetRecNo(s.startRecNo);
        EXPECT_EQ(table.MoveBy(s.distance), s.moved) << s.startRecNo << " by " << s.distance;
        EXPECT_EQ(Where(), s.where) << s.startRecNo << " by " << s.distance;
    }

    table.Last();
    EXPECT_EQ(Where(), "4 eof #4");
    table.Prior();
    EXPECT_EQ(Where(), "3 #3");
    table.First();
    table.Next();
    EXPECT_EQ(Where(), "2 #2");
    table.SetRecNo(99);
    EXPECT_EQ(Where(), "4 #4");
    table.SetRecNo(-5);
    EXPECT_EQ(Where(), "1 #1");
}

// Walking backwards visits every record once and stops on Bof, as a forward walk
// does on Eof.
TEST_F(DataSetEdgeTest, WalksInBothDirectionsVisitEveryRecordOnce)
{
    std::string forward;
    for (table.First(); !table.Eof(); table.Next())
        forward += std::to_string(table.FieldByName("Id")->AsInteger());
    std::string backward;
    for (table.Last(); !table.Bof(); table.Prior())
        backward += std::to_string(table.FieldByName("Id")->AsInteger());
    EXPECT_EQ(forward, "1234");
    EXPECT_EQ(backward, "4321");
}

TEST_F(DataSetEdgeTest, DeletingAtEachPositionLeavesTheNeighbourCurrent)
{
    struct Case {
        int recNo;
        const char* where;  // after the delete
        const char* left;   // the keys still there
    };
    const Case cases[] = {
        {1, "2 bof #1", "234"},
        {2, "3 #2", "134"},
        {4, "3 #3", "123"},  // the last record: its predecessor becomes current
    };
    for (const Case& c : cases) {
        // Put the deleted record back: each case starts from all four.
        db.Run({"DELETE FROM T", "INSERT INTO T VALUES (1, 5)", "INSERT INTO T VALUES (2, Null)",
                "INSERT INTO T VALUES (3, 1)", "INSERT INTO T VALUES (4, 9)"});
        table.Requery();
        table.SetRecNo(c.recNo);
        table.Delete();
        EXPECT_EQ(Where(), c.where) << c.recNo;
        EXPECT_EQ(table.RecordCount(), 3);
        std::string left;
        for (table.First(); !table.Eof(); table.Next())
            left += std::to_string(table.FieldByName("Id")->AsInteger());
        EXPECT_EQ(left, c.left) << c.recNo;
    }
}

// Deleting every record from the front, as a loop "while not Eof do Delete" does,
// ends with an empty dataset standing on both ends.
TEST_F(DataSetEdgeTest, DeletingUntilEofEmptiesTheDataSet)
{
    int deletes = 0;
    for (table.First(); !table.Eof() && deletes < 10; ++deletes)
        table.Delete();
    EXPECT_EQ(deletes, 4);
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_TRUE(table.Bof());
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.RecNo(), 0);
    EXPECT_TRUE(table.FieldByName("Id")->IsNull());
    EXPECT_THROW(table.Delete(), EDatabaseError);
    table.Requery();
    EXPECT_TRUE(table.IsEmpty());

    // Deleting from the back with a filter on leaves the hidden records alone.
    db.Run({"INSERT INTO T VALUES (1, 5)", "INSERT INTO T VALUES (2, Null)", "INSERT INTO T VALUES (3, 1)"});
    table.Requery();
    table.SetFilter("Total is not null");
    table.SetFiltered(true);
    ASSERT_EQ(table.RecordCount(), 2);
    table.Last();
    table.Delete();
    EXPECT_EQ(Where(), "1 bof #1");
    table.Delete();
    EXPECT_TRUE(table.Bof() && table.Eof());
    table.SetFiltered(false);
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_TRUE(table.FieldByName("Total")->IsNull());
}

TEST_F(DataSetEdgeTest, InsertsAtEitherEndAndIntoAnEmptyDataSet)
{
    table.First();
    table.Insert();
    table.FieldByName("Id")->SetAsInteger(10);
    table.Post();
    EXPECT_EQ(Where(), "10 #1");

    table.Last();
    table.Insert();  // before the last record
    table.FieldByName("Id")->SetAsInteger(11);
    table.Post();
    EXPECT_EQ(Where(), "11 #5");
    table.Next();
    EXPECT_EQ(Where(), "4 #6");

    table.Append();
    table.FieldByName("Id")->SetAsInteger(12);
    table.Post();
    EXPECT_EQ(Where(), "12 #7");
    table.Next();
    EXPECT_EQ(Where(), "12 eof #7");

    // A delete while inserting only drops the insert.
    table.Append();
    table.Delete();
    EXPECT_EQ(table.RecordCount(), 7);
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);

    table.SetFilter("Id > 100");
    table.SetFiltered(true);
    ASSERT_TRUE(table.IsEmpty());
    table.Edit();  // an edit of an empty dataset inserts
    EXPECT_EQ(table.State(), TDataSetState::dsInsert);
    table.FieldByName("Id")->SetAsInteger(101);
    table.Post();
    EXPECT_EQ(Where(), "101 #1");
    EXPECT_FALSE(table.Bof() || table.Eof());
}

// A record posted so that the filter hides it leaves the record that stands where it
// stood current: the next one, or the new last one.
TEST_F(DataSetEdgeTest, APostThatHidesTheRecordLeavesItsNeighbourCurrent)
{
    table.SetFilter("Total > 0");
    table.SetFiltered(true);
    ASSERT_EQ(table.RecordCount(), 3);  // 1, 3, 4
    table.SetRecNo(2);
    table.Edit();
    table.FieldByName("Total")->SetAsFloat(0);
    table.Post();
    EXPECT_EQ(Where(), "4 #2");
    table.Edit();
    table.FieldByName("Total")->SetAsFloat(-1);
    table.Post();
    EXPECT_EQ(Where(), "1 #1");
    table.Insert();  // before the one record left, hidden at once
    table.FieldByName("Id")->SetAsInteger(0);
    table.Post();
    EXPECT_EQ(Where(), "1 #1");
    table.Edit();
    table.FieldByName("Total")->SetAsFloat(0);
    table.Post();
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_TRUE(table.Bof() && table.Eof());
    EXPECT_EQ(table.RecNo(), 0);
}

TEST_F(DataSetEdgeTest, LocateMatchesFirstLastAndNullKeys)
{
    struct Case {
        const char* fields;
        Variant key;
        TLocateOptions options;
        int found;  // 0: not found
    };
    const Case cases[] = {
        {"Id", Variant(1), 0, 1},
        {"Id", Variant(4), 0, 4},
        {"Id", Variant(5), 0, 0},
        {"Total", Variant::Null(), 0, 2},
        {"Total", Variant(9.0), 0, 4},
        {"Total", Variant("9"), 0, 4},
        {"Id;Total", Variant(std::vector<Variant>{Variant(2), Variant::Null()}), 0, 2},
        {"Id;Total", Variant(std::vector<Variant>{Variant(2), Variant(0)}), 0, 0},
    };
    for (const Case& c : cases) {
        table.SetRecNo(3);
        EXPECT_EQ(table.Locate(c.fields, c.key, c.options), c.found != 0) << c.fields << " " << VarToStr(c.key);
        EXPECT_EQ(table.FieldByName("Id")->AsInteger(), c.found != 0 ? c.found : 3) << c.fields;
        EXPECT_FALSE(table.Bof() || table.Eof()) << c.fields;
    }
    table.Last();
    ASSERT_TRUE(table.Eof());
    EXPECT_TRUE(table.Locate("Id", Variant(4)));
    EXPECT_FALSE(table.Eof()) << "a located record is not past the end";
    EXPECT_THROW(table.Locate("Id;Total", Variant(1)), EDatabaseError);
}

TEST_F(DataSetEdgeTest, SortsPutNullFirstAscendingAndLastDescending)
{
    const struct {
        const char* sort;
        const char* order;
    } cases[] = {
        {"Total", "2314"},
        {"Total DESC", "4132"},
        {"Total desc;Id", "4132"},
        {"Id DESC", "4321"},
    };
    for (const auto& c : cases) {
        table.Close();
        table.SetSort(c.sort);
        table.Open();
        std::string order;
        for (table.First(); !table.Eof(); table.Next())
            order += std::to_string(table.FieldByName("Id")->AsInteger());
        EXPECT_EQ(order, c.order) << c.sort;
    }
}

namespace {

class TChangeCounter : public TDataLink {
public:
    int changes = 0;

protected:
    void DataSetChanged() override { ++changes; }
};

}  // namespace

// Controls come back only when every DisableControls has its EnableControls, and hear
// of what happened meanwhile once.
TEST_F(DataSetEdgeTest, NestedDisableControlsHoldUntilTheLastEnable)
{
    TDataSource source(nullptr);
    source.SetDataSet(&table);
    TChangeCounter link;
    link.SetDataSource(&source);
    const int before = link.changes;
    table.DisableControls();
    table.DisableControls();
    table.SetFilter("Id > 1");
    table.SetFiltered(true);
    table.EnableControls();
    EXPECT_TRUE(table.ControlsDisabled());
    EXPECT_EQ(link.changes, before);
    table.EnableControls();
    EXPECT_FALSE(table.ControlsDisabled());
    EXPECT_EQ(link.changes, before + 1);
    table.EnableControls();  // one too many changes nothing
    EXPECT_FALSE(table.ControlsDisabled());
    table.DisableControls();
    EXPECT_TRUE(table.ControlsDisabled());
    table.EnableControls();
    EXPECT_EQ(link.changes, before + 1) << "nothing happened while disabled";
}

// A field's read-only flag refuses every way of writing it and leaves the record as
// it was; the others stay writable.
TEST_F(DataSetEdgeTest, AReadOnlyFieldRefusesEveryWrite)
{
    TField* total = table.FieldByName("Total");
    total->SetReadOnly(true);
    table.Edit();
    const std::function<void()> writes[] = {
        [total] { total->SetAsFloat(7); },    [total] { total->SetAsInteger(7); },
        [total] { total->SetAsString("7"); }, [total] { total->SetValue(Variant(7)); },
        [total] { total->Clear(); },          [total] { total->SetAsCurrency(7); },
    };
    for (const auto& write : writes)
        EXPECT_THROW(write(), EDatabaseError);
    EXPECT_DOUBLE_EQ(total->AsFloat(), 5);
    table.Post();
    EXPECT_EQ(Where(), "1 #1");
    total->SetReadOnly(false);
    table.Edit();
    total->SetAsFloat(7);
    table.Post();
    EXPECT_DOUBLE_EQ(total->AsFloat(), 7);
}

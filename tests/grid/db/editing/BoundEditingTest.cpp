// Editing records through a bound grid on a real SQLite file: typing puts the
// record into edit, leaving the row posts it (the file has the value), Esc undoes
// the cell and then the record, Ins and appending add records with their events
// in order, refused events keep the edit, and what the field or the database
// refuses is shown with the grid's name while the record stays in edit, the text
// in the editor, the current cell where it was and the file as it was.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/grid/db/BoundEditingFixture.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/fields/DBField.h"
#include "grid/db/strategy/GridData.h"
#include "grid/support/definitions/TSMask.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid::testing {

namespace {

using Strings = std::vector<std::string>;
using plat::TDataSetState;

class BoundEditingTest : public BoundEditingScene {
public:
    // Moves the current cell to data column col of the first row by Tab.
    void ToColumn(int col)
    {
        while (grid.CurrentDataCol() < col)
            Press(plat::VK_TAB);
        ASSERT_EQ(grid.CurrentDataCol(), col);
    }
    std::string Field(const std::string& name) { return table.FieldByName(name)->AsString(); }
    // Ctrl+Down to the last record of the column, Down past it appends a record.
    void DownPastTheLastRecord()
    {
        Press(plat::VK_DOWN, plat::ssCtrl);
        Press(plat::VK_DOWN);
    }
};

TEST_F(BoundEditingTest, TypingEditsTheRecordAndLeavingTheRowPostsIt)
{
    ToColumn(2);
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
    Type("Zeca");
    EXPECT_EQ(table.State(), TDataSetState::dsEdit) << "the first change puts the record into edit";
    EXPECT_TRUE(grid.Editing());

    Press(plat::VK_TAB);
    EXPECT_EQ(Field("Nome"), "Zeca") << "leaving the cell writes its field";
    EXPECT_EQ(table.State(), TDataSetState::dsEdit) << "the record stays in edit within its row";
    EXPECT_EQ(FileText("SELECT Nome FROM Registro WHERE Id = 1"), "A");

    Type("12,5");
    Press(plat::VK_DOWN);
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(grid.CurrentDataRow(), 2);
    EXPECT_EQ(FileText("SELECT Nome FROM Registro WHERE Id = 1"), "Zeca");
    EXPECT_EQ(FileText("SELECT Total FROM Registro WHERE Id = 1"), "12.5");
    EXPECT_EQ(Log(), (Strings{"StartCell 2 1", "StartRow 1", "EndCell 2 1", "UpdateField 2 1", "StartCell 3 1",
                              "EndCell 3 1", "UpdateField 3 1", "EndRow 1"}));
    EXPECT_TRUE(prompter.Shown().empty());
}

TEST_F(BoundEditingTest, LeavingARowPutIntoEditWithoutTypingCancelsIt)
{
    ToColumn(2);
    ASSERT_TRUE(grid.CommitEditSlot());
    ASSERT_EQ(table.State(), TDataSetState::dsEdit);
    grid.log.clear();
    Press(plat::VK_DOWN);
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(grid.CurrentDataRow(), 2);
    EXPECT_EQ(FileText("SELECT Nome FROM Registro WHERE Id = 1"), "A");
}

TEST_F(BoundEditingTest, EscUndoesTheCellAndThenTheRecord)
{
    ToColumn(2);
    Type("Zeca");
    Press(plat::VK_TAB);
    Type("99");
    grid.log.clear();

    Press(plat::VK_ESCAPE);
    EXPECT_EQ(Log(), (Strings{"UndoCell 3 1"}));
    EXPECT_EQ(table.State(), TDataSetState::dsEdit) << "the first Esc undoes the cell only";
    EXPECT_EQ(Field("Nome"), "Zeca");
    EXPECT_EQ(Field("Total"), "10");

    Press(plat::VK_ESCAPE);
    EXPECT_EQ(Log(), (Strings{"UndoCell 3 1", "UndoRow 1"}));
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse) << "the second Esc cancels the record";
    EXPECT_EQ(Field("Nome"), "A");
    Press(plat::VK_DOWN);
    EXPECT_EQ(FileText("SELECT Nome FROM Registro WHERE Id = 1"), "A");
    EXPECT_EQ(FileText("SELECT Total FROM Registro WHERE Id = 1"), "10.0");
}

// A close drops the record's edit; the grid's row edit must go with it, or the
// next edit's Esc takes the cell for a second one of the old row and undoes it
// alone, leaving the record in edit.
TEST_F(BoundEditingTest, AfterTheDatasetIsClosedAndOpenedEscCancelsTheNextEditAtOnce)
{
    for (const bool leftByTab : {false, true}) {
        SCOPED_TRACE(leftByTab ? "the name left by Tab" : "the name still in its cell");
        ToColumn(2);
        Type("Zeca");
        if (leftByTab)
            Press(plat::VK_TAB);
        table.Close();
        table.Open();
        ASSERT_EQ(table.State(), TDataSetState::dsBrowse);
        ToColumn(3);
        Type("99");
        ASSERT_EQ(table.State(), TDataSetState::dsEdit);

        Press(plat::VK_ESCAPE);
        EXPECT_EQ(table.State(), TDataSetState::dsBrowse) << "one Esc cancels the only edit under way";
        EXPECT_EQ(Field("Nome"), "A");
        EXPECT_EQ(Field("Total"), "10");
        Press(plat::VK_DOWN);
        Press(plat::VK_UP);
        EXPECT_EQ(FileText("SELECT Nome || ':' || Total FROM Registro WHERE Id = 1"), "A:10.0");
        while (grid.CurrentDataCol() > 1)
            Press(plat::VK_TAB, plat::ssShift);
    }
}

struct NewRecordCase {
    std::string name;
    std::function<void(BoundEditingTest&)> begin;
    std::uint8_t kind;
    std::uint16_t leave;  // the key that leaves the new record's row
};

class NewRecordTest : public BoundEditingTest, public ::testing::WithParamInterface<NewRecordCase> {};

TEST_P(NewRecordTest, AddsTheRecordWithItsEventsInOrder)
{
    const NewRecordCase& c = GetParam();
    ToColumn(2);
    grid.log.clear();
    c.begin(*this);
    EXPECT_EQ(table.State(), TDataSetState::dsInsert);
    EXPECT_EQ(grid.EditKind(), c.kind);
    Type("Novo");
    Press(plat::VK_TAB);
    Type("7");
    Press(c.leave);
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(grid.EditKind(), 0);
    EXPECT_EQ(FileText("SELECT Nome || '/' || Total FROM Registro WHERE Id = 7"), "Novo/7.0");
    EXPECT_EQ(Log(), (Strings{"StartCell 2 new", "StartRow new", "EndCell 2 new", "UpdateField 2 new", "StartCell 3 new",
                              "EndCell 3 new", "UpdateField 3 new", "EndRow new"}));
}

INSTANTIATE_TEST_SUITE_P(
    BoundEditing, NewRecordTest,
    ::testing::Values(NewRecordCase{"InsBeforeTheCurrentRecord", [](BoundEditingTest& t) { t.Press(plat::VK_INSERT); },
                                    3, plat::VK_DOWN},
                      NewRecordCase{"AppendAfterTheLastRecord",
                                    [](BoundEditingTest& t) { t.DownPastTheLastRecord(); },
                                    2, plat::VK_UP}),
    [](const ::testing::TestParamInfo<NewRecordCase>& info) { return info.param.name; });

// The new record takes its row in the window at once, before it is posted: Ins
// before the current record pushes the records below it down a row, appending
// brings the last records into view with the new one below them; what is typed
// shows in the new row, and a cancel gives the rows back.
struct NewRowCase {
    std::string name;
    std::function<void(BoundEditingTest&)> begin;
    int row;                     // the new record's window row
    std::vector<std::string> rows;  // the names the window shows, "" for the new record
    std::vector<std::string> back;  // the names it shows once the new record is cancelled
};

class NewRowShownTest : public BoundEditingTest, public ::testing::WithParamInterface<NewRowCase> {
public:
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int row = 1; row < grid.RowCount(); ++row)
            names.push_back(plat::VarToStr(grid.GetCell(2, row)));
        return names;
    }
};

TEST_P(NewRowShownTest, BeforeItIsPosted)
{
    const NewRowCase& c = GetParam();
    ToColumn(2);
    c.begin(*this);
    ASSERT_EQ(table.State(), TDataSetState::dsInsert);
    Paint();
    EXPECT_EQ(grid.CurrentDataRow(), c.row);
    EXPECT_EQ(Names(), c.rows);
    Type("Novo");
    Press(plat::VK_TAB);
    std::vector<std::string> typed = c.rows;
    typed[static_cast<std::size_t>(c.row - 1)] = "Novo";
    EXPECT_EQ(Names(), typed) << "the typed name shows in the new row";
    Press(plat::VK_ESCAPE);
    ASSERT_EQ(table.State(), TDataSetState::dsBrowse);
    Paint();
    EXPECT_EQ(Names(), c.back) << "the cancel gives the rows back";
    EXPECT_EQ(FileText("SELECT count(*) FROM Registro"), "6");
}

INSTANTIATE_TEST_SUITE_P(
    BoundEditing, NewRowShownTest,
    ::testing::Values(NewRowCase{"Ins", [](BoundEditingTest& t) { t.Press(plat::VK_INSERT); }, 1, {"", "A", "B"},
                                 {"A", "B", "C"}},
                      NewRowCase{"InsOnTheSecondRow",
                                 [](BoundEditingTest& t) {
                                     t.Press(plat::VK_DOWN);
                                     t.Press(plat::VK_INSERT);
                                 },
                                 2, {"A", "", "B"}, {"A", "B", "C"}},
                      NewRowCase{"Append", [](BoundEditingTest& t) { t.DownPastTheLastRecord(); }, 3,
                                 {"E", "F", ""}, {"D", "E", "F"}}),
    [](const ::testing::TestParamInfo<NewRowCase>& info) { return info.param.name; });

// A handler of OnEndCellEdit that fails has not answered: its error reaches the
// user as it was raised, the record stays in edit and the cell where it is.
TEST_F(BoundEditingTest, AnEndCellEditHandlerThatFailsIsShown)
{
    ToColumn(2);
    grid.OnEndCellEdit = [](plat::TObject*, int, const plat::Variant&, bool&) {
        throw plat::Exception("Nome recusado pela regra da estação");
    };
    Type("Zeca");
    Press(plat::VK_TAB);
    EXPECT_EQ(LastMessage(), "Nome recusado pela regra da estação");
    EXPECT_EQ(grid.CurrentDataCol(), 2);
    EXPECT_EQ(table.State(), TDataSetState::dsEdit);
    EXPECT_EQ(FileText("SELECT Nome FROM Registro WHERE Id = 1"), "A");
}

// Ins pressed in a grid that browses or lists opens no record: the table, the
// records shown and the current one stay as they were, and the program's own call
// is refused alike. In an editing grid Ins opens an empty record before the
// current one, on its row.
TEST_F(BoundEditingTest, InsInABrowsingGridPassesTheKeyOn)
{
    Press(plat::VK_DOWN);
    ASSERT_EQ(grid.CurrentDataRow(), 2);
    const auto window = [this] {
        std::vector<std::string> marksShown;
        for (int r = 1; r <= grid.GridData().GetRecordCount(); ++r)
            marksShown.push_back(grid.GridData().GetRowBookmark(r));
        return marksShown;
    };
    const std::vector<std::string> before = window();
    ASSERT_GE(before.size(), 3u);
    for (const TtsGridMode mode : {gmBrowse, gmListBox}) {
        SCOPED_TRACE(mode == gmBrowse ? "browsing" : "a list box");
        grid.SetGridMode(mode);
        sim.Focus(&grid);
        Press(plat::VK_INSERT);
        EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
        EXPECT_EQ(window(), before) << "the same records shown";
        EXPECT_EQ(Field("Nome"), "B") << "on the same record";
        EXPECT_FALSE(grid.InsertRecord());
        EXPECT_EQ(FileText("SELECT count(*) FROM Registro"), "6");
    }
    grid.SetGridMode(gmEdit);
    sim.Focus(&grid);
    Press(plat::VK_INSERT);
    EXPECT_EQ(table.State(), TDataSetState::dsInsert);
    const std::vector<std::string> after = window();
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_TRUE(after[1].empty()) << "the new record's row stands where the current one stood";
    EXPECT_EQ(after[2], before[1]);
    EXPECT_EQ(grid.CurrentDataRow(), 2);
}

TEST_F(BoundEditingTest, RefusedEventsKeepTheEdit)
{
    ToColumn(2);
    grid.refuseStartCell = true;
    Type("x");
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse) << "a refused OnStartCellEdit starts nothing";
    EXPECT_EQ(Field("Nome"), "A");

    grid.refuseStartCell = false;
    Type("Zeca");
    grid.refuseEndRow = true;
    Press(plat::VK_DOWN);
    EXPECT_EQ(grid.CurrentDataRow(), 1) << "a refused OnEndRowEdit keeps the row";
    EXPECT_EQ(table.State(), TDataSetState::dsEdit);
    EXPECT_EQ(FileText("SELECT Nome FROM Registro WHERE Id = 1"), "A");

    grid.refuseEndRow = false;
    Press(plat::VK_DOWN);
    EXPECT_EQ(grid.CurrentDataRow(), 2);
    EXPECT_EQ(FileText("SELECT Nome FROM Registro WHERE Id = 1"), "Zeca");
}

// Whatever refuses, the grid's name comes first, the record stays in edit with the
// typed text in the editor, the current cell stays and the file is unchanged.
struct RefusalCase {
    std::string name;
    int col;
    std::string typed;
    std::string message;  // a part of the message shown
    bool byProgram = false;  // the value is set by the program, as no typing can make it
};

class RefusalTest : public BoundEditingTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, KeepsTheRecordInEdit)
{
    const RefusalCase& c = GetParam();
    ToColumn(c.col);
    if (c.byProgram)
        ASSERT_TRUE(grid.CurrentCell().SetValue(plat::Variant(c.typed), true, false));  // the caller is the program
    else
        Type(c.typed);
    Press(plat::VK_DOWN);
    ASSERT_FALSE(prompter.Shown().empty()) << "the refusal is shown";
    // The person reads no control's name; the log keeps it.
    EXPECT_EQ(LastMessage().find("dbgRegistro"), std::string::npos) << LastMessage();
    EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
    EXPECT_EQ(table.State(), TDataSetState::dsEdit);
    EXPECT_EQ(grid.CurrentDataRow(), 1);
    EXPECT_EQ(grid.CurrentDataCol(), c.col);
    EXPECT_EQ(plat::VarToStr(grid.CurrentCell().GetEditValue()), c.typed) << "the typed text stays";
    EXPECT_EQ(FileText("SELECT Nome || '/' || Total || '/' || ifnull(Data, '-') FROM Registro WHERE Id = 1"),
              "A/10.0/-");
}

INSTANTIATE_TEST_SUITE_P(BoundEditing, RefusalTest,
                         ::testing::Values(RefusalCase{"DatabaseConstraint", 3, "-5", "o valor não atende à regra"},
                                           // The row named by the columns before the cell's alone.
                                           RefusalCase{"TextLongerThanTheField", 2, "Abcdefghijkl",
                                                       "passa de 10 caracteres (Id 1).", true},
                                           RefusalCase{"DateThatDoesNotConvert", 5, "31/02/2020",
                                                       "Não é possível converter um valor do tipo texto no tipo data."}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// The editor of a column bound to a text field takes no more characters than
// the field holds: what a person types past them is dropped, the rest posted.
TEST_F(BoundEditingTest, TypingStopsAtTheFieldsSize)
{
    ToColumn(2);
    Type("Abcdefghijkl");
    EXPECT_EQ(plat::VarToStr(grid.CurrentCell().GetEditValue()), "Abcdefghij");
    Press(plat::VK_DOWN);
    EXPECT_TRUE(prompter.Shown().empty()) << LastMessage();
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(FileText("SELECT Nome FROM Registro WHERE Id = 1"), "Abcdefghij");
}

TEST_F(BoundEditingTest, AWriteToAColumnOrKeyThatIsNoneChangesNothing)
{
    const plat::Variant key = grid.GetCurrentDataRow();
    const auto message = [](const std::function<void()>& write) {
        try {
            write();
        } catch (const plat::Exception& error) {
            return std::string(error.Message());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { grid.SetCellValue(9, key, plat::Variant(std::string("x"))); }),
              "dbgRegistro: Column index 9 out of range");
    EXPECT_EQ(message([&] { grid.SetCellValue(2, plat::Variant(1), plat::Variant(std::string("x"))); }),
              "dbgRegistro: Invalid bookmark value");
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Field("Nome"), "A");
}

TEST_F(BoundEditingTest, APictureWithZeroBytesIsPostedAndReadBackByteForByte)
{
    plat::TBitmap picture(3, 2);
    picture.Canvas().SetPixel(0, 0, plat::clRed);
    picture.Canvas().SetPixel(2, 1, plat::clBlue);
    plat::TMemoryStream stream;
    picture.SaveToStream(stream);
    const std::string bytes(stream.Bytes().begin(), stream.Bytes().end());
    ASSERT_NE(bytes.find('\0'), std::string::npos);

    plat::Variant value;
    tsBitmapToVar(&picture, value);
    ASSERT_EQ(grid.DBCol(4)->FieldName(), "Foto");
    grid.SetCellValue(4, grid.GetCurrentDataRow(), value);
    ASSERT_EQ(table.State(), TDataSetState::dsEdit);
    table.Post();
    EXPECT_EQ(FileText("SELECT typeof(Foto) FROM Registro WHERE Id = 1"), "blob");
    EXPECT_EQ(FileValue("SELECT Foto FROM Registro WHERE Id = 1"), bytes);

    // The grid reads it back into its picture.
    table.Close();
    table.Open();
    plat::Variant read;
    grid.GetCellValue(4, grid.GetCurrentDataRow(), read);
    plat::TBitmap* shown = tsVarToBitmap(read);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Width(), 3);
    EXPECT_EQ(plat::ColorToRGB(shown->Canvas().Pixel(2, 1)), plat::ColorToRGB(plat::clBlue));
}

// A mask that takes only digits and validates the finished text.
class DigitsMask : public TtsMaskDef {
public:
    unsigned Options() const override { return moValidate; }
    unsigned Flags() const override { return 0; }
    bool CheckInput(const std::string&, std::string&, bool, int, int) const override { return true; }
    bool CheckText(const std::string& text, bool, std::string&) const override
    {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    }
};

class DigitsMasks : public TtsMaskDefsComponent {
public:
    using TtsMaskDefsComponent::TtsMaskDefsComponent;
    TtsMaskDef* FindMask(const plat::Variant& name) const override
    {
        return plat::VarToStr(name) == "Digits" ? const_cast<DigitsMask*>(&mask) : nullptr;
    }
    DigitsMask mask;
};

// A post from outside the grid (the dataset's own Post) puts the typed text into
// its field; text the cell's mask refuses raises the mask's error with the grid's
// name, and the record stays in edit with the text in the editor and the file
// unchanged. OnInvalidMaskValue may accept the text.
TEST_F(BoundEditingTest, APostFromOutsideRefusesTextTheMaskRefuses)
{
    DigitsMasks masks(nullptr);
    grid.SetMaskDefs(&masks);
    grid.DBCol(3)->SetMaskName("Digits");
    int asked = 0;
    bool accept = false;
    grid.OnInvalidMaskValue = [&](plat::TObject*, int col, const plat::Variant&, bool& accepted) {
        EXPECT_EQ(col, 3);
        ++asked;
        accepted = accept;
    };
    ToColumn(3);
    Type("1x");
    ASSERT_EQ(table.State(), TDataSetState::dsEdit);
    std::string message = "no error";
    try {
        table.Post();
    } catch (const EtsMaskError& error) {
        message = error.Message();
    }
    EXPECT_EQ(message, "dbgRegistro: Invalid value for field 'Total'");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(table.State(), TDataSetState::dsEdit);
    EXPECT_EQ(plat::VarToStr(grid.CurrentCell().GetEditValue()), "1x");
    EXPECT_EQ(FileText("SELECT Total FROM Registro WHERE Id = 1"), "10.0");

    // The refused text stays in the cell, which was not reached anew: the person
    // selects it to type over it.
    Press(plat::VK_HOME);
    Press(plat::VK_END, plat::ssShift);
    Type("25");
    table.Post();
    EXPECT_EQ(FileText("SELECT Total FROM Registro WHERE Id = 1"), "25.0") << "a valid text is posted";
    EXPECT_EQ(asked, 1);
    grid.SetMaskDefs(nullptr);
}

// Record ids or bookmarks; posted or cancelled.
class NewRecordPropsTest : public BoundEditingTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(NewRecordPropsTest, GoWhenTheInsertEnds)
{
    const auto [recordIds, post] = GetParam();
    if (recordIds) {
        grid.SetUseRecordIds(true);
        grid.SetOnGetRecordID([this](plat::TObject*, const plat::Variant& key, plat::Variant& id) {
            for (std::size_t i = 0; i < marks.size(); ++i)
                if (marks[i] == plat::VarToStr(key))
                    id = plat::Variant(static_cast<int>(i + 1));
        });
    }
    const plat::Variant first = grid.GetCurrentRowKey();
    grid.SetRowColorByKey(first, plat::clAqua);
    Press(plat::VK_INSERT);
    ASSERT_EQ(grid.EditKind(), 3);
    const plat::Variant key = grid.GetCurrentRowKey();
    EXPECT_EQ(recordIds ? key.IsNull() : plat::VarToStr(key).empty(), true) << "the new record's empty key";
    grid.SetRowColorByKey(key, plat::clRed);
    grid.SetCellColorByKey(2, key, plat::clYellow);
    EXPECT_EQ(grid.GetRowColorByKey(key), plat::clRed);
    ToColumn(2);
    Type("Novo");
    if (post)
        Press(plat::VK_DOWN);
    else
        table.Cancel();
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
    const plat::Variant none = recordIds ? plat::Variant::Null() : plat::Variant(std::string());
    EXPECT_EQ(grid.GetRowColorByKey(none), plat::TColor(0x1FFFFFFF));
    EXPECT_EQ(grid.GetCellColorByKey(2, none), plat::TColor(0x1FFFFFFF));
    EXPECT_EQ(grid.GetRowColorByKey(first), plat::clAqua) << "the other records keep theirs";
    EXPECT_EQ(grid.RecordRowProps().Count(), 1);
    EXPECT_EQ(grid.RecordCellProps().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(BoundEditing, NewRecordPropsTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "RecordIds" : "Bookmarks") +
                                    (std::get<1>(info.param) ? "Posted" : "Cancelled");
                         });

// A read-only column with one cell made writable: a click on the cell and typing
// edit that record only.
TEST_F(BoundEditingTest, ACellMadeWritableInAReadOnlyColumnTakesTypingAndNoOtherCellDoes)
{
    grid.DBCol(2)->SetReadOnly(true);
    grid.SetCellReadOnlyByKey(2, plat::Variant(marks[1]), roOff);
    struct Case {
        int id;
        const char* file;  // Nome in the file once the row is left
    };
    for (const Case c : {Case{2, "Zeca"}, Case{1, "A"}, Case{3, "C"}}) {
        SCOPED_TRACE("record " + std::to_string(c.id));
        Paint();
        const plat::TRect cell = grid.CellRect(2, c.id);
        sim.Click(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
        plat::DispatchPendingMessages();
        ASSERT_EQ(table.FieldByName("Id")->AsInteger(), c.id);
        ASSERT_EQ(grid.CurrentDataCol(), 2);
        Type("Zeca");
        Press(c.id == 3 ? plat::VK_UP : plat::VK_DOWN);
        EXPECT_EQ(table.State(), TDataSetState::dsBrowse);
        EXPECT_EQ(FileText("SELECT Nome FROM Registro WHERE Id = " + std::to_string(c.id)), c.file);
    }
    EXPECT_TRUE(prompter.Shown().empty());
}

}  // namespace

}  // namespace grid::testing

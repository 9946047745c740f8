// Every move of the cursor strategy's window is whole or nothing. Over a real
// SQLite file the table is renamed from under the cursor (the file's other
// connection) and the cursor's records read ahead are dropped, so every read the
// move makes fails: each move raises the engine's message through the grid's
// status check and leaves the window, its positions and counts, its ends and its
// active row as they were. With the table back, the next
// move goes on from that window as if the failed move had never been tried.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/support/common/GridErrors.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

// What a move may change.
struct WindowState {
    std::vector<int> Ids;
    int Top = 0;
    int Bottom = 0;
    int Seen = 0;
    int Exact = 0;
    int Total = 0;
    int ActiveRow = 0;
    bool AtStart = false;
    bool AtEnd = false;
    bool Inserting = false;
    bool operator==(const WindowState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WindowState& s)
{
    out << "rows";
    for (const int id : s.Ids)
        out << ' ' << id;
    return out << ", positions " << s.Top << ".." << s.Bottom << ", seen " << s.Seen << ", exact " << s.Exact
               << ", total " << s.Total << ", active row " << s.ActiveRow << (s.AtStart ? ", at start" : "")
               << (s.AtEnd ? ", at end" : "") << (s.Inserting ? ", inserting" : "");
}

// Records the moves go to, marked before the table is renamed.
struct Marks {
    std::string Far;    // a record well below the window
    std::string First;  // the record of the window's first row
};

struct MoveCase {
    const char* Name;
    std::function<void(TtsScrollDataset&, const Marks&)> Move;
};

void PrintTo(const MoveCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ScrollDatasetWholeMove : public ScrollDatasetScene, public ::testing::WithParamInterface<MoveCase> {
public:
    WindowState State()
    {
        WindowState s;
        s.ActiveRow = Data().GetActiveRecord();
        s.Ids = Window();
        s.Top = Data().TopPos();
        s.Bottom = Data().BottomPos();
        s.Seen = Data().SeenCount();
        s.Exact = Data().ExactCount();
        s.Total = Data().GetTotalRecordCount();
        s.AtStart = Data().GetBofFlag();
        s.AtEnd = Data().GetEofFlag();
        s.Inserting = Data().Inserting();
        return s;
    }
};

// 60 records, the count not asked for, the window on records 21..30 (counted from
// the start, the total still an estimate) and its row 9 active.
TEST_P(ScrollDatasetWholeMove, AFailingReadLeavesTheWindowAsItWas)
{
    MakeRecords(60);
    Bind(grid, false);
    Data().ScrollBy(20);
    ASSERT_EQ(Window(), Range(21, 30));
    Data().SetActiveRecord(9);
    const Marks marks{Mark(45), Mark(21)};
    const WindowState before = State();
    ASSERT_FALSE(before.AtStart || before.AtEnd);
    ASSERT_EQ(before.Exact, -1);

    // The cursor keeps no record read ahead: every read of the move goes to the file.
    ASSERT_EQ(Data().Cursor()->ForceReread(), plat::dbiOk);
    file.Run("ALTER TABLE Serie RENAME TO Guardada");
    try {
        GetParam().Move(Data(), marks);
        ADD_FAILURE() << "the move read nothing and raised nothing";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_NE(std::string(e.what()).find("dbgSerie: "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("a tabela não existe"), std::string::npos) << e.what();
    }
    EXPECT_EQ(State(), before);

    file.Run("ALTER TABLE Guardada RENAME TO Serie");
    EXPECT_EQ(Data().ScrollBy(1), 1);
    EXPECT_EQ(Window(), Range(22, 31));
    EXPECT_EQ(Data().TopPos(), 22);
    EXPECT_EQ(Data().BottomPos(), 31);
    EXPECT_EQ(Data().SeenCount(), 31);
    EXPECT_EQ(Data().ScrollBy(-5), -5);
    EXPECT_EQ(Window(), Range(17, 26));
    EXPECT_EQ(Data().TopPos(), 17);
}

const MoveCase kMoves[] = {
    {"ScrollForwardWithinTheWindow", [](TtsScrollDataset& data, const Marks&) { data.ScrollBy(3); }},
    {"ScrollForwardPastTheWindow", [](TtsScrollDataset& data, const Marks&) { data.ScrollBy(25); }},
    {"ScrollBackwardWithinTheWindow", [](TtsScrollDataset& data, const Marks&) { data.ScrollBy(-3); }},
    {"ScrollBackwardPastTheWindow", [](TtsScrollDataset& data, const Marks&) { data.ScrollBy(-15); }},
    {"MoveTheActiveRowBeyondTheWindow",
     [](TtsScrollDataset& data, const Marks&) {
         int scrolled = 0;
         data.MoveBy(3, scrolled);
     }},
    {"MoveTheActiveRowAboveTheWindow",
     [](TtsScrollDataset& data, const Marks&) {
         int scrolled = 0;
         data.MoveBy(-12, scrolled);
     }},
    {"First", [](TtsScrollDataset& data, const Marks&) { data.First(); }},
    {"Last", [](TtsScrollDataset& data, const Marks&) { data.Last(); }},
    {"GrowTheWindow",
     [](TtsScrollDataset& data, const Marks&) {
         bool refilled = false;
         data.SetBufferSize(15, refilled);
     }},
    {"ReadTheWindowAgain", [](TtsScrollDataset& data, const Marks&) { data.Resync(1, true); }},
    {"ReadTheWindowAgainFromARow", [](TtsScrollDataset& data, const Marks&) { data.Resync(4, false); }},
    {"ShowARecordAtTheTop", [](TtsScrollDataset& data, const Marks& marks) { data.GotoBookmarkTop(marks.Far); }},
    {"OpenAnAppend",
     [](TtsScrollDataset& data, const Marks&) {
         std::string pending;
         data.StartAppend("", pending);
     }},
    {"OpenAnInsertOnTheFirstRow",
     [](TtsScrollDataset& data, const Marks& marks) {
         std::string pending;
         data.StartInsert(false, marks.First, pending);
     }},
};

INSTANTIATE_TEST_SUITE_P(Moves, ScrollDatasetWholeMove, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<MoveCase>& c) { return std::string(c.param.Name); });

}  // namespace
}  // namespace grid::testing

#include "tests/grid/db/DBGridFixture.h"
#include "grid/support/common/GridErrors.h"

namespace grid::testing {

namespace {

TtsBkmPos Pos(const std::string& bookmark, std::uint8_t kind)
{
    return TtsBkmPos{bookmark, kind};
}

}  // namespace

// Positions in dataset order, inside and outside the window (rows 1 to 3 of six
// records). Resolving may move the dataset; the saved position brings it back.
TEST_F(DBGridTest, BookmarkPositionsCompareInDatasetOrder)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    table.MoveBy(1);
    TtsGridData& data = grid.GridData();
    const auto& m = marks;
    constexpr std::uint8_t prior = TtsBkmPos::PriorOf, at = TtsBkmPos::RecordAt, next = TtsBkmPos::NextOf;
    struct Case {
        TtsBkmPos p;
        TtsBkmPos q;
        int order;
    };
    const Case cases[] = {
        {tsBkmPosBeforeFirst(), tsBkmPosBeforeFirst(), 0},
        {tsBkmPosAfterLast(), tsBkmPosAfterLast(), 0},
        {tsBkmPosBeforeFirst(), Pos(m[0], at), -1},
        {tsBkmPosBeforeFirst(), Pos(m[0], prior), 0},  // only after resolution
        {Pos(m[5], next), tsBkmPosAfterLast(), 0},
        {Pos(m[5], at), tsBkmPosAfterLast(), -1},
        {Pos(m[1], prior), Pos(m[0], at), 0},          // inside the window
        {Pos(m[4], prior), Pos(m[3], at), 0},          // outside it, by moving
        {Pos(m[2], next), Pos(m[3], prior), 1},
        {Pos(m[3], at), Pos(m[3], next), -1},
        {Pos(m[3], at), Pos(m[3], prior), 1},
        {Pos(m[4], at), Pos(m[1], at), 1},
        {Pos("", prior), Pos(m[5], at), 0},            // the record before the end
        {Pos("", next), Pos(m[0], at), 0},             // the record after the start
    };
    const TtsDatasetPosition saved = grid.SaveDatasetPosition();
    for (const Case& c : cases) {
        TtsBkmPos p = c.p;
        TtsBkmPos q = c.q;
        EXPECT_EQ(data.ComparePos(p, q), c.order) << Name(c.p.Bookmark) << "/" << int(c.p.Kind) << " vs "
                                                  << Name(c.q.Bookmark) << "/" << int(c.q.Kind);
        p = c.p;
        q = c.q;
        EXPECT_EQ(data.PosLessOrEqual(p, q), c.order <= 0);
        p = c.p;
        q = c.q;
        EXPECT_EQ(data.PosGreaterOrEqual(p, q), c.order >= 0);
    }
    grid.RestoreDatasetPosition(saved, true);
    EXPECT_EQ(table.FieldByName("RegistroID")->AsInteger(), 2) << "the dataset is back";
    EXPECT_EQ(WindowRows(), "1 2 3");

    // Stepping positions and coming back.
    TtsBkmPos step;
    data.NextPos(tsBkmPosBeforeFirst(), step);
    TtsBkmPos first = tsMakeBkmPos(m[0]);
    EXPECT_EQ(data.ComparePos(step, first), 0);
    data.PriorPos(tsMakeBkmPos(m[4]), step);
    TtsBkmPos resolved;
    data.ResolvePos(step, resolved);
    EXPECT_EQ(Name(resolved.Bookmark), "4");
    data.PriorPosOrSame(tsBkmPosBeforeFirst(), step);
    EXPECT_EQ(step.Kind, TtsBkmPos::BeforeFirst);
}

// Positions map to window rows (rows 1 to 3 of six records), and a record's cell
// text is matched by its leading characters.
TEST_F(DBGridTest, PositionRowsAndCellTextMatches)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    TtsStandardDataset& data = grid.StandardData();
    const auto& m = marks;
    struct Row {
        TtsBkmPos p;
        int row;
    };
    const Row rows[] = {
        {tsBkmPosBeforeFirst(), 0},        {tsBkmPosAfterLast(), 4},
        {Pos(m[1], TtsBkmPos::RecordAt), 2}, {Pos(m[1], TtsBkmPos::NextOf), 3},
        {Pos(m[0], TtsBkmPos::PriorOf), 0}, {Pos(m[5], TtsBkmPos::RecordAt), 4},
    };
    for (const Row& r : rows)
        EXPECT_EQ(data.PosRow(r.p), r.row) << Name(r.p.Bookmark) << "/" << int(r.p.Kind);
    EXPECT_EQ(table.Bookmark(), m[0]) << "the dataset stays";

    struct Match {
        int record;
        const char* text;
        bool whole;
        bool matches;
    };
    const Match matches[] = {
        {2, "2", false, true}, {2, "20", true, true}, {2, "21", false, false},
        {2, "200", true, false}, {5, "50", false, true}, {5, "", false, true},
    };
    for (const Match& c : matches)
        EXPECT_EQ(data.MatchCellText(m[static_cast<std::size_t>(c.record - 1)], c.text, c.whole, nullptr, 0, 2),
                  c.matches)
            << c.record << " " << c.text;
    EXPECT_FALSE(data.MatchCellText("", "2", false, nullptr, 1, 2)) << "no record";
}

// Bookmarks of one dataset ordered by the dataset or by their bytes: a record
// inserted before the second comes before it in the dataset, while its bytes,
// made from its key, order as bytes do.
TEST_F(DBGridTest, BookmarkComparisonByTheDatasetOrAsStrings)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    table.SetBookmark(marks[1]);
    table.Insert();
    table.FieldByName("RegistroID")->SetAsInteger(9);
    table.Post();
    const std::string inserted = table.Bookmark();
    struct Case {
        std::string a;
        std::string b;
        TtsBookmarkCompareType type;
        int order;
    };
    const Case cases[] = {
        {marks[0], marks[0], bctDefault, 0},   {"", marks[0], bctDefault, -1},
        {marks[0], "", bctDefault, 1},         {inserted, marks[1], bctDefault, -1},
        {inserted, marks[1], bctAsString, inserted < marks[1] ? -1 : 1},
        {marks[2], marks[1], bctAsString, marks[2] < marks[1] ? -1 : 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tsCompareBookmarks(&table, c.a, c.b, c.type), c.order) << int(c.type);
    // Two records whose bytes order against the records: each type tells its own order.
    std::size_t early = 0;
    std::size_t late = 0;
    for (std::size_t i = 0; i < marks.size() && late == 0; ++i)
        for (std::size_t j = i + 1; j < marks.size() && late == 0; ++j)
            if (marks[j] < marks[i]) {
                early = i;
                late = j;
            }
    ASSERT_NE(late, 0U) << "the bookmarks' bytes happen to follow the records";
    EXPECT_EQ(tsCompareBookmarks(&table, marks[early], marks[late], bctDefault), -1);
    EXPECT_EQ(tsCompareBookmarks(&table, marks[early], marks[late], bctAsString), 1);
    grid.SetBookmarkCompareType(bctAsString);
    EXPECT_EQ(grid.CompareBookmarks(inserted, marks[1]), inserted < marks[1] ? -1 : 1);
    EXPECT_EQ(grid.CompareBookmarks(marks[early], marks[late]), 1);

    // Finding the window rows of records: the inserted record, then 2 and 3.
    grid.SetBookmarkCompareType(bctDefault);
    table.First();
    table.MoveBy(3);
    ASSERT_EQ(WindowRows(), "? 2 3");
    struct Find {
        std::string bookmark;
        int row;
    };
    const Find finds[] = {{marks[2], 3}, {inserted, 1}, {marks[1], 2}, {marks[0], 0}, {marks[3], 4}};
    for (const Find& f : finds)
        EXPECT_EQ(grid.GridData().FindBookmarkRow(f.bookmark), f.row) << Name(f.bookmark);
    EXPECT_EQ(grid.GridData().BookmarkRow(marks[3]), 0);
}

// In record-id mode the window's rows are keyed by the application's ids,
// fetched once per row and following the window as the dataset moves.
TEST_F(DBGridTest, RecordIdsFollowTheWindow)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    TtsGridData& data = grid.GridData();
    plat::Variant id;
    grid.GetRecordIdOfKey(plat::Variant(marks[0]), id);
    EXPECT_TRUE(id.IsEmpty()) << "outside record-id mode";

    int asked = 0;
    grid.SetUseRecordIds(true);
    EXPECT_FALSE(grid.UsingRecordIds()) << "no handler yet";
    grid.SetOnGetRecordID([this, &asked](plat::TObject*, const plat::Variant&, plat::Variant& recordId) {
        ++asked;
        recordId = table.FieldByName("RegistroID")->Value();
    });
    EXPECT_TRUE(grid.UsingRecordIds());

    struct Case {
        int move;
        int keys[3];
        int asked;
    };
    // The move asks too: the current cell's attributes are kept by the record's id. A
    // window loaded anew (-1) may ask a row's id more than once on the way.
    const Case cases[] = {
        {0, {1, 2, 3}, -1}, {1, {1, 2, 3}, 0}, {2, {2, 3, 4}, 1}, {-3, {1, 2, 3}, 1}, {5, {4, 5, 6}, -1}};
    for (const Case& c : cases) {
        asked = 0;
        table.MoveBy(c.move);
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(data.GetRowKey(r).AsInteger(), c.keys[r - 1]) << "move " << c.move << " row " << r;
        if (c.asked >= 0) {
            EXPECT_EQ(asked, c.asked) << "move " << c.move;
        }
        asked = 0;
        for (int r = 1; r <= 3; ++r)
            data.GetRowKey(r);
        EXPECT_EQ(asked, 0) << "move " << c.move << ": the window keeps its ids";
        EXPECT_EQ(data.FindRowOfRecordId(plat::Variant(c.keys[1])), 2);
    }
    grid.GetRecordIdOfKey(plat::Variant(marks[0]), id);
    EXPECT_EQ(id.AsInteger(), 1) << "a record outside the window";
    EXPECT_EQ(table.FieldByName("RegistroID")->AsInteger(), 6);
    grid.GetRecordIdOfKey(plat::Variant(std::string()), id);
    EXPECT_TRUE(id.IsNull());

    grid.SetOnCompareRecordID([](plat::TObject*, const plat::Variant&, const plat::Variant&, int&) {
        throw plat::EConvertError("ids of two kinds");
    });
    try {
        grid.CompareRecordIds(plat::Variant(1), plat::Variant(2));
        ADD_FAILURE() << "no error";
    } catch (const EInvalidGridOperation& error) {
        EXPECT_EQ(error.Message(), "dbgChuvas: ids of two kinds");
    }
    EXPECT_TRUE(grid.CheckDataRow(plat::Variant(7))) << "any id in record-id mode";
    EXPECT_THROW(grid.CheckBookmarkValue(plat::Variant(7)), EInvalidGridOperation);
}

}  // namespace grid::testing

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/support/sets/BitmapSet.h"
#include "grid/support/store/CellStore.h"
#include "grid/support/common/VariantRoutines.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {
namespace {

using plat::Variant;

// A row of cells written as text "a", "b", ... from column 1 on.
void FillRow(Tts2DStorage& store, int row, const std::vector<std::string>& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        store.SetValue(static_cast<int>(i) + 1, row, skText, Variant(texts[i]));
}

std::vector<std::string> RowTexts(const Tts2DStorage& store, int row)
{
    std::vector<std::string> texts;
    for (int col = 1; col <= store.LastCol(row); ++col)
        texts.push_back(plat::VarToStr(store.GetValue(col, row)));
    return texts;
}

struct SetGetCase {
    const char* name;
    int kind;
    Variant value;
    int storedKind;
    Variant read;
};

TEST(CellStore, StoresEachKindAndKeepsEmptyAndNullApart)
{
    const std::vector<SetGetCase> cases = {
        {"text", skText, Variant("abc"), skText, Variant("abc")},
        {"number as text", skText, Variant(42), skText, Variant("42")},
        {"integer", skInteger, Variant(-7), skInteger, Variant(-7)},
        {"integer from text", skInteger, Variant("12"), skInteger, Variant(12)},
        {"image reference", skImageRef, Variant("Icons\x01" "2\x01" "17"), skImageRef, Variant("Icons\x01" "2\x01" "17")},
        {"null", skNull, Variant::Null(), skNull, Variant::Null()},
        {"null kind ignores the value", skNull, Variant("x"), skNull, Variant::Null()},
        {"empty text is a value", skText, Variant(""), skText, Variant("")},
        {"empty value clears whatever the kind", skText, Variant(), skEmpty, Variant()},
        {"kind 0 clears", skEmpty, Variant("x"), skEmpty, Variant()},
    };
    for (const SetGetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tts2DStorage store(4, 4);
        store.SetValue(2, 3, skText, Variant("old"));
        store.SetValue(2, 3, c.kind, c.value);
        EXPECT_EQ(store.GetCellType(2, 3), c.storedKind);
        const Variant read = store.GetValue(2, 3);
        EXPECT_EQ(read.Type(), c.read.Type());
        EXPECT_TRUE(read == c.read);
    }
}

TEST(CellStore, CellsOutsideTheTableReadEmptyAndAnEmptyValueMakesNoRow)
{
    Tts2DStorage store(10, 100);
    store.SetValue(5, 500, skText, Variant());
    EXPECT_EQ(store.RowCapacity(), 0);
    store.ClearCell(3, 3);
    store.ClearRow(7, 0);
    store.DeleteRows(1, 4);
    store.DeleteCols(1, 4);
    EXPECT_EQ(store.RowCapacity(), 0);
    EXPECT_TRUE(store.GetValue(1, 1).IsEmpty());
    EXPECT_TRUE(store.GetValue(0, 0).IsEmpty());
    EXPECT_TRUE(store.GetValue(-1, -1).IsEmpty());
    EXPECT_EQ(store.GetCellType(1000, 1000), skEmpty);
    EXPECT_EQ(store.LastRow(), 0);
    EXPECT_EQ(store.LastCol(9), 0);
}

TEST(CellStore, AValueThatDoesNotConvertLeavesTheCellAsItWas)
{
    Tts2DStorage store(4, 4);
    store.SetValue(1, 1, skText, Variant("keep"));
    EXPECT_THROW(store.SetValue(1, 1, skInteger, Variant("not a number")), plat::Exception);
    EXPECT_THROW(store.SetValue(1, 1, skInteger, Variant(std::int64_t{1} << 40)), plat::EVariantError);
    EXPECT_THROW(store.SetValue(1, 1, skPicture, Variant(5)), plat::EVariantError);
    EXPECT_THROW(store.SetValue(1, 1, skText, Variant::Null()), plat::EVariantError);
    EXPECT_THROW(store.SetValue(1, 1, 6, Variant(1)), plat::EInvalidOperation);
    EXPECT_EQ(store.GetCellType(1, 1), skText);
    EXPECT_TRUE(store.GetValue(1, 1) == Variant("keep"));
}

struct GrowthCase {
    const char* name;
    int colHint;
    int rowHint;
    std::vector<std::pair<int, int>> writes;  // (col, row)
    int capacity;
    int row;
    int slotCount;
    int allocated;
};

TEST(CellStore, GrowsRowsAndSlotsInStepsFromTheHints)
{
    const std::vector<GrowthCase> cases = {
        {"the row hint plus the scratch row", 5, 20, {{1, 3}}, 21, 3, 5, 5},
        {"a row past the hint gets ten more", 5, 20, {{1, 30}}, 40, 30, 5, 5},
        {"a column past the hint gets ten more", 5, 20, {{7, 3}}, 21, 3, 17, 17},
        {"no hints at all", 0, 0, {{1, 1}}, 11, 1, 11, 11},
        {"a later write inside the allocation grows nothing", 0, 0, {{1, 1}, {9, 1}}, 11, 1, 11, 11},
        {"a row's slots grow from its own allocation", 30, 0, {{40, 2}, {3, 2}}, 12, 2, 50, 50},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tts2DStorage store(c.colHint, c.rowHint);
        for (const auto& [col, row] : c.writes)
            store.SetValue(col, row, skInteger, Variant(col * row));
        EXPECT_EQ(store.RowCapacity(), c.capacity);
        EXPECT_EQ(store.SlotCount(c.row), c.slotCount);
        EXPECT_EQ(store.AllocatedCount(c.row), c.allocated);
        for (const auto& [col, row] : c.writes)
            EXPECT_TRUE(store.GetValue(col, row) == Variant(col * row));
    }
}

TEST(CellStore, ALargeSparseGridSpendsMemoryOnlyOnRowsWithValues)
{
    Tts2DStorage store(256, 1000000);
    for (int row = 1000; row <= 1000000; row += 1000)
        store.SetValue(row % 97 + 1, row, skInteger, Variant(row));
    EXPECT_EQ(store.RowCapacity(), 1000001);
    EXPECT_EQ(store.LastRow(), 1000000);
    EXPECT_EQ(store.SlotCount(1001), 0);
    EXPECT_EQ(store.AllocatedCount(999999), 0);
    for (int row = 1000; row <= 1000000; row += 1000) {
        ASSERT_TRUE(store.GetValue(row % 97 + 1, row) == Variant(row));
        ASSERT_EQ(store.LastCol(row), row % 97 + 1);
    }
    // Filled cell by cell, the values all stay where they were put.
    Tts2DStorage dense(0, 0);
    for (int row = 1; row <= 300; ++row)
        for (int col = 1; col <= 60; ++col)
            dense.SetValue(col, row, skText, Variant(std::to_string(col * 1000 + row)));
    for (int row = 1; row <= 300; ++row)
        for (int col = 1; col <= 60; ++col)
            ASSERT_EQ(dense.GetValue(col, row).AsString(), std::to_string(col * 1000 + row));
}

struct DeleteColsCase {
    const char* name;
    int colHint;
    int first;
    int last;
    std::vector<std::string> left;
    int slotsLost;
    bool reallocated;
};

TEST(CellStore, DeletingColumnsShiftsTheRestLeftAndGivesMemoryBackOnlyWhenEnoughIsSpare)
{
    const std::vector<DeleteColsCase> cases = {
        {"two from the middle", 0, 2, 3, {"1", "4", "5"}, 2, false},
        {"the first", 0, 1, 1, {"2", "3", "4", "5"}, 1, false},
        {"a range running past the row", 0, 4, 50, {"1", "2", "3"}, 8, true},
        {"past the row's slots", 0, 12, 14, {"1", "2", "3", "4", "5"}, 0, false},
        {"column 0 is taken as 1", 0, 0, 1, {"2", "3", "4", "5"}, 1, false},
        {"a wide row keeps its allocation", 30, 2, 3, {"1", "4", "5"}, 2, false},
        {"a wide row losing many slots is reallocated", 30, 2, 20, {"1"}, 19, true},
    };
    for (const DeleteColsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tts2DStorage store(c.colHint, 0);
        FillRow(store, 1, {"1", "2", "3", "4", "5"});
        FillRow(store, 0, {"s1", "s2", "s3", "s4", "s5"});
        const int slotCount = store.SlotCount(1);
        const int allocated = store.AllocatedCount(1);
        store.DeleteCols(c.first, c.last);
        EXPECT_EQ(RowTexts(store, 1), c.left);
        EXPECT_EQ(store.SlotCount(1), slotCount - c.slotsLost);
        EXPECT_EQ(store.AllocatedCount(1), c.reallocated ? slotCount - c.slotsLost : allocated);
        EXPECT_TRUE(store.GetValue(slotCount, 1).IsEmpty());
        // The scratch row shifts as well.
        EXPECT_EQ(RowTexts(store, 0).size(), c.left.size());
    }
}

TEST(CellStore, DeletingAllColumnsOfARowFreesIt)
{
    Tts2DStorage store(0, 0);
    FillRow(store, 2, {"a", "b"});
    store.DeleteCols(1, 11);
    EXPECT_EQ(store.SlotCount(2), 0);
    EXPECT_EQ(store.AllocatedCount(2), 0);
    EXPECT_EQ(store.LastRow(), 0);
}

struct DeleteRowsCase {
    const char* name;
    int first;
    int last;
    std::vector<std::string> firstCells;  // column 1 of rows 1 to 5 afterwards
    int capacity;
};

TEST(CellStore, DeletingRowsMovesTheLaterRowsUp)
{
    const std::vector<DeleteRowsCase> cases = {
        {"two from the middle", 2, 3, {"r1", "r4", "r5", "", ""}, 9},
        {"the last one", 5, 5, {"r1", "r2", "r3", "r4", ""}, 10},
        {"a range past the table is cut to it", 4, 1000, {"r1", "r2", "r3", "", ""}, 4},
        {"reversed range does nothing", 3, 2, {"r1", "r2", "r3", "r4", "r5"}, 11},
        {"starting past the table does nothing", 11, 12, {"r1", "r2", "r3", "r4", "r5"}, 11},
    };
    for (const DeleteRowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tts2DStorage store(0, 0);
        for (int row = 1; row <= 5; ++row)
            FillRow(store, row, {"r" + std::to_string(row), "x"});
        ASSERT_EQ(store.RowCapacity(), 11);
        store.DeleteRows(c.first, c.last);
        std::vector<std::string> firstCells;
        for (int row = 1; row <= 5; ++row)
            firstCells.push_back(plat::VarToStr(store.GetValue(1, row)));
        EXPECT_EQ(firstCells, c.firstCells);
        EXPECT_EQ(store.RowCapacity(), c.capacity);
    }
}

TEST(CellStore, ClearingFromRowOneTakesTheScratchRowToo)
{
    Tts2DStorage store(0, 0);
    FillRow(store, 0, {"scratch"});
    FillRow(store, 1, {"a"});
    FillRow(store, 4, {"d"});
    store.Clear(3, true);
    EXPECT_EQ(store.RowCapacity(), 4);
    EXPECT_EQ(RowTexts(store, 1), std::vector<std::string>{"a"});
    EXPECT_EQ(RowTexts(store, 0), std::vector<std::string>{"scratch"});
    store.Clear(1, false);
    EXPECT_EQ(store.RowCapacity(), 4);
    EXPECT_EQ(store.LastRow(), 0);
    EXPECT_EQ(store.SlotCount(0), 0);
    FillRow(store, 0, {"scratch"});
    store.Clear(1, true);
    EXPECT_EQ(store.RowCapacity(), 0);
}

TEST(CellStore, ClearingAColumnOrARowLeavesTheOthers)
{
    Tts2DStorage store(0, 0);
    FillRow(store, 0, {"s1", "s2"});
    FillRow(store, 1, {"a1", "a2", "a3"});
    FillRow(store, 2, {"b1", "b2", "b3"});
    store.ClearColumn(2);
    EXPECT_EQ(RowTexts(store, 1), (std::vector<std::string>{"a1", "", "a3"}));
    EXPECT_EQ(RowTexts(store, 0), (std::vector<std::string>{"s1", "s2"}));
    store.ClearRow(2, 4);
    EXPECT_EQ(store.LastCol(2), 0);
    EXPECT_EQ(store.SlotCount(2), 4);
    store.ClearRow(1, -1);
    EXPECT_EQ(store.SlotCount(1), 11);
    EXPECT_EQ(store.LastCol(1), 0);
}

TEST(CellStore, TheScratchRowGivesAnEditedRowBackItsCells)
{
    Tts2DStorage store(0, 0);
    FillRow(store, 3, {"a", "b"});
    store.SetValue(4, 3, skNull, Variant::Null());
    store.SaveRowToScratch(3);
    store.SetValue(1, 3, skInteger, Variant(9));
    store.SetValue(4, 3, skText, Variant("now text"));
    store.SetValue(7, 3, skText, Variant("added"));
    store.RestoreRowFromScratch(3);
    EXPECT_EQ(RowTexts(store, 3), (std::vector<std::string>{"a", "b", "", ""}));
    EXPECT_TRUE(store.GetValue(4, 3).IsNull());
    EXPECT_TRUE(store.GetValue(7, 3).IsEmpty());
    EXPECT_EQ(store.SlotCount(0), 0);
    // A row without memory copied over another empties it.
    store.CopyRow(8, 3);
    EXPECT_EQ(store.LastCol(3), 0);
}

TEST(CellStore, AssignCopiesTheDataRowsButNotTheScratchRow)
{
    Tts2DStorage source(0, 0);
    FillRow(source, 0, {"source scratch"});
    FillRow(source, 1, {"a", "b"});
    FillRow(source, 4, {"", "", "d"});
    Tts2DStorage copy(3, 2);
    FillRow(copy, 0, {"own scratch"});
    FillRow(copy, 9, {"goes"});
    copy.Assign(source);
    EXPECT_EQ(RowTexts(copy, 1), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(RowTexts(copy, 4), (std::vector<std::string>{"", "", "d"}));
    EXPECT_EQ(RowTexts(copy, 0), std::vector<std::string>{"own scratch"});
    EXPECT_EQ(copy.LastRow(), 4);
    EXPECT_EQ(copy.RowCapacity(), 5);
    EXPECT_EQ(copy.SlotCount(1), 3);  // the column hint
    source.SetValue(1, 1, skText, Variant("changed"));
    EXPECT_TRUE(copy.GetValue(1, 1) == Variant("a"));
    copy.Assign(copy);
    EXPECT_TRUE(copy.GetValue(3, 4) == Variant("d"));
    copy.Assign(Tts2DStorage(0, 0));
    EXPECT_EQ(copy.RowCapacity(), 0);
}

TEST(CellStore, CellsHoldOneReferenceOnEachSharedPicture)
{
    TtsBitmapElement* shared = tsNewSharedBitmap();
    plat::TBitmap* picture = shared->Picture();
    plat::TBitmap own(2, 2);
    {
        Tts2DStorage store(0, 0);
        store.SetValue(1, 1, skPicture, tsBitmapRefToVar(picture));
        store.SetValue(2, 1, skPicture, tsBitmapRefToVar(picture));
        store.SetValue(2, 1, skPicture, tsBitmapRefToVar(picture));  // the same picture again
        EXPECT_EQ(shared->RefCount, 2);
        EXPECT_EQ(store.GetValue(1, 1).AsObject(), picture);
        store.SetValue(2, 1, skPicture, tsBitmapRefToVar(&own));
        EXPECT_EQ(shared->RefCount, 1);
        EXPECT_EQ(tsFindSharedBitmap(&own), nullptr);
        store.SaveRowToScratch(1);
        EXPECT_EQ(shared->RefCount, 2);
        store.ClearScratch();
        store.SetValue(1, 1, skText, Variant("text now"));
        // The last reference gone, the picture goes with its element.
        EXPECT_EQ(tsFindSharedBitmap(picture), nullptr);
        store.SetValue(3, 1, skPicture, tsBitmapRefToVar(tsNewSharedBitmap()->Picture()));
    }
    // Freeing the store releases the rest; the application's picture is untouched.
    EXPECT_EQ(own.Width(), 2);
}

// A store that reaches far down, as one read from a stream may, holds rows with memory only
// where its values are: a copy, a save, a clear and its end reach every one of those and
// only those.
TEST(CellStore, AStoreReachingFarDownCopiesSavesClearsAndFreesWhatItsRowsHold)
{
    TtsBitmapElement* shared = tsNewSharedBitmap();
    plat::TBitmap* picture = shared->Picture();
    {
        Tts2DStorage store(4, 0);
        store.SetValue(2, 3, skPicture, tsBitmapRefToVar(picture));
        store.SetValue(1, tsMaxStreamRow - 1, skText, Variant("fundo"));
        store.SetValue(3, tsMaxStreamRow, skPicture, tsBitmapRefToVar(picture));
        EXPECT_EQ(shared->RefCount, 2);

        Tts2DStorage copy(4, 0);
        copy.SetValue(1, 5, skInteger, Variant(5));
        copy.SetValue(1, tsMaxStreamRow + 5, skInteger, Variant(7));  // past the source's last row
        copy.Assign(store);
        EXPECT_EQ(shared->RefCount, 4);
        EXPECT_TRUE(copy.GetValue(1, 5).IsEmpty());
        EXPECT_EQ(copy.LastRow(), tsMaxStreamRow);
        EXPECT_EQ(copy.GetValue(1, tsMaxStreamRow - 1).AsString(), "fundo");
        EXPECT_EQ(copy.GetValue(2, 3).AsObject(), picture);

        plat::TMemoryStream saved;
        plat::TMemoryStream fromCopy;
        store.SaveToStream(saved);
        copy.SaveToStream(fromCopy);
        EXPECT_EQ(saved.Bytes(), fromCopy.Bytes());
        Tts2DStorage read(4, 0);
        saved.SetPosition(0);
        read.LoadFromStream(saved);
        plat::TMemoryStream again;
        read.SaveToStream(again);
        EXPECT_EQ(again.Bytes(), saved.Bytes());
        EXPECT_EQ(read.GetValue(1, tsMaxStreamRow - 1).AsString(), "fundo");

        copy.Clear(4, true);
        EXPECT_EQ(copy.LastRow(), 3);
        EXPECT_EQ(shared->RefCount, 3);
    }
    // The last reference gone with the stores, the picture goes with its element.
    EXPECT_EQ(tsFindSharedBitmap(picture), nullptr);
}

}  // namespace
}  // namespace grid

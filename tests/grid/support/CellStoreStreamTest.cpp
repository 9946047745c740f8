#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "grid/support/store/CellStore.h"
#include "grid/support/sets/IntegerLists.h"
#include "grid/support/common/VariantRoutines.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {
namespace {

using plat::Variant;

// A byte sequence in the store's format, written out by hand.
class Bytes {
public:
    Bytes& I32(std::int32_t v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8)
            data_.push_back(static_cast<char>((u >> shift) & 0xFF));
        return *this;
    }
    Bytes& B(int v)
    {
        data_.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& S(const std::string& s)
    {
        I32(static_cast<std::int32_t>(s.size()));
        return Raw(s);
    }
    Bytes& Raw(const std::string& s)
    {
        data_ += s;
        return *this;
    }
    const std::string& Str() const { return data_; }

private:
    std::string data_;
};

std::string Saved(const Tts2DStorage& store)
{
    plat::TMemoryStream stream;
    store.SaveToStream(stream);
    return {reinterpret_cast<const char*>(stream.Memory()), stream.Bytes().size()};
}

void Load(Tts2DStorage& store, const std::string& bytes, const TtsIntegerList* map = nullptr)
{
    plat::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    store.LoadFromStream(stream, map);
}

// A picture whose pixels say which one it is.
std::unique_ptr<plat::TBitmap> Picture(plat::TColor left, plat::TColor right)
{
    plat::Application();
    auto picture = std::make_unique<plat::TBitmap>(2, 1);
    picture->Canvas().SetPixel(0, 0, left);
    picture->Canvas().SetPixel(1, 0, right);
    return picture;
}

std::string BitmapBytes(const plat::TBitmap& picture)
{
    plat::TMemoryStream stream;
    picture.SaveToStream(stream);
    return {reinterpret_cast<const char*>(stream.Memory()), stream.Bytes().size()};
}

plat::TBitmap* PictureIn(const Tts2DStorage& store, int col, int row)
{
    return dynamic_cast<plat::TBitmap*>(tsVarToObject(store.GetValue(col, row)));
}

TEST(CellStoreStream, AnEmptyStoreWritesTwoZeros)
{
    Tts2DStorage store(5, 5);
    store.SetValue(1, 0, skText, Variant("the scratch row is never written"));
    store.SetValue(4, 2, skInteger, Variant(1));
    store.ClearCell(4, 2);  // a row with memory but no value is not written either
    EXPECT_EQ(Saved(store), Bytes().I32(0).I32(0).Str());
}

TEST(CellStoreStream, WritesEmptyCellsBeforeTheLastValueAsLoneKindBytes)
{
    Tts2DStorage store(0, 0);
    store.SetValue(3, 2, skText, Variant("ab"));
    EXPECT_EQ(Saved(store), Bytes().I32(2).I32(3).B(0).B(0).B(1).S("ab").I32(0).I32(0).Str());
}

TEST(CellStoreStream, APictureSharedByCellsIsWrittenOnce)
{
    const auto a = Picture(plat::clRed, plat::clBlue);
    const auto b = Picture(plat::clLime, plat::clLime);
    Tts2DStorage store(0, 0);
    store.SetValue(1, 1, skPicture, tsBitmapRefToVar(a.get()));
    store.SetValue(2, 1, skPicture, tsBitmapRefToVar(a.get()));
    store.SetValue(1, 2, skPicture, tsBitmapRefToVar(b.get()));
    store.SetValue(2, 2, skPicture, tsBitmapRefToVar(a.get()));
    const std::string expected = Bytes()
                                     .I32(1).I32(2).B(3).I32(1).B(3).I32(1)
                                     .I32(2).I32(2).B(3).I32(2).B(3).I32(1)
                                     .I32(0).I32(2).Raw(BitmapBytes(*a)).Raw(BitmapBytes(*b))
                                     .Str();
    EXPECT_EQ(Saved(store), expected);
}

TEST(CellStoreStream, APictureNumberComesBackAfterEveryCellThatTookItWasOverwritten)
{
    // The picture was freed with the last cell holding it while the load still knew it.
    const auto a = Picture(plat::clRed, plat::clBlue);
    const std::string bytes = Bytes()
                                  .I32(1).I32(1).B(3).I32(1)
                                  .I32(1).I32(1).B(2).I32(5)
                                  .I32(2).I32(1).B(3).I32(1)
                                  .I32(0).I32(1).Raw(BitmapBytes(*a))
                                  .Str();
    Tts2DStorage store(0, 0);
    Load(store, bytes);
    EXPECT_TRUE(store.GetValue(1, 1) == Variant(5));
    const plat::TBitmap* picture = PictureIn(store, 1, 2);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(BitmapBytes(*picture), BitmapBytes(*a));
}

TEST(CellStoreStream, ReadsAHandBuiltSequence)
{
    const auto picture = Picture(plat::clRed, plat::clBlue);
    const std::string records = Bytes()
                                    .I32(1).I32(4).B(2).I32(-7).B(5).B(1).S("xy").B(4).S("Icons\x01" "0\x01" "3")
                                    .I32(3).I32(2).B(0).B(3).I32(1)
                                    .Str();
    const std::string bytes = Bytes()
                                  .Raw(records)
                                  .I32(-2).I32(1).B(1).S("a row below 1 is read past")
                                  .I32(0)
                                  .I32(1).Raw(BitmapBytes(*picture))
                                  .Str();
    Tts2DStorage store(0, 0);
    Load(store, bytes);
    EXPECT_TRUE(store.GetValue(1, 1) == Variant(-7));
    EXPECT_TRUE(store.GetValue(2, 1).IsNull());
    EXPECT_EQ(store.GetCellType(2, 1), skNull);
    EXPECT_TRUE(store.GetValue(3, 1) == Variant("xy"));
    EXPECT_EQ(store.GetCellType(4, 1), skImageRef);
    EXPECT_TRUE(store.GetValue(4, 1) == Variant("Icons\x01" "0\x01" "3"));
    EXPECT_TRUE(store.GetValue(1, 3).IsEmpty());
    EXPECT_EQ(store.GetCellType(2, 3), skPicture);
    const plat::TBitmap* read = PictureIn(store, 2, 3);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Width(), 2);
    EXPECT_EQ(read->Image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);  // red, as QRgb
    EXPECT_EQ(read->Image().pixel(1, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(store.LastRow(), 3);
    // Written again, the same bytes come out (the row below 1 was dropped).
    EXPECT_EQ(Saved(store).substr(0, records.size()), records);
}

TEST(CellStoreStream, EveryKindSurvivesARoundTrip)
{
    const auto a = Picture(plat::clRed, plat::clBlue);
    const auto b = Picture(plat::clLime, plat::clRed);
    plat::TBitmap empty;  // has no bytes of its own in the picture table
    Tts2DStorage store(3, 3);
    const std::vector<std::pair<int, Variant>> row1 = {
        {skText, Variant("ação, \"quoted\"\r\nline two")},
        {skText, Variant(std::string("with\0zero", 9))},
        {skText, Variant("")},
        {skInteger, Variant(INT32_MIN)},
        {skInteger, Variant(INT32_MAX)},
        {skNull, Variant::Null()},
        {skEmpty, Variant()},
        {skImageRef, Variant("Icons\x01" "2\x01" "17")},
        {skPicture, tsBitmapRefToVar(&empty)},
        {skPicture, tsBitmapRefToVar(a.get())},
        {skPicture, tsBitmapRefToVar(b.get())},
        {skPicture, tsBitmapRefToVar(a.get())},
    };
    for (std::size_t i = 0; i < row1.size(); ++i)
        store.SetValue(static_cast<int>(i) + 1, 1, row1[i].first, row1[i].second);
    store.SetValue(300, 5000, skInteger, Variant(1));

    Tts2DStorage loaded(0, 0);
    loaded.SetValue(1, 2, skText, Variant("replaced by the load"));
    Load(loaded, Saved(store));
    for (std::size_t i = 0; i < row1.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        SCOPED_TRACE(col);
        EXPECT_EQ(loaded.GetCellType(col, 1), row1[i].first);
        if (row1[i].first != skPicture) {
            EXPECT_TRUE(loaded.GetValue(col, 1) == row1[i].second);
        }
    }
    EXPECT_TRUE(loaded.GetValue(1, 2).IsEmpty());
    EXPECT_TRUE(loaded.GetValue(300, 5000) == Variant(1));
    EXPECT_TRUE(PictureIn(loaded, 9, 1)->Empty());
    EXPECT_EQ(PictureIn(loaded, 10, 1), PictureIn(loaded, 12, 1));
    EXPECT_EQ(PictureIn(loaded, 10, 1)->Image(), a->Image());
    EXPECT_EQ(PictureIn(loaded, 11, 1)->Image(), b->Image());
    EXPECT_EQ(Saved(loaded), Saved(store));
}

TEST(CellStoreStream, AColumnMapMovesAndDropsStoredColumns)
{
    Tts2DStorage stored(0, 0);
    stored.SetValue(1, 1, skText, Variant("a"));
    stored.SetValue(2, 1, skText, Variant("b"));
    stored.SetValue(4, 1, skText, Variant("d"));
    Tts2DStorage store(0, 0);
    store.SetValue(3, 1, skText, Variant("old"));
    store.SetValue(3, 2, skText, Variant("old in row 2"));
    store.SetValue(5, 1, skText, Variant("kept"));
    TtsIntegerList map;
    map.Add(3);
    map.Add(0);
    Load(store, Saved(stored), &map);
    EXPECT_TRUE(store.GetValue(1, 1).IsEmpty());
    EXPECT_TRUE(store.GetValue(2, 1).IsEmpty());
    EXPECT_TRUE(store.GetValue(3, 1) == Variant("a"));
    EXPECT_TRUE(store.GetValue(4, 1) == Variant("d"));
    EXPECT_TRUE(store.GetValue(5, 1) == Variant("kept"));
    EXPECT_TRUE(store.GetValue(3, 2).IsEmpty());
}

TEST(CellStoreStream, EveryTruncationIsAReadError)
{
    const auto a = Picture(plat::clRed, plat::clBlue);
    Tts2DStorage store(0, 0);
    store.SetValue(2, 1, skText, Variant("text"));
    store.SetValue(3, 1, skNull, Variant::Null());
    store.SetValue(1, 4, skPicture, tsBitmapRefToVar(a.get()));
    store.SetValue(2, 4, skInteger, Variant(99));
    const std::string full = Saved(store);
    for (std::size_t size = 0; size < full.size(); ++size) {
        SCOPED_TRACE(size);
        Tts2DStorage target(0, 0);
        EXPECT_THROW(Load(target, full.substr(0, size)), plat::EReadError);
    }
}

TEST(CellStoreStream, ARowPastTheBoundIsAReadErrorUnlessTheStoreIsThatLarge)
{
    const auto oneCell = [](int row) { return Bytes().I32(row).I32(1).B(2).I32(7).I32(0).I32(0).Str(); };
    Tts2DStorage store(0, 0);
    Load(store, oneCell(tsMaxStreamRow));
    EXPECT_TRUE(store.GetValue(1, tsMaxStreamRow) == Variant(7));
    EXPECT_EQ(Saved(store), oneCell(tsMaxStreamRow));

    Tts2DStorage small(0, 0);
    EXPECT_THROW(Load(small, oneCell(tsMaxStreamRow + 1)), plat::EReadError);
    EXPECT_EQ(small.RowCapacity(), 0);
    // A store made for more rows takes them.
    Tts2DStorage large(0, tsMaxStreamRow + 5);
    Load(large, oneCell(tsMaxStreamRow + 5));
    EXPECT_TRUE(large.GetValue(1, tsMaxStreamRow + 5) == Variant(7));
}

struct CorruptCase {
    const char* name;
    std::string bytes;
};

TEST(CellStoreStream, CorruptStreamsAreReadErrorsAndKeepWhatWasReadBefore)
{
    const std::string good = Bytes().I32(1).I32(1).B(2).I32(5).Str();
    const std::vector<CorruptCase> cases = {
        {"negative cell count", Bytes().I32(2).I32(-1).Str()},
        {"more cells than bytes", Bytes().I32(2).I32(1000).B(0).Str()},
        {"negative text length", Bytes().I32(2).I32(1).B(1).I32(-5).Str()},
        {"text longer than the stream", Bytes().I32(2).I32(1).B(1).I32(100).Raw("ab").Str()},
        {"unknown kind", Bytes().I32(2).I32(2).B(9).B(0).I32(0).I32(0).Str()},
        {"picture number 0", Bytes().I32(2).I32(1).B(3).I32(0).I32(0).I32(0).Str()},
        {"negative picture number", Bytes().I32(2).I32(1).B(3).I32(-4).I32(0).I32(0).Str()},
        {"row far past any grid", Bytes().I32(0x7FFFFFFF).I32(1).B(2).I32(5).I32(0).I32(0).Str()},
        {"no end of records", Bytes().Str()},
        {"negative picture count", Bytes().I32(0).I32(-1).Str()},
        {"pictures missing from the table", Bytes().I32(0).I32(2).Str()},
        {"a picture that is no bitmap", Bytes().I32(0).I32(1).Raw(std::string(60, 'X')).Str()},
        {"a bitmap header claiming more than there is", Bytes().I32(0).I32(1).Raw("BM").I32(5000).Raw(std::string(60, '\0')).Str()},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tts2DStorage store(0, 0);
        EXPECT_THROW(Load(store, good + c.bytes), plat::EReadError);
        EXPECT_TRUE(store.GetValue(1, 1) == Variant(5));
    }
}

}  // namespace
}  // namespace grid

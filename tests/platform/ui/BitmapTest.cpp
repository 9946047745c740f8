#include <cstdint>
#include <vector>

#include "platform/rtl/files/Streams.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Picture.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/ScopedTempFolder.h"

namespace plat::test {
namespace {

using BitmapTest = UiTest;

TEST_F(BitmapTest, ABitmapSurvivesTheBmpFormatPixelForPixel)
{
    TBitmap b(5, 3);
    EXPECT_EQ(b.Canvas().Pixel(4, 2), clWhite);  // new pixels are white
    b.Canvas().SetPixel(0, 0, clRed);
    b.Canvas().SetPixel(4, 2, RGB(1, 2, 3));
    b.Canvas().SetPixel(2, 1, clNavy);
    TMemoryStream stream;
    b.SaveToStream(stream);
    const std::int64_t bmpSize = stream.Size();
    EXPECT_EQ(stream.Memory()[0], 'B');
    const std::string tail = "after";
    stream.WriteBuffer(tail.data(), static_cast<std::int64_t>(tail.size()));

    stream.SetPosition(0);
    TBitmap back;
    back.LoadFromStream(stream);
    EXPECT_EQ(stream.Position(), bmpSize);  // reading stops at the bitmap's end
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(back.Canvas().Pixel(x, y), b.Canvas().Pixel(x, y)) << x << "," << y;

    const testsupport::TScopedTempFolder folder("torvane-bitmap");
    const std::string file = folder.File("graf1.bmp");
    b.SaveToFile(file);
    TBitmap fromFile;
    fromFile.LoadFromFile(file);
    EXPECT_EQ(fromFile.Canvas().Pixel(4, 2), RGB(1, 2, 3));
}

TEST_F(BitmapTest, AnEmptyBitmapWritesNothingAndReadsBackEmpty)
{
    TBitmap empty;
    EXPECT_TRUE(empty.Empty());
    TMemoryStream stream;
    empty.SaveToStream(stream);
    EXPECT_EQ(stream.Size(), 0);
    TBitmap back(4, 4);
    stream.SetPosition(0);
    back.LoadFromStream(stream);
    EXPECT_TRUE(back.Empty());
    empty.Canvas().FillRect(Rect(0, 0, 10, 10));  // drawing on nothing is harmless
}

TEST_F(BitmapTest, ContentThatIsNotABitmapIsRefused)
{
    TMemoryStream stream;
    const std::string junk = "BMxx not a bitmap at all";
    stream.WriteBuffer(junk.data(), static_cast<std::int64_t>(junk.size()));
    stream.SetPosition(0);
    TBitmap b;
    EXPECT_THROW(b.LoadFromStream(stream), EInvalidGraphic);
}

TEST_F(BitmapTest, AHeaderClaimingMorePixelsThanTheBytesHoldIsRefused)
{
    // A 70-byte file claiming 16 million by 2 pixels once made the decoder allocate them all.
    TBitmap small(2, 2);
    TMemoryStream good;
    small.SaveToStream(good);
    for (const std::int32_t width : {16'449'538, 3, -16'449'538}) {
        std::vector<std::uint8_t> bytes = good.Bytes();
        for (int i = 0; i < 4; ++i)
            bytes[18 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (8 * i));
        TMemoryStream stream;
        stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        stream.SetPosition(0);
        TBitmap b;
        EXPECT_THROW(b.LoadFromStream(stream), EInvalidGraphic) << width;
    }
}

TEST_F(BitmapTest, ResizingKeepsThePixelsThatStillFit)
{
    TBitmap b(2, 2);
    b.Canvas().SetPixel(1, 1, clRed);
    b.SetSize(3, 3);
    EXPECT_EQ(b.Canvas().Pixel(1, 1), clRed);
    EXPECT_EQ(b.Canvas().Pixel(2, 2), clWhite);
    EXPECT_EQ(b.TransparentColor(), clWhite);  // the bottom-left pixel
}

}  // namespace
}  // namespace plat::test

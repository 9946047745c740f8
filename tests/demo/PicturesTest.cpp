#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>

#include <jpeglib.h>

#include "DemoFolderFixture.h"
#include "demo/ProgramPictures.h"

namespace demo::testing {
namespace {

TEST(DemoPictures, SplashAndAboutAreJpegsOfTheWindowsSizes)
{
    struct Expected {
        const char* file;
        int width, height;
    };
    for (const auto& e : {Expected{SplashFile, SplashWidth, SplashHeight}, Expected{AboutFile, AboutWidth, AboutHeight}}) {
        const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen((SmallFolder() / e.file).string().c_str(), "rb"), std::fclose);
        ASSERT_TRUE(file) << e.file;
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr error;
        cinfo.err = jpeg_std_error(&error);
        jpeg_create_decompress(&cinfo);
        jpeg_stdio_src(&cinfo, file.get());
        ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK) << e.file;
        EXPECT_EQ(static_cast<int>(cinfo.image_width), e.width) << e.file;
        EXPECT_EQ(static_cast<int>(cinfo.image_height), e.height) << e.file;
        EXPECT_EQ(cinfo.num_components, 3) << e.file;
        jpeg_destroy_decompress(&cinfo);
    }
    EXPECT_EQ(SplashWidth, 522);
    EXPECT_EQ(SplashHeight, 375);
}

TEST(DemoPictures, SplashIsDrawnNotBlank)
{
    const Picture splash = DrawSplash(BuildGeography(Random(1)));
    std::set<int> colours;
    for (int y = 0; y < splash.Height(); y += 7)
        for (int x = 0; x < splash.Width(); x += 7) {
            const Rgb c = splash.At(x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 50u);
}

}  // namespace
}  // namespace demo::testing

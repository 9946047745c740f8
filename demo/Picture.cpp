#include "demo/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include <jpeglib.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/SaveFile.h"

namespace demo {

namespace {

// 5 x 7 glyphs, one row per string, '#' lit.
const std::map<char, std::array<const char*, 7>>& Glyphs()
{
    static const std::map<char, std::array<const char*, 7>> glyphs = {
        {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
        {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
        {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
        {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
        {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
        {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
        {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
        {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
        {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
        {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
        {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
    };
    return glyphs;
}

struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

// Compresses into a buffer that libjpeg allocates; false when libjpeg failed.
// Kept free of objects with destructors, because a failure jumps out of libjpeg.
bool Compress(const Picture& picture, int quality, unsigned char** buffer, unsigned long* size)
{
    jpeg_compress_struct cinfo;
    JpegError error;
    cinfo.err = jpeg_std_error(&error.base);
    error.base.error_exit = OnJpegError;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, buffer, size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.Width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.Height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t stride = static_cast<std::size_t>(picture.Width()) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(picture.Pixels().data() + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 3, 0)
{
}

Rgb Picture::At(int x, int y) const
{
    const std::size_t k = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {pixels_[k], pixels_[k + 1], pixels_[k + 2]};
}

void Picture::Blend(int x, int y, Rgb colour, double alpha)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const std::size_t k = (static_cast<std::size_t>(y) * width_ + x) * 3;
    const auto mix = [alpha](std::uint8_t under, std::uint8_t over) {
        return static_cast<std::uint8_t>(std::lround(under + (over - under) * alpha));
    };
    pixels_[k] = mix(pixels_[k], colour.r);
    pixels_[k + 1] = mix(pixels_[k + 1], colour.g);
    pixels_[k + 2] = mix(pixels_[k + 2], colour.b);
}

void Picture::VerticalGradient(Rgb top, Rgb bottom)
{
    for (int y = 0; y < height_; ++y) {
        const double t = height_ > 1 ? static_cast<double>(y) / (height_ - 1) : 0.0;
        const auto lerp = [t](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * t)); };
        const Rgb c{lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b)};
        for (int x = 0; x < width_; ++x)
            Blend(x, y, c);
    }
}

void Picture::FillRect(int x0, int y0, int x1, int y1, Rgb colour, double alpha)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            Blend(x, y, colour, alpha);
}

void Picture::FillCircle(double cx, double cy, double radius, Rgb colour, double alpha)
{
    for (int y = static_cast<int>(cy - radius) - 1; y <= static_cast<int>(cy + radius) + 1; ++y)
        for (int x = static_cast<int>(cx - radius) - 1; x <= static_cast<int>(cx + radius) + 1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double cover = std::clamp(radius - d + 0.5, 0.0, 1.0);  // soft edge
            if (cover > 0.0)
                Blend(x, y, colour, alpha * cover);
        }
}

void Picture::FillPolygon(const std::vector<double>& xs, const std::vector<double>& ys, Rgb colour, double alpha)
{
    const std::size_t n = xs.size();
    for (int y = 0; y < height_; ++y) {
        const double sy = y + 0.5;
        std::vector<double> crossings;
        for (std::size_t a = 0, b = n - 1; a < n; b = a++)
            if ((ys[a] > sy) != (ys[b] > sy))
                crossings.push_back(xs[a] + (sy - ys[a]) * (xs[b] - xs[a]) / (ys[b] - ys[a]));
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            for (int x = static_cast<int>(std::ceil(crossings[k] - 0.5)); x < static_cast<int>(std::ceil(crossings[k + 1] - 0.5)); ++x)
                Blend(x, y, colour, alpha);
    }
}

void Picture::Line(double x0, double y0, double x1, double y1, Rgb colour, double alpha)
{
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))));
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        Blend(static_cast<int>(std::floor(x0 + (x1 - x0) * t)), static_cast<int>(std::floor(y0 + (y1 - y0) * t)), colour, alpha);
    }
}

int Picture::TextWidth(const std::string& text, int scale)
{
    return static_cast<int>(text.size()) * 6 * scale - scale;
}

void Picture::Text(int x, int y, const std::string& text, int scale, Rgb colour)
{
    for (const char c : text) {
        const auto glyph = Glyphs().find(c);
        if (glyph != Glyphs().end())
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (glyph->second[row][col] == '#')
                        FillRect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour);
        x += 6 * scale;
    }
}

void Picture::SaveJpeg(const std::filesystem::path& file, int quality) const
{
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = Compress(*this, quality, &buffer, &size);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
    if (!ok)
        throw plat::EWriteError("Cannot encode the picture " + file.string());
    // A buffered stream reports a failed write only at its unchecked close; the saver
    // checks every step and leaves no cut picture behind.
    plat::SaveFile(file.string(),
                   [&](plat::TStream& out) { out.WriteBuffer(buffer, static_cast<std::int64_t>(size)); });
}

}  // namespace demo

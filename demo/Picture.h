#pragma once
// An RGB picture the generator draws into and saves as JPEG.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace demo {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

class Picture {
public:
    Picture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const;
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    // alpha 0 (nothing) to 1 (opaque); points outside the picture are ignored.
    void Blend(int x, int y, Rgb colour, double alpha = 1.0);
    void VerticalGradient(Rgb top, Rgb bottom);
    void FillRect(int x0, int y0, int x1, int y1, Rgb colour, double alpha = 1.0);
    void FillCircle(double cx, double cy, double radius, Rgb colour, double alpha = 1.0);
    // Even-odd fill of a closed polygon given in picture coordinates.
    void FillPolygon(const std::vector<double>& xs, const std::vector<double>& ys, Rgb colour, double alpha = 1.0);
    void Line(double x0, double y0, double x1, double y1, Rgb colour, double alpha = 1.0);
    // Block letters of a small built-in face (capitals, digits, space, ".").
    void Text(int x, int y, const std::string& text, int scale, Rgb colour);
    static int TextWidth(const std::string& text, int scale);

    void SaveJpeg(const std::filesystem::path& file, int quality) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace demo

#pragma once
// What the chart tests share: a Qt application, a temporary folder, and the
// pixels of a drawn chart found by colour.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/graphics/Graphics.h"
#include "tests/ScopedTempFolder.h"

namespace charttest {

// A temporary folder of the test's own, removed with what it holds.
class TTempFolder : public testsupport::TScopedTempFolder {
public:
    TTempFolder() : TScopedTempFolder("torvane-chart") {}
};

// The box around every pixel of exactly this colour; its count too.
struct ColourBox {
    int Count = 0;
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
    int Height() const { return Bottom - Top + 1; }
};
ColourBox FindColour(const QImage& image, plat::TColor colour, int fromX = 0, int toX = -1);

class ChartTest : public ::testing::Test {
protected:
    ChartTest() { plat::Application(); }
    TTempFolder folder;
};

}  // namespace charttest

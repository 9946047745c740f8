#pragma once
// Lays out text as the platform's DrawText does: explicit line breaks, word
// breaks at blanks (a word wider than the width stays whole and widens the
// result), tab expansion every eight average characters, and '&' accelerators.
// Used only inside platform/ui.
#include <QFontMetrics>
#include <QString>
#include <vector>

#include "platform/ui/graphics/Canvas.h"

namespace plat {



struct LaidOutLine {
    QString text;     // as drawn (accelerator marks removed, tabs still in)
    int width = 0;
    int accel = -1;   // index in text of the underlined character, -1 for none
};

std::vector<LaidOutLine> LayOutText(const QFontMetrics& fm, const QString& text, int width, unsigned format);
int LineWidth(const QFontMetrics& fm, const QString& line, unsigned format);

}  // namespace plat

#pragma once
// The Qt side of a canvas. Used only inside platform/ui.
#include <QFont>
#include <QFontMetrics>
#include <optional>

#include "platform/ui/Canvas.h"

namespace plat {

struct TCanvas::Impl {
    std::optional<QFont> qfont;
    std::optional<QFontMetrics> metrics;

    void FontChanged()
    {
        qfont.reset();
        metrics.reset();
    }
    const QFont& Font(const TFont& font);
    const QFontMetrics& Metrics(const TFont& font);
};

}  // namespace plat

#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/CanvasImpl.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/TextLayout.h"

namespace plat {

const QFont& TCanvas::Impl::Font(const TFont& font)
{
    if (!qfont)
        qfont = ToQFont(font);
    return *qfont;
}

const QFontMetrics& TCanvas::Impl::Metrics(const TFont& font)
{
    if (!metrics)
        metrics.emplace(Font(font));
    return *metrics;
}

TCanvas::TCanvas() : impl_(std::make_unique<Impl>())
{
    Application();
    font_.OnChange = [this](TObject*) { impl_->FontChanged(); };
}

TCanvas::~TCanvas() { font_.OnChange = nullptr; }

TSize TCanvas::TextExtent(const std::string& text)
{
    const QFontMetrics& fm = impl_->Metrics(font_);
    return TSize{fm.horizontalAdvance(ToQ(text)), fm.height()};
}

TTextMetric TCanvas::TextMetrics()
{
    const QFontMetrics& fm = impl_->Metrics(font_);
    TTextMetric tm;
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmHeight = fm.height();
    tm.tmInternalLeading = std::max(0, fm.height() - impl_->Font(font_).pixelSize());
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    tm.tmOverhang = 0;
    return tm;
}

int TCanvas::DrawText(const std::string& text, TRect& rect, unsigned format)
{
    const QFontMetrics& fm = impl_->Metrics(font_);
    const auto lines = LayOutText(fm, ToQ(text), rect.Width(), format);
    const int height = static_cast<int>(lines.size()) * fm.height();
    if (format & DT_CALCRECT) {
        int width = 0;
        for (const LaidOutLine& l : lines)
            width = std::max(width, l.width);
        rect.Right = rect.Left + width;
        rect.Bottom = rect.Top + height;
    }
    return height;
}

}  // namespace plat

// Fitting a message's text to the screen. Words are measured one by one, so a text
// of ordinary words is left exactly as it was; only a word the window could not
// wrap, or lines past the screen's height, are cut. Cuts fall between UTF-8
// characters, never inside one.
#include "platform/ui/dialogs/MessageText.h"

#include <algorithm>
#include <vector>

#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Canvas.h"

namespace plat {

namespace {

const char* const kEllipsis = "\xE2\x80\xA6";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The longest prefix of text, in whole characters, for which fits(prefix + "…")
// holds (the ellipsis alone when none does).
template <class Fits>
std::string CutWithEllipsis(const std::string& text, Fits fits)
{
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            cuts.push_back(i);
    std::size_t low = 0;
    std::size_t high = cuts.size() - 1;
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (fits(text.substr(0, cuts[middle]) + kEllipsis))
            low = middle;
        else
            high = middle - 1;
    }
    return text.substr(0, cuts[low]) + kEllipsis;
}

int WrappedHeight(TCanvas& canvas, const std::string& text, int maxWidth)
{
    TRect box = Rect(0, 0, maxWidth, 0);
    canvas.DrawText(text, box, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    return box.Height();
}

}  // namespace

std::string FitMessageText(TCanvas& canvas, const std::string& text, int maxWidth, int maxHeight)
{
    std::string fitted;
    fitted.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (IsSpace(text[i])) {
            fitted += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        const std::string word = text.substr(i, end - i);
        if (canvas.TextWidth(word) <= maxWidth)
            fitted += word;
        else
            fitted += CutWithEllipsis(word, [&](const std::string& w) { return canvas.TextWidth(w) <= maxWidth; });
        i = end;
    }
    if (WrappedHeight(canvas, fitted, maxWidth) <= maxHeight)
        return fitted;
    return CutWithEllipsis(fitted,
                           [&](const std::string& t) { return WrappedHeight(canvas, t, maxWidth) <= maxHeight; });
}

int MessageTextMaxWidth() { return std::max(100, Screen().Width() / 2); }

int MessageTextMaxHeight() { return std::max(40, Screen().Height() - 160); }

}  // namespace plat

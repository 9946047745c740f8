#include "grid/support/text/NumberTexts.h"

#include <cctype>

#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool InText(const std::string& text, int pos) { return pos >= 0 && pos < static_cast<int>(text.size()); }

char At(const std::string& text, int pos) { return text[static_cast<std::size_t>(pos)]; }

bool IsNumberChar(char c)
{
    const plat::TFormatSettings& fs = plat::FormatSettings();
    return IsDigit(c) || c == '+' || c == '-' || c == fs.ThousandSeparator || c == fs.DecimalSeparator;
}

int SkipWhile(const std::string& text, int pos, int step, bool (*test)(char))
{
    while (InText(text, pos) && test(At(text, pos)))
        pos += step;
    return pos;
}

// 1-based position of the decimal separator, 0 when there is none.
int DecimalPos(const std::string& text)
{
    const std::size_t at = text.find(plat::FormatSettings().DecimalSeparator);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace

int tsSkipNumberChars(const std::string& text, int pos, int step) { return SkipWhile(text, pos, step, IsNumberChar); }

bool tsRemoveThousandSeparators(std::string& text)
{
    const char sep = plat::FormatSettings().ThousandSeparator;
    const std::size_t first = text.find(sep);
    if (first == std::string::npos)
        return false;
    if (first == 0 || !IsDigit(text[first - 1]))
        return false;
    for (std::size_t at = first; at != std::string::npos; at = text.find(sep, at + 1)) {
        std::size_t digits = 0;
        while (at + 1 + digits < text.size() && IsDigit(text[at + 1 + digits]))
            ++digits;
        if (digits != 3)
            return false;
    }
    std::string out;
    for (char c : text)
        if (c != sep)
            out += c;
    text = out;
    return true;
}

void tsInsertThousandSeparators(std::string& text)
{
    const char sep = plat::FormatSettings().ThousandSeparator;
    std::size_t begin = 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        begin = 1;
    std::size_t end = begin;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    for (std::size_t at = end; at >= begin + 4; at -= 3)
        text.insert(at - 3, 1, sep);
}

bool tsIsNumberText(const std::string& text)
{
    std::string plain = text;
    tsRemoveThousandSeparators(plain);
    double v = 0;
    return !plain.empty() && plat::TryStrToFloat(plain, v);
}

bool tsFindNumberAt(const std::string& text, int caret, int& start, int& length)
{
    const int size = static_cast<int>(text.size());
    caret = caret < 0 ? 0 : (caret > size ? size : caret);
    int s = tsSkipNumberChars(text, caret - 1, -1) + 1;
    int e = tsSkipNumberChars(text, caret, 1);
    if (e > s && tsIsNumberText(text.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s)))) {
        start = s;
        length = e - s;
        return true;
    }
    s = SkipWhile(text, caret - 1, -1, IsDigit) + 1;
    e = SkipWhile(text, caret, 1, IsDigit);
    if (e == s) {
        // No digit at the caret: the next run after it, else the last one before it.
        int p = SkipWhile(text, caret, 1, [](char c) { return !IsDigit(c); });
        if (p >= size) {
            p = SkipWhile(text, caret - 1, -1, [](char c) { return !IsDigit(c); });
            if (p < 0)
                return false;
            e = p + 1;
            s = SkipWhile(text, p, -1, IsDigit) + 1;
        } else {
            s = p;
            e = SkipWhile(text, p, 1, IsDigit);
        }
    }
    if (s > 0 && (At(text, s - 1) == '+' || At(text, s - 1) == '-')) {
        const int before = s - 2;
        if (before < 0 || plat::Utf8IsTrailByte(text, static_cast<std::size_t>(before)) || !IsDigit(At(text, before)))
            --s;
    }
    start = s;
    length = e - s;
    return true;
}

bool tsAddToNumberText(const std::string& text, double increment, std::string& result)
{
    if (text.empty()) {
        result = plat::FloatToStr(increment);
        return true;
    }
    std::string plain = text;
    const bool hadSeparators = tsRemoveThousandSeparators(plain);
    double value = 0;
    if (!plat::TryStrToFloat(plain, value)) {
        result = text;
        return false;
    }
    result = plat::FloatToStr(value + increment);
    if (hadSeparators)
        tsInsertThousandSeparators(result);
    return true;
}

std::string tsPadDecimals(const std::string& oldText, const std::string& newText)
{
    const int oldPos = DecimalPos(oldText);
    if (oldPos == 0)
        return newText;
    std::string out = newText;
    if (DecimalPos(out) == 0)
        out += plat::FormatSettings().DecimalSeparator;
    const std::size_t wanted = oldText.size() - static_cast<std::size_t>(oldPos);
    while (out.size() - static_cast<std::size_t>(DecimalPos(out)) < wanted)
        out += '0';
    return out;
}

bool tsSpinNumberText(const std::string& text, int caret, double increment, std::string& newText, int& start,
                      int& length)
{
    newText = text;
    start = 0;
    length = 0;
    if (!tsFindNumberAt(text, caret, start, length))
        return false;
    const std::string number = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
    std::string sum;
    if (!tsAddToNumberText(number, increment, sum) || sum == number)
        return false;
    sum = tsPadDecimals(number, sum);
    newText = text.substr(0, static_cast<std::size_t>(start)) + sum + text.substr(static_cast<std::size_t>(start + length));
    length = static_cast<int>(sum.size());
    return newText != text;
}

std::string tsPadNumberText(const std::string& oldText, const std::string& newText)
{
    const char sep = plat::FormatSettings().ThousandSeparator;
    const int newPos = DecimalPos(newText);
    std::string out = tsPadDecimals(oldText, newText);
    const int oldPos = DecimalPos(oldText);
    const int oldWidth = static_cast<int>(oldText.size()) - oldPos;
    while (static_cast<int>(out.size()) - newPos < oldWidth) {
        // The character put in front takes this place counted from the right end.
        const std::size_t fromRight = out.size() + 1;
        const bool oldHasSeparator = fromRight <= oldText.size() && oldText[oldText.size() - fromRight] == sep;
        out.insert(out.begin(), oldHasSeparator ? sep : '0');
    }
    return out;
}

}  // namespace grid

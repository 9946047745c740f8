#include "grid/support/TextChars.h"

#include <algorithm>

#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

int Size(std::string_view s) { return static_cast<int>(s.size()); }

bool IsBreakByte(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool tsIsLeadByte(unsigned char b) { return (b & 0xC0u) == 0xC0u; }

int tsCharBytesAt(std::string_view s, int pos)
{
    if (pos < 0 || pos >= Size(s))
        return 0;
    const char c = s[static_cast<std::size_t>(pos)];
    if (IsBreakByte(c)) {
        const bool pair = pos + 1 < Size(s) && IsBreakByte(s[static_cast<std::size_t>(pos + 1)]) &&
                          s[static_cast<std::size_t>(pos + 1)] != c;
        return pair ? 2 : 1;
    }
    const int len = plat::Utf8CharLength(static_cast<unsigned char>(c));
    int n = 1;
    while (n < len && pos + n < Size(s) && plat::Utf8IsContinuation(static_cast<unsigned char>(s[static_cast<std::size_t>(pos + n)])))
        ++n;
    return n;
}

int tsCharBytesBefore(std::string_view s, int pos)
{
    if (pos <= 0)
        return 0;
    pos = std::min(pos, Size(s));
    const char last = s[static_cast<std::size_t>(pos - 1)];
    if (IsBreakByte(last)) {
        const bool pair = pos >= 2 && IsBreakByte(s[static_cast<std::size_t>(pos - 2)]) &&
                          s[static_cast<std::size_t>(pos - 2)] != last;
        return pair ? 2 : 1;
    }
    int start = pos - 1;
    while (start > 0 && pos - start < 4 && plat::Utf8IsContinuation(static_cast<unsigned char>(s[static_cast<std::size_t>(start)])))
        --start;
    return tsCharBytesAt(s, start) == pos - start ? pos - start : 1;
}

TtsCharCount tsCharCount(std::string_view s, int maxChars, int byteLength, bool fromEnd)
{
    byteLength = std::min(byteLength, Size(s));
    TtsCharCount c;
    if (!fromEnd) {
        while (c.chars < maxChars && c.bytes < byteLength) {
            const int len = tsCharBytesAt(s, c.bytes);
            if (len == 0 || c.bytes + len > byteLength)
                break;
            c.bytes += len;
            ++c.chars;
        }
    } else {
        int pos = byteLength;
        while (c.chars < maxChars && pos > 0) {
            const int len = tsCharBytesBefore(s.substr(0, static_cast<std::size_t>(byteLength)), pos);
            pos -= len;
            c.bytes += len;
            ++c.chars;
        }
    }
    return c;
}

int tsFitChars(std::string_view s, int chars, int byteLength, bool fromEnd)
{
    return tsCharCount(s, chars, byteLength, fromEnd).bytes;
}

int tsCharCountOf(std::string_view s, int byteLength, int limit)
{
    const int n = std::min(byteLength, limit);
    return tsCharCount(s, n, n, false).chars;
}

bool tsIsBlank(std::string_view s, int pos)
{
    return pos >= 0 && pos < Size(s) && (s[static_cast<std::size_t>(pos)] == ' ' || s[static_cast<std::size_t>(pos)] == '\t');
}

bool tsIsLineBreakAt(std::string_view s, int pos)
{
    return pos >= 0 && pos < Size(s) && IsBreakByte(s[static_cast<std::size_t>(pos)]);
}

bool tsIsWordChar(std::string_view s, int pos)
{
    return pos >= 0 && pos < Size(s) && !tsIsBlank(s, pos) && !tsIsLineBreakAt(s, pos);
}

int tsFindLineBreak(std::string_view s, int length)
{
    const int n = std::min(length, Size(s));
    for (int i = 0; i < n; ++i)
        if (IsBreakByte(s[static_cast<std::size_t>(i)]))
            return i;
    return -1;
}

int tsLastBlank(std::string_view s, int length)
{
    for (int i = std::min(length, Size(s)) - 1; i >= 0; --i)
        if (tsIsBlank(s, i))
            return i;
    return -1;
}

int tsLastWordChar(std::string_view s, int pos)
{
    for (int i = std::min(pos, Size(s)); i > 0;) {
        const int len = tsCharBytesBefore(s, i);
        i -= len;
        if (tsIsWordChar(s, i))
            return i;
    }
    return -1;
}

int tsSkipBlanks(std::string_view s, int length)
{
    const int n = std::min(length, Size(s));
    int i = 0;
    while (i < n && tsIsBlank(s, i))
        ++i;
    return i;
}

bool tsEndsWithLineBreak(std::string_view s, int pos) { return pos > 0 && tsIsLineBreakAt(s, pos - 1); }

int tsCountWordChars(std::string_view s, int pos)
{
    int i = pos;
    while (tsIsWordChar(s, i))
        i += tsCharBytesAt(s, i);
    while (i < Size(s) && !tsIsWordChar(s, i))
        i += tsCharBytesAt(s, i);
    return i - pos;
}

int tsCountWordCharsBack(std::string_view s, int pos)
{
    int i = std::min(pos, Size(s));
    while (i > 0 && !tsIsWordChar(s, i - tsCharBytesBefore(s, i)))
        i -= tsCharBytesBefore(s, i);
    while (i > 0 && tsIsWordChar(s, i - tsCharBytesBefore(s, i)))
        i -= tsCharBytesBefore(s, i);
    return pos - i;
}

}  // namespace grid

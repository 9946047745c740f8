#include "grid/support/text/TextChars.h"

#include <algorithm>

#include "grid/support/common/CommonRoutines.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

namespace {

int Size(std::string_view s) { return static_cast<int>(s.size()); }

bool IsBreakByte(char c) { return c == '\r' || c == '\n'; }

// CR LF and LF CR are one line break (CR CR and LF LF are two).
bool IsBreakPair(char a, char b) { return IsBreakByte(a) && IsBreakByte(b) && a != b; }

char At(std::string_view s, int pos) { return s[static_cast<std::size_t>(pos)]; }

}  // namespace

bool tsIsLeadByte(unsigned char b) { return plat::Utf8CharLength(b) > 1; }

int tsCharBytesAt(std::string_view s, int pos)
{
    if (pos < 0 || pos >= Size(s))
        return 0;
    if (IsBreakByte(At(s, pos)))
        return pos + 1 < Size(s) && IsBreakPair(At(s, pos), At(s, pos + 1)) ? 2 : 1;
    return static_cast<int>(plat::Utf8CharSizeAt(s, static_cast<std::size_t>(pos)));
}

int tsCharBytesBefore(std::string_view s, int pos)
{
    if (pos <= 0)
        return 0;
    pos = std::min(pos, Size(s));
    if (IsBreakByte(At(s, pos - 1)))
        return pos >= 2 && IsBreakPair(At(s, pos - 2), At(s, pos - 1)) ? 2 : 1;
    // A character cut off by pos is no character that ends there: its last byte counts alone.
    const auto start = static_cast<int>(plat::Utf8CharStart(s, static_cast<std::size_t>(pos - 1)));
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
    return pos >= 0 && pos < Size(s) && (At(s, pos) == ' ' || At(s, pos) == '\t');
}

bool tsIsLineBreakAt(std::string_view s, int pos)
{
    return pos >= 0 && pos < Size(s) && IsBreakByte(At(s, pos));
}

bool tsIsWordChar(std::string_view s, int pos)
{
    return pos >= 0 && pos < Size(s) && !tsIsBlank(s, pos) && !tsIsLineBreakAt(s, pos);
}

int tsFindLineBreak(std::string_view s, int length)
{
    const int n = std::min(length, Size(s));
    for (int i = 0; i < n; ++i)
        if (IsBreakByte(At(s, i)))
            return i;
    return -1;
}

int tsLastBlank(std::string_view s, int length)
{
    const int n = std::clamp(length, 0, Size(s));
    return std::max(tsByteScanBack(s.data(), n, ' '), tsByteScanBack(s.data(), n, '\t'));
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

int tsCharsIn(std::string_view s)
{
    const int bytes = static_cast<int>(s.size());
    return tsCharCountOf(s, bytes, bytes);
}

}  // namespace grid

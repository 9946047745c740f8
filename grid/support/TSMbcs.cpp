#include "grid/support/TSMbcs.h"

#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

bool IsBreakChar(char c) { return c == '\r' || c == '\n'; }

// A two-byte break: CR LF or LF CR (not CR CR or LF LF).
bool IsBreakPair(char a, char b) { return IsBreakChar(a) && IsBreakChar(b) && a != b; }

}  // namespace

TtsByteType tsByteType(const std::string& text, std::size_t index)
{
    if (plat::Utf8IsTrailByte(text, index))
        return TtsByteType::mbTrailByte;
    if (plat::Utf8IsLeadByte(text, index))
        return TtsByteType::mbLeadByte;
    return TtsByteType::mbSingleByte;
}

bool tsIsLineBreak(const std::string& text, std::size_t index) { return index < text.size() && IsBreakChar(text[index]); }

bool tsSkipLineBreak(const std::string& text, std::size_t& index)
{
    if (!tsIsLineBreak(text, index))
        return false;
    if (index + 1 < text.size() && IsBreakPair(text[index], text[index + 1]))
        index += 2;
    else
        index += 1;
    return true;
}

int tsCharLen(const std::string& text, std::size_t index)
{
    if (tsAtEnd(text, index))
        return 0;
    std::size_t next = index;
    if (tsSkipLineBreak(text, next))
        return static_cast<int>(next - index);
    return static_cast<int>(plat::Utf8CharSizeAt(text, index));
}

int tsPrevCharLen(const std::string& text, std::size_t index)
{
    if (index > text.size())
        index = text.size();
    if (index <= 1)
        return static_cast<int>(index);
    if (IsBreakPair(text[index - 2], text[index - 1]))
        return 2;
    const std::size_t start = plat::Utf8CharStart(text, index - 1);
    return static_cast<int>(index - start);
}

}  // namespace grid

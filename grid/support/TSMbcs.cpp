#include "grid/support/TSMbcs.h"

#include <algorithm>

#include "grid/support/TextChars.h"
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

// A line break pair counts as one character here, as it does for the text drawing.
int tsCharLen(const std::string& text, std::size_t index)
{
    return index >= text.size() ? 0 : tsCharBytesAt(text, static_cast<int>(index));
}

int tsPrevCharLen(const std::string& text, std::size_t index)
{
    return tsCharBytesBefore(text, static_cast<int>(std::min(index, text.size())));
}

}  // namespace grid

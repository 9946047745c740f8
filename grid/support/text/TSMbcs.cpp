#include "grid/support/text/TSMbcs.h"

#include <algorithm>

#include "grid/support/text/TextChars.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

TtsByteType tsByteType(const std::string& text, std::size_t index)
{
    if (plat::Utf8IsTrailByte(text, index))
        return TtsByteType::mbTrailByte;
    if (plat::Utf8IsLeadByte(text, index))
        return TtsByteType::mbLeadByte;
    return TtsByteType::mbSingleByte;
}

// Characters and line breaks are counted once for the whole library, by the
// text engine's character steps.
bool tsIsLineBreak(const std::string& text, std::size_t index)
{
    return index < text.size() && tsIsLineBreakAt(text, static_cast<int>(index));
}

bool tsSkipLineBreak(const std::string& text, std::size_t& index)
{
    if (!tsIsLineBreak(text, index))
        return false;
    index += static_cast<std::size_t>(tsCharLen(text, index));
    return true;
}

int tsCharLen(const std::string& text, std::size_t index)
{
    return index >= text.size() ? 0 : tsCharBytesAt(text, static_cast<int>(index));
}

int tsPrevCharLen(const std::string& text, std::size_t index)
{
    return tsCharBytesBefore(text, static_cast<int>(std::min(index, text.size())));
}

}  // namespace grid

#pragma once
// Multi-byte character primitives of the grid library. Text is UTF-8: a character
// is a lead byte with its continuation bytes (one to four bytes), positions are
// 0-based byte positions, and a line break (CR, LF, CR LF or LF CR) counts as one
// character of one or two bytes.
#include <cstddef>
#include <string>

namespace grid {

// Text may hold characters of more than one byte (UTF-8 always can), so counts
// of characters differ from counts of bytes and counting takes its multi-byte path.
inline constexpr bool tsDbcsSystem = true;
// The extra pixel of line spacing for fonts with external leading belongs to the
// double-byte code pages of far-east locales, under which this system never runs;
// line spacing asks this flag, not tsDbcsSystem.
inline constexpr bool tsFarEastLocale = false;

enum class TtsByteType { mbSingleByte, mbLeadByte, mbTrailByte };

// What the byte at index is, judged from the start of the text.
TtsByteType tsByteType(const std::string& text, std::size_t index);

// The byte at index is a CR or LF.
bool tsIsLineBreak(const std::string& text, std::size_t index);
// Steps index over the line break that starts there (CR LF and LF CR are one
// break, CR CR two); false, index unchanged, when none starts there.
bool tsSkipLineBreak(const std::string& text, std::size_t& index);
// index is at (or past) the end of the text.
inline bool tsAtEnd(const std::string& text, std::size_t index) { return index >= text.size(); }
// Bytes of the character at index: 0 at the end, 1 or 2 for a line break, the
// length of a multi-byte character, else 1.
int tsCharLen(const std::string& text, std::size_t index);
// Bytes of the character that ends just before index: 0 at 0, 1 at 1, 2 for a
// two-byte line break ending there, the length of a multi-byte character, else 1.
int tsPrevCharLen(const std::string& text, std::size_t index);

}  // namespace grid

#pragma once
// Character stepping and word scanning of the text engine. Text is UTF-8: a
// character is a lead byte with its continuation bytes; positions and lengths
// are bytes; CR LF and LF CR count as one line-break character of two bytes.
#include <cstddef>
#include <string_view>

namespace grid {

struct TtsCharCount {
    int bytes = 0;
    int chars = 0;
};

// The byte starts a character of more than one byte.
bool tsIsLeadByte(unsigned char b);
// Bytes of the character at pos (0 at the end) and of the one ending at pos.
int tsCharBytesAt(std::string_view s, int pos);
int tsCharBytesBefore(std::string_view s, int pos);

// Up to maxChars characters from the start (or the last ones with fromEnd),
// within byteLength bytes.
TtsCharCount tsCharCount(std::string_view s, int maxChars, int byteLength, bool fromEnd);
// Bytes that hold at most chars characters, never more than byteLength.
int tsFitChars(std::string_view s, int chars, int byteLength, bool fromEnd);
// Characters in the first min(byteLength, limit) bytes.
int tsCharCountOf(std::string_view s, int byteLength, int limit);
// Characters in the whole text.
int tsCharsIn(std::string_view s);

// A single-byte space or tab.
bool tsIsBlank(std::string_view s, int pos);
bool tsIsLineBreakAt(std::string_view s, int pos);
// Not a blank, not a line break, not the end.
bool tsIsWordChar(std::string_view s, int pos);
// The first CR or LF within length bytes, -1 when none.
int tsFindLineBreak(std::string_view s, int length);
// The later of the last space and the last tab within length bytes, -1 when none.
int tsLastBlank(std::string_view s, int length);
// The start of the last word character before pos, -1 when none.
int tsLastWordChar(std::string_view s, int pos);
// The first byte within length that is not a blank (length when all are).
int tsSkipBlanks(std::string_view s, int length);
// The character just before pos is a line break.
bool tsEndsWithLineBreak(std::string_view s, int pos);
// Bytes from pos to the start of the next word: the rest of this word and the
// blanks and line breaks after it (a word-right step).
int tsCountWordChars(std::string_view s, int pos);
// Bytes from pos back to the start of the previous word: the blanks and breaks
// before pos and the word before them (a word-left step).
int tsCountWordCharsBack(std::string_view s, int pos);

}  // namespace grid

#pragma once
// UTF-8 character helpers. Text is UTF-8 throughout; a character is a lead byte
// with its continuation bytes, and positions are byte positions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Bytes of the character that starts with lead (1 for ASCII and for a stray byte).
int Utf8CharLength(unsigned char lead);
inline bool Utf8IsContinuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }
// The byte at index is the first byte of a character of more than one byte.
bool Utf8IsLeadByte(const std::string& s, std::size_t index);
// The byte at index continues a character started before it.
bool Utf8IsTrailByte(const std::string& s, std::size_t index);
// Start of the character that contains the byte at index.
std::size_t Utf8CharStart(std::string_view s, std::size_t index);
// Byte length of the character at index, limited to what the string holds.
std::size_t Utf8CharSizeAt(std::string_view s, std::size_t index);
// Number of characters.
std::size_t Utf8Length(const std::string& s);
// Decodes the character at index (U+FFFD for a malformed one).
char32_t Utf8DecodeAt(const std::string& s, std::size_t index);
std::string Utf8Encode(char32_t codePoint);
// Converts Latin-1 bytes to UTF-8.
std::string Latin1ToUtf8(const std::string& latin1);
// Converts UTF-8 to Latin-1; characters outside it become '?'.
std::string Utf8ToLatin1(const std::string& utf8);

}  // namespace plat

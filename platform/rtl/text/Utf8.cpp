#include "platform/rtl/text/Utf8.h"

namespace plat {

int Utf8CharLength(unsigned char lead)
{
    if (lead < 0xC2u)
        return 1;  // ASCII, a continuation byte or an overlong lead: one byte on its own
    if (lead < 0xE0u)
        return 2;
    if (lead < 0xF0u)
        return 3;
    if (lead < 0xF5u)
        return 4;
    return 1;
}

std::size_t Utf8CharSizeAt(std::string_view s, std::size_t index)
{
    if (index >= s.size())
        return 0;
    const auto n = static_cast<std::size_t>(Utf8CharLength(static_cast<unsigned char>(s[index])));
    std::size_t k = 1;
    while (k < n && index + k < s.size() && Utf8IsContinuation(static_cast<unsigned char>(s[index + k])))
        ++k;
    return k;
}

bool Utf8IsLeadByte(const std::string& s, std::size_t index)
{
    return index < s.size() && Utf8CharSizeAt(s, index) > 1;
}

std::size_t Utf8CharStart(std::string_view s, std::size_t index)
{
    if (index >= s.size())
        return index;
    std::size_t start = index;
    // A character is at most four bytes: look back up to three continuation bytes.
    for (int back = 0; back < 3 && start > 0 && Utf8IsContinuation(static_cast<unsigned char>(s[start])); ++back)
        --start;
    if (start + Utf8CharSizeAt(s, start) > index)
        return start;
    return index;
}

bool Utf8IsTrailByte(const std::string& s, std::size_t index)
{
    return index < s.size() && Utf8CharStart(s, index) != index;
}

std::size_t Utf8Length(const std::string& s)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += Utf8CharSizeAt(s, i))
        ++count;
    return count;
}

char32_t Utf8DecodeAt(const std::string& s, std::size_t index)
{
    const std::size_t n = Utf8CharSizeAt(s, index);
    if (n == 0)
        return 0;
    const auto lead = static_cast<unsigned char>(s[index]);
    if (n == 1)
        return lead < 0x80u ? lead : 0xFFFDu;
    if (static_cast<int>(n) != Utf8CharLength(lead))
        return 0xFFFDu;
    char32_t cp = lead & (0xFFu >> (n + 1));
    for (std::size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[index + k]) & 0x3Fu);
    return cp;
}

std::string Utf8Encode(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out = "\xEF\xBF\xBD";
    }
    return out;
}

std::string Latin1ToUtf8(const std::string& latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (const char c : latin1)
        out += Utf8Encode(static_cast<unsigned char>(c));
    return out;
}

std::string Utf8ToLatin1(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); i += Utf8CharSizeAt(utf8, i)) {
        const char32_t cp = Utf8DecodeAt(utf8, i);
        out += cp < 0x100 ? static_cast<char>(cp) : '?';
    }
    return out;
}

}  // namespace plat

#include "grid/support/text/TextRoutines.h"

#include "platform/rtl/text/SysUtils.h"

namespace grid {

namespace {

const std::string kSoh(1, '\x01');

}  // namespace

std::string tsXmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '\'': out += "&apos;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string tsStripAccelerator(const std::string& text, int& position)
{
    // An "&" is always a one-byte character in UTF-8, so a byte walk sees only real ones.
    position = 0;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        if (i + 1 >= text.size())
            break;  // a final "&" marks nothing
        if (text[i + 1] != '&' && position == 0)
            position = static_cast<int>(out.size()) + 1;
        out += text[++i];
    }
    return out;
}

std::string tsSplitFirst(std::string& text, const std::string& separator)
{
    const std::size_t at = separator.empty() ? std::string::npos : text.find(separator);
    if (at == std::string::npos) {
        std::string all = std::move(text);
        text.clear();
        return all;
    }
    std::string first = text.substr(0, at);
    text.erase(0, at + separator.size());
    return first;
}

std::string tsEncodeNamePair(const std::string& name, int first, int second)
{
    return name + kSoh + plat::IntToStr(first) + kSoh + plat::IntToStr(second);
}

void tsDecodeNamePair(const std::string& text, std::string& name, int& first, int& second)
{
    first = -1;
    second = -1;
    std::string rest = text;
    name = tsSplitFirst(rest, kSoh);
    if (rest.empty())
        return;
    first = plat::StrToInt(tsSplitFirst(rest, kSoh));
    second = plat::StrToInt(tsSplitFirst(rest, kSoh));
}

}  // namespace grid

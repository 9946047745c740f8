#include "platform/ui/controls/EditMask.h"

#include <QChar>

#include "platform/rtl/text/Utf8.h"

namespace plat {

TEditMaskRule::TEditMaskRule(const std::string& mask)
{
    const std::string body = mask.substr(0, mask.find(';'));
    for (std::size_t i = 0; i < body.size(); i += Utf8CharSizeAt(body, i)) {
        const char c = body[i];
        switch (c) {
        case '!':
        case '>':
        case '<':
            break;
        case '\\':
            if (i + 1 < body.size()) {
                ++i;
                positions_.push_back({0, Utf8DecodeAt(body, i)});
            }
            break;
        case '0': case '9': case '#': case 'L': case 'l': case 'A': case 'a': case 'C': case 'c':
            positions_.push_back({c, 0});
            break;
        default:
            positions_.push_back({0, Utf8DecodeAt(body, i)});
            break;
        }
    }
}

bool TEditMaskRule::Accepts(const Position& p, char32_t ch) const
{
    const bool digit = ch >= U'0' && ch <= U'9';
    const bool letter = QChar::isLetter(static_cast<char32_t>(ch));
    switch (p.kind) {
    case 0: return ch == p.literal;
    case '0':
    case '9': return digit;
    case '#': return digit || ch == U'+' || ch == U'-';
    case 'L':
    case 'l': return letter;
    case 'A':
    case 'a': return letter || digit;
    default: return true;
    }
}

bool TEditMaskRule::Fits(const std::string& text) const
{
    if (Empty())
        return true;
    std::size_t index = 0;
    for (std::size_t i = 0; i < text.size(); i += Utf8CharSizeAt(text, i), ++index) {
        if (index >= positions_.size() || !Accepts(positions_[index], Utf8DecodeAt(text, i)))
            return false;
    }
    return true;
}

}  // namespace plat
